/*
 * Turns each alternative of Value into the program's text form through a visitor. Doubles go
 * through 15 significant digits and, when there is no exponent, through Decimal, so they print
 * like exact decimals.
 */
#include "db/value.h"

#include <cmath>
#include <cstdio>

namespace lurpa::db {
namespace {

std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

std::string formatTime(const Time& t) {
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

std::string formatDouble(double d) {
    // NaN and infinities have no text form here, so they print as zero.
    if (std::isnan(d) || std::isinf(d)) return "0";
    char buf[64];
    // Fifteen digits drop binary noise: 0.1 + 0.2 prints "0.3", not 0.30000000000000004.
    std::snprintf(buf, sizeof buf, "%.15g", d);
    std::string s = buf;
    if (s.find_first_of("eE") == std::string::npos) {
        if (auto dec = Decimal::parse(s)) return dec->toShortest(',');
    }
    // An exponent form keeps its digits and only swaps the point for a comma: 1.5e20 gives
    // "1,5e+20".
    for (char& c : s) {
        if (c == '.') c = ',';
    }
    return s;
}

}  // namespace

std::string toText(const Value& v) {
    struct Visitor {
        std::string operator()(Null) const { return {}; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(const Decimal& d) const { return d.toShortest(','); }
        std::string operator()(double d) const { return formatDouble(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Date& d) const { return formatDate(d); }
        std::string operator()(const Time& t) const { return formatTime(t); }
        std::string operator()(const Timestamp& ts) const {
            if (ts.time == Time{}) return formatDate(ts.date);
            return formatDate(ts.date) + " " + formatTime(ts.time);
        }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace lurpa::db
