#pragma once
// The files of each kind of delivery, in the court's fixed order, with their generators and
// layouts: what a run writes, and what `lurpago verificar` knows.

#include <span>
#include <string_view>
#include <vector>

#include "export/engine/generator.h"
#include "export/engine/run_context.h"

namespace lurpa::exporter {

// The generators built for a kind, in order.
const std::vector<GeneratorEntry>& geradoresDoTipo(TipoEntrega tipo);

// Every file layout of every kind.
std::vector<const LayoutArquivo*> todosOsLayouts();

}  // namespace lurpa::exporter
