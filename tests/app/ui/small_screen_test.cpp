// Every window of the program as it really opens on a small screen: where it opens, at the size
// it opens with, it lies inside the screen's free area, and each button and input a user may
// need is inside the window and not cut off by the widgets around it. ctest runs these tests
// on a 1024 by 600 screen (a 1366 by 768 laptop at 125 % scaling) and on an 800 by 600 one.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "app/ui/frm_aguarde_vista.h"
#include "app/ui/frm_principal_ordixgo.h"
#include "config/ui/frm_config.h"
#include "db/tdm.h"
#include "export/ui/frm_gera_ordix.h"
#include "registers/ui/frm_dcl.h"
#include "registers/ui/frm_dic.h"
#include "registers/ui/frm_loc_rec_fundeb.h"
#include "registers/ui/frm_num_contabil.h"
#include "registers/ui/frm_pesq_fornecedor.h"
#include "registers/ui/frm_pesq_tipos.h"
#include "registers/ui/frm_pesquisa_todos.h"
#include "reports/ui/frm_anx_go.h"
#include "reports/ui/frm_param_ass_go.h"
#include "support/recording_messenger.h"
#include "support/tavu_installation.h"
#include "support/ui/qt_events.h"

namespace lurpa::ui {
namespace {

using test::settleEvents;

class Session final : public DesktopSession {
public:
    void startUp() override {}
    std::string exercicio() override { return "2018"; }
    std::string caption() override { return "LURPA GO"; }
};

QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) return w->objectName();
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    const QString text = b == nullptr ? QString() : b->text().isEmpty() ? b->toolTip() : b->text();
    return QString(w->metaObject()->className()) + " \"" + text + "\"";
}

QRect rectIn(const QWidget* window, const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// The controls a user works with: buttons, check boxes, text fields, lists, dates.
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr ||
                             qobject_cast<QComboBox*>(w) != nullptr || qobject_cast<QAbstractSpinBox*>(w) != nullptr;
        // the editor inside a combo box or a date field is part of that control
        const bool part = qobject_cast<QComboBox*>(w->parentWidget()) != nullptr ||
                          qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr;
        if (control && !part) out << w;
    }
    return out;
}

// The visible controls of `window` that the user cannot reach whole: outside the window, or
// cut off by a widget that holds them. A control in a scrolling pane is reached by scrolling:
// the pane itself must then be in view.
QStringList unreachableControls(QWidget* window) {
    QStringList out;
    for (QWidget* c : controlsOf(window)) {
        if (!c->isVisibleTo(window) || c->size().isEmpty()) continue;
        QRect whole = rectIn(window, c);
        QRect seen = whole;
        for (QWidget* p = c->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(p->parentWidget()); area != nullptr && area->viewport() == p) {
                whole = seen = rectIn(window, area);
                p = area;
                continue;
            }
            seen &= rectIn(window, p);
        }
        seen &= window->rect();
        if (seen != whole) out << nameOf(c);
    }
    return out;
}

// `window` as it has opened: inside the screen's free area, every control reachable on each
// page of its tabs.
void expectInsideTheScreen(QWidget* window, const QString& what) {
    settleEvents();
    const QString where = QString(" on %1x%2").arg(freeArea().width()).arg(freeArea().height());
    EXPECT_TRUE(freeArea().contains(window->frameGeometry()))
        << (what + where + ": opens at " + QString("%1,%2 %3x%4")
                                               .arg(window->frameGeometry().x())
                                               .arg(window->frameGeometry().y())
                                               .arg(window->frameGeometry().width())
                                               .arg(window->frameGeometry().height()))
               .toStdString();
    const std::function<void(const QString&)> check = [&](const QString& page) {
        settleEvents();
        const QStringList cut = unreachableControls(window);
        EXPECT_TRUE(cut.isEmpty()) << (what + page + where + ": " + cut.join(", ")).toStdString();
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
        windows_.gerarTxt = [this] { return new TFrmGeraOrdix(dm_); };
        windows_.anexos = [this] { return new reports::ui::TfrmAnxGO(dm_); };
    }

    test::TavuInstallation tavu_;
    db::TDM dm_;
    test::RecordingMessenger messenger_;
    Session session_;
    ShellWindows windows_;
};

TEST_F(SmallScreenTest, TheMainWindowAndItsChildWindows) {
    TFrmPrincipalORDIXGO principal(session_, windows_);
    principal.showMaximized();
    expectInsideTheScreen(&principal, "TFrmPrincipalORDIXGO");

    for (const char* button : {"btnGerarTXT", "btnAnexos"}) {
        principal.findChild<QAbstractButton*>(button)->click();
        settleEvents();
        ASSERT_NE(principal.childWindow(), nullptr) << button;
        expectInsideTheScreen(&principal, principal.childWindow()->objectName());
    }
}

// Each dialog opens over the maximised main window, as the program opens it.
TEST_F(SmallScreenTest, TheDialogs) {
    TFrmPrincipalORDIXGO principal(session_, windows_);
    principal.showMaximized();
    settleEvents();
    db::Attachment& db = tavu_.db();
    const std::pair<const char*, std::function<QWidget*(QWidget*)>> dialogs[] = {
        {"TFrmConfig", [this](QWidget* p) { return new TFrmConfig(dm_, p); }},
        {"TFrmDCL", [&db](QWidget* p) { return new TFrmDCL(db, p); }},
        {"TFrmDIC", [&db](QWidget* p) { return new TFrmDIC(db, p); }},
        {"TFrmDicDetalhe", [&db](QWidget* p) { return new TFrmDicDetalhe(db, p); }},
        {"TFrmNumContabil", [&db](QWidget* p) { return new TFrmNumContabil(db, p); }},
        {"TFrmParamAssGO", [&db](QWidget* p) { return new reports::ui::TFrmParamAssGO(db, p); }},
        {"TFrmPesqTipos", [](QWidget* p) { return new TFrmPesqTipos(p); }},
        {"TFrmLocRecFundeb", [](QWidget* p) { return new TFrmLocRecFundeb(p); }},
        {"TFrmPesquisaTodos", [&db](QWidget* p) { return new TFrmPesquisaTodos(db, p); }},
        {"TFrmPesqFornecedor", [&db](QWidget* p) { return new TFrmPesqFornecedor(db, p); }},
        {"TfrmAguardeVista", [](QWidget* p) { return new TfrmAguardeVista(p); }},
    };
    for (const auto& [name, create] : dialogs) {
        const std::unique_ptr<QWidget> dialog(create(&principal));
        dialog->show();
        expectInsideTheScreen(dialog.get(), name);
    }
}

}  // namespace
}  // namespace lurpa::ui
