/*
 * Sheet geometry: A4 or Letter in millimetres, with width and height swapped for landscape, and
 * the width left between the side margins.
 */
#include "reports/layer/report.h"

#include <utility>

namespace lurpa::reports {

SizeMm pageSize(Paper paper, Orientation orientation) {
    SizeMm size = paper == Paper::A4 ? SizeMm{210.0, 297.0} : SizeMm{215.9, 279.4};
    if (orientation == Orientation::Landscape) std::swap(size.width, size.height);
    return size;
}

double bodyWidth(const Report& report) {
    // Example: A4 portrait with the default 10 mm margins gives a body 210 - 10 - 10 = 190 mm
    // wide.
    return pageSize(report.paper, report.orientation).width - report.margins.left - report.margins.right;
}

}  // namespace lurpa::reports
