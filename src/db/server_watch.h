#pragma once
// A database server that stops answering (frozen, or its machine gone without closing the
// connection) leaves a statement waiting for ever: the client has no receive timeout. While a
// long piece of work runs on a server's attachment, the watch checks the server every `limite`
// with a probe of its own (a fresh connection); a probe that fails or has not answered within
// `limite` marks the server lost and aborts the work's attachment, so that the call waiting on
// it returns with an error.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "db/firebird.h"

namespace lurpa::db {

// What a piece of work ended by the watch reports.
class ServidorPerdido : public std::runtime_error {
public:
    explicit ServidorPerdido(std::chrono::milliseconds limite);
};

class VigiaDoServidor {
public:
    // sonda: checks the server, throwing when it refuses, and possibly never returning when it
    // is frozen (it runs on a thread of its own that is left behind then). aborta: ends the
    // work's connection.
    VigiaDoServidor(std::function<void()> sonda, std::function<void()> aborta, std::chrono::milliseconds limite);
    // Watches `trabalho`, probing with connections of `params`.
    VigiaDoServidor(Attachment& trabalho, ConnectionParams params, std::chrono::milliseconds limite);
    ~VigiaDoServidor();

    VigiaDoServidor(const VigiaDoServidor&) = delete;
    VigiaDoServidor& operator=(const VigiaDoServidor&) = delete;

    bool perdido() const noexcept { return perdido_; }
    std::chrono::milliseconds limite() const noexcept { return limite_; }

private:
    void vigia();
    bool servidorResponde();

    std::function<void()> sonda_;
    std::function<void()> aborta_;
    std::chrono::milliseconds limite_;
    std::mutex mutex_;
    std::condition_variable acorda_;
    bool parar_ = false;
    std::atomic<bool> perdido_{false};
    std::thread thread_;
};

}  // namespace lurpa::db
