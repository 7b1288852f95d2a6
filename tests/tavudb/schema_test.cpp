/*
 * Checks properties of the accounting database's schema that the program relies on: the key names
 * that appear in violation messages, codes the database assigns to new persons, accented text
 * surviving a round trip, and an update through the liquidation view that changes only the
 * original value. Each test opens its own test::TavuDb and works through execute and query on its
 * attachment, inserting the rows it needs before the statement under test.
 */
#include "schema.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/tavudb_fixture.h"

namespace lurpa::tavudb {
namespace {

using db::Date;
using db::Params;

// Returns the database error's text, or "" when the statement succeeds. Only db::DbError is
// caught; any other exception reaches the test.
std::string failureOf(db::Attachment& att, const std::string& sql, const Params& params = {}) {
    try {
        att.execute(sql, params);
    } catch (const db::DbError& e) {
        return e.what();
    }
    return "";
}

// The error translation recognises constraint violations by the PK_ and FK_ in the names of
// the model's keys.
struct ConstraintCase {
    const char* name;
    std::vector<const char*> rows;  // executed first
    // The statement that must fail once the rows above have run.
    const char* violation;
    const char* constraint;          // expected in the database's message
};

void PrintTo(const ConstraintCase& c, std::ostream* os) { *os << c.name; }

class ConstraintNamesTest : public ::testing::TestWithParam<ConstraintCase> {};

TEST_P(ConstraintNamesTest, TheDatabaseMessageNamesTheKey) {
    test::TavuDb tavu;
    for (const char* row : GetParam().rows) tavu.db().execute(row);
    // If the violation unexpectedly succeeds, message is "" and the search fails, so the test
    // still reports it.
    const std::string message = failureOf(tavu.db(), GetParam().violation);
    EXPECT_NE(message.find(GetParam().constraint), std::string::npos) << message;
}

// Two of the cases insert the parent entity themselves. PersonOfAnUnknownEntity expects the fresh
// database to have no entity 9.
INSTANTIATE_TEST_SUITE_P(
    Keys, ConstraintNamesTest,
    ::testing::Values(
        ConstraintCase{"DuplicateEntity",
                       {"insert into tabempresa (empresa, nome) values (1, 'PREFEITURA')"},
                       "insert into tabempresa (empresa, nome) values (1, 'OUTRA')",
                       "PK_TABEMPRESA"},
        ConstraintCase{"PersonOfAnUnknownEntity", {},
                       "insert into responsaveis (empresa, nome) values (9, 'NINGUEM')",
                       "FK_RESPONSAVEIS_TABEMPRESA"},
        ConstraintCase{"EntityStillWithPersons",
                       {"insert into tabempresa (empresa, nome) values (1, 'PREFEITURA')",
                        "insert into responsaveis (empresa, nome) values (1, 'GESTORA')"},
                       "delete from tabempresa where empresa = 1",
                       "FK_RESPONSAVEIS_TABEMPRESA"},
        ConstraintCase{"TwoDetailsOfAnAccountWithOneSource",
                       {"insert into descon (conta, empresa) values (1, 1)",
                        "insert into descon_detalhe (conta, contad, fongrupo, foncodigo, vingrupo) "
                        "values (1, 1, '1', '00', '000')"},
                       "insert into descon_detalhe (conta, contad, fongrupo, foncodigo, vingrupo) "
                       "values (1, 2, '1', '00', '000')",
                       "UNQ1_DESCON_DETALHE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Schema, NewPersonsGetTheirCodeFromTheDatabase) {
    test::TavuDb tavu;
    tavu.db().execute("insert into tabempresa (empresa, nome) values (1, 'PREFEITURA')");
    // No codigo is supplied, yet both rows must come back with distinct non-null values, so the
    // database fills it on insert.
    tavu.db().execute("insert into responsaveis (empresa, nome) values (1, 'A')");
    tavu.db().execute("insert into responsaveis (empresa, nome) values (1, 'B')");
    const db::DataSet codes = tavu.db().query("select codigo from responsaveis order by nome");
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_FALSE(codes[0]["CODIGO"].isNull());
    EXPECT_NE(codes[0]["CODIGO"].asInt(), codes[1]["CODIGO"].asInt());
}

TEST(Schema, TextKeepsItsAccentsThroughTheProductsCodePage) {
    test::TavuDb tavu;
    // The name holds accented letters and an en dash; reading it back must give exactly the same
    // string.
    const std::string name = "FUNDO MUNICIPAL DE SAÚDE – AÇÃO BÁSICA";
    tavu.db().execute("insert into tabempresa (empresa, nome) values (?, ?)", {std::int64_t{4}, name});
    EXPECT_EQ(tavu.db().query("select nome from tabempresa")[0]["NOME"].asString(), name);
}

// The configuration corrects the original value of a carried-over liquidation through the
// view, matching the row on its values as read; nothing else of the liquidation changes.
TEST(Schema, LiquidationViewWritesTheOriginalValueOnly) {
    test::TavuDb tavu;
    db::Attachment& att = tavu.db();
    att.execute("insert into desdis (ficha, empresa, extra, balco) values (1, 1, 'S', '321110000')");
    att.execute("insert into despes (pkemp, ficha, nempg, datae, vadem) values (10, 1, 7, ?, 900)",
                {Date{2016, 5, 2}});
    att.execute("insert into desliq (pkemp, numsub, datae, venci, vadem, doc) values (10, 1, ?, ?, 900, 'NOTA FISCAL')",
                {Date{2016, 6, 1}, Date{2016, 7, 1}});

    // The where clause matches the row on the values the view shows, including the null
    // vaoriginal, and sets three columns. Afterwards desliq must keep vadem 900 and datae 1 June
    // 2016, so only vaoriginal is written through.
    const auto touched = att.execute(
        "update viewliq set vaoriginal = ?, vadem = ?, datae = ? "
        "where pkemp = ? and numsub = ? and datae = ? and venci = ? and vadem = ? and vaoriginal is null",
        {*Decimal::parse("1000.00"), *Decimal::parse("1.00"), Date{2017, 1, 1}, std::int64_t{10}, std::int64_t{1},
         Date{2016, 6, 1}, Date{2016, 7, 1}, *Decimal::parse("900.00")});

    // execute returns the number of rows affected; 1 shows that the match on the view's values
    // found the liquidation.
    EXPECT_EQ(touched, 1);
    const db::DataSet stored = att.query("select vaoriginal, vadem, datae from desliq");
    EXPECT_EQ(stored[0]["VAORIGINAL"].asDecimal(), *Decimal::parse("1000"));
    EXPECT_EQ(stored[0]["VADEM"].asDecimal(), *Decimal::parse("900"));
    EXPECT_EQ(stored[0]["DATAE"].asDate(), (Date{2016, 6, 1}));
}

}  // namespace
}  // namespace lurpa::tavudb
