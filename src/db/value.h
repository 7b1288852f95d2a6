#pragma once
// One value read from or passed to the database, and the program's "read as text" rules.

#include <cstdint>
#include <string>
#include <variant>

#include "base/date.h"
#include "base/decimal.h"

namespace lurpa::db {

using lurpa::Date;
using lurpa::Time;
using lurpa::Timestamp;
using lurpa::formatDate;
using lurpa::parseDate;
using lurpa::isValidDate;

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

}  // namespace lurpa::db
