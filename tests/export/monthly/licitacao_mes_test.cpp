// RPL, HBL, JGL and HML over one month of two processes: every detail written once, under its
// own process, bidder or item, and the discounts and yes/no flags as the court reads them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/licitacao_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

// March: process 101, an auction by item of the two items of lot 1 in two sessions; ALFA and
// BETA (whose firms have partners) bid in both, DELTA (no document, no certificate) in the
// last; ALFA wins both items at discounts of 12,50 % and 7,25 %, BETA bids for the first
// without a discount. Two persons answer for its phases; commission 1 conducted it. Process
// 102, a price taking without items or proposals, where BETA qualified; commission 2
// conducted it and no person answers for it. April: process 103, conducted by commission 2.
class MesDeLicitacoesTest : public LicitacaoTest {
protected:
    MesDeLicitacoesTest() {
        linhas("DESFOR", {"CODIF", "CODTIP", "INSMF", "NOMEFOR", "UF"},
               {{5, "02", "987.654.321-00", "JOÃO LIMA", "GO"}, {6, "01", nullptr, "DELTA ME", "GO"}});
        linhas("DESFOR_SOCIOS", {"CODIF", "CODIF_SOCIO", "CARGOSOCIO"}, {{1, 3, 1}, {2, 5, 2}});

        processo(1, "PP01", dia(3, 20));
        lote(1, "1", "LOTE UM");
        item(1, 1, "1", "P1", "10", "12.00", 1);
        item(1, 2, "1", "P2", "5", "3.00", 1);
        sessao(1, 1);
        sessao(1, 2);
        status(1, 1, 1, nullptr, 1);
        status(1, 2, 1, nullptr, 1);
        status(1, 2, 2, nullptr, 2);
        for (int codif : {1, 2}) participante(1, 1, codif);
        for (int codif : {1, 2, 6}) participante(1, 2, codif);
        certidao(1, 1, "CERTIDÃO INSS", "111", dia(1, 10), dia(7, 10));
        certidao(2, 2, "FGTS - CRF", "222", dia(2, 1), dia(5, 1));
        for (int sessao : {1, 2}) apresenta(1, 1, sessao, 1);
        apresenta(2, 1, 2, 2);
        proposta(1, 2, 1, 1, "10", "11.00", "12.50", 1);
        proposta(1, 2, 1, 2, "5", "2.80", "7.25", 1);
        proposta(1, 2, 2, 1, "10", "11.50", nullptr, 0);

        processo(2, "TOM3", dia(3, 21));
        sessao(2, 1);
        participante(2, 1, 2);
        apresenta(2, 2, 1, 2);

        processo(3, "TOM3", dia(4, 10));

        linhas("RESPFASELIC", {"NUMLIC", "SESSAO", "CODIF", "NOME_FASE"},
               {{1, 2, 3, "01 - ABERTURA"}, {1, 2, 3, "03 - JULGAMENTO"}});
        linhas("COMISSAO", {"CODCOMISS", "TIPO", "PORTARIA", "DATA", "DT_INI_PI", "DT_FIM_PI"},
               {{1, "P", "15/2018", dia(1, 2), dia(1, 2), dia(12, 31)},
                {2, "E", "16/2018", dia(3, 1), dia(3, 1), nullptr}});
        linhas("MEMBROS", {"CODCOMISS", "CPF", "NOME", "CARGO", "CARGO_ENTIDADE", "CARGOTP"},
               {{1, "111.222.333-96", "ANA", "Presidente", "AGENTE", "Cargo Comissão"},
                {1, "22233344405", "JOSÉ", "Membro", "ASSISTENTE", "Servidor Efetivo"},
                {2, "33344455501", "CARLOS", "Pregoeiro", "TÉCNICO", "Outra"}});
        linhas("LICITCOMISS", {"NUMLIC", "CODCOMISS"}, {{1, 1}, {2, 2}, {3, 2}});
        enderecoDaEntidade("74.000-0", 1);
    }

    const std::string processo1 = "01" "01" "2018" "000000000101";
    const std::string processo2 = "01" "00" "2018" "000000000102";  // no item: no unit
    const std::string processo3 = "01" "00" "2018" "000000000103";
    const std::string alfa = "2" "12345678000190";
    const std::string beta = "2" "23456789000101";
    const std::string delta = "2" + std::string(14, '0');

    static std::string trailer(int largura, const char* seq) { return "99" + std::string(largura, ' ') + seq; }

