#include "cli/cli.h"

#include <iostream>

namespace lurpa::cli {

int run(int, char**) {
    std::cerr << "lurpago: uso: lurpago info [--ini ARQUIVO]\n";
    return 2;
}

}  // namespace lurpa::cli
