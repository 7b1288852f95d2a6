#pragma once
// SIGINT and SIGTERM for the desktop program (Ctrl+C in the terminal that started it, the end
// of the user's session): the program ends as "Sair" ends it, without the question; a run in
// progress is cancelled first, as its cancel button does. The signals are taken by the
// command line's own piece, so no handler runs inside the database engine's code.

#include "cli/interruption.h"

namespace lurpa::ui {

class TFrmPrincipalORDIXGO;

class FimPorSinal {
public:
    // sinais: constructed before the application and the database, so that every thread of
    // the process leaves the signals to it. Both must outlive this object.
    FimPorSinal(cli::Interrupcao& sinais, TFrmPrincipalORDIXGO& principal);
    // No signal reaches the main window after this.
    ~FimPorSinal();
    FimPorSinal(const FimPorSinal&) = delete;
    FimPorSinal& operator=(const FimPorSinal&) = delete;

private:
    cli::Interrupcao& sinais_;
};

}  // namespace lurpa::ui
