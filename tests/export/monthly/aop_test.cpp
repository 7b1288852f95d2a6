/*
 * Tests the AOP generator on PagamentoTest data. The cases cover an extra-budgetary annulment, and
 * the return of an advance with its liquidation, account, source and retention records. A third
 * fixture runs the whole file generation through TDMArqs to check one thing: the numbers the
 * annulments receive are written back (read through ordpgtce) only when the run ends in success.
 * For this, a small extra layout "CCC" has a generator that cancels the run. It reaches TDMArqs
 * through the global g_arqs, which the fixture sets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "export/engine/tdmarqs.h"
#include "export/monthly/monthly.h"
#include "export/monthly/pagamento_fixture.h"
#include "support/recording_messenger.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

// The AOP record length. The trailer is "99", 383 blanks and the six-digit sequence: 2 + 383 + 6 =
// 391.
constexpr int kLargura = 391;

// Positions 72 to 95 of records 12 and 13: account 10.
const std::string kConta10 = "01" "001" "1234" + N("5678", 12) + "9" "01";
const std::string kCredor = S("PAPELARIA CENTRAL LTDA", 50) + "2" "12345678000190";

// Commitment 900 of the extra-budgetary line 3, liquidated on March 10th, paid on the 12th by
// order 8 with a TED whose number holds a quote; 200,00 of it annulled on the 27th by order 9.
TEST_F(PagamentoTest, AopAnExtraBudgetaryAnnulmentWithItsDocument) {
    empenho({.pkemp = 2, .nempg = 900, .datae = dia(3, 10), .vadem = "1000.00", .ficha = kFichaExtra});
    liquidacao(2, 1, dia(3, 10), "1000.00");
    ordem(200, 8, dia(3, 12), "1000.00");
    pagamento(200, 8, 2, 1, 900, dia(3, 12), "1000.00", "DOC 88'001");
    ordem(201, 9, dia(3, 27), "-200.00");
    sub(2, 2, 1, 1, dia(3, 27), "-200.00");
    subord(201, 2, 2);
    // The document number holds a quote. Only its digits 88001 reach records 12 and 13.
    rateio(201, 9, 2, 2, 900, dia(3, 27), "-200.00", "DOC 88'001", kTed);

    const auto linhas = arquivo(&AOP, "AOP", kLargura);
    // The budget and commitment fields are zero for the extra-budgetary line. Order 8 is the
    // payment the annulment undoes, followed by the annulment's date and 001.
    const std::string k = "0000" "01" "02" "00" "000" "0000" "00000000" + std::string(21, '0') + "000000" "000008" +
                          "27032018" "001";
    EXPECT_THAT(linhas, ElementsAre("10" + k + "9" "00000000" "12032018" "0000001000,00" "0000000200,00" + kCredor +
                                        S("PAGAMENTO", 200) + "000009" "000001",
                                    "12" + k + kConta10 + N("88001", 15) + "03" "0000000200,00" "12032018"
                                                                             "0000000200,00" +
                                        std::string(239, ' ') + "000002",
                                    "13" + k + kConta10 + N("88001", 15) + "100000" "0000000200,00" +
                                        std::string(256, ' ') + "000003",
                                    "99" + std::string(383, ' ') + "000004"));
    // The annulling order 201 is numbered 1. The payment order 200 is not numbered.
    EXPECT_EQ(ordpgtce(201, 2, 2), "1");
    EXPECT_EQ(ordpgtce(200, 2, 1), "");
}

// An advance (AD) of 3.000,00 paid in February by order 20 with 50,00 withheld, and the return
// (DA) of 400,00 of it in March, 20,00 of them the retention's.
TEST_F(PagamentoTest, AopTheReturnOfAnAdvanceWithItsRecords11To14) {
    empenho({.pkemp = 5, .nempg = 60, .datae = dia(2, 10), .vadem = "3000.00", .tpem = "AD"});
    liquidacao(5, 1, dia(2, 12), "3000.00");
    ordem(500, 20, dia(2, 15), "2950.00", "50.00");
    sub(5, 1, 0, 1, dia(2, 15), "3000.00");
    subord(500, 5, 1);
    rateio(500, 20, 5, 1, 60, dia(2, 15), "2950.00", "000098");
    // The withheld 50,00 is paid through the DESCON document with no bank document number.
    rateio(500, 20, 5, 1, 60, dia(2, 15), "50.00", "DESCON", nullptr);
    retencao(kReceitaIss, dia(2, 15), "50.00", 5, 1);

    empenho({.pkemp = 6, .nempg = 60, .datae = dia(2, 28), .vadem = "-400.00", .tpem = "DA", .pkempa = 5});
    linhas("ORDCRE", {"ORDCRE", "EMPRESA", "CONTA", "CONTAD"}, {{1, 1, kConta, 1}});
    {
        // This links the return's commitment to the ORDCRE row just inserted, account kConta
        // detail 1. The change is committed before the generator reads it.
        db::Transaction tx = banco_->begin();
        tx.execute(std::string("update despes set ordcre = 1 where pkemp = 6"));
        tx.commit();
    }
    ordem(501, 40, dia(3, 20), "-380.00", "-20.00");
    sub(6, 1, 0, nullptr, dia(3, 20), "-400.00");
    subord(501, 6, 1);
    rateio(501, 40, 6, 1, 60, dia(3, 20), "-380.00", "DEP 7781");
    rateio(501, 40, 6, 1, 60, dia(3, 20), "-20.00", "DESCON", nullptr);
    retencao(kReceitaIss, dia(3, 20), "-20.00", 6, 1);

    const auto linhas = arquivo(&AOP, "AOP", kLargura);
    // Keyed by the order the return annuls (20) and the advance's commitment.
    const std::string k = "0001" "01" "01" "04" "122" "2001" "33903001" + std::string(21, '0') + "000060" "000020" +
                          "20032018" "001";
    // Record 12 carries 400,00 - 20,00 = 380,00 through the account. Record 14 carries the
    // retained 20,00. Record 11 refers to liquidation 1 of 12 February for the whole 400,00.
    EXPECT_THAT(linhas, ElementsAre("10" + k + "2" "28022018" "15022018" "0000003000,00" "0000000400,00" + kCredor +
                                        S("SUBEMPENHO", 200) + "999999" "000001",
                                    "11" + k + "000001" "12022018" "0000000400,00" + std::string(287, ' ') + "000002",
                                    "12" + k + kConta10 + N("7781", 15) + "01" "0000000380,00" "15022018"
                                                                          "0000000380,00" +
                                        std::string(239, ' ') + "000003",
                                    "13" + k + kConta10 + N("7781", 15) + "100000" "0000000380,00" +
                                        std::string(256, ' ') + "000004",
                                    "14" + k + "02" "0000000020,00" "000001" + std::string(293, ' ') + "000005",
                                    "99" + std::string(383, ' ') + "000006"));
    EXPECT_EQ(ordpgtce(501, 6, 1), "");  // an advance's return is numbered in the file only
}

// A file of the run's test that cancels the run.
constexpr auto kCamposTexto = std::to_array<Campo>({{"Texto", Tipo::S, 10}});
// The layout's single record "10" holds one 10-character text field.
constexpr Registro kTexto{"10", kCamposTexto};
constexpr Registro kRegistrosDoTeste[] = {kTexto};
constexpr LayoutArquivo kLayoutDoTeste{"CCC", Entrega::Mensal, 18, kRegistrosDoTeste};
// cancela is a plain function pointer passed as a generator, so it cannot capture the TDMArqs it
// needs to cancel.
TDMArqs* g_arqs = nullptr;

// This cancels the run while its own file is open, then still writes and closes it, so the run
// ends while a file is in progress.
void cancela(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutDoTeste, "CCC.TXT");
    g_arqs->Cancelar();
    g.arq.grava(kTexto, {"x"});
    g.arq.Fechar_Arquivo();
}

// Commitment 15 paid on March 15th by order 7 and two annulments of 100,00 of it on the 28th
// (orders 8 and 9): the numbers 1 and 2 go to SUBORD only when the run succeeds.
class AnulacaoNaGeracaoTest : public PagamentoTest {
protected:
    // observer_ is declared before arqs_, so it is constructed first, as arqs_ needs. The RUN
    // folder must exist before gera points the run at it.
    AnulacaoNaGeracaoTest() : arqs_(dm_, observer_) {
        g_arqs = &arqs_;
        std::filesystem::create_directories(pasta_.path() / "RUN");
        linhas("CADCLI", {"MEXER", "EST", "COD_MUNIC"}, {{"2018", "GO", "52001"}});
        empenho({.pkemp = 1, .nempg = 15, .datae = dia(3, 1), .vadem = "1000.00"});
        liquidacao(1, 1, dia(3, 8), "800.00");
        ordem(100, 7, dia(3, 15), "800.00");
        pagamento(100, 7, 1, 1, 15, dia(3, 15), "800.00", "12345");
        // n = 2 and 3 give orders 101 and 102, numbered 8 and 9, each annulling 100,00 through sub
        // number n of commitment 1.
        for (const int n : {2, 3}) {
            ordem(99 + n, 6 + n, dia(3, 28), "-100.00");
            sub(1, n, 1, 1, dia(3, 28), "-100.00");
            subord(99 + n, 1, n);
            rateio(99 + n, 6 + n, 1, n, 15, dia(3, 28), "-100.00", "12345");
        }
    }

    // Runs the monthly delivery for March and entity 1 into the RUN folder, with the given
    // generators in the order listed.
    RunOutcome gera(const std::vector<GeneratorEntry>& geradores) {
        return arqs_.Gera_arquivos(contextoDaEscolha("MENSAL", "03", "1", pasta_.path() / "RUN", false), geradores);
    }

    lurpa::test::RecordingObserver observer_;
    lurpa::test::RecordingMessenger messenger_;
    TDMArqs arqs_;
};

TEST_F(AnulacaoNaGeracaoTest, TheAnnulmentNumbersAreStoredOnlyWhenTheRunSucceeds) {
    // AOP runs first and succeeds, but the cancelled run stores none of its numbers.
    EXPECT_EQ(gera({{"AOP", &AOP, &kLayoutAOP}, {"CCC", &cancela, &kLayoutDoTeste}}), RunOutcome::Cancelled);
    EXPECT_EQ(ordpgtce(101, 1, 2), "");
    EXPECT_EQ(ordpgtce(102, 1, 3), "");

    // The same data run again without the cancelling generator. The annulments are numbered 1 and
    // 2 in sub order, and payment order 100 stays unnumbered.
    EXPECT_EQ(gera({{"AOP", &AOP, &kLayoutAOP}}), RunOutcome::Success);
    EXPECT_EQ(ordpgtce(101, 1, 2), "1");
    EXPECT_EQ(ordpgtce(102, 1, 3), "2");
    EXPECT_EQ(ordpgtce(100, 1, 1), "");
}

}  // namespace
}  // namespace lurpa::exporter::test
