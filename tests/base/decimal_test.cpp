/*
 * Checks Decimal parsing, rounding, exact arithmetic and ordering, and the money format built on
 * it.
 */
#include "base/decimal.h"
#include "base/money.h"

#include <gtest/gtest.h>

#include <utility>

using lurpa::Decimal;
using lurpa::Rounding;

TEST(Decimal, ParsesEitherDecimalMarkAndRejectsJunk) {
    struct Case { const char* text; bool ok; const char* fixed; };
    // Either mark is accepted and ',' is written back; spaces are trimmed, '+' dropped, and
    // trailing zeros kept, as in -12.50 giving -12,50.
    const Case cases[] = {
        {"1234,5", true, "1234,5"}, {"-12.50", true, "-12,50"}, {" +0,001 ", true, "0,001"},
        {"7", true, "7"},           {"", false, ""},            {"   ", false, ""},
        {"1,2,3", false, ""},       {"12a", false, ""},         {"-", false, ""},
    };
    for (const auto& c : cases) {
        auto d = Decimal::parse(c.text);
        ASSERT_EQ(d.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(d->toFixed(), c.fixed) << c.text;
        }
    }
}

TEST(Decimal, RoundsTiesEvenOrAwayFromZero) {
    struct Case { const char* in; int scale; Rounding mode; const char* out; };
    // HalfEven rounds a tie to the even digit: 0,125 gives 0,12 and 0,135 gives 0,14; -0,001
    // rounds to 0,00 without a minus sign.
    const Case cases[] = {
        {"0,125", 2, Rounding::HalfAwayFromZero, "0,13"}, {"0,125", 2, Rounding::HalfEven, "0,12"},
        {"0,135", 2, Rounding::HalfEven, "0,14"},         {"-0,125", 2, Rounding::HalfAwayFromZero, "-0,13"},
        {"-0,001", 2, Rounding::HalfAwayFromZero, "0,00"}, {"1,99999", 4, Rounding::HalfEven, "2,0000"},
        {"12", 2, Rounding::HalfEven, "12,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decimal::parse(c.in)->rescaled(c.scale, c.mode).toFixed(), c.out) << c.in;
    }
}

TEST(Decimal, ArithmeticAndOrderingAreExact) {
    const Decimal a = *Decimal::parse("0,1");
    const Decimal b = *Decimal::parse("0,2");
    EXPECT_EQ((a + b).toShortest(), "0,3");
    // Equality ignores scale: 0,3 equals 0,30.
    EXPECT_EQ(a + b, *Decimal::parse("0,30"));
    EXPECT_LT(a, b);
    EXPECT_EQ((b - a - a).sign(), 0);
    EXPECT_EQ((*Decimal::parse("1,5") * *Decimal::parse("-2,25")).toShortest(), "-3,375");
    // toInt64 truncates toward zero: -12,7 gives -12.
    EXPECT_EQ(Decimal::parse("-12,7")->toInt64(), -12);
}

// Every grid, field and printout shows money so.
TEST(FormatMoney, GroupsThousandsAndKeepsTwoDecimals) {
    // Ties round away from zero, so -0,005 gives -0,01, while -0,004 gives 0,00 with no sign;
    // 999,999 carries into a new thousands group as 1.000,00.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0,00"},           {"5", "5,00"},
        {"1234,5", "1.234,50"},  {"-1234,5", "-1.234,50"},
        {"999,999", "1.000,00"}, {"1234567,894", "1.234.567,89"},
        {"-0,005", "-0,01"},     {"-0,004", "0,00"},
        {"100000", "100.000,00"}, {"-24000,00", "-24.000,00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(lurpa::formatMoney(*Decimal::parse(value)), text) << value;
}
