#pragma once
// Rows read from the database, kept in memory: the program's client data sets. Columns are
// found by name without regard to letter case. Master/detail narrowing and filters are plain
// C++ predicates over the rows already read.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace lurpa::db {

struct Column {
    std::string name;   // as the database names it (aliases come upper case unless quoted)
    int sqlType = 0;    // the Firebird SQL type of the column
    int scale = 0;      // NUMERIC scale (0 or negative)
    int charLength = 0; // text columns: declared length in characters
};

class DataSet;

// One field of one row: the value and its conversions.
class Field {
public:
    Field(const Value& value, const Column& column) : value_(&value), column_(&column) {}
    const Value& value() const { return *value_; }
    const Column& column() const { return *column_; }
    bool isNull() const { return db::isNull(*value_); }
    std::string asString() const { return toText(*value_); }  // the "read as text" form
    Decimal asDecimal() const;   // null and blank text read as 0; other text must be a number
    std::int64_t asInt() const;  // null reads as 0; decimals truncated
    double asFloat() const;
    Date asDate() const;         // the date part of a date or timestamp; throws on other values

private:
    const Value* value_;
    const Column* column_;
};

class Row {
public:
    Row(const DataSet& set, std::size_t index) : set_(&set), index_(index) {}
    Field operator[](std::string_view column) const;  // throws when the column is unknown
    Field operator[](std::size_t column) const;
    std::size_t index() const { return index_; }

private:
    const DataSet* set_;
    std::size_t index_;
};

class DataSet {
public:
    DataSet() = default;
    explicit DataSet(std::vector<Column> columns) : columns_(std::move(columns)) {}

    const std::vector<Column>& columns() const { return columns_; }
    // Index of a column by name, ignoring letter case; -1 when there is none.
    int indexOf(std::string_view name) const;
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    Row row(std::size_t i) const { return Row(*this, i); }
    Row operator[](std::size_t i) const { return row(i); }
    const Value& value(std::size_t row, std::size_t column) const { return rows_[row][column]; }

    void addRow(std::vector<Value> values) { rows_.push_back(std::move(values)); }
    std::vector<Value>& mutableRow(std::size_t i) { return rows_[i]; }

    // The rows that satisfy the predicate, in order: a filtered view of this data set.
    std::vector<Row> where(const std::function<bool(const Row&)>& predicate) const;

    class const_iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        const_iterator(const DataSet* s, std::size_t i) : set_(s), i_(i) {}
        Row operator*() const { return Row(*set_, i_); }
        const_iterator& operator++() { ++i_; return *this; }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
    private:
        const DataSet* set_;
        std::size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, rows_.size()}; }

private:
    std::vector<Column> columns_;
    std::vector<std::vector<Value>> rows_;
};

}  // namespace lurpa::db
