#include <gtest/gtest.h>

#include "export/monthly/empenho_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using tavudb::demo::money;

// Line 2 holds the commitments carried over. Commitment 10 of 2017 (number 431) has its
// earlier-year unit U2 (court unit 2); commitment 20 of 2016 (number 77) has none and no
// original value; commitment 30 has no balance left; commitment 40 is of the year's budget.
class RspTest : public EmpenhoTest {
protected:
    RspTest() {
        fichaDeDespesa(2, "U1", "S", "321110100");
        empenho({.pkemp = 10, .nempg = 431, .datae = db::Date{2017, 11, 10}, .vadem = "3000.00", .ficha = 2,
                 .anoResto = 2017, .codloAnt = "U2", .cfproAnt = "10.301.0020.2005", .catecAnt = "3.3.90.39.00",
                 .vaoriginal = money("5000.00")});
        empenho({.pkemp = 20, .nempg = 77, .datae = db::Date{2016, 6, 1}, .vadem = "400.00", .ficha = 2,
                 .anoResto = 2016, .cfproAnt = "04.122.0001.2001", .catecAnt = "3.3.90.30.00"});
        empenho({.pkemp = 30, .nempg = 12, .datae = db::Date{2017, 2, 1}, .vadem = "0.00", .ficha = 2,
                 .anoResto = 2017, .codloAnt = "U2", .cfproAnt = "10.301.0020.2005", .catecAnt = "3.3.90.39.00",
                 .vaoriginal = money("80.00")});
        empenho({.pkemp = 40, .nempg = 5, .vadem = "100.00"});
        // Cancellations: the cancelling rows carry no earlier-year unit of their own.
        cancelamento(11, 10, dia(3, 5), "-100.00");
        cancelamento(12, 10, dia(3, 5), "-100.00");
        cancelamento(13, 10, dia(3, 9), "-25.00");
        cancelamento(14, 10, dia(2, 20), "-10.00");
        cancelamento(31, 30, dia(3, 7), "-20.00");
        pagamento(10, dia(3, 12), "700.00");
        pagamento(10, dia(3, 20), "300.00");
        pagamento(10, dia(2, 1), "999.00");
        pagamento(20, dia(3, 15), "150.00");
        pagamento(40, dia(3, 15), "60.00");
    }

    void cancelamento(int pkemp, int pkempa, db::Date data, const char* valor) {
        empenho({.pkemp = pkemp, .nempg = 0, .datae = data, .vadem = valor, .ficha = 2, .pkempa = pkempa});
    }
    void pagamento(int pkemp, db::Date data, const char* valor) {
        linhas("RATEIO_PAGAMENTO", {"ORDPG", "ORDPGSEQ", "EMPRESA", "PKEMP", "NUMSUB", "DTLAN", "VALOR"},
               {{pkemp, pkemp, 1, pkemp, 1, data, money(valor)}});
    }
};

const std::string kCredor = S("PAPELARIA CENTRAL LTDA", 50);
// Organ 1, the allocation of 2001 (zeros) and that of 2002: programme, unit, function,
// subfunction, action and element.
const std::string kChave431 = "01" + std::string(21, '0') + "0020" "02" "10" "301" "2005" "33903900" "000431" "10112017";
const std::string kChave77 = "01" + std::string(21, '0') + "0001" "00" "04" "122" "2001" "33903000" "000077" "01062016";

TEST_F(RspTest, EveryCommitmentWithABalanceWithItsPaymentsAndCancellationsOfTheMonth) {
    const auto linhas = arquivo(&RSP, "RSP", 157);
    ASSERT_EQ(linhas.size(), 6u);
    // Without an earlier-year unit the allocation reads "00" for it, and its payments count.
    EXPECT_EQ(linhas[0], "10" + kChave77 + kCredor + "0000000000,00" "0000000400,00" "0000000150,00" "000001");
    EXPECT_EQ(linhas[1], "10" + kChave431 + kCredor + "0000005000,00" "0000003000,00" "0000001000,00" "000002");
    // Two cancellations on the 5th, one on the 9th.
    const std::string brancos(15, ' ');
    EXPECT_EQ(linhas[2], "11" + kChave431 + kCredor + "05032018" "001" "0000000100,00" + brancos + "000003");
    EXPECT_EQ(linhas[3], "11" + kChave431 + kCredor + "05032018" "002" "0000000100,00" + brancos + "000004");
    EXPECT_EQ(linhas[4], "11" + kChave431 + kCredor + "09032018" "001" "0000000025,00" + brancos + "000005");
    EXPECT_EQ(linhas[5], "99" + std::string(149, ' ') + "000006");

    ASSERT_EQ(log().size(), 1u);
    const LogEntry& e = log()[0];
    EXPECT_EQ(e.erro, "M.RSP.0001");
    EXPECT_EQ(e.descricao, "Campo \"Valor Original\" Inválido");
    EXPECT_EQ(e.tipo, "E");
    EXPECT_EQ(e.arquivo, "RSP0318.txt");
    EXPECT_EQ(e.problema, "Valor Original do Empenho de Resto 77 de 01/06/2016 não informado");
    EXPECT_EQ(e.solucao, "Entre no Módulo Gerador > Botão Configurações > Aba Restos à Pagar e informe");
    EXPECT_EQ(e.linha, 1);
}

TEST_F(RspTest, AMonthWithoutMovementsStillListsTheBalances) {
    const auto linhas = arquivo(&RSP, "RSP", 157, "04");
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[1], "10" + kChave431 + kCredor + "0000005000,00" "0000003000,00" "0000000000,00" "000002");
}

}  // namespace
}  // namespace lurpa::exporter::test
