// ARP and DSI: adhesions to price records and direct contracting.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/licitacao_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

// Fixture of three processes dated in March, each a price record with the same adhesion data and
// one item with two bidders. Only process 1 reaches the March file: the single record 10 expected
// below shows that process 2 (adhesion flag "N") and process 3 (modality CCO2) are left out.
class ArpTest : public LicitacaoTest {
protected:
    ArpTest() {
        // An adhesion; a price record that is no adhesion; an adhesion in a modality that
        // has none.
        int numlic = 0;
        for (const char* modlic : {"PE01", "PE01", "CCO2"}) {
            processo(++numlic, modlic, dia(3, 20));
            altera("CADLIC", "REGISTROPRECO", "S", numlic);
            // Process 2 alone gets "N", so it is the price record that is no adhesion, while
            // processes 1 and 3 are adhesions.
            altera("CADLIC", "CARONA", numlic == 2 ? "N" : "S", numlic);
            // The key below carries "0007" and nothing of "2018" from this field, so only the part
            // before the slash becomes the number.
            altera("CADLIC", "PROCLIC_ORGAO_CARONA", "7/2018", numlic);  // the year is no part of the number
            altera("CADLIC", "NOME_ORGAO_CARONA_RP", "CONSÓRCIO DO VALE", numlic);
            altera("CADLIC", "DTAUTORIZA_CARONA_RP", dia(3, 2), numlic);
            item(numlic, 1, nullptr, "P1", "10", "3350.00", 1);
            sessao(numlic, 1);
            status(numlic, 1, 1, nullptr, 1);
            participante(numlic, 1, 1);
            participante(numlic, 1, 2);
            // Bidder 1 offers 3200.00 with a discount of 12.5 and a last argument of 1. Records 12
            // and 20 below carry only this proposal, never bidder 2's 3300.00.
            proposta(numlic, 1, 1, 1, "10", "3200.00", "12.5", 1);
            proposta(numlic, 1, 2, 1, "10", "3300.00", "10", 0);
        }
        linhas("RESPFASELIC", {"NUMLIC", "SESSAO", "CODIF", "NOME_FASE"},
               {{1, 1, 3, "01 - ADESÃO"}, {1, 1, 2, "02 - OUTRA FASE"}});
        // Of the two publications, record 10 writes "05032018", the date of the second call with
        // flag "N", not the date of 6 March.
        publicacao(1, 2, "S", dia(3, 6), "DOM");
        publicacao(1, 1, "N", dia(3, 5), "MURAL");
    }
    // The March file is 678 characters wide, which the trailer checks: "99" (2) + 670 blanks + a
    // six-digit sequence = 678.
    std::vector<std::string> arp() { return gera(&ARP, "ARP", "03", 678); }
};

TEST_F(ArpTest, TheAdhesionItsItemsTheWinnersAndTheirDiscounts) {
    // "101/18" is written as "000000000101" with the year 2018: the part before the slash, padded
    // with zeros to twelve digits.
    altera("CADLIC", "NUMERO", "101/18", 1);
    // The key that follows the record type in records 10, 11, 12 and 20 ties each detail line to
    // its adhesion.
    const std::string chave = "01" "01" "0007" "20022018";
    EXPECT_THAT(
        arp(),
        ElementsAre(
            "10" + chave + texto("CONSÓRCIO DO VALE", 100) + "2018" "000000000101" "2" "0000000001" "02032018" +
                "00000000" "1" "05032018" + texto("AQUISIÇÃO DE MATERIAL", 250) + "12345678909" +
                texto("MARIA SOUZA", 50) + texto("RUA B, 2", 50) + texto("VILA NOVA", 20) + texto("ANÁPOLIS", 20) +
                "GO" "75000000" "0000628888" + texto("maria@example.com", 80) + "1" "000001",
            "11" + chave + "0001" "0001" "00000000" + texto("PAPEL A4 CX", 250) + "0000003350,00" "0000000010,00" "05" +
                std::string(360, ' ') + "000002",
            "12" + chave + "0001" "0001" + texto("PAPEL A4", 250) + "0000003200,00" "0000000010,00" "0000000010,00" +
                "05" + texto("ALFA LTDA", 100) + "2" "12345678000190" + std::string(240, ' ') + "000003",
            "20" + chave + "0001" "0001" + texto("PAPEL A4", 250) + "0000000012,50" + texto("ALFA LTDA", 100) +
                "2" "12345678000190" + std::string(268, ' ') + "000004",
            "99" + std::string(670, ' ') + "000005"));
    EXPECT_TRUE(log().empty());
}

