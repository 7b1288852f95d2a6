#include "cli/interruption.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace lurpa::cli {
namespace {

using platform::PedidoDeFim;

// A run as `gerar` makes it: it goes on until the request to end cancels it, then the command
// ends with 130. The request must neither end the process at once nor reach the run twice.
[[noreturn]] void execucaoInterrompidaPor(PedidoDeFim pedido) {
    Interrupcao interrupcao;
    std::atomic<int> cancelamentos{0};
    interrupcao.aoInterromper([&cancelamentos] { ++cancelamentos; });
    platform::pedeFim(pedido);
    platform::pedeFim(pedido);  // pressed twice
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (cancelamentos == 0 && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time for a second notice
    std::_Exit(interrupcao.interrompido() && cancelamentos == 1 ? kSaidaInterrompida : 1);
}

TEST(InterrupcaoDeathTest, CtrlCOrTheEndOfTheSessionCancelsTheRunOnceAndItEndsWith130) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no thread of other tests
    for (PedidoDeFim pedido : {PedidoDeFim::Interrupcao, PedidoDeFim::Termino}) {
        SCOPED_TRACE(static_cast<int>(pedido));
        EXPECT_EXIT(execucaoInterrompidaPor(pedido), ::testing::ExitedWithCode(kSaidaInterrompida), "");
    }
}

TEST(InterrupcaoDeathTest, ARequestArrivingBeforeTheRunCancelsItAsSoonAsItStarts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Interrupcao interrupcao;
            platform::pedeFim(PedidoDeFim::Interrupcao);
            while (!interrupcao.interrompido()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            bool cancelada = false;
            interrupcao.aoInterromper([&cancelada] { cancelada = true; });
            std::_Exit(cancelada ? kSaidaInterrompida : 1);
        },
        ::testing::ExitedWithCode(kSaidaInterrompida), "");
}

TEST(InterrupcaoDeathTest, WithoutItARequestEndsTheProcessAsUsual) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            { Interrupcao passada; }
            platform::pedeFim(PedidoDeFim::Interrupcao);
            std::this_thread::sleep_for(std::chrono::seconds(20));
            std::_Exit(0);
        },
        [](int estado) { return estado != 0; }, "");
}

}  // namespace
}  // namespace lurpa::cli
