// JGL, HML and PRL: the judgement, the homologation and the opinions of a process.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/monthly/licitacao_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

// Line width of the JGL and HML files: the trailer is "99", 321 blanks and a six-digit sequence,
// so 2 + 321 + 6 = 329.
constexpr int kLargura = 329;

// An auction by item of two items of one lot: ALFA wins both, BETA loses the first. ALFA's
// first discount has decimals, BETA's is stored negative (written without its sign).
class JulgamentoTest : public LicitacaoTest {
protected:
    // Process 1 is judged in one session. The status rows tie items 1 and 2 to proposal items 1
    // and 2, and each proposta call gives quantity, final unit price, discount and the winner
    // flag.
    JulgamentoTest() {
        processo(1, "PP01", dia(3, 20));
        lote(1, "1", "LOTE UM");
        item(1, 1, "1", "P1", "10", "12.00", 1);
        item(1, 2, "1", "P2", "5", "3.00", 1);
        sessao(1, 1);
        status(1, 1, 1, nullptr, 1);
        status(1, 1, 2, nullptr, 2);
        participante(1, 1, 1);
        participante(1, 1, 2);
        proposta(1, 1, 1, 1, "10", "10.00", "15.75", 1);
        proposta(1, 1, 1, 2, "5", "2.00", "0", 1);
        // BETA's discount of -3 comes out as "0000000003,00" in its record 20.
        proposta(1, 1, 2, 1, "10", "11.00", "-3", 0);
    }

    // Year 2018 and number 101, which processo derives as 100 + numlic; the second pair is the
    // unit of the items, "00" for process 102, which has none.
    const std::string chave = "01" "01" "2018" "000000000101";
    const std::string alfa = "2" "12345678000190";
    const std::string beta = "2" "23456789000101";

    // Record 20 of lot 0001: 2 + 20 + 15 + 4 + 4 + 13 + 265 + 6 gives the 329 characters of
    // kLargura.
    std::string desconto(const std::string& fornecedor, const char* item, const char* percentual, const char* seq) {
        return "20" + chave + fornecedor + "0001" + item + percentual + std::string(265, ' ') + seq;
    }
};

// JGL writes each final proposal as a record 10 (price, quantity, the court's unit) followed by
// its record 20, ALFA's before BETA's. It then writes one record 30 per process, dated with the
// judgement day 06/03/2018.
TEST_F(JulgamentoTest, JglEveryFinalProposalWithItsDiscountThenEveryProcess) {
    processo(2, "TOM3", dia(3, 21));  // judged without proposals: its record 30 only

    EXPECT_THAT(gera(&JGL, "JGL", "03", kLargura),
                ElementsAre("10" + chave + alfa + "0001" "0001" + texto("PAPEL A4", 250) +
                                "0000000010,00" "0000000010,00" "05" "000001",
                            desconto(alfa, "0001", "0000000015,75", "000002"),
                            "10" + chave + alfa + "0001" "0002" + texto("CANETA", 250) +
                                "0000000002,00" "0000000005,00" "01" "000003",
                            desconto(alfa, "0002", "0000000000,00", "000004"),
                            "10" + chave + beta + "0001" "0001" + texto("PAPEL A4", 250) +
                                "0000000011,00" "0000000010,00" "05" "000005",
                            desconto(beta, "0001", "0000000003,00", "000006"),
                            "30" + chave + "06032018" "1" "2" + std::string(291, ' ') + "000007",
                            "30" "01" "00" "2018" "000000000102" "06032018" "1" "2" + std::string(291, ' ') + "000008",
                            "99" + std::string(321, ' ') + "000009"));
}

// HML keeps only winning proposals, with quantity and unit before the price, and ends with a
// record 30 for the winner carrying the homologation (20/03) and award (15/03) dates.
TEST_F(JulgamentoTest, HmlTheWinnersEachWithItsDiscount) {
    const std::string homologado10 =
        "10" + chave + alfa + "0001" "0001" + texto("PAPEL A4", 250) + "0000000010,00" "05" "0000000010,00" "000001";
    EXPECT_THAT(gera(&HML, "HML", "03", kLargura),
                ElementsAre(homologado10, desconto(alfa, "0001", "0000000015,75", "000002"),
                            "10" + chave + alfa + "0001" "0002" + texto("CANETA", 250) +
                                "0000000005,00" "01" "0000000002,00" "000003",
                            desconto(alfa, "0002", "0000000000,00", "000004"),
                            "30" + chave + alfa + "20032018" "15032018" + std::string(270, ' ') + "000005",
                            "99" + std::string(321, ' ') + "000006"));

    // A price record is homologated without award.
    altera("CADLIC", "REGISTROPRECO", "S", 1);
    // With REGISTROPRECO set to "S", the output is still six lines and only the award date of
    // record 30 is zeroed.
    const auto linhas = gera(&HML, "HML", "03", kLargura);
    ASSERT_EQ(linhas.size(), 6u);
    EXPECT_EQ(campo(linhas[4], kLayoutHML, "30", "dtAdjudicacao"), "00000000");
}

// Session 2 becomes the process's last session, so only its opinions are written; the entity takes
// supplier 3 as its own record.
TEST_F(JulgamentoTest, PrlTheOpinionsOfTheLastSessionByAPersonWithCpf) {
    sessao(1, 2);
    enderecoDaEntidade("74000000", 3);
    linhas("PARECERLIC",
           {"NUMLIC", "SESSAO", "CODPARECER", "PARECERDT", "PARECER", "PARECERRESP", "PARECERRESPDOC",
            "PARECERRESPTPDOC"},
           {{1, 1, 1, dia(3, 10), "J", "ANTIGO", "11111111111", "C"},     // an earlier session
            {1, 2, 2, dia(3, 17), "E ", "ROBERTO", "333.444.555-01", "C"},
            {1, 2, 3, dia(3, 18), "X", "CARLA", "44455566602", "C"},       // an unknown kind: the first
            {1, 2, 4, dia(3, 19), "J", "ESCRITÓRIO", "45678901000123", "J"}});  // not a CPF

    // PRL lines are 338 wide: the thirteen fields of record 10 add up to 332, plus the six-digit
    // sequence.
    const auto linhas = gera(&PRL, "PRL", "03", 338);
    // Two opinions and the trailer: the earlier session's opinion and the one with a "J" document
    // are left out.
    ASSERT_EQ(linhas.size(), 3u);
    // The "E " kind is written as "2" and the CPF without punctuation; city and e-mail come from
    // supplier 3, while street, district, CEP and phone come from the entity.
    EXPECT_EQ(linhas[0], "10" + chave + "17032018" "2" "33344455501" + texto("ROBERTO", 100) + texto("PRAÇA 1", 50) +
                             texto("CENTRO", 20) + texto("ANÁPOLIS", 20) + "GO" "74000000" "6233211000" +
                             texto("maria@example.com", 80) + "000001");
    EXPECT_EQ(campo(linhas[1], kLayoutPRL, "10", "tipoParecer"), "1");
    EXPECT_EQ(campo(linhas[1], kLayoutPRL, "10", "nomeRespParecer"), texto("CARLA", 100));
}

}  // namespace
}  // namespace lurpa::exporter::test
