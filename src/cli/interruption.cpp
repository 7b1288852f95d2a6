#include "cli/interruption.h"

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#include <time.h>
#endif

namespace lurpa::cli {

#ifndef _WIN32

namespace {

sigset_t sinaisDeInterrupcao() {
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    return sinais;
}

}  // namespace

Interrupcao::Interrupcao() {
    const sigset_t sinais = sinaisDeInterrupcao();
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    vigia_ = std::thread([this] { vigia(); });
}

Interrupcao::~Interrupcao() {
    fim_ = true;
    vigia_.join();
    // Signals that arrive from now on end the process as they would without us.
    const sigset_t sinais = sinaisDeInterrupcao();
    pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
}

void Interrupcao::vigia() {
    const sigset_t sinais = sinaisDeInterrupcao();
    const timespec espera{0, 100'000'000};
    while (!fim_) {
        const int sinal = sigtimedwait(&sinais, nullptr, &espera);
        if (sinal <= 0 || sinal_ != 0) continue;  // a repeated signal changes nothing
        sinal_ = sinal;
        std::lock_guard trava(mutex_);
        if (acao_) acao_();
    }
}

#else  // Windows has no such signals for a console program; Ctrl+C ends it as usual.

Interrupcao::Interrupcao() = default;
Interrupcao::~Interrupcao() = default;
void Interrupcao::vigia() {}

#endif

void Interrupcao::aoInterromper(std::function<void()> acao) {
    std::lock_guard trava(mutex_);
    acao_ = std::move(acao);
    if (acao_ && sinal_ != 0) acao_();
}

}  // namespace lurpa::cli
