/*
 * Builds and runs the main window: a header band with its exit button, a side bar whose buttons
 * and debt menu call the window factories held in windows_, an MDI client area holding one child
 * at a time, and a status bar whose clock panes a 100 ms timer refreshes. The first showing runs
 * the session's start-up and fills the fiscal-year pane, the version pane and the caption; a fatal
 * error shows its box and closes the window. Opening a child first destroys the current one, which
 * may refuse. Closing by the frame or by Sair passes through destroyChild, so a refusing child
 * keeps the program open, while encerrar deletes the child outright first.
 */
#include "app/ui/frm_principal_ordixgo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDate>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_exception.h"
#include "base/funcoes.h"
#include "base/messenger.h"
#include "app/ui/artwork.h"
#include "app/ui/header_band.h"
#include "app/ui/marquee_label.h"
#include "app/ui/standard_texts_translator.h"
#include "db/tdm.h"
#include "base/fornecedor.h"

namespace lurpa::ui {
namespace {

// Used for both the window palette and the MDI background, so the empty client area matches the
// frame.
const QColor kFormColour(236, 233, 216);
constexpr int kSideBarWidth = 193;
constexpr int kSupplierPanelHeight = 78;
// With a 100 ms tick the shown second changes within a tenth of a second of the real one.
constexpr int kClockMs = 100;
// How often the end of the program looks again for a modal window that it asked to close.
constexpr int kModalClosingMs = 20;

const char* const kCourtName = "NORVA - Tribunal de Contas dos Municípios";
const char* const kSupplierWeb = "www.lurpa.example";

QString supplierName() { return QString::fromUtf8(exporter::kFornecedor.razaoSocial); }

QFont formFont() {
    QFont f("Tahoma", 8);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// Repainting is suspended while a child window is swapped, so the frame does not flicker.
class RepaintSuspended {
public:
    // Turning updates off on the main window covers all its children; the destructor turns them
    // back on, which schedules a repaint, even when the swap throws.
    explicit RepaintSuspended(QWidget* w) : w_(w) { w_->setUpdatesEnabled(false); }
    ~RepaintSuspended() { w_->setUpdatesEnabled(true); }
    RepaintSuspended(const RepaintSuspended&) = delete;
    RepaintSuspended& operator=(const RepaintSuspended&) = delete;

private:
    QWidget* w_;
};

const char* const kNotAvailable = "Esta função ainda não está disponível nesta versão do sistema.";

// A function whose window this version does not have yet is offered disabled, and says why.
template <typename Control>
void offerWhenSupplied(Control* control, bool supplied) {
    // Serves both QPushButton and QAction, which share setEnabled and setToolTip; a supplied
    // control gets an empty tooltip.
    control->setEnabled(supplied);
    control->setToolTip(supplied ? QString() : QString::fromUtf8(kNotAvailable));
}

}  // namespace

TFrmPrincipalORDIXGO::TFrmPrincipalORDIXGO(DesktopSession& session, ShellWindows windows, QWidget* parent)
    : QMainWindow(parent), session_(session), windows_(std::move(windows)), clientArea_(new QMdiArea) {
    setObjectName("FrmPrincipalORDIXGO");
    setFont(formFont());
    // The Window role together with auto-fill paints the frame's background in the form colour
    // behind its children.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFormColour);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* header = new HeaderBand;
    // The header's Sair goes to sair(), which asks before ending; the frame's own close control
    // does not ask.
    connect(header->sairButton(), &QAbstractButton::clicked, this, &TFrmPrincipalORDIXGO::sair);

    clientArea_->setObjectName("mdiClient");
    clientArea_->setBackground(kFormColour);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(buildSideBar());
    body->addWidget(clientArea_, 1);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addLayout(body, 1);
    setCentralWidget(central);

    buildStatusBar();
    // Must follow buildSideBar: it looks the side buttons up by object name and reads the debt
    // menu's actions, both created there.
    offerSuppliedWindows();
    connect(&clock_, &QTimer::timeout, this, &TFrmPrincipalORDIXGO::refreshClock);
    clock_.start(kClockMs);
    // Called once straight away so the time and date panes are not empty for the first tick.
    refreshClock();
}

QWidget* TFrmPrincipalORDIXGO::buildSideBar() {
    auto* group = new QWidget;
    group->setObjectName("grpORDIX");
    group->setAttribute(Qt::WA_StyledBackground);
    // The rules keyed on object names reach only the group and its caption; the QPushButton rules
    // reach every button in the group, making them flat white text that greys when disabled.
    group->setStyleSheet(
        "#grpORDIX { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1d3d5e, stop:1 #0e2236); }"
        "#grpORDIXCaption { color: white; font-weight: bold; padding: 6px;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2f6f8f, stop:1 #163452);"
        "  border-bottom: 1px solid #0a1a2a; }"
        "QPushButton { color: white; text-align: left; padding: 8px 6px; border: none; background: transparent; }"
        "QPushButton:hover { background: rgba(255, 255, 255, 36); }"
        "QPushButton:disabled { color: #71849a; }"
        "QPushButton:pressed { background: rgba(0, 0, 0, 60); }");

    auto* buttons = new QVBoxLayout(group);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    auto* caption = new QLabel("ORDIX");
    caption->setObjectName("grpORDIXCaption");
    buttons->addWidget(caption);

    // Gerar TXT and Anexos open as MDI children; the other buttons open modal windows with the
    // main window as parent.
    connect(addSideButton(buttons, "btnGerarTXT", "Gerar TXT", Glyph::Document), &QPushButton::clicked, this,
            [this] { openChild(windows_.gerarTxt); });
    connect(addSideButton(buttons, "btnConfiguracoes", "Configurações", Glyph::Gear), &QPushButton::clicked, this,
            [this] { openModal(windows_.configuracoes); });
    connect(addSideButton(buttons, "btnAcertoSeqContabil", "Acerto Seq.Contábil", Glyph::Numbers),
            &QPushButton::clicked, this, [this] { openModal(windows_.acertoSeqContabil); });
    connect(addSideButton(buttons, "btnComplementoLRF", "Complemento LRF", Glyph::Chart), &QPushButton::clicked,
            this, [this] { openModal(windows_.complementoLrf); });
    // Kept in a member so showMenuDivida can place the menu under it.
    btnDividaConsolidada_ = addSideButton(buttons, "btnDividaConsolidada", "Dívida Consolidada", Glyph::Coins);
    connect(btnDividaConsolidada_, &QPushButton::clicked, this, &TFrmPrincipalORDIXGO::showMenuDivida);
    connect(addSideButton(buttons, "btnAnexos", "Anexos", Glyph::Printer), &QPushButton::clicked, this,
            [this] { openChild(windows_.anexos); });
    buttons->addStretch();

    menuDivida_ = new QMenu(this);
    menuDivida_->setObjectName("menuDivida");
    connect(menuDivida_->addAction("Cadastro Dívida"), &QAction::triggered, this,
            [this] { openModal(windows_.cadastroDivida); });
    connect(menuDivida_->addAction("Movimentação da Dívida"), &QAction::triggered, this,
            [this] { openModal(windows_.movimentacaoDivida); });

    auto* side = new QWidget;
    side->setFixedWidth(kSideBarWidth);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(group, 1);
    column->addWidget(buildSupplierPanel());
    return side;
}

void TFrmPrincipalORDIXGO::offerSuppliedWindows() {
    // Each name must match an object name given in buildSideBar, since findChild looks the button
    // up by it; the debt button is offered when either of its two windows is supplied.
    const std::pair<const char*, bool> buttons[] = {
        {"btnGerarTXT", bool(windows_.gerarTxt)},
        {"btnConfiguracoes", bool(windows_.configuracoes)},
        {"btnAcertoSeqContabil", bool(windows_.acertoSeqContabil)},
        {"btnComplementoLRF", bool(windows_.complementoLrf)},
        {"btnDividaConsolidada", windows_.cadastroDivida || windows_.movimentacaoDivida},
        {"btnAnexos", bool(windows_.anexos)},
    };
    for (const auto& [name, supplied] : buttons) offerWhenSupplied(findChild<QPushButton*>(name), supplied);
    const QList<QAction*> entries = menuDivida_->actions();
    // Entries 0 and 1 are the cadastro and movimentação actions, in the order buildSideBar added
    // them.
    offerWhenSupplied(entries.at(0), bool(windows_.cadastroDivida));
    offerWhenSupplied(entries.at(1), bool(windows_.movimentacaoDivida));
    // A menu hides its actions' tooltips unless asked, and a disabled entry's tooltip carries the
    // reason.
    menuDivida_->setToolTipsVisible(true);
}

QPushButton* TFrmPrincipalORDIXGO::addSideButton(QVBoxLayout* group, const QString& name, const QString& caption,
                                                 Glyph glyph) {
    auto* button = new QPushButton(glyphIcon(glyph, 32), caption);
    button->setObjectName(name);
    button->setIconSize(QSize(32, 32));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // Expanding horizontally makes each button span the side bar's 193-pixel width, so the whole
    // row is clickable.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group->addWidget(button);
    return button;
}

QWidget* TFrmPrincipalORDIXGO::buildSupplierPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("pnlFornecedorLogo");
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet("#pnlFornecedorLogo { background: black; } QLabel { color: white; }");
    panel->setFixedHeight(kSupplierPanelHeight);

