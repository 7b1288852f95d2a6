#pragma once

#include <string>
#include <vector>

namespace lurpa::cli {

// `lurpago anexo --numero NN|todos --mes MM --entidade N --pdf ARQUIVO|PASTA [--ini FILE]`:
// the annex statements without a window, written to PDF (with --numero todos, one file per
// statement in the folder). Exit status: 0 when written, 1 when the entity is not listed, 2
// for bad use or a failure.
int anexo(const std::vector<std::string>& args);

// What `lurpago anexo --help` prints, and bad use of it after the error.
extern const char* const kUsoDoAnexo;

}  // namespace lurpa::cli
