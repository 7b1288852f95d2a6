// The views and selectable procedures of the accounting database: called as the program
// calls them, they answer the columns it reads, and their figures add up.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/tavudb_fixture.h"

namespace lurpa::tavudb {
namespace {

using db::Date;

// Expected figures are written as exact decimal text and parsed here, so the comparisons against
// result columns involve no floating point.
Decimal dec(const char* text) { return *Decimal::parse(text); }

// Names come in the order the result set reports them, so the comparison checks the column order
// as well as the names.
std::vector<std::string> columnNames(const db::DataSet& rows) {
    std::vector<std::string> names;
    for (const db::Column& c : rows.columns()) names.push_back(c.name);
    return names;
}

// One object the program calls: a display name, the SQL as the program writes it, its arguments,
// and the exact column list expected back.
struct Signature {
    const char* name;
    const char* sql;
    db::Params args;
    std::vector<std::string> columns;
};

// gtest prints a parameter through PrintTo when one is found, so a failure names the object
// instead of dumping the struct's bytes.
void PrintTo(const Signature& c, std::ostream* os) { *os << c.name; }

class SignatureTest : public ::testing::TestWithParam<Signature> {};

TEST_P(SignatureTest, AnswersTheColumnsTheProgramReads) {
    test::TavuDb tavu;
    // Only the column names are compared, so whatever rows come back from the fresh database make
    // no difference.
    const db::DataSet rows = tavu.db().query(GetParam().sql, GetParam().args);
    EXPECT_EQ(columnNames(rows), GetParam().columns);
}

// The end of the period shared by the date-taking calls; receita_nivel and balancete_compras also
// take a start of 1 January.
const Date kDay{2018, 1, 31};

// The lambda names each generated test after Signature::name, so the names must stay unique and
// use only letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Objects, SignatureTest,
    ::testing::Values(
        Signature{"VIEWLIQ", "select * from viewliq", {},
                  {"PKEMP", "NUMSUB", "NUMSUBA", "DATAE", "VENCI", "VADEM", "VAORIGINAL", "PRODU", "DOC"}},
        Signature{"viewliq_docfiscal", "select * from viewliq_docfiscal", {},
                  {"PKEMP", "NUMSUB", "TIPODOC", "NUMDOC", "SERIE", "DATADOC", "VALORDOC"}},
        Signature{"VIEWVAPAG", "select * from viewvapag", {}, {"PKEMP", "FICHA", "NEMPG", "DTPAG", "VAPAG"}},
        Signature{"RECEITA_NIVEL", "select * from receita_nivel(?, ?)", {Date{2018, 1, 1}, kDay},
                  {"FICHA", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "NOME1", "NOME2", "NOME3", "NOME4", "NOME5",
                   "NOME6", "NOME7", "ORCADA_INICIAL", "ORCADA_ATUAL", "ANTERIOR", "MES", "ATUAL", "DIF_MAIS",
                   "DIF_MENOS"}},
        Signature{"CALCULA_APAGAR", "select * from calcula_apagar(?)", {kDay},
                  {"PKEMP", "FICHA", "NEMPG", "PROCESSADO", "NPROCESSADO", "APAGAR"}},
        Signature{"CALCULA_SITUACAO_COM_ANULACAO", "select * from calcula_situacao_com_anulacao(?)", {kDay},
                  {"PKEMP", "VAPAG", "VADEMANULA"}},
        Signature{"PEGA_NUMERO", "select * from pega_numero(?)", {std::string("x")}, {"NUMERO"}},
        Signature{"BALANCETE_COMPRAS", "select * from balancete_compras(?, ?, ?, ?)",
                  {std::int64_t{1}, Date{2018, 1, 1}, kDay, std::string("___.___.___")},
                  {"PRODUTO", "SALDO_ANTERIOR", "ENTRADA", "SAIDA", "SALDO_ATUAL"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Dates reach the procedures as the program writes them into its calls: day.month.year and
// month/day/year text.
TEST(Procedures, DatesWrittenAsTextAreRead) {
    test::TavuDb tavu;
    // Both written forms of 31 January must be accepted as the date argument. Only the absence of
    // an error is checked, not the rows.
    for (const char* day : {"31.01.2018", "01/31/2018"}) {
        EXPECT_NO_THROW(tavu.db().query("select * from calcula_apagar(?)", {std::string(day)})) << day;
    }
}

class CommitmentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db::Attachment& att = tavu_.db();
        // A single line, ficha 10 of entity 1, holds commitment 100 and everything that follows
        // from it. The dates are spread so that each test date falls between different events.
        att.execute("insert into desdis (ficha, empresa, extra) values (10, 1, 'N')");
        // A commitment of 500 on 2 January, annulled by 100 on 20 January, liquidated by 300
        // on 10 January and paid 250 on 15 January; a reversal of 50 on 5 February.
        insertCommitment(100, db::Null{}, Date{2018, 1, 2}, "500");
        // The annulment 101 points at 100 through pkempa and carries a negative value.
        insertCommitment(101, std::int64_t{100}, Date{2018, 1, 20}, "-100");
        // The liquidation and both payments refer to commitment 100 itself, not to its annulment.
        att.execute("insert into desliq (pkemp, numsub, datae, vadem) values (100, 1, ?, 300)", {Date{2018, 1, 10}});
        att.execute("insert into rateio_pagamento (pkemp, dtlan, valor) values (100, ?, 250)", {Date{2018, 1, 15}});
        att.execute("insert into rateio_pagamento (pkemp, dtlan, valor) values (100, ?, -50)", {Date{2018, 2, 5}});
    }
    // pkempa: the commitment an annulment refers to, null for a commitment of its own.
    void insertCommitment(int pkemp, const db::Value& pkempa, Date datae, const char* value) {
        // Every commitment goes to ficha 10 with nempg 1, so the annulment shares the number of
        // the commitment it annuls.
        tavu_.db().execute("insert into despes (pkemp, pkempa, ficha, nempg, datae, vadem) values (?, ?, 10, 1, ?, ?)",
                           {std::int64_t{pkemp}, pkempa, datae, dec(value)});
    }
    // gtest builds a new fixture for each TEST_F, so each test starts from a fresh database and
    // SetUp's rows never pile up.
    test::TavuDb tavu_;
};

TEST_F(CommitmentsTest, WhatIsLeftToPayAtADate) {
    struct Case {
        Date at;
        const char* processado;
        const char* naoProcessado;
        const char* aPagar;
    };
    // PROCESSADO is liquidated minus paid, NPROCESSADO is committed less annulled less liquidated,
    // and APAGAR is their sum. On 31 January that is 300 − 250 = 50 and 500 − 100 − 300 = 100,
    // giving 150. The reversal of 50 on 5 February cuts payments to 200, so by 28 February
    // PROCESSADO is 100 and APAGAR is 200.
    for (const Case& c : {Case{{2018, 1, 5}, "0", "500", "500"}, Case{{2018, 1, 12}, "300", "200", "500"},
                          Case{{2018, 1, 31}, "50", "100", "150"}, Case{{2018, 2, 28}, "100", "100", "200"}}) {
        const db::DataSet rows = tavu_.db().query("select * from calcula_apagar(?)", {c.at});
        ASSERT_EQ(rows.size(), 1u) << c.at.day << "/" << c.at.month;
        EXPECT_EQ(rows[0]["PKEMP"].asInt(), 100);
        EXPECT_EQ(rows[0]["FICHA"].asInt(), 10);
        EXPECT_EQ(rows[0]["PROCESSADO"].asDecimal(), dec(c.processado));
        EXPECT_EQ(rows[0]["NPROCESSADO"].asDecimal(), dec(c.naoProcessado));
        EXPECT_EQ(rows[0]["APAGAR"].asDecimal(), dec(c.aPagar));
    }
    // On 1 January the commitment does not exist yet, so the procedure returns no row at all
    // rather than a row of zeros.
    EXPECT_TRUE(tavu_.db().query("select * from calcula_apagar(?)", {Date{2018, 1, 1}}).empty());
}

TEST_F(CommitmentsTest, PaidAndAnnulledAtADate) {
    // Payments up to 31 January sum to 250, since the February reversal lies after that date. The
    // annulment stored as −100 is reported as a positive 100, and only from its date of 20
    // January.
    const db::DataSet january = tavu_.db().query("select * from calcula_situacao_com_anulacao(?)", {Date{2018, 1, 31}});
    ASSERT_EQ(january.size(), 1u);
    EXPECT_EQ(january[0]["VAPAG"].asDecimal(), dec("250"));
    EXPECT_EQ(january[0]["VADEMANULA"].asDecimal(), dec("100"));
    const db::DataSet before = tavu_.db().query("select * from calcula_situacao_com_anulacao(?)", {Date{2018, 1, 19}});
    EXPECT_EQ(before[0]["VADEMANULA"].asDecimal(), dec("0"));
}

TEST_F(CommitmentsTest, PaymentsCarryTheirCommitmentsLineAndNumber) {
    // Each payment row shows its commitment's ficha and nempg. The reversal appears as its own row
    // of −50 and is not netted into the first payment.
    const db::DataSet rows = tavu_.db().query("select * from viewvapag order by dtpag");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["FICHA"].asInt(), 10);
    EXPECT_EQ(rows[0]["NEMPG"].asInt(), 1);
    EXPECT_EQ(rows[1]["VAPAG"].asDecimal(), dec("-50"));
}

TEST(Procedures, RevenueByLevelOverAPeriod) {
    test::TavuDb tavu;
    db::Attachment& att = tavu.db();
    att.execute("insert into rectab (codre, nomre) values ('1000.00.0.0.00', 'RECEITAS CORRENTES')");
    att.execute("insert into rectab (codre, nomre) values ('1112.50.0.1.00', 'IPTU')");
    att.execute("insert into recdis (ficha, empresa, codre, extra, totor) values (1, 1, '1112.50.0.1.00', 'N', 1000)");
    att.execute("insert into recdis (ficha, empresa, codre, extra, totor) values (2, 1, '1112.50.0.1.00', 'S', 1)");
    // Of the two budget additions, only January's comes before the end of February, so the current
    // budget is 1000 + 200 = 1200.
    att.execute("insert into recalp (ficha, dtlan, valor) values (1, ?, 200)", {Date{2018, 1, 10}});
    att.execute("insert into recalp (ficha, dtlan, valor) values (1, ?, 999)", {Date{2018, 3, 1}});
    // January's 300 falls before the period and goes to ANTERIOR, February's 50 falls inside it
    // and goes to MES, and March's 7 is ignored. ATUAL is 300 + 50 = 350.
    for (const auto& [day, value] : {std::pair{Date{2018, 1, 5}, "300"}, std::pair{Date{2018, 2, 5}, "50"},
                                     std::pair{Date{2018, 3, 5}, "7"}}) {
        att.execute("insert into receit (ficha, dtlan, varec) values (1, ?, ?)", {day, dec(value)});
    }

    const db::DataSet rows = att.query("select * from receita_nivel(?, ?)", {Date{2018, 2, 1}, Date{2018, 2, 28}});

    ASSERT_EQ(rows.size(), 1u);  // the budgetary line only
    const db::Row r = rows[0];
    // The levels come from the full code by zeroing its tail: 1112.50.0.1.00 gives 1112.00.0.0.00
    // at N4, 1112.50.0.0.00 at N5 and 1000.00.0.0.00 at N1.
    EXPECT_EQ(r["N1"].asString(), "1000.00.0.0.00");
    EXPECT_EQ(r["N4"].asString(), "1112.00.0.0.00");
    EXPECT_EQ(r["N5"].asString(), "1112.50.0.0.00");
    EXPECT_EQ(r["N7"].asString(), "1112.50.0.1.00");
    EXPECT_EQ(r["NOME1"].asString(), "RECEITAS CORRENTES");
    // A level with no rectab row of its own gets a null name.
    EXPECT_TRUE(r["NOME2"].isNull());
    EXPECT_EQ(r["NOME7"].asString(), "IPTU");
    EXPECT_EQ(r["ORCADA_INICIAL"].asDecimal(), dec("1000"));
    EXPECT_EQ(r["ORCADA_ATUAL"].asDecimal(), dec("1200"));
    EXPECT_EQ(r["ANTERIOR"].asDecimal(), dec("300"));
    EXPECT_EQ(r["MES"].asDecimal(), dec("50"));
    EXPECT_EQ(r["ATUAL"].asDecimal(), dec("350"));
    // The shortfall is the current budget less collections to date, 1200 − 350 = 850. DIF_MAIS
    // stays 0 because collections stay below the budget.
    EXPECT_EQ(r["DIF_MAIS"].asDecimal(), dec("0"));
    EXPECT_EQ(r["DIF_MENOS"].asDecimal(), dec("850"));
}

TEST(Procedures, DigitsOfAText) {
    test::TavuDb tavu;
    struct Case {
        db::Value text;
        const char* digits;
    };
    // Only the digits are kept, in their order. Text with no digits, and null, both give an empty
    // string rather than null, and every case returns exactly one row.
    for (const Case& c : {Case{std::string("3.3.90.30.01"), "33903001"}, Case{std::string("1 - Gestor"), "1"},
                          Case{std::string("sem número"), ""}, Case{db::Null{}, ""}}) {
        const db::DataSet rows = tavu.db().query("select numero from pega_numero(?)", {c.text});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]["NUMERO"].asString(), c.digits);
    }
}

