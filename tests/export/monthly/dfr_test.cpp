#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/utf8.h"
#include "export/monthly/caixa_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::UnorderedElementsAre;

constexpr int kLargura = 213;

std::string registro(const char* codigo, const std::string& nome) {
    return "10" "01" + std::string(codigo) + nome + std::string(200 - utf8Length(nome), ' ');
}

// Detail codes and the account details of entity 1 (accounts 1 and 2) and entity 2 (account 3)
// that carry them.
class DfrTest : public CaixaTest {
protected:
    DfrTest() {
        linhas("VINGRUPO", {"VINGRUPO", "VINGRUPONOME"},
               {{"050", "ABAIXO DE 500"},
                {"501", "CONVÊNIO ESTADUAL"},
                {"502", std::string(250, 'X')},
                {"503", "MOVIDO ANTES"},
                {"504", "DE OUTRA ENTIDADE"}});
        conta(1, "U1", "001", "1234", "1111", "1");
        conta(2, "U1", "001", "1234", "2222", "2");
        conta(3, "U9", "001", "1234", "3333", "3", nullptr, 2);
        detalhe(1, 1, "111110201", "100501");
        detalhe(2, 1, "111110201", "100501");
        detalhe(1, 2, "111110201", "100502");
        detalhe(1, 3, "111110201", "100503");
        detalhe(1, 4, "111110201", "100050");
        detalhe(1, 5, "111110201", "100504");
        detalhe(3, 1, "111110201", "100504");

        movimento(1, 1, dia(3, 2), "10.00", "0");  // 501: first moved in March by two accounts
        movimento(2, 1, dia(3, 3), "0", "5.00");
        movimento(1, 2, dia(1, 4), "0", "0");      // 502: nothing moved before March
        movimento(1, 2, dia(3, 4), "3.00", "0");
        movimento(1, 3, dia(2, 5), "7.00", "0");   // 503: moved in February
        movimento(1, 3, dia(3, 5), "1.00", "0");
        movimento(1, 4, dia(3, 6), "9.00", "0");   // 050: below 500
        movimento(1, 5, dia(1, 7), "2.00", "0");   // 504: moved in January by entity 1 ...
        movimento(1, 5, dia(3, 7), "2.00", "0");
        movimento(3, 1, dia(3, 7), "4.00", "0");   // ... and first in March by entity 2
    }
};

// The records of a file without the trailer and the sequence numbers, after checking those.
std::vector<std::string> registros(const std::vector<std::string>& linhas) {
    std::vector<std::string> sem;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string sequencia = std::to_string(i + 1);
        const std::size_t fim = linhas[i].size() - 6;  // UTF-8 bytes: the accents take two
        EXPECT_EQ(linhas[i].substr(fim), std::string(6 - sequencia.size(), '0') + sequencia);
        if (i + 1 < linhas.size()) sem.push_back(linhas[i].substr(0, fim));
    }
    EXPECT_EQ(linhas.back().substr(0, kLargura - 6), "99" + std::string(205, ' '));
    return sem;
}

TEST_F(DfrTest, CodesWhoseDetailsFirstMoveInTheMonth) {
    EXPECT_THAT(registros(gera(&DFR, "DFR", "03", kLargura)),
                UnorderedElementsAre(registro("501", "CONVÊNIO ESTADUAL"), registro("502", std::string(200, 'X'))));
}

TEST_F(DfrTest, InJanuaryEveryCodeMovedIsNew) {
    EXPECT_THAT(registros(gera(&DFR, "DFR", "01", kLargura)),
                UnorderedElementsAre(registro("502", std::string(200, 'X')), registro("504", "DE OUTRA ENTIDADE")));
}

// A code the database cannot read as a number is listed as it is kept: written as zeros with
// an error naming it, the file going on.
TEST_F(DfrTest, ACodeThatIsNoNumberIsReportedAndWrittenAsZeros) {
    linhas("VINGRUPO", {"VINGRUPO", "VINGRUPONOME"}, {{"AB", "CÓDIGO DIGITADO ERRADO"}});
    detalhe(1, 6, "111110201", "100AB");
    movimento(1, 6, dia(3, 8), "1.00", "0");

    const auto linhas = gera(&DFR, "DFR", "03", kLargura);
    EXPECT_THAT(registros(linhas),
                UnorderedElementsAre(registro("501", "CONVÊNIO ESTADUAL"), registro("502", std::string(200, 'X')),
                                     registro("000", "CÓDIGO DIGITADO ERRADO")));
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].erro, "M.TIP.0001");
    EXPECT_TRUE(linhas.at(static_cast<std::size_t>(log()[0].linha) - 1).starts_with("1001000"));
    EXPECT_THAT(log()[0].problema, ::testing::HasSubstr("campo \"Código do Detalhamento\": o valor \"AB\""));
}

}  // namespace
}  // namespace lurpa::exporter::test
