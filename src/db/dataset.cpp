/*
 * Reads typed values out of in-memory data set fields and finds columns and rows; conversions fall
 * back to parsing the text form and throw invalid_argument, naming the column, when it does not
 * parse.
 */
#include "db/dataset.h"

#include <stdexcept>

#include "base/utf8.h"

namespace lurpa::db {

Decimal Field::asDecimal() const {
    if (isNull()) return Decimal(0);
    // Decimal and integer values convert directly; anything else goes through its text form, so
    // blank text such as "   " reads as 0.
    if (auto d = std::get_if<Decimal>(value_)) return *d;
    if (auto i = std::get_if<std::int64_t>(value_)) return Decimal(*i);
    const std::string text = asString();
    if (text.find_first_not_of(' ') == std::string::npos) return Decimal(0);
    if (auto parsed = Decimal::parse(text)) return *parsed;
    throw std::invalid_argument("'" + text + "' não é um valor numérico válido (" + column_->name + ")");
}

std::int64_t Field::asInt() const {
    if (auto i = std::get_if<std::int64_t>(value_)) return *i;
    // Non-integer values go through asDecimal, so text must parse as a number or this throws.
    return asDecimal().toInt64();
}

double Field::asFloat() const {
    if (auto d = std::get_if<double>(value_)) return *d;
    return asDecimal().toDouble();
}

Date Field::asDate() const {
    if (auto d = std::get_if<Date>(value_)) return *d;
    if (auto ts = std::get_if<Timestamp>(value_)) return ts->date;
    Date parsed;
    // Text is accepted only when parseDate succeeds; every other kind of value throws.
    if (auto s = std::get_if<std::string>(value_); s && parseDate(*s, parsed)) return parsed;
    throw std::invalid_argument("'" + asString() + "' não é uma data válida (" + column_->name + ")");
}

Field Row::operator[](std::string_view column) const {
    const int i = set_->indexOf(column);
    if (i < 0) throw std::out_of_range("Campo não encontrado: " + std::string(column));
    return (*this)[static_cast<std::size_t>(i)];
}

Field Row::operator[](std::size_t column) const {
    return Field(set_->value(index_, column), set_->columns()[column]);
}

int DataSet::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const auto& c = columns_[i].name;
        // The first matching column wins when two names differ only by case.
        if (equalsIgnoringAsciiCase(c, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<Row> DataSet::where(const std::function<bool(const Row&)>& predicate) const {
    std::vector<Row> out;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row r(*this, i);
        if (predicate(r)) out.push_back(r);
    }
    return out;
}

}  // namespace lurpa::db
