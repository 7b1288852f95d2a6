/*
 * Checks gravaArquivoInteiro and leArquivoInteiro. A whole write replaces the file and leaves no
 * other name in the folder. Failures surface as std::system_error, whose Portuguese message names
 * the step and the path. The rename message for a folder in the way shows that the data goes to
 * another name first and is then moved over the target.
 */
#include "db/whole_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace lurpa::db {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> nomesEm(const fs::path& pasta) {
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
    return nomes;
}

// Only std::system_error is turned into its message; any other exception propagates and fails the
// test, and an action with no error gives "nenhum erro".
std::string mensagemDe(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::system_error& e) {
        return e.what();
    }
    return "nenhum erro";
}

TEST(ArquivoInteiro, WritesAndReadsBackEveryByte) {
    const test::TempDir dir;
    // Built with an explicit length so the embedded NUL stays among the six bytes.
    const std::string bytes("a\0b\r\n\xE7", 6);
    gravaArquivoInteiro(dir.path() / "x.pdf", bytes);
    // The second, longer write must fully replace the first, not append to it.
    gravaArquivoInteiro(dir.path() / "x.pdf", bytes + bytes);  // replaced
    EXPECT_EQ(leArquivoInteiro(dir.path() / "x.pdf"), bytes + bytes);
    EXPECT_EQ(nomesEm(dir.path()), std::vector<std::string>{"x.pdf"});
}

// A failed write leaves neither a cut file nor its temporary one, and says why in Portuguese.
TEST(ArquivoInteiro, AFullDiskLeavesNothingAndSaysSo) {
    LURPA_DISCO_PEQUENO(disco);
    const fs::path arquivo = disco.pasta() / "relatorio.pdf";
    EXPECT_EQ(mensagemDe([&] { gravaArquivoInteiro(arquivo, std::string(100'000, 'x')); }),
              "Erro ao gravar o arquivo \"" + arquivo.string() + "\": Não há espaço livre no disco");
    EXPECT_TRUE(nomesEm(disco.pasta()).empty());
}

TEST(ArquivoInteiro, AFolderWhereAFileWasExpected) {
    const test::TempDir dir;
    fs::create_directory(dir.path() / "x.pdf");
    EXPECT_EQ(mensagemDe([&] { gravaArquivoInteiro(dir.path() / "x.pdf", "pdf"); }),
              "Erro ao renomear o arquivo \"" + (dir.path() / "x.pdf").string() +
                  "\": O caminho é uma pasta, não um arquivo");
    EXPECT_EQ(mensagemDe([&] { leArquivoInteiro(dir.path() / "x.pdf"); }),
              "Erro ao ler o arquivo \"" + (dir.path() / "x.pdf").string() + "\": O caminho é uma pasta, não um arquivo");
    // The failed rename left the folder as it was and no temporary beside it.
    EXPECT_EQ(nomesEm(dir.path()), std::vector<std::string>{"x.pdf"});
}

}  // namespace
}  // namespace lurpa::db
