/*
 * Runs the command-line entry point with built argv arrays and checks the exit status and how the
 * captured stdout and stderr begin. The first set covers general usage; the second is generated
 * and passes an invalid --entidade to each subcommand that takes one. Every listed case expects 0
 * for success or 2 for a usage error.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>


namespace lurpa::cli {
namespace {

// One parameterised case. nome becomes the test's name, so it must be unique and made only of
// letters and digits.
struct Chamada {
    std::string nome;
    std::vector<std::string> args;
    int saida;
    std::string inicioDaSaida;  // what stdout starts with
    std::string inicioDosErros;  // what stderr starts with
};

class LinhaDeComando : public ::testing::TestWithParam<Chamada> {};

TEST_P(LinhaDeComando, AnswersWithItsTextAndExitStatus) {
    const Chamada& c = GetParam();
    // argv[0] is the program name, as the shell would pass it.
    std::vector<std::string> palavras{"lurpago"};
    palavras.insert(palavras.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    // argv points into the strings of palavras, which must outlive the call to run.
    for (auto& p : palavras) argv.push_back(p.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int saida = run(static_cast<int>(argv.size()), argv.data());
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(saida, c.saida) << out << err;
    // rfind(prefix, 0) == 0 is a starts-with test. An empty prefix always matches, so "" means
    // that stream is not checked.
    EXPECT_EQ(out.rfind(c.inicioDaSaida, 0), 0u) << out;
    EXPECT_EQ(err.rfind(c.inicioDosErros, 0), 0u) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Uso, LinhaDeComando,
    ::testing::Values(
        Chamada{"Versao", {"--version"}, 0, "lurpago " LURPAGO_VERSION "\n", ""},
        Chamada{"Ajuda", {"--help"}, 0, "uso: lurpago [--ini ARQUIVO]", ""},
        Chamada{"SemArgumentos", {}, 2, "", "uso: lurpago [--ini ARQUIVO]"},
        Chamada{"SubcomandoDesconhecido", {"enviar"}, 2, "", "lurpago: subcomando desconhecido: enviar\nuso: lurpago"},
        Chamada{"AjudaDoGerar", {"gerar", "--help"}, 0, "uso: lurpago gerar --tipo", ""},
        Chamada{"OpcaoDesconhecidaMostraOUsoDoSubcomando", {"gerar", "--mes"}, 2, "",
                "lurpago gerar: falta o valor de --mes\nuso: lurpago gerar --tipo"},
        Chamada{"OpcaoRepetidaNoInfo", {"info", "--ini", "a", "--ini", "b"}, 2, "",
                "lurpago info: opção repetida: --ini\nuso: lurpago info"}),
    [](const auto& info) { return info.param.nome; });

// Every subcommand that takes an entity reads it with the same rule: digits only, before
// anything touches the database.
std::vector<Chamada> entidadesInvalidas() {
    // Apart from --entidade, each argument list is complete, so the entity is the only thing that
    // can fail.
    const std::vector<std::pair<std::string, std::vector<std::string>>> subcomandos = {
        {"Gerar", {"gerar", "--tipo", "MENSAL", "--mes", "01", "--pasta", "."}},
        {"Renumerar", {"renumerar", "--mes", "01"}},
        {"Configuracao", {"configuracao", "listar"}},
        {"Anexo", {"anexo", "--numero", "01", "--mes", "01", "--pdf", "a.pdf"}},
    };
    const std::vector<std::pair<std::string, std::string>> valores = {
        {"LetraDepoisDoNumero", "1x"}, {"DoisNumeros", "1 2"}, {"TextoDeSql", "1) OR (1=1"}, {"Negativa", "-1"}};
    std::vector<Chamada> chamadas;
    for (const auto& [sub, args] : subcomandos) {
        for (const auto& [nome, valor] : valores) {
            std::vector<std::string> completos = args;
            // --entidade goes last, after the subcommand's other options.
            completos.insert(completos.end(), {"--entidade", valor});
            // The test name joins subcommand and value, e.g. "GerarNegativa". args[0] is the
            // subcommand word that prefixes the error.
            chamadas.push_back({sub + nome, completos, 2, "", "lurpago " + args[0] + ": entidade inválida: " + valor});
        }
    }
    return chamadas;
}

INSTANTIATE_TEST_SUITE_P(EntidadeInvalida, LinhaDeComando, ::testing::ValuesIn(entidadesInvalidas()),
                         [](const auto& info) { return info.param.nome; });

}  // namespace
}  // namespace lurpa::cli
