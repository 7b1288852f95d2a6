#include "app/ui/marquee_label.h"

#include <QPainter>

namespace lurpa::ui {
namespace {
constexpr int kStepMs = 50;
constexpr int kStepPixels = 2;
}  // namespace

MarqueeLabel::MarqueeLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    connect(&timer_, &QTimer::timeout, this, &MarqueeLabel::step);
    timer_.start(kStepMs);
}

QSize MarqueeLabel::sizeHint() const { return {width(), fontMetrics().height() + 4}; }

void MarqueeLabel::step() {
    offset_ += kStepPixels;
    // Once the text has left by the left edge it comes in again from the right.
    if (offset_ > width() + fontMetrics().horizontalAdvance(text_)) offset_ = 0;
    update();
}

void MarqueeLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm = fontMetrics();
    const int baseline = (height() + fm.ascent() - fm.descent()) / 2;
    p.drawText(QPoint(width() - offset_, baseline), text_);
}

}  // namespace lurpa::ui
