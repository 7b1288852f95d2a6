#pragma once
// Exact decimal numbers for money and NUMERIC columns: an integer count of units of
// 10^-scale. Never a double: the court's files must carry the cents the database holds.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lurpa {

enum class Rounding {
    HalfEven,          // ties to the even neighbour (the encoder's first step)
    HalfAwayFromZero,  // ties away from zero (formatting, arredonda)
};

class Decimal {
public:
    __extension__ using Units = __int128;
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t integer) : units_(integer) {}  // NOLINT: implicit on purpose

    static Decimal fromUnits(Units units, int scale);

    // Reads "-1234,5", "1234.50", "+0,001", " 12 " (blanks around are ignored). Either the
    // comma or the point is the decimal mark; no thousands separators, no exponent.
    // Empty, blank or malformed text gives nullopt.
    static std::optional<Decimal> parse(std::string_view text);

    Units units() const { return units_; }
    int scale() const { return scale_; }
    int sign() const { return units_ < 0 ? -1 : (units_ > 0 ? 1 : 0); }
    bool isZero() const { return units_ == 0; }

    // The same number with exactly `scale` decimals, rounded as asked when decimals are lost.
    Decimal rescaled(int scale, Rounding rounding = Rounding::HalfAwayFromZero) const;
    // The same number without trailing zero decimals.
    Decimal normalized() const;

    // Fixed notation with exactly scale() decimals: "-1234,50" with ',' as mark.
    std::string toFixed(char decimalMark = ',') const;
    // Shortest text: no trailing zeros, no mark for whole numbers ("1,5", "12", "-0,25").
    std::string toShortest(char decimalMark = ',') const;
    double toDouble() const;
    // Whole part, truncated toward zero.
    std::int64_t toInt64() const;

    Decimal operator-() const { return fromUnits(-units_, scale_); }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    Units units_ = 0;
    int scale_ = 0;
};

}  // namespace lurpa
