#pragma once
// The small translucent window that long operations show while they work: a caller creates
// it, sets the text of lblCaption, shows it (not modal) with showNow(), works, and destroys it.

#include <QPixmap>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace lurpa::ui {

class TfrmAguardeVista final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget* parent = nullptr);

    QLabel* lblCaption() const { return lblCaption_; }
    QProgressBar* progressBar() const { return progress_; }
    // Sets the caption; a carriage return breaks the line, as in the program's messages.
    void setCaption(const QString& text);
    // Shows the window and paints it at once, before the caller's work holds the event loop.
    void showNow();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_;
    QLabel* lblCaption_;
    QProgressBar* progress_;
};

}  // namespace lurpa::ui
