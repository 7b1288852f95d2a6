#include "export/ui/generation_thread.h"

#include "db/tdm.h"

namespace lurpa::ui {

GenerationThread::GenerationThread(db::TDM& dm, exporter::EscolhasDeGeracao escolhas, bool zipar,
                                   std::vector<exporter::GeneratorEntry> geradores, QObject* parent)
    : QThread(parent),
      dm_(dm),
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
    // Only a query that runs is interrupted: the connection is the data module's, and the
    // windows use it after the run.
    if (querying_) dm_.cancelaConsulta();
}

void GenerationThread::queryStarted(const std::string& text) {
    querying_ = true;
    emit readingStarted(QString::fromStdString(text));
}

void GenerationThread::queryFinished() {
    querying_ = false;
    emit readingFinished();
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
