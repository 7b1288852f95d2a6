// How much a monthly generation costs beyond its own database queries.
//
//   run_vs_queries TAVU.INI [REPETICOES] [MES] [--sem-zip] [--tipo MENSAL|LOA|FOLHA]
//
// Each repetition (a) runs the delivery of the kind (default MENSAL) of entity 1 for MES
// (default 03) in this
// process, as `lurpago gerar` does (a data module of its own, started before the clock
// starts), recording every statement it executes with the database layer's statement
// observer and timing the whole run; then (b) replays exactly those statements, with the same
// parameters, on a connection of its own, each in a transaction of its own, fetching every
// row and discarding it. The first repetition only warms the database file's cache and is not
// counted; the medians of the others are printed, with the ratio run / queries, per file, and
// the statements that take longest.
//
// Wall time is the steady clock; CPU time is the process's (std::clock: every thread of the
// process, the embedded engine's included).

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/messenger.h"
#include "base/platform/system.h"
#include "base/utf8.h"
#include "db/firebird.h"
#include "db/paths.h"
#include "db/tdm.h"
#include "export/engine/run_context.h"
#include "export/engine/tdmarqs.h"
#include "export/generator_table.h"

namespace {

using namespace lurpa;
using Clock = std::chrono::steady_clock;

constexpr const char* kUso = "uso: run_vs_queries TAVU.INI [REPETICOES] [MES] [--sem-zip] [--tipo MENSAL|LOA|FOLHA]\n";
constexpr const char* kVerificacoes = "(verificações)";  // before the first file: the run's checks
constexpr const char* kConclusao = "(conclusão)";        // after the last file: message and archive

// Wall and CPU seconds since construction.
class Cronometro {
public:
    double parede() const { return std::chrono::duration<double>(Clock::now() - parede_).count(); }
    double cpu() const { return static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC; }

private:
    Clock::time_point parede_ = Clock::now();
    std::clock_t cpu_ = std::clock();
};

struct Tempo {
    double parede = 0;
    double cpu = 0;
    Tempo& operator+=(const Tempo& o) {
        parede += o.parede;
        cpu += o.cpu;
        return *this;
    }
};

Tempo medido(const Cronometro& c) { return {c.parede(), c.cpu()}; }

struct Comando {
    std::string sql;
    db::Params params;
    std::string arquivo;  // the file being generated when the run executed it
};

// Per part of the run (a file, the checks, the conclusion): its time and its statements'.
struct Parte {
    Tempo execucao;
    Tempo consultas;
    int comandos = 0;
    std::int64_t linhas = 0;  // rows fetched by the replay
};

struct Repeticao {
    Tempo execucao;
    Tempo consultas;
    std::map<std::string, Parte> partes;
    std::vector<std::string> ordem;  // the parts in the run's order
    std::vector<double> porComando;  // each statement's replay, wall seconds, in the run's order
    std::int64_t linhasGravadas = 0;

    Parte& parte(const std::string& nome) {
        if (!partes.contains(nome)) ordem.push_back(nome);
        return partes[nome];
    }
};

// Boxes are kept, not shown; a question takes its negative answer at once.
class MensageiroMudo final : public Messenger {
public:
    MsgAnswer show(const MessageBox& box) override {
        ultima = box.text;
        return box.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }
    std::string ultima;
};

// Times each file of the run and tags each statement with the file being generated.
class Gravador final : public exporter::RunObserver {
public:
    Gravador(Repeticao& rep, std::vector<Comando>& comandos) : rep_(rep), comandos_(comandos) {
        db::setStatementObserver([this](const std::string& sql, const db::Params& params) {
            comandos_.push_back({sql, params, atual_});
        });
    }
    ~Gravador() override { db::setStatementObserver({}); }
    Gravador(const Gravador&) = delete;
    Gravador& operator=(const Gravador&) = delete;

