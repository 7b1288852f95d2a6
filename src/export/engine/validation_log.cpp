/*
 * Stores each log entry, passes it to the observer, and keeps the run's error total and the
 * current file's counts. Any tipo but "A" counts as an error.
 */
#include "export/engine/validation_log.h"

namespace lurpa::exporter {
namespace {

std::string textoDoContador(int erros) {
    return std::to_string(erros) + (erros > 1 ? " Erros Encontrados." : " Erro Encontrado.");
}

}  // namespace

void ValidationLog::Log(const std::string& erro, const std::string& descricao, const std::string& tipo,
                        const std::string& arquivo, const std::string& problema, const std::string& solucao,
                        int linha) {
    CdsLog_.push_back({erro, descricao, tipo, arquivo, problema, solucao, linha});
    observer_.logEntryAdded(CdsLog_.back());
    if (tipo == "A") {
        // Each entry overwrites the file's type, so an error after a warning leaves "ERRO".
        TipoErro_ = "ADVERTENCIA";
        return;
    }
    TipoErro_ = "ERRO";
    ++ErrosGeral_;
    ++QtdErros_;
    observer_.errorCounter(textoDoContador(ErrosGeral_));
}

void ValidationLog::limpa() {
    CdsLog_.clear();
    ErrosGeral_ = 0;
    novoArquivo();
}

void ValidationLog::novoArquivo() {
    QtdErros_ = 0;
    TipoErro_.clear();
}

}  // namespace lurpa::exporter
