#pragma once
// A report laid out on pages: the page header at the top of every page, the title band under
// the first one, the lists' bands flowing down the pages (beside, below or after one another
// as each list's flow says), the report's summary under the lowest list, the page footer at
// the bottom of every page. How tall a wrapped text is depends on the fonts of the device
// that prints it: the caller measures; the layer places.
//
// The text dump of the pages (dump()) shows what each page prints, band by band, so that the
// statements are checked without painting.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/layer/band_stream.h"
#include "reports/layer/report.h"

namespace lurpa::reports {

// The height in millimetres of text broken into lines at the cell's width, in the cell's font.
using TextHeight = std::function<double(const Cell& cell, const std::string& text)>;

// A measure with no device: a line holds as many characters as an average glyph of the font
// lets in the width. For the dump and the tests; the painters measure with their fonts.
TextHeight estimatedTextHeight();

// The width in millimetres of a line of text in the font, as a common sans-serif font draws
// it: what the tests check a heading against its column with.
double estimatedTextWidth(const Font& font, std::string_view text);

struct PlacedBand {
    const PrintedBand* band = nullptr;
    double left = 0, top = 0, width = 0, height = 0;  // millimetres on the sheet
};

class PageLayout {
public:
    // Keeps a reference to the report, which must outlive the layout.
    PageLayout(const Report& report, TextHeight measure);
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    int pageCount() const { return static_cast<int>(pages_.size()); }

    // Everything page index prints, from the top: the page header, the title band on the first
    // page, the bands of the lists and the summary, the page footer.
    std::vector<PlacedBand> page(int index) const;

    // The text a cell of a placed band prints on page index: a page number filled in.
    std::string cellText(const PlacedBand& placed, std::size_t cell, int index) const;

    // One line per page ("=== Página 1 de 2") and one line per band under it, in the order
    // of the page from the top (the left one first at the same height): the band's non-empty
    // texts joined by " | ", preceded by "» " when the band sits right of the left margin.
    std::string dump() const;

private:
    double bandHeight(const PrintedBand& band) const;
    double bodyTop(int page) const;
    double bodyBottom() const;
    std::vector<PlacedBand>& pageAt(int index);
    void place(const std::vector<PrintedBand>& bands, double left, double width, int& page, double& top);
    void layOut();

    const Report& report_;
    TextHeight measure_;
    std::optional<PrintedBand> pageHeader_, titleBand_, pageFooter_;
    double headerHeight_ = 0, titleHeight_ = 0, footerHeight_ = 0;
    std::vector<PrintedBand> summary_;
    std::vector<std::vector<PrintedBand>> lists_;
    std::vector<std::vector<PlacedBand>> pages_;
};

// The dump of the report laid out with the estimated measure.
std::string dumpPages(const Report& report);

}  // namespace lurpa::reports
