#pragma once

#include <string>
#include <vector>

namespace lurpa::cli {

// `lurpago renumerar --mes MM --entidade N [--ini FILE]`: the court's control numbers of the
// month's accounting entries of the entity, as the window "Acerto Seq.Contábil" gives them
// (every group or none). Exit status: 0 when the month was renumbered, 1 when it was refused
// or the database failed (nothing changed), 2 for bad use or a failed start-up.
int renumerar(const std::vector<std::string>& args);

// What `lurpago renumerar --help` prints, and bad use of it after the error.
extern const char* const kUsoDoRenumerar;

}  // namespace lurpa::cli
