#pragma once
// The description of a printed report, as banded reports are built: a page header and footer
// on every page, a title band on the first, lists of rows (side by side, one after another,
// or each from a new page) with nested groups whose headers and footers carry sums, a detail band per row and a
// summary band. It knows no widget and no painter: the statements compute their data in the
// core and describe their layout here; the report layer of the desktop lays the bands out on
// pages and paints them (preview, printer, PDF).
//
// Positions and sizes are millimetres: a cell's from its band's top-left corner, a band's
// from the page's left margin.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/dataset.h"

namespace lurpa::reports {

enum class Paper { A4, Letter };
enum class Orientation { Portrait, Landscape };
enum class Align { Left, Center, Right };

struct Margins {
    double left = 10, top = 10, right = 10, bottom = 10;
};

struct Font {
    double points = 8;
    bool bold = false;
    bool italic = false;
};

enum class Content {
    Text,        // `text` as given
    Field,       // the value of column `field` of the band's row
    Sum,         // the sum of column `field` over the band's rows: its group's, or its list's
    PageNumber,  // `text` with "{page}" and "{pages}" replaced by the page number and count
    Image,       // the picture whose encoded bytes (PNG, JPEG, BMP) are `image`, fitted in the cell
};

enum class Format {
    Text,    // the value read as text ("dd/mm/yyyy" dates, decimal comma)
    Money,   // "#,0.00;-#,0.00": 1.234,50 and -1.234,50
    Digits,  // a whole number with `digits` digits at least, zeros on the left
};

struct Cell {
    Content content = Content::Text;
    std::string text;
    std::string field;
    std::string image;
    Format format = Format::Text;
    int digits = 0;
    double left = 0, top = 0, width = 0, height = 4;
    Font font;
    Align align = Align::Left;
    bool wrap = false;   // breaks its text into lines at its width, and the band grows to hold them
    bool frame = false;  // a box around the cell
    bool blankWhenNull = false;  // a field whose value is null prints nothing (not "0,00")
};

struct Band {
    double height = 5;  // the least height; a wrapping cell makes it taller
    std::vector<Cell> cells;
    bool lineAbove = false;  // a rule across the band's width
    bool lineBelow = false;
    // Printed only for the rows it accepts (a group's first row for its header); empty: always.
    std::function<bool(const db::Row&)> visible;
};

struct Group {
    std::string field;  // a new group starts where this column's value changes
    std::optional<Band> header;
    std::optional<Band> footer;
};

// Where a list starts, after the lists before it.
enum class Flow {
    Beside,   // beside the list before it, from the same height (two independent lists)
    Below,    // under everything printed so far (several data sets one after another)
    NewPage,  // at the top of a new page (a further set of columns of a wide data set)
};

struct List {
    db::DataSet data;
    Flow flow = Flow::Beside;  // the first list starts at the top of the body whatever it says
    double left = 0;   // from the left margin: two lists side by side start at different places
    double width = 0;  // 0: the page's width inside the margins
    std::optional<Band> header;   // once, above the list's first row (column titles)
    std::vector<Group> groups;    // outermost first; the rows must come sorted by them
    std::optional<Band> detail;   // once per row; absent when only the groups' bands print
    std::optional<Band> summary;  // once, after the last row, with the list's sums
};

struct Report {
    std::string title;  // the document's name: the preview's caption, the PDF's title
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    Margins margins;
    std::optional<Band> pageHeader;
    std::optional<Band> titleBand;   // once, under the first page's header
    std::vector<List> lists;         // placed in order, each as its flow says
    std::optional<Band> summary;     // once, after the lowest list (signatures)
    std::optional<Band> pageFooter;
};

struct SizeMm {
    double width = 0, height = 0;
};

// The sheet's size in millimetres, turned as the report is.
SizeMm pageSize(Paper paper, Orientation orientation);

// The width inside the margins.
double bodyWidth(const Report& report);

}  // namespace lurpa::reports
