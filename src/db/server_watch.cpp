/*
 * Checks a server every `limite` from a thread of its own, running each probe on a detached thread
 * and awaiting it for at most `limite`. A probe that throws or stays silent sets perdido_ and
 * calls aborta_ once, which ends the watch. The destructor's parar_, set under mutex_, wakes the
 * wait and cancels an abort after a probe already in flight.
 */
#include "db/server_watch.h"

#include <future>
#include <string>

namespace lurpa::db {

ServidorPerdido::ServidorPerdido(std::chrono::milliseconds limite)
    : std::runtime_error("O servidor de banco de dados não respondeu por " +
                         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limite).count()) +
                         " segundos e a geração foi interrompida. Verifique o servidor e a rede e gere os "
                         "arquivos novamente.") {}

VigiaDoServidor::VigiaDoServidor(std::function<void()> sonda, std::function<void()> aborta,
                                 std::chrono::milliseconds limite)
    : sonda_(std::move(sonda)), aborta_(std::move(aborta)), limite_(limite), thread_([this] { vigia(); }) {}

VigiaDoServidor::VigiaDoServidor(Attachment& trabalho, ConnectionParams params, std::chrono::milliseconds limite)
    : VigiaDoServidor(
          [params = std::move(params)] { Attachment::open(params).detach(); },
          [&trabalho] { trabalho.abort(); }, limite) {}

VigiaDoServidor::~VigiaDoServidor() {
    {
        std::lock_guard lock(mutex_);
        parar_ = true;
    }
    acorda_.notify_all();
    thread_.join();
}

void VigiaDoServidor::vigia() {
    std::unique_lock lock(mutex_);
    // wait_for with the predicate is false only when `limite` passes without parar_. The probe
    // then runs unlocked, so the destructor can set parar_ meanwhile. With limite 30 s, a server
    // frozen just after a good probe is taken as lost after about 60 s.
    while (!acorda_.wait_for(lock, limite_, [this] { return parar_; })) {
        lock.unlock();
        const bool responde = servidorResponde();
        lock.lock();
        if (!responde && !parar_) {
            perdido_ = true;
            aborta_();
            return;
        }
    }
}

// The probe runs detached: a frozen server may keep it waiting past the watch's own life.
bool VigiaDoServidor::servidorResponde() {
    // The promise is shared, so it outlives this call when the probe answers after wait_for has
    // given up.
    auto resposta = std::make_shared<std::promise<bool>>();
    std::future<bool> respondeu = resposta->get_future();
    std::thread([sonda = sonda_, resposta] {
        try {
            sonda();
            resposta->set_value(true);
        } catch (...) {
            resposta->set_value(false);
        }
    }).detach();
    return respondeu.wait_for(limite_) == std::future_status::ready && respondeu.get();
}

}  // namespace lurpa::db
