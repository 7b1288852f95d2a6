/*
 * Keeps the process's PDF writer in an atomic function pointer, so installing and writing may
 * happen on different threads. writePdf reads the pointer once and throws when no writer is
 * installed.
 */
#include "reports/layer/pdf_output.h"

#include <atomic>
#include <stdexcept>

namespace lurpa::reports {
namespace {

std::atomic<PdfWriter> g_writer{nullptr};

}  // namespace

void setPdfWriter(PdfWriter writer) { g_writer = writer; }

void writePdf(const Report& report, const std::filesystem::path& file) {
    const PdfWriter writer = g_writer;
    if (writer == nullptr)
        throw std::runtime_error("Esta versão do programa foi compilada sem a saída de relatórios em PDF");
    writer(report, file);
}

}  // namespace lurpa::reports
