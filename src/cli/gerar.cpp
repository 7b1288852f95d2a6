/*
 * Runs the `gerar` subcommand, either as a single delivery or as a batch when --entidade or --mes
 * holds a list, a range or todas. Both paths validate options before touching the database. They
 * then install a console messenger for the duration, run inside withDataModule, and map the
 * outcome to an exit status. Signals go through Interrupcao, which cancels the generation instead
 * of the process. Console classes turn the message boxes and the run's progress callbacks into
 * lines. In a batch, the console classes either print each delivery live or buffer it until it
 * ends.
 */
#include "cli/gerar.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "base/funcoes.h"
#include "base/messenger.h"
#include "base/platform/system.h"
#include "base/utf8.h"
#include "cli/interruption.h"
#include "cli/options.h"
#include "cli/startup.h"
#include "db/paths.h"
#include "db/tdm.h"
#include "db/whole_file.h"
#include "export/engine/batch.h"
#include "export/engine/error_report.h"
#include "export/engine/generation_choices.h"
#include "export/engine/last_generation.h"
#include "export/engine/tdmarqs.h"
#include "export/generator_table.h"
#include "reports/layer/pdf_output.h"

namespace lurpa::cli {

const char* const kUsoDoGerar =
    "uso: lurpago gerar --tipo MENSAL|LOA|FOLHA [--mes MM] --entidade N --pasta PASTA [--sem-zip]\n"
    "                   [--relatorio-erros ARQUIVO.pdf] [--ini ARQUIVO]\n"
    "Gera os arquivos TXT de uma entrega ao tribunal, como a janela de geração:\n"
    "  --tipo      MENSAL (balancete mensal), LOA (PPA - LDO - LOA) ou FOLHA (folha de pagamento)\n"
    "  --mes       mês de referência, 01 a 12 (MENSAL e FOLHA); uma lista (01,03) ou um intervalo\n"
    "              (01-12) gera em lote\n"
    "  --entidade  número da entidade; uma lista (1,2,5), um intervalo (1-4) ou todas gera em lote\n"
    "  --pasta     pasta onde os arquivos são gerados; em lote, cada entrega na sua pasta\n"
    "              ENTIDADE_N_MES_MM dentro dela, com o resumo RESUMO_<tipo>_<meses>.csv\n"
    "  --sem-zip   não gera o arquivo ZIP\n"
    "  --relatorio-erros  grava em PDF o relatório de erros da geração, como o botão Imprimir da janela\n"
    "  --ini       o arquivo INI do sistema de contabilidade\n"
    "Saída: 0 sem erros, 1 com erros, recusada pelas verificações ou entrega incompleta, 2 uso\n"
    "incorreto ou falha, 130 interrompida (SIGINT ou SIGTERM); em lote, a pior das entregas.\n";

namespace {

using exporter::FileRow;
using exporter::RunOutcome;

// The boxes' line breaks are CRs, as the window's labels take them.
std::string comQuebras(std::string texto) {
    std::replace(texto.begin(), texto.end(), '\r', '\n');
    return texto;
}

// Pads by code points, not bytes, so accented words line up. For example, "Mês" is 4 bytes but 3
// characters, and padding it to width 5 adds 2 spaces. Longer text is left unchanged.
std::string preenche(std::string texto, std::size_t largura) {
    const std::size_t n = utf8Length(texto);
    if (n < largura) texto.append(largura - n, ' ');
    return texto;
}

// Boxes become lines: the final message and the refusals on standard output, in the order
// they come; warnings and errors marked as such.
class MensageiroDeConsole final : public Messenger {
public:
    explicit MensageiroDeConsole(std::ostream& out = std::cout) : out_(out) {}
    // Every box is printed. A box with only an Ok button answers Ok, and any other box answers No,
    // so a question asked during the run is declined without waiting for input.
    MsgAnswer show(const MessageBox& box) override {
        out_ << prefixo(box.kind) << comQuebras(box.text) << std::endl;
        return box.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }

private:
    std::ostream& out_;

