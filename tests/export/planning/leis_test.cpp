/*
 * Checks the law files of the planning delivery: LPP for the plan law and its amendments, LDO for
 * the guidelines law, its targets and schedule, and LOC for the budget law's parameters. All three
 * are 318 characters wide. Records 10 and 11 hold the law and its publication. In LPP, records 20
 * and 21 repeat the pair for each amendment; in LDO they hold targets and schedule. A trailer 99
 * closes each file. The tests also pin the log codes, their order and the line each entry names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/utf8.h"
#include "export/planning/planejamento_fixture.h"
#include "export/planning/planning.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

// Pads by UTF-8 character count; the text must not be longer than largura.
std::string campo(const std::string& texto, std::size_t largura) {
    return texto + std::string(largura - utf8Length(texto), ' ');
}
// The trailer without its counter: 2 + 310 + 6 = 318.
const std::string kTrailer = "99" + std::string(310, ' ');
// Blanks that fill records 10 and 20 after number and date: 2 + 6 + 8 + 296 + 6 = 318.
const std::string kBrancosDaLei(296, ' ');

class LeisTest : public PlanejamentoTest {
protected:
    // Every argument may be nullptr, which leaves that column empty; DTINIALT is left empty unless
    // inicio is given.
    void lei(const char* modulo, const char* tipoLanc, Cell numero, Cell data, Cell tipoPub, Cell veiculo,
             Cell publicacao, Cell inicio = nullptr) {
        linhas("PPA_CADASTRO",
               {"MODULO", "TIPO_LANC", "LEI", "DTLEI", "TIPOPUB", "VEICPUBL", "DTPUBL", "DTINIALT"},
               {{modulo, tipoLanc, numero, data, tipoPub, veiculo, publicacao, inicio}});
    }
    std::vector<std::string> lpp() { return gera(&LPP_LOA, "LPP18.txt", 318); }
    std::vector<std::string> ldo() { return gera(&LDO_LOA, "LDO18.txt", 318); }
    std::vector<std::string> loc() { return gera(&LOC_LOA, "LOC18.txt", 318); }
};

// The law number is an integer of at least four digits followed by the law's two-digit year;
// only the amendments in force before the budget year count.
TEST_F(LeisTest, LppWritesThePlansLawAndTheAmendmentsBeforeTheBudgetYear) {
    // Law "123" of 2017 becomes "0123" plus "17", so "012317".
    lei("PPA", "NV", "123", dia(2017, 8, 25), "2", "DIÁRIO OFICIAL", dia(2017, 8, 28));
    lei("ALT", "AL", "1302", dia(2017, 11, 20), "3", "JORNAL DA CIDADE", dia(2017, 11, 21), dia(2017, 12, 1));
    // In force from 1 January 2018, the budget year, so no record 20 is written for it.
    lei("ALT", "AL", "1340", dia(2017, 12, 20), "3", "JORNAL DA CIDADE", dia(2017, 12, 21), dia(2018, 1, 1));
    // An LDO row, which LPP must ignore.
    lei("LDO", "NV", "1210", dia(2017, 6, 30), "2", "DIÁRIO OFICIAL", dia(2017, 7, 3));

    EXPECT_THAT(lpp(), ElementsAre("10" "012317" "25082017" + kBrancosDaLei + "000001",
                                   "11" "02" + campo("DIÁRIO OFICIAL", 300) + "28082017" "000002",
                                   "20" "130217" "20112017" + kBrancosDaLei + "000003",
                                   "21" "03" + campo("JORNAL DA CIDADE", 300) + "21112017" "000004",
                                   kTrailer + "000005"));
    EXPECT_TRUE(log().empty());
}

TEST_F(LeisTest, LppWithoutThePlansLawLogsL0003AndWritesBothRecordsEmpty) {
    // Record 11 keeps its layout with type "00", 300 blanks and a zero date.
    EXPECT_THAT(lpp(), ElementsAre("10" "000000" "00000000" + kBrancosDaLei + "000001",
                                   "11" "00" + std::string(300, ' ') + "00000000" "000002", kTrailer + "000003"));
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].erro, "L.0003");
    EXPECT_EQ(log()[0].descricao, "Lei do PPA inválida");
    EXPECT_EQ(log()[0].problema, "A Lei do PPA não foi informada");
    EXPECT_EQ(log()[0].solucao, "Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e informe");
    EXPECT_EQ(log()[0].linha, 1);
}

// Each check in its order, before the record it concerns. Empty is the empty text: a vehicle
// of blanks passes.
TEST_F(LeisTest, LppChecksTheLawAndEachAmendmentInOrder) {
    // Five digits trip L.0009, shown below as log()[3]. Date, type and publication are null, while
    // the vehicle is blanks.
    lei("PPA", "NV", "12345", nullptr, nullptr, "   ", nullptr);
    lei("ALT", "AL", nullptr, nullptr, "2", nullptr, dia(2017, 11, 21), dia(2017, 12, 1));

    const auto linhas = lpp();
    ASSERT_EQ(linhas.size(), 5u);
    std::vector<std::pair<std::string, int>> logados;
    for (const LogEntry& e : log()) logados.emplace_back(e.erro, e.linha);
    EXPECT_THAT(logados, ElementsAre(std::pair{"L.0005", 1}, std::pair{"L.0006", 1}, std::pair{"L.0008", 1},
                                     std::pair{"L.0009", 1}, std::pair{"L.0010", 3}, std::pair{"L.0011", 3},
                                     std::pair{"L.0013", 3}));
    // The fourth entry is L.0009, the length check on "12345".
    const LogEntry& tamanho = log()[3];
    EXPECT_EQ(tamanho.descricao, "Lei do PPA inválida");
    EXPECT_EQ(tamanho.problema, "O número da lei deve possuir apenas 4 digitos");
    const LogEntry& veiculo = log().back();
    EXPECT_EQ(veiculo.descricao, "Veículo de Publicação Lei de Alteração do PPA inválida");
    EXPECT_EQ(veiculo.problema, "O Veículo de Publicação da Lei de Alteração do PPA não foi informada");
    EXPECT_EQ(veiculo.solucao,
              "Entre no \"Módulo PPA e clique no menu Alterações > 01 - \"Alterações\" clique no botão \"Cad.Lei\" e "
              "informe");
}

// A law number without digits is no law: zeros in the whole field, not a zero number with its
// year, and the check of a missing number.
TEST_F(LeisTest, LppLawNumbersWithoutDigitsAreWrittenAsZeros) {
    lei("PPA", "NV", "   ", dia(2017, 8, 25), "2", "DIÁRIO OFICIAL", dia(2017, 8, 28));
    // "S/N" has no digits, so like "   " it is written as six zeros and logged as a missing
    // number.
    lei("ALT", "AL", "S/N", dia(2017, 11, 20), "3", "JORNAL DA CIDADE", dia(2017, 11, 21), dia(2017, 12, 1));

    EXPECT_THAT(lpp(), ElementsAre("10" "000000" "25082017" + kBrancosDaLei + "000001",
                                   "11" "02" + campo("DIÁRIO OFICIAL", 300) + "28082017" "000002",
                                   "20" "000000" "20112017" + kBrancosDaLei + "000003",
                                   "21" "03" + campo("JORNAL DA CIDADE", 300) + "21112017" "000004",
                                   kTrailer + "000005"));
    std::vector<std::pair<std::string, int>> logados;
    for (const LogEntry& e : log()) logados.emplace_back(e.erro, e.linha);
    EXPECT_THAT(logados, ElementsAre(std::pair{"L.0004", 1}, std::pair{"L.0010", 3}));
}

TEST_F(LeisTest, LdoWritesTheLawTheTargetsAndTheScheduleByTwoMonths) {
    lei("LDO", "NV", "1210", dia(2017, 6, 30), "2", "DIÁRIO OFICIAL", dia(2017, 7, 3));
    // Only codes 1, 3, 5, 6 and 8 appear in record 20, in that order; code 2 (7.00) is not
    // written.
    linhas("LDO_META", {"COD", "VCRRA"},
           {{1, money("29850000.00")}, {2, money("7.00")}, {3, money("29700000.00")}, {5, money("150000.00")},
            {6, money("-50000.00")}, {8, money("1200000.50")}});
    linhas("PREREC", {"CODRE", "PJANEIRO", "PFEVEREIRO", "PMARCO", "PDEZEMBRO"},
           {{"1112", money("100.00"), money("50.25"), nullptr, money("10.00")},
            {"1113", money("1.00"), nullptr, money("3.00"), nullptr}});

    // The sign takes the first place of the 15-wide field, as in "-00000050000,00". Record 21 sums
    // two months per field. January and February give 100 + 50.25 + 1 = 151.25, March and April
    // give 3.00, and November and December give 10.00.
    EXPECT_THAT(ldo(), ElementsAre("10" "121017" "30062017" + kBrancosDaLei + "000001",
                                   "11" "02" + campo("DIÁRIO OFICIAL", 300) + "03072017" "000002",
                                   "20" "000029850000,00" "000029700000,00" "000000150000,00" "-00000050000,00"
                                   "000001200000,50" + std::string(235, ' ') + "000003",
                                   "21" "000000000151,25" "000000000003,00" "000000000000,00" "000000000000,00"
                                   "000000000000,00" "000000000010,00" + std::string(220, ' ') + "000004",
                                   kTrailer + "000005"));
    EXPECT_TRUE(log().empty());
}

// Targets left at zero are warnings logged after record 20, at the line of record 21; a
// schedule that sums to zero is an error.
TEST_F(LeisTest, LdoWithoutTargetsAndScheduleWarnsAtTheScheduleLine) {
    const auto linhas = ldo();
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[2], "20" "000000000000,00" "000000000000,00" "000000000000,00" "000000000000,00"
                         "000000000000,00" + std::string(235, ' ') + "000003");
    std::vector<std::string> esperados = {"L.0020", "L.0027", "L.0028", "L.0029", "L.0030", "L.0031", "L.0032"};
    EXPECT_EQ(codigos(), esperados);
    for (std::size_t i = 1; i < log().size(); ++i) {
        EXPECT_EQ(log()[i].linha, 4) << log()[i].erro;
        // Indices 1 to 5 (L.0027 to L.0031) are warnings "A"; index 6, L.0032 for the schedule, is
        // an error "E".
        EXPECT_EQ(log()[i].tipo, i < 6 ? "A" : "E") << log()[i].erro;
    }
    EXPECT_EQ(log()[5].problema, "Valor da Dívida Consolidada Líquida não foi informado para o Exercício Atual");
    EXPECT_EQ(log()[6].descricao, "Cronograma de Arrecadação");
    EXPECT_EQ(log()[6].solucao,
              "Entre no \"Módulo Orçamento e clique no menu \"03 - Cronograma > 03.02 - Previsão de Arrecdação\" e "
              "informe");
}

// LOC writes the number as read, then the year: a number of three digits is padded by the
// field, not by the law's pattern.
TEST_F(LeisTest, LocWritesTheBudgetLawsParameters) {
    linhas("PARAMORC",
           {"LEI", "DTLEI", "PERCE", "PERCOPCREDARO", "PERCOPCREDINT", "TIPOPUB_LOA", "LOCAL_PUBLICACAO",
            "DTPUBLICACAO"},
           {{"123", dia(2017, 12, 15), money("20.00"), money("0.00"), money("7.5"), "2", "PLACAR DA PREFEITURA",
             dia(2017, 12, 18)}});
    // Percentages use six places, so 7.5 becomes "007,50". Width 2 + 6 + 8 + 18 + 278 + 6 = 318.
    EXPECT_THAT(loc(), ElementsAre("10" "012317" "15122017" "020,00" "000,00" "007,50" + std::string(278, ' ') +
                                       "000001",
                                   "11" "02" + campo("PLACAR DA PREFEITURA", 300) + "18122017" "000002",
                                   kTrailer + "000003"));
    EXPECT_TRUE(log().empty());
}

TEST_F(LeisTest, LocWithoutParametersWarnsOfEachAndWritesZeros) {
    EXPECT_THAT(loc(), ElementsAre("10" "000000" "00000000" "000,00" "000,00" "000,00" + std::string(278, ' ') +
                                       "000001",
                                   "11" "00" + std::string(300, ' ') + "00000000" "000002", kTrailer + "000003"));
    std::vector<std::string> esperados = {"L.0033", "L.0034", "L.0035", "L.0036", "L.0037", "L.0038"};
    EXPECT_EQ(codigos(), esperados);
    for (const LogEntry& e : log()) {
        EXPECT_EQ(e.tipo, "A");
        EXPECT_EQ(e.descricao, "Parâmetros Orçamentário");
        EXPECT_EQ(e.linha, 1);
    }
    EXPECT_EQ(log()[1].problema,
              "Percentual para autorização de Operações de Crédito por Antecipação de Receita não informado");
    EXPECT_EQ(log()[5].problema, "Data de Publicação da Lei Orçamentária não informado");
}

}  // namespace
}  // namespace lurpa::exporter::test
