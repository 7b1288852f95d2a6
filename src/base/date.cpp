/*
 * Implements the dd/mm/yyyy text form and Gregorian validation of Date. parseDate writes its
 * output only after all three pieces have been read and the date checked. hoje builds the date
 * from the platform's local time.
 */
#include "base/date.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "base/platform/system.h"

namespace lurpa {

int diasDoMes(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Gregorian rule: 2000 is a leap year, 1900 is not. month must be 1 to 12, since it indexes
    // kDays.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isValidDate(const Date& d) {
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    return d.day <= diasDoMes(d.year, d.month);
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
        // The third piece runs to the end of the text, so "5/3/2024/1" fails when read as a
        // number.
        if (index == 2) end = text.size();
        if (end == std::string_view::npos || end == pos) return false;
        auto piece = text.substr(pos, end - pos);
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[index]);
        if (ec != std::errc() || ptr != piece.data() + piece.size()) return false;
        // Day and month take at most two characters; the year's length is bounded only by
        // isValidDate.
        if (index < 2 && piece.size() > 2) return false;
        pos = end + 1;
        ++index;
    }
    Date d{parts[2], parts[1], parts[0]};
    if (!isValidDate(d)) return false;
    out = d;
    return true;
}

Date hoje() {
    const std::tm local = platform::horaLocal(std::time(nullptr));
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace lurpa
