#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/monthly.h"
#include "export/monthly/pagamento_fixture.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

constexpr int kLargura = 428;

// Positions 3 to 60 of a budget commitment of line 1 (unit U1) and of an extra-budgetary one
// (zero classification, unit U2 of its account, commitment 0).
std::string chaveDoOrcamento(const std::string& nempg, const std::string& ordem) {
    return "0001" "01" "01" "04" "122" "2001" "33903001" + std::string(21, '0') + N(nempg, 6) + N(ordem, 6);
}
std::string chaveExtra(const std::string& ordem) {
    return "0000" "01" "02" "00" "000" "0000" "00000000" + std::string(21, '0') + "000000" + N(ordem, 6);
}
// Positions 61 to 84 of records 12 and 13: account 10.
const std::string kConta10 = "01" "001" "1234" + N("5678", 12) + "9" "01";
// Creditor 1, the history and the person who signs payments: positions 91 to 416 of record 10.
const std::string kCredorEResponsavel = S("PAPELARIA CENTRAL LTDA", 50) + "2" "12345678000190" + S("PAGAMENTO", 200) +
                                        "52936741882" + S("MARINA COSTA", 50);

std::vector<std::string> tipos(const std::vector<std::string>& linhas) {
    std::vector<std::string> out;
    for (const std::string& l : linhas) out.push_back(l.substr(0, 2));
    return out;
}

// Commitment 15 of line 1, liquidated on March 8th, paid on the 15th by order 7: 712,00 by a
// cheque whose number holds a quote and 88,00 withheld for social security.
TEST_F(PagamentoTest, OpsABudgetOrderPaidByChequeWithItsRetention) {
    empenho({.pkemp = 1, .nempg = 15, .datae = dia(3, 1), .vadem = "1000.00"});
    liquidacao(1, 1, dia(3, 8), "800.00");
    ordem(100, 7, dia(3, 15), "712.00", "88.00");
    sub(1, 1, 0, 1, dia(3, 15), "800.00");
    subord(100, 1, 1);
    rateio(100, 7, 1, 1, 15, dia(3, 15), "712.00", "12'345");
    rateio(100, 7, 1, 1, 15, dia(3, 15), "88.00", "DESCON", nullptr);
    retencao(kReceitaInss, dia(3, 15), "88.00", 1, 1);
    // Another order's payment line with the same cheque counts in the document's total.
    empenho({.pkemp = 2, .nempg = 16});
    liquidacao(2, 1, dia(3, 9), "100.00");
    ordem(101, 8, dia(3, 15), "100.00");
    pagamento(101, 8, 2, 1, 16, dia(3, 15), "100.00", "12'345");

    const auto linhas = arquivo(&OPS, "OPS", kLargura);
    ASSERT_EQ(tipos(linhas), (std::vector<std::string>{"10", "11", "12", "13", "14", "10", "11", "12", "13", "99"}));
    const std::string k = chaveDoOrcamento("15", "7");
    EXPECT_EQ(linhas[0], "10" + k + "2" "01032018" "15032018" "0000000800,00" + kCredorEResponsavel + "999999" "000001");
    EXPECT_EQ(linhas[1], "11" + k + "000001" "08032018" "0000000800,00" "0000000800,00" + std::string(322, ' ') +
                             "000002");
    EXPECT_EQ(linhas[2], "12" + k + kConta10 + N("12345", 15) + "01" "0000000812,00" "15032018" "0000000712,00" +
                             std::string(287, ' ') + "000003");
    EXPECT_EQ(linhas[3], "13" + k + kConta10 + N("12345", 15) + "100000" "0000000712,00" + std::string(304, ' ') +
                             "000004");
    EXPECT_EQ(linhas[4], "14" + k + "01" "000001" + S("INSS RETIDO", 50) + "0000000088,00" + std::string(291, ' ') +
                             "000005");
    EXPECT_EQ(linhas[9], "99" + std::string(420, ' ') + "000010");
    EXPECT_TRUE(log().empty());
}

// An extra-budgetary order: zero classification, no liquidation, and its retention (whose
// entry names the real commitment) under it with commitment 0 and retention number 0.
TEST_F(PagamentoTest, OpsAnExtraBudgetaryOrderWithItsRetention) {
    empenho({.pkemp = 2, .nempg = 900, .datae = dia(3, 10), .vadem = "1000.00", .catec = "0.0.00.00.00",
             .ficha = kFichaExtra});
    ordem(200, 8, dia(3, 12), "985.00", "15.00");
    sub(2, 1, 0, nullptr, dia(3, 12), "1000.00");
    subord(200, 2, 1);
    rateio(200, 8, 2, 1, 900, dia(3, 12), "985.00", "555", kTed);
    rateio(200, 8, 2, 1, 900, dia(3, 12), "15.00", "DESCON", nullptr);
    retencao(kReceitaIss, dia(3, 12), "15.00", 2, 1);

    const auto linhas = arquivo(&OPS, "OPS", kLargura);
    const std::string k = chaveExtra("8");
    EXPECT_THAT(linhas,
                ElementsAre("10" + k + "9" "00000000" "12032018" "0000001000,00" + kCredorEResponsavel + "000008" +
                                "000001",
                            "12" + k + kConta10 + N("555", 15) + "03" "0000000985,00" "12032018" "0000000985,00" +
                                std::string(287, ' ') + "000002",
                            "13" + k + kConta10 + N("555", 15) + "100000" "0000000985,00" + std::string(304, ' ') +
                                "000003",
                            "14" "0000" "01" "01" "00" "000" "0000" "00000000" + std::string(21, '0') + "000000" +
                                "000008" "02" "000000" + S("ISS RETIDO", 50) + "0000000015,00" +
                                std::string(291, ' ') + "000004",
                            "99" + std::string(420, ' ') + "000005"));
}

// An order whose whole value was withheld: its cheque of no value is its document.
TEST_F(PagamentoTest, OpsAnOrderSettledByDiscountsAlone) {
    empenho({.pkemp = 3, .nempg = 30});
    liquidacao(3, 1, dia(3, 20), "500.00");
    ordem(300, 9, dia(3, 29), "0.00", "500.00");
    sub(3, 1, 0, 1, dia(3, 29), "500.00");
    subord(300, 3, 1);
    rateio(300, 9, 3, 1, 30, dia(3, 29), "500.00", "DESCON", nullptr);
    cheque(300, "000124", "0.00", dia(3, 29));
    retencao(kReceitaIss, dia(3, 29), "500.00", 3, 1);

    const auto linhas = arquivo(&OPS, "OPS", kLargura);
    ASSERT_EQ(tipos(linhas), (std::vector<std::string>{"10", "11", "12", "13", "14", "99"}));
    const std::string k = chaveDoOrcamento("30", "9");
    EXPECT_EQ(pedaco(linhas[0], 0, 90), "10" + k + "2" "05032018" "29032018" "0000000500,00");
    EXPECT_EQ(linhas[2], "12" + k + kConta10 + N("124", 15) + "01" "0000000000,00" "29032018" "0000000000,00" +
                             std::string(287, ' ') + "000003");
    EXPECT_EQ(pedaco(linhas[4], 60, 71), "02" "000001" + S("ISS RETIDO", 50) + "0000000500,00");
}

}  // namespace
}  // namespace lurpa::exporter::test
