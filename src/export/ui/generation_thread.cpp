#include "export/ui/generation_thread.h"

namespace lurpa::ui {

GenerationThread::GenerationThread(db::TDM& dm, exporter::EscolhasDeGeracao escolhas, bool zipar,
                                   std::vector<exporter::GeneratorEntry> geradores, QObject* parent)
    : QThread(parent),
      escolhas_(std::move(escolhas)),
      zipar_(zipar),
      geradores_(std::move(geradores)),
      arqs_(dm, *this) {}

GenerationThread::~GenerationThread() {
    cancelar();
    wait();
}

void GenerationThread::cancelar() {
    cancelRequested_ = true;
    arqs_.Cancelar();
}

// The run clears its cancel flag as it starts; a cancel asked for before that is repeated
// here, ahead of the first file.
void GenerationThread::fileListCleared() {
    if (cancelRequested_) arqs_.Cancelar();
    emit listCleared();
}

void GenerationThread::run() {
    try {
        outcome_ = arqs_.Gera_arquivos(exporter::contextoDasEscolhas(escolhas_, zipar_), geradores_);
    } catch (...) {
        error_ = std::current_exception();  // the window hands it to the exception handler
    }
}

}  // namespace lurpa::ui
