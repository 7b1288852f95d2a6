#pragma once
// The main window's header: a black band with the banner, the court's layout year over it
// with its shadow, and the "Sair" button at the right end.

#include <QPixmap>
#include <QWidget>

class QToolButton;

namespace lurpa::ui {

class HeaderBand final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 89;

    explicit HeaderBand(QWidget* parent = nullptr);

    QToolButton* sairButton() const { return sair_; }
    // The year of the court's layout, as the header shows it.
    static QString layoutYear() { return QStringLiteral("- 2018"); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap banner_;
    QToolButton* sair_;
};

}  // namespace lurpa::ui
