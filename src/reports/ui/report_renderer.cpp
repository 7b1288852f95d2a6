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

constexpr double kMmPerInch = 25.4;
constexpr double kRuleWidthMm = 0.2;
// Room under a wrapped text, so that its last line does not touch the band's rule.
constexpr double kWrapPaddingMm = 0.8;

std::optional<PrintedBand> staticBandOf(const std::optional<Band>& band) {
    if (!band) return std::nullopt;
    return staticBand(*band);
}

// The memo fields break lines with a carriage return, as the accounting product writes them.
QString displayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

int textFlags(const Cell& cell) {
    int flags = Qt::AlignTop;
    switch (cell.align) {
        case Align::Left: flags |= Qt::AlignLeft; break;
        case Align::Center: flags |= Qt::AlignHCenter; break;
        case Align::Right: flags |= Qt::AlignRight; break;
    }
    return flags | (cell.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

QString pageNumberText(QString pattern, int page, int pages) {
    return pattern.replace(QLatin1String("{page}"), QString::number(page))
        .replace(QLatin1String("{pages}"), QString::number(pages));
}

}  // namespace

QPageLayout pageLayoutOf(const Report& report) {
    const QPageSize size(report.paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
    const auto orientation =
        report.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    return QPageLayout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
}

ReportRenderer::ReportRenderer(const Report& report, QPagedPaintDevice& device)
    : report_(report),
      device_(device),
      dotsPerMm_(device.logicalDpiY() / kMmPerInch),
      pageHeader_(staticBandOf(report.pageHeader)),
      titleBand_(staticBandOf(report.titleBand)),
      pageFooter_(staticBandOf(report.pageFooter)),
      headerHeight_(pageHeader_ ? bandHeight(*pageHeader_) : 0.0),
      titleHeight_(titleBand_ ? bandHeight(*titleBand_) : 0.0),
      footerHeight_(pageFooter_ ? bandHeight(*pageFooter_) : 0.0) {
    if (report.summary) summary_.push_back(staticBand(*report.summary));
    for (const List& list : report.lists) lists_.push_back(printedBands(list));
    layOut();
}

QFont ReportRenderer::fontOf(const Font& font) const {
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
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, px(cell.width), 1e9), textFlags(cell), text);
    return bounds.height() / dotsPerMm_;
}

double ReportRenderer::bandHeight(const PrintedBand& band) const {
    double height = band.band->height;
    for (std::size_t i = 0; i < band.texts.size(); ++i) {
        const Cell& cell = band.band->cells[i];
        if (!cell.wrap || band.texts[i].empty()) continue;
        height = std::max(height, cell.top + textHeight(cell, displayText(band.texts[i])) + kWrapPaddingMm);
    }
    return height;
}

double ReportRenderer::bodyTop(int page) const {
    return report_.margins.top + headerHeight_ + (page == 0 ? titleHeight_ : 0.0);
}

double ReportRenderer::bodyBottom() const {
    const double sheet = pageSize(report_.paper, report_.orientation).height;
    return sheet - report_.margins.bottom - footerHeight_;
}

ReportRenderer::Page& ReportRenderer::pageAt(int index) {
    if (static_cast<int>(pages_.size()) <= index) pages_.resize(static_cast<std::size_t>(index) + 1);
    return pages_[static_cast<std::size_t>(index)];
}

// Bands go down the page while they fit; one that does not starts the next page. A band
// taller than a whole page is printed as far as the page goes.
void ReportRenderer::placeList(const std::vector<PrintedBand>& bands, double left, double width, int& page,
                               double& top) {
    for (const PrintedBand& band : bands) {
        const double height = bandHeight(band);
        if (top + height > bodyBottom() && top > bodyTop(page)) {
            ++page;
            top = bodyTop(page);
        }
        pageAt(page).push_back({&band, left, top, width, height});
        top += height;
    }
}

void ReportRenderer::layOut() {
    const double left = report_.margins.left;
    const double width = bodyWidth(report_);
    int lastPage = 0;
    double lastTop = bodyTop(0);
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const List& list = report_.lists[i];
        int page = 0;
        double top = bodyTop(0);
        placeList(lists_[i], left + list.left, list.width > 0 ? list.width : width - list.left, page, top);
        if (page > lastPage || (page == lastPage && top > lastTop)) {
            lastPage = page;
            lastTop = top;
        }
    }
    placeList(summary_, left, width, lastPage, lastTop);
    pageAt(lastPage);  // a report with no row still prints its page
}

void ReportRenderer::paint() {
    QPainter painter;
    if (!painter.begin(&device_)) throw std::runtime_error("Não foi possível iniciar a impressão do relatório");
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0 && !device_.newPage()) throw std::runtime_error("Não foi possível iniciar uma nova página");
        paintPage(painter, i);
    }
    if (!painter.end()) throw std::runtime_error("Não foi possível concluir a impressão do relatório");
}

void ReportRenderer::paintPage(QPainter& painter, int index) const {
    const double left = report_.margins.left;
    const double width = bodyWidth(report_);
    double top = report_.margins.top;
    if (pageHeader_) paintBand(painter, {&*pageHeader_, left, top, width, headerHeight_}, index);
    if (index == 0 && titleBand_) paintBand(painter, {&*titleBand_, left, top + headerHeight_, width, titleHeight_}, index);
    for (const Placed& placed : pages_[static_cast<std::size_t>(index)]) paintBand(painter, placed, index);
    if (pageFooter_) paintBand(painter, {&*pageFooter_, left, bodyBottom(), width, footerHeight_}, index);
}

void ReportRenderer::paintBand(QPainter& painter, const Placed& placed, int page) const {
    const Band& band = *placed.band->band;
    painter.setPen(QPen(Qt::black, px(kRuleWidthMm)));
    if (band.lineAbove) painter.drawLine(QPointF(px(placed.left), px(placed.top)),
                                         QPointF(px(placed.left + placed.width), px(placed.top)));
    if (band.lineBelow) {
        const double bottom = placed.top + placed.height;
        painter.drawLine(QPointF(px(placed.left), px(bottom)), QPointF(px(placed.left + placed.width), px(bottom)));
    }
    for (std::size_t i = 0; i < band.cells.size(); ++i) {
        const Cell& cell = band.cells[i];
        QString text = displayText(placed.band->texts[i]);
        if (cell.content == Content::PageNumber) text = pageNumberText(text, page + 1, pageCount());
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
        const QSizeF fitted = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(rect.topLeft(), fitted), image);
        return;
    }
    painter.setFont(fontOf(cell.font));
    painter.drawText(rect, textFlags(cell), text);
}

}  // namespace lurpa::reports::ui
