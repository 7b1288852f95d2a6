/*
 * Sorts a data set by columns and appends computed columns, in both cases by building a new
 * DataSet row by row from the input. compareValues is the one ordering the sort uses. Numbers of
 * either kind compare as Decimal. Other values compare first by their variant index and then by
 * their own operator<.
 */
#include "reports/layer/memory_source.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace lurpa::reports {
namespace {

bool isNumber(const db::Value& v) {
    return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<Decimal>(v);
}

Decimal asDecimal(const db::Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return Decimal(*i);
    return std::get<Decimal>(v);
}

template <typename T>
int order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int compareValues(const db::Value& a, const db::Value& b) {
    // An integer and a decimal compare by value, so 2 and 2.00 give 0. Without the conversion they
    // would be ordered by kind.
    if (isNumber(a) && isNumber(b)) return order(asDecimal(a), asDecimal(b));
    // Values of different kinds are ordered by their variant index before either value is read, so
    // the visit below only ever sees two values of one type.
    if (a.index() != b.index()) return order(a.index(), b.index());
    return std::visit(
        [&b](const auto& x) -> int {
            using T = std::decay_t<decltype(x)>;
            // Two nulls are always equal.
            if constexpr (std::is_same_v<T, db::Null>) return 0;
            else return order(x, std::get<T>(b));
        },
        a);
}

db::DataSet sortedBy(const db::DataSet& data, const std::vector<std::string>& columns) {
    std::vector<std::size_t> keys;
    for (const std::string& name : columns) {
        const int index = data.indexOf(name);
        if (index < 0) throw std::invalid_argument("Os dados não têm a coluna \"" + name + "\"");
        keys.push_back(static_cast<std::size_t>(index));
    }
    // The sort works on row indexes, not on rows: iota fills 0 to n-1, and the stable sort keeps
    // rows that are equal on every key in their input order.
    std::vector<std::size_t> rows(data.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t x, std::size_t y) {
        for (const std::size_t k : keys) {
            const int c = compareValues(data.value(x, k), data.value(y, k));
            // The first key that differs decides. When every key is equal the comparison returns
            // false, which leaves the two rows in their input order.
            if (c != 0) return c < 0;
        }
        return false;
    });
    db::DataSet out(data.columns());
    for (const std::size_t r : rows) {
        std::vector<db::Value> values;
        for (std::size_t c = 0; c < data.columns().size(); ++c) values.push_back(data.value(r, c));
        out.addRow(std::move(values));
    }
    return out;
}

db::DataSet withComputedFields(const db::DataSet& data, const std::vector<ComputedField>& fields) {
    std::vector<db::Column> columns = data.columns();
    for (const ComputedField& f : fields) columns.push_back({f.name});
    db::DataSet out(std::move(columns));
    for (const db::Row row : data) {
        std::vector<db::Value> values;
        for (std::size_t c = 0; c < data.columns().size(); ++c) values.push_back(data.value(row.index(), c));
        // Each computation gets the input row, so it sees only the original columns; the fields
        // already computed for this row are held in values, not in row.
        for (const ComputedField& f : fields) values.push_back(f.value(row));
        out.addRow(std::move(values));
    }
    return out;
}

}  // namespace lurpa::reports
