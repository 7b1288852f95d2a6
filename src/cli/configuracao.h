#pragma once

#include <string>
#include <vector>

namespace lurpa::cli {

// `lurpago configuracao listar|pendencias [--entidade N] [--ini FILE]`: the court's codes kept
// in the accounting database, for scripting and support. `listar` prints the municipality,
// entities, units, responsible persons, revenue deductions and extra-budgetary accounts with
// their codes; `pendencias` every code a delivery would be refused for, all at once. Exit
// status: 0 (for `pendencias`: nothing missing), 1 something missing, 2 bad use or a failure.
int configuracao(const std::vector<std::string>& args);

// What `lurpago configuracao --help` prints, and bad use of it after the error.
extern const char* const kUsoDaConfiguracao;

}  // namespace lurpa::cli
