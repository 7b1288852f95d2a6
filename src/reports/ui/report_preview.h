#pragma once
// The print preview of a report: maximised, at 100 %, from where the user prints it or saves
// it as a PDF file.

#include "reports/layer/report.h"

class QWidget;

namespace lurpa::reports::ui {

// Shows the preview over parent and returns when the user closes it.
void previewReport(const Report& report, QWidget* parent);

}  // namespace lurpa::reports::ui
