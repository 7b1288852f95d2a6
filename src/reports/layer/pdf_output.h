#pragma once
// Headless output of a report to a PDF file. Painting needs the desktop's report layer, which
// the core does not link: the desktop build installs its writer at start-up, and a build
// without it refuses the output with a plain message.

#include <filesystem>

#include "reports/layer/report.h"

namespace lurpa::reports {

using PdfWriter = void (*)(const Report& report, const std::filesystem::path& file);

// Installs the writer of the process (null removes it).
void setPdfWriter(PdfWriter writer);

// Writes the report to file with the installed writer. Throws std::runtime_error when none is
// installed, or when the file cannot be written.
void writePdf(const Report& report, const std::filesystem::path& file);

}  // namespace lurpa::reports
