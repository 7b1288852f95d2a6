/*
 * Checks the monthly TFR file, which holds the transfers made between sources of one bank account
 * during the chosen month. The fixture gives account 1 three sources and account 2 one source, and
 * each test adds its transfers before calling gera. The expected file has one record 10 per origin
 * account and source, carrying the month's total. Records 11 follow, one per destination source,
 * and a trailer 99 closes the file with the line count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/caixa_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::UnorderedElementsAre;

// Line width passed to gera: the trailer is "99", 51 blanks and a six-digit counter, 2 + 51 + 6 =
// 59.
constexpr int kLargura = 59;

class TfrTest : public CaixaTest {
protected:
    TfrTest() {
        conta(1, "U1", "001", "1234", "1111", nullptr);  // no check digit
        detalhe(1, 1, "111110201", "100000");
        detalhe(1, 2, "111110201", "101000");
        detalhe(1, 3, "111110201", "100501");
        conta(2, "U2", "104", "0567", "2222", "3");
        detalhe(2, 1, "111110201", "100000");
    }
};

TEST_F(TfrTest, TransfersBetweenTheSourcesOfOneAccount) {
    // Arguments are date, origin account, origin source, destination account, destination source
    // and value, as the comments on the account-2 and other-month rows show.
    transferencia(dia(3, 2), 1, 1, 1, 2, "40.00");
    transferencia(dia(3, 3), 1, 1, 1, 3, "60.00");
    transferencia(dia(3, 4), 1, 1, 1, 1, "5.00");    // to its own source: written like any other
    transferencia(dia(3, 5), 1, 1, 2, 1, "70.00");   // to another account: the TRB file's
    transferencia(dia(1, 5), 1, 2, 1, 1, "80.00");   // another month

    const auto linhas = gera(&TFR, "TFR", "03", kLargura);
    ASSERT_EQ(linhas.size(), 5u);
    // A missing check digit is a blank, and the account still finds its records 11.
    const std::string origem = "01" "01" "001" "1234" "000000001111" " " "01" "100000";
    // The total is 40 + 60 + 5 = 105; the 70 sent to account 2 and the 80 of January are left out.
    EXPECT_EQ(linhas[0], "10" + origem + "0000000105,00" "      " "000001");
    // The three records 11 are matched in any order, so the test does not fix how destinations are
    // sorted.
    EXPECT_THAT(std::vector<std::string>(linhas.begin() + 1, linhas.begin() + 4),
                UnorderedElementsAre(::testing::StartsWith("11" + origem + "101000" "0000000040,00"),
                                     ::testing::StartsWith("11" + origem + "100501" "0000000060,00"),
                                     ::testing::StartsWith("11" + origem + "100000" "0000000005,00")));
    EXPECT_EQ(linhas[4], "99" + std::string(51, ' ') + "000005");
}

TEST_F(TfrTest, AMonthWithoutSuchTransfersHoldsOnlyTheTrailer) {
    transferencia(dia(2, 5), 1, 1, 2, 1, "70.00");
    EXPECT_THAT(gera(&TFR, "TFR", "02", kLargura), ::testing::ElementsAre("99" + std::string(51, ' ') + "000001"));
}

}  // namespace
}  // namespace lurpa::exporter::test