    static std::string responsavel(const std::string& processo, const char* tipo, const char* seq) {
        return "10" + processo + tipo + "12345678909" + texto("MARIA SOUZA", 100) + texto("PREGOEIRA", 50) +
               texto("RUA B, 2", 50) + texto("VILA NOVA", 20) + texto("ANÁPOLIS", 20) + "GO" "75000000" "6288887777" +
               texto("maria@example.com", 80) + "04" + std::string(15, ' ') + seq;
    }

    // The commission's part of a member: tipoComissao to finalVigencia.
    static std::string membro(const std::string& processo, const std::string& comissao, const char* nome,
                              const char* cargo, const char* natureza, const char* seq) {
        return "20" + processo + comissao + texto(nome, 80) + texto(cargo, 50) + natureza + texto("PRAÇA 1", 50) +
               texto("CENTRO", 20) + texto("GOIÂNIA", 20) + "GO" "74.000-0" "6233211000" +
               texto("alfa@example.com", 80) + "04" + seq;
    }

    // The nine certificate fields: the INSS, FGTS and labour-debt certificates, each its number
    // and two dates; none presented by default.
    static std::string certidoes(const std::string& inss = std::string(36, '0'),
                                 const std::string& fgts = std::string(46, '0')) {
        return inss + fgts + std::string(15 + 16, '0');
    }

    // `nomes`: nomeRazaoSocial and objetoSocial.
    static std::string habilitado(const std::string& processo, const std::string& documento, const std::string& nomes,
                                  const char* inscricao, const std::string& certidoesDoLicitante, const char* seq) {
        return "10" + processo + documento + nomes + "0" + std::string(99, ' ') + "00000000" + std::string(15, '0') +
               "00000000" + std::string(15, '0') + inscricao + "GO" + certidoesDoLicitante + "05032018" "2" "2" + seq;
    }

    static std::string socio(const std::string& processo, const std::string& cnpj, const std::string& documento,
                             const char* participacao, const char* nome, const char* seq) {
        return "11" + processo + cnpj + documento + participacao + texto(nome, 100) + std::string(771, ' ') + seq;
    }

    // An accreditation for process 101 and an item of its lot 1.
    std::string credenciado(const std::string& documento, const char* item, const char* nome, const char* inscricao,
                            const std::string& certidoesDoLicitante, const char* seq) const {
        return "20" + processo1 + documento + "05032018" "0001" + item + texto(nome, 100) + inscricao + "GO" +
               certidoesDoLicitante + std::string(640, ' ') + seq;
    }

    // A discount of process 101 for an item of its lot 1.
    std::string desconto(const std::string& fornecedor, const char* item, const char* percentual,
                         const char* seq) const {
        return "20" + processo1 + fornecedor + "0001" + item + percentual + std::string(265, ' ') + seq;
    }
};

TEST_F(MesDeLicitacoesTest, RplEachProcessWithItsResponsiblePersonsThenItsMembersOnce) {
    // tipoComissao, codAtribuicao, CPF, tipoAtoNomeacao, act number, its date and validity
    const std::string permanente = "00152018" "02012018" "02012018" "31122018";
    const std::string especial = "00162018" "01032018" "01032018" "00000000";
    const std::string ana = "2" "3" "11122233396" "1" + permanente;
    const std::string jose = "2" "2" "22233344405" "1" + permanente;
    const std::string carlos = "1" "6" "33344455501" "1" + especial;

    EXPECT_THAT(gera(&RPL, "RPL", "03", 397),
                ElementsAre(responsavel(processo1, "1", "000001"), responsavel(processo1, "3", "000002"),
                            membro(processo1, ana, "ANA", "AGENTE", "3", "000003"),
                            membro(processo1, jose, "JOSÉ", "ASSISTENTE", "1", "000004"),
                            // no person answers for the price taking: its members all the same
                            membro(processo2, carlos, "CARLOS", "TÉCNICO", "6", "000005"), trailer(389, "000006")));
    // A month whose only process has members and no responsible person.
    EXPECT_THAT(gera(&RPL, "RPL", "04", 397),
                ElementsAre(membro(processo3, carlos, "CARLOS", "TÉCNICO", "6", "000001"), trailer(389, "000002")));
}

