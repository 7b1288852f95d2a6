#pragma once
// Calendar dates and times as the program reads and writes them: "dd/mm/yyyy" is the short
// date format of every text, and today's date is the local clock's.

#include <compare>
#include <string>
#include <string_view>

namespace lurpa {

struct Date {
    int year = 0, month = 0, day = 0;
    friend auto operator<=>(const Date&, const Date&) = default;
};

struct Time {
    int hour = 0, minute = 0, second = 0, tenThousandths = 0;
    friend auto operator<=>(const Time&, const Time&) = default;
};

struct Timestamp {
    Date date;
    Time time;
    friend auto operator<=>(const Timestamp&, const Timestamp&) = default;
};

// "dd/mm/yyyy"
std::string formatDate(const Date& d);
// Reads "dd/mm/yyyy" (one- or two-digit day and month accepted); false when not a valid date.
bool parseDate(std::string_view text, Date& out);
bool isValidDate(const Date& d);
// The number of days of a month (1-12) of a year.
int diasDoMes(int year, int month);

// Today's date on this computer's clock.
Date hoje();

}  // namespace lurpa
