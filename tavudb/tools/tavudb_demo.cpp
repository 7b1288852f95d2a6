// tavudb-demo DIR [--escala N]: lays out the demo installation of the accounting product in
// DIR (TAVU.INI, ARQ2018/TAVU2018.FDB, TABDEF/TCE_PCASP.FDB and GO_MUNICIPIO_ORGAO.XML). Exit
// status 0 when built, 1 when building failed, 2 for bad use.

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "db/script.h"
#include "demo.h"

namespace {

// Printed to stdout for help, which exits 0, and to stderr for bad use, which exits 2.
constexpr std::string_view kUsage = "uso: tavudb-demo PASTA [--escala N]\n";

// Accepts only a decimal integer of at least 1 that fills the whole text: "3" passes, while "3x",
// "0", "-2" and values past int's range fail. out may already be overwritten when the answer is
// false.
bool parsePositive(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir;
    int escala = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // --escala consumes the next argument only when it parses; otherwise, or when it is the
        // last argument, it falls through to the usage error. The first argument not starting with
        // '-' is the folder, and a second one is bad use.
        if (arg == "--escala" && i + 1 < argc && parsePositive(argv[i + 1], escala)) {
            ++i;
        } else if (!arg.starts_with("-") && dir.empty()) {
            dir = arg;
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (dir.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        lurpa::tavudb::buildDemo(dir, escala);
    } catch (const lurpa::db::ScriptError& e) {
        std::cerr << "tavudb-demo: line " << e.statement().line << " of a script: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "tavudb-demo: " << e.what() << "\n";
        return 1;
    }
    std::cout << "Demo installation in " << std::filesystem::absolute(dir).string() << " (escala " << escala << ")\n";
    return 0;
}
