/*
 * Builds a batch's deliveries, checks them all on one snapshot, runs them on worker threads and
 * turns their results into a CSV summary. entregasDoLote makes one RunContext per entity and
 * month. checaLote collects every refusal before anything is written. GeracaoEmLote::executa hands
 * deliveries out through a shared atomic counter, and each worker runs gera on its own connection
 * when there is more than one. The mutex guards the list of active runs, so Cancelar reaches runs
 * started on any thread, and it keeps entregaConcluida calls one at a time. Results keep the
 * deliveries' order because each worker writes only the slot of the index it took.
 */
#include "export/engine/batch.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <thread>

#include "base/csv.h"
#include "db/paths.h"
#include "db/tdm.h"
#include "export/engine/pre_checks.h"
#include "export/engine/previous_delivery.h"

namespace lurpa::exporter {
namespace fs = std::filesystem;
namespace {

// Pads only single digits: 3 gives "03", 12 gives "12".
std::string doisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A box's text on one line, as the summary holds it.
std::string numaLinha(std::string texto) {
    // CR and LF each become a blank, so a CR LF pair becomes two blanks.
    std::replace(texto.begin(), texto.end(), '\r', ' ');
    std::replace(texto.begin(), texto.end(), '\n', ' ');
    return texto;
}

// Passes the run's boxes on and keeps the last one's text: a refused or failed delivery's
// reason in the summary.
class MensageiroQueLembra final : public Messenger {
public:
    explicit MensageiroQueLembra(Messenger& destino) : destino_(destino) {}
    // The text is stored before the box is passed on, and the destination's answer is returned
    // unchanged.
    MsgAnswer show(const MessageBox& box) override {
        ultimo_ = box.text;
        return destino_.show(box);
    }
    const std::string& ultimo() const { return ultimo_; }

private:
    Messenger& destino_;
    std::string ultimo_;
};

// The checks a single run makes before writing, for every delivery at once.
class ChecagemDoLote {
public:
    // The snapshot begins here, every query of checa reads through it, and checa commits it at its
    // end.
    explicit ChecagemDoLote(db::TDM& dm) : dm_(dm), leitura_(dm.Conexao().beginSnapshot()) {}

    std::vector<RecusaDoLote> checa(const std::vector<RunContext>& entregas) {
        // General pendencies carry entity 0 and month 0, so they refuse every delivery.
        for (const Pendencia& p : pendenciasGerais([this](const db::Sql& sql) { return leitura_.query(sql); }))
            recusas_.push_back({0, 0, p.codigo + " " + p.problema});
        // The municipality's code is read from dm_'s client data, reopened here, not through the
        // snapshot.
        dm_.reabrirCliente();
        if (const auto motivo = recusaDoMunicipio(dm_.cliente("COD_MUNIC"))) recusas_.push_back({0, 0, *motivo});
        // Each entity is checked once, however many months it has, and the answer is cached. A
        // refused entity skips its months' sequence queries. For example, entity 5 with months 1
        // to 3 yields a single refusal {5, 0}.
        std::map<std::int64_t, bool> entidadeAceita;
        for (const RunContext& e : entregas) {
            const auto [it, nova] = entidadeAceita.try_emplace(e.entidade, false);
            if (nova) it->second = checaEntidade(e.entidade);
            if (!it->second) continue;
            // Only monthly deliveries are checked here; any row returned refuses that one month.
            if (e.tipo == TipoEntrega::MENSAL && !leitura_.query(sqlDaSequenciaPendente(e.entidade, e.mes)).empty())
                recusas_.push_back({e.entidade, e.mes, kRecusaDaSequencia});
        }
        leitura_.commit();
        // recusas_ is moved out, so an object serves one call, as checaLote uses it.
        return std::move(recusas_);
    }

private:
    db::TDM& dm_;
    db::Transaction leitura_;
    std::vector<RecusaDoLote> recusas_;