TEST(Procedures, StockOfTheEntitysProductsOverAPeriod) {
    test::TavuDb tavu;
    db::Attachment& att = tavu.db();
    att.execute("insert into cadest (cadpro, disc1, tipopro) values ('001.001.001', 'GASOLINA', 'C')");
    att.execute("insert into cadest (cadpro, disc1, tipopro) values ('LUB', 'OLEO', 'L')");
    struct Movement {
        int requisicao;
        Date day;
        const char* entrada;
        const char* produto;
        int empresa;
        const char* quantidade;
    };
    for (const Movement& m : {Movement{1, {2018, 1, 3}, "S", "001.001.001", 1, "100"},
                              Movement{2, {2018, 2, 3}, "N", "001.001.001", 1, "30"},
                              Movement{3, {2018, 2, 4}, "S", "001.001.001", 1, "10"},
                              Movement{4, {2018, 2, 5}, "S", "001.001.001", 2, "500"},
                              Movement{5, {2018, 2, 6}, "S", "LUB", 1, "8"},
                              Movement{6, {2018, 3, 1}, "S", "001.001.001", 1, "1000"}}) {
        // Each movement here is flagged either entry or issue, never both. Its item line in
        // icadreq carries the product, the entity and the quantity.
        const bool in = std::string_view(m.entrada) == "S";
        att.execute("insert into requi (id_requi, dtpag, entr, said) values (?, ?, ?, ?)",
                    {std::int64_t{m.requisicao}, m.day, std::string(in ? "S" : "N"), std::string(in ? "N" : "S")});
        att.execute("insert into icadreq (id_requi, cadpro, empresa, quan2) values (?, ?, ?, ?)",
                    {std::int64_t{m.requisicao}, std::string(m.produto), std::int64_t{m.empresa}, dec(m.quantidade)});
    }

    // The call keeps entity 1, products that fit the code pattern (which LUB does not) and the
    // February period. The result is 100 brought forward, plus 10 in, minus 30 out, giving 80.
    const db::DataSet rows = att.query("select * from balancete_compras(?, ?, ?, ?)",
                                       {std::int64_t{1}, Date{2018, 2, 1}, Date{2018, 2, 28}, std::string("___.___.___")});

    ASSERT_EQ(rows.size(), 1u);  // other entity, other code pattern and later movements left out
    EXPECT_EQ(rows[0]["PRODUTO"].asString(), "001.001.001");
    EXPECT_EQ(rows[0]["SALDO_ANTERIOR"].asDecimal(), dec("100"));
    EXPECT_EQ(rows[0]["ENTRADA"].asDecimal(), dec("10"));
    EXPECT_EQ(rows[0]["SAIDA"].asDecimal(), dec("30"));
    EXPECT_EQ(rows[0]["SALDO_ATUAL"].asDecimal(), dec("80"));
}

