#pragma once
// Rows kept in memory for a report: sorted on the client, with fields computed from each row,
// or built line by line.

#include <functional>
#include <string>
#include <vector>

#include "db/dataset.h"

namespace lurpa::reports {

// Orders two values: null first, numbers by value (integers and decimals alike), texts by
// their bytes, dates and times in time order; values of different kinds by kind.
int compareValues(const db::Value& a, const db::Value& b);

// The rows ordered by the columns (the first decides, the next break ties); rows equal on
// every column keep their order. Throws std::invalid_argument for an unknown column.
db::DataSet sortedBy(const db::DataSet& data, const std::vector<std::string>& columns);

// A field computed from each row.
struct ComputedField {
    std::string name;
    std::function<db::Value(const db::Row&)> value;
};

// The rows with the computed fields added after their columns, in the order given; each
// computation sees the row's columns, not the other computed fields.
db::DataSet withComputedFields(const db::DataSet& data, const std::vector<ComputedField>& fields);

}  // namespace lurpa::reports
