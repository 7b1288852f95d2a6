// lurpago: with a subcommand it runs headless; without one (or with only --ini) it opens the
// main window.

#include <string>

#include "cli/cli.h"
#ifdef LURPA_HAS_UI
#include "app/ui/desktop.h"
#include "reports/layer/pdf_output.h"
#include "reports/ui/pdf_file.h"
#endif

namespace {

// `lurpago`, `lurpago --ini FILE`: the desktop program. The INI file named, or empty.
bool wantsDesktop(int argc, char** argv, std::string& ini) {
    if (argc == 1) return true;
    if (argc == 3 && std::string(argv[1]) == "--ini") {
        ini = argv[2];
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef LURPA_HAS_UI
    // The subcommands write reports to PDF through the desktop's report layer.
    lurpa::reports::setPdfWriter(&lurpa::reports::ui::writePdfFile);
#endif
    std::string ini;
    if (wantsDesktop(argc, argv, ini)) {
#ifdef LURPA_HAS_UI
        return lurpa::ui::runDesktop(argc, argv, ini);
#else
        return lurpa::cli::run(argc, argv);
#endif
    }
    return lurpa::cli::run(argc, argv);
}
