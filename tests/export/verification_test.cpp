/*
 * Checks the delivery-file verifier. layoutsDoNome picks the layouts a file name can belong to.
 * verificaCaminho takes a folder, a single file or a zip and returns one result per file, each
 * with its name, ok() and its problems, or throws ErroDeLeitura when it finds nothing it can read.
 * The last test builds its input with FileWriter, so the verifier is held to what the writer
 * produces, and then spoils a copy to see it caught.
 */
#include "export/verification.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "db/paths.h"
#include "export/delivery_files.h"
#include "export/engine/file_writer.h"
#include "export/engine/recording_observer.h"
#include "export/engine/test_layout.h"
#include "export/engine/validation_log.h"
#include "export/generator_table.h"
#include "support/temp_dir.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

// The name gives the layout: the code, then two or four digits or none, "_LOA" for planning.
TEST(Verificacao, LayoutFromTheFilesName) {
    // Planning shares the test layout's code "AAA", and "AAAB" begins with it, so the cases show
    // that a name's code is matched whole and not as a prefix.
    constexpr LayoutArquivo kPlanejamento{"AAA", Entrega::Planejamento, 10, test::kRegistrosDeTeste};
    constexpr LayoutArquivo kOutro{"AAAB", Entrega::Mensal, 10, test::kRegistrosDeTeste};
    const LayoutArquivo* const layouts[] = {&kPlanejamento, &test::kLayoutDeTeste, &kOutro};
    // Case is ignored in code and extension, and a folder in the name is ignored. Three digits, a
    // non-digit, no extension or another extension match nothing. The expected order puts the test
    // layout before planning, though the array lists planning first.
    const std::vector<std::pair<const char*, std::vector<const LayoutArquivo*>>> casos = {
        {"AAA0318.txt", {&test::kLayoutDeTeste, &kPlanejamento}},
        {"aaa0318.TXT", {&test::kLayoutDeTeste, &kPlanejamento}},
        {"AAA.TXT", {&test::kLayoutDeTeste, &kPlanejamento}},
        {"pasta/AAA18_LOA.txt", {&kPlanejamento}},
        {"AAA_loa.txt", {&kPlanejamento}},
        {"AAAB0318.txt", {&kOutro}},
        {"AAA318.txt", {}},
        {"AAA03X8.txt", {}},
        {"AAA0318", {}},
        {"AAA0318.csv", {}},
        {"BBB0318.txt", {}},
    };
    for (const auto& [nome, esperado] : casos) EXPECT_EQ(layoutsDoNome(nome, layouts), esperado) << nome;
}

TEST(Verificacao, PathsThatCannotBeChecked) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "vazia");
    fs::create_directories(dir.path() / "sem_txt");
    std::ofstream(dir.path() / "sem_txt" / "relatorio.pdf") << "%PDF";
    // A missing file, a missing zip, an empty folder and a folder with no .txt all throw rather
    // than returning an empty list.
    for (const char* caminho : {"nao_existe", "nao_existe.zip", "vazia", "sem_txt"})
        EXPECT_THROW(verificaCaminho(dir.path() / caminho, todosOsLayouts()), ErroDeLeitura) << caminho;
}

TEST(VerificacaoDeZip, AFileNamedLikeAnArchiveThatIsNoneCannotBeChecked) {
    test::TempDir dir;
    // Only the extension says zip, so reading this text as an archive must fail as a read error.
    std::ofstream(dir.path() / "quebrado.zip") << "não é um zip";
    EXPECT_THROW(verificaCaminho(dir.path() / "quebrado.zip", todosOsLayouts()), ErroDeLeitura);
}

// What the writer wrote into a folder whose name has accents (a clerk's "Entregas de São
// João") passes the check as a folder and file by file; a copy cut short does not.
TEST(Verificacao, TheWritersFilesInAFolderWithAccentsPassAsAFolderAndOneByOne) {
    test::TempDir dir;
    const fs::path pasta = dir.path() / db::pathFromUtf8("Entregas de São João");
    fs::create_directories(pasta);
    test::RecordingObserver observador;
    ValidationLog log(observador);
    const std::atomic<bool> cancela{false};
    FileWriter writer(observador, log, cancela);
    writer.iniciaRun(pasta, 1);
    writer.Criar_Arquivo(test::kLayoutDeTeste, "AAA0318.txt");
    writer.grava(test::kRegistroDeTeste, {"çã"});
    writer.grava(test::kRegistroDeTeste, {"É"});
    writer.Fechar_Arquivo();
    // An empty log shows the writer reported nothing, so any problem found later comes from the
    // verifier.
    ASSERT_TRUE(log.vazio());

    const LayoutArquivo* const layouts[] = {&test::kLayoutDeTeste};
    const auto daPasta = verificaCaminho(pasta, layouts);
    ASSERT_EQ(daPasta.size(), 1u);
    EXPECT_EQ(daPasta[0].nome, "AAA0318.txt");
    EXPECT_TRUE(daPasta[0].ok()) << textoDoProblema(daPasta[0].problemas.at(0));
    const auto doArquivo = verificaCaminho(pasta / "AAA0318.txt", layouts);
    ASSERT_EQ(doArquivo.size(), 1u);
    EXPECT_TRUE(doArquivo[0].ok());

    std::ifstream original(pasta / "AAA0318.txt", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(original), {}};
    // Everything else stays the writer's output byte for byte, so the line ending alone must make
    // the copy fail.
    bytes.erase(bytes.find("\r\n"), 1);  // the first line loses its CR
    std::ofstream(pasta / "AAA0418.txt", std::ios::binary) << bytes;
    const auto comACopia = verificaCaminho(pasta, layouts);
    ASSERT_EQ(comACopia.size(), 2u);
    // Results come in name order, AAA0318 before AAA0418, and the original still passes beside the
    // spoiled copy.
    EXPECT_TRUE(comACopia[0].ok());
    EXPECT_EQ(comACopia[1].nome, "AAA0418.txt");
    EXPECT_FALSE(comACopia[1].ok());
}

}  // namespace
}  // namespace lurpa::exporter
