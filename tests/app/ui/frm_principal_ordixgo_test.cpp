/*
 * Drives TFrmPrincipalORDIXGO with a fake session and ShellWindows factories. Clicks on named
 * buttons and menu actions are checked against the child window area, the modal openers and the
 * boxes shown. Boxes are read from messenger.shown and answers are queued in messenger.answers,
 * though the messenger is never handed to the window. After each show or click, settleEvents runs
 * pending events so deferred work such as start-up and child destruction has happened before the
 * checks.
 */
#include "app/ui/frm_principal_ordixgo.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDate>
#include <QLocale>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <memory>

#include "db/tdm.h"
#include "support/recording_messenger.h"
#include "support/ui/qt_events.h"

namespace lurpa::ui {
namespace {

using test::RecordingMessenger;
using test::settleEvents;

// Counts each start-up before deciding to fail, so a failed start still counts once.
class FakeSession final : public DesktopSession {
public:
    void startUp() override {
        ++startUps;
        // Throws a copy, so the stored failure stays set for every later open in the same test.
        if (failure) throw *failure;
    }
    std::string exercicio() override { return "2018"; }
    std::string caption() override { return "LURPA GO (8.21.25.43)"; }

    // Lets tests prove that start-up runs only on the first showing.
    int startUps = 0;
    // Empty means start-up succeeds.
    std::optional<db::FatalError> failure;
};

// A child window that notes when it is closed.
class FakeChild final : public QWidget {
public:
    // Keeps a reference to the fixture's list, which must outlive every child; the fixture
    // declares closed before window, so the window and its children are destroyed first.
    FakeChild(const QString& name, std::vector<QString>& closed) : closed_(closed) { setObjectName(name); }

protected:
    // Only a real close records the name; a child destroyed without a close event leaves the list
    // untouched.
    void closeEvent(QCloseEvent* event) override {
        closed_.push_back(objectName());
        QWidget::closeEvent(event);
    }

private:
    std::vector<QString>& closed_;
};

class MainWindowTest : public ::testing::Test {
protected:
    // Supplies only the two factories that make area children; every other ShellWindows entry
    // stays empty.
    ShellWindows childWindowsOnly() {
        ShellWindows w;
        // Each call makes a new object, so two clicks on one button give two distinct children.
        w.gerarTxt = [this] { return new FakeChild("FrmGeraOrdix", closed); };
        w.anexos = [this] { return new FakeChild("FrmAnxGO", closed); };
        return w;
    }

    // Reassigning the unique_ptr destroys any earlier window, which the failure loop relies on
    // when it opens twice.
    void open(ShellWindows windows) {
        window = std::make_unique<TFrmPrincipalORDIXGO>(session, std::move(windows));
        window->show();
        settleEvents();
    }

    // A failed ASSERT here returns only from this helper, not from the calling test.
    void click(const char* button) {
        auto* b = window->findChild<QAbstractButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
        settleEvents();
    }

    // Status-bar panes are QLabels found by object name.
    QString pane(const char* name) { return window->findChild<QLabel*>(name)->text(); }

