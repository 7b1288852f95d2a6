#pragma once

#include <string>
#include <vector>

namespace lurpa::cli {

// `lurpago comparar ANTES DEPOIS [--csv ARQUIVO]`: what changed between two deliveries of the
// same kind and month, each a court file, a folder or the run's ZIP archive. Prints the summary
// (one line per changed file) and then the changed records field by field; --csv writes one
// line per changed field. Exit status: 0 when the deliveries are the same, 1 when they differ,
// 2 for bad use, a path that cannot be read or deliveries of different kinds or months.
int comparar(const std::vector<std::string>& args);

// What `lurpago comparar --help` prints, and bad use of it after the error.
extern const char* const kUsoDoComparar;

}  // namespace lurpa::cli