    void fileCreated(const exporter::FileRow& row) override {
        fechaParte();
        atual_ = row.arquivo;
    }
    void fileFinished(const exporter::FileRow& row) override {
        rep_.linhasGravadas += std::stoll(row.linhas.empty() ? "0" : row.linhas);
        fechaParte();
        atual_ = kConclusao;
    }
    void terminou() { fechaParte(); }

private:
    void fechaParte() {
        rep_.parte(atual_).execucao += medido(parte_);
        parte_ = Cronometro();
    }

    Repeticao& rep_;
    std::vector<Comando>& comandos_;
    std::string atual_ = kVerificacoes;
    Cronometro parte_;
};

std::filesystem::path pastaNova(int repeticao) {
    auto pasta = std::filesystem::temp_directory_path() /
                 ("run_vs_queries_" + std::to_string(platform::idDoProcesso()) + "_" + std::to_string(repeticao));
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    return pasta;
}

// (a) The run, as `lurpago gerar` makes it: a data module of its own, started (not timed),
// then the run, with its statements recorded.
std::vector<Comando> executa(const std::filesystem::path& ini, Repeticao& rep, int repeticao, const std::string& tipo,
                             const std::string& mes, bool zipar) {
    db::TDM dm(ini);
    MensageiroMudo mensageiro;
    db::setDM(&dm);
    setMessenger(&mensageiro);
    struct Reset {
        ~Reset() {
            setMessenger(nullptr);
            db::setDM(nullptr);
        }
    } reset;
    dm.startUp();
    std::vector<Comando> comandos;
    const auto pasta = pastaNova(repeticao);
    Gravador gravador(rep, comandos);
    exporter::TDMArqs arqs(dm, gravador);
    const Cronometro total;
    const exporter::RunContext contexto = exporter::contextoDaEscolha(tipo, mes, "1", pasta, zipar);
    const auto resultado = arqs.Gera_arquivos(contexto, exporter::geradoresDoTipo(contexto.tipo));
    rep.execucao = medido(total);
    gravador.terminou();
    std::filesystem::remove_all(pasta);
    if (resultado != exporter::RunOutcome::Success && resultado != exporter::RunOutcome::Errors)
        throw std::runtime_error("a geração não foi até o fim: " + mensageiro.ultima);
    return comandos;
}

bool mesmosComandos(const std::vector<Comando>& a, const std::vector<Comando>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Comando& x, const Comando& y) { return x.sql == y.sql && x.params == y.params; });
}

bool escreve(const std::string& sql) {
    const auto inicio = sql.find_first_not_of(" \t\r\n(");
    std::string palavra = sql.substr(inicio == std::string::npos ? sql.size() : inicio, 6);
    std::transform(palavra.begin(), palavra.end(), palavra.begin(), [](unsigned char c) { return std::tolower(c); });
    return palavra != "select" && !palavra.starts_with("with");
}

// (b) The same statements alone, rows fetched and discarded. What writes is rolled back.
void reexecuta(const db::TDM& dm, const std::vector<Comando>& comandos, Repeticao& rep) {
    db::Attachment conexao = db::Attachment::open(dm.connectionParams(dm.databasePath()));
    conexao.query("select * from cadcli");  // as the run's start-up did on its connection, untimed
    const Cronometro total;
    for (const Comando& c : comandos) {
        Parte& parte = rep.parte(c.arquivo);
        const Cronometro um;
        db::Transaction tra = conexao.begin();
        tra.forEach(c.sql, c.params, [&](const auto&, const auto&) { ++parte.linhas; });
        if (escreve(c.sql)) tra.rollback();
        else tra.commit();
        const Tempo t = medido(um);
        parte.consultas += t;
        ++parte.comandos;
        rep.porComando.push_back(t.parede);
    }
    rep.consultas = medido(total);
    conexao.detach();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename F>
double mediana(const std::vector<Repeticao>& reps, F campo) {
    std::vector<double> v;
    for (const auto& r : reps) v.push_back(campo(r));
    return mediana(v);
}

template <typename F>
double minimo(const std::vector<Repeticao>& reps, F campo) {
    double m = campo(reps.front());
    for (const auto& r : reps) m = std::min(m, campo(r));
    return m;
}

std::string razao(double a, double b) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(2) << (b > 0 ? a / b : 0.0);
    return s.str();
}