    auto* logo = new QLabel;
    logo->setPixmap(supplierLogo(40));
    auto* name = new QLabel(supplierName());
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    name->setWordWrap(true);
    auto* web = new QLabel(kSupplierWeb);
    web->setStyleSheet("color: #9fc6e0;");

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addStretch();
    texts->addWidget(name);
    texts->addWidget(web);
    texts->addStretch();
    // Logo at the left; the two texts are stacked, held at the vertical middle by the stretches
    // around them, and take the rest of the width.
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 4, 6, 4);
    row->addWidget(logo);
    row->addLayout(texts, 1);
    return panel;
}

// A pane of the given width; width 0 takes the rest of the bar.
QLabel* TFrmPrincipalORDIXGO::addStatusPane(const QString& name, int width, Qt::Alignment alignment) {
    auto* pane = new QLabel;
    pane->setObjectName(name);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(alignment | Qt::AlignVCenter);
    // A fixed pane gets stretch 0; a pane of width 0 gets stretch 1 and absorbs the remaining
    // width of the bar.
    if (width > 0) {
        pane->setFixedWidth(width);
    } else {
        pane->setMinimumWidth(1);  // on a narrow screen the rest gives way, not the fixed panes
    }
    statusBar()->addWidget(pane, width > 0 ? 0 : 1);
    return pane;
}

