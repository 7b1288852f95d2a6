// lurpago: with a subcommand it runs headless; without one (or with only --ini) it opens the
// main window.

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "cli/cli.h"
#ifdef LURPA_HAS_UI
#include "app/ui/desktop.h"
#include "reports/layer/pdf_output.h"
#include "reports/ui/pdf_file.h"
#endif

namespace {

// Whether a window can be shown: a display to draw on, or a platform the user chose.
bool temTela() {
#ifdef _WIN32
    return true;
#else
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valor = std::getenv(variavel);
        if (valor && *valor) return true;
    }
    return false;
#endif
}

// However the process ends — a return from main, or exit() called from a library, as the
// windowing plugin does when its display goes away — it ends within a few seconds: the
// embedded engine's own clean-up at exit must never keep it, and the engine's lock, alive.
void limitaOFim() {
    std::atexit([] {
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            std::_Exit(3);
        }).detach();
    });
}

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
    limitaOFim();
    std::string ini;
    if (wantsDesktop(argc, argv, ini)) {
        if (!temTela()) return lurpa::cli::semTela();
#ifdef LURPA_HAS_UI
        return lurpa::ui::runDesktop(argc, argv, ini);
#else
        return lurpa::cli::run(argc, argv);
#endif
    }
    return lurpa::cli::run(argc, argv);
}
