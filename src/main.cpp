#include "cli/cli.h"

int main(int argc, char** argv) { return lurpa::cli::run(argc, argv); }
