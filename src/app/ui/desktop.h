#pragma once
// The desktop program: the main window and everything it opens.

#include <string>

namespace lurpa::ui {

// Runs the desktop until its main window closes; answers the process exit status (1 when the
// start-up failed, 130 when SIGINT or SIGTERM ended it). iniOverride: the accounting
// product's INI file to use instead of the one the product itself would read; empty for that
// one.
int runDesktop(int argc, char** argv, const std::string& iniOverride);

}  // namespace lurpa::ui
