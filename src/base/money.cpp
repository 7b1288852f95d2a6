/*
 * Turns a Decimal into the money text shown on the screens.
 */
#include "base/money.h"

namespace lurpa {

std::string formatMoney(const Decimal& value) {
    const std::string fixed = value.rescaled(2).toFixed(',');  // "-1234567,89"
    const bool negative = !fixed.empty() && fixed.front() == '-';
    const std::string whole = fixed.substr(negative ? 1 : 0, fixed.size() - 3 - (negative ? 1 : 0));
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A point goes before each digit that leaves a multiple of three digits to its right, so
        // "1234567" becomes "1.234.567".
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += '.';
        grouped += whole[i];
    }
    return (negative ? "-" : "") + grouped + fixed.substr(fixed.size() - 3);
}

}  // namespace lurpa
