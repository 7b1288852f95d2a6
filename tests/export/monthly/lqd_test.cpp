/*
 * Checks the monthly LQD export of liquidations and the ALQ export of their annulments. The
 * LiquidacaoTest fixture seeds two commitments, one carried over from 2017, with liquidations and
 * invoices through EmpenhoTest helpers; each test adds rows and compares the lines arquivo returns
 * for a layout and width. A liquidation gives a record 10, a record 11 and a record 12 per
 * document. A negative liquidation is an annulment and goes to ALQ, which writes a document dated
 * in an earlier year as record 13. One test checks the log entry for a liquidation that lacks its
 * invoice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/empenho_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A 44-character access key written in record 12 of the electronic invoice; other documents get 44
// zeros there.
const std::string kChaveNfe = "52180312345678000190550010000001231000001234";

// Commitment 10 of line 1 (March 1st, creditor 1) liquidated on March 8th with two invoices,
// one of them electronic; and commitment 431 of 2017 carried over on line 2 (its earlier
// classification: programme 0020, unit U2, function 10, subfunction 301, action 2005, element
// 3.3.90.39.00, source 2 05), liquidated in December 2017.
class LiquidacaoTest : public EmpenhoTest {
protected:
    LiquidacaoTest() {
        // The responsible person's name and document appear in LQD record 10, the document with
        // its punctuation removed.
        responsavel("MARINA COSTA", "529.367.418-82");
        empenho({.pkemp = 1, .nempg = 10, .datae = dia(3, 1), .vadem = "1500.00"});
        // Liquidation 1 of commitment 1 for 1200.00, covered by the two invoices below, 1000.00
        // plus 200.00.
        liquidacao(1, 1, dia(3, 8), "1200.00");
        // Kind "3 - NF-E" is written as "03" and the number NF000123 as its digits 123 padded to
        // ten.
        nota(1, 1, "3 - NF-E", "NF000123", "1", dia(3, 7), kChaveNfe.c_str(), "1000.00", "1000.00");
        // With no series the record writes "A", and with no access key 44 zeros.
        nota(1, 1, "1 - NOTA FISCAL", "NF000124", nullptr, dia(3, 7), nullptr, "200.00", "200.00");
        fichaDeDespesa(2, "U1", "S", "321110100");
        empenho({.pkemp = 4, .nempg = 431, .datae = db::Date{2017, 11, 10}, .vadem = "5000.00", .ficha = 2,
                 .anoResto = 2017, .codloAnt = "U2", .cfproAnt = "10.301.0020.2005", .catecAnt = "3.3.90.39.00",
                 .frg = "2", .frc = "05"});
        // Dated December 5th, 2017, so in March its annulment's document is written as ALQ record
        // 13.
        liquidacao(4, 1, db::Date{2017, 12, 5}, "5000.00", "NOTA FISCAL", nullptr, tavudb::demo::money("5000.00"));
    }

    // Positions 3 to 76 of the two commitments' liquidations.
    static std::string chave1(int numsub, const std::string& data) {
        // 74 characters: classification, element, 21 zeros, commitment number and date, then the
        // liquidation's number and date.
        return "0001" "01" "01" "04" "122" "2001" "33903001" + std::string(21, '0') + "000010" "01032018" +
               N(std::to_string(numsub), 6) + data;
    }
    static std::string chave431(int numsub, const std::string& data) {
        return "0020" "01" "02" "10" "301" "2005" "33903900" + std::string(21, '0') + "000431" "10112017" +
               N(std::to_string(numsub), 6) + data;
    }
    // Positions 175 to 279 of LQD record 12 for creditor 1 (the company).
    static std::string papelaria() {
        // 105 characters: the company's 14-digit registration, kind 2, two registrations, postal
        // code, state and name.
        return "12345678000190" "2" + N("104567891", 15) + N("20451", 15) + S("75999000", 8) + "GO" +
               S("PAPELARIA CENTRAL LTDA", 50);
    }
};

// Cuts each line's six-digit sequence so records whose order is not fixed can be compared as a
// set.
std::vector<std::string> semSeq(std::vector<std::string> linhas) {
    for (std::string& l : linhas) l.resize(l.size() - 6);
    return linhas;
}

TEST_F(LiquidacaoTest, LqdALiquidationWithItsSourceAndInvoices) {
    // The negative value makes this an annulment, so LQD leaves it out and holds five lines.
    liquidacao(1, 2, dia(3, 20), "-200.00", "NOTA FISCAL", 1);  // an annulment: ALQ's

    const auto linhas = arquivo(&LQD, "LQD", 357);
    ASSERT_EQ(linhas.size(), 5u);
    const std::string k = chave1(1, "08032018");
    // Kind 1 follows the key; the carried-over commitment's liquidations have kind 2.
    EXPECT_EQ(linhas[0], "10" + k + "1" "0000001200,00" + S("MARINA COSTA", 50) + "52936741882" +
                             S("LIQUIDAÇÃO", 200) + "000001");
    EXPECT_EQ(linhas[1], "11" + k + "100000" "0000001200,00" + std::string(256, ' ') + "000002");
    EXPECT_THAT(semSeq({linhas[2], linhas[3]}),
                UnorderedElementsAre("12" + k + "03" + N("123", 10) + S("1", 8) + "07032018" + kChaveNfe +
                                         "0000001000,00" "0000001000,00" + papelaria() + std::string(72, '0'),
                                     "12" + k + "01" + N("124", 10) + S("A", 8) + "07032018" + std::string(44, '0') +
                                         "0000000200,00" "0000000200,00" + papelaria() + std::string(72, '0')));
    EXPECT_EQ(linhas[4], "99" + std::string(349, ' ') + "000005");
    EXPECT_TRUE(log().empty());
}

TEST_F(LiquidacaoTest, LqdPayrollCarriedOverAndUndocumentedLiquidations) {
    empenho({.pkemp = 2, .nempg = 20, .catec = "3.1.90.11.01", .codif = 4});
    liquidacao(2, 3, dia(3, 28), "500.00", "FOLHA");
    empenho({.pkemp = 3, .nempg = 30});
    liquidacao(3, 1, dia(3, 9), "50.00");             // an invoice was due
    liquidacao(4, 2, dia(3, 10), "2000.00", "OUTROS");  // a carried-over commitment's

    const auto linhas = arquivo(&LQD, "LQD", 357);
    ASSERT_EQ(linhas.size(), 13u);  // 10, 11 and 12s for 10/1, 20/3 and 431/2; 10 and 11 for 30/1
    std::vector<std::string> semDocumento;
    for (const std::string& l : linhas) {
        // The document kind sits at positions 76-77, right after the 74-character key; payroll and
        // "OUTROS" liquidations get 05.
        if (l.starts_with("12") && l.substr(76, 2) == "05") semDocumento.push_back(l.substr(0, l.size() - 6));
    }
    // The document of a payroll or "OUTROS" liquidation: the commitment's and the liquidation's
    // numbers, kind 5, the liquidation's date and value.
    // The payroll's creditor: no document, no kind, no registrations, postal code or state.
    const std::string folha = std::string(14, '0') + "0" + std::string(30, '0') + std::string(10, ' ') +
                              S("FOLHA DE PAGAMENTO", 50) + std::string(72, '0');
    // Their document numbers join commitment and liquidation: 20 and 3 give 0000020003, 431 and 2
    // give 0000431002.
    EXPECT_THAT(semDocumento,
                UnorderedElementsAre(
                    "12" "0001" "01" "01" "04" "122" "2001" "31901101" + std::string(21, '0') +
                        "000020" "05032018" "000003" "28032018" "05" "0000020003" + S("A", 8) + "28032018" +
                        std::string(44, '0') + "0000000500,00" "0000000500,00" + folha,
                    "12" + chave431(2, "10032018") + "05" "0000431002" + S("A", 8) + "10032018" +
                        std::string(44, '0') + "0000002000,00" "0000002000,00" + papelaria() +
                        std::string(72, '0')));
    // A carried-over commitment's liquidation: kind 2, the earlier classification and source.
    EXPECT_THAT(linhas, ::testing::Contains(::testing::StartsWith("10" + chave431(2, "10032018") + "2" "0000002000,00")));
    // Record 11 of the carried-over liquidation starts with "205000", where this year's
    // liquidations have "100000".
    EXPECT_THAT(linhas, ::testing::Contains(::testing::StartsWith("11" + chave431(2, "10032018") + "205000")));

    // Only liquidation 30/1 is logged; the payroll and "OUTROS" ones need no invoice.
    ASSERT_EQ(log().size(), 1u);
    const LogEntry& e = log()[0];
    EXPECT_EQ(e.erro, "M.LQD.0001");
    EXPECT_EQ(e.descricao, "Documento Fiscal Inválido");
    EXPECT_EQ(e.tipo, "E");
    EXPECT_EQ(e.problema, "Documento Fiscal não Informado");
    // The liquidation is named as commitment/liquidation number.
    EXPECT_EQ(e.solucao, "Altere a Liquidação 30/1 e informe o documento fiscal");
    // Logged after the liquidation's records 10 and 11: its line is the next one's.
    EXPECT_TRUE(linhas.at(static_cast<std::size_t>(e.linha) - 2).starts_with("11" "0001" "01" "01" "04" "122" "2001" "33903001" +
                                                                             std::string(21, '0') + "000030"));
}

TEST_F(LiquidacaoTest, AlqAnnulmentsOfLiquidationsOfThisYearAndOfAnEarlierOne) {
    liquidacao(1, 2, dia(3, 20), "-200.00", "NOTA FISCAL", 1);
    nota(1, 2, "3 - NF-E", "NF000123", "1", dia(3, 7), kChaveNfe.c_str(), "-200.00", "-200.00");
    // Annuls 1000.00 of commitment 4's liquidation 1 of December 2017.
    liquidacao(4, 3, dia(3, 15), "-1000.00", "NOTA FISCAL", 1);
    nota(4, 3, "1 - NOTA FISCAL", "NF003901", "A", db::Date{2017, 12, 4}, nullptr, "-1000.00", "-1000.00");

    // ALQ lines are 242 wide; records 10 and 11 carry both the liquidation's value and the
    // annulled value.
    const auto linhas = arquivo(&ALQ, "ALQ", 242);
    ASSERT_EQ(linhas.size(), 7u);
    // The ALQ key extends the liquidation's key with the annulment's number and date.
    const std::string k1 = chave1(1, "08032018") + "000002" "20032018";
    const std::string papelaria = "12345678000190" "2" + N("104567891", 15) + N("20451", 15) + "75999000" "GO" +
                                  S("PAPELARIA CENTRAL LTDA", 50);
    const std::string k431 = chave431(1, "05122017") + "000003" "15032018";
    EXPECT_THAT(semSeq(linhas),
                ElementsAre("10" + k1 + "1" "0000001200,00" "0000000200,00" + std::string(119, ' '),
                            "11" + k1 + "100000" "0000001200,00" "0000000200,00" + std::string(114, ' '),
                            // the documents of an annulment are written positive
                            "12" + k1 + "03" + N("123", 10) + S("1", 8) + "07032018" "0000000200,00" + papelaria,
                            "10" + k431 + "1" "0000005000,00" "0000001000,00" + std::string(119, ' '),
                            "11" + k431 + "205000" "0000005000,00" "0000001000,00" + std::string(114, ' '),
                            // a liquidation of 2017: record 13
                            "13" + k431 + "01" + N("3901", 10) + S("A", 8) + "04122017" "0000001000,00" + papelaria,
                            "99" + std::string(234, ' ')));
    EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace lurpa::exporter::test
