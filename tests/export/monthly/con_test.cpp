/*
 * Checks the CON file of contracts. Each case inserts CONTRATOS rows, and amendments or
 * publications where it needs them, then runs the generator through con(). It compares whole
 * records, or slices of them, with layouts built here and checks the log. ConTest builds on
 * EmpenhoTest's tables and helpers: contrato() fills every CONTRATOS column from a Contrato whose
 * defaults make an ordinary contract, and aditamento() adds one amendment row. Every record ends
 * in its six-digit line sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "export/engine/legal_texts.h"
#include "export/monthly/empenho_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

class ConTest : public EmpenhoTest {
protected:
    // CONTRATOS; the defaults: of entity 1, unit U1, creditor 1, signed on March 2nd 2018,
    // valid to December 31st.
    struct Contrato {
        // The key that aditamento() and the CONTRATOS_PUBLICACOES and CONTRATOS_OBRA rows put in
        // their CONTRATO column.
        const char* codigo;
        Cell contratonum;
        Cell modali;
        int ano = 2018;
        Cell codloco = "U1";
        int codif = 1;
        db::Date vigeni = dia(3, 2);
        db::Date vigenf = dia(12, 31);
        Cell dtpubl = nullptr;
        Cell objeto = "OBJETO DO CONTRATO";
        // Kept as text and turned into money by contrato(), so "96000.00" is written as
        // 0000096000,00: 13 characters with a comma decimal.
        const char* valcon = "1000.00";
        Cell inciso = nullptr;
        Cell proclic = nullptr;
        Cell nproli = nullptr;
        Cell seqtce = 1;
        Cell assunto = "01";
        Cell tipoco = "01";
        Cell tipocoobra = nullptr;
        Cell numobra = nullptr;
        Cell numlic = nullptr;
        Cell numanu = nullptr;
        Cell dtanula = nullptr;
    };
    // Writes one CONTRATOS row in the listed column order; EMPRESA is the literal 1, so every
    // contract added here belongs to entity 1.
    void contrato(const Contrato& c) {
        linhas("CONTRATOS",
               {"CODIGO", "CONTRATONUM", "MODALI", "ANO", "EMPRESA", "CODLOCO", "CODIF", "VIGENI", "VIGENF", "DTPUBL",
                "OBJETO", "VALCON", "INCISO", "PROCLIC", "NPROLI", "SEQTCE", "ASSUNTO", "TIPOCO", "TIPOCOOBRA",
                "NUMOBRA", "NUMLIC", "NUMANU", "DTANULA"},
               {{c.codigo, c.contratonum, c.modali, c.ano, 1, c.codloco, c.codif, c.vigeni, c.vigenf, c.dtpubl,
                 c.objeto, tavudb::demo::money(c.valcon), c.inciso, c.proclic, c.nproli, c.seqtce, c.assunto, c.tipoco,
                 c.tipocoobra, c.numobra, c.numlic, c.numanu, c.dtanula}});
    }
    // DTLAN and DATAABERTURA both take `data`. A null encerramento is written as 00000000 in the
    // amendment's record 10, and a null justification makes that record carry the contract's
    // OBJETO, as the cancellation below shows.
    void aditamento(const char* contrato, db::Date data, Cell encerramento, Cell justif, const char* valor,
                    const char* termo, const char* tipohist) {
        linhas("CONTRATOSADITAMENTO",
               {"CONTRATO", "DTLAN", "DATAABERTURA", "DATAENCERRAMENTO", "JUSTIF", "VALOR", "TERMO", "TIPOHIST"},
               {{contrato, data, data, encerramento, justif, tavudb::demo::money(valor), termo, tipohist}});
    }
    // 939 is the sum of a record 11's pieces: 2 + the 29-character key + 10 + 892 blanks + the
    // 6-digit sequence.
    std::vector<std::string> con() { return arquivo(&CON, "CON", 939); }
};

// Positions 3 to 31.
std::string chave(const char* unidade, const char* numero) { return std::string("01") + unidade + N(numero, 20) + "2018" "1"; }

// The first contract yields a record 10 and a record 11; each of the second's two amendments
// yields a record 10, 21 and 23. With the trailer the file has 2 + 6 + 1 = 9 lines.
TEST_F(ConTest, AWorksContractAndTheAmendmentsOfAContractWithoutUnit) {
    licitacao(3, "CONCORRÊNCIA PÚBLICA", nullptr, "S");
    licitacao(2, "DISPENSA", "Art. 24, inciso XXIV");
    obra(1);
    contrato({.codigo = "C0012018", .contratonum = "12", .modali = "CONCORRÊNCIA PÚBLICA", .objeto = "QUADRA",
              .valcon = "96000.00", .proclic = "000003/18", .nproli = "3/2018", .assunto = "03", .tipoco = "03",
              .tipocoobra = "01", .numobra = 1, .numlic = 3});
    // Two publications inserted as 9 and then 5 March: the record 10 carries the earlier one,
    // 05032018, not the first inserted.
    linhas("CONTRATOS_PUBLICACOES", {"CONTRATO", "DTPUB"}, {{"C0012018", dia(3, 9)}, {"C0012018", dia(3, 5)}});
    linhas("CONTRATOS_OBRA", {"CONTRATO", "CODOBRA"}, {{"C0012018", 1}});
    // Signed in January: only its amendments of March are reported.
    contrato({.codigo = "C0052018", .contratonum = "5", .modali = "DISPENSA", .codloco = nullptr, .codif = 2,
              .vigeni = dia(1, 10), .vigenf = dia(6, 30), .dtpubl = dia(1, 12), .objeto = "AULAS DE REFORÇO",
              .nproli = "25/2018", .seqtce = 2, .assunto = "02", .numlic = 2, .numanu = "1", .dtanula = dia(3, 28)});
    aditamento("C0052018", dia(3, 15), dia(9, 30), "PRORROGAÇÃO DO PRAZO", "0.00", "00001/18",
               "PRORROGAÇÃO DE PRAZO");
    aditamento("C0052018", dia(3, 28), nullptr, nullptr, "-500.00", "00000/00", "ANULAÇÃO");

    const auto linhas = con();
    ASSERT_EQ(linhas.size(), 9u);
    const std::string a = chave("01", "12");
    // Signature 02032018, publication 05032018 and validity 02032018 to 31122018. Process
    // 000003/18 and 3/2018 give number 00000003, year 2018 and the digits 32018, and seqtce 1
    // becomes 001.
    EXPECT_EQ(linhas[0], "10" + a + "12345678000190" "02032018" "05032018" "02032018" "31122018" "1" +
                             S("QUADRA", 255) + "0000096000,00" + S("PAPELARIA CENTRAL LTDA", 50) + "2" "08" "00" +
                             std::string(495, ' ') + "00000003" "2018" + N("32018", 20) + "001" "03" "000001");
    EXPECT_EQ(linhas[1], "11" + a + "01" "0001" "2018" + std::string(200 + 692, ' ') + "000002");

    // Each amendment is a record 10 of kind 2 followed by the contract's extension and
    // cancellation; the missing unit is written and matched as 00.
    const std::string b = chave("00", "5");
    const std::string texto = Retorna_fundamento_legal("24");
    const auto contratacao = [&](const std::string& objeto, const std::string& valor) {
        return S(objeto, 255) + valor + S("JOSÉ APARECIDO DE SOUZA", 50) + "1" "10" "24" + S(texto, 250) +
               S(texto, 245) + "00000025" "2018" + N("252018", 20) + "002" "02";
    };
    // The amendment's date 15032018 comes first and again as the start, its end is 30092018, and
    // its justification stands as object with a zero value. The date between them, 12012018, is
    // the contract's DTPUBL.
    const std::string prorrogacao = "10" + b + "00012345678909" "15032018" "12012018" "15032018" "30092018" "2" +
                                    contratacao("PRORROGAÇÃO DO PRAZO", "0000000000,00");
    // -500.00 keeps its sign in the first of 13 characters, -000000500,00, while record 23 below
    // carries the same 500 unsigned.
    const std::string anulacao = "10" + b + "00012345678909" "28032018" "12012018" "28032018" "00000000" "2" +
                                 contratacao("AULAS DE REFORÇO", "-000000500,00");
    const std::string extensao = "21" + b + "0001" "15032018" "0092" + std::string(886, ' ');
    const std::string cancelamento =
        "23" + b + "0001" "28032018" "00000000" "0000000000,00" "0000000500,00" + std::string(856, ' ');
    std::vector<std::string> resto;
    for (std::size_t i = 2; i + 1 < linhas.size(); ++i) resto.push_back(linhas[i].substr(0, linhas[i].size() - 6));
    EXPECT_THAT(resto, ::testing::AnyOf(ElementsAre(prorrogacao, extensao, cancelamento, anulacao, extensao, cancelamento),
                                        ElementsAre(anulacao, extensao, cancelamento, prorrogacao, extensao, cancelamento)));

    ASSERT_EQ(log().size(), 2u);
    for (const LogEntry& e : log()) {
        EXPECT_EQ(e.erro, "M.CON.0001");
        EXPECT_EQ(e.descricao, "Campo \"Unidade\" Inválido");
        EXPECT_EQ(e.problema, "Unidade Orçamentária não informada para o Contrato 5/2018");
        EXPECT_EQ(e.solucao, "Entre no Módulo Contas > Menu Cadastros Auxiliares > 11 - Contratos e informe");
        // e.linha counts from 1, so its line is linhas[e.linha - 1]; both entries must point at an
        // amendment's record 10 keyed with unit 00.
        EXPECT_TRUE(linhas.at(static_cast<std::size_t>(e.linha) - 1).starts_with("10" + b));
    }
}

TEST_F(ConTest, ProcessNumbersWithoutTheirYearAndTheChecksOfAContract) {
    // A dispensation whose process has no number takes the administrative process.
    contrato({.codigo = "C1", .contratonum = "1", .modali = "DISPENSA", .ano = 2017, .inciso = "02",
              .proclic = "000000/18", .nproli = "25/2018"});
    // A number typed with a year loses the year after the slash, never its own digits.
    contrato({.codigo = "C2", .contratonum = "2", .modali = "PREGÃO", .proclic = "201712/18", .nproli = "9"});
    // Nothing filled in.
    contrato({.codigo = "C3", .contratonum = "3", .modali = "DISPENSA", .objeto = nullptr, .seqtce = nullptr,
              .assunto = nullptr});

    std::map<std::string, std::string> processos;
    for (const std::string& l : con()) {
        // substr(24, 2) is the end of the contract-number field, 01 to 03. The first slice holds
        // modality and legal-basis code, e.g. "10" "02" for a dispensation with inciso 02 or "13"
        // "00" for a pregão. The second holds the 8-digit process number and its 4-digit year.
        if (l.starts_with("10")) processos[l.substr(24, 2)] = pedaco(l, 397, 4) + "|" + pedaco(l, 896, 12);
    }
    // C1's year is 2017, the contract's ANO, not 2018 from 25/2018. C2 keeps all of 201712 and
    // reads /18 as 2018.
    EXPECT_EQ(processos, (std::map<std::string, std::string>{{"01", "1002|000000252017"},
                                                             {"02", "1300|002017122018"},
                                                             {"03", "1000|000000002018"}}));
    std::vector<std::string> erros;
    for (const LogEntry& e : log()) {
        // Every entry must name contract 3/2018, the one with object, seqtce and assunto empty; C1
        // and C2 raise none.
        EXPECT_TRUE(e.problema.ends_with("3/2018")) << e.problema;
        erros.push_back(e.erro);
    }
    EXPECT_THAT(erros, ElementsAre("M.CON.0002", "M.CON.0003", "M.CON.0004", "M.CON.0006", "M.CON.0007"));
}

// The process number is what comes before the slash, the year what follows it, whatever
// year the number's own digits hold: a registered process, a dispensation's administrative
// process, and one taken for a direct contracting without a number.
TEST_F(ConTest, ProcessNumbersSplitAtTheSlash) {
    // 201712/17 keeps its six digits and takes 2017 from after the slash; the third process field
    // drops NPROLI's slash, leaving just 9.
    contrato({.codigo = "C1", .contratonum = "1", .modali = "PREGÃO", .proclic = "201712/17", .nproli = "9"});
    contrato({.codigo = "C2", .contratonum = "2", .modali = "CONCORRÊNCIA", .proclic = "120170/2017",
              .nproli = "120170"});
    // No PROCLIC: the number 25 comes from NPROLI, but the year written is the contract's 2018,
    // not 2019, and the third field reads 252019.
    contrato({.codigo = "C3", .contratonum = "3", .modali = "DISPENSA", .inciso = "02", .nproli = "25/2019"});
    // A zero administrative process with NPROLI 120170/2017 gives number 120170 and, again, the
    // contract's year 2018.
    contrato({.codigo = "C4", .contratonum = "4", .modali = "DISPENSA", .inciso = "02", .proclic = "000000/18",
              .nproli = "120170/2017"});

    // A dispensation with inciso 02 writes "10" "02" and this text in both its 250- and
    // 245-character fields.
    const std::string texto = Retorna_fundamento_legal("02");
    const auto registro10 = [&](const char* numero, const std::string& modalidade, const std::string& processo,
                                const char* procAdm) {
        return "10" + chave("01", numero) + "12345678000190" "02032018" "00000000" "02032018" "31122018" "1" +
               S("OBJETO DO CONTRATO", 255) + "0000001000,00" + S("PAPELARIA CENTRAL LTDA", 50) + "2" + modalidade +
               processo + N(procAdm, 20) + "001" "01";
    };
    // Other modalities write basis code 00 and 495 blanks where a dispensation writes the text.
    const std::string semFundamento = "00" + std::string(495, ' ');
    const std::string dispensa = "10" "02" + S(texto, 250) + S(texto, 245);
    std::vector<std::string> registros;
    for (const std::string& l : con())
        if (l.starts_with("10")) registros.push_back(l.substr(0, l.size() - 6));
    EXPECT_THAT(registros, ::testing::UnorderedElementsAre(
                               registro10("1", "13" + semFundamento, "00201712" "2017", "9"),
                               registro10("2", "07" + semFundamento, "00120170" "2017", "120170"),
                               registro10("3", dispensa, "00000025" "2018", "252019"),
                               registro10("4", dispensa, "00120170" "2018", "1201702017")));
    EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace lurpa::exporter::test
