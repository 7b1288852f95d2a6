/*
 * Turns a List into its ordered sequence of printed bands: the header, then each group level split
 * into runs of adjacent equal values, and last the summary. Every run gets its group header, then
 * the next level or one detail band per row, then its footer. Each band is resolved against a
 * range of rows: field cells read the range's first row, and sum cells total its column over the
 * range. Runs are only contiguous, so the data must already be ordered by the group fields. A
 * field missing from the data throws invalid_argument.
 */
#include "reports/layer/band_stream.h"

#include <stdexcept>

#include "base/money.h"

namespace lurpa::reports {
namespace {

// Rows [begin, end) of the list's data that one band speaks for; its row is the first.
struct Rows {
    // A null data pointer, as staticBand passes, counts as empty.
    const db::DataSet* data = nullptr;
    std::size_t begin = 0, end = 0;

    bool empty() const { return data == nullptr || begin >= end; }
};

std::size_t columnOf(const db::DataSet& data, const std::string& field) {
    const int index = data.indexOf(field);
    if (index < 0) throw std::invalid_argument("O relatório usa a coluna \"" + field + "\", que os dados não têm");
    return static_cast<std::size_t>(index);
}

// Pads the magnitude and then puts the sign in front, so -7 with 4 digits gives "-0007". Longer
// numbers are never cut.
std::string withDigits(std::int64_t number, int digits) {
    std::string text = std::to_string(number < 0 ? -number : number);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return number < 0 ? "-" + text : text;
}

std::string formatted(const db::Field& field, const Cell& cell) {
    switch (cell.format) {
        case Format::Money: return formatMoney(field.asDecimal());
        case Format::Digits: return withDigits(field.asInt(), cell.digits);
        case Format::Text: break;
    }
    return field.asString();
}

// Text sums print their shortest decimal form with a comma separator.
std::string formattedSum(const Decimal& sum, const Cell& cell) {
    switch (cell.format) {
        case Format::Money: return formatMoney(sum);
        case Format::Digits: return withDigits(sum.toInt64(), cell.digits);
        case Format::Text: break;
    }
    return sum.toShortest(',');
}

// No data or an empty range gives a zero sum. Every value is read as a decimal.
Decimal sumOf(const Rows& rows, const std::string& field) {
    Decimal sum;
    if (rows.data == nullptr) return sum;
    const std::size_t column = columnOf(*rows.data, field);
    for (std::size_t r = rows.begin; r < rows.end; ++r) sum += rows.data->row(r)[column].asDecimal();
    return sum;
}

std::string cellText(const Cell& cell, const Rows& rows) {
    switch (cell.content) {
        case Content::Text:
        case Content::PageNumber: return cell.text;
        case Content::Image: return {};
        case Content::Field:
            // Field cells are blank without rows, or when blankWhenNull is set and the value is
            // null.
            if (rows.empty()) return {};
            if (const db::Field f = rows.data->row(rows.begin)[columnOf(*rows.data, cell.field)];
                !(cell.blankWhenNull && f.isNull()))
                return formatted(f, cell);
            return {};
        case Content::Sum: return formattedSum(sumOf(rows, cell.field), cell);
    }
    return {};
}

PrintedBand resolved(const Band& band, const Rows& rows) {
    PrintedBand printed{&band, {}};
    printed.texts.reserve(band.cells.size());
    for (const Cell& cell : band.cells) printed.texts.push_back(cellText(cell, rows));
    return printed;
}

// A band prints unless it has a condition that its first row fails.
bool printsFor(const Band& band, const Rows& rows) {
    // With no rows, the condition is not consulted and the band prints.
    return !band.visible || rows.empty() || band.visible(rows.data->row(rows.begin));
}

class Stream {
public:
    explicit Stream(const List& list) : list_(list) {}

    std::vector<PrintedBand> bands() {
        const Rows all{&list_.data, 0, list_.data.size()};
        add(list_.header, all);
        addLevel(0, all);
        add(list_.summary, all);
        // out_ is moved out, so a Stream yields its bands once. printedBands builds a new Stream
        // on each call.
        return std::move(out_);
    }

private:
    void add(const std::optional<Band>& band, const Rows& rows) {
        if (band && printsFor(*band, rows)) out_.push_back(resolved(*band, rows));
    }

    void addLevel(std::size_t level, const Rows& rows) {
        if (level == list_.groups.size()) {
            // Past the last group, each row becomes its own one-row range for the detail band. An
            // unset detail adds nothing.
            for (std::size_t r = rows.begin; r < rows.end; ++r) add(list_.detail, {rows.data, r, r + 1});
            return;
        }
        const Group& group = list_.groups[level];
        const std::size_t column = columnOf(list_.data, group.field);
        for (std::size_t begin = rows.begin; begin < rows.end;) {
            std::size_t end = begin + 1;
            while (end < rows.end && list_.data.value(end, column) == list_.data.value(begin, column)) ++end;
            const Rows run{rows.data, begin, end};
            add(group.header, run);
            addLevel(level + 1, run);
            add(group.footer, run);
            begin = end;
        }
    }

    const List& list_;
    std::vector<PrintedBand> out_;
};

}  // namespace

std::vector<PrintedBand> printedBands(const List& list) { return Stream(list).bands(); }

// Resolves a band with no rows: field cells come out blank and sum cells show a zero sum.
PrintedBand staticBand(const Band& band) { return resolved(band, {}); }

}  // namespace lurpa::reports
