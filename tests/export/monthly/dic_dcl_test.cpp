#include <gtest/gtest.h>

#include "export/monthly/contabil_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using tavudb::demo::date;

// Three debts of the mayor's office (unit 1 of organ 1), each with another kind of creditor, and
// one of the chamber.
class DicTest : public ContabilTest {
protected:
    DicTest() {
        linhas("DESFOR", {"CODIF", "NOME", "CODTIP", "INSMF", "ESTRANGEIRO", "ESTRANGEIRO_DOC"},
               {{1, "CAIXA ECONÔMICA FEDERAL", "01", "00.360.305/0001-04", "N", nullptr},
                {2, "BANCO EXTERIOR", "01", "11.111.111/0001-11", "S", "4420019"},
                {3, "JOSÉ DA SILVA", "03", "123.456.789-01", "N", nullptr}});
        linhas(
            "NORVA_DIC",
            {"CODDIC", "DESCRICAO", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "TPLANCAMENTO", "LEI", "DTLEI", "CODIF",
             "VLCONTRATO", "VLSALDOANT"},
            {{0, "A", 1, "01", "02", "001", "07", 1150, date(2017, 5, 10), 1, money("480000.00"), money("360000.00")},
             {0, "B", 1, "01", "02", "001", "04", 1210, date(2016, 8, 20), 2, money("2000000.00"), money("1750000.00")},
             {0, "C", 1, "01", "02", "001", "03", 980, date(2015, 3, 2), 3, money("300000.00"), money("120000.00")},
             {0, "D", 2, "02", "01", "001", "10", 77, date(2015, 3, 2), 1, money("1.00"), money("1.00")}});
        // The database numbers the debts 1 to 4.
        linhas("NORVA_DIC_DETALHE", {"CODDIC", "MESREF", "TPDETALHE", "VLRDETALHE"},
               {{1, "00", "01", money("999.00")},  // before January: not a month of the year
                {1, "01", "01", money("10000.00")},
                {1, "02", "01", money("10000.00")},
                {1, "03", "01", money("10000.00")},
                {1, "03", "04", money("1523.45")},
                {1, "04", "01", money("10000.00")},
                {2, "02", "03", money("5000.00")},
                {2, "03", "02", money("1200.00")}});
    }
};

TEST_F(DicTest, DebtsWithTheirBalancesAndTheMonthsMovements) {
    const std::vector<std::string> esperado = {
        // law number and year, creditor, person type and document; balance before, contract,
        // amortization, cancellation, encampment, update, balance after
        "10" "01" "01" "07" "11502017" "10052017" "CAIXA ECONÔMICA FEDERAL" + std::string(57, ' ') +
            "2" "00360305000104" "0000339001,00" "0000480000,00" "0000010000,00" "0000000000,00" "0000000000,00"
            "0000001523,45" "0000330524,45" "000001",
        // a foreign creditor is known by its foreign document
        "10" "01" "01" "04" "12102016" "20082016" "BANCO EXTERIOR" + std::string(66, ' ') +
            "3" "00000004420019" "0001755000,00" "0002000000,00" "0000000000,00" "0000001200,00" "0000000000,00"
            "0000000000,00" "0001753800,00" "000002",
        // a creditor neither company nor person; no movement at all
        "10" "01" "01" "03" "09802015" "02032015" "JOSÉ DA SILVA" + std::string(67, ' ') +
            "0" "00012345678901" "0000120000,00" "0000300000,00" "0000000000,00" "0000000000,00" "0000000000,00"
            "0000000000,00" "0000120000,00" "000003",
        trailer(216, 4),
    };
    EXPECT_EQ(gera(&DIC, kLayoutDIC, 3), esperado);
}

TEST_F(DicTest, JanuaryStartsFromTheYearsOpeningBalance) {
    const std::vector<std::string> linhas = gera(&DIC, kLayoutDIC, 1);
    ASSERT_EQ(linhas.size(), 4u);
    // balance before, contract, amortization (January's), ..., balance after: the amounts end the line
    EXPECT_EQ(linhas[0].substr(linhas[0].size() - 6 - 91, 91),
              "0000360000,00"
              "0000480000,00"
              "0000010000,00"
              "0000000000,00"
              "0000000000,00"
              "0000000000,00"
              "0000349001,00");
}

TEST_F(ContabilTest, DclWritesTheComplementsOfTheMonth) {
    linhas("NORVA_DCL",
           {"EMPRESA", "PODER", "ORGAO", "UNIDADE", "MESREF", "VLCONCGARANTIA", "VLRECPRIVAT", "VLINCCONTRIB",
            "VLINCCONCINST", "VLINSCRPNINCCONTR", "VLINSCRPNINCINST"},
           {{1, "01", "03", "001", "03", money("150000.00"), money("0"), money("3400.50"), money("1200.00"),
             money("800.00"), money("0.01")},
            {1, "01", "02", "001", "02", money("1.00"), money("1.00"), money("1.00"), money("1.00"), money("1.00"),
             money("1.00")},  // another month
            {2, "02", "01", "001", "03", money("1.00"), money("1.00"), money("1.00"), money("1.00"), money("1.00"),
             money("1.00")}});  // another entity
    const std::vector<std::string> esperado = {
        "10" "01" "02" "0000150000,00" "0000000000,00" "0000003400,50" "0000001200,00" "0000000800,00"
        "0000000000,01" "000001",
        trailer(90, 2),
    };
    EXPECT_EQ(gera(&DCL, kLayoutDCL, 3), esperado);
}

}  // namespace
}  // namespace lurpa::exporter::test
