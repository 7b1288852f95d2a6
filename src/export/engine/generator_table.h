#pragma once
// The generators of each kind of delivery, in the court's fixed order.

#include <string>
#include <vector>

#include "export/engine/tdmarqs.h"

namespace lurpa::exporter {

struct GeneratorEntry {
    const char* codigo;
    Generator gerar;
};

// The generators built for a kind ("LOA", "MENSAL", "FOLHA"), in order.
const std::vector<GeneratorEntry>& geradoresDoTipo(const std::string& tipoArq);
// The total progress bar's parts for a kind: 11, 40 and 1, whatever is built so far.
int partesDoProgresso(const std::string& tipoArq);

}  // namespace lurpa::exporter
