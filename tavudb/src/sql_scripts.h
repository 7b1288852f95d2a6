#pragma once
// The SQL scripts of tavudb/sql/, compiled in (the build generates one source per script):
// one object per file, named after it.

#include <span>
#include <string>
#include <string_view>

namespace lurpa::tavudb::sql {

class Script {
public:
    constexpr explicit Script(std::span<const std::string_view> pieces) : pieces_(pieces) {}
    std::string text() const;

private:
    std::span<const std::string_view> pieces_;
};

extern const Script schema;      // the accounting database's tables and keys
extern const Script procedures;  // its views and selectable procedures, after the schema
extern const Script reference;   // the reference database of the chart of accounts
// Not SQL, compiled in the same way: the court's list of municipalities and organs that the
// demo installation puts in TABDEF (data/GO_MUNICIPIO_ORGAO.XML).
extern const Script municipios;

}  // namespace lurpa::tavudb::sql