void TFrmPrincipalORDIXGO::buildStatusBar() {
    statusBar()->setSizeGripEnabled(false);
    // Removes the frame the status bar draws around each item, since each pane draws its own
    // sunken panel.
    statusBar()->setStyleSheet("QStatusBar::item { border: none; }");

    auto* marquee = new MarqueeLabel(QString::fromUtf8(kCourtName));
    marquee->setObjectName("pnlMarquee");
    // The marquee takes the side bar's width.
    marquee->setFixedWidth(kSideBarWidth);
    statusBar()->addWidget(marquee);

    exerc_ = addStatusPane("Exerc", 66, Qt::AlignHCenter);
    // The clock fits its text.
    hora_ = addStatusPane("pnlHora", QFontMetrics(font()).horizontalAdvance("00:00:00") + 12,
                          Qt::AlignHCenter);
    data_ = addStatusPane("pnlData", 251, Qt::AlignHCenter);
    vrs_ = addStatusPane("Vrs", 99, Qt::AlignLeft);
    // Width 0: the supplier's name fills whatever the fixed panes leave.
    addStatusPane("pnlFornecedor", 0, Qt::AlignHCenter)->setText(supplierName());
}

void TFrmPrincipalORDIXGO::refreshClock() {
    // The hour has no leading zero, e.g. 9:05:07; the pane is sized for the widest text.
    hora_->setText(QTime::currentTime().toString("H:mm:ss"));
    // The program's users read Portuguese, whatever the machine's locale.
    data_->setText(portugueseLocale().toString(QDate::currentDate(), QLocale::LongFormat));
}

void TFrmPrincipalORDIXGO::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The base runs first so the frame is on screen while start-up connects; shownBefore_ keeps
    // later show events from running start-up again.
    if (shownBefore_) return;
    shownBefore_ = true;
    runStartUp();
}

