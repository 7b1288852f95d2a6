#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/platform/file_lock.h"
#include "base/platform/system.h"
#include "db/paths.h"
#include "support/temp_dir.h"

namespace lurpa::platform {
namespace {

namespace fs = std::filesystem;

struct Fecha {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The death test's child runs this test again from its start: the lock file has a name both
// processes know, and the child's first lock is refused (the parent holds it).
TEST(TravaDeArquivoDeathTest, ASecondProcessCannotTakeTheLockUntilTheFirstReleasesIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, as on Windows
    const fs::path arquivo = fs::temp_directory_path() / "lurpa_trava_entre_processos.lock";
    auto primeira = std::make_unique<TravaDeArquivo>(arquivo);
    EXPECT_EXIT(std::_Exit(TravaDeArquivo(arquivo).obtida() ? 1 : 0), ::testing::ExitedWithCode(0), "")
        << "the second process took the lock";
    ASSERT_TRUE(primeira->obtida());
    EXPECT_FALSE(TravaDeArquivo(arquivo).obtida()) << "a second lock in the same process";
    primeira.reset();
    EXPECT_TRUE(TravaDeArquivo(arquivo).obtida()) << "the lock was not released";
    fs::remove(arquivo);
}

TEST(TravaDeArquivo, AFileThatCannotBeCreatedIsAnErrorNotALockHeldByAnother) {
    test::TempDir dir;
    const TravaDeArquivo trava(dir.path() / "nao_existe" / "x.lock");
    EXPECT_FALSE(trava.obtida());
    EXPECT_TRUE(trava.erro());
}

// Names a clerk gives folders and files: accents, cedillas, the symbols of Windows-1252.
TEST(NomesDeArquivo, AnAccentedNameRoundTripsThroughTheSystem) {
    test::TempDir dir;
    for (const std::string nome : {"Prefeitura de São João", "Relatório_AÇÃO_é_ü_€.txt", "ÁGUA BOA - ç.TXT"}) {
        SCOPED_TRACE(nome);
        const fs::path caminho = dir.path() / db::pathFromUtf8(nome);
        {
            std::unique_ptr<std::FILE, Fecha> f(abreArquivo(caminho, "wb"));
            ASSERT_TRUE(f);
            ASSERT_GE(std::fputs("conteúdo", f.get()), 0);
        }
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(dir.path()))
            nomes.push_back(db::utf8FromPath(e.path().filename()));
        EXPECT_EQ(nomes, std::vector<std::string>{nome});
        std::unique_ptr<std::FILE, Fecha> f(abreArquivo(dir.path() / db::pathFromUtf8(nomes.at(0)), "rb"));
        ASSERT_TRUE(f);
        char lido[32] = {};
        EXPECT_EQ(std::string(lido, std::fread(lido, 1, sizeof lido, f.get())), "conteúdo");
        f.reset();
        fs::remove(caminho);
    }
}

TEST(CaminhoDoPrograma, IsTheTestProgram) {
    const fs::path programa = caminhoDoPrograma();
    EXPECT_EQ(programa.stem(), "lurpa_tests");
    EXPECT_TRUE(fs::is_regular_file(programa));
}

}  // namespace
}  // namespace lurpa::platform