    static const char* prefixo(MsgKind kind) {
        switch (kind) {
            case MsgKind::Warning: return "Aviso: ";
            case MsgKind::Error: return "Erro: ";
            default: return "";
        }
    }
};

// The file list as lines: one per finished file, under a header. On a terminal, a progress
// line (the batch's delivery, file number, file, lines written) that the next line overwrites.
class ObservadorDeConsole final : public exporter::RunObserver {
public:
    // progresso is true only when a progress line should be drawn, which callers limit to a
    // terminal.
    explicit ObservadorDeConsole(bool progresso, std::ostream& out = std::cout, std::string entrega = {})
        : progresso_(progresso), out_(out), entrega_(std::move(entrega)) {}

    void fileCreated(const FileRow& row) override {
        // A new file resets the line count and redraws at once.
        arquivo_ = row.arquivo;
        linhas_ = 0;
        mostraProgresso();
    }
    void fileFinished(const FileRow& row) override {
        // The progress line is erased before the permanent line so that no fragment of it remains.
        // The header is printed only before the first finished file.
        apagaProgresso();
        if (!cabecalhoMostrado_) {
            out_ << preenche("Arquivo", 16) << std::setw(8) << "Linhas" << std::setw(14) << "Tamanho"
                 << "  Status\n";
            cabecalhoMostrado_ = true;
        }
        // A status text set on the row takes precedence over the legend of its state.
        out_ << preenche(row.arquivo, 16) << std::setw(8) << row.linhas << std::setw(14) << row.tamanho << "  "
             << (row.status.empty() ? exporter::legenda(row.state) : std::string_view(row.status)) << std::endl;
    }
    // Only stored; the numbers appear at the next redraw.
    void totalProgress(int posicao, int total) override {
        arquivos_ = posicao;
        totalArquivos_ = total;
    }
    void partialProgress(int posicao, int /*total*/) override {
        linhas_ = posicao;
        const auto agora = std::chrono::steady_clock::now();
        // linhas_ is updated on every call even when the redraw is skipped, so the next redraw
        // shows the current count.
        if (agora - ultimaVez_ < std::chrono::milliseconds(100)) return;  // a terminal redraws slowly
        ultimaVez_ = agora;
        mostraProgresso();
    }
    void waitStarted(const std::string& texto) override {
        if (progresso_) out_ << comQuebras(texto) << std::endl;
    }

private:
    // Nothing is drawn before the first file is created. The line ends with a flush and no
    // newline, so a later CR can overwrite it.
    void mostraProgresso() {
        if (!progresso_ || arquivo_.empty()) return;
        std::ostringstream linha;
        if (!entrega_.empty()) linha << entrega_ << "  ";
        linha << '[' << arquivos_ << '/' << totalArquivos_ << "] " << arquivo_ << "  " << linhas_ << " linhas";
        apagaProgresso();
        // The width is in bytes, which is never less than the characters shown, so the blanking
        // covers the whole line.
        largura_ = linha.str().size();
        out_ << linha.str() << std::flush;
    }
    void apagaProgresso() {
        if (largura_ == 0) return;
        // Return to the line's start, blank it, and return again so the next output starts at the
        // left margin.
        out_ << '\r' << std::string(largura_, ' ') << '\r';
        largura_ = 0;
    }

