#include "db/value.h"

#include <charconv>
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
    if (std::isnan(d) || std::isinf(d)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    std::string s = buf;
    if (s.find_first_of("eE") == std::string::npos) {
        if (auto dec = Decimal::parse(s)) return dec->toShortest(',');
    }
    for (char& c : s) {
        if (c == '.') c = ',';
    }
    return s;
}

}  // namespace

bool isValidDate(const Date& d) {
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    const int last = d.month == 2 && leap ? 29 : kDays[d.month - 1];
    return d.day <= last;
}

std::string formatDate(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day, d.month, d.year);
    return buf;
}

bool parseDate(std::string_view text, Date& out) {
    int parts[3] = {0, 0, 0};
    int index = 0;
    std::size_t pos = 0;
    while (index < 3) {
        std::size_t end = text.find('/', pos);
        if (index == 2) end = text.size();
        if (end == std::string_view::npos || end == pos) return false;
        auto piece = text.substr(pos, end - pos);
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[index]);
        if (ec != std::errc() || ptr != piece.data() + piece.size()) return false;
        if (index < 2 && piece.size() > 2) return false;
        pos = end + 1;
        ++index;
    }
    Date d{parts[2], parts[1], parts[0]};
    if (!isValidDate(d)) return false;
    out = d;
    return true;
}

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
