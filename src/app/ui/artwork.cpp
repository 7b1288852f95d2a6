/*
 * Draws every picture with QPainter at the size the caller asks for. Icons and the logo start from
 * a transparent square and scale each coordinate by its side s, so a glyph keeps its proportions
 * at any size. The banner and the wait background instead fill an opaque pixmap edge to edge and
 * place text at fixed pixel offsets. glyphIcon picks one private draw function per Glyph value;
 * each one expects a painter that already has antialiasing on and paints on a square of side s.
 */
#include "app/ui/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QFontMetrics>

namespace lurpa::ui {
namespace {

// Colours shared by the banner, the glyphs, the logo and the wait pictures.
const QColor kNavy(18, 52, 86);
const QColor kTeal(22, 112, 128);
const QColor kGold(232, 178, 48);

// A new QPixmap's pixels are not initialised, so pictures that leave parts unpainted are filled
// with transparency first. bannerPicture and waitBackground skip this because they paint every
// pixel.
QPixmap transparentPixmap(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

// At s = 32 the pen is 2.24 wide and the door spans x 5.76 to 19.2. The arrow starts inside the
// door at x 13.44 and runs to its tip at 29.44, at the middle height of 16.
void drawExit(QPainter& p, qreal s) {
    p.setPen(QPen(Qt::white, s * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 40, 40));
    p.drawRect(QRectF(s * 0.18, s * 0.1, s * 0.42, s * 0.8));  // the door
    p.setBrush(Qt::NoBrush);
    const QPointF tip(s * 0.92, s * 0.5);
    p.drawLine(QPointF(s * 0.42, s * 0.5), tip);  // the arrow leaving it
    p.drawLine(tip, QPointF(s * 0.77, s * 0.36));
    p.drawLine(tip, QPointF(s * 0.77, s * 0.64));
}

void drawDocument(QPainter& p, qreal s) {
    p.setPen(QPen(kNavy, s * 0.05));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.2, s * 0.08, s * 0.6, s * 0.84));
    p.setPen(QPen(kTeal, s * 0.06));
    // The lines sit at 0.28, 0.44, 0.60 and 0.76 of s; at s = 32 that is y 8.96, 14.08, 19.2 and
    // 24.32.
    for (int i = 0; i < 4; ++i) {
        const qreal y = s * (0.28 + 0.16 * i);
        p.drawLine(QPointF(s * 0.3, y), QPointF(s * 0.7, y));
    }
}

void drawGear(QPainter& p, qreal s) {
    const QPointF c(s / 2, s / 2);
    p.setPen(QPen(kGold, s * 0.14, Qt::SolidLine, Qt::FlatCap));
    // Eight teeth, one every 45 degrees. Each is a thick flat-capped line from radius 0.22s to
    // 0.44s. save and restore make each rotation start again from the unrotated painter instead of
    // adding to the last one.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(45.0 * i);
        p.drawLine(QPointF(0, s * 0.22), QPointF(0, s * 0.44));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // The body is drawn after the teeth, so it covers their inner ends up to radius 0.3s and
    // leaves 0.14s of each tooth showing.
    p.drawEllipse(c, s * 0.3, s * 0.3);
    p.setBrush(kNavy);
    p.drawEllipse(c, s * 0.12, s * 0.12);
}

void drawNumbers(QPainter& p, qreal s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.2, s * 0.84, s * 0.6), s * 0.1, s * 0.1);
    QFont f("DejaVu Sans");
    // The floor of 1 keeps the pixel size valid on tiny icons: at s = 2, int(0.8) is 0.
    f.setPixelSize(qMax(1, int(s * 0.4)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(kNavy);
    // The text is centred in the whole square. The card spans y 0.2s to 0.8s, so it has the same
    // vertical centre.
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, "123");
}

void drawChart(QPainter& p, qreal s) {
    p.setPen(Qt::NoPen);
    const QColor colours[] = {kGold, QColor(90, 190, 110), QColor(220, 90, 70)};
    const qreal heights[] = {0.45, 0.7, 0.3};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        // The bars stand at x 0.14s, 0.40s and 0.66s, each 0.2s wide, with their bottoms on 0.9s.
        // The middle bar, with height 0.7, reaches up to 0.2s.
        p.drawRect(QRectF(s * (0.14 + 0.26 * i), s * (0.9 - heights[i]), s * 0.2, s * heights[i]));
    }
    p.setPen(QPen(Qt::white, s * 0.05));
    // The baseline is drawn after the bars, so it runs over their bottoms.
    p.drawLine(QPointF(s * 0.08, s * 0.9), QPointF(s * 0.92, s * 0.9));
}

void drawCoins(QPainter& p, qreal s) {
    p.setPen(QPen(QColor(150, 110, 20), s * 0.04));
    p.setBrush(kGold);
    // The coins are drawn from the bottom (y 0.56s) up to the top (y 0.24s), so each later coin
    // overlaps the one below it.
    for (int i = 0; i < 3; ++i) p.drawEllipse(QRectF(s * 0.2, s * (0.56 - 0.16 * i), s * 0.6, s * 0.3));
    QFont f("DejaVu Sans");
    f.setPixelSize(qMax(1, int(s * 0.26)));
    f.setBold(true);
    p.setFont(f);
    // The text rectangle is the top coin's own rectangle (i = 2 gives 0.56 − 0.32 = 0.24). The "$"
    // is drawn with the coin's outline pen.
    p.drawText(QRectF(s * 0.2, s * 0.24, s * 0.6, s * 0.3), Qt::AlignCenter, "$");
}

