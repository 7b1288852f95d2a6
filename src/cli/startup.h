#pragma once
// The start-up every subcommand shares: the data module over the INI file, connected.

#include <functional>
#include <optional>
#include <string>

namespace lurpa::db {
class TDM;
}

namespace lurpa::cli {

// Creates the data module (over iniFile, or the INI file the product would use), runs the
// start-up and then work. A start-up failure prints the program's message and answers 2.
int withDataModule(const std::optional<std::string>& iniFile, const std::function<int(db::TDM&)>& work);

}  // namespace lurpa::cli
