/*
 * Tests the REC revenue export over the revenue fixture. Each case adds codes, lines and entries,
 * runs rec for a month, and compares whole lines, or slices of them, with hand-built text. The
 * helper s pads text by character count, and kTrailer plus a six-digit sequence closes every file.
 * The cases cover records 10, 11 and 12 per code, account and source; reductions and deductions;
 * the bank block chosen by balance account; a logged unit mismatch; and the split by organ and
 * unit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/receita_fixture.h"
#include "support/case_name.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// `texto` with blanks up to `largura` characters (UTF-8).
std::string s(const std::string& texto, std::size_t largura) {
    // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) are counted. For example,
    // "RESTITUIÇÃO DE IPTU" is 21 bytes but 19 characters, so s(…, 100) appends 81 blanks.
    std::size_t caracteres = 0;
    for (unsigned char c : texto) caracteres += (c & 0xC0) != 0x80;
    // largura must be at least the character count, since the subtraction is on size_t.
    return texto + std::string(largura - caracteres, ' ');
}

// With the six-digit sequence appended, the trailer is 2 + 152 + 6 = 160 characters, the width rec
// passes to gera.
const std::string kTrailer = "99" + std::string(152, ' ');

// The IPTU of unit U1 (court organ 1, unit 1): 1000.00 budgeted, raised by 100.00 in February
// and 50.00 in April; 200.00 collected in January; in March 300.00 and 50.25 collected on the
// two details of account 10, and 20.00 given back.
class RecIptuTest : public ReceitaTest {
protected:
    RecIptuTest() {
        codigo("1112.50.0.1.00", "IPTU");
        ficha(1, "1112.50.0.1.00", "U1", "1000.00");
        alteracao(1, dia(2, 10), "100.00");
        alteracao(1, dia(4, 10), "50.00");
        lancamento(1, dia(1, 15), 10, 1, "200.00");
        lancamento(1, dia(3, 1), 10, 1, "300.00");
        lancamento(1, dia(3, 31), 10, 2, "50.25");
        lancamento(1, dia(3, 20), 10, 1, "-20.00");
    }
};

TEST_F(RecIptuTest, ForecastMonthAndYearToDateByCodeAccountAndSource) {
    const auto linhas = rec("03");
    // Record 10 holds forecast 1100.00: 1000 plus February's 100, with April's 50 not yet applied.
    // Its month figure is 350.25 and its year-to-date 530.25 = 200 + 300 + 50.25 − 20. The 20.00
    // given back counts in the year-to-date but not in the month. Record 11 sums account 10, and
    // record 12 splits it by source: 300.00 on detail 1 (100000) and 50.25 on detail 2 (101000).
    EXPECT_THAT(linhas,
                ElementsAre("10" "01" "01" "011125001" + s("IPTU", 100) +
                                "0000001100,00" "0000000350,25" "0000000530,25" "000001",
                            "11" "01" "01" "011125001" "001" "1234" "000000056789" "X" "01" "0000000350,25" +
                                s("", 104) + "000002",
                            "12" "01" "01" "011125001" "001" "1234" "000000056789" "X" "01" "100000"
                            "0000000300,00" + s("", 98) + "000003",
                            "12" "01" "01" "011125001" "001" "1234" "000000056789" "X" "01" "101000"
                            "0000000050,25" + s("", 98) + "000004",
                            kTrailer + "000005"));
    // Every entry is on account 10 of the line's own unit, so nothing is logged.
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(RecIptuTest, ForecastWithoutCollectionInTheMonthWritesNoRecord) {
    // February has a forecast change but no collection, so the trailer is the only line and gets
    // sequence 1.
    EXPECT_THAT(rec("02"), ElementsAre(kTrailer + "000001"));
}

TEST_F(ReceitaTest, MonthWithoutRevenueHoldsOnlyTheTrailer) {
    EXPECT_THAT(rec("03"), ElementsAre(kTrailer + "000001"));
}

// A reduction (codes 9, not 95) and a deduction (95) of the IPTU are written as positive
// amounts: the money they take back. The deduction goes by the court's deduction code.
class RecDeducoesTest : public ReceitaTest {
protected:
    RecDeducoesTest() {
        codigo("1112.50.0.1.00", "IPTU");
        codigo("9112.50.0.1.00", "RESTITUIÇÃO DE IPTU");
        codigo("9511.12.5.0.00", "DEDUÇÃO - RESTITUIÇÕES");
        ficha(1, "1112.50.0.1.00", "U1", "1000.00");
        ficha(2, "9112.50.0.1.00", "U1", "-100.00");
        ficha(3, "9511.12.5.0.00", "U1", "-60.00");
        alteracao(3, dia(2, 1), "-6.00", 1);
        lancamento(2, dia(3, 5), 10, 1, "-30.00");
        lancamento(2, dia(3, 6), 10, 1, "5.00");
    }
    void deduzComOCodigo(const char* codTce) {
        deducao("1112.50.0.1.00", 1, "9511.12.5.0.00", codTce, "-60.00");
        lancamento(3, dia(3, 7), 10, 2, "-40.00", 1);
        lancamento(3, dia(3, 8), 10, 2, "4.00", 1);
    }
};

TEST_F(RecDeducoesTest, ReductionsAndDeductionsAsPositiveAmountsUnderTheCourtsDeductionCode) {
    deduzComOCodigo("91110.00.0.0");
    const auto linhas = rec("03");
    // Seven lines: records 10, 11 and 12 for the reduction, the same three for the deduction, then
    // the trailer.
    ASSERT_EQ(linhas.size(), 7u);
    EXPECT_EQ(semSeq(linhas[0]), "10" "01" "01" "091125001" + s("RESTITUIÇÃO DE IPTU", 100) +
                                     "0000000100,00" "0000000030,00" "0000000025,00");
    EXPECT_EQ(semSeq(linhas[1]), "11" "01" "01" "091125001" "001" "1234" "000000056789" "X" "01"
                                 "0000000030,00" + s("", 104));
    EXPECT_EQ(semSeq(linhas[2]), "12" "01" "01" "091125001" "001" "1234" "000000056789" "X" "01" "100000"
                                 "0000000030,00" + s("", 98));
    EXPECT_EQ(semSeq(linhas[3]), "10" "01" "01" "911100000" +
                                     s("Restituição de Impostos - Indébito Tributário", 100) +
                                     "0000000066,00" "0000000040,00" "0000000036,00");
    EXPECT_EQ(semSeq(linhas[4]), "11" "01" "01" "911100000" "001" "1234" "000000056789" "X" "01"
                                 "0000000040,00" + s("", 104));
    EXPECT_EQ(semSeq(linhas[5]), "12" "01" "01" "911100000" "001" "1234" "000000056789" "X" "01" "101000"
                                 "0000000040,00" + s("", 98));
}

TEST_F(RecDeducoesTest, DeductionCodeWithoutDescriptionIsWrittenBlank) {
    deduzComOCodigo("91999.00.0.0");
    const auto linhas = rec("03");
    ASSERT_EQ(linhas.size(), 7u);
    // The unknown court code still yields 919990000, but the 100-character description is all
    // blanks.
    EXPECT_EQ(linhas[3].substr(0, 115), "10" "01" "01" "919990000" + s("", 100));
}

// The court identifies an account by its balance account: cash in hand and investments with
// fixed bank data, every other account by its own.
struct ContaCase {
    const char* balcoTce;
    // The bank block is 3 + 4 + 12 + 1 + 2 = 22 characters, which is why the test slices
    // substr(15, 22).
    const char* blocoBancario;  // banco, agência, conta, dígito, tipo (positions 16 to 37)
};

class RecContaTest : public ReceitaTest, public ::testing::WithParamInterface<ContaCase> {};

TEST_P(RecContaTest, BankFieldsOfTheAccount) {
    // Account 20's own bank data (237, 42, 99-1, 5) appears only when the balance account gets no
    // fixed block.
    conta(20, "U1", "237", "42", "99-1", "5");
    detalhe(20, 1, GetParam().balcoTce, "100000");
    codigo("1112.50.0.1.00", "IPTU");
    ficha(1, "1112.50.0.1.00", "U1", "0");
    lancamento(1, dia(3, 1), 20, 1, "10.00");
    const auto linhas = rec("03");
    ASSERT_EQ(linhas.size(), 4u);
    // Records 11 and 12 must carry the same bank block.
    EXPECT_EQ(linhas[1].substr(15, 22), GetParam().blocoBancario);
    EXPECT_EQ(linhas[2].substr(15, 22), GetParam().blocoBancario);
}

// In the fixed-block cases the 12-digit number field holds the balance account zero-padded, and
// the last two characters vary by account. Only 111115099 and 1111102001 fall back to account 20's
// data, with "99-1" written as 000000000991.
INSTANTIATE_TEST_SUITE_P(
    Rec, RecContaTest,
    ::testing::Values(ContaCase{"111110100", "999" "9999" "999999999999" "9" "03"},
                      ContaCase{"114110901", "888" "8888" "000114110901" "8" "04"},
                      ContaCase{"111115001", "888" "8888" "000111115001" "8" "04"},
                      ContaCase{"114110905", "777" "7777" "000114110905" "7" "05"},
                      ContaCase{"111115003", "777" "7777" "000111115003" "7" "05"},
                      ContaCase{"1141109010", "777" "7777" "001141109010" "7" "04"},  // not one of the five
                      ContaCase{"114110999", "777" "7777" "000114110999" "7" "02"},
                      ContaCase{"114111001", "777" "7777" "000114111001" "7" "05"},
                      ContaCase{"114111401", "777" "7777" "000114111401" "7" "02"},
                      ContaCase{"111115099", "237" "0042" "000000000991" "5" "02"},
                      ContaCase{"1111102001", "237" "0042" "000000000991" "5" "01"}),
    [](const auto& info) { return lurpa::test::nomeDoCaso(info.param.balcoTce, info.index); });

TEST_F(ReceitaTest, EntryOnAnAccountOfAnotherUnitIsLoggedAndStillWritten) {
    conta(30, "U2", "001", "1234", "111", "1");
    detalhe(30, 1, "1111102001", "100000");
    codigo("1112.50.0.1.00", "IPTU");
    ficha(1, "1112.50.0.1.00", "U1", "0");
    // Entry 77 is the only one logged: 78 moves nothing, 79 is in February and 80 is on its line's
    // own unit.
    lancamento(1, dia(3, 2), 30, 1, "10.00", nullptr, 77);
    lancamento(1, dia(3, 3), 30, 1, "0", nullptr, 78);   // nothing moved
    lancamento(1, dia(2, 3), 30, 1, "5.00", nullptr, 79);  // another month
    lancamento(1, dia(3, 4), 10, 1, "5.00", nullptr, 80);  // the line's own unit

    const auto linhas = rec("03");
    ASSERT_EQ(log().size(), 1u);
    const LogEntry& e = log()[0];
    EXPECT_EQ(e.erro, "M.REC.0001");
    EXPECT_EQ(e.descricao, "Unidade Orçamentária da Receita Inválida");
    EXPECT_EQ(e.tipo, "E");
    EXPECT_EQ(e.arquivo, "REC0318.txt");
    EXPECT_EQ(e.problema, "Unidade da Receita diferente da Unidade da Conta Bancária para o lançamento de Receita 77");
    EXPECT_EQ(e.solucao, "Entre no Módulo Contas > Menu Receita > 1 - Lancamento e efetue o acerto");
    EXPECT_EQ(e.linha, 1);
    ASSERT_EQ(linhas.size(), 6u);  // 10, 11 and 12 of each account, trailer
    // Record 10's month field starts at 2 + 2 + 2 + 9 + 100 + 13 = 128. It holds 15.00, so the
    // logged 10.00 still counts with the 5.00 on account 10.
    EXPECT_EQ(linhas[0].substr(128, 13), "0000000015,00");
}

// Units with the same revenue code each get their own record 10 with only their own accounts;
// other entities' lines and extra-budgetary lines are left out.
TEST_F(ReceitaTest, EachRecordUnderItsOwnOrganUnitAndCode) {
    conta(40, "U2", "104", "0987", "4040", "4");
    detalhe(40, 1, "1111102001", "100000");
    conta(90, "U9", "104", "0987", "9090", "9", nullptr, 2);
    detalhe(90, 1, "1111102001", "100000");
    codigo("1112.50.0.1.00", "IPTU");
    ficha(1, "1112.50.0.1.00", "U1", "0");
    ficha(2, "1112.50.0.1.00", "U2", "0");
    ficha(3, "1112.50.0.1.00", "U9", "0", 2);
    ficha(4, "1112.50.0.1.00", "U1", "0", 1, "S");
    lancamento(1, dia(3, 1), 10, 1, "1.00");
    lancamento(2, dia(3, 1), 40, 1, "2.00");
    lancamento(3, dia(3, 1), 90, 1, "3.00");
    lancamento(4, dia(3, 1), 10, 1, "4.00");

    std::vector<std::string> semFiller;
    // Only the first 50 characters are compared, leaving out the amounts past that point and the
    // filler. Record 12 therefore shows just the start of its amount.
    for (const std::string& l : rec("03")) semFiller.push_back(l.substr(0, 50));
    EXPECT_THAT(semFiller, ElementsAre("10" "01" "01" "011125001" + s("IPTU", 35),
                                       "11" "01" "01" "011125001" "001" "1234" "000000056789" "X" "01" "0000000001,00",
                                       "12" "01" "01" "011125001" "001" "1234" "000000056789" "X" "01" "100000"
                                       "0000000",
                                       "10" "01" "02" "011125001" + s("IPTU", 35),
                                       "11" "01" "02" "011125001" "104" "0987" "000000004040" "4" "01" "0000000002,00",
                                       "12" "01" "02" "011125001" "104" "0987" "000000004040" "4" "01" "100000"
                                       "0000000",
                                       kTrailer.substr(0, 50)));
}

}  // namespace
}  // namespace lurpa::exporter::test
