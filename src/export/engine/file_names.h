#pragma once
// The names of the court files of a delivery, known before any is written: the run removes an
// earlier run's files of the delivery it writes.

#include <string>
#include <string_view>

#include "export/engine/run_context.h"

namespace lurpa::exporter {

// A planning file's name: code + the budget year's last two digits + ".txt" ("LPP18.txt").
std::string nomeAnual(const RunContext& ctx, std::string_view codigo);

// The name of a file of the run's delivery: "IDE.TXT" and "ORGAO.TXT" in every kind, else
// the planning or the monthly name.
std::string nomeDoArquivo(const RunContext& ctx, std::string_view codigo);

}  // namespace lurpa::exporter
