#ifndef _WIN32

#include "base/platform/interruption.h"

#include <atomic>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace lurpa::platform {
namespace {

sigset_t sinaisDeFim() {
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    return sinais;
}

}  // namespace

// The signals are blocked in every thread and taken by one thread of ours with sigtimedwait,
// so no handler ever runs inside another thread's code (the database engine's, say).
struct AvisoDeFim::Estado {
    std::function<void()> aviso;
    std::atomic<bool> fim{false};
    std::thread vigia;

    void vigiaOsSinais() {
        const sigset_t sinais = sinaisDeFim();
        const timespec espera{0, 100'000'000};
        while (!fim) {
            if (sigtimedwait(&sinais, nullptr, &espera) > 0) aviso();
        }
    }
};

AvisoDeFim::AvisoDeFim(std::function<void()> aviso) : estado_(std::make_unique<Estado>()) {
    estado_->aviso = std::move(aviso);
    const sigset_t sinais = sinaisDeFim();
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    estado_->vigia = std::thread([estado = estado_.get()] { estado->vigiaOsSinais(); });
}

AvisoDeFim::~AvisoDeFim() {
    estado_->fim = true;
    estado_->vigia.join();
    const sigset_t sinais = sinaisDeFim();
    pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
}

void pedeFim(PedidoDeFim pedido) { ::kill(::getpid(), pedido == PedidoDeFim::Interrupcao ? SIGINT : SIGTERM); }

}  // namespace lurpa::platform

#endif
