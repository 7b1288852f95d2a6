/*
 * Draws the main window's header: a black fill, the banner picture at the left at 520×89, and the
 * layout year text drawn twice from the point (300, 14), first in black 5 pixels lower as its
 * shadow and then in white over it. The Sair button sits at the right end, pushed there by a
 * stretch in a row layout.
 */
#include "app/ui/header_band.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "app/ui/artwork.h"

namespace lurpa::ui {
namespace {

constexpr int kBannerWidth = 520;
constexpr int kShadowDrop = 5;
constexpr QPoint kYearAt(300, 14);  // top-left corner of the year's text over the banner

QFont yearFont() {
    QFont f("Bookman Old Style");
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(37);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

}  // namespace

HeaderBand::HeaderBand(QWidget* parent)
    : QWidget(parent), banner_(bannerPicture(QSize(kBannerWidth, kHeight))), sair_(new QToolButton(this)) {
    setFixedHeight(kHeight);
    // Allowed because paintEvent fills the whole rectangle black before drawing, so Qt need not
    // erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    sair_->setObjectName("btnSair");
    sair_->setText("Sair");
    sair_->setIcon(glyphIcon(Glyph::Exit, 40));
    sair_->setIconSize(QSize(40, 40));
    sair_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    sair_->setAutoRaise(true);
    sair_->setCursor(Qt::PointingHandCursor);
    // 72 wide and 81 high, 8 less than the band, matching the row's 4-pixel top and bottom
    // margins.
    sair_->setFixedSize(72, kHeight - 8);
    sair_->setStyleSheet("QToolButton { color: white; font-weight: bold; border: none; }"
                         "QToolButton:hover { background: rgba(255, 255, 255, 40); }");

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 8, 4);
    row->addStretch();
    row->addWidget(sair_);
}

void HeaderBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(0, 0, banner_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(yearFont());
    // The text area runs from (300, 14) to the band's right and bottom edges; the shadow draws it
    // moved down 5 pixels.
    const QRect area(kYearAt, QSize(width() - kYearAt.x(), kHeight - kYearAt.y()));
    p.setPen(Qt::black);
    p.drawText(area.translated(0, kShadowDrop), Qt::AlignLeft | Qt::AlignTop, layoutYear());
    p.setPen(Qt::white);
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop, layoutYear());
}

}  // namespace lurpa::ui
