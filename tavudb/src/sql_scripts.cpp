/*
 * Joins a script's pieces, in order, into a new string on each call.
 */
#include "sql_scripts.h"

namespace lurpa::tavudb::sql {

std::string Script::text() const {
    std::string text;
    for (std::string_view piece : pieces_) text += piece;
    return text;
}

}  // namespace lurpa::tavudb::sql
