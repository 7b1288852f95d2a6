// The printed validation log, written to PDF and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "export/engine/error_report.h"
#include "reports/ui/pdf_file.h"
#include "support/temp_dir.h"
#include "support/ui/pdf_text.h"

namespace lurpa::exporter {
namespace {

using test::occurrences;
using test::pdfPages;
using test::pdfText;

// Every report in these tests is printed under this entity and month, so the tests look for both
// strings in the text.
const char* const kEntidade = "0001-PREFEITURA MUNICIPAL DE SÃO JOSÉ";
const char* const kMes = "03 - MARÇO";

class ErrorReportTest : public ::testing::Test {
protected:
    // Writes the report of the log and answers its text.
    std::string imprime(const std::vector<LogEntry>& log) {
        // The same `pdf_` path is overwritten on each call, and `pdfPages`/`palavras` read that
        // last file.
        reports::ui::writePdfFile(relatorioDeErros(log, kEntidade, kMes), pdf_);
        return pdfText(pdf_);
    }

    test::TempDir dir_;
    // This depends on the declaration order: `dir_` is built before `pdf_`, so the path is taken
    // from an existing temporary folder.
    const std::filesystem::path pdf_ = dir_.path() / "erros.pdf";
};

LogEntry entrada(int n, std::string solucao) {
    // The code is padded to four digits: n = 7 gives "M.TST.0007" and n = 42 gives "M.TST.0042".
    // The line field is set to `n`, and the long-log test uses it to find the rows with a long
    // solution.
    const std::string codigo = "M.TST." + std::string(n < 10 ? "000" : "00") + std::to_string(n);
    return {codigo, "Descrição do erro " + std::to_string(n), "E", "TST0318.txt", "problema", std::move(solucao), n};
}

TEST_F(ErrorReportTest, HeaderColumnsOneRowPerEntryAndFooter) {
    const std::vector<LogEntry> log = {
        {"I.0001", "Código do NORVA Inválido", "I", "", "não informado",
         "Clique no botão Configurações e informe", 0},
        {"M.ISI.0001", "Link Portal Transparência inválido", "E", "ISI0318.txt", "vazio",
         "Entre no Módulo Contas > Menu Cadastros Auxiliares > 13 - Entidades Contábeis", 1},
    };
    const std::string texto = test::singleSpaced(imprime(log));
    EXPECT_EQ(pdfPages(pdf_), 1);
    for (const std::string s : {"RELATÓRIOS DE ERROS PARA GERAÇÃO DOS ARQUIVOS", "Página 1 de 1", "Entidade:", kEntidade,
                                "Mes:", kMes, "Código Descrição Solução", "LURPA SISTEMAS LTDA"})
        EXPECT_EQ(occurrences(texto, s), 1) << s << "\n" << texto;
    // One row per entry: its code, title and solution.
    for (const LogEntry& e : log)
        EXPECT_EQ(occurrences(texto, " " + e.erro + " " + e.descricao + " " + e.solucao + " "), 1) << e.erro;
    // Comparing the positions of the two codes checks that the rows follow the log's order and are
    // not sorted by code.
    EXPECT_LT(texto.find(" I.0001 "), texto.find(" M.ISI.0001 "));  // the log's order
    // Only the code, the title and the solution are printed.
    EXPECT_EQ(occurrences(texto, "ISI0318.txt"), 0);
}

TEST_F(ErrorReportTest, ALongLogTakesSeveralPagesNumberedOfTheTotalWithEveryRowOnce) {
    std::string solucaoLonga;
    // Each repetition is 44 characters, so the solution reaches 1320 characters and wraps over
    // many lines of its cell.
    for (int i = 0; i < 30; ++i) solucaoLonga += "Entre no Módulo Contas e corrija o cadastro ";
    std::vector<LogEntry> log;
    // Every third entry (3, 6, …, 60, twenty in all) gets the long solution ending in "fim<n>".
    // The others get "Corrija".
    for (int n = 1; n <= 60; ++n) log.push_back(entrada(n, n % 3 == 0 ? solucaoLonga + "fim" + std::to_string(n) : "Corrija"));
    const std::string texto = imprime(log);

    const int pages = pdfPages(pdf_);
    ASSERT_GE(pages, 2);
    for (int p = 1; p <= pages; ++p)
        EXPECT_EQ(occurrences(texto, "Página " + std::to_string(p) + " de " + std::to_string(pages)), 1) << p;
    // The header and the footer on every page.
    EXPECT_EQ(occurrences(texto, "RELATÓRIOS DE ERROS PARA GERAÇÃO DOS ARQUIVOS"), pages);
    EXPECT_EQ(occurrences(texto, "LURPA SISTEMAS LTDA"), pages);
    std::size_t anterior = 0;
    for (const LogEntry& e : log) {
        // The codes have a fixed width, so no code is a substring of another, and a count of 1
        // means the row printed exactly once across all pages.
        EXPECT_EQ(occurrences(texto, e.erro), 1) << e.erro;
        const std::size_t onde = texto.find(e.erro);
        // Strictly growing positions show the rows keep the log's order across page breaks, with
        // none repeated on a following page.
        EXPECT_GT(onde, anterior) << e.erro;
        anterior = onde;
        // A grown memo cell prints whole, its last words too.
        if (e.linha % 3 == 0) {
            // The trailing newline keeps "fim3" from also matching "fim30".
            EXPECT_EQ(occurrences(texto, "fim" + std::to_string(e.linha) + "\n"), 1) << e.linha;
        }
    }
}

struct Palavra {
    std::string texto;
    double xMin, yMin, xMax, yMax;
};

// The words of the first page with their boxes (pdftotext -bbox).
std::vector<Palavra> palavras(const std::filesystem::path& pdf) {
    // `-l 1` stops after the first page, and the final `-` sends the bounding-box HTML to standard
    // output.
    const std::string html = test::commandOutput("pdftotext -l 1 -bbox '" + pdf.string() + "' -");
    // Groups 1 to 4 capture the coordinates and group 5 the word, which is why the struct is
    // filled from `(*m)[5]` first.
    static const std::regex kPalavra(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<Palavra> out;
    for (std::sregex_iterator m(html.begin(), html.end(), kPalavra), fim; m != fim; ++m)
        out.push_back({(*m)[5], std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
    return out;
}

TEST_F(ErrorReportTest, TheLongestEntityNameStaysClearOfTheMonthAndTheColumnTitles) {
    // The number and a name of nearly 100 characters, the most the entity register holds.
    const std::string nome = "0001-FUNDO MUNICIPAL DOS DIREITOS DA CRIANÇA E DO ADOLESCENTE E DE ASSISTÊNCIA "
                             "SOCIAL DE SÃO JOÃO DA BOA";
    // The log is empty, so the page holds only the header, the name and the column titles.
    reports::ui::writePdfFile(relatorioDeErros({}, nome, kMes), pdf_);
    EXPECT_NE(test::singleSpaced(pdfText(pdf_)).find(nome), std::string::npos) << "the name prints whole";

    const std::vector<Palavra> todas = palavras(pdf_);
    // A missing word records a failure and yields a value-initialized `Palavra`, whose zero box
    // lets the remaining checks run.
    const auto acha = [&](const std::string& texto) {
        const auto p = std::find_if(todas.begin(), todas.end(), [&](const Palavra& w) { return w.texto == texto; });
        EXPECT_NE(p, todas.end()) << texto;
        return p == todas.end() ? Palavra{} : *p;
    };
    const Palavra mes = acha("Mes:");
    const Palavra codigo = acha("Código");
    std::istringstream nomes(nome);
    for (std::string palavra; nomes >> palavra;) {
        const Palavra w = acha(palavra);
        // Every word of the name must end to the left of "Mes:" and above the top of "Código". The
        // 0.5 of tolerance is allowed in the vertical check only.
        EXPECT_LT(w.xMax, mes.xMin) << palavra;
        EXPECT_LT(w.yMax, codigo.yMin + 0.5) << palavra;
    }
}

TEST_F(ErrorReportTest, AnEmptyLogPrintsABlankReport) {
    const std::string texto = imprime({});
    EXPECT_EQ(pdfPages(pdf_), 1);
    EXPECT_EQ(occurrences(texto, "Página 1 de 1"), 1);
    // With no entries, no "M." or "I.0" code appears anywhere in the text.
    EXPECT_EQ(occurrences(texto, "M."), 0);
    EXPECT_EQ(occurrences(texto, "I.0"), 0);
}

}  // namespace
}  // namespace lurpa::exporter
