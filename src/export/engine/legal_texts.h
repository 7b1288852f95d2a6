#pragma once
// The legal grounds of direct contracting that the procurement files write in full.

#include <string>

namespace lurpa::exporter {

// The legal ground of a direct contracting code ("01" to "31" of article 24, "71" to "79" of
// article 25 of Lei nº 8.666/93); `atual` when the code is not listed.
std::string Retorna_fundamento_legal(const std::string& cod, const std::string& atual = {});

}  // namespace lurpa::exporter
