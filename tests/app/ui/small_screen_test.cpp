// Every window of the program at 1024 by 600 pixels (a 1366 by 768 laptop at 125 % scaling):
// each button a user may need is inside the window and not cut off by the widgets around it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "app/ui/frm_aguarde_vista.h"
#include "app/ui/frm_principal_ordixgo.h"
#include "config/ui/frm_config.h"
#include "db/tdm.h"
#include "export/ui/frm_gera_ordix.h"
#include "registers/ui/frm_loc_rec_fundeb.h"
#include "registers/ui/frm_pesq_tipos.h"
#include "registers/ui/frm_pesquisa_todos.h"
#include "support/recording_messenger.h"
#include "support/tavu_installation.h"
#include "support/ui/qt_events.h"

namespace lurpa::ui {
namespace {

using test::settleEvents;

const QSize kTela(1024, 600);

class Session final : public DesktopSession {
public:
    void startUp() override {}
    std::string exercicio() override { return "2018"; }
    std::string caption() override { return "LURPA GO"; }
};

QString nameOf(const QAbstractButton* b) {
    if (!b->objectName().isEmpty() && !b->objectName().startsWith("qt_")) return b->objectName();
    return QString(b->metaObject()->className()) + " \"" + (b->text().isEmpty() ? b->toolTip() : b->text()) + "\"";
}

QRect rectIn(const QWidget* window, const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// The visible buttons of `window` that the user cannot reach whole: outside the window, or
// cut off by a widget that holds them. A button in a scrolling pane is reached by scrolling:
// the pane itself must then be in view.
QStringList unreachableButtons(QWidget* window) {
    QStringList out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || b->size().isEmpty()) continue;
        QRect whole = rectIn(window, b);
        QRect seen = whole;
        for (QWidget* p = b->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(p->parentWidget()); area != nullptr && area->viewport() == p) {
                whole = seen = rectIn(window, area);
                p = area;
                continue;
            }
            seen &= rectIn(window, p);
        }
        seen &= window->rect();
        if (seen != whole) out << nameOf(b);
    }
    return out;
}

// A window that opens maximised takes the whole screen; a dialog keeps its size when it fits.
void expectEveryButtonReachable(QWidget* window, const QString& what, bool maximised = false) {
    window->show();
    window->resize(maximised ? kTela : window->size().boundedTo(kTela));
    settleEvents();
    EXPECT_LE(window->width(), kTela.width()) << what.toStdString();
    EXPECT_LE(window->height(), kTela.height()) << what.toStdString();
    const std::function<void(const QString&)> check = [&](const QString& where) {
        settleEvents();
        const QStringList cut = unreachableButtons(window);
        EXPECT_TRUE(cut.isEmpty()) << (what + where + ": " + cut.join(", ")).toStdString();
    };
    check("");
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window)) continue;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            check(" / " + tabs->tabText(i));
        }
        tabs->setCurrentIndex(0);
    }
}

class SmallScreenTest : public ::testing::Test {
protected:
    SmallScreenTest() : dm_(tavu_.iniFile()) {
        tavu_.db().execute("insert into cadcli (mexer, est, empresa, cod_munic) values ('2018', 'GO', 1, '52001')");
        tavu_.db().execute(
            "insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL DE SANTA LUZIA "
            "DO NORTE E DAS ÁGUAS CLARAS', 1, 101)");
        dm_.startUp();
    }

    test::TavuInstallation tavu_;
    db::TDM dm_;
    test::RecordingMessenger messenger_;
};

TEST_F(SmallScreenTest, TheMainWindowAndItsChildWindows) {
    Session session;
    ShellWindows windows;
    windows.gerarTxt = [this] { return new TFrmGeraOrdix(dm_); };
    TFrmPrincipalORDIXGO principal(session, windows);
    expectEveryButtonReachable(&principal, "TFrmPrincipalORDIXGO", true);

    principal.findChild<QAbstractButton*>("btnGerarTXT")->click();
    settleEvents();
    ASSERT_NE(principal.childWindow(), nullptr);
    expectEveryButtonReachable(&principal, "TFrmGeraOrdix", true);
}

TEST_F(SmallScreenTest, TheModalWindows) {
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"TFrmConfig", [this] { return new TFrmConfig(dm_); }},
        {"TFrmPesqTipos", [] { return new TFrmPesqTipos; }},
        {"TFrmLocRecFundeb", [] { return new TFrmLocRecFundeb; }},
        {"TFrmPesquisaTodos", [this] { return new TFrmPesquisaTodos(tavu_.db()); }},
        {"TfrmAguardeVista", [] { return new TfrmAguardeVista; }},
    };
    for (const auto& [name, create] : windows) {
        const std::unique_ptr<QWidget> window(create());
        expectEveryButtonReachable(window.get(), name);
    }
}

}  // namespace
}  // namespace lurpa::ui
