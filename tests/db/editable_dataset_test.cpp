/*
 * Tests EditableDataSet, which keeps appended, edited and removed rows in memory as a change log
 * until applyUpdates writes them to the database. The fixture builds two datasets over seeded
 * rows, one on tabempresa and one on entity 1's responsaveis. Each dataset records refusals in
 * refused, and the tabempresa one also reports them through Tratar_Erro, so they reach the
 * RecordingMessenger. applyUpdates returns how many changes were refused, and refused changes stay
 * in the log. StatementLog records the statements a write runs, so tests can check the generated
 * SQL and its parameters.
 */
#include "db/editable_dataset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_exception.h"
#include "support/recording_messenger.h"
#include "support/tavudb_fixture.h"

namespace lurpa::db {
namespace {

using test::TavuDb;

// The statements the layer runs while a test looks.
class StatementLog {
public:
    StatementLog() {
        // rfind with position 0 is a prefix test, so only statements not starting with lower-case
        // "select" are kept.
        setStatementObserver([this](const std::string& sql, const Params& params) {
            if (sql.rfind("select", 0) != 0) statements.push_back({sql, params});
        });
    }
    // Resets the observer so no later statement calls into a destroyed log. Copying is deleted
    // because the observer captures this.
    ~StatementLog() { setStatementObserver({}); }
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    struct Executed {
        std::string sql;
        Params params;
    };
    std::vector<Executed> statements;
};

class EditableDataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        tavu.db().execute("insert into tabempresa (empresa, nome, codaudesp) values (1, 'PREFEITURA', 10)");
        tavu.db().execute("insert into tabempresa (empresa, nome, codaudesp) values (2, 'CAMARA', null)");
        tavu.db().execute("insert into responsaveis (empresa, codigo, nome, cargo) values (1, 1, 'ANA', 'PREFEITA')");
        tavu.db().execute("insert into responsaveis (empresa, codigo, nome, cargo) values (1, 2, 'BIA', 'CONTADORA')");
    }

    // The entities as the configuration keeps them: matched on every column, only the court's
    // code written.
    EditableDataSet entidades() {
        EditableDataSet cds("CdsUg", WriteBack{"TABEMPRESA", {}, {"CODAUDESP"}, {}});
        cds.setQuery(Sql("select a.empresa, a.nome, a.codaudesp from tabempresa a order by 1"));
        // Records the refusal and also reports it through Tratar_Erro, which is how a message
        // reaches the messenger in these tests.
        cds.hooks.onRefused = [this](EditableDataSet&, ChangeKind kind, const std::string& msg) {
            refused.push_back({kind, msg});
            Tratar_Erro(msg);
        };
        cds.open(tavu.db());
        return cds;
    }

    EditableDataSet responsaveis() {
        EditableDataSet cds("CdsResp", WriteBack{"RESPONSAVEIS", {}, {}, {}});
        // The bound EMPRESA 1 loads only ANA and BIA, in code order: ANA is row 0 and BIA is row
        // 1.
        cds.setQuery(Sql("SELECT * FROM RESPONSAVEIS WHERE EMPRESA = ? order by codigo", {Value(std::int64_t{1})}));
        cds.hooks.onRefused = [this](EditableDataSet&, ChangeKind kind, const std::string& msg) {
            // Unlike entidades, this only records the refusal and shows no message.
            refused.push_back({kind, msg});
        };
        cds.open(tavu.db());
        return cds;
    }

    std::string stored(const std::string& sql) {
        const DataSet rows = tavu.db().query(sql);
        std::string out;
        for (const Row r : rows) {
            for (std::size_t c = 0; c < rows.columns().size(); ++c) out += (c ? "|" : "") + r[c].asString();
            out += "\n";
        }
        return out;
    }

    TavuDb tavu;
    test::RecordingMessenger messenger;
    std::vector<std::pair<ChangeKind, std::string>> refused;
};

