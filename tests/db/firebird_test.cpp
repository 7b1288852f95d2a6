/*
 * Exercises the Firebird wrapper against a real database file. The fixture creates a fresh
 * database for each test, creates one table t with a column of each type used, and drops the
 * database afterwards. Each test goes through Attachment, Transaction or Statement and reads
 * results back as DataSet rows, whose cells convert through asString, asDecimal or asInt. Values
 * are always passed as Params. The tests check that text is never spliced into SQL, that errors
 * arrive as DbError, that an uncommitted Transaction rolls back, and that the statement observer
 * sees each execution.
 */
#include "db/firebird.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/platform/system.h"

namespace lurpa::db {
namespace {

class FirebirdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name make the file name unique, so concurrent test programs
        // and separate tests never share a database.
        path_ = std::filesystem::temp_directory_path() /
                ("lurpa_fb_" + std::to_string(platform::idDoProcesso()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".fdb");
        // A file left by an aborted run is removed so that create starts from nothing; remove
        // simply returns false when there is no file.
        std::filesystem::remove(path_);
        // The Attachment is held in an optional so TearDown can tell whether SetUp got as far as
        // creating the database.
        att_.emplace(Attachment::create({path_.string(), "SYSDBA", "", "UTF8"}));
        att_->execute(
            "create table t (id integer not null primary key, nome varchar(30), cod char(4), "
            "valor numeric(15,2), taxa numeric(18,4), dia date, quando timestamp, memo blob sub_type text, "
            "real_ double precision)");
    }
    void TearDown() override {
        // Drops the database only when SetUp attached one.
        if (att_) att_->dropDatabase();
    }
    std::filesystem::path path_;
    std::optional<Attachment> att_;
};

TEST_F(FirebirdTest, ParametersOfEveryTypeRoundTrip) {
    // parse takes a comma as the decimal separator and is dereferenced unchecked, so these
    // literals must parse; -1234567890123,45 has 13 integer digits and 2 decimals, which fits
    // numeric(15,2).
    const Decimal money = *Decimal::parse("-1234567890123,45");
    att_->execute("insert into t values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {std::int64_t{1}, std::string("Ação Pública çÇ"), std::string("AB"), money,
                   *Decimal::parse("0,0005"), Date{2018, 2, 28}, Timestamp{{2018, 3, 1}, {13, 5, 9, 0}},
                   std::string("linha 1\r\nlinha ç"), 0.5});
    const DataSet rows = att_->query("select * from t where id = ?", {std::int64_t{1}});
    ASSERT_EQ(rows.size(), 1u);
    const Row r = rows[0];
    EXPECT_EQ(r["NOME"].asString(), "Ação Pública çÇ");
    EXPECT_EQ(r["cod"].asString(), "AB  ");  // CHAR keeps its blanks, to its declared length
    EXPECT_EQ(r["valor"].asDecimal(), money);
    // Decimals read as text use a comma and exactly the column's scale, so 0,0005 in numeric(18,4)
    // keeps all four places.
    EXPECT_EQ(r["valor"].asString(), "-1234567890123,45");
    EXPECT_EQ(r["taxa"].asString(), "0,0005");
    EXPECT_EQ(r["dia"].asString(), "28/02/2018");
    // Dates and timestamps read as text are day/month/year, and the timestamp text stops at the
    // seconds.
    EXPECT_EQ(r["quando"].asString(), "01/03/2018 13:05:09");
    EXPECT_EQ(r["memo"].asString(), "linha 1\r\nlinha ç");
    // A double reads back with a comma as well: 0.5 becomes 0,5.
    EXPECT_EQ(r["real_"].asString(), "0,5");
}

TEST_F(FirebirdTest, NullsAndEmptyResults) {
    // Null{} binds SQL NULL to each of the three typed parameters; the columns left out of the
    // list are NULL too.
    att_->execute("insert into t (id, nome, valor, dia) values (?, ?, ?, ?)",
                  {std::int64_t{2}, Null{}, Null{}, Null{}});
    const DataSet rows = att_->query("select nome, valor, dia from t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]["nome"].isNull());
    // A NULL numeric reads as empty text but as Decimal zero, so code that sums asDecimal needs no
    // null check.
    EXPECT_EQ(rows[0]["valor"].asString(), "");
    EXPECT_EQ(rows[0]["valor"].asDecimal(), Decimal(0));
    const DataSet none = att_->query("select id, nome from t where id = ?", {std::int64_t{99}});
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.indexOf("NOME"), 1);  // columns known even without rows
}

TEST_F(FirebirdTest, ParametersAreNeverSqlText) {
    const std::string hostile = "x'); delete from t; --";
    // The hostile text is bound as a parameter. Reading it back unchanged through an equality
    // match shows it stayed a value and never ran as SQL.
    att_->execute("insert into t (id, nome) values (?, ?)", {std::int64_t{3}, hostile});
    EXPECT_EQ(att_->query("select nome from t where nome = ?", {hostile})[0]["nome"].asString(), hostile);
}

TEST_F(FirebirdTest, ErrorsCarryFirebirdsMessage) {
    att_->execute("insert into t (id) values (?)", {std::int64_t{4}});
    try {
        att_->execute("insert into t (id) values (?)", {std::int64_t{4}});
        FAIL() << "duplicate key accepted";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("PRIMARY or UNIQUE KEY"), std::string::npos) << e.what();
        // sqlCode carries the engine's numeric error code next to the message text.
        EXPECT_EQ(e.sqlCode(), -803);
    }
    EXPECT_THROW(att_->query("select nada from t"), DbError);
    EXPECT_THROW(att_->query("select id from t where id = ?"), DbError);  // parameter missing
}

