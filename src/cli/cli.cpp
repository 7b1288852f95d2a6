#include "cli/cli.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/anexo.h"
#include "cli/gerar.h"
#include "cli/info.h"
#include "cli/options.h"
#include "cli/verificar.h"

namespace lurpa::cli {
namespace {

constexpr const char* kUsage =
    "uso: lurpago [--ini ARQUIVO]            abre a janela principal\n"
    "     lurpago info [--ini ARQUIVO]       mostra as bases e o exercício em uso\n"
    "     lurpago gerar --tipo MENSAL|LOA|FOLHA --mes MM --entidade N --pasta PASTA\n"
    "                   [--sem-zip] [--ini ARQUIVO]  gera os arquivos do Tribunal\n"
    "     lurpago verificar CAMINHO          confere os arquivos (TXT, pasta ou ZIP) antes da entrega\n"
    "     lurpago anexo --numero NN|todos --mes MM --entidade N --pdf ARQUIVO|PASTA\n"
    "                   [--ini ARQUIVO]      grava em PDF os anexos do mês\n"
    "Use --help depois de um subcomando para ver as suas opções.\n";

}  // namespace

int semTela() {
    std::cerr << "lurpago: não há tela para abrir a janela principal; use um subcomando.\n" << kUsage;
    return 2;
}

int run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::cout << kUsage;
        return args.empty() ? 2 : 0;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    try {
        if (args[0] == "info") return info(rest);
        if (args[0] == "gerar") return gerar(rest);
        if (args[0] == "verificar") return verificar(rest);
        if (args[0] == "anexo") return anexo(rest);
        std::cerr << "lurpago: subcomando desconhecido: " << args[0] << '\n' << kUsage;
        return 2;
    } catch (const UsageError& e) {
        std::cerr << "lurpago " << args[0] << ": " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "lurpago: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace lurpa::cli
