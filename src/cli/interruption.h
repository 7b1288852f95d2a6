#pragma once
// SIGINT and SIGTERM (Ctrl+C and the console's close on Windows) for a headless run: they
// cancel the run as the window's cancel button does — the statement running in the database is
// cancelled through the engine, the writer stops at its next line — and the command ends with
// exit status 130, never half way through the engine's own shutdown. The notice comes on a
// thread of its own (base/platform/interruption.h), never inside the engine's code. The desktop
// program takes them through the same piece (app/ui/desktop_signals.h).

#include <atomic>
#include <functional>
#include <mutex>

#include "base/platform/interruption.h"

namespace lurpa::cli {

inline constexpr int kSaidaInterrompida = 130;

class Interrupcao {
public:
    // Takes the requests to end from now on (construct it before connecting to the database:
    // on POSIX the threads started later inherit the blocked signals).
    Interrupcao();

    // What to do when a signal arrives (once, whatever the number of signals); called at once
    // when one already arrived. Cleared by passing an empty function.
    void aoInterromper(std::function<void()> acao);
    bool interrompido() const { return interrompido_; }

private:
    std::atomic<bool> interrompido_{false};
    std::mutex mutex_;
    std::function<void()> acao_;
    platform::AvisoDeFim aviso_;  // last: its thread may call recebe() until it is destroyed

    void recebe();
};

}  // namespace lurpa::cli
