/*
 * Builds small court delivery files from the real monthly layouts, writes them to a temporary
 * directory, and runs the comparar subcommand on a before folder and an after folder. It checks
 * the status (0 equal, 1 different, 2 error) and the exact report. Records are assembled field by
 * field by preenche, numbered and closed with a type-99 trailer by arquivo, so changing a layout's
 * field names or widths changes these fixtures. Further tests cover the CSV report, comparing a
 * folder with an archive or a file with itself, usage errors, and the pairing of records in a
 * layout without a key.
 */
#include "cli/comparar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "cli/options.h"
#include "db/paths.h"
#include "export/comparison.h"
#include "export/engine/test_layout.h"
#include "export/generator_table.h"
#include "support/demo_delivery.h"
#include "support/temp_dir.h"

namespace lurpa::cli {
namespace {

namespace fs = std::filesystem;
using exporter::Campo;
using exporter::LayoutArquivo;
using exporter::Tipo;

// Linear search for the monthly layout with this code. It throws if there is none, and since kRec
// and its siblings call it during static initialisation, that throw would end the program before
// any test runs.
const LayoutArquivo& mensal(std::string_view codigo) {
    for (const LayoutArquivo* l : exporter::todosOsLayouts())
        if (l->codigo == codigo && l->entrega == exporter::Entrega::Mensal) return *l;
    throw std::logic_error("no monthly layout " + std::string(codigo));
}

// A field's text as the writer pads it; a field not given is empty (zeros or blanks).
std::string preenche(const Campo& campo, std::string_view valor) {
    // Every value given must fit its field: a longer one makes the size_t subtraction below wrap.
    const auto largura = static_cast<std::size_t>(campo.tamanho);
    switch (campo.tipo) {
        case Tipo::S:
        // Text and blank fields are left-aligned and padded with spaces on the right.
        case Tipo::Brancos: return std::string(valor) + std::string(largura - valor.size(), ' ');
        case Tipo::V:
            // An empty amount is written as 0,00 and then padded like a number: "200,00" in a
            // 13-wide field becomes "0000000200,00".
            if (valor.empty()) valor = "0,00";
            [[fallthrough]];
        // Other types are right-aligned with zeros, so "1" in a 2-wide field becomes "01".
        default: return std::string(largura - valor.size(), '0') + std::string(valor);
    }
}

// One record: its type and the values of the fields named.
struct Reg {
    std::string_view tipo;
    std::map<std::string_view, std::string_view> valores;
};

// A court file of `codigo`'s layout with these records, numbered, and its trailer.
std::string arquivo(std::string_view codigo, const std::vector<Reg>& registros) {
    const LayoutArquivo& layout = mensal(codigo);
    std::string texto;
    int seq = 0;
    // seq is shared by the records and the trailer, so two records are numbered 000001 and 000002
    // and the trailer 000003.
    const auto numero = [&seq] {
        const std::string n = std::to_string(++seq);
        return std::string(6 - n.size(), '0') + n;
    };
    for (const Reg& r : registros) {
        texto += r.tipo;
        // registro's result is dereferenced unchecked, so every tipo used must exist in the
        // layout.
        for (const Campo& c : layout.registro(r.tipo)->campos) {
            const auto v = r.valores.find(c.nome);
            // Only the layout's own fields are written, so a misspelled name in valores is ignored
            // and its field stays empty.
            texto += preenche(c, v == r.valores.end() ? std::string_view() : v->second);
        }
        texto += numero() + "\r\n";
    }
    return texto + "99" + std::string(static_cast<std::size_t>(layout.largura - 8), ' ') + numero() + "\r\n";
}

using Entrega = std::map<std::string, std::string>;  // file name -> bytes

const Reg kReceita1{"10", {{"Código do Órgão", "1"}, {"Código da Unidade", "2"}, {"Rubrica da Receita", "111250011"},
                           {"Valor Arrecadado no Mês", "100,00"}}};
const Reg kReceita2{"10", {{"Código do Órgão", "1"}, {"Código da Unidade", "2"}, {"Rubrica da Receita", "111250012"},
                           {"Valor Arrecadado no Mês", "200,00"}}};
// Same órgão, unidade and rubrica as kReceita2, differing only in the amount, so the comparison
// pairs the two by key and reports one field changed.
const Reg kReceita2Corrigida{"10", {{"Código do Órgão", "1"}, {"Código da Unidade", "2"},
                                    {"Rubrica da Receita", "111250012"}, {"Valor Arrecadado no Mês", "250,00"}}};
// Type 10 is the commitment and type 11 one of its sources of funds, keyed by commitment number
// and source.
Reg empenho(std::string_view numero) { return {"10", {{"Número do Empenho", numero}, {"Valor Bruto", "90,00"}}}; }
Reg fonte(std::string_view numero, std::string_view fonte) {
    return {"11", {{"Número do Empenho", numero}, {"Fonte de Recursos", fonte}, {"Valor Empenhado", "90,00"}}};
}
// Every liquidation belongs to commitment 7; numero alone tells them apart.
Reg liquidacao(std::string_view tipo, std::string_view numero) {
    return {tipo, {{"Número do Empenho", "7"}, {"Número da Liquidação", numero}, {"Valor Liquidado", "30,00"}}};
}

const std::string kRec = arquivo("REC", {kReceita1, kReceita2});
const std::string kEmp = arquivo("EMP", {empenho("1"), fonte("1", "100"), empenho("3"), fonte("3", "100")});
const std::string kLqd =
    arquivo("LQD", {liquidacao("10", "1"), liquidacao("11", "1"), liquidacao("10", "2"), liquidacao("11", "2")});

// For status 2 the expected text is compared with stderr, otherwise with stdout.
struct Caso {
    std::string nome;
    Entrega antes, depois;
    int status;
    std::string saida;  // stdout, or what stderr holds for status 2
};

// The "linhas" line appears only when the line counts differ, and counts include the trailer: four
// records give 5. An excluded record is reported at its line in the before file, an included one
// at its line in the after file. Files found on one side only show in the summary with no detail
// section. Name suffixes such as 0318 against 0418 or REC18 tell the month and kind of delivery,
// and a mismatch stops the comparison with status 2.
const Caso kCasos[] = {
    {"ChangedRevenueAmount",
     {{"REC0318.txt", kRec}, {"EMP0318.txt", kEmp}},
     {{"REC0318.txt", arquivo("REC", {kReceita1, kReceita2Corrigida})}, {"EMP0318.txt", kEmp}},
     1,
     "REC0318.txt: 1 registro alterado\n"
     "2 arquivos comparados: 1 igual, 1 alterado.\n"
     "\n"
     "REC0318.txt\n"
     "  registro 10 alterado na linha 2: Código do Órgão \"01\", Código da Unidade \"02\", Rubrica da Receita "
     "\"111250012\"\n"
     "    Valor Arrecadado no Mês: \"0000000200,00\" → \"0000000250,00\"\n"},
    {"CommitmentAddedWithItsSourcesOfFunds",
     {{"EMP0318.txt", kEmp}},
     {{"EMP0318.txt", arquivo("EMP", {empenho("1"), fonte("1", "100"), empenho("2"), fonte("2", "100"),
                                      fonte("2", "200"), empenho("3"), fonte("3", "100")})}},
     1,
     "EMP0318.txt: 3 registros incluídos\n"
     "1 arquivo comparado: 0 iguais, 1 alterado.\n"
     "\n"
     "EMP0318.txt\n"
     "  linhas: 5 antes, 8 depois\n"
     "  registro 10 incluído na linha 3: Número do Empenho \"000002\"\n"
     "  registro 11 incluído na linha 4: Número do Empenho \"000002\", Fonte de Recursos \"000100\"\n"
     "  registro 11 incluído na linha 5: Número do Empenho \"000002\", Fonte de Recursos \"000200\"\n"},
    {"RemovedLiquidation",
     {{"LQD0318.txt", kLqd}},
     {{"LQD0318.txt", arquivo("LQD", {liquidacao("10", "2"), liquidacao("11", "2")})}},
     1,
     "LQD0318.txt: 2 registros excluídos\n"
     "1 arquivo comparado: 0 iguais, 1 alterado.\n"
     "\n"
     "LQD0318.txt\n"
     "  linhas: 5 antes, 3 depois\n"
     "  registro 10 excluído da linha 1: Número do Empenho \"000007\", Número da Liquidação \"000001\"\n"
     "  registro 11 excluído da linha 2: Número do Empenho \"000007\", Número da Liquidação \"000001\", Fonte de "
     "Recursos \"000000\"\n"},
    {"FilePresentOnOneSideOnly",
     {{"REC0318.txt", kRec}, {"LQD0318.txt", kLqd}},
     {{"REC0318.txt", kRec}, {"EMP0318.txt", kEmp}},
     1,
     "EMP0318.txt: arquivo incluído\n"
     "LQD0318.txt: arquivo excluído\n"
     "3 arquivos comparados: 1 igual, 1 incluído, 1 excluído.\n"},
    {"IdenticalDeliveries",
     {{"REC0318.txt", kRec}, {"EMP0318.txt", kEmp}},
     {{"REC0318.txt", kRec}, {"EMP0318.txt", kEmp}},
     0,
     "As entregas são iguais: 2 arquivos.\n"},
    {"AnotherKindOfDelivery",
     {{"REC0318.txt", kRec}, {"EMP0318.txt", kEmp}},
     {{"REC18.txt", kRec}, {"LPP18.txt", kRec}},
     2,
     "lurpago comparar: as duas entregas não são do mesmo tipo (mensal, PPA - LDO - LOA ou folha de pagamento)\n"},
    {"AnotherMonth",
     {{"REC0318.txt", kRec}},
     {{"REC0418.txt", kRec}},
     2,
     "lurpago comparar: as duas entregas não são do mesmo mês: arquivos 0318 e 0418\n"},
};

class CompararTest : public ::testing::TestWithParam<Caso> {
protected:
    // Captures both streams around the call into saida_ and erros_. Usage errors throw rather than
    // return a status, so tests expecting UsageError call cli::comparar directly.
    int comparar(const std::vector<std::string>& args) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = cli::comparar(args);
        saida_ = testing::internal::GetCapturedStdout();
        erros_ = testing::internal::GetCapturedStderr();
        return status;
    }
    // Files are written in binary so the CRLF endings stay as built. The path comes back as UTF-8,
    // the form the command-line arguments take.
    std::string pasta(const std::string& nome, const Entrega& entrega) {
        const fs::path p = dir_.path() / nome;
        fs::create_directories(p);
        for (const auto& [arquivo, bytes] : entrega) std::ofstream(p / arquivo, std::ios::binary) << bytes;
        return db::utf8FromPath(p);
    }

