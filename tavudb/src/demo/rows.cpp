#include "demo/rows.h"

#include <stdexcept>

namespace lurpa::tavudb::demo {

db::Date date(int year, int month, int day) { return db::Date{year, month, day}; }

Decimal money(std::string_view amount) {
    const auto parsed = Decimal::parse(amount);
    if (!parsed) throw std::invalid_argument("demo: not an amount: " + std::string(amount));
    return *parsed;
}

void insertRows(db::Transaction& tx, std::string_view table, const std::vector<std::string_view>& columns,
                const std::vector<Row>& rows) {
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
    std::string sql = "INSERT INTO ";
    sql += table;
    sql += " (" + names + ") VALUES (" + marks + ")";
    db::Statement insert = tx.prepare(sql);
    for (const Row& row : rows) {
        if (row.size() != columns.size()) {
            throw std::logic_error("demo: a row of " + std::string(table) + " has " + std::to_string(row.size()) +
                                   " values for " + std::to_string(columns.size()) + " columns");
        }
        db::Params params;
        params.reserve(row.size());
        for (const Cell& cell : row) params.push_back(cell.value());
        insert.execute(params);
    }
}

}  // namespace lurpa::tavudb::demo
