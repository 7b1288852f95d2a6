#pragma once
// Runs an SQL script the way the Firebird command-line tool reads one: statements end with
// the terminator (";" until "SET TERM" changes it, as PSQL bodies need), comments and quoted
// text never end a statement, "COMMIT" and "ROLLBACK" end the work so far. Each DDL
// statement runs and commits on its own, so the statements after it can use what it made;
// the other statements share one transaction, committed at "COMMIT" and at the end.

#include <string>
#include <string_view>
#include <vector>

#include "db/firebird.h"

namespace lurpa::db {

struct ScriptStatement {
    std::string text;  // without its terminator; comments inside it kept
    int line = 0;      // line of the script where it begins, from 1
};

// The statements of a script in order; "SET TERM" is consumed, comments and blanks between
// statements dropped. Text after the last terminator counts as a last statement.
std::vector<ScriptStatement> splitScript(std::string_view script);

// A statement of a script failed: Firebird's own message, plus where the statement stands.
class ScriptError : public DbError {
public:
    ScriptError(const DbError& cause, ScriptStatement statement)
        : DbError(cause), statement_(std::move(statement)) {}
    const ScriptStatement& statement() const { return statement_; }

private:
    ScriptStatement statement_;
};

// Runs every statement of the script on the attachment. On a failure the work not yet
// committed is rolled back and ScriptError names the statement.
void executeScript(Attachment& attachment, std::string_view script);

}  // namespace lurpa::db
