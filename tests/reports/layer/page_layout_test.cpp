/*
 * Tests how PageLayout places bands on pages and how memory_source helpers reshape a DataSet.
 * dumpPages writes one "=== Página n de m" line per page, then each band's cell texts joined by "
 * | ". Bands of a second list placed beside the first are prefixed with "»". base() supplies the
 * page-number header that each page repeats. The tests cover nested groups, side-by-side lists,
 * list flow between pages, page breaks, wrapped text, and client-side sorting and computed
 * columns.
 */
#include "reports/layer/page_layout.h"

#include <gtest/gtest.h>

#include "reports/layer/memory_source.h"

namespace lurpa::reports {
namespace {

// Every helper cell is 40 wide, so two cells fit side by side in the 90-wide lists used below.
Cell text(std::string t, double width = 40) {
    Cell c;
    c.text = std::move(t);
    c.width = width;
    return c;
}

Cell field(std::string name, Format format = Format::Text) {
    Cell c;
    c.content = Content::Field;
    c.field = std::move(name);
    c.format = format;
    c.width = 40;
    return c;
}

Cell sum(std::string name) {
    Cell c = field(std::move(name), Format::Money);
    c.content = Content::Sum;
    return c;
}

// The height is in the same unit as the margins: 5 per band unless a test passes another value.
Band band(std::vector<Cell> cells, double height = 5) {
    Band b;
    b.cells = std::move(cells);
    b.height = height;
    return b;
}

db::DataSet rows(const std::vector<std::pair<std::string, const char*>>& nomesEValores) {
    db::DataSet d({{"NOME"}, {"VALOR"}});
    for (const auto& [nome, valor] : nomesEValores) d.addRow({nome, *Decimal::parse(valor)});
    return d;
}

// The page-number cell prints its text with {page} and {pages} replaced, e.g. "Página 1 de 2".
Report base() {
    Report r;
    r.title = "teste";
    Cell pagina = text("Página {page} de {pages}");
    pagina.content = Content::PageNumber;
    r.pageHeader = band({pagina});
    return r;
}

TEST(PageLayout, NestedGroupsShowSumsInHeadersAndFootersAndHideTheDetail) {
    db::DataSet d({{"UNIDADE"}, {"PROJETO"}, {"VALOR"}});
    d.addRow({std::string("01"), std::string("->"), *Decimal::parse("10")});
    d.addRow({std::string("01"), std::string("2001"), *Decimal::parse("1000")});
    d.addRow({std::string("01"), std::string("2001"), *Decimal::parse("0,5")});
    d.addRow({std::string("02"), std::string("2002"), *Decimal::parse("5")});
    Report r = base();
    List l;
    l.data = d;
    l.groups.push_back({"UNIDADE", band({field("UNIDADE"), sum("VALOR")}), band({text("TOTAL"), sum("VALOR")})});
    // The project group has no footer, and the list has no detail band, so only group headers, the
    // unit footer and the summary print.
    Group projeto{"PROJETO", band({field("PROJETO"), sum("VALOR")}), std::nullopt};
    projeto.header->visible = [](const db::Row& row) { return row["PROJETO"].asString() != "->"; };
    l.groups.push_back(projeto);
    l.summary = band({text("TOTAL GERAL"), sum("VALOR")});
    r.lists.push_back(l);
    // Unit 01 sums 10 + 1000 + 0,5 = 1.010,50, and project 2001 sums 1000 + 0,5 = 1.000,50. The
    // "->" project's header is hidden, so no line for it appears.
    EXPECT_EQ(dumpPages(r),
              "=== Página 1 de 1\n"
              "Página 1 de 1\n"
              "01 | 1.010,50\n"
              "2001 | 1.000,50\n"
              "TOTAL | 1.010,50\n"
              "02 | 5,00\n"
              "2002 | 5,00\n"
              "TOTAL | 5,00\n"
              "TOTAL GERAL | 1.015,50\n");
}

// Two lists side by side, of different lengths, each with its total; the report's summary
// (the signatures) under the longer one.
TEST(PageLayout, SideBySideListsFlowEachOnItsOwnAndTheSummaryGoesUnderTheLonger) {
    Report r = base();
    List receitas;
    receitas.data = rows({{"IPTU", "10"}, {"ISS", "20"}, {"ITBI", "5"}});
    receitas.detail = band({field("NOME"), field("VALOR", Format::Money)});
    receitas.summary = band({text("TOTAL"), sum("VALOR")});
    receitas.width = 90;
    // Copying receitas gives despesas the same bands and width. Only its data and its left offset
    // change below.
    List despesas = receitas;
    despesas.data = rows({{"PESSOAL", "7"}});
    // Starting at 95, past receitas' 0–90 span, puts despesas beside receitas rather than below
    // it.
    despesas.left = 95;
    r.lists = {receitas, despesas};
    r.summary = band({text("ASSINATURA")});
    // Lines are ordered by height on the page, so despesas' single row and total sit between
    // receitas' rows. The report summary follows receitas' TOTAL (10 + 20 + 5 = 35), the lower of
    // the two list ends.
    EXPECT_EQ(dumpPages(r),
              "=== Página 1 de 1\n"
              "Página 1 de 1\n"
              "IPTU | 10,00\n"
              "» PESSOAL | 7,00\n"
              "ISS | 20,00\n"
              "» TOTAL | 7,00\n"
              "ITBI | 5,00\n"
              "TOTAL | 35,00\n"
              "ASSINATURA\n");
}

// A wide list printed as successive sets of columns, each from a new page, repeating the
// title column; a fixed text below the last.
TEST(PageLayout, ListsFlowBelowOrFromANewPage) {
    Report r = base();
    db::DataSet d({{"NOME"}, {"JAN"}, {"FEV"}});
    d.addRow({std::string("RECEITA"), *Decimal::parse("1"), *Decimal::parse("2")});
    for (const char* mes : {"JAN", "FEV"}) {
        List l;
        // As the expected dump shows, the first list starts on page 1, with no blank page before
        // it. The second list starts page 2.
        l.flow = Flow::NewPage;
        l.data = d;
        l.header = band({text("TÍTULOS"), text(mes)});
        l.detail = band({field("NOME"), field(mes, Format::Money)});
        r.lists.push_back(l);
    }
    List fixo;
    fixo.flow = Flow::Below;
    // The fixed list has a single column and no rows, so only its header prints. It is placed
    // below the FEV list on page 2.
    fixo.data = db::DataSet({{"_"}});
    fixo.header = band({text("DECLARAMOS")});
    r.lists.push_back(fixo);
    EXPECT_EQ(dumpPages(r),
              "=== Página 1 de 2\n"
              "Página 1 de 2\n"
              "TÍTULOS | JAN\n"
              "RECEITA | 1,00\n"
              "=== Página 2 de 2\n"
              "Página 2 de 2\n"
              "TÍTULOS | FEV\n"
              "RECEITA | 2,00\n"
              "DECLARAMOS\n");
}

TEST(PageLayout, BandsThatDoNotFitStartTheNextPage) {
    Report r = base();
    r.margins = {10, 10, 10, 10};
    List l;
    db::DataSet d({{"N"}});
    for (int i = 1; i <= 60; ++i) d.addRow({std::int64_t{i}});
    l.data = d;
    l.detail = band({field("N")}, 5);
    r.lists.push_back(l);
    const PageLayout layout(r, estimatedTextHeight());
    // 297 - 20 of margins - 5 of header: 54 bands of 5 mm on the first page.
    ASSERT_EQ(layout.pageCount(), 2);
    // Page 1 holds the repeated page header plus 54 detail bands. The other 6 of the 60 rows go to
    // page 2.
    EXPECT_EQ(layout.page(0).size(), 1u + 54u);
    // Index 0 of page 1 is its page header, so index 1 is the first row that did not fit, N = 55.
    EXPECT_EQ(layout.cellText(layout.page(1)[1], 0, 1), "55");
    EXPECT_EQ(layout.cellText(layout.page(1)[0], 0, 1), "Página 2 de 2");
}

TEST(PageLayout, AWrappedTextMakesItsBandTaller) {
    Report r = base();
    List l;
    // The 200-character name cannot fit in one 40-wide line, so wrapping must grow its band. The
    // short name stays at the band's height.
    l.data = rows({{std::string(200, 'x'), "1"}, {"curto", "2"}});
    Band detalhe = band({field("NOME")}, 4);
    detalhe.cells[0].wrap = true;
    l.detail = detalhe;
    r.lists.push_back(l);
    const PageLayout layout(r, estimatedTextHeight());
    const auto page = layout.page(0);
    ASSERT_EQ(page.size(), 3u);
    // The first detail band must grow to more than three times the height of the unwrapped one.
    EXPECT_GT(page[1].height, 3 * page[2].height);
    // The next band starts exactly where the taller one ends, with no overlap or gap.
    EXPECT_DOUBLE_EQ(page[2].top, page[1].top + page[1].height);
}

TEST(MemorySource, SortsOnTheClientAndAddsComputedFields) {
    db::DataSet d({{"NOME"}, {"VALOR"}});
    d.addRow({std::string("B"), std::int64_t{2}});
    d.addRow({std::string("A"), *Decimal::parse("2,5")});
    // As the expected order shows, the null name sorts before every text and prints as an empty
    // string.
    d.addRow({db::Null{}, std::int64_t{1}});
    d.addRow({std::string("A"), std::int64_t{-1}});
    const db::DataSet porNome = sortedBy(d, {"NOME", "VALOR"});
    std::vector<std::string> nomes;
    for (const db::Row row : porNome) nomes.push_back(row["NOME"].asString() + "=" + row["VALOR"].asString());
    // The tie between the two "A" rows is broken by VALOR, comparing the integer −1 with the
    // decimal 2,5.
    EXPECT_EQ(nomes, (std::vector<std::string>{"=1", "A=-1", "A=2,5", "B=2"}));
    EXPECT_THROW(sortedBy(d, {"NAO_EXISTE"}), std::invalid_argument);

    // The computed column is evaluated per row of the unsorted data and added after the existing
    // columns, giving three columns.
    const db::DataSet dobro = withComputedFields(d, {{"DOBRO", [](const db::Row& row) -> db::Value {
                                                         return row["VALOR"].asDecimal() + row["VALOR"].asDecimal();
                                                     }}});
    // Row 1 of the unsorted data is "A" with 2,5, so DOBRO is 5, printed without decimals.
    EXPECT_EQ(dobro.row(1)["DOBRO"].asString(), "5");
    EXPECT_EQ(dobro.columns().size(), 3u);
}

}  // namespace
}  // namespace lurpa::reports
