/*
 * Tests how printedBands turns a List into its sequence of printed bands: the list header, group
 * headers and footers, detail rows and the summary, each with its cell texts. The helpers build
 * cells and bands with one kind of content each. The first test uses a two-level grouping over
 * despesas(), and lines() turns the output into comparable strings. The other tests check an empty
 * list, rejection of unknown columns, and staticBand, which fills a band without reading any row.
 */
#include "reports/layer/band_stream.h"

#include <gtest/gtest.h>

#include <map>

namespace lurpa::reports {
namespace {

Cell field(std::string name, Format format = Format::Text) {
    Cell c;
    c.content = Content::Field;
    c.field = std::move(name);
    c.format = format;
    return c;
}

// A Sum cell always prints in Money format, so totals show two decimals and thousands dots, e.g.
// 1010.25 as "1.010,25".
Cell sum(std::string name) {
    Cell c;
    c.content = Content::Sum;
    c.field = std::move(name);
    c.format = Format::Money;
    return c;
}

// Only the text is set, so the content keeps Cell's default; the tests rely on that default
// printing the text as written.
Cell text(std::string t) {
    Cell c;
    c.text = std::move(t);
    return c;
}

Band band(std::vector<Cell> cells) {
    Band b;
    b.cells = std::move(cells);
    return b;
}

// Unit and project of each row, with its amount: two units, the first with two projects.
db::DataSet despesas() {
    db::DataSet d({{"UNIDADE"}, {"PROJETO"}, {"FICHA"}, {"VALOR"}});
    // The "->" project is the only one whose header the first test hides, so this row shows a
    // group that prints its footer without its header.
    d.addRow({std::string("01"), std::string("->"), std::int64_t{7}, *Decimal::parse("10,50")});
    d.addRow({std::string("01"), std::string("2001"), std::int64_t{12}, *Decimal::parse("1000")});
    d.addRow({std::string("01"), std::string("2001"), std::int64_t{13}, *Decimal::parse("-0,25")});
    d.addRow({std::string("02"), std::string("2002"), std::int64_t{20}, *Decimal::parse("5")});
    return d;
}

// The printed texts, one line per band: the band's name, then its texts.
std::vector<std::string> lines(const std::vector<PrintedBand>& bands, const std::map<const Band*, std::string>& names) {
    std::vector<std::string> out;
    for (const PrintedBand& b : bands) {
        // at() throws if a printed band has no name in the map, so an unexpected band fails the
        // test.
        std::string line = names.at(b.band);
        for (const std::string& t : b.texts) line += "|" + t;
        out.push_back(line);
    }
    return out;
}

TEST(PrintedBands, NestedGroupsPrintHeadersAndFootersWithTheirSums) {
    List list;
    list.data = despesas();
    list.header = band({text("FICHA"), text("VALOR")});
    // The unit group comes first and is the outer one. Its header sums VALOR over the whole group
    // before printing its rows, as the expected "01|1.010,25" line shows.
    list.groups.push_back({"UNIDADE", band({field("UNIDADE"), sum("VALOR")}), band({text("TOTAL"), sum("VALOR")})});
    Group projeto{"PROJETO", band({field("PROJETO")}), band({text("SOMA"), sum("VALOR")})};
    // The predicate sees the group's row. Returning false hides only this header; the "soma"
    // footer of the same group still prints.
    projeto.header->visible = [](const db::Row& r) { return r["PROJETO"].asString() != "->"; };
    list.groups.push_back(projeto);
    list.detail = band({field("FICHA", Format::Digits), field("VALOR", Format::Money)});
    // With Digits format and four digits, FICHA 7 prints as "0007".
    list.detail->cells[0].digits = 4;
    list.summary = band({text("TOTAL GERAL"), sum("VALOR")});

    // The keys are addresses of the list's own bands. They are taken after the last push_back into
    // groups, because a later push_back could reallocate that vector and move the bands.
    const std::map<const Band*, std::string> names{
        {&*list.header, "cabecalho"},         {&*list.groups[0].header, "unidade"},
        {&*list.groups[0].footer, "total"},   {&*list.groups[1].header, "projeto"},
        {&*list.groups[1].footer, "soma"},    {&*list.detail, "linha"},
        {&*list.summary, "geral"},
    };
    // Totals traced: unit 01 is 10,50 + 1000 − 0,25 = 1.010,25; project 2001 is 1000 − 0,25 =
    // 999,75; the grand total adds unit 02's 5 to reach 1.015,25.
    EXPECT_EQ(lines(printedBands(list), names), (std::vector<std::string>{
                                                    "cabecalho|FICHA|VALOR",
                                                    "unidade|01|1.010,25",
                                                    "linha|0007|10,50",  // the "->" project prints no header
                                                    "soma|SOMA|10,50",
                                                    "projeto|2001",
                                                    "linha|0012|1.000,00",
                                                    "linha|0013|-0,25",
                                                    "soma|SOMA|999,75",
                                                    "total|TOTAL|1.010,25",
                                                    "unidade|02|5,00",
                                                    "projeto|2002",
                                                    "linha|0020|5,00",
                                                    "soma|SOMA|5,00",
                                                    "total|TOTAL|5,00",
                                                    "geral|TOTAL GERAL|1.015,25",
                                                }));
}

TEST(PrintedBands, AListWithoutRowsPrintsItsHeaderAndZeroTotals) {
    List list;
    list.data = db::DataSet({{"VALOR"}});
    list.header = band({text("VALOR")});
    // A group with no footer, on data with no rows, adds nothing to the output.
    list.groups.push_back({"VALOR", band({field("VALOR")}), std::nullopt});
    list.detail = band({field("VALOR")});
    list.summary = band({text("TOTAL"), sum("VALOR")});
    const auto bands = printedBands(list);
    // With no rows, only the list header and the summary print. The summary's sum is zero, shown
    // as "0,00".
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].texts, std::vector<std::string>{"VALOR"});
    EXPECT_EQ(bands[1].texts, (std::vector<std::string>{"TOTAL", "0,00"}));
}

TEST(PrintedBands, AnUnknownColumnIsRefusedAndStaticBandsReadNoRow) {
    List list;
    list.data = despesas();
    // Column names are checked against the data, so a missing detail field throws
    // invalid_argument.
    list.detail = band({field("NAO_EXISTE")});
    EXPECT_THROW(printedBands(list), std::invalid_argument);
    list.detail = band({field("FICHA")});
    // A missing group column is refused in the same way, even when the group has neither header
    // nor footer.
    list.groups.push_back({"NAO_EXISTE", std::nullopt, std::nullopt});
    EXPECT_THROW(printedBands(list), std::invalid_argument);

    Cell pagina = text("Página {page} de {pages}");
    pagina.content = Content::PageNumber;
    const Band rodape = band({pagina, field("FICHA"), sum("VALOR")});
    // staticBand leaves the page-number text unexpanded, prints an empty string for the field and
    // 0,00 for the sum.
    EXPECT_EQ(staticBand(rodape).texts, (std::vector<std::string>{"Página {page} de {pages}", "", "0,00"}));
}

}  // namespace
}  // namespace lurpa::reports
