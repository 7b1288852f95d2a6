/*
 * Implements Decimal arithmetic on a 128-bit unit count with a scale of 0 to 18; every result goes
 * through fromUnits, which throws on any other scale. Sums and comparisons first bring both
 * operands to the larger scale, which only multiplies and so is exact. Products add the scales and
 * round half-even past 18. Dropping decimals is rounded in one place, divideRounded, used by both
 * rescaled and the product.
 */
#include "base/decimal.h"

#include <algorithm>
#include <stdexcept>

namespace lurpa {
namespace {

constexpr Decimal::Units pow10(int n) {
    Decimal::Units p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Beyond this a parsed number could overflow; no NUMERIC we read comes near it.
constexpr Decimal::Units kParseLimit = pow10(36);

// Divides by 10^drop, rounding the discarded digits as asked.
Decimal::Units divideRounded(Decimal::Units value, int drop, Rounding rounding) {
    if (drop <= 0) return value;
    const Decimal::Units divisor = pow10(drop);
    Decimal::Units quotient = value / divisor;
    Decimal::Units remainder = value % divisor;
    // The remainder carries the sign of value; the tie test needs only its magnitude.
    if (remainder < 0) remainder = -remainder;
    const Decimal::Units twice = remainder * 2;
    bool up = false;
    // For -12,5 to a whole number: quotient -12 (division truncates toward zero), remainder 5,
    // twice 10 equals the divisor. HalfEven keeps the even -12, while HalfAwayFromZero steps away
    // from zero to -13.
    if (twice > divisor) {
        up = true;
    } else if (twice == divisor) {
        up = rounding == Rounding::HalfAwayFromZero || (quotient % 2 != 0);
    }
    if (up) quotient += value < 0 ? -1 : 1;
    return quotient;
}

std::string unitsToDigits(Decimal::Units v) {
    if (v == 0) return "0";
    std::string s;
    while (v > 0) {
        s.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

}  // namespace

Decimal Decimal::fromUnits(Units units, int scale) {
    if (scale < 0 || scale > kMaxScale) throw std::out_of_range("Decimal scale out of range");
    Decimal d;
    d.units_ = units;
    d.scale_ = scale;
    return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Units units = 0;
    int scale = 0;
    bool seenMark = false;
    bool seenDigit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Checked before the digit is added, so units stays far below the 128-bit limit.
            if (units > kParseLimit) return std::nullopt;
            if (seenMark) {
                if (scale == kMaxScale) continue;  // digits beyond 18 decimals are dropped
                ++scale;
            }
            units = units * 10 + (c - '0');
            seenDigit = true;
        } else if ((c == ',' || c == '.') && !seenMark) {
            seenMark = true;
        } else {
            return std::nullopt;
        }
    }
    // A sign or mark alone, like "-" or ",", has no digit.
    if (!seenDigit) return std::nullopt;
    return fromUnits(negative ? -units : units, scale);
}

Decimal Decimal::rescaled(int scale, Rounding rounding) const {
    // Adding decimals only multiplies and is exact; a scale above 18 throws from fromUnits.
    if (scale >= scale_) return fromUnits(units_ * pow10(scale - scale_), scale);
    return fromUnits(divideRounded(units_, scale_ - scale, rounding), scale);
}

Decimal Decimal::normalized() const {
    Units u = units_;
    int s = scale_;
    // Zero ends with scale 0; 1,500 becomes 1,5.
    while (s > 0 && u % 10 == 0) {
        u /= 10;
        --s;
    }
    return fromUnits(u, s);
}

std::string Decimal::toFixed(char decimalMark) const {
    const Units magnitude = units_ < 0 ? -units_ : units_;
    std::string digits = unitsToDigits(magnitude);
    // Pads so that one whole digit remains: units 5 at scale 3 gives "0005", then "0,005".
    if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
    std::string out = units_ < 0 ? "-" : "";
    out += digits.substr(0, digits.size() - scale_);
    if (scale_ > 0) {
        out += decimalMark;
        out += digits.substr(digits.size() - scale_);
    }
    return out;
}

std::string Decimal::toShortest(char decimalMark) const { return normalized().toFixed(decimalMark); }

double Decimal::toDouble() const { return static_cast<double>(units_) / static_cast<double>(pow10(scale_)); }

// Integer division truncates toward zero: -1,5 gives -1.
std::int64_t Decimal::toInt64() const { return static_cast<std::int64_t>(units_ / pow10(scale_)); }

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int s = std::max(a.scale_, b.scale_);
    return Decimal::fromUnits(a.rescaled(s).units_ + b.rescaled(s).units_, s);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal product = Decimal::fromUnits(a.units_ * b.units_, std::min(a.scale_ + b.scale_, Decimal::kMaxScale));
    // Example: 0,5 times 0,25 is 125 units at scale 3, that is 0,125. Only digits past 18 decimals
    // are dropped, rounded half-even.
    if (a.scale_ + b.scale_ > Decimal::kMaxScale) {
        product.units_ = divideRounded(a.units_ * b.units_, a.scale_ + b.scale_ - Decimal::kMaxScale,
                                       Rounding::HalfEven);
    }
    return product;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // Compared at the common scale, so 1,50 equals 1,5.
    const int s = std::max(a.scale_, b.scale_);
    const Decimal::Units x = a.rescaled(s).units_;
    const Decimal::Units y = b.rescaled(s).units_;
    if (x < y) return std::strong_ordering::less;
    if (x > y) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

}  // namespace lurpa
