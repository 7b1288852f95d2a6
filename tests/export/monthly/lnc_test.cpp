/*
 * Checks the monthly LNC export of journal entries built from rows the tests put in the CONDIA_TCE
 * journal table. Each entry gives a record 10 (control number, dates, entry type, history), then a
 * record 11 for each account and nature whose summed value does not round to zero, and the file
 * ends with a trailer; every line is 1042 characters, ending in a six-digit sequence. The LncTest
 * fixture seeds the chart of accounts. In each test, movimento appends one journal row, lancamento
 * appends a balanced pair, and lnc runs the generator for a month, after which log() holds what it
 * reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/utf8.h"
#include "export/monthly/contabil_fixture.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {
namespace {

using tavudb::demo::date;
using tavudb::demo::Row;

// Width of every LNC line: record 10 is 2+2+13+2+8+1+8+1000 = 1036 characters, plus the 6 of its
// sequence.
constexpr int kLargura = 1042;

// Link key of an entry with no detail, or of a type the export does not know: 150 zeros.
std::string semChave() { return std::string(150, '0'); }
// Left-pads the key's digits with zeros to 150 characters; a 13-digit key such as "0101011120101"
// gets 137 zeros in front.
std::string chave(const std::string& digitos) { return std::string(150 - digitos.size(), '0') + digitos; }

// The court's chart holds a bank account (class 1, financial), a retention (class 2) and the two
// revenue control accounts (class 6). The run is entity 1's (organ 1, balance type "01").
class LncTest : public ContabilTest {
protected:
    LncTest() {
        // The last column is the financial indicator record 11 writes after the account's 21
        // zeros: the tests expect "1" for the bank account marked "F" and "0" for the revenue
        // accounts that have none.
        linhas("CONPLA_TCE", {"BALCO", "TITCO", "TIPO", "D_C", "IDENTIFICADOR_SUP_FINAN"},
               {{"111110201", "BANCOS", "A", "D", "F"},
                {"218810100", "CONSIGNAÇÕES", "A", "C", "P"},
                {"621100000", "RECEITA A REALIZAR", "A", "D", nullptr},
                {"621200000", "RECEITA REALIZADA", "A", "C", nullptr}});
    }

    // One journal row of entry `seq` on day `dia` of month `mes`, unit 1; `colunas` and
    // `valores` add the detailing columns.
    void movimento(int seq, int mes, int dia, Cell evtce, const char* balco, const char* debito, const char* credito,
                   const std::vector<std::string_view>& colunas = {}, const Row& valores = {}, int ie = 1,
                   const char* historico = "HISTÓRICO") {
        // The fourteen fixed columns; the row built below lists its values in this same order, so
        // both must change together.
        std::vector<std::string_view> todas = {"UG",    "SEQUENCIA", "ITEM",  "DATAE", "SEQ_SAGRES", "IE",   "EVENTO",
                                               "BALCO", "DEBIT",     "CREDI", "DISCRI", "GRUPO",     "EVTCE", "UO"};
        // Detailing columns go after the fixed ones, in step with valores appended to the row
        // below.
        todas.insert(todas.end(), colunas.begin(), colunas.end());
        // item_ is incremented on each call so no two rows of a test share an ITEM; SEQ_SAGRES
        // repeats seq, and GRUPO and UO are both 1.
        Row row = {1, seq, ++item_, date(2018, mes, dia), seq, ie, "100", balco, money(debito), money(credito),
                   historico, 1, evtce, 1};
        row.insert(row.end(), valores.begin(), valores.end());
        // Each call inserts a single row, so an entry of several rows comes from several calls
        // with the same seq.
        linhas("CONDIA_TCE", todas, {row});
    }
    // An entry of one debit and one credit of `valor` on the revenue control accounts.
    void lancamento(int seq, Cell evtce, const std::vector<std::string_view>& colunas = {}, const Row& valores = {}) {
        // Both rows fall on March 5th, so the entry lands in lnc(3) with one D and one C record 11
        // of 10,00.
        movimento(seq, 3, 5, evtce, "621100000", "10.00", "0", colunas, valores);
        movimento(seq, 3, 5, evtce, "621200000", "0", "10.00", colunas, valores);
    }
    // Generates the LNC file for month mes and returns its lines, trailer included.
    std::vector<std::string> lnc(int mes) { return gera(&LNC, kLayoutLNC, mes); }

    // Counter behind the ITEM column, shared by every movimento of one test.
    int item_ = 0;
};

// Expected record 10 without its sequence; the history is padded to 1000 characters counted with
// utf8Length, so an accented letter takes one position, not its byte count. For seq 7 the control
// number is "0000000000007".
std::string registro10(int seq, const char* mes, const char* data, const char* tipo, const std::string& historico) {
    const std::string numero = std::to_string(seq);
    return "10" "01" + std::string(13 - numero.size(), '0') + numero + mes + data + tipo + data + historico +
           std::string(1000 - utf8Length(historico), ' ');
}

TEST_F(LncTest, EntryWithItsDebitAndCreditLines) {
    // Two debits on one account are summed; the history is the entry's first row's.
    movimento(7, 3, 5, "01", "621100000", "4000.00", "0", {"CODRE"}, {"11120101"}, 1, "ARRECADAÇÃO DE IPTU");
    // Same entry, account and nature as the row above: the two are added into one debit line of
    // 4850,00, and this row's history is not used.
    movimento(7, 3, 5, "01", "621100000", "850.00", "0", {"CODRE"}, {"11120101"}, 1, "OUTRA DESCRIÇÃO");
    // The credit balances the two debits, so the entry has exactly two record 11 lines.
    movimento(7, 3, 5, "01", "621200000", "0", "4850.00", {"CODRE"}, {"11120101"}, 1, "OUTRA DESCRIÇÃO");

    // Record 11 takes 67 characters before the key and 150 for the key; 819 blanks bring it to
    // 1036 before the sequence.
    const std::string filler(819, ' ');
    // Type 01 key: the entity's organ 01, unit 01 and the revenue code CODRE padded to nine
    // digits.
    const std::string chaveReceita = chave("01" "01" "011120101");
    const std::vector<std::string> esperado = {
        registro10(7, "03", "05032018", "1", "ARRECADAÇÃO DE IPTU") + "000001",
        "11" "01" "0000000000007" "621100000" + std::string(21, '0') + "0" "D" "0000000004850,00" "01" +
            chaveReceita + filler + "000002",
        "11" "01" "0000000000007" "621200000" + std::string(21, '0') + "0" "C" "0000000004850,00" "01" +
            chaveReceita + filler + "000003",
        trailer(kLargura, 4),
    };
    // Lines are numbered 000001 to 000003 and the trailer counts 4 lines.
    EXPECT_EQ(lnc(3), esperado);
    EXPECT_TRUE(log().empty());
}

TEST_F(LncTest, LinkKeyOfEachDetailType) {
    // The entity's court code (the organ of every key) differs from the entries' unit 1.
    executa("update tabempresa set codaudesp = 5 where empresa = 1");
    // What the extra-budgetary types read: the retention account of a budget line, and the
    // transfer between two bank accounts of type 15.
    linhas("DESDIS", {"FICHA", "EMPRESA", "EXTRA", "BALCO", "FICHA_EXTRA"}, {{50, 1, "S", "218810100", 1}});
    linhas("EXTRA", {"EMPRESA", "EXTRA", "BALCO", "TIPO_TCE", "SUBTIPO_TCE", "SEQ_TCE"},
           {{1, 1, "218810100", "01", "001", "000"}});
    // Case 12 reads this creditor's name and keeps only its digit, "2".
    linhas("DESFOR", {"CODIF", "NOME"}, {{9001, "FORNECEDOR 2 LTDA"}});
    // Account 2's CONTA_XML "12.345-6" loses its punctuation and becomes "000000123456" in the
    // type 15 key; account 4's "98765" with check digit 1 becomes "000000098765" "1".
    linhas("DESCON", {"CONTA", "EMPRESA", "CODLOCC", "BANCO", "AGENCIA_XML", "CONTA_XML", "DV_CONTA_XML"},
           {{4, 1, "01.03.001", "001", "1234", "98765", "1"}, {2, 1, "01.02.001", "104", "0987", "12.345-6", "X"}});
    // Account 2's FONGRUPO 2, FONCODIGO 00 and VINGRUPO 501 give the "200501" of the type 15 key.
    linhas("DESCON_DETALHE", {"CONTA", "CONTAD", "BALCO_TCE", "FONGRUPO", "FONCODIGO", "VINGRUPO"},
           {{4, 1, "114110901", "1", "00", "000"}, {2, 1, "111110201", "2", "00", "501"}});
    // Transfer 31 from account 4 to account 2; case 15 finds it through CHAVE "31".
    linhas("TRANSFERENCIA",
           {"CONTAORIGEM", "CONTADORIGEM", "CONTADESTINO", "CONTADDESTINO", "DTLAN", "VALOR", "NTRANSF"},
           {{4, 1, 2, 1, date(2018, 3, 5), money("10.00"), 31}});

    const std::vector<std::string_view> acao = {"CDPROGRAMA", "CDFUNCAO", "CDSUBFUNCAO", "CDPROJATIV"};
    const Row valoresAcao = {"0001", "04", "122", "2001"};
    // Appends b to a copy of a; e below does the same for values, so columns and values grow in
    // step.
    const auto com = [](std::vector<std::string_view> a, const std::vector<std::string_view>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto e = [](Row a, const Row& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto empenho = com(acao, {"CDCATEC", "NDOC"});
    const Row valoresEmpenho = e(valoresAcao, {"33903000", 15});
    const auto liquidacao = com(empenho, {"DTREF", "NUMLIQ", "DATA_XML"});
    const Row valoresLiquidacao = e(valoresEmpenho, {date(2018, 3, 8), 1, date(2018, 3, 9)});
    const auto extra = std::vector<std::string_view>{"NDOC_TIPO", "ORDPGSEQ", "FICHA_DES"};
    const Row valoresExtra = {"1", 7, 50};

    struct Caso {
        const char* tipo;
        std::vector<std::string_view> colunas;
        Row valores;
        std::string chave;
    };
    // Programme, organ 05, unit 01, function, subfunction and action: here the programme comes
    // before the organ.
    const std::string digitosAcao = "0001" "05" "01" "04" "122" "2001";
    // Adds the element and the commitment NDOC 15 padded to six digits.
    const std::string digitosEmpenho = digitosAcao + "33903000" "000015";
    // The 21 blanks of a liquidation vanish; the 21 zeros of a payment stay.
    const std::string digitosLiquidacao = digitosAcao + "33903000" "000015" "08032018" "000001" "09032018";
    const std::string digitosPagamento = digitosAcao + "33903000" + std::string(21, '0') + "000015" "000007";
    // Organ and unit, then values drawn from the extra-budgetary columns and EXTRA row 1, ending
    // with ORDPGSEQ 7 as "000007".
    const std::string digitosExtra = "05" "01" "1" "01" "001" "000" "000007";
    // Types 05, 07, 09 and 11 append the entry's date 05032018 to their base key, and 05 and 11
    // also "001"; type 02's seven-digit code is padded to nine like type 01's.
    const std::vector<Caso> casos = {
        {"00", {}, {}, semChave()},
        {"01", {"CODRE"}, {"11120101"}, chave("05" "01" "011120101")},
        {"02", {"CODRE"}, {"1718121"}, chave("05" "01" "001718121")},
        {"03", acao, valoresAcao, chave(digitosAcao)},
        {"04", empenho, valoresEmpenho, chave(digitosEmpenho)},
        {"05", empenho, valoresEmpenho, chave(digitosEmpenho + "05032018" "001")},
        {"06", liquidacao, valoresLiquidacao, chave(digitosLiquidacao)},
        {"07", com(liquidacao, {"NUMLIQA"}), e(valoresLiquidacao, {2}), chave(digitosLiquidacao + "000002" "05032018")},
        {"08", extra, valoresExtra, chave(digitosExtra)},
        {"09", extra, valoresExtra, chave(digitosExtra + "05032018")},
        {"10", com(empenho, {"ORDPGSEQ"}), e(valoresEmpenho, {7}), chave(digitosPagamento)},
        {"11", com(empenho, {"ORDPGSEQ"}), e(valoresEmpenho, {7}), chave(digitosPagamento + "05032018" "001")},
        // the creditor's name gives only its digits
        {"12", com(empenho, {"DATA_XML", "CODIF"}), e(valoresEmpenho, {date(2018, 3, 9), 9001}),
         chave("05" + std::string(21, '0') + "0001" "01" "04" "122" "2001" "33903000" "000015" "09032018" "2")},
        {"13", {"CONTRATO", "ANO_CONTRATO"}, {"0042/2018", 2018}, chave("05" "01" "00000000000000000042" "2018" "1")},
        {"14", {"BANCO", "AGENCIA", "CONTA_XML", "DVCONTA_XML", "CONTA_TIPO"}, {"001", "1234", "12345", "X", "01"},
         chave("05" "01" "001" "1234" "000000012345" "01")},
        // the organ, the origin (unit 2, an investment: type 04), the destination's source, the
        // destination
        {"15", {"CHAVE"}, {"31"},
         chave("05" "02" "001" "1234" "000000098765" "1" "04" "200501" "01" "104" "0987" "000000123456" "01")},
        {"99", {}, {}, semChave()},  // a type the court does not know
    };
    // Entry i+1 gets case i, so the keys read back below come out in case order.
    for (std::size_t i = 0; i < casos.size(); ++i)
        lancamento(static_cast<int>(i) + 1, casos[i].tipo, casos[i].colunas, casos[i].valores);

    std::vector<std::string> chaves;
    for (const std::string& l : lnc(3)) {
        // Only debit record 11 lines, one per entry: position 48 holds the nature, 65-66 the
        // detail type and 67-216 the key.
        if (l.starts_with("11") && l[48] == 'D') chaves.push_back(l.substr(65, 2) + ":" + l.substr(67, 150));
    }
    std::vector<std::string> esperado;
    for (const Caso& c : casos) esperado.push_back(std::string(c.tipo) + ":" + c.chave);
    EXPECT_EQ(chaves, esperado);
    // Types 00 and 99 log nothing despite their all-zero key.
    EXPECT_TRUE(log().empty());
}

TEST_F(LncTest, IncompleteDetailIsLoggedForEachLineAndWritten) {
    // A commitment without its number; a transfer whose number names no transfer; an entry
    // without detail.
    lancamento(1, "04", {"CDPROGRAMA", "CDFUNCAO", "CDSUBFUNCAO", "CDPROJATIV", "CDCATEC"},
               {"0001", "04", "122", "2001", "33903000"});
    // No transfer has number 999, so the type 15 key cannot be completed.
    lancamento(2, "15", {"CHAVE"}, {"999"});
    // A null EVTCE: the entry is written with no detail and nothing is logged for it.
    lancamento(3, nullptr);

    const std::vector<std::string> linhas = lnc(3);
    // Three entries of one record 10 and two records 11 each, plus the trailer.
    ASSERT_EQ(linhas.size(), 10u);
    struct Esperado {
        const char* erro;
        const char* problema;
        const char* lancamento;
        int linha;
    };
    const Esperado esperado[] = {
        {"M.LNC.0004", "Detalhamento Contábil (04) Incompleto", "1", 2},
        {"M.LNC.0004", "Detalhamento Contábil (04) Incompleto", "1", 3},
        {"M.LNC.0015", "Detalhamento Contábil (15) Incompleto", "2", 5},
        {"M.LNC.0015", "Detalhamento Contábil (15) Incompleto", "2", 6},
    };
    ASSERT_EQ(log().size(), std::size(esperado));
    for (std::size_t i = 0; i < std::size(esperado); ++i) {
        const LogEntry& l = log()[i];
        EXPECT_EQ(l.erro, esperado[i].erro);
        EXPECT_EQ(l.descricao, "Detalhamento Contábil");
        EXPECT_EQ(l.tipo, "E");
        // March of 2018 gives the file name LNC0318.txt.
        EXPECT_EQ(l.arquivo, "LNC0318.txt");
        EXPECT_EQ(l.problema, esperado[i].problema);
        EXPECT_EQ(l.solucao, std::string("Verifique os eventos contábeis para o lançamento ") + esperado[i].lancamento);
        EXPECT_EQ(l.linha, esperado[i].linha);
        EXPECT_TRUE(linhas.at(static_cast<std::size_t>(l.linha) - 1).starts_with("11"));
    }
    // The key is built from what there is.
    EXPECT_EQ(linhas[1].substr(67, 150), chave("0001" "01" "01" "04" "122" "2001" "33903000" "000000"));
}

// IE sets the entry type: 0 and 1 give type 1, 2 to 29 type 2, and 30 a closing that is written
// only in December, with type 3.
TEST_F(LncTest, ClosingEntriesOnlyInDecemberAndLinesSummingToZeroLeftOut) {
    movimento(1, 3, 2, "00", "621100000", "10.00", "0", {}, {}, 0);   // ie 0 and 1: type 1
    movimento(1, 3, 2, "00", "621200000", "0", "10.00", {}, {}, 0);
    movimento(2, 3, 3, "00", "621100000", "5.00", "0", {}, {}, 29);   // ie 2 to 29: type 2
    movimento(2, 3, 3, "00", "621100000", "-5.00", "0", {}, {}, 29);  // the account's debits sum to zero
    movimento(2, 3, 3, "00", "621200000", "0", "0.004", {}, {}, 29);  // rounds to zero
    // This lone 7,00 credit keeps entry 2 in the file even though its debits and credits do not
    // balance.
    movimento(2, 3, 3, "00", "111110201", "0", "7.00", {}, {}, 29);
    movimento(3, 3, 31, "00", "621200000", "10.00", "0", {}, {}, 30);  // the closing of the year
    movimento(3, 3, 31, "00", "621100000", "0", "10.00", {}, {}, 30);
    movimento(4, 12, 31, "00", "621200000", "10.00", "0", {}, {}, 30);
    movimento(4, 12, 31, "00", "621100000", "0", "10.00", {}, {}, 30);

    // Record 10: control number and entry type; record 11: control number, account and nature.
    const auto resumo = [](const std::vector<std::string>& linhas) {
        std::vector<std::string> r;
        for (const std::string& l : linhas) {
            // Record 10's type sits at position 27, after 2+2+13+2+8 characters.
            if (l.starts_with("10")) r.push_back(l.substr(4, 13) + " " + l.substr(27, 1));
            if (l.starts_with("11")) r.push_back(l.substr(4, 13) + " " + l.substr(17, 9) + " " + l.substr(48, 1));
        }
        return r;
    };
    const std::vector<std::string> marco = lnc(3);
    // Entry 3, a closing in March, is missing, and entry 2 keeps only its bank account line.
    EXPECT_EQ(resumo(marco), (std::vector<std::string>{"0000000000001 1", "0000000000001 621100000 D",
                                                       "0000000000001 621200000 C", "0000000000002 2",
                                                       "0000000000002 111110201 C"}));
    // A bank account of class 1 takes its financial indicator.
    EXPECT_THAT(marco[4], ::testing::StartsWith("11"
                                                "01"
                                                "0000000000002"
                                                "111110201" +
                                                std::string(21, '0') +
                                                "1"
                                                "C"));

    const std::vector<std::string> dezembro = lnc(12);
    // Only entry 4: record 10, two records 11 and the trailer.
    ASSERT_EQ(dezembro.size(), 4u);
    // Control number 4, month 12, and type 3 between the two dates.
    EXPECT_EQ(dezembro[0].substr(0, 36), "10" "01" "0000000000004" "12" "31122018" "3" "31122018");
}

}  // namespace
}  // namespace lurpa::exporter::test