    bool progresso_;
    std::ostream& out_;
    std::string entrega_;  // "Entidade 2 de 6, Março" in a batch
    bool cabecalhoMostrado_ = false;
    std::string arquivo_;
    int arquivos_ = 0, totalArquivos_ = 0, linhas_ = 0;
    std::chrono::steady_clock::time_point ultimaVez_{};
    std::size_t largura_ = 0;
};

void imprimeLog(const std::vector<exporter::LogEntry>& log, std::ostream& out = std::cout) {
    if (log.empty()) return;
    out << "\nLog de Erros:\n";
    for (const auto& e : log) {
        // An entry of type "A" is a warning and any other type is an error; an entry with no file
        // shows "-".
        out << e.erro << "  " << e.descricao << "  (" << (e.tipo == "A" ? "advertência" : "erro") << ")\n"
                  << "  Arquivo: " << (e.arquivo.empty() ? "-" : e.arquivo) << "  Linha: " << e.linha << '\n'
                  << "  Problema: " << comQuebras(e.problema) << '\n'
                  << "  Solução: " << comQuebras(e.solucao) << '\n';
    }
}

// The month as the window's choices keep it ("03"), or nothing.
std::string mesComDoisDigitos(std::optional<int> mes) {
    if (!mes) return {};
    // For example, 3 gives "03" and 11 gives "11".
    return (*mes < 10 ? "0" : "") + std::to_string(*mes);
}

std::string texto(std::optional<std::int64_t> entidade) { return entidade ? std::to_string(*entidade) : std::string(); }

std::string tipoDaOpcao(const std::optional<std::string>& valor) {
    if (!valor) return {};
    // Only the exact names in kTiposDeGeracao are accepted, so the case must match. A missing
    // --tipo gives an empty string, which exigeOpcoes then reports as a missing option.
    for (const auto& t : exporter::kTiposDeGeracao)
        if (*valor == t.tipoArq) return std::string(t.tipoArq);
    throw UsageError("tipo desconhecido: " + *valor + " (use MENSAL, LOA ou FOLHA)");
}

// Remembers the choices as the window does before a run, so the window opens with them.
void tentaLembrarEscolhas(db::TDM& dm, const exporter::EscolhasDeGeracao& e) {
    // Failing to remember the choices only prints a note; the generation still runs.
    try {
        exporter::lembraEscolhas(dm, e);
    } catch (const std::exception& erro) {
        std::cerr << "lurpago gerar: as escolhas não foram lembradas: " << erro.what() << '\n';
    }
}

// The printed validation log, headed by the entity and the month as the window's choices
// show them.
void gravaRelatorioDeErros(db::TDM& dm, const exporter::EscolhasDeGeracao& e,
                           const std::vector<exporter::LogEntry>& log, const std::string& arquivo) {
    const auto cabecalho = exporter::cabecalhoDoRelatorio(dm, e);
    reports::writePdf(exporter::relatorioDeErros(log, cabecalho.entidade, cabecalho.mes), db::pathFromUtf8(arquivo));
}

// What the run cannot do without is bad use, found before anything starts: the kind, the
// month of a kind that has one, the entity, an existing folder, and a report file whose
// folder exists.
void exigeOpcoes(const Options& opts, const exporter::EscolhasDeGeracao& e) {
    // Each name here must be present. The month is required for every type but LOA.
    for (const char* nome : {"--tipo", "--entidade", "--pasta"}) opts.required(nome);
    if (e.tipoArq != "LOA" && e.mes.empty()) throw UsageError("informe --mes para o tipo " + e.tipoArq);
    std::error_code erro;
    // With the error_code overload, a folder that cannot be examined is reported as missing
    // instead of throwing.
    if (!std::filesystem::is_directory(db::pathFromUtf8(e.caminho), erro))
        throw UsageError("a pasta não existe: " + e.caminho);
    if (const auto relatorio = opts.value("--relatorio-erros")) {
        const auto pasta = db::pathFromUtf8(*relatorio).parent_path();
        if (!pasta.empty() && !std::filesystem::is_directory(pasta, erro))
            throw UsageError("a pasta do relatório de erros não existe: " + db::utf8FromPath(pasta));
        if (std::filesystem::is_directory(db::pathFromUtf8(*relatorio), erro))
            throw UsageError("o relatório de erros deve ser um arquivo, não uma pasta: " + *relatorio);
    }
}

// The exit status for an interrupted run, which the usage lists as 130.
int interrompida() {
    std::cout << "Geração interrompida: nenhum arquivo compactado foi gerado.\n";
    return kSaidaInterrompida;
}

struct Saidas {
    bool zipar = true;
    std::optional<std::string> relatorioDeErros;  // the PDF file of the printed log
};

// The signal is checked before anything starts. Once the run exists, a signal cancels both the
// generation and the running query. desliga is declared after arqs and observador, so it is
// destroyed first and removes the handler, on return or on throw, before the objects it refers to
// are gone.
int executa(db::TDM& dm, const exporter::EscolhasDeGeracao& escolhas, const Saidas& saidas, Interrupcao& sinais) {
    if (sinais.interrompido()) return interrompida();
    tentaLembrarEscolhas(dm, escolhas);
    ObservadorDeConsole observador(platform::saidaPadraoEhTerminal());
    exporter::TDMArqs arqs(dm, observador);
    sinais.aoInterromper([&] {
        arqs.Cancelar();
        dm.cancelaConsulta();
    });
    struct Desliga {
        Interrupcao& s;
        ~Desliga() { s.aoInterromper({}); }
    } desliga{sinais};
    RunOutcome resultado{};
    try {
        const exporter::RunContext contexto = exporter::contextoDasEscolhas(escolhas, saidas.zipar);
        resultado = arqs.Gera_arquivos(contexto, exporter::geradoresDoTipo(contexto.tipo));
    } catch (const std::exception&) {
        imprimeLog(arqs.CdsLog());  // what was found before the failure
        throw;
    }
    imprimeLog(arqs.CdsLog());
    // A cancelled run prints the interruption and writes no error report.
    if (resultado == RunOutcome::Cancelled) return interrompida();
    if (saidas.relatorioDeErros) gravaRelatorioDeErros(dm, escolhas, arqs.CdsLog(), *saidas.relatorioDeErros);
    // A run that was not cancelled maps its outcome to the exit status.
    return exporter::codigoDeSaida(resultado);
}


// ---- A batch: every chosen entity and month, each delivery in its own folder ----

using exporter::ResultadoDaEntrega;
using exporter::RunContext;

std::string nomeDoMes(int mes) { return RETORNA_MES(std::to_string(mes), ""); }

// "Entidade 2 de 3, Março": where the batch is, as the progress line and the headings say it.
class PosicaoNoLote {
public:
    // entidades_ keeps each entity once, in the order first seen, so positions count entities, not
    // deliveries. For example, deliveries for entities 1, 1 and 2 make the third one "Entidade 2
    // de 2".
    explicit PosicaoNoLote(const std::vector<RunContext>& entregas) : entregas_(entregas) {
        for (const RunContext& e : entregas)
            if (std::find(entidades_.begin(), entidades_.end(), e.entidade) == entidades_.end())
                entidades_.push_back(e.entidade);
    }

