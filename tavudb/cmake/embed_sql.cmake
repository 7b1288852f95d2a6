# Writes OUTPUT, a C++ source defining lurpa::tavudb::sql::<NAME> with the text of INPUT.
# The text goes in pieces of whole lines, each a raw string literal of at most about 8 KB,
# because some compilers refuse longer literals.
file(READ ${INPUT} text)
set(piece_limit 8000)
set(pieces "")
string(LENGTH "${text}" remaining)
while(remaining GREATER 0)
  if(remaining GREATER piece_limit)
    string(SUBSTRING "${text}" 0 ${piece_limit} piece)
    string(FIND "${piece}" "\n" last_newline REVERSE)
    if(last_newline GREATER -1)
      math(EXPR cut "${last_newline} + 1")
      string(SUBSTRING "${text}" 0 ${cut} piece)
    endif()
  else()
    set(piece "${text}")
  endif()
  string(LENGTH "${piece}" piece_length)
  string(SUBSTRING "${text}" ${piece_length} -1 text)
  string(APPEND pieces "    R\"tavudb_sql(${piece})tavudb_sql\",\n")
  math(EXPR remaining "${remaining} - ${piece_length}")
endwhile()
file(WRITE ${OUTPUT}
"// Generated from ${NAME}.sql by embed_sql.cmake: edit the script, not this file.
#include \"sql_scripts.h\"

namespace lurpa::tavudb::sql {
namespace {
constexpr std::string_view kPieces[] = {
${pieces}};
}  // namespace
const Script ${NAME}{kPieces};
}  // namespace lurpa::tavudb::sql
")
