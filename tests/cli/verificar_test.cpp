/*
 * Tests the `verificar` command, which checks a delivery's text files given as a folder, a single
 * file or a ZIP. It prints one line per file, the problems under it, and a closing summary. The
 * fixture's verificar helper captures standard output and standard error into saida_ and erros_;
 * the path overload passes that path as the only argument. Status is 0 with no problems, 1 when a
 * file has problems and 2 when the path cannot be checked, while bad arguments throw UsageError.
 * Damaged copies of the demo delivery are built in a TempDir.
 */
#include "cli/verificar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <iterator>

#include "cli/cli.h"
#include "cli/options.h"
#include "db/paths.h"
#include "export/engine/archive.h"
#include "support/demo_delivery.h"
#include "support/temp_dir.h"

namespace lurpa::cli {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF endings intact, which the line-ending checks and byte comparisons depend
// on.
std::string le(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class VerificarTest : public ::testing::Test {
protected:
    int verificar(const std::vector<std::string>& args) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = cli::verificar(args);
        saida_ = testing::internal::GetCapturedStdout();
        erros_ = testing::internal::GetCapturedStderr();
        return status;
    }
    int verificar(const fs::path& caminho) { return verificar(std::vector<std::string>{db::utf8FromPath(caminho)}); }

    test::TempDir dir_;
    std::string saida_, erros_;
};

TEST_F(VerificarTest, TheDemosDeliveryPassesAsAFolderAndAsItsArchive) {
    // Files are reported in sorted name order, each as "name: OK", followed by the count summary.
    auto nomes = test::arquivosDaEntregaDeJaneiro();
    std::sort(nomes.begin(), nomes.end());
    std::string tudoCerto;
    for (const auto& nome : nomes) tudoCerto += nome + ": OK\n";
    const std::string resumo = std::to_string(nomes.size()) + " arquivos verificados, sem problemas.\n";
    tudoCerto += resumo;
    EXPECT_EQ(verificar(test::demoDelivery()), 0);
    EXPECT_EQ(saida_, tudoCerto);
    // For the ZIP, only one member line and the summary are checked.
    EXPECT_EQ(verificar(test::demoDelivery() / "NORVA_MENSAL_1_01.zip"), 0);
    EXPECT_NE(saida_.find("TRB0118.txt: OK\n"), std::string::npos) << saida_;
    EXPECT_NE(saida_.find(resumo), std::string::npos) << saida_;
}

TEST_F(VerificarTest, AnArchiveWithADamagedFileExitsWithOneAndIsNotRewritten) {
    std::string trb = le(test::demoDelivery() / "TRB0118.txt");
    // Index 11 is the third character of the Agência field, which starts at position 10 counting
    // from 1; hence "12A4" in the report.
    trb[11] = 'A';  // the bank branch of the first record
    std::ofstream(dir_.path() / "TRB0118.txt", std::ios::binary) << trb;
    fs::copy_file(test::demoDelivery() / "IDE.TXT", dir_.path() / "IDE.TXT");
    const fs::path zip = dir_.path() / "NORVA_MENSAL_1_01.zip";
    ASSERT_TRUE(exporter::ZIP({db::utf8FromPath(dir_.path() / "IDE.TXT"), db::utf8FromPath(dir_.path() / "TRB0118.txt")},
                              db::utf8FromPath(zip), false)
                    .ok);
    // Contents and modification time are taken so the test can show that verifying does not
    // rewrite the archive.
    const std::string antes = le(zip);
    const auto hora = fs::last_write_time(zip);

    EXPECT_EQ(verificar(zip), 1);
    EXPECT_EQ(saida_,
              "IDE.TXT: OK\n"
              "TRB0118.txt: 1 problema\n"
              "  linha 1, posição 10, campo \"Agência\": campo numérico com outro caractere que dígito; "
              "encontrado \"12A4\"\n"
              "2 arquivos verificados, 1 com problemas.\n");
    EXPECT_EQ(le(zip), antes);
    EXPECT_EQ(fs::last_write_time(zip), hora);
}

TEST_F(VerificarTest, ProblemsBeyondFiftyAreCounted) {
    // the first record sixty times, ended by LF alone, and no trailer: 1 + 59 * 2 + 1 problems
    const std::string trb = le(test::demoDelivery() / "TRB0118.txt");
    // Keeps the first record up to its CR and ends it with a bare LF.
    const std::string primeira = trb.substr(0, trb.find('\r')) + "\n";
    std::string danificado;
    for (int i = 0; i < 60; ++i) danificado += primeira;
    std::ofstream(dir_.path() / "TRB0118.txt", std::ios::binary) << danificado;

    EXPECT_EQ(verificar(dir_.path() / "TRB0118.txt"), 1);
    EXPECT_EQ(saida_.substr(0, saida_.find('\n')), "TRB0118.txt: 120 problemas");
    EXPECT_NE(saida_.find("\n  linha 25, posição 72, campo \"Sequencial\": o número da linha deve ser 000025; "
                          "encontrado \"000001\"\n  linha 26: a linha termina com LF sem CR\n"
                          "  ... e mais 70 problemas\n1 arquivo verificado, 1 com problemas.\n"),
              std::string::npos)
        << saida_;
}

TEST_F(VerificarTest, BadUseAndPathsThatCannotBeCheckedExitWithTwo) {
    // No path, an option instead of a path, and two paths are all usage errors.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"--tudo"}, {"a.txt", "b.txt"}})
        EXPECT_THROW(cli::verificar(args), UsageError) << (args.empty() ? "" : args[0]);

    // An empty folder has nothing to check: status 2, nothing on standard output, and a message on
    // standard error.
    fs::create_directories(dir_.path() / "vazia");
    EXPECT_EQ(verificar(dir_.path() / "vazia"), 2);
    EXPECT_EQ(saida_, "");
    EXPECT_NE(erros_.find("lurpago verificar: a pasta "), std::string::npos) << erros_;
    EXPECT_EQ(verificar(dir_.path() / "nao_existe.zip"), 2);
    EXPECT_NE(erros_.find("caminho não encontrado"), std::string::npos) << erros_;

    // Through cli::run, a usage error becomes status 2, printed as the message followed by
    // kUsoDoVerificar.
    const char* argv[] = {"lurpago", "verificar"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(cli::run(2, const_cast<char**>(argv)), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("lurpago verificar: informe o arquivo, a pasta ou o ZIP a verificar\n") + kUsoDoVerificar);
    // --help is not an error: status 0, with the usage text on standard output.
    EXPECT_EQ(verificar(std::vector<std::string>{"--help"}), 0);
    EXPECT_EQ(saida_.rfind("uso: lurpago verificar CAMINHO\n", 0), 0u) << saida_;
}

}  // namespace
}  // namespace lurpa::cli
