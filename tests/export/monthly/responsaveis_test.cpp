// RPL and HBL: the persons responsible for a process, its commission and its bidders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/licitacao_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

class RplTest : public LicitacaoTest {
protected:
    RplTest() {
        // Two processes, each linked below to its own commission.
        processo(1, "PP01", dia(3, 20));
        processo(2, "TOM3", dia(3, 21));
        linhas("COMISSAO", {"CODCOMISS", "TIPO", "PORTARIA", "DATA", "DT_INI_PI", "DT_FIM_PI"},
               {{1, "P", "15/2018", dia(1, 2), dia(1, 2), dia(12, 31)}, {2, "E", "16/2018", dia(1, 3), dia(1, 3), nullptr}});
        linhas("MEMBROS", {"CODCOMISS", "CPF", "NOME", "CARGO", "CARGO_ENTIDADE", "CARGOTP"},
               {{1, "111.222.333-96", "ANA", "Presidente", "AGENTE", "Cargo Comissão"},
                {2, "22233344405", "JOÃO", "Equipe de Apoio", "ASSISTENTE", "Outra"}});
        linhas("LICITCOMISS", {"NUMLIC", "CODCOMISS"}, {{1, 1}, {2, 2}});
        // This postal code is expected in the members' records as cepLograMembro.
        enderecoDaEntidade("74.000-0", 1);
    }
};

TEST_F(RplTest, EachProcessWithItsResponsiblePersonsThenItsMembers) {
    linhas("RESPFASELIC", {"NUMLIC", "SESSAO", "CODIF", "NOME_FASE"},
           {{1, 1, 3, "3 - JULGAMENTO"}, {1, 1, 1, "01 - ABERTURA"}, {2, 1, 3, "AB - OUTRA"}});

    const auto linhas = gera(&RPL, "RPL", "03", 397);
    // The company is no responsible person.
    ASSERT_THAT(tipos(linhas), ElementsAre("10", "20", "10", "20", "99"));
    EXPECT_EQ(linhas[0], "10" "01" "00" "2018" "000000000101" "3" "12345678909" + std::string("MARIA SOUZA") +
                             std::string(89, ' ') + "PREGOEIRA" + std::string(41, ' ') + "RUA B, 2" +
                             std::string(42, ' ') + "VILA NOVA" + std::string(11, ' ') + texto("ANÁPOLIS", 20) + "GO" "75000000" "6288887777" + "maria@example.com" +
                             std::string(63, ' ') + "04" + std::string(15, ' ') + "000001");
    EXPECT_EQ(campo(linhas[2], kLayoutRPL, "10", "tipoResponsabilidade"), "0");
    EXPECT_EQ(campo(linhas[2], kLayoutRPL, "10", "nroProcessoLicitatorio"), "000000000102");
    // A permanent commission's president in a commissioned post; a temporary commission's
    // support member in another kind of post. The address is the entity's, the city, state
    // and e-mail its own supplier record's.
    EXPECT_EQ(linhas[1].substr(22, 1 + 1 + 11 + 1 + 8 + 8 + 8 + 8), "2" "3" "11122233396" "1" "00152018" "02012018"
                                                                       "02012018" "31122018");
    EXPECT_EQ(campo(linhas[1], kLayoutRPL, "20", "naturezaCargo"), "3");
    EXPECT_EQ(campo(linhas[1], kLayoutRPL, "20", "cidadeLograMembro"), texto("GOIÂNIA", 20));
    EXPECT_EQ(campo(linhas[1], kLayoutRPL, "20", "cepLograMembro"), "74.000-0");
    EXPECT_EQ(campo(linhas[1], kLayoutRPL, "20", "foneMembro"), "6233211000");
    // The support member of the "E" commission gets 1 and 2 here, unlike commission 1's 2 and 3.
    EXPECT_EQ(linhas[3].substr(22, 2), "1" "2");
    EXPECT_EQ(campo(linhas[3], kLayoutRPL, "20", "nroProcessoLicitatorio"), "000000000102");
    // A null DT_FIM_PI is written as eight zeros.
    EXPECT_EQ(campo(linhas[3], kLayoutRPL, "20", "finalVigencia"), "00000000");
    EXPECT_EQ(campo(linhas[3], kLayoutRPL, "20", "naturezaCargo"), "6");
}

TEST_F(RplTest, MembersOfAProcessWithoutResponsiblePerson) {
    // With no RESPFASELIC rows, only each process's member record 20 is written.
    EXPECT_THAT(tipos(gera(&RPL, "RPL", "03", 397)), ElementsAre("20", "20", "99"));
}