TEST_F(ArpTest, TheValidityIsADateKeptAsText) {
    struct Caso {
        Cell discr10;
        const char* escrito;
        bool logado;
    };
    // A null or blank text gives zeros with no error. " 1/6/2019 " is trimmed and padded to
    // "01062019". Text that is no date gives zeros and one logged error.
    const Caso casos[] = {
        {nullptr, "00000000", false},
        {"   ", "00000000", false},
        {"31/12/2018", "31122018", false},
        {" 1/6/2019 ", "01062019", false},
        {"DOZE MESES", "00000000", true},
    };
    // Each case rewrites DISCR10 of process 1 and builds the file again. The log is kept across
    // runs, so only the entries added by this run are counted against `antes`.
    for (const Caso& c : casos) {
        altera("CADLIC", "DISCR10", c.discr10, 1);
        const std::size_t antes = log().size();
        const auto linhas = arp();
        ASSERT_FALSE(linhas.empty());
        EXPECT_EQ(campo(linhas[0], kLayoutARP, "10", "dataValidade"), c.escrito) << c.escrito;
        EXPECT_EQ(log().size() - antes, c.logado ? 1u : 0u) << c.escrito;
    }
    const LogEntry& e = log().back();
    EXPECT_EQ(e.erro, "M.ARP.0001");
    EXPECT_EQ(e.tipo, "E");
    EXPECT_EQ(e.linha, 1);
}

// Processes 1 to 5 are dated 8 to 12 March. Process 1 gets neither article nor publication, and
// that is what the second test reports.
class DsiTest : public LicitacaoTest {
protected:
    DsiTest() {
        // A waiver with nothing of what the court requires; a non-requirement with a public
        // call, with its items, winner and accredited bidders; a waiver with a public call;
        // a non-requirement without; an auction, which is no direct contracting.
        processo(1, "DI01", dia(3, 8));
        processo(2, "IN01", dia(3, 9));
        altera("CADLICITACAO", "CHAMADAPUB", "S", 2);
        processo(3, "DI02", dia(3, 10));
        altera("CADLICITACAO", "CHAMADAPUB", "S", 3);
        processo(4, "IN01", dia(3, 11));
        altera("CADLICITACAO", "CHAMADAPUB", "N", 4);
        processo(5, "PP01", dia(3, 12));
        // Processes 2 to 5 share the same article and publication, so only process 1 misses the
        // fields the court requires.
        for (int p : {2, 3, 4, 5}) {
            altera("CADLIC", "ARTIGO_INCISO", "ART. 25, CAPUT", p);
            publicacao(p, 1, "N", dia(3, 9), "MURAL DA PREFEITURA");
        }
        item(2, 1, nullptr, "P1", "10", "9.50", 1);
        sessao(2, 1);
        status(2, 1, 1, nullptr, 1);
        participante(2, 1, 1);
        participante(2, 1, 2);
        proposta(2, 1, 1, 1, "10", "9.00", "0", 1);
        proposta(2, 1, 2, 1, "10", "9.20", "0", 0);
        certidao(3, 1, "CERTIDÃO INSS", "333-3", dia(1, 3), dia(7, 3));
        apresenta(3, 2, 1, 1);
        cotacao(2, 1, 1, dia(2, 10), "90.00");
        linhas("RESPFASELIC", {"NUMLIC", "SESSAO", "CODIF", "NOME_FASE"}, {{2, 1, 3, "02 - RATIFICAÇÃO"}});
    }
};

