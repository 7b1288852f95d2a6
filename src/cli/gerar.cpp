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
    "  --mes       mês de referência, 01 a 12 (MENSAL e FOLHA)\n"
    "  --entidade  número da entidade\n"
    "  --pasta     pasta onde os arquivos são gerados\n"
    "  --sem-zip   não gera o arquivo ZIP\n"
    "  --relatorio-erros  grava em PDF o relatório de erros da geração, como o botão Imprimir da janela\n"
    "  --ini       o arquivo INI do sistema de contabilidade\n"
    "Saída: 0 sem erros, 1 com erros, recusada pelas verificações ou entrega incompleta, 2 uso\n"
    "incorreto ou falha, 130 interrompida (SIGINT ou SIGTERM).\n";

namespace {

using exporter::FileRow;
using exporter::RunOutcome;

// The boxes' line breaks are CRs, as the window's labels take them.
std::string comQuebras(std::string texto) {
    std::replace(texto.begin(), texto.end(), '\r', '\n');
    return texto;
}

std::string preenche(std::string texto, std::size_t largura) {
    const std::size_t n = utf8Length(texto);
    if (n < largura) texto.append(largura - n, ' ');
    return texto;
}

// Boxes become lines: the final message and the refusals on standard output, in the order
// they come; warnings and errors marked as such.
class MensageiroDeConsole final : public Messenger {
public:
    MsgAnswer show(const MessageBox& box) override {
        std::cout << prefixo(box.kind) << comQuebras(box.text) << std::endl;
        return box.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }

private:
    static const char* prefixo(MsgKind kind) {
        switch (kind) {
            case MsgKind::Warning: return "Aviso: ";
            case MsgKind::Error: return "Erro: ";
            default: return "";
        }
    }
};

// The file list as lines: one per finished file, under a header. On a terminal, a progress
// line (file number, file, lines written) that the next line overwrites.
class ObservadorDeConsole final : public exporter::RunObserver {
public:
    explicit ObservadorDeConsole(bool progresso) : progresso_(progresso) {}

    void fileCreated(const FileRow& row) override {
        arquivo_ = row.arquivo;
        linhas_ = 0;
        mostraProgresso();
    }
    void fileFinished(const FileRow& row) override {
        apagaProgresso();
        if (!cabecalhoMostrado_) {
            std::cout << preenche("Arquivo", 16) << std::setw(8) << "Linhas" << std::setw(14) << "Tamanho"
                      << "  Status\n";
            cabecalhoMostrado_ = true;
        }
        std::cout << preenche(row.arquivo, 16) << std::setw(8) << row.linhas << std::setw(14) << row.tamanho << "  "
                  << (row.status.empty() ? exporter::legenda(row.state) : std::string_view(row.status)) << std::endl;
    }
    void totalProgress(int posicao, int total) override {
        arquivos_ = posicao;
        totalArquivos_ = total;
    }
    void partialProgress(int posicao, int /*total*/) override {
        linhas_ = posicao;
        const auto agora = std::chrono::steady_clock::now();
        if (agora - ultimaVez_ < std::chrono::milliseconds(100)) return;  // a terminal redraws slowly
        ultimaVez_ = agora;
        mostraProgresso();
    }
    void waitStarted(const std::string& texto) override {
        if (progresso_) std::cout << comQuebras(texto) << std::endl;
    }

private:
    void mostraProgresso() {
        if (!progresso_ || arquivo_.empty()) return;
        std::ostringstream linha;
        linha << '[' << arquivos_ << '/' << totalArquivos_ << "] " << arquivo_ << "  " << linhas_ << " linhas";
        apagaProgresso();
        largura_ = linha.str().size();
        std::cout << linha.str() << std::flush;
    }
    void apagaProgresso() {
        if (largura_ == 0) return;
        std::cout << '\r' << std::string(largura_, ' ') << '\r';
        largura_ = 0;
    }

    bool progresso_;
    bool cabecalhoMostrado_ = false;
    std::string arquivo_;
    int arquivos_ = 0, totalArquivos_ = 0, linhas_ = 0;
    std::chrono::steady_clock::time_point ultimaVez_{};
    std::size_t largura_ = 0;
};

void imprimeLog(const std::vector<exporter::LogEntry>& log) {
    if (log.empty()) return;
    std::cout << "\nLog de Erros:\n";
    for (const auto& e : log) {
        std::cout << e.erro << "  " << e.descricao << "  (" << (e.tipo == "A" ? "advertência" : "erro") << ")\n"
                  << "  Arquivo: " << (e.arquivo.empty() ? "-" : e.arquivo) << "  Linha: " << e.linha << '\n'
                  << "  Problema: " << comQuebras(e.problema) << '\n'
                  << "  Solução: " << comQuebras(e.solucao) << '\n';
    }
}

// The month as the window's choices keep it ("03"), or nothing.
std::string mesComDoisDigitos(std::optional<int> mes) {
    if (!mes) return {};
    return (*mes < 10 ? "0" : "") + std::to_string(*mes);
}

std::string texto(std::optional<std::int64_t> entidade) { return entidade ? std::to_string(*entidade) : std::string(); }

std::string tipoDaOpcao(const std::optional<std::string>& valor) {
    if (!valor) return {};
    for (const auto& t : exporter::kTiposDeGeracao)
        if (*valor == t.tipoArq) return std::string(t.tipoArq);
    throw UsageError("tipo desconhecido: " + *valor + " (use MENSAL, LOA ou FOLHA)");
}

// Remembers the choices as the window does before a run, so the window opens with them.
void tentaLembrarEscolhas(db::TDM& dm, const exporter::EscolhasDeGeracao& e) {
    try {
        exporter::lembraEscolhas(dm, e);
    } catch (const std::exception& erro) {
        std::cerr << "lurpago gerar: as escolhas não foram lembradas: " << erro.what() << '\n';
    }
}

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
    for (const char* nome : {"--tipo", "--entidade", "--pasta"}) opts.required(nome);
    if (e.tipoArq != "LOA" && e.mes.empty()) throw UsageError("informe --mes para o tipo " + e.tipoArq);
    std::error_code erro;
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

int interrompida() {
    std::cout << "Geração interrompida: nenhum arquivo compactado foi gerado.\n";
    return kSaidaInterrompida;
}

struct Saidas {
    bool zipar = true;
    std::optional<std::string> relatorioDeErros;  // the PDF file of the printed log
};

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
    if (resultado == RunOutcome::Cancelled) return interrompida();
    if (saidas.relatorioDeErros) gravaRelatorioDeErros(dm, escolhas, arqs.CdsLog(), *saidas.relatorioDeErros);
    return codigoDeSaida(resultado);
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
    const exporter::EscolhasDeGeracao escolhas{tipoDaOpcao(opts.value("--tipo")), mesComDoisDigitos(opts.mes()),
                                               texto(opts.entidade()), opts.value("--pasta").value_or("")};
    exigeOpcoes(opts, escolhas);
    MensageiroDeConsole mensageiro;
    setMessenger(&mensageiro);
    struct Restaura {
        ~Restaura() { setMessenger(nullptr); }
    } restaura;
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
