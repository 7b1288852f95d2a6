#pragma once
// SIGINT and SIGTERM for a headless run: they cancel the run as the window's cancel button
// does — the statement running in the database is cancelled through the engine, the writer
// stops at its next line — and the command ends with exit status 130, never half way through
// the engine's own shutdown. The signals are blocked in every thread and taken by one thread
// of ours, so no handler ever runs inside the engine's code. The desktop program takes them
// through the same piece (app/ui/desktop_signals.h).

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace lurpa::cli {

inline constexpr int kSaidaInterrompida = 130;

class Interrupcao {
public:
    // Blocks the signals in this thread and in the threads it starts from now on (construct
    // it before connecting to the database).
    Interrupcao();
    ~Interrupcao();
    Interrupcao(const Interrupcao&) = delete;
    Interrupcao& operator=(const Interrupcao&) = delete;

    // What to do when a signal arrives (once, whatever the number of signals); called at once
    // when one already arrived. Cleared by passing an empty function.
    void aoInterromper(std::function<void()> acao);
    bool interrompido() const { return sinal_ != 0; }
    int sinal() const { return sinal_; }

private:
    std::atomic<int> sinal_{0};
    std::atomic<bool> fim_{false};
    std::mutex mutex_;
    std::function<void()> acao_;
    std::thread vigia_;

    void vigia();
};

}  // namespace lurpa::cli