    std::string onde(std::size_t indice) const {
        const RunContext& e = entregas_[indice];
        const auto posicao = std::find(entidades_.begin(), entidades_.end(), e.entidade) - entidades_.begin() + 1;
        std::string texto = "Entidade " + std::to_string(posicao) + " de " + std::to_string(entidades_.size());
        // LOA deliveries have no month, so the month is left out.
        return e.tipo == exporter::TipoEntrega::LOA ? texto : texto + ", " + nomeDoMes(e.mes);
    }

    // "== Entidade 1, Março: pasta ENTIDADE_1_MES_03 =="
    std::string cabecalho(std::size_t indice) const {
        const RunContext& e = entregas_[indice];
        std::string texto = "\n== Entidade " + std::to_string(e.entidade);
        if (e.tipo != exporter::TipoEntrega::LOA) texto += ", " + nomeDoMes(e.mes);
        return texto + ": pasta " + db::utf8FromPath(e.pasta.filename()) + " ==\n";
    }

private:
    // A reference: the delivery vector must outlive this object.
    const std::vector<RunContext>& entregas_;
    std::vector<std::int64_t> entidades_;
};

// Each delivery's lines under its heading. One after another they print as the run goes, with
// the progress line on a terminal; runs at once keep theirs until they end, so the deliveries'
// lines never mix.
class AcompanhamentoDeConsole final : public exporter::AcompanhamentoDoLote {
public:
    AcompanhamentoDeConsole(const PosicaoNoLote& entregas, std::size_t quantas, bool aoVivo)
        : entregas_(entregas), aoVivo_(aoVivo), saidas_(quantas) {}