TEST_F(MesDeLicitacoesTest, HblEachBidderWithItsOwnPartnersAndAccreditationsOnce) {
    const std::string doAlfa = certidoes(std::string(17, '0') + "111" "10012018" "10072018");
    const std::string doBeta = certidoes(std::string(36, '0'), std::string(27, '0') + "222" "01022018" "01052018");
    const char* inscricaoDoAlfa = "000000101234567";
    const char* inscricaoDoBeta = "000000000202020";
    const char* semInscricao = "000000000000000";
    const std::string alfaLtda = texto("ALFA LTDA", 100) + texto("PAPELARIA", 500);
    const std::string betaLtda = texto("BETA LTDA", 100) + texto("DISTRIBUIDORA", 500);

    EXPECT_THAT(
        gera(&HBL, "HBL", "03", 929),
        ElementsAre(habilitado(processo1, alfa, alfaLtda, inscricaoDoAlfa, doAlfa, "000001"),
                    socio(processo1, "12345678000190", "1" "00012345678909", "1", "MARIA SOUZA", "000002"),
                    credenciado(alfa, "0001", "ALFA LTDA", inscricaoDoAlfa, doAlfa, "000003"),
                    credenciado(alfa, "0002", "ALFA LTDA", inscricaoDoAlfa, doAlfa, "000004"),
                    habilitado(processo1, beta, betaLtda, inscricaoDoBeta, doBeta, "000005"),
                    socio(processo1, "23456789000101", "1" "00098765432100", "2", "JOÃO LIMA", "000006"),
                    credenciado(beta, "0001", "BETA LTDA", inscricaoDoBeta, doBeta, "000007"),
                    credenciado(beta, "0002", "BETA LTDA", inscricaoDoBeta, doBeta, "000008"),
                    // without a certificate DELTA is not qualified, but was accredited
                    credenciado(delta, "0001", "DELTA ME", semInscricao, certidoes(), "000009"),
                    credenciado(delta, "0002", "DELTA ME", semInscricao, certidoes(), "000010"),
                    habilitado(processo2, beta, betaLtda, inscricaoDoBeta, doBeta, "000011"),
                    socio(processo2, "23456789000101", "1" "00098765432100", "2", "JOÃO LIMA", "000012"),
                    trailer(921, "000013")));
}

TEST_F(MesDeLicitacoesTest, JglDiscountsWithTheirDecimalsAndEveryProcessJudgedWithYesAndNo) {
    const auto proposta = [this](const std::string& fornecedor, const char* item, const char* descricao,
                                 const char* valor, const char* quantidade, const char* unidade, const char* seq) {
        return "10" + processo1 + fornecedor + "0001" + item + texto(descricao, 250) + valor + quantidade + unidade +
               seq;
    };
    const auto julgamento = [](const std::string& processo, const char* seq) {
        return "30" + processo + "06032018" "1" "2" + std::string(291, ' ') + seq;
    };

    EXPECT_THAT(gera(&JGL, "JGL", "03", 329),
                ElementsAre(proposta(alfa, "0001", "PAPEL A4", "0000000011,00", "0000000010,00", "05", "000001"),
                            desconto(alfa, "0001", "0000000012,50", "000002"),
                            proposta(alfa, "0002", "CANETA", "0000000002,80", "0000000005,00", "01", "000003"),
                            desconto(alfa, "0002", "0000000007,25", "000004"),
                            proposta(beta, "0001", "PAPEL A4", "0000000011,50", "0000000010,00", "05", "000005"),
                            desconto(beta, "0001", "0000000000,00", "000006"),
                            // the price taking, without proposals, is judged all the same
                            julgamento(processo1, "000007"), julgamento(processo2, "000008"),
                            trailer(321, "000009")));
}

TEST_F(MesDeLicitacoesTest, HmlEachWonItemOfALotWithItsOwnDiscount) {
    const auto homologado = [this](const char* item, const char* descricao, const char* quantidade,
                                   const char* unidade, const char* valor, const char* seq) {
        return "10" + processo1 + alfa + "0001" + item + texto(descricao, 250) + quantidade + unidade + valor + seq;
    };

    EXPECT_THAT(gera(&HML, "HML", "03", 329),
                ElementsAre(homologado("0001", "PAPEL A4", "0000000010,00", "05", "0000000011,00", "000001"),
                            desconto(alfa, "0001", "0000000012,50", "000002"),
                            homologado("0002", "CANETA", "0000000005,00", "01", "0000000002,80", "000003"),
                            desconto(alfa, "0002", "0000000007,25", "000004"),
                            "30" + processo1 + alfa + "20032018" "15032018" + std::string(270, ' ') + "000005",
                            trailer(321, "000006")));
}

}  // namespace
}  // namespace lurpa::exporter::test