TEST_F(EditableDataSetTest, AnEditWritesOnlyTheWrittenColumnsMatchedOnTheOriginalValues) {
    EditableDataSet ug = entidades();
    // Row 1 is CAMARA, whose codaudesp is null.
    ug.moveTo(1);
    ug.edit();
    ug.setText("CODAUDESP", "20");
    ug.setValue("NOME", std::string("CÂMARA"));  // changed in memory, never written
    ug.post();
    EXPECT_EQ(ug.changeCount(), 1u);

    // Created after post, so only the statements applyUpdates runs are recorded.
    StatementLog log;
    EXPECT_EQ(ug.applyUpdates(tavu.db()), 0);
    ASSERT_EQ(log.statements.size(), 1u);
    EXPECT_EQ(log.statements[0].sql,
              "update TABEMPRESA set \"CODAUDESP\" = ? where \"EMPRESA\" = ? and \"NOME\" = ? and "
              "\"CODAUDESP\" is null");
    // The null original is matched with "is null" rather than a parameter, so there are three
    // parameters. The text "20" arrives as an integer, and the name is the original CAMARA, not
    // the in-memory CÂMARA.
    EXPECT_EQ(log.statements[0].params, (Params{std::int64_t{20}, std::int64_t{2}, std::string("CAMARA")}));
    EXPECT_EQ(stored("select empresa, nome, codaudesp from tabempresa order by 1"), "1|PREFEITURA|10\n2|CAMARA|20\n");
    EXPECT_FALSE(ug.hasChanges());
    EXPECT_TRUE(refused.empty());
}

TEST_F(EditableDataSetTest, InsertsEditsAndDeletesGoInOneTransactionWithQuotesAsValues) {
    EditableDataSet resp = responsaveis();
    resp.append();
    resp.setValue("EMPRESA", std::int64_t{1});
    resp.setValue("CODIGO", std::int64_t{3});
    resp.setText("NOME", "JOÃO D'ÁVILA \"JJ\"");
    resp.setText("DATA_INICIO", "01/02/2018");
    resp.post();
    resp.moveTo(0);
    resp.setText("CARGO", "PREFEITA'; delete from responsaveis; --");
    resp.post();
    resp.moveTo(1);
    // Removes BIA, leaving ANA and the new row: two rows but three logged changes.
    resp.remove();
    EXPECT_EQ(resp.size(), 2u);
    EXPECT_EQ(resp.changeCount(), 3u);

    // Quotes and the semicolon reach the database as parameter values, so they are stored verbatim
    // and the table keeps its rows.
    EXPECT_EQ(resp.applyUpdates(tavu.db()), 0);
    EXPECT_EQ(stored("select codigo, nome, cargo, data_inicio from responsaveis order by codigo"),
              "1|ANA|PREFEITA'; delete from responsaveis; --|\n"
              "3|JOÃO D'ÁVILA \"JJ\"||01/02/2018\n");
    EXPECT_FALSE(resp.hasChanges());
}

TEST_F(EditableDataSetTest, ARefusedRowStaysInTheLogAndIsReportedInTheClerksTerms) {
    EditableDataSet ug = entidades();
    ug.moveTo(1);
    // setText on a browsed row starts an edit without a separate edit() call.
    ug.setText("CODAUDESP", "20");
    ug.post();
    ug.moveTo(0);
    // Persons still reference entity 1, so this delete is refused with the foreign key error.
    ug.remove();  // the prefeitura still has responsible persons

    // By default the accepted edit is still committed; only the refused delete remains in the log.
    EXPECT_EQ(ug.applyUpdates(tavu.db()), 1);
    // The edit was written; the deletion stays to be corrected or undone.
    EXPECT_EQ(stored("select empresa, codaudesp from tabempresa order by 1"), "1|10\n2|20\n");
    EXPECT_EQ(ug.changeCount(), 1u);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].first, ChangeKind::Delete);
    ASSERT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(messenger.shown[0].title, "Erro");
    EXPECT_EQ(messenger.shown[0].text,
              "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
              "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\nFK_RESPONSAVEIS_TABEMPRESA\"")
        << messenger.shown[0].text;

    // Drops the remaining deletion, so the removed row is back and nothing is pending.
    ug.cancelUpdates();
    EXPECT_EQ(ug.size(), 2u);
    EXPECT_FALSE(ug.hasChanges());
}

