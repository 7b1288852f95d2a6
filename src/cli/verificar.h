#pragma once

#include <string>
#include <vector>

namespace lurpa::cli {

// `lurpago verificar CAMINHO`: the check before a delivery goes to the court, of a court file,
// a folder of them or the run's ZIP archive. Prints one line per file ("IDE.TXT: OK") or the
// file's problems, line by line. Exit status: 0 when every file passes, 1 when one does not,
// 2 for bad use or a path that cannot be checked.
int verificar(const std::vector<std::string>& args);

// What `lurpago verificar --help` prints, and bad use of it after the error.
extern const char* const kUsoDoVerificar;

}  // namespace lurpa::cli