TEST_F(FirebirdTest, UncommittedTransactionRollsBack) {
    {
        // The Transaction leaves scope without a commit. The empty table on the next check shows
        // that its destructor rolled the insert back.
        Transaction tra = att_->begin();
        tra.execute("insert into t (id) values (?)", {std::int64_t{5}});
    }
    EXPECT_TRUE(att_->query("select id from t").empty());
    Transaction tra = att_->begin();
    tra.execute("insert into t (id) values (?)", {std::int64_t{6}});
    tra.commit();
    // count(*) has no alias, so it is read by column position 0.
    EXPECT_EQ(att_->query("select count(*) from t")[0][0].asInt(), 1);
}

}  // namespace
}  // namespace lurpa::db

namespace lurpa::db {
namespace {

TEST_F(FirebirdTest, PreparedStatementRunsManyTimes) {
    Transaction tra = att_->begin();
    // Prepared once, then run 50 times inside the same transaction.
    Statement insert = tra.prepare("insert into t (id, nome, valor) values (?, ?, ?)");
    for (std::int64_t i = 1; i <= 50; ++i) {
        // fromUnits(i*101, 2) is i*1.01, so id 7 holds 707 units, which reads as 7,07.
        insert.execute({i, "nome " + std::to_string(i), Decimal::fromUnits(i * 101, 2)});
    }
    Statement byId = tra.prepare("select nome, valor from t where id = ?");
    EXPECT_EQ(byId.query({std::int64_t{7}})[0]["valor"].asString(), "7,07");
    EXPECT_TRUE(byId.query({std::int64_t{99}}).empty());
    tra.commit();
    // After the commit the sum is 1.01 × (1+…+50) = 1.01 × 1275 = 1287,75.
    EXPECT_EQ(att_->query("select sum(valor) from t")[0][0].asString(), "1287,75");
}

}  // namespace
}  // namespace lurpa::db

namespace lurpa::db {
namespace {

TEST_F(FirebirdTest, StatementObserverSeesEveryExecutionWithItsParameters) {
    struct Seen {
        std::string sql;
        Params params;
    };
    std::vector<Seen> seen;
    // The observer is global and captures seen by reference, so it must be removed before seen
    // goes out of scope.
    setStatementObserver([&](const std::string& sql, const Params& params) { seen.push_back({sql, params}); });
    // Clear resets the observer in its destructor, so it is removed even when an assertion ends
    // the test early.
    struct Clear {
        ~Clear() { setStatementObserver({}); }
    } clear;

    const std::string insert = "insert into t (id, nome) values (?, ?)";
    att_->execute(insert, {std::int64_t{1}, std::string("um")});
    Transaction tra = att_->begin();
    Statement prepared = tra.prepare(insert);
    prepared.execute({std::int64_t{2}, Null{}});
    prepared.execute({std::int64_t{3}, std::string("três")});
    int rows = 0;
    tra.forEach("select id from t where id > ?", {std::int64_t{1}}, [&](const auto&, const auto&) { ++rows; });
    EXPECT_THROW(tra.query("select nada from t"), DbError);  // seen before it fails
    tra.commit();

    // Five calls: the direct execute, the two runs of the prepared insert, forEach and the failing
    // query; prepare itself is not reported.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].sql, insert);
    EXPECT_EQ(seen[0].params, (Params{std::int64_t{1}, std::string("um")}));
    EXPECT_EQ(seen[1].sql, insert);
    EXPECT_EQ(seen[1].params, (Params{std::int64_t{2}, Null{}}));
    EXPECT_EQ(seen[2].params, (Params{std::int64_t{3}, std::string("três")}));
    EXPECT_EQ(seen[3].sql, "select id from t where id > ?");
    EXPECT_EQ(seen[3].params, (Params{std::int64_t{1}}));
    EXPECT_EQ(seen[4].sql, "select nada from t");
    // forEach called the callback for ids 2 and 3, the rows above 1.
    EXPECT_EQ(rows, 2);

    setStatementObserver({});
    att_->query("select id from t");
    EXPECT_EQ(seen.size(), 5u);  // cleared: nothing more is seen
}

}  // namespace
}  // namespace lurpa::db

namespace lurpa::db {
namespace {

// An installation under a folder whose name has accents, as Brazilian folders often do.
TEST(FirebirdPaths, ADatabaseUnderAnAccentedFolderIsCreatedAndOpened) {
    // The process id keeps concurrent runs apart, and the accented names check that the path
    // reaches both create and open correctly.
    const auto pasta =
        std::filesystem::temp_directory_path() / ("instalação_" + std::to_string(platform::idDoProcesso()));
    std::filesystem::create_directories(pasta);
    const std::string arquivo = (pasta / "exercício.fdb").string();
    {
        Attachment criada = Attachment::create({arquivo, "SYSDBA", "", "UTF8"});
        // The attachment closes at the end of this block, so the open below is a new connection to
        // the same file.
        criada.execute("create table t (id integer)", {});
    }
    Attachment aberta = Attachment::open({arquivo, "SYSDBA", "", "UTF8"});
    EXPECT_EQ(aberta.query("select count(*) as n from t", {})[0]["N"].asInt(), 0);
    aberta.dropDatabase();
    std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace lurpa::db
