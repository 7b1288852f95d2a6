/*
 * Runs a VigiaDoServidor against a fake server whose probe answers, throws or blocks as a shared
 * atomic state says, and checks the abort callback and perdido(). The test thread changes the
 * state while the watch keeps probing on its own schedule, so the probe reads the state
 * atomically. A blocked probe waits on a future that the fake's destructor releases.
 */
#include "db/server_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace lurpa::db {
namespace {

using namespace std::chrono_literals;

// A server's answers to the probe, as the watch sees them.
struct Servidor {
    enum class Estado { Responde, Recusa, Congelado };
    std::atomic<Estado> estado{Estado::Responde};
    std::promise<void> descongela;  // lets the probes left waiting end with the test
    std::shared_future<void> congelado = descongela.get_future().share();

    std::function<void()> sonda() {
        // The future is copied into the lambda, so a probe still blocked holds its own handle to
        // the shared state and is released by set_value.
        return [this, congelado = congelado] {
            switch (estado.load()) {
                case Estado::Responde: return;
                case Estado::Recusa: throw std::runtime_error("connection rejected by remote interface");
                case Estado::Congelado: congelado.wait(); return;
            }
        };
    }
    ~Servidor() { descongela.set_value(); }
};

TEST(VigiaDoServidor, AbortsTheWorkOnlyWhenTheServerStopsAnswering) {
    for (const auto estado : {Servidor::Estado::Recusa, Servidor::Estado::Congelado}) {
        Servidor servidor;
        std::atomic<int> abortos{0};
        {
            VigiaDoServidor vigia(servidor.sonda(), [&] { ++abortos; }, 250ms);
            std::this_thread::sleep_for(800ms);  // several probes answered
            EXPECT_FALSE(vigia.perdido());
            EXPECT_EQ(abortos, 0);

            servidor.estado = estado;
            // Polls for up to 3 seconds (300 × 10 ms) instead of sleeping a fixed time.
            for (int i = 0; i < 300 && !vigia.perdido(); ++i) std::this_thread::sleep_for(10ms);
            EXPECT_TRUE(vigia.perdido());
            // 600 ms spans more than two 250 ms periods, so a repeated abort would show up in
            // abortos, which is read after the watch is destroyed at the brace below.
            std::this_thread::sleep_for(600ms);
        }
        EXPECT_EQ(abortos, 1) << "aborted once, and no more probes after";
    }
}

TEST(VigiaDoServidor, EndsWithTheWorkWithoutWaitingForItsNextProbe) {
    Servidor servidor;
    // With a one-hour period, the test ends at once only if destroying the watch does not wait for
    // the next probe; the abort callback must never run.
    VigiaDoServidor vigia(servidor.sonda(), [] { FAIL() << "aborted"; }, 1h);
}

TEST(ServidorPerdido, SaysHowLongTheServerWasSilent) {
    EXPECT_STREQ(ServidorPerdido(30s).what(),
                 "O servidor de banco de dados não respondeu por 30 segundos e a geração foi interrompida. "
                 "Verifique o servidor e a rede e gere os arquivos novamente.");
}

}  // namespace
}  // namespace lurpa::db