void imprimeRepeticao(int i, const Repeticao& r, std::size_t comandos) {
    std::cout << (i == 0 ? "aquecimento" : "repetição " + std::to_string(i)) << std::fixed << std::setprecision(3)
              << ": geração " << r.execucao.parede << " s (CPU " << r.execucao.cpu << " s), " << comandos
              << " comandos sozinhos " << r.consultas.parede << " s (CPU " << r.consultas.cpu << " s), razão "
              << razao(r.execucao.parede, r.consultas.parede) << std::endl;
}

void imprimeResumo(const std::vector<Repeticao>& reps) {
    const double execParede = mediana(reps, [](const Repeticao& r) { return r.execucao.parede; });
    const double execCpu = mediana(reps, [](const Repeticao& r) { return r.execucao.cpu; });
    const double consParede = mediana(reps, [](const Repeticao& r) { return r.consultas.parede; });
    const double consCpu = mediana(reps, [](const Repeticao& r) { return r.consultas.cpu; });
    std::int64_t lidas = 0;
    for (const auto& [nome, parte] : reps.front().partes) lidas += parte.linhas;
    std::vector<double> razoes;
    for (const auto& r : reps) razoes.push_back(r.execucao.parede / r.consultas.parede);
    std::cout << std::fixed << std::setprecision(3) << "\nmedianas de " << reps.size() << " repetições ("
              << reps.front().porComando.size() << " comandos, " << lidas << " linhas lidas, "
              << reps.front().linhasGravadas << " linhas gravadas):\n"
              << "  geração:            " << execParede << " s   CPU " << execCpu << " s\n"
              << "  comandos sozinhos:  " << consParede << " s   CPU " << consCpu << " s\n"
              << "  razão das medianas: " << razao(execParede, consParede) << " (parede), " << razao(execCpu, consCpu)
              << " (CPU)\n"
              // The two sides of a repetition run back to back: their ratio cancels the machine's drift.
              << "  razão por repetição: mediana " << razao(mediana(razoes), 1) << ", de "
              << razao(*std::min_element(razoes.begin(), razoes.end()), 1) << " a "
              << razao(*std::max_element(razoes.begin(), razoes.end()), 1) << " (parede)\n";
    // The fastest of each side is the one the machine's other work disturbed least.
    const double execMin = minimo(reps, [](const Repeticao& r) { return r.execucao.parede; });
    const double consMin = minimo(reps, [](const Repeticao& r) { return r.consultas.parede; });
    std::cout << "  mais rápidas: geração " << execMin << " s, comandos sozinhos " << consMin << " s, razão "
              << razao(execMin, consMin) << "\n";

    std::cout << "\npor parte (medianas, segundos):\n"
              << std::left << std::setw(16) << "parte" << std::right << std::setw(9) << "comandos" << std::setw(10)
              << "lidas" << std::setw(11) << "geração" << std::setw(9) << "CPU" << std::setw(11) << "comandos"
              << std::setw(9) << "CPU" << std::setw(8) << "razão\n";
    std::vector<std::string> ordem = reps.front().ordem;
    std::stable_partition(ordem.begin(), ordem.end(), [](const std::string& n) { return n != kConclusao; });
    for (const std::string& nome : ordem) {
        auto de = [&](auto campo) {
            return mediana(reps, [&](const Repeticao& r) {
                const auto it = r.partes.find(nome);
                return it == r.partes.end() ? 0.0 : campo(it->second);
            });
        };
        const Parte& p = reps.front().partes.at(nome);
        const double ep = de([](const Parte& x) { return x.execucao.parede; });
        const double cp = de([](const Parte& x) { return x.consultas.parede; });
        std::cout << std::left << std::setw(16 + static_cast<int>(nome.size() - utf8Length(nome))) << nome
                  << std::right << std::setw(9) << p.comandos << std::setw(10) << p.linhas << std::setprecision(3)
                  << std::setw(10) << ep << std::setw(9) << de([](const Parte& x) { return x.execucao.cpu; })
                  << std::setw(10) << cp << std::setw(9) << de([](const Parte& x) { return x.consultas.cpu; })
                  << std::setw(8) << razao(ep, cp) << '\n';
    }
}

