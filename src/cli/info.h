#pragma once

#include <string>
#include <vector>

namespace lurpa::cli {

// `lurpago info [--ini FILE]`: runs the start-up and prints what it found.
int info(const std::vector<std::string>& args);

}  // namespace lurpa::cli