// Fuel bought and put straight into a vehicle is an entry and an issue at once: it shows in
// both within its period and leaves every balance as it was.
TEST(Procedures, StockOfARequisitionThatIsBothEntryAndIssue) {
    test::TavuDb tavu;
    db::Attachment& att = tavu.db();
    att.execute("insert into cadest (cadpro, disc1, tipopro) values ('001.001.001', 'DIESEL', 'C')");
    att.execute("insert into requi (id_requi, dtpag, entr, said) values (1, ?, 'S', 'N')", {Date{2018, 1, 3}});
    // Requisition 2 is flagged S for both entry and issue, so its 40 counts on both sides.
    att.execute("insert into requi (id_requi, dtpag, entr, said) values (2, ?, 'S', 'S')", {Date{2018, 1, 9}});
    att.execute("insert into icadreq (id_requi, cadpro, empresa, quan2) values (1, '001.001.001', 1, 100)");
    att.execute("insert into icadreq (id_requi, cadpro, empresa, quan2) values (2, '001.001.001', 1, 40)");

    struct Case {
        Date inicio, fim;
        const char *anterior, *entrada, *saida, *atual;
    };
    // January: entries 100 + 40 = 140, issues 40, balance 100. February starts from that 100 and
    // has no movement, so the requisition flagged both ways leaves no trace in the balance.
    for (const Case& c : {Case{{2018, 1, 1}, {2018, 1, 31}, "0", "140", "40", "100"},
                          Case{{2018, 2, 1}, {2018, 2, 28}, "100", "0", "0", "100"}}) {
        const db::DataSet rows = att.query("select * from balancete_compras(1, ?, ?, '___.___.___')", {c.inicio, c.fim});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]["SALDO_ANTERIOR"].asDecimal(), dec(c.anterior)) << c.inicio.month;
        EXPECT_EQ(rows[0]["ENTRADA"].asDecimal(), dec(c.entrada)) << c.inicio.month;
        EXPECT_EQ(rows[0]["SAIDA"].asDecimal(), dec(c.saida)) << c.inicio.month;
        EXPECT_EQ(rows[0]["SALDO_ATUAL"].asDecimal(), dec(c.atual)) << c.inicio.month;
    }
}

}  // namespace
}  // namespace lurpa::tavudb
