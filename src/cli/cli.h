#pragma once

namespace lurpa::cli {

// The headless command line: `lurpago SUBCOMMAND [options]`. Answers the process exit status.
int run(int argc, char** argv);

}  // namespace lurpa::cli
