/*
 * Turns a Report into pages of placed bands. The constructor resolves every band's texts once and
 * measures the fixed bands. layOut then flows each list's bands down the pages from where the
 * list's flow puts it, and places the report's summary under the lowest point reached. Each call
 * to page() adds the page header, the first page's title and the footer around the stored bands.
 * cellText fills in page numbers only at that point, because the page count is known only after
 * layout. Heights come from the TextHeight the caller passes; the estimated measures below need no
 * device.
 */
#include "reports/layer/page_layout.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"

namespace lurpa::reports {
namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so an 8-point font is about 2.82 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;
// Room under a wrapped text, so that its last line does not touch the band's rule.
constexpr double kWrapPaddingMm = 0.8;

std::optional<PrintedBand> staticBandOf(const std::optional<Band>& band) {
    if (!band) return std::nullopt;
    return staticBand(*band);
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The advance of a character in ems, as a common sans-serif font draws it (Arial's widths,
// rounded): narrow punctuation and i/l, digits, lower and upper case, the widest capitals.
double emsOf(char32_t c, bool bold) {
    if (c == ' ' || c == '.' || c == ',' || c == ':' || c == ';' || c == '\'' || c == '|' || c == 'i' || c == 'l' ||
        c == 'I' || c == 'j' || c == 'f' || c == 't' || c == '!' || c == '/' || c == '(' || c == ')' || c == '-')
        return bold ? 0.333 : 0.278;
    if (c == 'M' || c == 'W' || c == 'm' || c == 'w') return bold ? 0.89 : 0.833;
    if (c >= '0' && c <= '9') return 0.556;
    // Code points 0xC0 to 0xDE, except 0xD7, also count as capitals.
    const bool upper = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    if (upper) return bold ? 0.722 : 0.667;
    return bold ? 0.556 : 0.5;
}

}  // namespace

double estimatedTextWidth(const Font& font, std::string_view text) {
    double ems = 0;
    for (std::size_t pos = 0; pos < text.size();) ems += emsOf(decodeUtf8(text, pos), font.bold);
    // Example: "Total" at 8 points, not bold, is 0.667 + 0.5 + 0.278 + 0.5 + 0.278 = 2.223 ems,
    // times 2.822 mm, which is about 6.27 mm.
    return ems * font.points * kMmPerPoint;
}

TextHeight estimatedTextHeight() {
    return [](const Cell& cell, const std::string& text) {
        // An average glyph is taken as half the font size and a line as 1.15 times it. At 8 points
        // a glyph is about 1.41 mm and a line about 3.25 mm, so a 40 mm cell holds 28 characters
        // per line.
        const double glyph = cell.font.points * kMmPerPoint * 0.5;
        const double line = cell.font.points * kMmPerPoint * 1.15;
        // At least one character per line, so a zero or tiny width never divides by zero.
        const auto perLine = std::max<std::size_t>(1, static_cast<std::size_t>(cell.width / glyph));
        std::size_t lines = 0;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = text.find_first_of("\r\n", start);
            const std::size_t length = utf8Length(text.substr(start, end == std::string::npos ? end : end - start));
            // Each hard line takes at least one line even when empty. A 60-character line in a
            // 28-per-line cell takes (60 + 27) / 28 = 3 lines.
            lines += std::max<std::size_t>(1, (length + perLine - 1) / perLine);
            if (end == std::string::npos) break;
            // A CRLF pair counts as one break, not two.
            start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
        return static_cast<double>(lines) * line;
    };
}

PageLayout::PageLayout(const Report& report, TextHeight measure)
    : report_(report),
      measure_(std::move(measure)),
      pageHeader_(staticBandOf(report.pageHeader)),
      titleBand_(staticBandOf(report.titleBand)),
      pageFooter_(staticBandOf(report.pageFooter)) {
    // The fixed bands are measured once here, and page() reuses these heights on every page.
    headerHeight_ = pageHeader_ ? bandHeight(*pageHeader_) : 0.0;
    titleHeight_ = titleBand_ ? bandHeight(*titleBand_) : 0.0;
    footerHeight_ = pageFooter_ ? bandHeight(*pageFooter_) : 0.0;
    // The summary is held as a one-band vector so that place() can flow it like a list.
    if (report.summary) summary_.push_back(staticBand(*report.summary));
    for (const List& list : report.lists) lists_.push_back(printedBands(list));
    layOut();
}

double PageLayout::bandHeight(const PrintedBand& band) const {
    double height = band.band->height;
    for (std::size_t i = 0; i < band.texts.size(); ++i) {
        const Cell& cell = band.band->cells[i];
        // Only a wrapping cell with text can make the band taller; the band's own height stays the
        // minimum.
        if (!cell.wrap || band.texts[i].empty()) continue;
        // Example: a cell at top 1 whose text measures 6.5 mm makes a 5 mm band 1 + 6.5 + 0.8 =
        // 8.3 mm tall.
        height = std::max(height, cell.top + measure_(cell, band.texts[i]) + kWrapPaddingMm);
    }
    return height;
}

double PageLayout::bodyTop(int page) const {
    // Only page 0 has the title band under the page header.
    return report_.margins.top + headerHeight_ + (page == 0 ? titleHeight_ : 0.0);
}

double PageLayout::bodyBottom() const {
    const double sheet = pageSize(report_.paper, report_.orientation).height;
    return sheet - report_.margins.bottom - footerHeight_;
}

std::vector<PlacedBand>& PageLayout::pageAt(int index) {
    // Grows pages_ so that a list can be placed past the last page; any page skipped over stays
    // empty.
    if (static_cast<int>(pages_.size()) <= index) pages_.resize(static_cast<std::size_t>(index) + 1);
    return pages_[static_cast<std::size_t>(index)];
}

// Bands go down the page while they fit; one that does not starts the next page. A band
// taller than a whole page is printed as far as the page goes.
void PageLayout::place(const std::vector<PrintedBand>& bands, double left, double width, int& page, double& top) {
    for (const PrintedBand& band : bands) {
        const double height = bandHeight(band);
        // The second test keeps a band taller than the body from moving on page after page: at the
        // body's top it is placed anyway and runs past the bottom.
        if (top + height > bodyBottom() && top > bodyTop(page)) {
            ++page;
            top = bodyTop(page);
        }
        // Stores a pointer into lists_ or summary_. Neither vector changes after the constructor,
        // so the pointers stay valid for the layout's life.
        pageAt(page).push_back({&band, left, top, width, height});
        top += height;
    }
}

void PageLayout::layOut() {
    const double left = report_.margins.left;
    const double width = bodyWidth(report_);
    // Where the current row of lists starts, and the lowest point printed so far.
    int rowPage = 0, lowestPage = 0;
    double rowTop = bodyTop(0), lowestTop = rowTop;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const List& list = report_.lists[i];
        // Beside keeps the previous row's start, so the list begins at the same page and height as
        // the list before it.
        if (i > 0 && list.flow == Flow::Below) {
            rowPage = lowestPage;
            rowTop = lowestTop;
        } else if (i > 0 && list.flow == Flow::NewPage) {
            rowPage = lowestPage + 1;
            rowTop = bodyTop(rowPage);
        }
        int page = rowPage;
        double top = rowTop;
        place(lists_[i], left + list.left, list.width > 0 ? list.width : width - list.left, page, top);
        // The lowest point is compared by page first and then by height, so a list that ends on a
        // later page counts as lower whatever its top.
        if (page > lowestPage || (page == lowestPage && top > lowestTop)) {
            lowestPage = page;
            lowestTop = top;
        }
    }
    // The summary starts under the lowest list, and placing it moves lowestPage and lowestTop on
    // with it.
    place(summary_, left, width, lowestPage, lowestTop);
    pageAt(lowestPage);  // a report with no row still prints its page
}

std::vector<PlacedBand> PageLayout::page(int index) const {
    const double left = report_.margins.left;
    const double width = bodyWidth(report_);
    std::vector<PlacedBand> out;
    // The page header, title and footer are added on each call rather than stored in pages_, so
    // one band of each serves every page.
    if (pageHeader_) out.push_back({&*pageHeader_, left, report_.margins.top, width, headerHeight_});
    if (index == 0 && titleBand_)
        out.push_back({&*titleBand_, left, report_.margins.top + headerHeight_, width, titleHeight_});
    // index must be below pageCount(), because this access is unchecked.
    const auto& bands = pages_[static_cast<std::size_t>(index)];
    out.insert(out.end(), bands.begin(), bands.end());
    // The footer starts at bodyBottom(), directly above the bottom margin.
    if (pageFooter_) out.push_back({&*pageFooter_, left, bodyBottom(), width, footerHeight_});
    return out;
}

std::string PageLayout::cellText(const PlacedBand& placed, std::size_t cell, int index) const {
    const std::string& text = placed.band->texts[cell];
    if (placed.band->band->cells[cell].content != Content::PageNumber) return text;
    // Page numbers are one-based, so page index 0 prints "1".
    return replaced(replaced(text, "{page}", std::to_string(index + 1)), "{pages}", std::to_string(pageCount()));
}

std::string PageLayout::dump() const {
    std::string out;
    for (int i = 0; i < pageCount(); ++i) {
        out += "=== Página " + std::to_string(i + 1) + " de " + std::to_string(pageCount()) + "\n";
        std::vector<PlacedBand> bands = page(i);
        std::stable_sort(bands.begin(), bands.end(), [](const PlacedBand& a, const PlacedBand& b) {
            // Bands whose tops differ by less than 1e-6 mm count as level, and are then ordered
            // left to right.
            if (std::abs(a.top - b.top) > 1e-6) return a.top < b.top;
            return a.left < b.left;
        });
        for (const PlacedBand& placed : bands) {
            std::string line = placed.left > report_.margins.left + 1e-6 ? "» " : "";
            bool first = true;
            for (std::size_t c = 0; c < placed.band->texts.size(); ++c) {
                const std::string text = cellText(placed, c, i);
                if (text.empty()) continue;
                if (!first) line += " | ";
                line += text;
                first = false;
            }
            out += line + "\n";
        }
    }
    return out;
}

std::string dumpPages(const Report& report) { return PageLayout(report, estimatedTextHeight()).dump(); }

}  // namespace lurpa::reports
