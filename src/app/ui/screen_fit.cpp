#include "app/ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace lurpa::ui {
namespace {

// The frame of a window not yet shown is unknown: the one of the window it opens over, else
// a title bar and borders as desktops commonly draw them.
QSize frameOf(const QWidget* window) {
    const QWidget* known = window->isVisible() ? window : window->parentWidget();
    if (known != nullptr && known->window()->isVisible()) {
        known = known->window();
        return known->frameGeometry().size() - known->geometry().size();
    }
    return {8, 36};
}

QScreen* screenOf(const QWidget* window) {
    const QWidget* parent = window->parentWidget();
    QScreen* screen = parent != nullptr ? parent->window()->screen() : window->screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

void resizeWithinScreen(QWidget* window, QSize preferred) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) {
        window->resize(preferred);
        return;
    }
    window->resize(preferred.boundedTo(screen->availableGeometry().size() - frameOf(window)));
}

QWidget* scrollingPane(QWidget* content, const char* objectName) {
    auto* pane = new QScrollArea;
    pane->setObjectName(objectName);
    pane->setWidget(content);
    pane->setWidgetResizable(true);
    pane->setFrameShape(QFrame::NoFrame);
    return pane;
}

}  // namespace lurpa::ui
