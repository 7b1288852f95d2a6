#pragma once
// Master/detail narrowing: the rows of a detail data set grouped once by the values of their
// key columns, so that finding a master row's details costs one lookup, not a pass over the
// whole detail (masters + details instead of masters × details).
//
// The rule of every narrowing: two numbers are equal by value (1, 1.0 and 1,00 are one key);
// anything else compares by its text form, where NULL reads as the empty text — NULL and ''
// are the same, and "00" equals only "00". No value can break it: quotes, blanks and any
// other character are just characters.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/dataset.h"

namespace lurpa::db {

// Two fields under the narrowing rule.
bool mesmoValor(const Field& a, const Field& b);

class DetailIndex {
public:
    // Groups `detalhe` by the named columns. The data set must outlive the index.
    DetailIndex(const DataSet& detalhe, std::vector<std::string> colunas);

    // The detail rows, in their order, whose key columns equal the master row's `colunas`
    // (named in the master; one per key column, in the same order).
    const std::vector<Row>& of(const Row& mestre, const std::vector<std::string>& colunas) const;
    // The same with the master's columns named as the detail's.
    const std::vector<Row>& of(const Row& mestre) const { return of(mestre, colunas_); }

private:
    std::vector<std::string> colunas_;
    std::unordered_map<std::string, std::vector<Row>> grupos_;
    std::vector<Row> nenhum_;
};

}  // namespace lurpa::db
