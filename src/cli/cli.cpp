/*
 * Dispatches the command line. run copies the arguments after the program name and answers --help
 * and --version itself. Any other first word is looked up in a fixed table of subcommands, and the
 * rest of the arguments go to that subcommand, whose return value is the exit status. A UsageError
 * thrown by the subcommand prints the error followed by that subcommand's usage. Any other
 * std::exception prints only its message. Both exit with 2.
 */
#include "cli/cli.h"

#include <array>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/anexo.h"
#include "cli/comparar.h"
#include "cli/configuracao.h"
#include "cli/gerar.h"
#include "cli/info.h"
#include "cli/options.h"
#include "cli/renumerar.h"
#include "cli/verificar.h"

namespace lurpa::cli {
namespace {

constexpr const char* kUsage =
    "uso: lurpago [--ini ARQUIVO]            abre a janela principal\n"
    "     lurpago info [--ini ARQUIVO]       mostra as bases e o exercício em uso\n"
    "     lurpago gerar --tipo MENSAL|LOA|FOLHA --mes MM --entidade N --pasta PASTA\n"
    "                   [--sem-zip] [--relatorio-erros ARQUIVO.pdf] [--ini ARQUIVO]\n"
    "                                        gera os arquivos do Tribunal; listas em --mes (01-12) e\n"
    "                                        --entidade (1,2,5 ou todas) geram em lote\n"
    "     lurpago verificar CAMINHO          confere os arquivos (TXT, pasta ou ZIP) antes da entrega\n"
    "     lurpago comparar ANTES DEPOIS [--csv ARQUIVO]\n"
    "                                        o que mudou entre duas entregas do mesmo mês\n"
    "     lurpago renumerar --mes MM --entidade N [--ini ARQUIVO]\n"
    "                                        numera os lançamentos contábeis do mês (Acerto Seq.Contábil)\n"
    "     lurpago configuracao listar|pendencias [--entidade N] [--ini ARQUIVO]\n"
    "                                        os códigos do tribunal na base, e o que falta\n"
    "     lurpago anexo --numero NN|todos --mes MM --entidade N --pdf ARQUIVO|PASTA\n"
    "                   [--ini ARQUIVO]      grava em PDF os anexos do mês\n"
    "     lurpago --help | --version         esta ajuda | a versão do programa\n"
    "Use --help depois de um subcomando para ver as suas opções; veja também man lurpago.\n";

// The subcommand's name, its entry point and the address of its usage text; the text is read only
// when bad use is reported.
struct Subcomando {
    std::string_view nome;
    int (*executa)(const std::vector<std::string>&);
    const char* const* uso;
};

// The lookup takes the first entry with the name, so each name appears once.
const std::array kSubcomandos{
    Subcomando{"info", &info, &kUsoDoInfo},
    Subcomando{"gerar", &gerar, &kUsoDoGerar},
    Subcomando{"verificar", &verificar, &kUsoDoVerificar},
    Subcomando{"comparar", &comparar, &kUsoDoComparar},
    Subcomando{"renumerar", &renumerar, &kUsoDoRenumerar},
    Subcomando{"configuracao", &configuracao, &kUsoDaConfiguracao},
    Subcomando{"anexo", &anexo, &kUsoDoAnexo},
};

// A linear search; an unknown name gives nullptr.
const Subcomando* subcomando(std::string_view nome) {
    for (const auto& s : kSubcomandos)
        if (s.nome == nome) return &s;
    return nullptr;
}

// Bad use: what was wrong, then how to use it; the exit status of bad use.
int usoIncorreto(std::string_view quem, std::string_view erro, const char* uso) {
    std::cerr << quem << ": " << erro << '\n' << uso;
    return 2;
}

}  // namespace

int semTela() {
    std::cerr << "lurpago: não há tela para abrir a janela principal; use um subcomando.\n" << kUsage;
    return 2;
}

int run(int argc, char** argv) {
    // argv[0] is the program name and is skipped.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Running with no arguments at all is bad use: the general usage goes to standard error.
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Help and version are recognised only as the first word. After a subcommand they are that
    // subcommand's own options.
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (args[0] == "--version" || args[0] == "-V") {
        std::cout << "lurpago " << LURPAGO_VERSION << '\n';
        return 0;
    }
    const Subcomando* sub = subcomando(args[0]);
    // An unknown subcommand gets the general usage, since there is no subcommand usage to show.
    if (!sub) return usoIncorreto("lurpago", "subcomando desconhecido: " + args[0], kUsage);
    try {
        // The subcommand name itself is not passed on, only what follows it.
        return sub->executa({args.begin() + 1, args.end()});
    } catch (const UsageError& e) {
        // Caught before std::exception so that bad use shows the subcommand's usage rather than
        // just a message.
        return usoIncorreto("lurpago " + args[0], e.what(), *sub->uso);
    } catch (const std::exception& e) {
        // Failures other than bad use print no usage, though they share exit status 2.
        std::cerr << "lurpago: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace lurpa::cli
