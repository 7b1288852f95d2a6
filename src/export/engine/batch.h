#pragma once
// A batch of deliveries: every chosen entity and month of one kind in one action. Each
// delivery is exactly what a single run writes (the same run, byte for byte, its own archive),
// in a folder of its own under the batch's folder. The checks of all of them come first, and
// any refusal refuses the batch before anything is written. With a database server several
// deliveries run at once, each on a connection of its own and so on its own snapshot; with the
// embedded engine they run one after another.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "base/messenger.h"
#include "export/engine/generator.h"
#include "export/engine/run_context.h"
#include "export/engine/run_observer.h"
#include "export/engine/tdmarqs.h"

namespace lurpa::db {
class TDM;
}

namespace lurpa::exporter {

// The folder of one delivery under the batch's folder: "ENTIDADE_1_MES_03", the planning
// delivery "ENTIDADE_1".
std::string pastaDaEntrega(TipoEntrega tipo, std::int64_t entidade, int mes);

// The deliveries of entities × months, entity by entity and each one's months in order (the
// planning delivery has no month: one per entity), each in its folder under `pasta`.
std::vector<RunContext> entregasDoLote(TipoEntrega tipo, const std::vector<std::int64_t>& entidades,
                                       const std::vector<int>& meses, const std::filesystem::path& pasta, bool zipar);

struct RecusaDoLote {
    std::int64_t entidade = 0;  // 0: every delivery (a code the database or the municipality lacks)
    int mes = 0;                // 0: every month of the entity
    std::string motivo;         // the single run's message
};

// Every reason the batch is refused, at once, on one snapshot: the court codes every
// delivery needs, the municipality's code, each entity's existence, code and type, and each
// month of a monthly delivery numbered for the court. Empty when every delivery may go.
std::vector<RecusaDoLote> checaLote(db::TDM& dm, const std::vector<RunContext>& entregas);

struct ResultadoDaEntrega {
    RunContext contexto;
    bool gerada = false;  // false: never started, the batch was interrupted before it
    RunOutcome resultado = RunOutcome::Cancelled;
    int arquivos = 0;  // court files in its folder
    int erros = 0;
    int advertencias = 0;
    std::string arquivoZip;  // the archive's name, when the run made it
    std::string motivo;      // why there is none
    std::vector<LogEntry> log;
};

// The exit status of one delivery: 0 success, 1 errors, refused or incomplete, 2 a failure
// (the worst of a batch's is the batch's).
int codigoDeSaida(RunOutcome resultado);

// What the command line or the window does with each delivery of a batch.
class AcompanhamentoDoLote {
public:
    virtual ~AcompanhamentoDoLote() = default;
    // On the delivery's thread, before its run, in this order: whom its run tells and where
    // its boxes go.
    virtual RunObserver& observador(std::size_t indice) = 0;
    virtual Messenger& mensageiro(std::size_t indice) = 0;
    // Once each delivery ends, or is skipped after an interruption; never two at once.
    virtual void entregaConcluida(std::size_t /*indice*/, const ResultadoDaEntrega&) {}
};

class GeracaoEmLote {
public:
    GeracaoEmLote(db::TDM& dm, std::vector<RunContext> entregas, std::vector<GeneratorEntry> geradores);
    GeracaoEmLote(const GeracaoEmLote&) = delete;
    GeracaoEmLote& operator=(const GeracaoEmLote&) = delete;

    // Runs every delivery, up to `simultaneas` at once; more than one gives each worker a
    // connection of its own (a server's). Results in the deliveries' order.
    std::vector<ResultadoDaEntrega> executa(AcompanhamentoDoLote& acompanhamento, int simultaneas);
    // Stops the batch: the deliveries running are cancelled and their folders cleaned, the
    // ones not started are skipped. Any thread may call it.
    void Cancelar();
    bool cancelado() const { return cancela_; }

private:
    db::TDM& dm_;
    std::vector<RunContext> entregas_;
    std::vector<GeneratorEntry> geradores_;
    std::atomic<bool> cancela_{false};
    std::mutex mutex_;  // guards ativas_ and the calls to entregaConcluida
    struct Ativa {
        TDMArqs* arqs;
        db::TDM* dm;
    };
    std::vector<Ativa> ativas_;

    ResultadoDaEntrega gera(db::TDM& dm, std::size_t indice, AcompanhamentoDoLote& acompanhamento);
    void conclui(std::size_t indice, const ResultadoDaEntrega& r, AcompanhamentoDoLote& acompanhamento);
    void registra(TDMArqs& arqs, db::TDM& dm);
    void esquece(const TDMArqs& arqs);
};

// The summary's file in the batch's folder: "RESUMO_MENSAL_03.csv", "RESUMO_MENSAL_01-12.csv"
// for several months (first and last), "RESUMO_LOA.csv".
std::string nomeDoResumo(TipoEntrega tipo, const std::vector<int>& meses);
// The summary as CSV (";", UTF-8): a heading line, then one line per delivery.
std::string resumoCsv(const std::vector<ResultadoDaEntrega>& resultados);

}  // namespace lurpa::exporter
