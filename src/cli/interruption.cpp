/*
 * Records the first end request and runs the stored action for it; the shared mutex makes an
 * action set after the signal run at once.
 */
#include "cli/interruption.h"

namespace lurpa::cli {

Interrupcao::Interrupcao() : aviso_([this] { recebe(); }) {}

void Interrupcao::recebe() {
    std::lock_guard trava(mutex_);
    if (interrompido_.exchange(true)) return;  // a repeated request changes nothing
    if (acao_) acao_();
}

void Interrupcao::aoInterromper(std::function<void()> acao) {
    std::lock_guard trava(mutex_);
    acao_ = std::move(acao);
    if (acao_ && interrompido_) acao_();
}

}  // namespace lurpa::cli