// A statement's text on one line, cut to `largura` characters.
std::string resumo(const std::string& sql, std::size_t largura) {
    std::string linha;
    for (const char c : sql) {
        const bool branco = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (branco && (linha.empty() || linha.back() == ' ')) continue;
        linha += branco ? ' ' : c;
    }
    return std::string(utf8Substr(linha, 0, largura));
}

// The statements that take longest alone: where the queries' time goes.
void imprimeComandosMaisLentos(const std::vector<Repeticao>& reps, const std::vector<Comando>& comandos,
                               std::size_t quantos) {
    std::vector<std::pair<double, std::size_t>> tempos;
    for (std::size_t i = 0; i < comandos.size(); ++i)
        tempos.emplace_back(mediana(reps, [&](const Repeticao& r) { return r.porComando.at(i); }), i);
    std::sort(tempos.rbegin(), tempos.rend());
    std::cout << "\ncomandos mais lentos sozinhos (medianas, segundos):\n";
    for (std::size_t k = 0; k < std::min(quantos, tempos.size()); ++k) {
        const Comando& c = comandos[tempos[k].second];
        std::cout << std::setw(8) << std::setprecision(3) << tempos[k].first << "  " << std::left << std::setw(12)
                  << c.arquivo << std::right << " " << resumo(c.sql, 90) << "...\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool zipar = std::erase(args, "--sem-zip") == 0;
    std::string tipo = "MENSAL";
    if (const auto t = std::find(args.begin(), args.end(), "--tipo"); t != args.end() && t + 1 != args.end()) {
        tipo = *(t + 1);
        args.erase(t, t + 2);
    }
    if (args.empty() || args.size() > 3) {
        std::cerr << kUso;
        return 2;
    }
    try {
        const int repeticoes = args.size() > 1 ? std::stoi(args[1]) : 5;
        const std::string mes = args.size() > 2 ? args[2] : "03";
        if (repeticoes < 1) throw std::invalid_argument("REPETICOES deve ser 1 ou mais");
        const auto ini = db::pathFromUtf8(args[0]);
        const db::TDM dm(ini);  // only names the database; each repetition connects anew
        std::cout << "base: " << dm.databasePath() << ", " << tipo << ", mês " << mes << ", entidade 1"
                  << (zipar ? "" : ", sem ZIP") << std::endl;
        std::vector<Repeticao> contadas;
        std::vector<Comando> comandos;
        for (int i = 0; i <= repeticoes; ++i) {
            // Odd repetitions replay the previous run's statements before running, so that
            // neither side always finds the caches as the other left them.
            Repeticao rep;
            const bool consultasAntes = i % 2 == 1;
            if (consultasAntes) reexecuta(dm, comandos, rep);
            std::vector<Comando> destaVez = executa(ini, rep, i, tipo, mes, zipar);
            if (i > 0 && !mesmosComandos(destaVez, comandos))
                throw std::runtime_error("a geração não executou os mesmos comandos em todas as repetições");
            comandos = std::move(destaVez);
            if (!consultasAntes) reexecuta(dm, comandos, rep);
            imprimeRepeticao(i, rep, comandos.size());
            if (i > 0) contadas.push_back(std::move(rep));
        }
        imprimeResumo(contadas);
        imprimeComandosMaisLentos(contadas, comandos, 6);
    } catch (const std::exception& e) {
        std::cerr << "run_vs_queries: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
