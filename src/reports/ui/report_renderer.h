#pragma once
// Paints a report's pages on one paint device, laid out by the report layer with the device's
// fonts measuring the wrapped texts.

#include <QPageLayout>
#include <QString>

#include "reports/layer/page_layout.h"
#include "reports/layer/report.h"

class QFont;
class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace lurpa::reports::ui {

// The sheet of the report with no printer margin: the report draws its own margins.
QPageLayout pageLayoutOf(const Report& report);

class ReportRenderer {
public:
    // Lays the report out for device, whose page layout must be pageLayoutOf(report). The
    // renderer keeps both references.
    ReportRenderer(const Report& report, QPagedPaintDevice& device);

    int pageCount() const { return layout_.pageCount(); }

    // Paints every page on the device, starting a new sheet before each page after the first.
    // Throws std::runtime_error when the device cannot be painted on (a file not writable).
    void paint();

private:
    double textHeight(const Cell& cell, const QString& text) const;
    QFont fontOf(const Font& font) const;
    QFont fittedFont(const Cell& cell, const QString& text, double width) const;

    void paintPage(QPainter& painter, int index) const;
    void paintBand(QPainter& painter, const PlacedBand& placed, int page) const;
    void paintCell(QPainter& painter, const Cell& cell, const QString& text, const QRectF& rect) const;
    double px(double mm) const { return mm * dotsPerMm_; }

    const Report& report_;
    QPagedPaintDevice& device_;
    double dotsPerMm_;
    PageLayout layout_;
};

}  // namespace lurpa::reports::ui
