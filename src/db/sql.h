#pragma once
// A statement's text and its parameters, built together: every piece of text brings the
// values of the "?" it holds, so a value is bound exactly where its marker is written and
// never pasted into the text.
//
//   db::Sql s("select * from despes where empresa = ?", {entidade});
//   s += db::Sql(" and extract(month from datae) = ?", {mes});
//   s += " order by ficha";

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/value.h"

namespace lurpa::db {

using Params = std::vector<Value>;

class Sql {
public:
    Sql() = default;
    // Text without markers.
    Sql(const char* text) : Sql(std::string(text), {}) {}  // NOLINT: a literal reads as a statement
    Sql(std::string text) : Sql(std::move(text), {}) {}    // NOLINT
    // Text with one value per "?" (outside quoted literals); throws std::logic_error when
    // the counts differ.
    Sql(std::string text, Params params);

    Sql& operator+=(const Sql& other);
    // The same, for a chain of pieces: s.add("and a.mes = ? ", {mes}).add(outra).
    Sql& add(const Sql& other) { return *this += other; }
    Sql& add(std::string text, Params params) { return *this += Sql(std::move(text), std::move(params)); }
    friend Sql operator+(Sql a, const Sql& b) { return a += b; }

    const std::string& text() const { return text_; }
    const Params& params() const { return params_; }

private:
    std::string text_;
    Params params_;
};

// The "?" markers of a text, not counting those inside quoted literals ('...' and "...").
std::size_t countMarkers(std::string_view text);

}  // namespace lurpa::db
