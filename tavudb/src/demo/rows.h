#pragma once
// Table-like writing of the demo's rows: each subject lists its rows as they would read in
// the table, one brace-enclosed row per line, and inserts them with insertRows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/decimal.h"
#include "db/firebird.h"
#include "db/value.h"

namespace lurpa::tavudb::demo {

// One value of a row: 1, "TEXTO", date(2018, 1, 31), money("1500.00"); nullptr, or a null
// const char*, for null.
class Cell {
public:
    Cell(int value) : value_(std::int64_t{value}) {}  // NOLINT: implicit on purpose, as all below
    Cell(const char* value) : value_(value ? db::Value(std::string(value)) : db::Value(db::Null{})) {}
    Cell(std::string value) : value_(std::move(value)) {}
    Cell(db::Date value) : value_(value) {}
    Cell(Decimal value) : value_(value) {}
    Cell(std::nullptr_t) : value_(db::Null{}) {}
    const db::Value& value() const { return value_; }

private:
    db::Value value_;
};

using Row = std::vector<Cell>;

db::Date date(int year, int month, int day);
// Amounts are written as text ("1500.00") so the table shows the cents the database gets.
Decimal money(std::string_view amount);

// Inserts rows into one table as they come, through one prepared statement: for the large
// tables, whose rows need not all be held at once. Lives inside the transaction it inserts in.
class Inserter {
public:
    Inserter(db::Transaction& tx, std::string_view table, const std::vector<std::string_view>& columns);
    // The values of the columns, in their order.
    void add(const Row& row);

private:
    std::string table_;
    std::size_t columns_;
    db::Statement insert_;
    db::Params params_;
};

// Inserts the rows into table; each row gives the values of columns, in that order.
void insertRows(db::Transaction& tx, std::string_view table, const std::vector<std::string_view>& columns,
                const std::vector<Row>& rows);

// What every subject of the demo gets: the open transaction of the accounting database and
// the size knob (1 or more).
struct DemoContext {
    db::Transaction& tx;
    int escala = 1;
};

}  // namespace lurpa::tavudb::demo