    // True when the entity may go. A missing row, or a reason from recusaDaEntidade, records a
    // refusal for every month (month 0).
    bool checaEntidade(std::int64_t entidade) {
        const db::DataSet rows = leitura_.query(sqlDaEntidade(entidade));
        std::optional<std::string> motivo;
        if (rows.empty())
            motivo = "A Unidade Gestora " + std::to_string(entidade) + " não existe na base de dados!!!";
        else
            motivo = recusaDaEntidade(rows[0]);
        if (!motivo) return true;
        recusas_.push_back({entidade, 0, *motivo});
        return false;
    }
};

// What the folder of an interrupted delivery keeps: none of the run's files, and the earlier
// delivery the run had moved aside back in its place.
void limpaEntregaInterrompida(const RunContext& ctx, const std::vector<fs::path>& criados) {
    std::error_code erro;
    // The run's own files go first, which frees their names for the earlier delivery's files moved
    // back below. Every error is swallowed so the cleanup goes as far as it can.
    for (const fs::path& arquivo : criados) fs::remove(arquivo, erro);
    const fs::path anterior = ctx.pasta / kPastaDaEntregaAnterior;
    if (fs::is_directory(anterior, erro)) {
        for (const auto& item : fs::directory_iterator(anterior, erro)) {
            const fs::path destino = ctx.pasta / item.path().filename();
            // A name already taken in the folder is left as it is; that item stays in the aside
            // folder, which then stays too.
            if (!fs::exists(destino, erro)) fs::rename(item.path(), destino, erro);
        }
        fs::remove(anterior, erro);  // only when emptied
    }
    fs::remove(ctx.pasta / ".lurpago.lock", erro);
    fs::remove(ctx.pasta, erro);  // only when the batch made it and nothing else is there
}

void contaLog(ResultadoDaEntrega& r) {
    // Every entry whose tipo is not "A" counts as an error.
    for (const LogEntry& e : r.log) (e.tipo == "A" ? r.advertencias : r.erros)++;
}

// Called only when no archive is reported. Refused, errored or failed runs give the last box's
// text, which is empty when no box was shown.
std::string motivoSemZip(const ResultadoDaEntrega& r, const std::string& ultimaMensagem) {
    switch (r.resultado) {
        case RunOutcome::Success:
        case RunOutcome::Incomplete:
            if (r.arquivos == 0) return "nenhum arquivo gerado";
            return "arquivo compactado não pedido";
        case RunOutcome::Cancelled: return "geração interrompida: os arquivos da entrega foram removidos";
        case RunOutcome::Errors:
        case RunOutcome::RefusedByPreChecks:
        case RunOutcome::RefusedByCheck:
        case RunOutcome::Failed: break;
    }
    return numaLinha(ultimaMensagem);
}

}  // namespace

// The month is ignored for LOA: entity 7, month 3 gives "ENTIDADE_7_MES_03" monthly and
// "ENTIDADE_7" for LOA.
std::string pastaDaEntrega(TipoEntrega tipo, std::int64_t entidade, int mes) {
    std::string nome = "ENTIDADE_" + std::to_string(entidade);
    if (tipo != TipoEntrega::LOA) nome += "_MES_" + doisDigitos(mes);
    return nome;
}

std::vector<RunContext> entregasDoLote(TipoEntrega tipo, const std::vector<std::int64_t>& entidades,
                                       const std::vector<int>& meses, const fs::path& pasta, bool zipar) {
    // A single month 0 gives LOA one delivery per entity, whatever meses holds. An empty meses
    // gives no delivery of any other kind.
    const std::vector<int> semMes{0};
    std::vector<RunContext> entregas;
    for (const std::int64_t entidade : entidades) {
        for (const int mes : tipo == TipoEntrega::LOA ? semMes : meses) {
            RunContext ctx;
            ctx.tipo = tipo;
            ctx.mes = mes;
            ctx.entidade = entidade;
            ctx.pasta = pasta / db::pathFromUtf8(pastaDaEntrega(tipo, entidade, mes));
            ctx.zipar = zipar;
            entregas.push_back(std::move(ctx));
        }
    }
    return entregas;
}

std::vector<RecusaDoLote> checaLote(db::TDM& dm, const std::vector<RunContext>& entregas) {
    return ChecagemDoLote(dm).checa(entregas);
}

// Cancelled and Failed fall out of the switch to 2.
int codigoDeSaida(RunOutcome resultado) {
    switch (resultado) {
        case RunOutcome::Success: return 0;
        case RunOutcome::Errors:
        case RunOutcome::Incomplete:
        case RunOutcome::RefusedByPreChecks:
        case RunOutcome::RefusedByCheck: return 1;
        case RunOutcome::Cancelled:
        case RunOutcome::Failed: break;
    }
    return 2;
}

GeracaoEmLote::GeracaoEmLote(db::TDM& dm, std::vector<RunContext> entregas, std::vector<GeneratorEntry> geradores)
    : dm_(dm), entregas_(std::move(entregas)), geradores_(std::move(geradores)) {}

std::vector<ResultadoDaEntrega> GeracaoEmLote::executa(AcompanhamentoDoLote& acompanhamento, int simultaneas) {
    std::vector<ResultadoDaEntrega> resultados(entregas_.size());
    std::atomic<std::size_t> proxima{0};
    // Each worker takes the next delivery not started until none is left or the batch stops.
    const auto trabalha = [&](db::TDM& dm) {
        // proxima++ returns the previous value, so each index goes to exactly one worker. The
        // counter may run past the size, which just ends the loop.
        for (std::size_t i = proxima++; i < entregas_.size(); i = proxima++) {
            // A delivery taken after the stop gets a skipped result: gerada false, resultado left
            // at Cancelled. It still goes through conclui, so entregaConcluida sees every
            // delivery.
            if (cancela_) {
                resultados[i].contexto = entregas_[i];
                resultados[i].motivo = "não gerada: o lote foi interrompido";
            } else {
                resultados[i] = gera(dm, i, acompanhamento);
            }
            conclui(i, resultados[i], acompanhamento);
        }
    };
    // simultaneas below 1 counts as 1, and the count is capped at the number of deliveries. With
    // no deliveries this is 0, and trabalha returns at once.
    const std::size_t trabalhadores = std::min<std::size_t>(std::max(simultaneas, 1), entregas_.size());
    if (trabalhadores <= 1) {
        // One worker runs on the caller's thread with the caller's connection.
        trabalha(dm_);
        return resultados;
    }
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < trabalhadores; ++t)
        threads.emplace_back([&] {
            // Each thread opens a connection from dm_'s ini file, and it lives as long as the
            // thread.
            db::TDM conexaoPropria(dm_.iniFile());
            trabalha(conexaoPropria);
        });
    threads.clear();  // joins them
    return resultados;
}

