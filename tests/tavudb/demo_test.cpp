// The demo installation: laid out where the program looks for the databases, and holding
// what a generation run checks before it writes anything.

#include "demo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/ini.h"
#include "db/paths.h"
#include "support/tavudb_fixture.h"

namespace lurpa::tavudb {
namespace {

namespace fs = std::filesystem;

// Every database path in these tests goes through the installation's own ini, so a test opens
// whatever that file points at rather than a path built here.
fs::path iniOf(const fs::path& installation) { return installation / "TAVU.INI"; }

// Resolves the directory under the ini's B key and appends the accounting database's file name,
// then passes the path through test::localParams to attach locally.
db::Attachment openAccounting(const fs::path& installation) {
    return db::Attachment::open(
        test::localParams(db::CaminhoDB("B", iniOf(installation)) + "TAVU2018.FDB"));
}

// The third argument "missing" is a fallback for read, so expecting "" shows the Servidor entry is
// written and blank, not absent.
TEST(Demo, InstallationIsWhereTheProductsIniPointsInLocalMode) {
    const fs::path& dir = test::demoInstallation();
    const db::IniFile ini = db::IniFile::load(iniOf(dir));
    EXPECT_EQ(ini.read("TAVU", "Ano"), "2018");
    EXPECT_EQ(ini.read("TAVU", "Servidor", "missing"), "");
    const std::string installation = ini.read("TAVU", "Caminho_Base_Dados");
    // Appending an empty component to the absolute directory adds a trailing separator, so the
    // stored base path must end with one for the comparison to hold.
    EXPECT_EQ(fs::path(installation), fs::absolute(dir) / "");

    // Both ini keys, B and TB, must resolve to directories that already hold the files the other
    // tests open.
    EXPECT_TRUE(fs::exists(db::CaminhoDB("B", iniOf(dir)) + "TAVU2018.FDB"));
    EXPECT_TRUE(fs::exists(db::CaminhoDB("TB", iniOf(dir)) + "TCE_PCASP.FDB"));
}

TEST(Demo, ClientRecordOfAMunicipalityOfGoias) {
    // cadcli's MEXER is what headsOf compares term years against, so it has to equal the ini's Ano
    // of 2018.
    db::Attachment att = openAccounting(test::demoInstallation());
    const db::DataSet client = att.query("select * from cadcli");
    // ASSERT rather than EXPECT because client[0] is read right after; an empty result would make
    // that index invalid.
    ASSERT_EQ(client.size(), 1u);
    const db::Row c = client[0];
    EXPECT_EQ(c["MEXER"].asString(), "2018");
    EXPECT_EQ(c["EST"].asString(), "GO");
    EXPECT_EQ(c["PCASP"].asString(), "S");
    EXPECT_EQ(c["BLOQBANCO"].asString(), "N");
    EXPECT_EQ(c["EMPRESA"].asInt(), 1);
    EXPECT_FALSE(c["COD_MUNIC"].asString().empty());
}

// The checks of a generation run over every entity, and its blocking checks: the demo
// passes them all, so a run reaches the record files.
TEST(Demo, PassesTheChecksBeforeAGenerationRun) {
    db::Attachment att = openAccounting(test::demoInstallation());
    // Each query looks for rows a generation run would report, and the demo must give none. The
    // last one repeats the first two conditions without the allocation filter, so an entity
    // lacking codaudesp or tipo fails it even when it has no allocation with extra = 'N'.
    const char* findingsOfTheRun[] = {
        "select tabempresa.empresa from tabempresa where tabempresa.codaudesp is null and exists "
        "(select z.empresa from desdis z where z.empresa = tabempresa.empresa and z.extra = 'N') ",
        "select tabempresa.empresa from tabempresa where tabempresa.tipo is null and exists "
        "(select z.empresa from desdis z where z.empresa = tabempresa.empresa and z.extra = 'N') ",
        "SELECT DISTINCT B.CODLO FROM DESDIS A INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = "
        "A.ORGAO AND B.UNIDADE = A.UNIDADE INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA WHERE A.EXTRA = 'N' "
        "AND B.CODAUDESP IS NULL AND NOT EXISTS (SELECT Z.CODACAO FROM PPA_ACOES Z WHERE Z.PODER = A.PODER AND "
        "Z.ORGAO = A.ORGAO AND Z.UNIDADE = A.UNIDADE) UNION ALL SELECT DISTINCT B.CODLO FROM PPA_ACOES A "
        "INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE INNER JOIN "
        "TABEMPRESA C ON C.EMPRESA = A.EMPRESA  WHERE B.CODAUDESP IS NULL ",
        "SELECT A.* FROM RECORC_DEDUCOES A WHERE (A.COD_TCE IS NULL OR SUBSTRING(A.COD_TCE FROM 1 FOR 1) = '')",
        "select distinct sequencia from condia_tce where seq_sagres is null and extract(month from datae) = 1",
        "select empresa from tabempresa where codaudesp is null or tipo is null",
    };
    // The SQL is streamed into the failure message so a failing check names itself.
    for (const char* sql : findingsOfTheRun) EXPECT_TRUE(att.query(sql).empty()) << sql;

    // Something for the checks to look at: allocations, deductions, January's journal.
    for (const char* table : {"DESDIS", "RECDIS", "RECORC_DEDUCOES", "CONDIA_TCE"}) {
        // An empty table would pass every check above without proving anything, so each table the
        // checks read must hold at least one row.
        EXPECT_GT(att.query(std::string("select count(*) as n from ") + table)[0]["N"].asInt(), 0) << table;
    }
    // Exactly one unit must carry codtce = 4; the unquoted alias n comes back from the database as
    // N.
    const db::DataSet units = att.query("select count(*) as n from tabunidade where codtce = 4");
    EXPECT_EQ(units[0]["N"].asInt(), 1);
}

// The types of the heads (1 and 2) of an entity in a month, read the strictest way: the
// months and the years of a term compared apart.
std::vector<std::string> headsOf(db::Attachment& att, int empresa, int month) {
    // The left join keeps one row for the entity even when no head qualifies, with TIPO null,
    // which asString gives back as "". Months and years of a term are compared separately, so a
    // term from November 2017 fails month 10 because 11 > 10, even though the term already runs
    // through October 2018. The order by makes the returned vector comparable.
    const db::DataSet rows = att.query(
        "select substring(b.tipo_resp from 1 for 1) as tipo from tabempresa a left join responsaveis b on "
        "b.empresa = a.empresa and substring(b.tipo_resp from 1 for 1) in ('1','2') "
        "and extract(month from b.data_inicio) <= ? and extract(month from b.data_fim) >= ? "
        "and extract(year from b.data_inicio) <= (select cadcli.mexer from cadcli) "
        "and extract(year from b.data_fim) >= (select cadcli.mexer from cadcli) "
        "where a.empresa = ? order by 1",
        {std::int64_t{month}, std::int64_t{month}, std::int64_t{empresa}});
    std::vector<std::string> types;
    for (const db::Row r : rows) types.push_back(r["TIPO"].asString());
    return types;
}

// Entities 1 to 3 must have a head of type 1 in each of the twelve months; entity 4 must have no
// head at all.
TEST(Demo, EveryEntityButTheHealthFundHasAHeadEveryMonth) {
    db::Attachment att = openAccounting(test::demoInstallation());
    for (int month = 1; month <= 12; ++month) {
        for (int empresa : {1, 2, 3}) {
            const auto heads = headsOf(att, empresa, month);
            EXPECT_NE(std::find(heads.begin(), heads.end(), "1"), heads.end()) << empresa << " in " << month;
        }
        EXPECT_EQ(headsOf(att, 4, month), std::vector<std::string>{""});  // the left join's empty row
    }
}

TEST(Demo, ASecondHeadWhoseTermBeganTheYearBefore) {
    db::Attachment att = openAccounting(test::demoInstallation());
    // The second head's term starts on 1 November 2017 and ends after 2018. Read month by month,
    // it counts from November only: October gives just {"1"}, November gives {"1", "2"}. The end
    // date past 2018 keeps the year test on data_fim true.
    const db::DataSet second =
        att.query("select data_inicio, data_fim from responsaveis where empresa = 1 and tipo_resp starting with '2'");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["DATA_INICIO"].asDate(), (db::Date{2017, 11, 1}));
    EXPECT_GT(second[0]["DATA_FIM"].asDate(), (db::Date{2018, 12, 31}));
    EXPECT_EQ(headsOf(att, 1, 10), std::vector<std::string>{"1"});
    EXPECT_EQ(headsOf(att, 1, 11), (std::vector<std::string>{"1", "2"}));
}

TEST(Demo, ThePrefeituraHasEveryKindOfResponsiblePersonAllYear) {
    db::Attachment att = openAccounting(test::demoInstallation());
    for (int month = 1; month <= 12; ++month) {
        // distinct merges several persons of one type, so five rows for entity 1 means each of the
        // types 1, 3, 4, 5 and 6 is present in that month.
        const db::DataSet rows = att.query(
            "select distinct substring(tipo_resp from 1 for 1) as tipo from responsaveis where empresa = 1 "
            "and extract(month from data_inicio) <= ? and extract(month from data_fim) >= ? "
            "and substring(tipo_resp from 1 for 1) in ('1','3','4','5','6') order by 1",
            {std::int64_t{month}, std::int64_t{month}});
        EXPECT_EQ(rows.size(), 5u) << "month " << month;
    }
}

TEST(Demo, ReferenceDatabaseKnowsGoiasUsesItsOwnClassifications) {
    const fs::path& dir = test::demoInstallation();
    // The reference database is opened through the ini's TB key rather than the accounting one.
    db::Attachment att = db::Attachment::open(test::localParams(db::CaminhoDB("TB", iniOf(dir)) + "TCE_PCASP.FDB"));
    const db::DataSet go = att.query(
        "select UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = ?",
        {std::string("GO")});
    ASSERT_EQ(go.size(), 1u);
    // The three flags are read by position, 0 to 2, in the select's column order; all must be N
    // for GO.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(go[0][i].asString(), "N");
    // More than one row means the table holds other states besides GO.
    EXPECT_GT(att.query("select count(*) as n from ESTADOS_PCASP")[0]["N"].asInt(), 1);
}

// Every row of every table, as text, sorted: two builds are equal when these are.
std::vector<std::string> contentOf(db::Attachment& att) {
    std::vector<std::string> lines;
    // Only user tables are listed: rdb$system_flag = 0 drops the database's own tables, and a null
    // rdb$view_blr drops views, whose rows would repeat their tables' rows. trim removes the
    // padding of the fixed-width name.
    const db::DataSet tables = att.query(
        "select trim(rdb$relation_name) as name from rdb$relations "
        "where rdb$system_flag = 0 and rdb$view_blr is null order by 1");
    for (const db::Row t : tables) {
        const std::string table = t["NAME"].asString();
        const db::DataSet rows = att.query("select * from " + table);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::string line = table;
            // Each line is the table name followed by every column's text, separated by |. Sorting
            // all lines makes the comparison independent of the order the server returns rows in.
            for (std::size_t c = 0; c < rows.columns().size(); ++c) line += "|" + rows[i][c].asString();
            lines.push_back(std::move(line));
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(Demo, TheSameEveryTimeItIsBuilt) {
    // A second installation is built beside the shared one, so anything in buildDemo that varied
    // between runs would show up as a difference in content.
    const fs::path again = test::demoInstallation().parent_path() / "demo_again";
    buildDemo(again);
    db::Attachment first = openAccounting(test::demoInstallation());
    db::Attachment second = openAccounting(again);
    const auto content = contentOf(first);
    // Without this check, two empty databases would compare equal and the test would pass
    // vacuously.
    EXPECT_FALSE(content.empty());
    EXPECT_EQ(contentOf(second), content);
}

// A larger demo (escala 3: every family of March twice more) keeps the court's numbers apart:
// no two commitments, payment orders, journal entries or procurement processes share the
// number the court knows them by, no two vehicles a plate, and no process its number.
TEST(Demo, ALargerTownKeepsEveryNumberApart) {
    // Built in its own directory with escala 3, so the installation the other tests share stays as
    // it was.
    const fs::path dir = test::demoInstallation().parent_path() / "demo_escala3";
    buildDemo(dir, 3);
    db::Attachment att = openAccounting(dir);
    // Each query lists numbers that occur more than once within their scope, and all must come
    // back empty. The condia_tce query groups by unit, month and seq_sagres and counts distinct
    // sequencia, so a single entry spread over several rows still counts once.
    const char* repeated[] = {
        "select ordpgseq from ordpag group by ordpgseq having count(*) > 1",
        "select seq_sagres from condia_tce where seq_sagres is not null "
        "group by ug, extract(month from datae), seq_sagres having count(distinct sequencia) > 1",
        "select placa from veiculo group by placa having count(*) > 1",
        "select placa from centrocusto where placa is not null group by placa having count(*) > 1",
        "select cheqn from cheqord group by cheqn having count(*) > 1",
        // An annulment carries the number of the commitment it annuls; processes are numbered
        // per modality.
        "select d.nempg from despes d join desdis f on f.ficha = d.ficha where d.pkempa is null "
        "group by f.empresa, extract(year from d.datae), d.nempg having count(*) > 1",
        "select numero from cadlic group by licit, numero, ano having count(*) > 1",
    };
    for (const char* sql : repeated) EXPECT_TRUE(att.query(sql).empty()) << sql;

    // Two more of each of March's families than at escala 1.
    db::Attachment small = openAccounting(test::demoInstallation());
    // The same count runs on both builds. March is picked by each table's own date column, dtpag
    // for payment orders and dthom for procurement; veiculo has no date and is counted whole.
    // [0][0] reads the single count column by position.
    const char* families[] = {
        "select count(*) from despes where extract(month from datae) = 3",
        "select count(*) from desliq where extract(month from datae) = 3",
        "select count(*) from ordpag where extract(month from dtpag) = 3",
        "select count(*) from condia_tce where extract(month from datae) = 3",
        "select count(*) from cadlic where extract(month from dthom) = 3",
        "select count(*) from veiculo",
    };
    for (const char* sql : families) {
        EXPECT_GE(att.query(sql)[0][0].asInt(), small.query(sql)[0][0].asInt() + 2) << sql;
    }
}

}  // namespace
}  // namespace lurpa::tavudb
