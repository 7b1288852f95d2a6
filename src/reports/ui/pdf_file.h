#pragma once
// A report written to a PDF file without a window: for the command line and the tests.

#include <filesystem>

#include "reports/layer/report.h"

namespace lurpa::reports::ui {

// Writes the report to file, replacing it. Works with or without an application object: with
// none (the command line), one is made for the time of the writing on the platform that
// needs no screen. Throws std::runtime_error when the file cannot be written. Suits
// setPdfWriter (reports/layer/pdf_output.h).
void writePdfFile(const Report& report, const std::filesystem::path& file);

}  // namespace lurpa::reports::ui
