#pragma once
// A list's bands in print order, their texts resolved for their rows: a group's header where
// its column's value changes and its footer where the group ends, both with the sums of the
// group's rows; a detail band per row; the summary with the sums of every row.

#include <string>
#include <vector>

#include "base/decimal.h"
#include "reports/layer/report.h"

namespace lurpa::reports {

struct PrintedBand {
    const Band* band = nullptr;
    std::vector<std::string> texts;  // one per cell of the band, in its order
};

// The bands of the list, in print order. Throws std::invalid_argument when a group or a cell
// names a column the list's data does not have.
std::vector<PrintedBand> printedBands(const List& list);

// A band printed outside the lists (page header and footer, title, the report's summary):
// fields and sums read nothing.
PrintedBand staticBand(const Band& band);

}  // namespace lurpa::reports
