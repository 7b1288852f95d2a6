#pragma once
// Lays a report out on pages for one paint device and paints the pages: the page header at
// the top of every page, the title band under the first one, the lists' bands flowing down
// the pages (lists side by side flow each on its own), the summary after the longest list,
// the page footer at the bottom of every page with "page N of M" filled in.

#include <QPageLayout>
#include <QString>
#include <optional>
#include <vector>

#include "reports/layer/band_stream.h"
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

    int pageCount() const { return static_cast<int>(pages_.size()); }

    // Paints every page on the device, starting a new sheet before each page after the first.
    // Throws std::runtime_error when the device cannot be painted on (a file not writable).
    void paint();

private:
    struct Placed {
        const PrintedBand* band;
        double left, top, width, height;  // millimetres on the sheet
    };
    using Page = std::vector<Placed>;

    double bandHeight(const PrintedBand& band) const;
    double textHeight(const Cell& cell, const QString& text) const;
    QFont fontOf(const Font& font) const;
    void layOut();
    void placeList(const std::vector<PrintedBand>& bands, double left, double width, int& page, double& top);
    double bodyTop(int page) const;
    double bodyBottom() const;
    Page& pageAt(int index);

    void paintPage(QPainter& painter, int index) const;
    void paintBand(QPainter& painter, const Placed& placed, int page) const;
    void paintCell(QPainter& painter, const Cell& cell, const QString& text, const QRectF& rect) const;
    double px(double mm) const { return mm * dotsPerMm_; }

    const Report& report_;
    QPagedPaintDevice& device_;
    double dotsPerMm_;
    std::optional<PrintedBand> pageHeader_, titleBand_, pageFooter_;
    double headerHeight_, titleHeight_, footerHeight_;
    std::vector<PrintedBand> summary_;  // the report's summary, when it has one
    std::vector<std::vector<PrintedBand>> lists_;
    std::vector<Page> pages_;
};

}  // namespace lurpa::reports::ui
