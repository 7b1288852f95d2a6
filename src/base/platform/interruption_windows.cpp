#ifdef _WIN32

#include "base/platform/interruption.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <windows.h>

namespace lurpa::platform {
namespace {

// The console's handler is one for the process: it reaches the notice of the one AvisoDeFim
// alive.
std::mutex guarda;
std::condition_variable avisoDestruido;
std::function<void()>* avisoAtual = nullptr;

// Windows ends the process some seconds after the console's close, the logoff or the shutdown
// was announced, or as soon as the handler returns: the handler keeps it alive while the run is
// cancelled and cleaned up.
constexpr auto kPrazoDoFechamento = std::chrono::seconds(4);

BOOL WINAPI aoEventoDoConsole(DWORD evento) {
    std::unique_lock trava(guarda);
    if (!avisoAtual) return FALSE;  // the system's own handler ends the process
    (*avisoAtual)();
    if (evento == CTRL_CLOSE_EVENT || evento == CTRL_LOGOFF_EVENT || evento == CTRL_SHUTDOWN_EVENT)
        avisoDestruido.wait_for(trava, kPrazoDoFechamento, [] { return avisoAtual == nullptr; });
    return TRUE;
}

}  // namespace

struct AvisoDeFim::Estado {
    std::function<void()> aviso;
};

AvisoDeFim::AvisoDeFim(std::function<void()> aviso) : estado_(std::make_unique<Estado>()) {
    estado_->aviso = std::move(aviso);
    {
        std::lock_guard trava(guarda);
        avisoAtual = &estado_->aviso;
    }
    SetConsoleCtrlHandler(aoEventoDoConsole, TRUE);
}

AvisoDeFim::~AvisoDeFim() {
    SetConsoleCtrlHandler(aoEventoDoConsole, FALSE);
    {
        std::lock_guard trava(guarda);
        avisoAtual = nullptr;
    }
    avisoDestruido.notify_all();
}

void pedeFim(PedidoDeFim pedido) {
    const DWORD evento = pedido == PedidoDeFim::Interrupcao ? CTRL_C_EVENT : CTRL_CLOSE_EVENT;
    std::thread([evento] {
        if (!aoEventoDoConsole(evento)) ExitProcess(STATUS_CONTROL_C_EXIT);
    }).detach();
}

}  // namespace lurpa::platform

#endif
