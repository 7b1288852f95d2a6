/*
 * Runs the `comparar` subcommand with its own argument parsing rather than Options: two delivery
 * paths and an optional --csv file. A help word anywhere wins before parsing. The two deliveries
 * are compared against every known layout, the summary and then the detail are printed, and the
 * CSV is written last. Exit status is 0 when the deliveries are equal, 1 when they differ, and 2
 * on any failure.
 */
#include "cli/comparar.h"

#include <fstream>
#include <iostream>

#include "cli/options.h"
#include "db/paths.h"
#include "export/comparison.h"
#include "export/generator_table.h"

namespace lurpa::cli {

const char* const kUsoDoComparar =
    "uso: lurpago comparar ANTES DEPOIS [--csv ARQUIVO]\n"
    "Compara duas entregas do mesmo tipo e mês (cada uma um arquivo TXT, uma pasta ou o arquivo\n"
    "ZIP da entrega): arquivos iguais, incluídos, excluídos ou alterados e, nos alterados, os\n"
    "registros incluídos, excluídos e alterados, cada registro pela sua chave e cada campo alterado\n"
    "com o valor de antes e o de depois. --csv grava também uma linha por campo alterado.\n"
    "Saída: 0 entregas iguais, 1 diferentes, 2 uso incorreto, caminho ilegível ou entregas de tipos\n"
    "ou meses diferentes.\n";

namespace {

struct Argumentos {
    std::vector<std::string> caminhos;
    std::optional<std::string> csv;
};

// Any word starting with "--" other than --csv is rejected, and every other word is a path. For
// example, "a b --csv x.csv" gives the paths {a, b} and the CSV x.csv. Exactly two paths are
// needed.
Argumentos leArgumentos(const std::vector<std::string>& args) {
    Argumentos a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--csv") {
            if (a.csv) throw UsageError("--csv repetida");
            // A --csv in the last place has no name after it. Checking first keeps ++i inside
            // args.
            if (i + 1 == args.size()) throw UsageError("--csv pede o nome do arquivo");
            a.csv = args[++i];
        } else if (args[i].starts_with("--")) {
            throw UsageError("opção desconhecida: " + args[i]);
        } else {
            a.caminhos.push_back(args[i]);
        }
    }
    if (a.caminhos.size() != 2) throw UsageError("informe as duas entregas a comparar: a anterior e a nova");
    return a;
}

// Binary mode writes the CSV's line endings as they are produced. close() comes before the check
// so that a failure while flushing, as well as a failure to open, shows in fail().
bool gravaCsv(const exporter::Comparacao& c, const std::string& nome) {
    std::ofstream out(db::pathFromUtf8(nome), std::ios::binary);
    exporter::escreveCsvDaComparacao(c, out);
    out.close();
    return !out.fail();
}

}  // namespace

int comparar(const std::vector<std::string>& args) {
    // Help is found anywhere and before leArgumentos, so it wins even when the other arguments
    // would be rejected.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << kUsoDoComparar;
            return 0;
        }
    }
    const Argumentos a = leArgumentos(args);
    exporter::Comparacao comparacao;
    try {
        comparacao = exporter::comparaEntregas(db::pathFromUtf8(a.caminhos[0]), db::pathFromUtf8(a.caminhos[1]),
                                               exporter::todosOsLayouts());
    } catch (const std::runtime_error& e) {  // ErroDeLeitura, EntregasIncomparaveis
        std::cerr << "lurpago comparar: " << e.what() << '\n';
        return 2;
    }
    // The comparison is printed before the CSV is written, so a CSV that cannot be written still
    // leaves the printed result, with exit status 2.
    std::cout << exporter::resumoDaComparacao(comparacao) << exporter::detalheDaComparacao(comparacao);
    if (a.csv && !gravaCsv(comparacao, *a.csv)) {
        std::cerr << "lurpago comparar: não foi possível gravar " << *a.csv << '\n';
        return 2;
    }
    return comparacao.iguais() ? 0 : 1;
}

}  // namespace lurpa::cli
