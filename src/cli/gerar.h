#pragma once

#include <string>
#include <vector>

namespace lurpa::cli {

// `lurpago gerar --tipo MENSAL|LOA|FOLHA --mes 03 --entidade 1 --pasta DIR [--sem-zip]
// [--ini FILE]`: one generation run, as the generation window makes it. args are the words
// after the subcommand. Exit status: 0 when the run had no error, 1 when it logged errors or
// a check refused it, 2 for bad use or a failure.
int gerar(const std::vector<std::string>& args);

// What `lurpago gerar --help` prints, and bad use of it after the error.
extern const char* const kUsoDoGerar;

}  // namespace lurpa::cli