TEST_F(DsiTest, ProcessesTheirChildrenAndKinds) {
    // With the year after the slash dropped, process 2 is still written as "000000000102", as in
    // the key checked below.
    altera("CADLIC", "NUMERO", "102/2018", 2);  // the number written without the year typed after it
    const auto linhas = gera(&DSI, "DSI", "03", 1046);
    // Only process 2 has children: records 11 to 14, then one record 15 for each of its two
    // accredited bidders. Process 5 (PP01) writes no record at all.
    ASSERT_THAT(tipos(linhas), ElementsAre("10", "10", "11", "12", "13", "14", "15", "15", "10", "10", "99"));
    std::vector<std::string> chaves;
    for (const std::size_t i : {0u, 1u, 8u, 9u}) chaves.push_back(linhas[i].substr(2, 21));
    EXPECT_THAT(chaves, ElementsAre("01" "00" "000000000101" "2018" "1", "01" "01" "000000000102" "2018" "3",
                                    "01" "00" "000000000103" "2018" "4", "01" "00" "000000000104" "2018" "2"));
    const std::string chave = "10" "01" "01" "000000000102" "2018" "3";
    EXPECT_EQ(linhas[1], chave + "05032018" "2" + texto("AQUISIÇÃO DE MATERIAL", 250) + texto("ART. 25, CAPUT", 250) +
                             texto("ART. 25, CAPUT", 250) + "09032018" + texto("MURAL DA PREFEITURA", 250) + "000002");
    EXPECT_EQ(campo(linhas[2], kLayoutDSI, "11", "tipoResp"), "2");
    EXPECT_EQ(campo(linhas[3], kLayoutDSI, "12", "vlCotPrecosUnitario"), "0000000009,50");
    EXPECT_EQ(campo(linhas[4], kLayoutDSI, "13", "valorRecurso"), "0000000090,00");
    // The winner, its certificate number as a text; then every bidder accredited.
    EXPECT_EQ(linhas[5].substr(23, 1 + 14 + 4 + 4), "2" "12345678000190" "0001" "0001");
    EXPECT_EQ(campo(linhas[5], kLayoutDSI, "14", "nroCertidaoRegulaINSS"), texto("333-3", 20));
    EXPECT_EQ(campo(linhas[5], kLayoutDSI, "14", "dtValidadeCertidaoRegulaINSS"), "03072018");
    EXPECT_EQ(campo(linhas[5], kLayoutDSI, "14", "quantidade"), "0000000010,00");
    EXPECT_EQ(campo(linhas[5], kLayoutDSI, "14", "valorItem"), "0000000009,00");
    // Each record 15 has the same layout after the key: person type, document and a date. The two
    // bidders differ only in their documents.
    EXPECT_EQ(linhas[6].substr(23, 1 + 14 + 8), "2" "12345678000190" "05032018");
    EXPECT_EQ(linhas[7].substr(23, 1 + 14 + 8), "2" "23456789000101" "05032018");
}

TEST_F(DsiTest, TheFourFieldsTheCourtRequiresAreReported) {
    const auto linhas = gera(&DSI, "DSI", "03", 1046);
    ASSERT_FALSE(linhas.empty());
    // The record is written all the same, its empty fields blank and its date zeros.
    EXPECT_EQ(campo(linhas[0], kLayoutDSI, "10", "Justificativa"), std::string(250, ' '));
    EXPECT_EQ(campo(linhas[0], kLayoutDSI, "10", "dtPublicacaoTermoRatificacao"), "00000000");
    std::vector<std::string> erros;
    for (const LogEntry& e : log()) {
        erros.push_back(e.erro);
        EXPECT_EQ(e.tipo, "E");
        EXPECT_EQ(e.arquivo, "DSI0318.txt");
        EXPECT_EQ(e.linha, 1);
    }
    EXPECT_THAT(erros, ElementsAre("L.DSI.0010", "L.DSI.0011", "L.DSI.0012", "L.DSI.0013"));
    ASSERT_EQ(log().size(), 4u);
    EXPECT_EQ(log()[1].descricao, "Campo Razão Inválido");
    EXPECT_EQ(log()[1].problema, "Campo \"Razão\" não pode ser vazio");
    EXPECT_EQ(log()[1].solucao,
              "Entre no Módulo COMPRAS > Menu 04.04.LICITAÇÃO > 04.FASES DA LICITAÇÃO > 04.04.01.CADASTRO DE "
              "LICITAÇÃO > Na aba ENQUADRAMENTO insira um valor no campo \"Artigo/Inciso\" na a Licitação \"101/18\".");
    EXPECT_EQ(log()[3].solucao,
              "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.10.PUBLICAÇÕES > "
              "Insira o \"Tipo da Publicação\" para a Licitação \"101/18\".");
}

}  // namespace
}  // namespace lurpa::exporter::test
