#pragma once
// One value read from or passed to the database, and the program's "read as text" rules.

#include <cstdint>
#include <string>
#include <variant>

#include "db/decimal.h"

namespace lurpa::db {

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

struct Null {
    friend bool operator==(Null, Null) { return true; }
};

// Integers (SMALLINT, INTEGER, BIGINT, BOOLEAN as 0/1), exact NUMERIC/DECIMAL, floating
// point, text (UTF-8; BLOB SUB_TYPE TEXT too), dates and times.
using Value = std::variant<Null, std::int64_t, Decimal, double, std::string, Date, Time, Timestamp>;

inline bool isNull(const Value& v) { return std::holds_alternative<Null>(v); }

// The text form of a value, as the program reads every field "as text": null is empty,
// numbers use the decimal comma without trailing zeros ("1234,5"), dates "dd/mm/yyyy",
// times "hh:nn:ss", timestamps "dd/mm/yyyy" with " hh:nn:ss" when the time is not midnight.
std::string toText(const Value& v);

// "dd/mm/yyyy"
std::string formatDate(const Date& d);
// Reads "dd/mm/yyyy" (one- or two-digit day and month accepted); false when not a valid date.
bool parseDate(std::string_view text, Date& out);
bool isValidDate(const Date& d);

}  // namespace lurpa::db