class HblTest : public LicitacaoTest {
protected:
    HblTest() {
        processo(1, "PP01", dia(3, 20));
        item(1, 1, nullptr, "P1", "3", "2.00", 1);
        sessao(1, 1);
        sessao(1, 2);
        status(1, 2, 1, nullptr, 1);
        // Session 2 has bidders 1, 2 and 4, and bidder 2 also sits in session 1.
        for (int codif : {1, 2, 4}) participante(1, 2, codif);
        participante(1, 1, 2);
        certidao(5, 1, "CERTIDÃO INSS", "555", dia(1, 5), dia(7, 5));
        // Bidder 1 has two INSS certificates, codes 5 and 3. The expected record uses code 3's
        // number and dates.
        certidao(3, 1, "CERTIDÃO INSS", "333-3", dia(1, 3), dia(7, 3));
        certidao(6, 1, "FGTS - CRF", "666", dia(1, 6), dia(4, 6));
        certidao(7, 1, "CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS", "777/2018", dia(2, 7), dia(8, 7));
        certidao(8, 2, "FGTS - CRF", "888", dia(2, 8), dia(5, 8));
        for (int codcrc : {5, 3, 6, 7}) apresenta(codcrc, 1, 2, 1);
        apresenta(8, 1, 2, 2);
        // Bidder 2's FGTS certificate is presented in both sessions, but only one qualification
        // record is expected for it.
        apresenta(8, 1, 1, 2);
        linhas("DESFOR_SOCIOS", {"CODIF", "CODIF_SOCIO", "CARGOSOCIO"}, {{1, 3, 1}});
        linhas("RECURSO_INTERPOSICAO_LIC", {"NUMLIC", "SESSAO", "CODIF", "COD_RECURSO", "PRAZO_RESPEITADO"},
               {{1, 2, 2, 2, "N"}, {1, 2, 2, 5, "S"}});
    }
};

TEST_F(HblTest, QualifiedBiddersPartnersAndAccreditations) {
    const auto linhas = gera(&HBL, "HBL", "03", 929);
    // The foreign bidder presented no certificate: no record 10, but accredited all the same.
    ASSERT_THAT(tipos(linhas), ElementsAre("10", "11", "20", "10", "20", "20", "99"));
    const std::string chave = "01" "01" "2018" "000000000101";
    EXPECT_EQ(linhas[0],
              "10" + chave + "2" "12345678000190" + "ALFA LTDA" + std::string(91, ' ') + "PAPELARIA" +
                  std::string(491, ' ') + "0" + std::string(99, ' ') + "00000000" + std::string(15, '0') +
                  "00000000" + std::string(15, '0') + "000000101234567" "GO" +
                  // the INSS certificate of the lowest code, the FGTS and the labour-debt ones
                  std::string(16, '0') + "3333" "03012018" "03072018" + std::string(27, '0') + "666" "06012018" +
                  "06042018" + std::string(8, '0') + "7772018" "07022018" "07082018" +
                  "05032018" "2" "2" "000001");
    EXPECT_EQ(linhas[1], "11" + chave + "12345678000190" "1" "00012345678909" "1" + "MARIA SOUZA" +
                             std::string(89, ' ') + std::string(771, ' ') + "000002");
    // Without an INSS certificate its fields are zeros; an appeal lodged out of time first.
    EXPECT_EQ(campo(linhas[3], kLayoutHBL, "10", "nroCertidaoRegularidadeINSS"), std::string(20, '0'));
    EXPECT_EQ(campo(linhas[3], kLayoutHBL, "10", "dtEmissaoCertidaoRegularidadeINSS"), "00000000");
    EXPECT_EQ(campo(linhas[3], kLayoutHBL, "10", "nroCertidaoRegularidadeFGTS"), std::string(27, '0') + "888");
    // Bidder 2's two appeal fields are "1" "1", where bidder 1's record ends "2" "2".
    EXPECT_EQ(linhas[3].substr(921, 2), "1" "1");
    // Each bidder of the session accredited once, under its own qualification.
    std::vector<std::string> credenciados;
    for (std::size_t i : {2u, 4u, 5u})
        credenciados.push_back(campo(linhas[i], kLayoutHBL, "20", "tipoDocumento") +
                               campo(linhas[i], kLayoutHBL, "20", "nroDocumento"));
    EXPECT_THAT(credenciados, ElementsAre("212345678000190", "223456789000101", "300000000009876"));
    EXPECT_EQ(campo(linhas[2], kLayoutHBL, "20", "nroCertidaoRegularidadeINSS"), std::string(16, '0') + "3333");
    // A record 20 repeats its bidder's INSS certificate number, followed by the date 05032018 and
    // two four-digit fields.
    EXPECT_EQ(linhas[2].substr(22 + 1 + 14, 8 + 4 + 4), "05032018" "0001" "0001");
}

}  // namespace
}  // namespace lurpa::exporter::test
