#pragma once
// The requests to end a console program — Ctrl+C and SIGINT, SIGTERM, and on Windows
// Ctrl+Break and the console's close, the user's logoff and the machine's shutdown — taken as
// a notice instead of ending the process, so that a run in progress can be cancelled and
// cleaned up first.

#include <functional>
#include <memory>

namespace lurpa::platform {

class AvisoDeFim {
public:
    // From now on each request calls `aviso` on a thread of its own (never inside another
    // thread's code, so the notice may take locks) and the process goes on. On POSIX the
    // signals are blocked in this thread and in the threads it starts from now on: construct it
    // before any thread is started. On Windows a request to close the console waits, as long as
    // the system allows, for this object to be destroyed before the process ends.
    explicit AvisoDeFim(std::function<void()> aviso);
    // Requests that arrive from now on end the process as they would without us.
    ~AvisoDeFim();
    AvisoDeFim(const AvisoDeFim&) = delete;
    AvisoDeFim& operator=(const AvisoDeFim&) = delete;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

enum class PedidoDeFim {
    Interrupcao,  // Ctrl+C
    Termino,      // SIGTERM; the console's close on Windows
};

// Sends this process the request as the terminal or the session would. On Windows the
// console sends its events to every process attached to it, never to one: the handler is
// called as the console calls it, on a thread of its own.
void pedeFim(PedidoDeFim pedido);

}  // namespace lurpa::platform