    test::TempDir dir_;
    std::string saida_, erros_;
};

TEST_P(CompararTest, NamesWhatChanged) {
    const Caso& caso = GetParam();
    // Both folders live under this test's own temporary directory, so cases do not see each
    // other's files.
    const int status = comparar({pasta("antes", caso.antes), pasta("depois", caso.depois)});
    EXPECT_EQ(status, caso.status) << saida_ << erros_;
    EXPECT_EQ(status == 2 ? erros_ : saida_, caso.saida);
}

INSTANTIATE_TEST_SUITE_P(Entregas, CompararTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return info.param.nome; });

// Reads the whole file as raw bytes, keeping CRLF.
std::string le(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using CompararCli = CompararTest;

// The CSV has a header, then one row per file-level, line-count, record or field change. Rows are
// ordered by file name and end in CRLF. A key with quotes is enclosed in quotes and its inner
// quotes are doubled.
TEST_F(CompararCli, WritesOneCsvLinePerChangedFieldRecordAndFile) {
    const std::string antes = pasta("antes", {{"REC0318.txt", kRec}, {"LQD0318.txt", kLqd}});
    const std::string depois = pasta("depois", {{"REC0318.txt", arquivo("REC", {kReceita1, kReceita2Corrigida})},
                                                {"LQD0318.txt", arquivo("LQD", {liquidacao("10", "1"),
                                                                                 liquidacao("11", "1")})},
                                                {"EMP0318.txt", kEmp}});
    const fs::path csv = dir_.path() / "mudancas.csv";
    EXPECT_EQ(comparar({antes, depois, "--csv", db::utf8FromPath(csv)}), 1) << erros_;
    // An excluded record's text: its line without the line number and the blanks at the end.
    const auto texto = [](const Reg& r) {
        const std::string linha = arquivo("LQD", {r}).substr(0, static_cast<std::size_t>(mensal("LQD").largura - 6));
        return linha.substr(0, linha.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(le(csv),
              "arquivo;mudança;registro;chave;linha antes;linha depois;campo;antes;depois\r\n"
              "EMP0318.txt;arquivo incluído\r\n"
              "LQD0318.txt;linhas;;;;;;5;3\r\n"
              "LQD0318.txt;registro excluído;10;\"Número do Empenho \"\"000007\"\"; Número da Liquidação "
              "\"\"000002\"\"\";3;;;" + texto(liquidacao("10", "2")) + ";\r\n"
              "LQD0318.txt;registro excluído;11;\"Número do Empenho \"\"000007\"\"; Número da Liquidação "
              "\"\"000002\"\"; Fonte de Recursos \"\"000000\"\"\";4;;;" + texto(liquidacao("11", "2")) + ";\r\n"
              "REC0318.txt;campo alterado;10;\"Código do Órgão \"\"01\"\"; Código da Unidade \"\"02\"\"; Rubrica da "
              "Receita \"\"111250012\"\"\";2;2;Valor Arrecadado no Mês;0000000200,00;0000000250,00\r\n");
}

TEST_F(CompararCli, ADeliveryAndItsOwnArchiveAreTheSame) {
    // Either side may be a folder, an archive or a single file, and content read through each way
    // must compare equal.
    const fs::path& entrega = test::demoDelivery();
    EXPECT_EQ(comparar({db::utf8FromPath(entrega), db::utf8FromPath(entrega / "NORVA_MENSAL_1_01.zip")}), 0) << saida_;
    EXPECT_EQ(comparar({db::utf8FromPath(entrega / "REC0118.txt"), db::utf8FromPath(entrega / "REC0118.txt")}), 0);
}

TEST_F(CompararCli, BadUseAndUnreadablePathsExitWithTwo) {
    const std::string rec = pasta("antes", {{"REC0318.txt", kRec}});
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {rec}, {rec, rec, rec}, {rec, rec, "--csv"}, {rec, rec, "--todos"}}) {
        EXPECT_THROW(cli::comparar(args), UsageError) << args.size();  // cli.cpp prints the usage
    }
    // A path that does not exist is not a usage error: it returns 2 with a message.
    EXPECT_EQ(comparar({rec, db::utf8FromPath(dir_.path() / "nada")}), 2);
    EXPECT_NE(erros_.find("caminho não encontrado"), std::string::npos) << erros_;
    // A CSV path in a folder that does not exist fails the write and returns 2.
    EXPECT_EQ(comparar({rec, rec, "--csv", db::utf8FromPath(dir_.path() / "nada" / "x.csv")}), 2);
    EXPECT_NE(erros_.find("não foi possível gravar"), std::string::npos) << erros_;
}

// Records whose layout marks no key are paired in order, after the records equal byte for
// byte: a record included above the others does not change them.
TEST(Comparacao, RecordsWithoutAKeyArePairedInOrderAfterTheEqualOnes) {
    // A single test layout whose type-10 record holds a 2-character field named Texto and has no
    // key. comparaArquivos pairs the files by name and detalheDaComparacao renders the detail
    // text.
    const exporter::LayoutArquivo* layouts[] = {&test::kLayoutDeTeste};
    const auto compara = [&layouts](std::string antes, std::string depois) {
        using Arquivos = std::vector<exporter::ArquivoDaEntrega>;
        return exporter::detalheDaComparacao(
            exporter::comparaArquivos(Arquivos{{"AAA0318.txt", antes}}, Arquivos{{"AAA0318.txt", depois}}, layouts));
    };
    // Two type-10 records and the "99" trailer, each ending in its sequence number.
    const std::string antes = "10AB000001\r\n10CD000002\r\n99  000003\r\n";
    // Every line's sequence number shifts by one, yet AB and CD still count as equal, so the match
    // ignores the sequence and only XY is reported as included.
    EXPECT_EQ(compara(antes, "10XY000001\r\n10AB000002\r\n10CD000003\r\n99  000004\r\n"),
              "\nAAA0318.txt\n"
              "  linhas: 3 antes, 4 depois\n"
              "  registro 10 incluído na linha 1: \"10XY\"\n");
    // The records left unmatched are paired in order, so CD against CE is one altered record
    // rather than an exclusion plus an inclusion. With no key, no key text follows the line
    // number.
    EXPECT_EQ(compara(antes, "10AB000001\r\n10CE000002\r\n99  000003\r\n"),
              "\nAAA0318.txt\n"
              "  registro 10 alterado na linha 2\n"
              "    Texto: \"CD\" → \"CE\"\n");
}

}  // namespace
}  // namespace lurpa::cli