void drawPrinter(QPainter& p, qreal s) {
    p.setPen(QPen(kNavy, s * 0.04));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.3));  // paper in
    p.setBrush(QColor(170, 180, 190));
    // The body is drawn after the paper going in (which reaches 0.38s) and covers it from 0.34s
    // down. The paper coming out is drawn later still, so it lies over the body's lower part.
    p.drawRoundedRect(QRectF(s * 0.1, s * 0.34, s * 0.8, s * 0.36), s * 0.06, s * 0.06);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.28, s * 0.58, s * 0.44, s * 0.34));  // paper out
}

}  // namespace

QPixmap bannerPicture(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width(), 0);
    sky.setColorAt(0, kTeal);
    sky.setColorAt(0.55, kNavy);
    sky.setColorAt(1, Qt::black);
    p.fillRect(pm.rect(), sky);

    // Three rising bars: the months of the year going to the court.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // The bars have alpha 60, 100 and 140 and heights 22, 36 and 50 pixels. They sit at x 14,
        // 28 and 42, each 10 wide, with their bottoms 12 pixels above the banner's lower edge.
        p.setBrush(QColor(255, 255, 255, 60 + 40 * i));
        const int h = 22 + 14 * i;
        p.drawRect(QRect(14 + 14 * i, size.height() - 12 - h, 10, h));
    }

    QFont title("DejaVu Sans");
    title.setPixelSize(38);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    // The text rectangles start at x 64 and are as wide as the whole banner. What reaches past the
    // right edge is clipped by the pixmap.
    p.drawText(QRect(64, 8, size.width(), 48), Qt::AlignLeft | Qt::AlignVCenter, "LURPA");
    // The width is measured with a trailing space, so "GO" begins one space after "LURPA" in the
    // same font.
    const int lurpaWidth = QFontMetrics(title).horizontalAdvance("LURPA ");
    p.setPen(kGold);
    p.drawText(QRect(64 + lurpaWidth, 8, size.width(), 48), Qt::AlignLeft | Qt::AlignVCenter, "GO");

    QFont subtitle("DejaVu Sans");
    subtitle.setPixelSize(12);
    p.setFont(subtitle);
    p.setPen(QColor(220, 230, 240));
    // The subtitle starts 2 pixels further right than the title, just below the title's 48-pixel
    // band.
    p.drawText(QRect(66, 56, size.width(), 20), Qt::AlignLeft | Qt::AlignVCenter, "Módulo NORVA - ORDIX");
    return pm;
}

QIcon glyphIcon(Glyph glyph, int size) {
    QPixmap pm = transparentPixmap(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    switch (glyph) {
        case Glyph::Exit: drawExit(p, s); break;
        case Glyph::Document: drawDocument(p, s); break;
        case Glyph::Gear: drawGear(p, s); break;
        case Glyph::Numbers: drawNumbers(p, s); break;
        case Glyph::Chart: drawChart(p, s); break;
        case Glyph::Coins: drawCoins(p, s); break;
        case Glyph::Printer: drawPrinter(p, s); break;
    }
    return QIcon(pm);
}

QPixmap supplierLogo(int size) {
    QPixmap pm = transparentPixmap(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(QRectF(0, 0, size, size));
    QFont f("DejaVu Sans");
    // This is integer arithmetic: size 20 gives 12 pixels, and size 1 gives 0, which the floor
    // raises to 1.
    f.setPixelSize(qMax(1, size * 6 / 10));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, "L");
    return pm;
}

QPixmap waitIcon(int size) {
    QPixmap pm = transparentPixmap(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // An hourglass.
    p.setPen(QPen(kNavy, s * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.22, s * 0.12), QPointF(s * 0.78, s * 0.12));
    p.drawLine(QPointF(s * 0.22, s * 0.88), QPointF(s * 0.78, s * 0.88));
    // The glass is two trapezoids that meet at a neck from 0.47s to 0.53s at mid-height. It sits
    // just inside the caps drawn at 0.12s and 0.88s.
    QPainterPath glass;
    glass.moveTo(s * 0.28, s * 0.14);
    glass.lineTo(s * 0.72, s * 0.14);
    glass.lineTo(s * 0.53, s * 0.5);
    glass.lineTo(s * 0.72, s * 0.86);
    glass.lineTo(s * 0.28, s * 0.86);
    glass.lineTo(s * 0.47, s * 0.5);
    glass.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(QPen(kNavy, s * 0.03));
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // One path holds two triangles: the upper one narrows to 0.48s near the neck, and the lower
    // pile runs from 0.62s down to 0.84s.
    QPainterPath sand;
    sand.moveTo(s * 0.36, s * 0.3);
    sand.lineTo(s * 0.64, s * 0.3);
    sand.lineTo(s * 0.5, s * 0.48);
    sand.closeSubpath();
    sand.moveTo(s * 0.5, s * 0.62);
    sand.lineTo(s * 0.68, s * 0.84);
    sand.lineTo(s * 0.32, s * 0.84);
    sand.closeSubpath();
    p.drawPath(sand);
    return pm;
}

QPixmap waitBackground(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(236, 240, 246));
    g.setColorAt(1, QColor(176, 196, 222));
    p.fillRect(pm.rect(), g);
    p.setPen(QPen(kNavy, 2));
    // The rectangle is inset by 1, so the 2-pixel pen centred on its edges stays wholly inside the
    // pixmap.
    p.drawRect(pm.rect().adjusted(1, 1, -1, -1));
    return pm;
}

}  // namespace lurpa::ui
