#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/receita_fixture.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

const std::string kJustificativa = "ANULAÇÃO DE RECEITA" + std::string(255 - 19, ' ');
const std::string kTrailer = "99" + std::string(281, ' ');

// In March: 300.00 of IPTU collected and 20.00 of it annulled; a reduction of the IPTU taken
// back (-30.00) and 5.00 of it annulled into the cash in hand; a refund deduction of the IPTU
// (-40.00) and 4.00 of it annulled.
class AreTest : public ReceitaTest {
protected:
    AreTest() {
        conta(1, "U1", nullptr, nullptr, nullptr, nullptr);
        detalhe(1, 1, "111110100", "100000");
        codigo("1112.50.0.1.00", "IPTU");
        codigo("9112.50.0.1.00", "RESTITUIÇÃO DE IPTU");
        codigo("9511.12.5.0.00", "DEDUÇÃO - RESTITUIÇÕES");
        ficha(1, "1112.50.0.1.00", "U1", "1000.00");
        ficha(2, "9112.50.0.1.00", "U1", "-100.00");
        ficha(3, "9511.12.5.0.00", "U1", "-60.00");
        deducao("1112.50.0.1.00", 1, "9511.12.5.0.00", "91110.00.0.0", "-60.00");
        lancamento(1, dia(3, 1), 10, 1, "300.00");
        lancamento(1, dia(3, 20), 10, 2, "-20.00");
        lancamento(2, dia(3, 5), 10, 1, "-30.00");
        lancamento(2, dia(3, 6), 1, 1, "5.00");
        lancamento(3, dia(3, 7), 10, 2, "-40.00", 1);
        lancamento(3, dia(3, 8), 10, 1, "4.00", 1);
    }
};

// The deduction keeps the digits of its whole court code (911100000, as in REC); the account's
// letter check digit stays in record 11 and becomes "0" in record 12, which takes only digits.
TEST_F(AreTest, AnnulmentsOfTheThreeKindsByCodeAccountAndSource) {
    const auto linhas = are("03");
    std::vector<std::string> registros;
    for (const std::string& l : linhas) registros.push_back(semSeq(l));
    EXPECT_THAT(registros,
                ElementsAre("10" "01" "01" "011125001" "0000000020,00" + kJustificativa,
                            "11" "01" "01" "011125001" "001" "1234" "000000056789" "X" "01" "0000000020,00" +
                                std::string(233, ' '),
                            "12" "01" "01" "011125001" "001" "1234" "000000056789" "0" "01" "101000"
                            "0000000020,00" + std::string(227, ' '),
                            "10" "01" "01" "091125001" "0000000005,00" + kJustificativa,
                            "11" "01" "01" "091125001" "999" "9999" "999999999999" "9" "03" "0000000005,00" +
                                std::string(233, ' '),
                            "12" "01" "01" "091125001" "999" "9999" "999999999999" "9" "03" "100000"
                            "0000000005,00" + std::string(227, ' '),
                            "10" "01" "01" "911100000" "0000000004,00" + kJustificativa,
                            "11" "01" "01" "911100000" "001" "1234" "000000056789" "X" "01" "0000000004,00" +
                                std::string(233, ' '),
                            "12" "01" "01" "911100000" "001" "1234" "000000056789" "0" "01" "100000"
                            "0000000004,00" + std::string(227, ' '),
                            kTrailer));
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(std::stoi(linhas[i].substr(283)), static_cast<int>(i + 1));
    }
}

TEST_F(AreTest, MonthWithoutAnnulmentsHoldsOnlyTheTrailer) {
    lancamento(1, dia(4, 1), 10, 1, "300.00");
    EXPECT_THAT(are("04"), ElementsAre(kTrailer + "000001"));
    EXPECT_THAT(are("05"), ElementsAre(kTrailer + "000001"));
}

}  // namespace
}  // namespace lurpa::exporter::test
