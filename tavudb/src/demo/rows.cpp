/*
 * Turns the demo's rows into database inserts. insertSql builds one parameterised INSERT from a
 * table and its column names. Inserter prepares it once in the caller's transaction and executes
 * it for each row after checking the row's width. insertRows runs one Inserter over a whole vector
 * of rows. date and money build cell values, and money throws std::invalid_argument on text that
 * Decimal::parse rejects.
 */
#include "demo/rows.h"

#include <stdexcept>

namespace lurpa::tavudb::demo {

db::Date date(int year, int month, int day) { return db::Date{year, month, day}; }

Decimal money(std::string_view amount) {
    const auto parsed = Decimal::parse(amount);
    if (!parsed) throw std::invalid_argument("demo: not an amount: " + std::string(amount));
    return *parsed;
}

namespace {

// Table T with columns A and B gives "INSERT INTO T (A, B) VALUES (?, ?)". The separator goes
// before every name but the first, so there is no trailing comma.
std::string insertSql(std::string_view table, const std::vector<std::string_view>& columns) {
    std::string names;
    std::string marks;
    for (std::string_view column : columns) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += column;
        marks += '?';
    }
    return "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + marks + ")";
}

}  // namespace

Inserter::Inserter(db::Transaction& tx, std::string_view table, const std::vector<std::string_view>& columns)
    : table_(table), columns_(columns.size()), insert_(tx.prepare(insertSql(table, columns))) {
    // The statement is prepared before the body runs, so a bad table or column name fails here,
    // before any row is added.
    params_.reserve(columns_);
}

void Inserter::add(const Row& row) {
    // A row of the wrong width throws before anything executes, naming the table and both counts.
    if (row.size() != columns_) {
        throw std::logic_error("demo: a row of " + table_ + " has " + std::to_string(row.size()) + " values for " +
                               std::to_string(columns_) + " columns");
    }
    // params_ is reused for each row to keep its reserved capacity, so it is cleared first to drop
    // the previous row's values.
    params_.clear();
    for (const Cell& cell : row) params_.push_back(cell.value());
    insert_.execute(params_);
}

void insertRows(db::Transaction& tx, std::string_view table, const std::vector<std::string_view>& columns,
                const std::vector<Row>& rows) {
    Inserter insert(tx, table, columns);
    for (const Row& row : rows) insert.add(row);
}

}  // namespace lurpa::tavudb::demo
