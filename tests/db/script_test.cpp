/*
 * Tests splitScript, which cuts a SQL script into ScriptStatements holding each statement's text
 * and starting line, and executeScript, which runs them on a database in order. The split cases
 * cover terminators, comments, quoting and SET TERM. The execution tests use an empty test
 * database to show that statements see the results of earlier ones and that commit statements take
 * effect. They also show that a failure is reported as a ScriptError and undone back to the last
 * commit.
 */
#include "db/script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/tavudb_fixture.h"

namespace lurpa::db {
namespace {

std::vector<std::string> textsOf(std::string_view script) {
    std::vector<std::string> texts;
    // Keeps only the text, so the split cases compare strings and ignore line numbers.
    for (const ScriptStatement& s : splitScript(script)) texts.push_back(s.text);
    return texts;
}

struct SplitCase {
    const char* name;
    const char* script;
    std::vector<std::string> statements;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitScriptTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitScriptTest, FindsTheStatements) {
    EXPECT_EQ(textsOf(GetParam().script), GetParam().statements);
}

// Statements lose their terminator and surrounding blanks. A ; inside a comment, a quoted name or
// a string with doubled quotes does not end a statement. Comments between statements are dropped,
// while those inside a statement stay. SET TERM changes the terminator, which may be several
// characters long, is matched without case and is not returned as a statement.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitScriptTest,
    ::testing::Values(
        SplitCase{"Terminators", "select 1 from a;\n  select 2 from b ;", {"select 1 from a", "select 2 from b"}},
        SplitCase{"LastStatementWithoutTerminator", "drop table a; drop table b", {"drop table a", "drop table b"}},
        SplitCase{"CommentsBetweenStatementsDropped",
                  "-- a; b\n/* c;\n d; */ select 1; -- e;\n/* f */",
                  {"select 1"}},
        SplitCase{"CommentInsideAStatementKept", "select /* ; */ 1 -- ;\n from a;",
                  {"select /* ; */ 1 -- ;\n from a"}},
        SplitCase{"QuotedTextAndNames", "insert into \"A;B\" values ('x;y', 'it''s; ok');select ';';",
                  {"insert into \"A;B\" values ('x;y', 'it''s; ok')", "select ';'"}},
        SplitCase{"SetTermForProcedureBodies",
                  "set term ^ ;\ncreate procedure p as declare x integer; begin x = 1; end^\n"
                  "SET TERM ; ^\nselect 1;",
                  {"create procedure p as declare x integer; begin x = 1; end", "select 1"}},
        SplitCase{"MultiCharacterTerminator", "SET TERM !! ;\nexecute block as begin end!!\nSET TERM ; !!",
                  {"execute block as begin end"}},
        SplitCase{"NothingButBlanksAndComments", "  \n-- only a comment\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitScriptLines, EachStatementKnowsTheLineItBeginsOn) {
    const auto statements = splitScript("/* header\n */\nselect 1\nfrom a;\n\n  select 2;\nset term ^;\nselect 3^");
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0].line, 3);
    EXPECT_EQ(statements[1].line, 6);
    EXPECT_EQ(statements[2].line, 8);
}

class ExecuteScriptTest : public ::testing::Test {
protected:
    std::int64_t count(const std::string& table) {
        return db_.db().query("select count(*) as n from " + table)[0]["N"].asInt();
    }
    test::TavuDb db_{test::TavuDb::Kind::Empty};
};

TEST_F(ExecuteScriptTest, LaterStatementsUseWhatEarlierOnesMade) {
    executeScript(db_.db(),
                  "create table t (id integer not null primary key);\n"
                  "insert into t values (1);\n"
                  "set term ^ ;\n"
                  "create procedure quantos returns (n integer) as\n"
                  "begin select count(*) from t into :n; suspend; end^\n"
                  "set term ; ^\n"
                  "insert into t values (2);\n");
    // The procedure counts both rows, so the last insert ran after the procedure was created.
    EXPECT_EQ(db_.db().query("select n from quantos")[0]["N"].asInt(), 2);
}

TEST_F(ExecuteScriptTest, AFailureNamesTheStatementAndUndoesTheWorkSinceTheLastCommit) {
    const char* script =
        "create table t (id integer not null constraint pk_t primary key);\n"
        "insert into t values (1);\n"
        "commit;\n"
        "insert into t values (2);\n"
        "insert into t values (1);\n"
        "create table never_made (id integer);\n";
    // The fifth statement repeats key 1. The row 2 inserted after the commit is undone, and the
    // create table after the failure never runs.
    try {
        executeScript(db_.db(), script);
        FAIL() << "the duplicate key was accepted";
    } catch (const ScriptError& e) {
        // line is the line on which the failing statement begins.
        EXPECT_EQ(e.statement().line, 5);
        EXPECT_EQ(e.statement().text, "insert into t values (1)");
        // The message carries the constraint name from the engine, in upper case as stored.
        EXPECT_NE(std::string(e.what()).find("PK_T"), std::string::npos) << e.what();
    }
    EXPECT_EQ(count("t"), 1);  // the committed row stays, the row after the commit is undone
    EXPECT_TRUE(db_.db().query("select 1 from rdb$relations where rdb$relation_name = 'NEVER_MADE'").empty());
}

}  // namespace
}  // namespace lurpa::db
