#pragma once
// The export module: one generation run — the checks that must pass before any file is
// written, the generators of the chosen kind in the court's order over one consistent read
// of the database, the final message and the archive.

#include <atomic>
#include <string>
#include <vector>

#include "export/engine/file_writer.h"
#include "export/engine/generator.h"
#include "export/engine/run_context.h"
#include "export/engine/run_observer.h"
#include "export/engine/run_queries.h"
#include "export/engine/validation_log.h"

namespace lurpa::db {
class TDM;
}

namespace lurpa::exporter {

// How a run ended.
enum class RunOutcome {
    RefusedByPreChecks,  // court codes missing: the log lists them
    RefusedByCheck,      // a blocking check (entity code, type, municipality, sequence numbers)
    Success,             // "Arquivos gerados com Sucesso!!!"
    Incomplete,          // every file built was written without errors, but the kind has files not built yet
    Errors,              // "Arquivos gerados com Erro!!!"
    Cancelled,           // silent abort
    Failed,              // an unexpected error (database, conversion, disk): rethrown after cleanup
};

class TDMArqs {
public:
    TDMArqs(db::TDM& dm, RunObserver& observer);
    TDMArqs(const TDMArqs&) = delete;
    TDMArqs& operator=(const TDMArqs&) = delete;

    // Runs the given generators (the kind's table, in order, a file not built yet listed
    // without generator) for the user's choices.
    RunOutcome Gera_arquivos(RunContext contexto, const std::vector<GeneratorEntry>& geradores);
    // The user's cancel request; any thread may call it.
    void Cancelar() { Cancela_ = true; }

    const std::vector<LogEntry>& CdsLog() const { return log_.entradas(); }
    int ErrosGeral() const { return log_.errosGeral(); }
    RunOutcome UltimoResultado() const { return UltimoResultado_; }
    // The last run's context, with what the run read from the database (year, court codes).
    const RunContext& contexto() const { return ctx_; }
    // The archive's name ("NORVA_MENSAL_1_03.zip") once the run has made it.
    const std::string& NomeZip() const { return NomeZip_; }
    // The files the last run created, in order.
    const std::vector<std::filesystem::path>& ListaArq() const { return arquivo_.arquivosCriados(); }

private:
    db::TDM& dm_;
    RunObserver& observer_;
    std::atomic<bool> Cancela_{false};
    RunContext ctx_;
    ValidationLog log_;
    FileWriter arquivo_;
    RunQueries consultas_;
    std::string NomeZip_;
    bool incompleta_ = false;  // the kind has files this version does not write
    RunOutcome UltimoResultado_ = RunOutcome::Success;

    RunOutcome executa(const std::vector<GeneratorEntry>& geradores);
    bool checaEntrega(const std::vector<GeneratorEntry>& geradores);
    void descartaArquivoComFalha(const std::string& motivo) noexcept;
    bool preChecagens();
    bool checaEntidade();
    bool checaMunicipio();
    bool checaSequencial();
    void removeEntregaAnterior(const std::vector<GeneratorEntry>& geradores);
    void rodaGeradores(const std::vector<GeneratorEntry>& geradores);
    RunOutcome conclui();
    bool compacta();
    std::string caminhoDoZip() const;
};

}  // namespace lurpa::exporter
