/*
 * Exercises four lookup dialogs: a picker of types by kind, a picker of revenue codes, a free
 * search window over any query, and a supplier search. Most tests queue a zero-delay QTimer
 * callback before exec(); it runs inside exec()'s event loop, inspects and drives the grid, then
 * clicks Confirm or sends Return so exec() returns. The chosen value is read from the dialog after
 * exec() returns. The column helper flattens one grid column for comparison. The database-backed
 * tests seed tabempresa or desfor before building their dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "registers/ui/frm_loc_rec_fundeb.h"
#include "registers/ui/frm_pesq_fornecedor.h"
#include "registers/ui/frm_pesq_tipos.h"
#include "registers/ui/frm_pesquisa_todos.h"
#include "support/recording_messenger.h"
#include "support/tavudb_fixture.h"
#include "support/ui/qt_events.h"

namespace lurpa::ui {
namespace {

using test::settleEvents;

// Walks every row up to rowCount, hidden ones included, so a filter that hides rows does not
// change what it returns.
QStringList column(const QTableWidget* grid, int c) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, c)->text();
    return out;
}

TEST(PesqTipos, ListsTheTypesOfTheKindAndAnswersTheOneConfirmed) {
    struct Case {
        const char* tipo;
        QStringList codigos;
    };
    // Codes are compared as text, so leading zeros matter: kind 02 lists 001 to 004 while kind 04
    // lists 1 to 14, and kind 05 yields an empty grid.
    const Case cases[] = {
        {"01", {"01"}},
        {"03", {"02", "03", "05"}},
        {"02", {"001", "002", "003", "004"}},
        {"04", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}},
        {"05", {}},
    };
    // A fresh picker per case; tipo is assigned before show(), the point by which the grid must
    // reflect it.
    for (const Case& c : cases) {
        TFrmPesqTipos picker;
        picker.tipo = c.tipo;
        picker.show();
        settleEvents();
        // Streaming c.tipo names the failing kind in the test output.
        EXPECT_EQ(column(picker.grid(), 0), c.codigos) << c.tipo;
    }

    TFrmPesqTipos picker;
    picker.tipo = "04";
    // Checked before the dialog is shown, so the title is already set at construction.
    EXPECT_EQ(picker.windowTitle(), "Pesquisa Tipos");
    // Runs once exec() has started its loop, when the grid has been filled from kind 04.
    QTimer::singleShot(0, [&picker] {
        EXPECT_EQ(picker.findChild<QLabel*>("lblTitulo")->text(), "  Tipos");
        EXPECT_EQ(picker.grid()->item(5, 1)->text(), QString::fromUtf8("ADM. INDIRETA - FUNDAÇÃO"));
        // Row 2 of kind 04 holds code "3" (rows are 1, 2, 3, ...), which codigo() answers after
        // Accepted.
        picker.grid()->setCurrentCell(2, 1);
        picker.findChild<QPushButton*>("btnConfirmar")->click();
    });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(picker.codigo(), "3");
}

TEST(PesqTipos, CancelAndEnterInTheGrid) {
    TFrmPesqTipos picker;
    picker.tipo = "02";
    // Cancel ends the first exec() with Rejected; the same picker then runs a second exec().
    QTimer::singleShot(0, [&picker] { picker.findChild<QPushButton*>("btnCancelar")->click(); });
    EXPECT_EQ(picker.exec(), QDialog::Rejected);

    QTimer::singleShot(0, [&picker] {
        // Row 3 of kind 02 is "004"; Return on the grid accepts like Confirm.
        picker.grid()->setCurrentCell(3, 0);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(picker.grid(), &enter);
    });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(picker.codigo(), "004");
}

TEST(LocRecFundeb, OffersOnlyTheAnalyticDeductionCodes) {
    TFrmLocRecFundeb picker;
    QTimer::singleShot(0, [&picker] {
        // This picker is built without a database, yet fills 18 rows, none marked S in column 2.
        const QTableWidget* grid = picker.grid();
        EXPECT_EQ(grid->rowCount(), 18);
        EXPECT_FALSE(column(grid, 2).contains("S"));
        EXPECT_FALSE(column(grid, 0).contains("91122.01.1.1"));  // kept as a summary level
        EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Cód.Receita NORVA");
        EXPECT_EQ(picker.findChild<QLabel*>("lblTitulo")->text(), "   RECEITAS FUNDEB NORVA");
        // Confirm without moving the selection answers 91113.03.1.1, the row current when the
        // dialog opened.
        picker.findChild<QPushButton*>("btnConfirmar")->click();
    });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(picker.CODRE(), "91113.03.1.1");
}

TEST(PesquisaTodos, NarrowsByTheDescriptionAndAnswersTheRowChosen) {
    test::TavuDb tavu;
    for (const char* sql : {"insert into tabempresa (empresa, nome) values (1, 'PREFEITURA')",
                            "insert into tabempresa (empresa, nome) values (2, 'CAMARA')",
                            "insert into tabempresa (empresa, nome) values (3, 'FUNDO DE CAMARGO')"}) {
        tavu.db().execute(sql);
    }
    TFrmPesquisaTodos picker(tavu.db());
    // The query takes a bound parameter; empresa > 0 keeps all three rows, and order by 1 puts
    // them at indexes 0, 1, 2 by code.
    picker.setSql(db::Sql("select empresa as \"Código\", nome as \"Descrição\" from tabempresa where empresa > ? "
                          "order by 1",
                          {db::Value(std::int64_t{0})}));
    std::vector<int> visiveis;
    QTimer::singleShot(0, [&] {
        auto* descricao = picker.findChild<QLineEdit*>("edDescricao");
        // Return in the description field filters by hiding rows: CAM matches CAMARA and FUNDO DE
        // CAMARGO, rows 1 and 2, while rowCount stays 3.
        descricao->setText("CAM");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(descricao, &enter);
        for (int r = 0; r < picker.grid()->rowCount(); ++r) {
            if (!picker.grid()->isRowHidden(r)) visiveis.push_back(r);
        }
        // Hidden rows keep their positions, so row 2 is still FUNDO DE CAMARGO; Return on the grid
        // accepts it.
        picker.grid()->setCurrentCell(2, 1);
        QApplication::sendEvent(picker.grid(), &enter);
    });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(visiveis, (std::vector<int>{1, 2}));
    // valor looks a value up by the column alias given in the query.
    EXPECT_EQ(picker.valor("Código"), "3");
    EXPECT_EQ(picker.valor("Descrição"), "FUNDO DE CAMARGO");
}

// "fundo" and "SAUDE" find "FUNDO MUNICIPAL DE SAÚDE"; a search that finds nothing says so;
// the window opens on the field's current value.
TEST(PesquisaTodos, IgnoresCaseAndAccentsSaysWhenNothingIsFoundAndOpensOnTheCurrentValue) {
    test::TavuDb tavu;
    test::RecordingMessenger messenger;
    for (const char* sql : {"insert into tabempresa (empresa, nome) values (1, 'PREFEITURA')",
                            "insert into tabempresa (empresa, nome) values (2, 'FUNDO MUNICIPAL DE SAÚDE')",
                            "insert into tabempresa (empresa, nome) values (3, 'CÂMARA')"}) {
        tavu.db().execute(sql);
    }
    TFrmPesquisaTodos picker(tavu.db());
    picker.setSql(db::Sql("select empresa as \"Código\", nome as \"Descrição\" from tabempresa order by 1"));
    // Set before show(), so the window opens with the row whose Código is 3 current and valor
    // answers it with no selection made.
    picker.setAtual("Código", "3");
    picker.show();
    settleEvents();
    EXPECT_EQ(picker.valor("Código"), "3");

    auto* descricao = picker.findChild<QLineEdit*>("edDescricao");
    // Types a text, sends Return and returns the visible row indexes; each call filters from the
    // full list again, since SAUDE after fundo still finds row 1.
    const auto procura = [&](const char* texto) {
        descricao->setText(QString::fromUtf8(texto));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(descricao, &enter);
        std::vector<int> visiveis;
        for (int r = 0; r < picker.grid()->rowCount(); ++r) {
            if (!picker.grid()->isRowHidden(r)) visiveis.push_back(r);
        }
        return visiveis;
    };
    EXPECT_EQ(procura("fundo"), std::vector<int>{1});
    EXPECT_EQ(procura("SAUDE"), std::vector<int>{1});
    // camara finds CÂMARA, row 2, with both case and accent ignored.
    EXPECT_EQ(procura("camara"), std::vector<int>{2});
    // Searches that match raise no message; only the empty search below does.
    EXPECT_TRUE(messenger.shown.empty());
    // No row stays visible and exactly one message quotes the search text.
    EXPECT_EQ(procura("escola"), std::vector<int>{});
    ASSERT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(messenger.shown[0].text, "Nenhum registro encontrado com \"escola\"!!!");
}

TEST(PesqFornecedor, FilterOnlyForNamesSortsByAColumnAndAnswersTheSupplierChosen) {
    test::TavuDb tavu;
    // Codes 9 and 10 order differently as text and as numbers, which the header click below brings
    // out.
    for (const char* sql : {"insert into desfor (codif, nome, cepci) values (9, 'JOSE DA SILVA', 'GOIANIA')",
                            "insert into desfor (codif, nome, cepci) values (10, 'ANA SILVA', 'ANAPOLIS')"}) {
        tavu.db().execute(sql);
    }
    TFrmPesqFornecedor picker(tavu.db());
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(picker.windowTitle().startsWith("Contas ("));
        // The starts-with choice stays disabled until the name search is chosen.
        EXPECT_FALSE(picker.findChild<QRadioButton*>("rbComecaCom")->isEnabled());
        picker.findChild<QRadioButton*>("rbRazaoSocial")->setChecked(true);
        EXPECT_TRUE(picker.findChild<QRadioButton*>("rbComecaCom")->isEnabled());
        picker.findChild<QRadioButton*>("rbContem")->setChecked(true);
        auto* texto = picker.findChild<QLineEdit*>("edPesquisa");
        texto->setText("SILVA");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(texto, &enter);
        // The contains search matches both rows and lists them by name, which puts code 10 first.
        EXPECT_EQ(column(picker.grid(), 1), (QStringList{"ANA SILVA", "JOSE DA SILVA"}));
        emit picker.grid()->horizontalHeader()->sectionClicked(0);  // by code: 9 before 10
        EXPECT_EQ(column(picker.grid(), 0), (QStringList{"9", "10"}));
        // After the sort row 0 is current, code 9, which Return on the grid then answers.
        EXPECT_EQ(picker.grid()->currentRow(), 0);
        QApplication::sendEvent(picker.grid(), &enter);
    });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(picker.codigo(), "9");
}

}  // namespace
}  // namespace lurpa::ui
