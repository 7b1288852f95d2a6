#pragma once
// The validation log of a run (`CdsLog`): every inconsistency found, with its code, problem
// and solution, and the counters the window shows.

#include <string>
#include <vector>

#include "export/engine/generator.h"
#include "export/engine/run_observer.h"

namespace lurpa::exporter {

class ValidationLog : public LogDaGeracao {
public:
    explicit ValidationLog(RunObserver& observer) : observer_(observer) {}

    void Log(const std::string& erro, const std::string& descricao, const std::string& tipo,
             const std::string& arquivo, const std::string& problema, const std::string& solucao,
             int linha) override;

    const std::vector<LogEntry>& entradas() const { return CdsLog_; }
    bool vazio() const { return CdsLog_.empty(); }
    int errosGeral() const { return ErrosGeral_; }
    // The file being written: its errors, and whether a warning was logged for it.
    int errosDoArquivo() const { return QtdErros_; }
    bool advertenciaNoArquivo() const { return TipoErro_ == "ADVERTENCIA"; }

    // For the run: a new run empties the log; a new file starts its own counts.
    void limpa();
    void novoArquivo();

private:
    RunObserver& observer_;
    std::vector<LogEntry> CdsLog_;
    int ErrosGeral_ = 0;
    int QtdErros_ = 0;
    std::string TipoErro_;  // "ERRO", "ADVERTENCIA" or empty
};

}  // namespace lurpa::exporter
