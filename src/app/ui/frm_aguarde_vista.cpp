/*
 * Builds the translucent wait window: a fixed 386×93 frameless tool window kept on top, painted
 * with a background picture, with an icon at its left, a bold centred caption beside it and a
 * progress bar at the lower right. Each showing hides the bar and centres the window on the
 * primary screen.
 */
#include "app/ui/frm_aguarde_vista.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

#include "app/ui/artwork.h"

namespace lurpa::ui {
namespace {

constexpr QSize kSize(386, 93);
constexpr int kIconSize = 96;
// Opacity as a fraction of 255: 220/255 is about 0.86.
constexpr double kOpacity = 220.0 / 255.0;

QFont captionFont() {
    QFont f("Tahoma");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

}  // namespace

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      background_(waitBackground(kSize)),
      lblCaption_(new QLabel(this)),
      progress_(new QProgressBar(this)) {
    setObjectName("frmAguardeVista");
    setFixedSize(kSize);
    setWindowOpacity(kOpacity);

    auto* icon = new QLabel(this);
    icon->setPixmap(waitIcon(kIconSize));
    // Centred vertically: (93 − 96) / 2 truncates to −1, so the 96-pixel icon starts one pixel
    // above the top edge and is clipped there.
    icon->setGeometry(0, (kSize.height() - kIconSize) / 2, kIconSize, kIconSize);

    lblCaption_->setObjectName("lblCaption");
    lblCaption_->setFont(captionFont());
    lblCaption_->setAlignment(Qt::AlignCenter);
    lblCaption_->setWordWrap(true);
    // The caption fills the space right of the icon, less 4 pixels at top and bottom and 6 at the
    // right: 386 − 96 − 6 = 284 wide, 93 − 8 = 85 high.
    lblCaption_->setGeometry(kIconSize, 4, kSize.width() - kIconSize - 6, kSize.height() - 8);
    setCaption("Aguarde... \rCalculando Relatório");

    // The 283×20 bar sits 6 pixels from the right and 3 from the bottom: x = 386 − 283 − 6 = 97, y
    // = 93 − 20 − 3 = 70.
    progress_->setGeometry(kSize.width() - 283 - 6, kSize.height() - 20 - 3, 283, 20);
}

void TfrmAguardeVista::setCaption(const QString& text) {
    QString shown = text;
    shown.replace('\r', '\n');
    lblCaption_->setText(shown);
}

void TfrmAguardeVista::showNow() {
    show();
    repaint();
}

void TfrmAguardeVista::showEvent(QShowEvent* event) {
    // The bar is hidden again on every showing; a caller that wants it must show it after the
    // window is shown.
    progress_->hide();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    QWidget::showEvent(event);
}

void TfrmAguardeVista::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background is drawn at its own size from the top-left corner; the labels and the bar
    // paint themselves over it.
    p.drawPixmap(0, 0, background_);
}

}  // namespace lurpa::ui
