/*
 * Drives the month-numbering window end to end against a seeded database, with messages captured
 * by the recording messenger instead of shown. Two entities and two March ledger rows with an
 * empty SEQ_SAGRES are inserted first. Confirm is then clicked with no month, then with no entity,
 * then with a month the ledger has not reached. Each refusal must leave the window open and the
 * button enabled. A valid month must report success, close the window, leave the progress bar at 2
 * (the number of seeded rows) and leave no row with a null SEQ_SAGRES.
 */
#include "registers/ui/frm_num_contabil.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

#include "demo/rows.h"
#include "support/recording_messenger.h"
#include "support/tavudb_fixture.h"
#include "support/ui/qt_events.h"

namespace lurpa::ui {
namespace {

using tavudb::demo::date;
using tavudb::demo::Row;
using test::settleEvents;

TEST(FrmNumContabil, RefusesStaysOpenAndNumbersTheMonth) {
    test::TavuDb tavu;
    test::RecordingMessenger messenger;
    // Inserts the rows in one transaction and commits it before the window is built, so the window
    // reads them when it opens.
    auto linhas = [&tavu](std::string_view tabela, const std::vector<std::string_view>& colunas,
                          const std::vector<Row>& rows) {
        db::Transaction tx = tavu.db().begin();
        tavudb::demo::insertRows(tx, tabela, colunas, rows);
        tx.commit();
    };
    // Keeps only the texts of the captured boxes, in the order shown, so a whole sequence of
    // refusals is compared at once.
    auto textos = [&messenger] {
        std::vector<std::string> out;
        for (const MessageBox& box : messenger.shown) out.push_back(box.text);
        return out;
    };
    // settleEvents after the click lets queued events run before the next expectation reads the
    // window.
    auto clica = [](QWidget& janela, const char* nome) {
        janela.findChild<QPushButton*>(nome)->click();
        settleEvents();
    };
    // Entity 1 has TRAVA at 31 March 2018 and entity 2 has none; that date is what lets March pass
    // and April fail below.
    linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "TRAVA"},
           {{1, "Prefeitura Municipal", 1, date(2018, 3, 31)}, {2, "CAMARA", 2, nullptr}});
    // Both rows have SEQ_SAGRES null; the final query checks that the accepted run filled every
    // one of them.
    linhas("CONDIA_TCE", {"UG", "SEQUENCIA", "ITEM", "DATAE", "SEQ_SAGRES", "IE", "EVENTO", "CHAVE"},
           {{1, 1, 1, date(2018, 3, 5), nullptr, 1, "101", "K1"}, {1, 2, 1, date(2018, 3, 6), nullptr, 1, "101", "K2"}});
    TFrmNumContabil janela(tavu.db());
    janela.show();
    settleEvents();
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Número de Controle Contábil ORDIX"));
    auto* mes = janela.findChild<QComboBox*>("cbMes");
    auto* entidade = janela.findChild<QComboBox*>("cbEntidade");
    // Item 1 is the first entity, so index 0 is what the window treats as no entity chosen, as the
    // second refusal shows.
    ASSERT_EQ(entidade->count(), 2);
    EXPECT_EQ(entidade->itemText(1), "0001-PREFEITURA MUNICIPAL");

    // Neither month nor entity chosen: only the month message appears, so the month is checked
    // first.
    clica(janela, "btnConfirmar");
    mes->setCurrentIndex(3);  // April: the ledger is posted up to March
    clica(janela, "btnConfirmar");
    entidade->setCurrentIndex(1);
    // Entity 1 with April, past its TRAVA: refused with the ledger message, after the two earlier
    // refusals.
    clica(janela, "btnConfirmar");
    EXPECT_EQ(textos(), (std::vector<std::string>{"Informe o Mês!!!", "Informe a Entidade!!!",
                                                  "Diário Razão não Lançado para o Mês"}));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.findChild<QPushButton*>("btnConfirmar")->isEnabled());

    // Cleared so the next check sees only the messages of the accepted run.
    messenger.shown.clear();
    // Index 2 is March, within the posted period.
    mes->setCurrentIndex(2);
    clica(janela, "btnConfirmar");
    EXPECT_EQ(textos(), std::vector<std::string>{"Acerto de Sequencial do Lançamento efetuado com sucesso!!!"});
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.findChild<QProgressBar*>("ProgTotal")->value(), 2);
    EXPECT_EQ(tavu.db().query("select seq_sagres from condia_tce where seq_sagres is null").size(), 0u);
}

}  // namespace
}  // namespace lurpa::ui
