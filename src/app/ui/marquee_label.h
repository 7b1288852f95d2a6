#pragma once
// A status pane whose text scrolls from right to left, one step every 50 milliseconds.

#include <QTimer>
#include <QWidget>

namespace lurpa::ui {

class MarqueeLabel final : public QWidget {
    Q_OBJECT
public:
    explicit MarqueeLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step();

    QString text_;
    int offset_ = 0;  // how far the text has moved in from the right edge
    QTimer timer_;
};

}  // namespace lurpa::ui
