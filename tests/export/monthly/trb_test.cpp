#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/caixa_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::UnorderedElementsAre;

// Account 1 (unit 1) and account 2 (unit 2) have no check digit; account 3 (unit 1) has "5".
// Account 2 holds the source 100000 of the others and three sources that differ from it in
// the code, the link and the group.
class TrbTest : public CaixaTest {
protected:
    TrbTest() {
        conta(1, "U1", "001", "1234", "1111", nullptr);
        detalhe(1, 1, "111110201", "100000");
        detalhe(1, 2, "111110201", "100501");
        conta(2, "U2", "104", "0567", "2222", nullptr);
        detalhe(2, 1, "111110201", "100000");
        detalhe(2, 2, "111110201", "101000");
        detalhe(2, 3, "111110201", "100502");
        detalhe(2, 4, "111110201", "200000");
        conta(3, "U1", "237", "0001", "3333", "5");
        detalhe(3, 1, "111110201", "100000");
    }

    std::vector<std::string> trb(const std::string& mes) { return gera(&TRB, "TRB", mes, 77); }
};

TEST_F(TrbTest, OneOriginRecordPerAccountAndSourceWithItsDestinations) {
    transferencia(dia(3, 2), 1, 1, 2, 1, "100.00");
    transferencia(dia(3, 3), 1, 1, 3, 1, "50.00");
    transferencia(dia(3, 4), 1, 1, 1, 2, "7.00");    // inside one account: not a transfer between accounts
    transferencia(dia(2, 28), 1, 1, 2, 1, "999.00");  // another month

    const auto linhas = trb("03");
    ASSERT_EQ(linhas.size(), 4u);
    // A missing check digit is a blank, for the origin and the destination alike.
    const std::string origem = "01" "01" "001" "1234" "000000001111" " " "01" "100000";
    EXPECT_EQ(linhas[0], "10" + origem + "0000000150,00" + std::string(24, ' ') + "000001");
    EXPECT_THAT(std::vector<std::string>(linhas.begin() + 1, linhas.begin() + 3),
                UnorderedElementsAre(
                    ::testing::StartsWith("11" + origem + "02" "104" "0567" "000000002222" " " "01" "0000000100,00"),
                    ::testing::StartsWith("11" + origem + "01" "237" "0001" "000000003333" "5" "01" "0000000050,00")));
    EXPECT_EQ(linhas[3], "99" + std::string(69, ' ') + "000004");
    EXPECT_TRUE(log().empty());
}

TEST_F(TrbTest, MoneyMovesOnlyBetweenSourcesOfTheSameGroupAndCode) {
    struct Caso {
        int contadDestino;
        const char* valor;
        bool logado;
    };
    const Caso casos[] = {
        {1, "5.00", false},   // the same source
        {2, "10.00", true},   // another code
        {3, "20.00", false},  // another link only
        {4, "30.00", true},   // another group
    };
    for (const Caso& c : casos) transferencia(dia(3, 2), 3, 1, 2, c.contadDestino, c.valor);

    const auto linhas = trb("03");
    ASSERT_EQ(linhas.size(), 6u);
    std::vector<std::string> logados;
    for (const LogEntry& e : log()) {
        EXPECT_EQ(e.erro, "M.TRB.0001");
        EXPECT_EQ(e.descricao, "Transferência Inválida");
        EXPECT_EQ(e.tipo, "E");
        EXPECT_EQ(e.arquivo, "TRB0318.txt");
        EXPECT_EQ(e.problema, "A transferência da Conta Bancária 3333 para a Conta Bancária 2222 está em Fonte diferente ");
        EXPECT_EQ(e.solucao,
                  "Entre no Módulo Contas > Menu Conta Corrente > 2 - Transferência > 1 - Entre Conta Corrente e efetue o acerto");
        // the entry names the record 11 it concerns, which is written all the same
        const std::string& registro = linhas.at(static_cast<std::size_t>(e.linha) - 1);
        EXPECT_TRUE(registro.starts_with("11")) << registro;
        logados.push_back(registro.substr(58, 13));
    }
    EXPECT_THAT(logados, UnorderedElementsAre("0000000010,00", "0000000030,00"));
}

}  // namespace
}  // namespace lurpa::exporter::test
