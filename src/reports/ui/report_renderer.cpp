/*
 * Paints a report on a paged paint device such as a printer or a PDF writer. All report geometry
 * is in millimetres and is turned into device dots by px at drawing time. The constructor hands
 * the report layer a measurer that uses this device's fonts and resolution, so the heights used
 * for page breaks match what is later drawn. paint() walks the layout's pages; each band draws its
 * rules, then its cells as text or an image.
 */
#include "reports/ui/report_renderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <stdexcept>

namespace lurpa::reports::ui {
namespace {

// Turns the device's dots per inch into dots per millimetre: at 1200 dpi, 1200 / 25.4 ≈ 47.24 dots
// per mm.
constexpr double kMmPerInch = 25.4;
// About 9.4 dots wide at 1200 dpi.
constexpr double kRuleWidthMm = 0.2;

// The memo fields break lines with a carriage return, as the accounting product writes them.
QString displayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // CRLF is replaced first, so each pair becomes one line break rather than two.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

int textFlags(const Cell& cell) {
    // Text always starts at the cell's top; only the horizontal alignment and wrapping vary.
    int flags = Qt::AlignTop;
    switch (cell.align) {
        case Align::Left: flags |= Qt::AlignLeft; break;
        case Align::Center: flags |= Qt::AlignHCenter; break;
        case Align::Right: flags |= Qt::AlignRight; break;
    }
    return flags | (cell.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

}  // namespace

QPageLayout pageLayoutOf(const Report& report) {
    // Any paper other than A4 is printed as Letter.
    const QPageSize size(report.paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
    const auto orientation =
        report.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    return QPageLayout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
}

// report_, device_ and dotsPerMm_ are declared before layout_, so they are already set whenever
// the layout calls the measurer, including during its own construction. Both axes use the vertical
// DPI.
ReportRenderer::ReportRenderer(const Report& report, QPagedPaintDevice& device)
    : report_(report),
      device_(device),
      dotsPerMm_(device.logicalDpiY() / kMmPerInch),
      layout_(report, [this](const Cell& cell, const std::string& text) {
          return textHeight(cell, displayText(text));
      }) {}

QFont ReportRenderer::fontOf(const Font& font) const {
    // The style hint picks a sans-serif face when Arial is not installed.
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // No ligatures: the PDF's text must read back as typed ("fi", not one glyph), for searching.
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

double ReportRenderer::textHeight(const Cell& cell, const QString& text) const {
    const QFontMetricsF metrics(fontOf(cell.font), &device_);
    // The cell's width is fixed and the height left practically unbounded, so the bounding box
    // gives the full wrapped height. Dividing by dotsPerMm_ returns millimetres: 94.5 dots at
    // 47.24 dots per mm is 2 mm.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, px(cell.width), 1e9), textFlags(cell), text);
    return bounds.height() / dotsPerMm_;
}

void ReportRenderer::paint() {
    QPainter painter;
    if (!painter.begin(&device_)) throw std::runtime_error("Não foi possível iniciar a impressão do relatório");
    for (int i = 0; i < pageCount(); ++i) {
        // The first page uses the sheet that begin() opened, so a new sheet is started only before
        // each later page.
        if (i > 0 && !device_.newPage()) throw std::runtime_error("Não foi possível iniciar uma nova página");
        paintPage(painter, i);
    }
    if (!painter.end()) throw std::runtime_error("Não foi possível concluir a impressão do relatório");
}

void ReportRenderer::paintPage(QPainter& painter, int index) const {
    for (const PlacedBand& placed : layout_.page(index)) paintBand(painter, placed, index);
}

void ReportRenderer::paintBand(QPainter& painter, const PlacedBand& placed, int page) const {
    const Band& band = *placed.band->band;
    // The same pen also draws the cell frames in paintCell.
    painter.setPen(QPen(Qt::black, px(kRuleWidthMm)));
    if (band.lineAbove) painter.drawLine(QPointF(px(placed.left), px(placed.top)),
                                         QPointF(px(placed.left + placed.width), px(placed.top)));
    if (band.lineBelow) {
        const double bottom = placed.top + placed.height;
        painter.drawLine(QPointF(px(placed.left), px(bottom)), QPointF(px(placed.left + placed.width), px(bottom)));
    }
    for (std::size_t i = 0; i < band.cells.size(); ++i) {
        const Cell& cell = band.cells[i];
        const QString text = displayText(layout_.cellText(placed, i, page));
        // A wrapping cell takes the whole height its band grew to.
        const double height = cell.wrap ? placed.height - cell.top : cell.height;
        paintCell(painter, cell, text, QRectF(px(placed.left + cell.left), px(placed.top + cell.top), px(cell.width),
                                              px(height)));
    }
}

void ReportRenderer::paintCell(QPainter& painter, const Cell& cell, const QString& text, const QRectF& rect) const {
    if (cell.frame) painter.drawRect(rect);
    if (cell.content == Content::Image) {
        QImage image = QImage::fromData(reinterpret_cast<const uchar*>(cell.image.data()),
                                        static_cast<int>(cell.image.size()));
        if (image.isNull()) return;  // a picture the program cannot read is left out
        // The picture keeps its proportions inside the cell and is anchored at the top left.
        const QSizeF fitted = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(rect.topLeft(), fitted), image);
        return;
    }
    painter.setFont(fittedFont(cell, text, rect.width()));
    painter.drawText(rect, textFlags(cell), text);
}

// A line wider than its cell, in fonts wider than the statement was drawn for, is printed
// smaller rather than cut.
QFont ReportRenderer::fittedFont(const Cell& cell, const QString& text, double width) const {
    QFont font = fontOf(cell.font);
    // A wrapping cell keeps its size, since its band was already grown to fit the text.
    if (cell.wrap) return font;
    const QFontMetricsF metrics(font, &device_);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    // The size is scaled by the ratio of the cell width to the widest line: a 120-dot line in a
    // 100-dot cell turns 10 pt into about 8.3 pt. A zero or negative width leaves the font
    // unchanged.
    if (widest > width && width > 0) font.setPointSizeF(font.pointSizeF() * width / widest);
    return font;
}

}  // namespace lurpa::reports::ui
