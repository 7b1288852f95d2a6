#pragma once

#include <string>
#include <vector>

namespace lurpa::cli {

// `lurpago info [--ini FILE]`: runs the start-up and prints what it found.
int info(const std::vector<std::string>& args);

// What `lurpago info --help` prints, and bad use of it after the error.
extern const char* const kUsoDoInfo;

}  // namespace lurpa::cli
