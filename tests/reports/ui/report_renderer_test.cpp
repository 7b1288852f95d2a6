/*
 * Builds reports from small helpers, writes them to PDF and reads the file back with poppler's
 * tools to check paper size, images, page flow and where texts fall. The cell helpers set position
 * and width. side() makes one list with a title, a money detail row and a summary total, so two
 * lists at different left offsets print as two columns. balancete() puts two such lists beside
 * each other under a page header with a logo and a page number. The second test makes a long
 * wrapped list that must spill over pages, and the last expects an unwritable path to throw.
 */
#include "reports/ui/report_renderer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <sstream>

#include "reports/ui/pdf_file.h"
#include "support/temp_dir.h"
#include "support/ui/pdf_text.h"

namespace lurpa::reports::ui {
namespace {

using test::occurrences;
using test::pdfInfo;
using test::pdfPages;
using test::pdfText;

// Takes the cell by value and returns the positioned copy.
Cell at(Cell c, double left, double width) {
    c.left = left;
    c.width = width;
    return c;
}

Cell text(std::string t, double left, double width) {
    Cell c;
    c.text = std::move(t);
    return at(c, left, width);
}

Cell field(std::string name, double left, double width, Format format = Format::Text) {
    Cell c;
    c.content = Content::Field;
    c.field = std::move(name);
    c.format = format;
    return at(c, left, width);
}

// A summary cell totalling the named field as money, right aligned.
Cell sum(std::string name, double left, double width) {
    Cell c;
    c.content = Content::Sum;
    c.field = std::move(name);
    c.format = Format::Money;
    c.align = Align::Right;
    return at(c, left, width);
}

Band band(std::vector<Cell> cells) {
    Band b;
    b.cells = std::move(cells);
    return b;
}

// One side of a statement: its title, its rows and their total.
List side(const char* titulo, const std::vector<std::pair<std::string, const char*>>& linhas, double left) {
    List list;
    // Two columns, NOME and VALOR. Each value is parsed from text with a comma as decimal
    // separator and the result is dereferenced, so every string passed in must parse.
    list.data = db::DataSet({{"NOME"}, {"VALOR"}});
    for (const auto& [nome, valor] : linhas) list.data.addRow({nome, *Decimal::parse(valor)});
    list.left = left;
    // Width 90 with lefts of 0 and 100 keeps the two sides apart.
    list.width = 90;
    list.header = band({text(titulo, 0, 60)});
    list.detail = band({field("NOME", 0, 60), field("VALOR", 60, 30, Format::Money)});
    // cells[1] is the VALOR field, so amounts line up on the right.
    list.detail->cells[1].align = Align::Right;
    list.summary = band({text("TOTAL GERAL", 0, 60), sum("VALOR", 60, 30)});
    return list;
}

// A 40 by 20 PNG built in memory, giving the report exactly one image for pdfimages to count.
std::string pngLogo() {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

Report balancete() {
    Report r;
    r.title = "Balancete";
    r.paper = Paper::Letter;
    Cell logo;
    logo.content = Content::Image;
    logo.image = pngLogo();
    logo.width = 20;
    logo.height = 10;
    // As a PageNumber cell its {page} and {pages} are filled in, here giving Folha 1/1.
    Cell pagina = text("Folha {page}/{pages}", 150, 45);
    pagina.content = Content::PageNumber;
    r.pageHeader = band({logo, text("BALANCETE FINANCEIRO", 25, 100), pagina});
    r.pageHeader->height = 12;
    // RECEITAS has two rows totalling 1234,5 + 10 = 1.244,50. DESPESAS has one row of 999,99, so
    // it is the shorter side.
    r.lists.push_back(side("RECEITAS", {{"IMPOSTOS", "1234,5"}, {"TAXAS", "10"}}, 0));
    r.lists.push_back(side("DESPESAS", {{"PESSOAL", "999,99"}}, 100));
    r.summary = band({text("ASSINATURAS", 0, 100)});
    r.pageFooter = band({text("rodapé", 0, 50)});
    return r;
}

TEST(ReportRenderer, ListsSideBySideWithTheirTotalsHeaderLogoAndLetterPaper) {
    test::TempDir dir;
    const auto pdf = dir.path() / "balancete.pdf";
    writePdfFile(balancete(), pdf);

    EXPECT_EQ(pdfPages(pdf), 1);
    // Letter paper is 612 x 792 points.
    EXPECT_NE(pdfInfo(pdf, "Page size").find("612 x 792"), std::string::npos) << pdfInfo(pdf, "Page size");
    EXPECT_EQ(occurrences(test::commandOutput("pdfimages -list '" + pdf.string() + "'"), "image"), 1);

    // Each line of the layout holds both sides.
    const std::string texto = pdfText(pdf, true);
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    // Leading blanks are stripped and blank lines dropped, because -layout pads lines with spaces
    // to keep columns.
    for (std::string l; std::getline(in, l);)
        if (l.find_first_not_of(' ') != std::string::npos) linhas.push_back(l.substr(l.find_first_not_of(' ')));
    // True when some line holds a before b, that is, the two were printed side by side, left then
    // right.
    const auto linhaCom = [&](const std::string& a, const std::string& b) {
        return std::any_of(linhas.begin(), linhas.end(), [&](const std::string& l) {
            const auto pa = l.find(a), pb = l.find(b);
            return pa != std::string::npos && pb != std::string::npos && pa < pb;
        });
    };
    EXPECT_TRUE(linhaCom("RECEITAS", "DESPESAS")) << texto;
    EXPECT_TRUE(linhaCom("IMPOSTOS", "PESSOAL")) << texto;
    EXPECT_TRUE(linhaCom("1.234,50", "999,99")) << texto;
    // The shorter side's total comes right under its last row, beside the longer side's row.
    EXPECT_TRUE(linhaCom("TAXAS", "TOTAL GERAL")) << texto;
    // The longer side's total prints as 1.244,50, with a thousands dot and two decimals.
    EXPECT_TRUE(linhaCom("TOTAL GERAL", "1.244,50")) << texto;
    for (const char* s : {"BALANCETE FINANCEIRO", "Folha 1/1", "ASSINATURAS", "rodapé"})
        EXPECT_EQ(occurrences(texto, s), 1) << s << "\n" << texto;
    // The signatures come after the longer side's total.
    EXPECT_GT(texto.find("ASSINATURAS"), texto.find("1.244,50"));
}

TEST(ReportRenderer, WrappedCellsGrowAndRowsFlowOntoNewPagesNumberedOfTheTotal) {
    Report r;
    r.title = "Longo";
    r.margins = {10, 10, 10, 10};
    Cell pagina = text("Página {page} de {pages}", 0, 60);
    pagina.content = Content::PageNumber;
    r.pageHeader = band({pagina});
    r.pageFooter = band({text("fim da página", 0, 60)});
    List list;
    list.data = db::DataSet({{"N"}, {"TEXTO"}});
    std::string longo;
    for (int w = 0; w < 60; ++w) longo += "palavra" + std::to_string(w) + " ";
    // Each text begins with linhaN and a space, so linha1 is counted without also matching
    // linha10.
    for (int i = 0; i < 40; ++i) list.data.addRow({std::int64_t{i}, "linha" + std::to_string(i) + " " + longo});
    Cell memo = field("TEXTO", 20, 170);
    memo.wrap = true;
    list.detail = band({field("N", 0, 15, Format::Digits), memo});
    // Digits with 3 digits pads N, so 7 prints as 007 and 12 as 012, which the loop below counts.
    list.detail->cells[0].digits = 3;
    r.lists.push_back(std::move(list));

    test::TempDir dir;
    const auto pdf = dir.path() / "longo.pdf";
    writePdfFile(r, pdf);
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 4);  // 40 rows of five lines each do not fit in three pages
    const std::string texto = pdfText(pdf);
    for (int p = 1; p <= pages; ++p)
        EXPECT_EQ(occurrences(texto, "Página " + std::to_string(p) + " de " + std::to_string(pages)), 1) << p;
    EXPECT_EQ(occurrences(texto, "fim da página"), pages);
    // Every row once, whole: no line of a grown cell is cut off at a page's end.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(occurrences(texto, "linha" + std::to_string(i) + " "), 1) << i;
        EXPECT_EQ(occurrences(texto, (i < 10 ? "00" : "0") + std::to_string(i)), 1) << i;
    }
    // palavra59 ends every row, so forty copies mean no row lost its last line.
    EXPECT_EQ(occurrences(texto, "palavra59"), 40);
}

TEST(ReportRenderer, AnUnwritableFileIsAnError) {
    Report r;
    // One empty list is enough. The write into a folder that does not exist must throw
    // std::runtime_error.
    r.lists.push_back({});
    EXPECT_THROW(writePdfFile(r, "/nonexistent-folder/relatorio.pdf"), std::runtime_error);
}

}  // namespace
}  // namespace lurpa::reports::ui