    // Live output prints the heading now and writes straight to standard output. Otherwise the
    // delivery's lines are buffered in its own stream until it ends. The progress line is drawn
    // only when live and on a terminal.
    exporter::RunObserver& observador(std::size_t i) override {
        Saida& s = saidas_[i];
        std::ostream& out = aoVivo_ ? std::cout : s.texto;
        if (aoVivo_) out << entregas_.cabecalho(i);
        s.mensageiro = std::make_unique<MensageiroDeConsole>(out);
        s.observador = std::make_unique<ObservadorDeConsole>(aoVivo_ && platform::saidaPadraoEhTerminal(), out, entregas_.onde(i));
        return *s.observador;
    }
    Messenger& mensageiro(std::size_t i) override { return *saidas_[i].mensageiro; }

    void entregaConcluida(std::size_t i, const ResultadoDaEntrega& r) override {
        // A delivery that was not generated prints nothing here; the summary shows its reason.
        if (!r.gerada) return;
        if (!aoVivo_) std::cout << entregas_.cabecalho(i) << saidas_[i].texto.str();
        imprimeLog(r.log);
        std::cout.flush();
        // Resetting frees the buffer and both console objects once the delivery's lines are out.
        saidas_[i] = {};
    }

private:
    struct Saida {
        std::ostringstream texto;
        std::unique_ptr<MensageiroDeConsole> mensageiro;
        std::unique_ptr<ObservadorDeConsole> observador;
    };
    const PosicaoNoLote& entregas_;
    bool aoVivo_;
    std::vector<Saida> saidas_;
};

void imprimeRecusas(const std::vector<exporter::RecusaDoLote>& recusas) {
    std::cout << "Aviso: o lote foi recusado; nenhum arquivo foi gerado. Corrija:\n";
    for (const auto& r : recusas) {
        // Entity 0 marks a refusal that applies to the whole batch, and month 0 marks one without
        // a month.
        std::string onde = r.entidade == 0 ? std::string("Todas as entregas") : "Entidade " + std::to_string(r.entidade);
        if (r.mes != 0) onde += ", " + nomeDoMes(r.mes);
        std::cout << "  " << onde << ": " << comQuebras(r.motivo) << '\n';
    }
}

void imprimeResumo(const std::vector<ResultadoDaEntrega>& resultados, const std::string& arquivo) {
    // setw counts bytes. "Advertências" is 12 characters in 13 bytes, so setw(15) pads it to 14
    // characters, matching the setw(14) of the rows below.
    std::cout << "\nResumo do lote (" << arquivo << "):\n"
              << preenche("Entidade", 10) << preenche("Mês", 5) << std::setw(9) << "Arquivos" << std::setw(7) << "Erros"
              << std::setw(15) << "Advertências" << "  Arquivo compactado ou motivo\n";  // "ê": two bytes
    for (const ResultadoDaEntrega& r : resultados) {
        const std::string mes = r.contexto.tipo == exporter::TipoEntrega::LOA ? "" : r.contexto.mesTexto();
        std::cout << preenche(std::to_string(r.contexto.entidade), 10) << preenche(mes, 5) << std::setw(9)
                  << r.arquivos << std::setw(7) << r.erros << std::setw(14) << r.advertencias << "  "
                  << (r.arquivoZip.empty() ? r.motivo : r.arquivoZip) << '\n';
    }
}

// Every delivery's printed log in one PDF, each under its entity and month.
void gravaRelatorioDoLote(db::TDM& dm, const std::vector<ResultadoDaEntrega>& resultados, const std::string& arquivo) {
    std::vector<exporter::LogDaEntrega> logs;
    for (const ResultadoDaEntrega& r : resultados) {
        // Deliveries that were not generated have no log to print.
        if (!r.gerada) continue;
        const auto cabecalho = exporter::cabecalhoDoRelatorio(
            dm, {r.contexto.tipoTexto(), r.contexto.mesTexto(), std::to_string(r.contexto.entidade), {}});
        logs.push_back({cabecalho.entidade, cabecalho.mes, r.log});
    }
    reports::writePdf(exporter::relatorioDeErrosDoLote(logs), db::pathFromUtf8(arquivo));
}

// The entities of "todas": those the window lists, by number.
std::vector<std::int64_t> todasAsEntidades(db::TDM& dm) {
    std::vector<std::int64_t> numeros;
    // Numbers are parsed from the listed entities and sorted, so a batch over every entity runs in
    // ascending order.
    for (const auto& e : exporter::entidadesDeGeracao(dm)) numeros.push_back(std::stoll(e.numero));
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

int piorSaida(const std::vector<ResultadoDaEntrega>& resultados) {
    // Deliveries that were not generated do not count; the result is the highest exit status among
    // those that were.
    int pior = 0;
    for (const ResultadoDaEntrega& r : resultados)
        if (r.gerada) pior = std::max(pior, exporter::codigoDeSaida(r.resultado));
    return pior;
}

struct PedidoDoLote {
    exporter::EscolhasDeGeracao escolhas;  // the first delivery's, as the window remembers them
    std::vector<std::int64_t> entidades;   // empty: every entity
    std::vector<int> meses;
    Saidas saidas;
};

// The deliveries are built first, and the whole batch is checked before any file is written; a
// refusal exits with 1. Output is live only when deliveries run one at a time, otherwise each is
// buffered. The summary and its CSV are written in the folder even after a cancel, and only then
// is the interruption reported.
int executaLote(db::TDM& dm, const PedidoDoLote& pedido, Interrupcao& sinais) {
    const auto tipo = exporter::tipoDoTexto(pedido.escolhas.tipoArq);
    const auto pasta = db::pathFromUtf8(pedido.escolhas.caminho);
    const auto entregas = exporter::entregasDoLote(
        tipo, pedido.entidades.empty() ? todasAsEntidades(dm) : pedido.entidades, pedido.meses, pasta, pedido.saidas.zipar);
    if (sinais.interrompido()) return interrompida();
    if (const auto recusas = exporter::checaLote(dm, entregas); !recusas.empty()) {
        imprimeRecusas(recusas);
        return 1;
    }
    tentaLembrarEscolhas(dm, pedido.escolhas);
    const int simultaneas = dm.geracoesSimultaneas();
    const PosicaoNoLote onde(entregas);
    AcompanhamentoDeConsole acompanhamento(onde, entregas.size(), simultaneas == 1);
    exporter::GeracaoEmLote lote(dm, entregas, exporter::geradoresDoTipo(tipo));
    sinais.aoInterromper([&] { lote.Cancelar(); });
    std::vector<ResultadoDaEntrega> resultados;
    {
        struct Desliga {
            Interrupcao& s;
            ~Desliga() { s.aoInterromper({}); }
        } desliga{sinais};
        resultados = lote.executa(acompanhamento, simultaneas);
    }
    const std::string resumo = exporter::nomeDoResumo(tipo, pedido.meses);
    imprimeResumo(resultados, resumo);
    db::gravaArquivoInteiro(pasta / resumo, exporter::resumoCsv(resultados));
    if (pedido.saidas.relatorioDeErros) gravaRelatorioDoLote(dm, resultados, *pedido.saidas.relatorioDeErros);
    if (lote.cancelado()) {
        std::cout << "Geração interrompida: as entregas concluídas ficam nas suas pastas; a que estava sendo "
                     "gerada foi removida.\n";
        return kSaidaInterrompida;
    }
    return piorSaida(resultados);
}

// `gerar` with a list, a range or "todas" in --entidade or --mes.
int gerarLote(const Options& opts, Interrupcao& sinais) {
    PedidoDoLote pedido;
    const std::string tipoArq = tipoDaOpcao(opts.value("--tipo"));
    // LOA has no months, so any --mes is ignored for it.
    pedido.meses = tipoArq == "LOA" ? std::vector<int>{} : opts.meses().value_or(std::vector<int>{});
    pedido.entidades = opts.entidades().value_or(std::vector<std::int64_t>{});
    // These choices use the first entity and the first month, only for validation and for
    // remembering. For example, --mes 03-05 gives "03".
    pedido.escolhas = {tipoArq, pedido.meses.empty() ? "" : mesComDoisDigitos(pedido.meses.front()),
                       pedido.entidades.empty() ? "" : std::to_string(pedido.entidades.front()),
                       opts.value("--pasta").value_or("")};
    exigeOpcoes(opts, pedido.escolhas);
    pedido.saidas = {!opts.flag("--sem-zip"), opts.value("--relatorio-erros")};
    MensageiroDeConsole mensageiro;
    setMessenger(&mensageiro);
    // setMessenger(nullptr) runs on every exit, including exceptions, so no later code uses this
    // local messenger.
    struct Restaura {
        ~Restaura() { setMessenger(nullptr); }
    } restaura;
    int saida = 2;
    try {
        saida = withDataModule(opts.value("--ini"), [&](db::TDM& dm) { return executaLote(dm, pedido, sinais); });
    } catch (const std::exception&) {
        // A failure after a signal is taken as the interruption; saida stays 2 and is reported as
        // interrupted below.
        if (!sinais.interrompido()) throw;
    }
    return sinais.interrompido() && saida == 2 ? interrompida() : saida;
}

}  // namespace

int gerar(const std::vector<std::string>& args) {
    Interrupcao sinais;  // first of all: a signal from now on interrupts the run, never the process
    const Options opts(args, {"--tipo", "--mes", "--entidade", "--pasta", "--relatorio-erros", "--ini"},
                       {"--sem-zip", "--help"});
    if (opts.flag("--help")) {
        std::cout << kUsoDoGerar;
        return 0;
    }
    // A list, a range or todas in either option switches to the batch.
    if (opts.lista("--entidade") || opts.lista("--mes")) return gerarLote(opts, sinais);
    const exporter::EscolhasDeGeracao escolhas{tipoDaOpcao(opts.value("--tipo")), mesComDoisDigitos(opts.mes()),
                                               texto(opts.entidade()), opts.value("--pasta").value_or("")};
    exigeOpcoes(opts, escolhas);
    MensageiroDeConsole mensageiro;
    setMessenger(&mensageiro);
    struct Restaura {
        ~Restaura() { setMessenger(nullptr); }
    } restaura;
    // A refusal of the choices is shown as a message box, which prints on the console, and exits
    // with 1 before the database is opened.
    if (const auto recusa = exporter::validaEscolhas(escolhas)) {
        showMessage(recusa->mensagem);
        return 1;
    }
    const Saidas saidas{!opts.flag("--sem-zip"), opts.value("--relatorio-erros")};
    int saida = 2;
    try {
        saida = withDataModule(opts.value("--ini"), [&](db::TDM& dm) { return executa(dm, escolhas, saidas, sinais); });
    } catch (const std::exception&) {
        if (!sinais.interrompido()) throw;
    }
    // A run that finished stands, whatever signal comes late; a failure after a signal (a
    // connection the cancel broke) is the interruption.
    return sinais.interrompido() && saida == 2 ? interrompida() : saida;
}

}  // namespace lurpa::cli
