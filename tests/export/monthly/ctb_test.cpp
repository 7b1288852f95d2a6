/*
 * Checks the CTB file of bank and cash balances. Each case adds accounts, their source details and
 * their movements through CaixaTest's helpers, runs ctb() for a month, and compares the records
 * with their sequences stripped. A record 10 gives an account's opening, inflow, outflow and
 * closing, and each record 11 gives the same for one source under it. Record 90 gives cash, bank
 * and investment totals at the start of the year and at the month's end, and each record 91 gives
 * those per source. Log entries are matched field by field with MesmaEntrada.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/caixa_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The trailer shows the width: "99", 88 blanks and a six-digit sequence add up to 96.
constexpr int kLargura = 96;

// The records of a file without their sequence numbers, after checking that they count the
// lines from 1; the trailer is left out.
std::vector<std::string> registros(const std::vector<std::string>& linhas) {
    std::vector<std::string> sem;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string& l = linhas[i];
        // The expected sequence is i + 1 zero-filled to six digits, e.g. 000013 on the thirteenth
        // line; the trailer is checked before it is dropped.
        EXPECT_EQ(l.substr(l.size() - 6), std::string(6 - std::to_string(i + 1).size(), '0') + std::to_string(i + 1));
        if (!l.starts_with("99")) sem.push_back(l.substr(0, l.size() - 6));
    }
    return sem;
}

// Every record 11 follows the record 10 of its account (positions 3 to 28).
void esperaContasAgrupadas(const std::vector<std::string>& linhas) {
    std::string conta;
    for (const std::string& l : linhas) {
        // The key is 2+2+3+4+12+1+2 characters, e.g. 01 01 001 1234 000000005555 7 01.
        if (l.starts_with("10")) conta = l.substr(2, 26);
        if (l.starts_with("11")) {
            EXPECT_EQ(l.substr(2, 26), conta) << l;
        }
    }
}

class CtbTest : public CaixaTest {
protected:
    // The month goes as two digits; the file it gives is named like CTB0318.txt for "03".
    std::vector<std::string> ctb(const std::string& mes) { return gera(&CTB, "CTB", mes, kLargura); }
};

// One unit with a current account (opening balance on its group-2 source), an investment, and
// two cash accounts whose bank fields coincide, the second closed on 10 February.
class CtbContasTest : public CtbTest {
protected:
    CtbContasTest() {
        // Source 200000 declares 100.00, and its 1 January SALDO entry is that balance, not an
        // inflow; source 100000 moves +30 and -10 in January, then +5 on 10 February.
        conta(1, "U1", "001", "1234", "5555", "7");
        detalhe(1, 1, "111110201", "100000");
        detalhe(1, 2, "111110201", "200000", "100.00");
        movimento(1, 2, dia(1, 1), "100.00", "0", "SALDO");
        movimento(1, 1, dia(1, 5), "30.00", "0");
        movimento(1, 1, dia(1, 6), "0", "10.00");
        movimento(1, 1, dia(2, 10), "5.00", "0");

        // The investment's records are keyed 888, 8888, 000114110901 and 8, not by the bank fields
        // given here.
        conta(5, "U1", "001", "1234", "777", "1");
        detalhe(5, 1, "114110901", "200000", "50.00");
        movimento(5, 1, dia(1, 1), "50.00", "0", "SALDO");

        // Cash accounts 3 and 4 share one record 10 keyed 999 9999 999999999999 9; account 4 takes
        // 40 in and 15 out and closes on 10 February.
        conta(3, "U1", "0", "0", "0", "0", nullptr, 1, "1111101001");
        detalhe(3, 1, "111110101", "100000");
        movimento(3, 1, dia(1, 8), "20.00", "0");
        conta(4, "U1", "0", "0", "0", "0", dia(2, 10), 1, "1111101002");
        detalhe(4, 1, "111110101", "101000");
        movimento(4, 1, dia(1, 9), "40.00", "0");
        movimento(4, 1, dia(2, 10), "0", "15.00");
    }
};

TEST_F(CtbContasTest, JanuaryOpensWithTheDeclaredBalances) {
    const auto linhas = ctb("01");
    // 12 records and the trailer make 13 lines.
    EXPECT_EQ(linhas.back(), "99" + std::string(88, ' ') + "000013");
    esperaContasAgrupadas(linhas);
    // Account 1's source 100000 is 0 + 30 - 10 = 20, and with source 200000's 100 its record 10
    // runs 100 + 30 - 10 = 120. Cash is 20 + 40 = 60.
    EXPECT_THAT(
        registros(linhas),
        UnorderedElementsAre(
            // record 10: opening = the details' declared balances; the 1 January entry is no inflow
            "10" "01" "01" "001" "1234" "000000005555" "7" "01" "0000000100,00" "0000000030,00" "0000000010,00" "0000000120,00" "          ",
            "11" "01" "01" "001" "1234" "000000005555" "7" "01" "100000" "0000000000,00" "0000000030,00" "0000000010,00" "00000000000020,00",
            "11" "01" "01" "001" "1234" "000000005555" "7" "01" "200000" "0000000100,00" "0000000000,00" "0000000000,00" "00000000000100,00",
            "10" "01" "01" "888" "8888" "000114110901" "8" "04" "0000000050,00" "0000000000,00" "0000000000,00" "0000000050,00" "          ",
            "11" "01" "01" "888" "8888" "000114110901" "8" "04" "200000" "0000000050,00" "0000000000,00" "0000000000,00" "00000000000050,00",
            // both cash accounts are open in January: one record 10, a record 11 per source
            "10" "01" "01" "999" "9999" "999999999999" "9" "03" "0000000000,00" "0000000060,00" "0000000000,00" "0000000060,00" "          ",
            "11" "01" "01" "999" "9999" "999999999999" "9" "03" "100000" "0000000000,00" "0000000020,00" "0000000000,00" "00000000000020,00",
            "11" "01" "01" "999" "9999" "999999999999" "9" "03" "101000" "0000000000,00" "0000000040,00" "0000000000,00" "00000000000040,00",
            // start of the year: cash, bank, investments; end of the month: the same
            "90" "01" "01" "0000000000,00" "0000000100,00" "0000000050,00" "0000000060,00" "0000000120,00" "0000000050,00" "      ",
            "91" "01" "01" "100000" "0000000000,00" "0000000000,00" "0000000000,00" "0000000020,00" "0000000020,00" "0000000000,00",
            "91" "01" "01" "101000" "0000000000,00" "0000000000,00" "0000000000,00" "0000000040,00" "0000000000,00" "0000000000,00",
            "91" "01" "01" "200000" "0000000000,00" "0000000100,00" "0000000050,00" "0000000000,00" "0000000100,00" "0000000050,00"));
    EXPECT_TRUE(log().empty());
}

TEST_F(CtbContasTest, AClosedAccountLeavesTheAccountRecordButKeepsItsSources) {
    // With no March movement account 1 opens at 100 + 30 - 10 + 5 = 125, source 100000 at 25.
    // Record 90's start-of-year values are still January's 0, 100 and 50.
    const auto linhas = ctb("03");
    esperaContasAgrupadas(linhas);
    EXPECT_THAT(
        registros(linhas),
        UnorderedElementsAre(
            // from February on, the opening balance is the movement of the months before
            "10" "01" "01" "001" "1234" "000000005555" "7" "01" "0000000125,00" "0000000000,00" "0000000000,00" "0000000125,00" "          ",
            "11" "01" "01" "001" "1234" "000000005555" "7" "01" "100000" "0000000025,00" "0000000000,00" "0000000000,00" "00000000000025,00",
            "11" "01" "01" "001" "1234" "000000005555" "7" "01" "200000" "0000000100,00" "0000000000,00" "0000000000,00" "00000000000100,00",
            "10" "01" "01" "888" "8888" "000114110901" "8" "04" "0000000050,00" "0000000000,00" "0000000000,00" "0000000050,00" "          ",
            "11" "01" "01" "888" "8888" "000114110901" "8" "04" "200000" "0000000050,00" "0000000000,00" "0000000000,00" "00000000000050,00",
            // the closed account's 25,00 is out of the record 10, in its own record 11 and in 90/91
            "10" "01" "01" "999" "9999" "999999999999" "9" "03" "0000000020,00" "0000000000,00" "0000000000,00" "0000000020,00" "          ",
            "11" "01" "01" "999" "9999" "999999999999" "9" "03" "100000" "0000000020,00" "0000000000,00" "0000000000,00" "00000000000020,00",
            "11" "01" "01" "999" "9999" "999999999999" "9" "03" "101000" "0000000025,00" "0000000000,00" "0000000000,00" "00000000000025,00",
            "90" "01" "01" "0000000000,00" "0000000100,00" "0000000050,00" "0000000045,00" "0000000125,00" "0000000050,00" "      ",
            "91" "01" "01" "100000" "0000000000,00" "0000000000,00" "0000000000,00" "0000000020,00" "0000000025,00" "0000000000,00",
            "91" "01" "01" "101000" "0000000000,00" "0000000000,00" "0000000000,00" "0000000025,00" "0000000000,00" "0000000000,00",
            "91" "01" "01" "200000" "0000000000,00" "0000000100,00" "0000000050,00" "0000000000,00" "0000000100,00" "0000000050,00"));
}

TEST_F(CtbTest, DiscountsAreLeftOutAndNegativeAmountsChangeSides) {
    conta(1, "U2", "001", "1234", "5555", "7");
    detalhe(1, 1, "111110201", "100000");
    movimento(1, 1, dia(1, 1), "10.00", "0", "DESCON 1");  // counts at the start of the year only
    movimento(1, 1, dia(2, 2), "7.00", "0");
    movimento(1, 1, dia(3, 5), "100.00", "0");
    movimento(1, 1, dia(3, 6), "0", "30.00");
    movimento(1, 1, dia(3, 7), "0", "-5.00");   // a negative debit is money in
    movimento(1, 1, dia(3, 8), "-2.00", "0");   // a negative credit is money out
    // These two, and the 60.00 marked as discounted revenue, are left out, so March's inflow is
    // 100 + 5 and its outflow 30 + 2.
    movimento(1, 1, dia(3, 9), "50.00", "0", "PG 12 DESCON");
    movimento(1, 1, dia(3, 10), "60.00", "0", "REC 3", "Receita Descontada");
    movimento(1, 1, dia(4, 2), "1000.00", "0");  // after the month

    // Opening 7 from February, inflow 105 and outflow 32 give a closing of 7 + 105 - 32 = 80. The
    // 1 January discount shows only as the start-of-year bank value 10 in records 90 and 91.
    EXPECT_THAT(
        registros(ctb("03")),
        ElementsAre(
            "10" "01" "02" "001" "1234" "000000005555" "7" "01" "0000000007,00" "0000000105,00" "0000000032,00" "0000000080,00" "          ",
            "11" "01" "02" "001" "1234" "000000005555" "7" "01" "100000" "0000000007,00" "0000000105,00" "0000000032,00" "00000000000080,00",
            "90" "01" "02" "0000000000,00" "0000000010,00" "0000000000,00" "0000000000,00" "0000000080,00" "0000000000,00" "      ",
            "91" "01" "02" "100000" "0000000000,00" "0000000010,00" "0000000000,00" "0000000000,00" "0000000080,00" "0000000000,00"));
}

TEST_F(CtbTest, ADetailOfCode500OrMoreCountsOnceItHasMoved) {
    conta(1, "U1", "001", "1234", "5555", "7");
    detalhe(1, 1, "111110201", "100000");
    // 100501 is expected only from March, once 4.00 moves on it; 100502 is never expected, since
    // its amounts cancel out.
    detalhe(1, 2, "111110201", "100501");
    detalhe(1, 3, "111110201", "100502");
    movimento(1, 1, dia(1, 5), "1.00", "0");
    movimento(1, 2, dia(1, 5), "0", "0");  // a movement of nothing is no movement
    movimento(1, 2, dia(3, 5), "4.00", "0");
    movimento(1, 3, dia(2, 5), "3.00", "-3.00");  // debit plus credit is zero: no movement either

    // Collects the six-character source codes: at position 28 in a record 11, after its
    // 26-character key, and at 6 in a record 91.
    auto fontes = [](const std::vector<std::string>& linhas, std::string_view tipo, std::size_t posicao) {
        std::vector<std::string> codigos;
        for (const auto& l : linhas) {
            if (l.starts_with(tipo)) codigos.push_back(l.substr(posicao, 6));
        }
        return codigos;
    };
    const auto janeiro = ctb("01");
    EXPECT_THAT(fontes(janeiro, "11", 28), ElementsAre("100000"));
    EXPECT_THAT(fontes(janeiro, "91", 6), ElementsAre("100000"));
    const auto marco = ctb("03");
    EXPECT_THAT(fontes(marco, "11", 28), UnorderedElementsAre("100000", "100501"));
    EXPECT_THAT(fontes(marco, "91", 6), UnorderedElementsAre("100000", "100501"));
}

// A link code the database cannot read as a number ("AB") is read as it is kept: its source
// is written as zeros with an error naming it, and the file goes on to its end.
TEST_F(CtbTest, ALinkCodeThatIsNoNumberIsReportedAndWrittenAsZeros) {
    conta(1, "U2", "001", "1234", "5555", "7");
    detalhe(1, 1, "111110201", "100000");
    // 100AB can't fill the six-position numeric field, so its records 11 and 91 show 000000, while
    // its 4.00 still counts in the record 10 and record 90 totals.
    detalhe(1, 2, "111110201", "100AB");
    movimento(1, 1, dia(2, 2), "7.00", "0");
    movimento(1, 2, dia(3, 5), "4.00", "0");

    const std::string zero = "0000000000,00";
    EXPECT_THAT(registros(ctb("03")),
                ElementsAre("10" "01" "02" "001" "1234" "000000005555" "7" "01" "0000000007,00" "0000000004,00" + zero +
                                "0000000011,00" "          ",
                            "11" "01" "02" "001" "1234" "000000005555" "7" "01" "100000" "0000000007,00" + zero + zero +
                                "00000000000007,00",
                            "11" "01" "02" "001" "1234" "000000005555" "7" "01" "000000" + zero + "0000000004,00" +
                                zero + "00000000000004,00",
                            "90" "01" "02" + zero + zero + zero + zero + "0000000011,00" + zero + "      ",
                            "91" "01" "02" "100000" + zero + zero + zero + zero + "0000000007,00" + zero,
                            "91" "01" "02" "000000" + zero + zero + zero + zero + "0000000004,00" + zero));
    std::vector<std::string> erros;
    for (const LogEntry& e : log()) erros.push_back(e.erro + " " + std::to_string(e.linha) + " " + e.problema);
    const std::string problema = ", campo \"Fonte de Recursos\": o valor \"100AB\" não é válido para o campo do tipo "
                                 "\"N\" de 6 posições e foi gravado com zeros.";
    EXPECT_THAT(erros, ElementsAre("M.TIP.0001 3 Arquivo CTB0318.txt, linha 3" + problema,
                                   "M.TIP.0001 6 Arquivo CTB0318.txt, linha 6" + problema));
}

// An expected entry with tipo E and an empty fourth field, which MesmaEntrada never compares.
LogEntry erro(const char* codigo, const char* descricao, const std::string& problema, const char* solucao,
              int linha) {
    return {codigo, descricao, "E", "", problema, solucao, linha};
}

// Compares only the six fields listed, so the file name is checked on its own where a test needs
// it.
MATCHER_P(MesmaEntrada, e, "") {
    return arg.erro == e.erro && arg.descricao == e.descricao && arg.tipo == e.tipo && arg.problema == e.problema &&
           arg.solucao == e.solucao && arg.linha == e.linha;
}

constexpr const char* kInforme = "Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e informe";
constexpr const char* kAjuste = "Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e efetue o devido ajuste";

TEST_F(CtbTest, TheCourtsBankDataOfEveryAccountIsCheckedFirst) {
    // Accounts 1 to 3 each lack a bank field, and a blank agency counts as empty. Accounts 4 and 5
    // raise nothing. Cash account 6 has no bank fields and raises the agency, number and digit
    // errors anyway.
    conta(1, "U1", "001", "  ", "123", "4");
    conta(2, "U1", "001", "1", nullptr, "");
    conta(3, nullptr, "001", "1", "123", "4");
    conta(4, "U1", nullptr, nullptr, nullptr, nullptr, nullptr, 1, "3111001");     // not a bank account
    conta(5, "U9", nullptr, nullptr, nullptr, nullptr, nullptr, 2);                // another entity
    conta(6, "U1", nullptr, nullptr, nullptr, nullptr, nullptr, 1, "1111101001");  // cash in hand too
    detalhe(6, 1, "111110101", "100000");
    movimento(6, 1, dia(1, 2), "1.00", "0");

    const auto linhas = ctb("01");
    ASSERT_EQ(linhas.size(), 5u);  // the cash account's 10, 11, 90, 91 and the trailer
    for (const LogEntry& e : log()) EXPECT_EQ(e.arquivo, "CTB0118.txt");
    const auto agencia = [](const char* conta) {
        return erro("M.CTB.0001", "Campo \"Agência\" Inválido",
                    std::string("Campo \"Agência\" do NORVA não pode ser vazio para a Conta Bancária ") + conta,
                    kInforme, 1);
    };
    const auto numero = [](const char* conta) {
        return erro("M.CTB.0002", "Campo \"Conta Corrente\" Inválido",
                    std::string("Campo \"Conta Corrente\" do NORVA não pode ser vazio para a Conta Bancária ") + conta,
                    kInforme, 1);
    };
    const auto digito = [](const char* conta) {
        return erro("M.CTB.0003", "Campo \"Digito da Conta Corrente\" Inválido",
                    std::string("Campo \"Digito da Conta Corrente\" do NORVA não pode ser vazio para a Conta Bancária ") +
                        conta,
                    kInforme, 1);
    };
    EXPECT_THAT(log(), UnorderedElementsAre(
                           MesmaEntrada(agencia("1")), MesmaEntrada(numero("2")), MesmaEntrada(digito("2")),
                           MesmaEntrada(erro("M.CTB.0004", "Campo \"Unidade Executora\" Inválido",
                                             "Campo \"Unidade Executora\" da Conta Bancária 3 não pode ser vazio",
                                             kInforme, 1)),
                           MesmaEntrada(agencia("6")), MesmaEntrada(numero("6")), MesmaEntrada(digito("6"))));
}

TEST_F(CtbTest, NegativeBalancesAreReportedWithTheAccountAsQueried) {
    conta(1, "U1", "001", "1234", "1111", nullptr);  // no check digit: "-1" in the messages, a blank in the file
    detalhe(1, 1, "111110201", "100000");
    movimento(1, 1, dia(1, 10), "0", "50.00");

    // January's 50.00 out makes February open and close at -50; the sign takes the first of the 13
    // characters.
    const auto linhas = ctb("02");
    EXPECT_EQ(linhas[0],
              "10" "01" "01" "001" "1234" "000000001111" " " "01" "-000000050,00" "0000000000,00" "0000000000,00" "-000000050,00" "          " "000001");
    const auto fonte = [](const char* texto) {
        // Source 100000 is shown as 1.00.000, and with the missing digit as -1 the account reads
        // 1111--1.
        return std::string(texto) + " - Conta Bancária 1111--1 fonte: 1.00.000";
    };
    const auto solucaoDaFonte = kInforme;
    EXPECT_THAT(
        std::vector<LogEntry>(log().begin() + 1, log().end()),  // after M.CTB.0003 of the pre-check
        ElementsAre(
            MesmaEntrada(erro("M.CTB.0005", "Campo \"Saldo Inicial\" Inválido",
                              "Campo \"Saldo Inicial\" não pode ser vazio para a Conta Bancária 1111--1", kAjuste, 1)),
            MesmaEntrada(erro("M.CTB.0006", "Campo \"Saldo Final\" Inválido",
                              "Campo \"Saldo Final\" não pode ser vazio para a Conta Bancária 1111--1", kAjuste, 1)),
            MesmaEntrada(erro("M.CTB.0008", "Campo \"Saldo Inicial\" Inválido", fonte("Saldo Inicial não pode ser negativo"),
                              solucaoDaFonte, 2)),
            MesmaEntrada(erro("M.CTB.0009", "Campo \"Saldo Final\" Inválido", fonte("Saldo Final não pode ser negativo"),
                              solucaoDaFonte, 2))));
    EXPECT_EQ(log().front().erro, "M.CTB.0003");
}

TEST_F(CtbTest, OnlyEarlierYearsResourcesOpenTheYear) {
    conta(1, "U1", "001", "1234", "1111", "2");
    detalhe(1, 1, "111110201", "100000", "10.00");
    detalhe(1, 2, "111110201", "200000", "20.00");

    ctb("01");
    EXPECT_THAT(log(), ElementsAre(MesmaEntrada(erro(
                           "M.CTB.0007", "Campo \"Fonte de Recurso x Saldo Inicial\" Inválido",
                           "Não pode haver Saldo Inicial para a fonte diferente de \"2\" - Conta Bancária 1111-2 fonte: 1.00.000",
                           kInforme, 2))));
}

}  // namespace
}  // namespace lurpa::exporter::test
