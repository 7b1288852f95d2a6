#pragma once
// The delivery a run is about to replace, kept for a comparison. Before a run writes its first
// file, the earlier delivery of the same kind and month in the output folder (its court files
// and its archive) moves into the hidden subfolder ".anterior", emptied first: the run's folder
// then holds no file of the earlier run, and the window can compare the two deliveries once the
// run ends (`lurpago comparar` on the same paths). Entities share the court files' names; only
// the archive's name tells the entity.

#include <filesystem>
#include <span>
#include <string_view>

#include "export/engine/generator.h"
#include "export/engine/run_context.h"

namespace lurpa::exporter {

inline constexpr std::string_view kPastaDaEntregaAnterior = ".anterior";

// Moves the files of ctx.pasta that belong to the delivery of `geradores` for ctx's kind and
// month — a court file named by its code alone or followed by the run's month and year digits
// ("IDE.TXT", "REC0318.txt"; the planning files by the year's), in any letter case — and the
// archive `nomeDoZip`, into ctx.pasta/.anterior. Returns whether any file moved; when none
// did, ".anterior" is gone. Throws std::filesystem::filesystem_error.
bool guardaEntregaAnterior(const RunContext& ctx, std::span<const GeneratorEntry> geradores,
                           std::string_view nomeDoZip);

}  // namespace lurpa::exporter