TEST_F(EditableDataSetTest, RollingBackAllKeepsEveryChangeWhenOneIsRefused) {
    EditableDataSet resp = responsaveis();
    resp.setText("CARGO", "PREFEITA MUNICIPAL");
    resp.post();
    resp.append();
    resp.setValue("EMPRESA", std::int64_t{1});
    // Code 2 duplicates BIA's key, so this insert breaks the primary key.
    resp.setValue("CODIGO", std::int64_t{2});  // the key of BIA
    resp.setText("NOME", "CIA");
    resp.post();

    // With RollBackAll, one refusal undoes the whole transaction: the accepted edit is not stored
    // either, and both changes stay in the log.
    EXPECT_EQ(resp.applyUpdates(tavu.db(), OnRefusal::RollBackAll), 1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].first, ChangeKind::Insert);
    EXPECT_NE(refused[0].second.find("PK_RESPONSAVEIS"), std::string::npos) << refused[0].second;
    EXPECT_EQ(stored("select codigo, cargo from responsaveis order by codigo"), "1|PREFEITA\n2|CONTADORA\n");
    EXPECT_EQ(resp.changeCount(), 2u);
    EXPECT_EQ(resp.record(0)["CARGO"].asString(), "PREFEITA MUNICIPAL");  // the user's values stay

    // Row 2 is the appended row. Giving it a free code lets the retry write both changes.
    resp.moveTo(2);
    resp.setValue("CODIGO", std::int64_t{4});
    resp.post();
    EXPECT_EQ(resp.applyUpdates(tavu.db(), OnRefusal::RollBackAll), 0);
    EXPECT_EQ(stored("select codigo, nome, cargo from responsaveis order by codigo"),
              "1|ANA|PREFEITA MUNICIPAL\n2|BIA|CONTADORA\n4|CIA|\n");
}

TEST_F(EditableDataSetTest, ARowChangedByAnotherUserIsRefused) {
    EditableDataSet ug = entidades();
    // Another writer changes nome after the load. Since every original column is matched, the
    // later update finds no row and is refused.
    tavu.db().execute("update tabempresa set nome = 'PREFEITURA MUNICIPAL' where empresa = 1");
    ug.setText("CODAUDESP", "11");
    ug.post();
    EXPECT_EQ(ug.applyUpdates(tavu.db()), 1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].second, "Registro não encontrado ou alterado por outro usuário");
    EXPECT_EQ(stored("select codaudesp from tabempresa where empresa = 1"), "10\n");

    // Reloads the current row from the database, replacing its values and dropping its pending
    // change.
    ug.refreshRecord(tavu.db());
    EXPECT_EQ(ug.current()["NOME"].asString(), "PREFEITURA MUNICIPAL");
    EXPECT_EQ(ug.current()["CODAUDESP"].asString(), "10");
    EXPECT_FALSE(ug.hasChanges());
}

TEST_F(EditableDataSetTest, HooksGuardEachStepAndAFilterNarrowsTheRows) {
    EditableDataSet ug = entidades();
    int posted = 0;
    std::vector<std::int64_t> scrolled;
    ug.hooks.beforeInsert = [](EditableDataSet&) { return false; };
    ug.hooks.beforeDelete = [](EditableDataSet&) { return false; };
    ug.hooks.beforePost = [](EditableDataSet& c) { return c.current()["CODAUDESP"].asInt() != 99; };
    ug.hooks.afterPost = [&](EditableDataSet&) { ++posted; };
    ug.hooks.afterScroll = [&](EditableDataSet& c) { scrolled.push_back(c.current()["EMPRESA"].asInt()); };

    // beforeInsert and beforeDelete return false, so append and remove do nothing and the dataset
    // stays in Browse.
    ug.append();
    ug.remove();
    EXPECT_EQ(ug.state(), DataSetState::Browse);
    EXPECT_EQ(ug.size(), 2u);

    ug.setText("CODAUDESP", "99");
    ug.post();
    // beforePost rejects 99, so the row stays in Edit and afterPost does not run.
    EXPECT_EQ(ug.state(), DataSetState::Edit);  // refused: still editing
    EXPECT_EQ(posted, 0);
    ug.setText("CODAUDESP", "12");
    // Moving posts the pending edit, then afterScroll fires on the new row.
    ug.moveTo(1);  // moving posts the pending edit
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(scrolled, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(ug.changeCount(), 1u);

    ug.setFilter([](const Record& r) { return r["EMPRESA"].asInt() == 2; });
    ASSERT_EQ(ug.size(), 1u);
    EXPECT_EQ(ug.current()["NOME"].asString(), "CAMARA");
    // CODAUDESP holds integers, so "1,5" is rejected with std::invalid_argument.
    EXPECT_THROW(ug.setText("CODAUDESP", "1,5"), std::invalid_argument);
}

}  // namespace
}  // namespace lurpa::db
