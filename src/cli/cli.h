#pragma once

namespace lurpa::cli {

// The headless command line: `lurpago SUBCOMMAND [options]`. Answers the process exit status.
int run(int argc, char** argv);

// `lurpago` without a subcommand where no window can be shown (no display): the usage, and
// the exit status of bad use.
int semTela();

}  // namespace lurpa::cli
