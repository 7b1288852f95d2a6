/*
 * Connects through withDataModule and prints what the start-up found: the INI file, the main and
 * PCASP database paths, the cliente fields MEXER and EST, whether NovoEmentario is on, and the
 * build text.
 */
#include "cli/info.h"

#include <iostream>

#include "base/funcoes.h"
#include "cli/options.h"
#include "cli/startup.h"
#include "db/paths.h"
#include "db/pcasp.h"
#include "db/tdm.h"

namespace lurpa::cli {

const char* const kUsoDoInfo =
    "uso: lurpago info [--ini ARQUIVO]\n"
    "Conecta às bases do exercício e mostra o que encontrou: o arquivo INI, as bases de dados,\n"
    "o exercício, o estado e a versão do programa.\n"
    "Saída: 0 conectado, 2 uso incorreto ou falha ao conectar.\n";

int info(const std::vector<std::string>& args) {
    // Only --ini takes a value and --help is the only flag, so any other word throws UsageError
    // before anything connects.
    const Options opts(args, {"--ini"}, {"--help"});
    if (opts.flag("--help")) {
        std::cout << kUsoDoInfo;
        return 0;
    }
    // A failed start-up makes withDataModule answer 2 without calling this lambda, so the lambda
    // runs only over a connected module and always answers 0.
    return withDataModule(opts.value("--ini"), [](db::TDM& dm) {
        std::cout << "Arquivo INI: " << db::utf8FromPath(dm.iniFile()) << '\n'
                  << "Base de dados: " << dm.databasePath() << '\n'
                  << "Base do PCASP: " << dm.pcaspDatabasePath() << '\n'
                  << "Exercício: " << dm.cliente("MEXER") << '\n'
                  << "Estado: " << dm.cliente("EST") << '\n'
                  << "Novo ementário da receita: " << (NovoEmentario() ? "sim" : "não") << '\n'
                  << "Versão: " << GetBuildInfo("") << '\n';
        return 0;
    });
}

}  // namespace lurpa::cli