    // Members are destroyed in reverse order, so window goes before closed, session and messenger.
    RecordingMessenger messenger;
    FakeSession session;
    std::vector<QString> closed;
    std::unique_ptr<TFrmPrincipalORDIXGO> window;
};

TEST_F(MainWindowTest, FirstShowingStartsUpOnceAndFillsCaptionAndStatusBar) {
    open(childWindowsOnly());
    // Hiding and showing again must not start up a second time.
    window->hide();
    window->show();
    settleEvents();
    EXPECT_EQ(session.startUps, 1);
    EXPECT_EQ(window->windowTitle(), "LURPA GO (8.21.25.43)");
    EXPECT_EQ(pane("Exerc"), "2018");
    EXPECT_EQ(pane("Vrs"), LURPAGO_VERSION);
    EXPECT_TRUE(messenger.shown.empty());
}

TEST_F(MainWindowTest, FailedStartUpShowsItsBoxAndCloses) {
    struct Caso {
        const char* title;
        const char* text;
        MsgKind kind;
    };
    // The empty-title failure is expected as a Plain box and the titled one as an Error box, each
    // with its text unchanged.
    for (const Caso& c : {Caso{"", "Erro ao Conectar!!!\rErro: connection refused", MsgKind::Plain},
                          Caso{"Erro na Base de Dados",
                               "Base de Dados do PCASP (TCE_PCASP.FDB) não encontrada na pasta TABDEF!!! O Sistema será "
                               "finalizado.",
                               MsgKind::Error}}) {
        // Cleared so each case counts only its own box.
        messenger.shown.clear();
        session.failure = db::FatalError(c.title, c.text);
        open(childWindowsOnly());
        ASSERT_EQ(messenger.shown.size(), 1u);
        EXPECT_EQ(messenger.shown[0].title, c.title);
        EXPECT_EQ(messenger.shown[0].text, c.text);
        EXPECT_EQ(messenger.shown[0].kind, c.kind) << c.title;
        EXPECT_TRUE(window->startUpFailed());
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(MainWindowTest, SideBarHoldsTheSixButtonsInOrder) {
    open(childWindowsOnly());
    QStringList captions;
    for (const char* name : {"btnGerarTXT", "btnConfiguracoes", "btnAcertoSeqContabil", "btnComplementoLRF",
                             "btnDividaConsolidada", "btnAnexos"}) {
        auto* b = window->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        captions << b->text();
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(captions, QStringList({"Gerar TXT", "Configurações", "Acerto Seq.Contábil", "Complemento LRF",
                                     "Dívida Consolidada", "Anexos"}));
    // Top to bottom in that order.
    int previousY = -1;
    for (const char* name : {"btnGerarTXT", "btnConfiguracoes", "btnAcertoSeqContabil", "btnComplementoLRF",
                             "btnDividaConsolidada", "btnAnexos"}) {
        const int y = window->findChild<QPushButton*>(name)->y();
        EXPECT_GT(y, previousY) << name;
        previousY = y;
    }
}

TEST_F(MainWindowTest, EveryClickGivesAFreshChildAndDestroysThePreviousOne) {
    open(childWindowsOnly());
    click("btnGerarTXT");
    // A QPointer turns null when its widget is destroyed, so later EXPECT_FALSE checks prove
    // destruction.
    QPointer<QWidget> first = window->childWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "FrmGeraOrdix");
    EXPECT_TRUE(first->isVisible());

    click("btnAnexos");
    EXPECT_FALSE(first) << "the generation window must be destroyed";
    // The previous child gets a close event before it is destroyed.
    EXPECT_EQ(closed, std::vector<QString>{"FrmGeraOrdix"});
    QPointer<QWidget> second = window->childWindow();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->objectName(), "FrmAnxGO");

    click("btnAnexos");
    EXPECT_FALSE(second) << "the same button replaces its window by a new one";
    ASSERT_NE(window->childWindow(), nullptr);
    EXPECT_EQ(window->childWindow()->objectName(), "FrmAnxGO");
    // Exactly one child of that name may remain, so no replaced window lingers.
    EXPECT_EQ(window->findChildren<QWidget*>("FrmAnxGO").size(), 1);
    EXPECT_TRUE(window->findChildren<QWidget*>("FrmGeraOrdix").isEmpty());
}

TEST_F(MainWindowTest, HiddenChildIsDestroyedWithoutBeingClosed) {
    open(childWindowsOnly());
    click("btnGerarTXT");
    QPointer<QWidget> hidden = window->childWindow();
    // Hides the child's frame, the widget between the child and the main window.
    hidden->parentWidget()->hide();
    click("btnGerarTXT");
    EXPECT_FALSE(hidden);
    // The hidden child was destroyed without any close event reaching it.
    EXPECT_TRUE(closed.empty());
}

TEST_F(MainWindowTest, ChildThatClosesItselfLeavesTheAreaEmpty) {
    open(childWindowsOnly());
    click("btnGerarTXT");
    window->childWindow()->close();
    settleEvents();
    EXPECT_EQ(window->childWindow(), nullptr);
    // Both the child and its QMdiSubWindow frame must be gone.
    EXPECT_TRUE(window->findChildren<QMdiSubWindow*>().isEmpty()) << "its frame must go too";
}

TEST_F(MainWindowTest, SairFirstClosesTheChildThenAsks) {
    open(childWindowsOnly());
    click("btnGerarTXT");

    // With a child open, Sair only closes it and asks nothing; only the next Sair asks.
    click("btnSair");
    EXPECT_EQ(window->childWindow(), nullptr);
    EXPECT_TRUE(messenger.shown.empty());
    EXPECT_TRUE(window->isVisible());

    // Answers are consumed in order by the boxes shown: No keeps the program running, Yes hides
    // the window.
    messenger.answers = {MsgAnswer::No};
    click("btnSair");
    ASSERT_EQ(messenger.shown.size(), 1u);
    const MessageBox& question = messenger.shown[0];
    EXPECT_EQ(question.title, "Atenção");
    EXPECT_EQ(question.text, "Deseja realmente finalizar o Módulo NORVA?");
    EXPECT_EQ(question.kind, MsgKind::Confirmation);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_TRUE(window->isVisible()) << "No leaves the program running";

    messenger.answers = {MsgAnswer::Yes};
    click("btnSair");
    EXPECT_EQ(messenger.shown.size(), 2u);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, ModalWindowsOpenOverTheMainWindow) {
    std::vector<std::string> opened;
    const auto opener = [&](std::string name) {
        // Captures name by value and opened by reference, and checks that each opener is given the
        // main window as parent.
        return [&opened, name, this](QWidget* parent) {
            EXPECT_EQ(parent, window.get());
            opened.push_back(name);
        };
    };
    ShellWindows windows;
    windows.configuracoes = opener("TFrmConfig");
    windows.acertoSeqContabil = opener("TFrmNumContabil");
    windows.complementoLrf = opener("TFrmDCL");
    windows.cadastroDivida = opener("TFrmDIC");
    windows.movimentacaoDivida = opener("TFrmDicDetalhe");
    open(windows);

    click("btnConfiguracoes");
    click("btnAcertoSeqContabil");
    click("btnComplementoLRF");
    QStringList entries;
    // Triggers the Dívida menu entries in menu order, so opened ends with cadastro then
    // movimentação.
    for (QAction* a : window->menuDivida()->actions()) {
        entries << a->text();
        a->trigger();
    }
    EXPECT_EQ(entries, QStringList({"Cadastro Dívida", "Movimentação da Dívida"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"TFrmConfig", "TFrmNumContabil", "TFrmDCL", "TFrmDIC",
                                                "TFrmDicDetalhe"}));
    EXPECT_TRUE(messenger.shown.empty());
}

// Only the configuração and movimentação openers are given; btnDividaConsolidada stays enabled
// because one of its menu entries has a window.
TEST_F(MainWindowTest, WindowsNotSuppliedLeaveTheirButtonsDisabledWithATooltip) {
    const QString notYet = "Esta função ainda não está disponível nesta versão do sistema.";
    // Only the configuration window exists: the solutions that send the user to
    // "Configurações" lead somewhere.
    int configuracoes = 0;
    ShellWindows windows;
    windows.configuracoes = [&](QWidget*) { ++configuracoes; };
    windows.movimentacaoDivida = [](QWidget*) {};
    open(windows);
    for (const char* name : {"btnGerarTXT", "btnAcertoSeqContabil", "btnComplementoLRF", "btnAnexos"}) {
        auto* b = window->findChild<QPushButton*>(name);
        EXPECT_FALSE(b->isEnabled()) << name;
        EXPECT_EQ(b->toolTip(), notYet) << name;
        // Clicks on disabled buttons must open nothing and show no box.
        b->click();
    }
    for (const char* name : {"btnConfiguracoes", "btnDividaConsolidada"}) {
        auto* b = window->findChild<QPushButton*>(name);
        EXPECT_TRUE(b->isEnabled()) << name;
        EXPECT_TRUE(b->toolTip().isEmpty()) << name;
    }
    const QList<QAction*> entries = window->menuDivida()->actions();
    EXPECT_FALSE(entries[0]->isEnabled());
    EXPECT_EQ(entries[0]->toolTip(), notYet);
    EXPECT_TRUE(entries[1]->isEnabled());

    click("btnConfiguracoes");
    EXPECT_EQ(configuracoes, 1);
    // Configurações opens through its modal callback, leaving the child area empty.
    EXPECT_EQ(window->childWindow(), nullptr);
    EXPECT_TRUE(messenger.shown.empty()) << "no box says a function is missing";
}

// Run under LANG=C as well (CTest "ui_portuguese_under_c_locale").
TEST_F(MainWindowTest, StatusBarDateIsPortugueseWhateverTheLocale) {
    open(childWindowsOnly());
    const QDate hoje = QDate::currentDate();
    // The pane must match the Brazilian Portuguese long date whatever the system locale.
    EXPECT_EQ(pane("pnlData"), QLocale(QLocale::Portuguese, QLocale::Brazil).toString(hoje, QLocale::LongFormat));
    EXPECT_TRUE(pane("pnlData").contains(QLocale(QLocale::Portuguese, QLocale::Brazil).monthName(hoje.month())))
        << pane("pnlData").toStdString();
}

TEST_F(MainWindowTest, StatusBarShowsTheClockAndTheSupplier) {
    open(childWindowsOnly());
    // Hours have no leading zero and run 0 to 23, minutes and seconds two digits: 9:05:07 and
    // 23:59:59 match, 09:05:07 does not.
    EXPECT_TRUE(QRegularExpression("^([0-9]|1[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$").match(pane("pnlHora")).hasMatch())
        << pane("pnlHora").toStdString();
    EXPECT_FALSE(pane("pnlData").isEmpty());
    EXPECT_FALSE(pane("pnlFornecedor").isEmpty());
}

}  // namespace
}  // namespace lurpa::ui