void TFrmPrincipalORDIXGO::runStartUp() {
    try {
        // startUp must come before exercicio, whose value is valid only after it.
        session_.startUp();
        exerc_->setText(QString::fromStdString(session_.exercicio()));
    } catch (const db::FatalError& e) {
        // The connection failed: the program cannot be used and ends after the box. A box with
        // a title of its own (the missing reference database) is an error box.
        messenger().show({e.title(), e.what(), e.title().empty() ? MsgKind::Plain : MsgKind::Error, MsgButtons::Ok});
        startUpFailed_ = true;
        // The close is queued, not called here, because this runs inside showEvent; the window
        // closes once the event loop resumes, and startUpFailed_ lets runDesktop answer the error
        // status.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    } catch (...) {
        // Any other failure goes to the application's exception handler, and start-up carries on
        // to set the version and the caption.
        AppException(std::current_exception());
    }
    vrs_->setText(QString::fromStdString(GetBuildInfo("")));
    setWindowTitle(QString::fromStdString(session_.caption()));
}

QMdiSubWindow* TFrmPrincipalORDIXGO::childSubWindow() const {
    const QList<QMdiSubWindow*> children = clientArea_->subWindowList();
    // The first sub-window in the list; as openChild keeps one at a time, it is the only one.
    return children.isEmpty() ? nullptr : children.first();
}

QWidget* TFrmPrincipalORDIXGO::childWindow() const {
    QMdiSubWindow* sub = childSubWindow();
    return sub ? sub->widget() : nullptr;
}

// Closes the child window when it is visible, then destroys it even when it was hidden: a
// new one always starts from its initial state. A child that refuses to close (its user chose
// to stay) stays, and the answer is false.
bool TFrmPrincipalORDIXGO::destroyChild() {
    // A QPointer, so that should the sub-window already be gone after close, the pointer reads
    // null and deleting it does nothing.
    QPointer<QMdiSubWindow> child = childSubWindow();
    if (!child) return true;
    // A hidden child is deleted without close, so it is not asked and cannot refuse.
    if (child->isVisible() && !child->close()) return false;
    delete child.data();
    return true;
}

void TFrmPrincipalORDIXGO::openChild(const ShellWindows::ChildWindow& create) {
    // A missing factory or a child that refuses to go leaves the current window in place.
    if (!create || !destroyChild()) return;
    RepaintSuspended suspended(this);
    QWidget* content = create();
    // Both the content and its frame delete themselves on close; the queued connection also closes
    // the frame once the content is destroyed, so no empty frame is left in the client area.
    content->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = clientArea_->addSubWindow(content);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A child window that closes itself takes its frame with it.
    connect(content, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
    // Maximised, the child fills the whole client area.
    sub->showMaximized();
}

void TFrmPrincipalORDIXGO::openModal(const ShellWindows::ModalWindow& open) {
    // The main window is the parent of each modal window; an opener that was not supplied does
    // nothing.
    if (open) open(this);
}

// The frame's own close control ends the program without a question, but a child window
// may refuse to go (a generation run that the user chose to keep).
void TFrmPrincipalORDIXGO::closeEvent(QCloseEvent* event) {
    // The child is destroyed even when hidden; ignoring the event keeps the program running when
    // the child refuses.
    if (!destroyChild()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFrmPrincipalORDIXGO::showMenuDivida() {
    // The button's bottom-left corner, mapped to screen coordinates, puts the menu just under the
    // button.
    menuDivida_->popup(btnDividaConsolidada_->mapToGlobal(btnDividaConsolidada_->rect().bottomLeft()));
}

void TFrmPrincipalORDIXGO::sair() {
    QMdiSubWindow* child = childSubWindow();
    // With a visible child, Sair only closes that child and returns to the empty frame; the
    // question about ending comes only when no child is showing.
    if (child && child->isVisible()) {
        destroyChild();
        return;
    }
    const MsgAnswer answer = messenger().show(
        {"Atenção", "Deseja realmente finalizar o Módulo NORVA?", MsgKind::Confirmation, MsgButtons::YesNo});
    if (answer == MsgAnswer::Yes) close();
}

// A modal window or box runs an event loop of its own below this call: it is closed, and the
// end comes back once its caller has gone on.
void TFrmPrincipalORDIXGO::encerrar() {
    // Only the topmost modal is closed on each pass; its own event loop has to return before the
    // next one, or none, becomes active, hence the retry 20 ms later.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        QTimer::singleShot(kModalClosingMs, this, &TFrmPrincipalORDIXGO::encerrar);
        return;
    }
    // Deleting the sub-window outright skips destroyChild's close, so the child cannot refuse;
    // close() then finds no child and lets the frame go.
    delete childSubWindow();  // the generation window's destructor stops its run first
    close();
}

}  // namespace lurpa::ui
