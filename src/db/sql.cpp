/*
 * Keeps a statement's text and its values in step. Construction counts the markers and rejects a
 * mismatch, and += appends text and values in the same order.
 */
#include "db/sql.h"

#include <stdexcept>

namespace lurpa::db {

std::size_t countMarkers(std::string_view text) {
    std::size_t count = 0;
    char quote = 0;
    // Example: "a = 'it''s ?' and b = ?" counts 1, because the quoted marker is skipped.
    for (const char c : text) {
        if (quote) {
            if (c == quote) quote = 0;  // a doubled quote closes and reopens: same count
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            ++count;
        }
    }
    return count;
}

Sql::Sql(std::string text, Params params) : text_(std::move(text)), params_(std::move(params)) {
    const std::size_t markers = countMarkers(text_);
    if (markers != params_.size())
        throw std::logic_error("SQL com " + std::to_string(markers) + " parâmetros e " +
                               std::to_string(params_.size()) + " valores: " + text_);
}

Sql& Sql::operator+=(const Sql& other) {
    text_ += other.text_;
    params_.insert(params_.end(), other.params_.begin(), other.params_.end());
    return *this;
}

}  // namespace lurpa::db