ResultadoDaEntrega GeracaoEmLote::gera(db::TDM& dm, std::size_t indice, AcompanhamentoDoLote& acompanhamento) {
    ResultadoDaEntrega r;
    r.contexto = entregas_[indice];
    r.gerada = true;
    RunObserver& observador = acompanhamento.observador(indice);
    MensageiroQueLembra mensageiro(acompanhamento.mensageiro(indice));
    const MensageiroDaThread nestaThread(mensageiro);
    TDMArqs arqs(dm, observador);
    // Registered before the run starts, so a Cancelar from now on reaches it; forgotten right
    // after the run, before its results are read.
    registra(arqs, dm);
    try {
        fs::create_directories(r.contexto.pasta);
        r.resultado = arqs.Gera_arquivos(r.contexto, geradores_);
    } catch (const std::exception& e) {
        r.resultado = RunOutcome::Failed;
        mensageiro.show({"", e.what(), MsgKind::Error, MsgButtons::Ok});
    }
    esquece(arqs);
    r.log = arqs.CdsLog();
    contaLog(r);
    // A cancelled delivery leaves arquivos at 0 and its folder cleaned.
    if (r.resultado == RunOutcome::Cancelled) {
        limpaEntregaInterrompida(r.contexto, arqs.ListaArq());
    } else {
        r.arquivos = static_cast<int>(arqs.ListaArq().size());
        std::error_code erro;
        // The archive is reported only when its name is set, it exists in the folder, one was
        // asked for and the run succeeded or was incomplete.
        if (!arqs.NomeZip().empty() && fs::exists(r.contexto.pasta / db::pathFromUtf8(arqs.NomeZip()), erro) &&
            r.contexto.zipar && (r.resultado == RunOutcome::Success || r.resultado == RunOutcome::Incomplete))
            r.arquivoZip = arqs.NomeZip();
    }
    if (r.arquivoZip.empty()) r.motivo = motivoSemZip(r, mensageiro.ultimo());
    return r;
}

void GeracaoEmLote::conclui(std::size_t indice, const ResultadoDaEntrega& r, AcompanhamentoDoLote& acompanhamento) {
    const std::lock_guard trava(mutex_);
    acompanhamento.entregaConcluida(indice, r);
}

void GeracaoEmLote::registra(TDMArqs& arqs, db::TDM& dm) {
    const std::lock_guard trava(mutex_);
    ativas_.push_back({&arqs, &dm});
    if (cancela_) arqs.Cancelar();  // the batch stopped while this delivery was starting
}

void GeracaoEmLote::esquece(const TDMArqs& arqs) {
    const std::lock_guard trava(mutex_);
    std::erase_if(ativas_, [&](const Ativa& a) { return a.arqs == &arqs; });
}

void GeracaoEmLote::Cancelar() {
    // Running under the mutex, a run between registra and esquece is cancelled either here or by
    // registra's own check. Its connection's running query is cancelled too.
    const std::lock_guard trava(mutex_);
    cancela_ = true;
    for (const Ativa& a : ativas_) {
        a.arqs->Cancelar();
        a.dm->cancelaConsulta();
    }
}

std::string nomeDoResumo(TipoEntrega tipo, const std::vector<int>& meses) {
    std::string nome = "RESUMO_" + std::string(textoDoTipo(tipo));
    if (tipo != TipoEntrega::LOA && !meses.empty()) {
        const auto [menor, maior] = std::minmax_element(meses.begin(), meses.end());
        // The smallest and largest months name the range whatever their order: {3, 1, 12} gives
        // "_01-12". An empty list gives no suffix.
        nome += "_" + doisDigitos(*menor) + (*menor == *maior ? "" : "-" + doisDigitos(*maior));
    }
    return nome + ".csv";
}

std::string resumoCsv(const std::vector<ResultadoDaEntrega>& resultados) {
    std::ostringstream out;
    linhaCsv(out, {"Entidade", "Mês", "Pasta", "Arquivos", "Erros", "Advertências", "Arquivo compactado", "Motivo"});
    for (const ResultadoDaEntrega& r : resultados) {
        // LOA deliveries leave the month column empty.
        const std::string mes = r.contexto.tipo == TipoEntrega::LOA ? "" : r.contexto.mesTexto();
        // Only the delivery folder's own name goes in, not its full path.
        linhaCsv(out, {std::to_string(r.contexto.entidade), mes, db::utf8FromPath(r.contexto.pasta.filename()),
                       std::to_string(r.arquivos), std::to_string(r.erros), std::to_string(r.advertencias),
                       r.arquivoZip, r.motivo});
    }
    return out.str();
}

}  // namespace lurpa::exporter
