#pragma once
// Windows that fit the screen they open on: a clerk's laptop may show no more than 1024 by
// 600 pixels, or 800 by 600. A window opens no larger than the free area of its screen less
// the frame the window manager adds; what does not fit then scrolls.

#include <QSize>

class QWidget;

namespace lurpa::ui {

// Gives `window` the size it prefers, bounded by the free area of the screen it opens on (its
// parent's, else the primary one) less the window's frame.
void resizeWithinScreen(QWidget* window, QSize preferred);

// A frameless scroll area around `content` that stretches it to the whole area when it fits
// and scrolls it when it does not.
QWidget* scrollingPane(QWidget* content, const char* objectName);

}  // namespace lurpa::ui
