#pragma once
// The program's main window: a frame for one child window at a time, with the header band,
// the ORDIX side bar that opens every window of the program, and the status bar.

#include <QMainWindow>
#include <QTimer>

#include "app/ui/desktop_session.h"
#include "app/ui/shell_windows.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace lurpa::ui {

enum class Glyph;

class TFrmPrincipalORDIXGO final : public QMainWindow {
    Q_OBJECT
public:
    TFrmPrincipalORDIXGO(DesktopSession& session, ShellWindows windows, QWidget* parent = nullptr);

    // The content of the child window in the client area; null when there is none.
    QWidget* childWindow() const;
    QMenu* menuDivida() const { return menuDivida_; }
    // True when the start-up of the first showing failed and the window closed itself.
    bool startUpFailed() const { return startUpFailed_; }

    // Ends the program without a question, as SIGINT and SIGTERM ask: the modal windows and
    // boxes open over the frame are closed first (each as its Esc does), then the child window
    // is destroyed — a run in progress is cancelled and waited for, as its cancel does — and
    // the main window closes.
    void encerrar();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildSideBar();
    void offerSuppliedWindows();
    QWidget* buildSupplierPanel();
    void buildStatusBar();
    QPushButton* addSideButton(QVBoxLayout* group, const QString& name, const QString& caption, Glyph glyph);
    QLabel* addStatusPane(const QString& name, int width, Qt::Alignment alignment);

    QMdiSubWindow* childSubWindow() const;
    void openChild(const ShellWindows::ChildWindow& create);
    bool destroyChild();
    void openModal(const ShellWindows::ModalWindow& open);
    void showMenuDivida();
    void sair();
    void runStartUp();
    void refreshClock();

    DesktopSession& session_;
    ShellWindows windows_;
    QMdiArea* clientArea_;
    QPushButton* btnDividaConsolidada_ = nullptr;
    QMenu* menuDivida_ = nullptr;
    QLabel* exerc_ = nullptr;
    QLabel* hora_ = nullptr;
    QLabel* data_ = nullptr;
    QLabel* vrs_ = nullptr;
    QTimer clock_;
    bool shownBefore_ = false;
    bool startUpFailed_ = false;
};

}  // namespace lurpa::ui
