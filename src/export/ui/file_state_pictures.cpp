/*
 * Draws each file state's 16x16 icon in code: a disc filled with the state's colour and outlined a
 * shade darker, with a white mark for the state on top. picture paints the pixmap using colourOf
 * for the disc and drawMark for the mark, and fileStateIcon wraps the result in a QIcon. Both
 * helpers switch on the same five states.
 */
#include "export/ui/file_state_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lurpa::ui {
namespace {

constexpr int kSize = 16;

QColor colourOf(exporter::FileState state) {
    switch (state) {
        case exporter::FileState::DadosIncorretos: return QColor(200, 40, 40);
        case exporter::FileState::ComSucesso: return QColor(40, 150, 60);
        case exporter::FileState::SendoPreenchido: return QColor(40, 100, 200);
        case exporter::FileState::NenhumaInformacao: return QColor(140, 140, 140);
        case exporter::FileState::ComAdvertencia: return QColor(230, 160, 0);
    }
    // Reached only for a value outside the five states; such a value gets a black disc, and
    // drawMark draws no mark for it.
    return Qt::black;
}

// The white mark inside the disc: a cross, a tick, a pencil stroke, a dash, an exclamation.
void drawMark(QPainter& p, exporter::FileState state) {
    // A two-pixel pen with round caps, so the drawPoint calls below come out as round dots.
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (state) {
        case exporter::FileState::DadosIncorretos:
            p.drawLine(QPointF(5, 5), QPointF(11, 11));
            p.drawLine(QPointF(11, 5), QPointF(5, 11));
            break;
        case exporter::FileState::ComSucesso: {
            QPainterPath tick(QPointF(4.5, 8.5));
            tick.lineTo(7, 11);
            tick.lineTo(11.5, 5);
            p.drawPath(tick);
            break;
        }
        case exporter::FileState::SendoPreenchido:
            p.drawLine(QPointF(5, 11), QPointF(11, 5));
            p.drawPoint(QPointF(4.5, 11.5));
            break;
        case exporter::FileState::NenhumaInformacao: p.drawLine(QPointF(5, 8), QPointF(11, 8)); break;
        case exporter::FileState::ComAdvertencia:
            p.drawLine(QPointF(8, 4.5), QPointF(8, 8.5));
            p.drawPoint(QPointF(8, 11.5));
            break;
    }
}

QPixmap picture(exporter::FileState state) {
    QPixmap pixmap(kSize, kSize);
    // The transparent fill keeps the corners outside the disc see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colourOf(state).darker(130));
    p.setBrush(colourOf(state));
    // Inset by half a pixel so the antialiased outline is not clipped at the pixmap's edge.
    p.drawEllipse(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
    drawMark(p, state);
    return pixmap;
}

}  // namespace

QIcon fileStateIcon(exporter::FileState state) { return QIcon(picture(state)); }

}  // namespace lurpa::ui
