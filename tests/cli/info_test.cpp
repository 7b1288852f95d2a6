#include "cli/info.h"

#include <gtest/gtest.h>

#include "db/paths.h"
#include "db/tdm.h"
#include "support/recording_messenger.h"
#include "support/tavu_installation.h"

namespace lurpa::cli {
namespace {

namespace fs = std::filesystem;

class InfoTest : public ::testing::Test {
protected:
    InfoTest() { tavu_.db().execute("insert into cadcli (mexer, est) values ('2018', 'GO')"); }

    int info(const fs::path& ini) {
        testing::internal::CaptureStdout();
        const int status = cli::info({"--ini", db::utf8FromPath(ini)});
        out_ = testing::internal::GetCapturedStdout();
        return status;
    }

    test::TavuInstallation tavu_;
    test::RecordingMessenger boxes_;
    std::string out_;
};

TEST_F(InfoTest, StartsUpAndTellsYearStateAndClassification) {
    ASSERT_EQ(info(tavu_.iniFile()), 0) << out_;
    EXPECT_NE(out_.find("Exercício: 2018\n"), std::string::npos) << out_;
    EXPECT_NE(out_.find("Estado: GO\n"), std::string::npos);
    EXPECT_NE(out_.find("Novo ementário da receita: sim\n"), std::string::npos);
    EXPECT_NE(out_.find("Base de dados: " + db::utf8FromPath(tavu_.databaseFile())), std::string::npos);
    EXPECT_NE(out_.find("Versão: 8.21.25.43"), std::string::npos);
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(InfoTest, MissingReferenceDatabaseEndsTheProgramWithItsMessage) {
    fs::remove(tavu_.folder() / "TABDEF" / "TCE_PCASP.FDB");
    EXPECT_EQ(info(tavu_.iniFile()), 2);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].title, "Erro na Base de Dados");
    EXPECT_EQ(boxes_.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(boxes_.shown[0].text,
              "Base de Dados do PCASP (TCE_PCASP.FDB) não encontrada na pasta TABDEF!!! O Sistema será finalizado.");
}

TEST_F(InfoTest, UnreachableDatabaseGivesTheConnectionFailure) {
    EXPECT_EQ(info(tavu_.folder() / "no_such.ini"), 2);  // a missing INI reads as empty
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text.rfind("Erro ao Conectar!!!\rErro: ", 0), 0u) << boxes_.shown[0].text;
}

TEST(CaptionForm, CarriesTheVersion) { EXPECT_EQ(db::TDM::CaptionForm(), "LURPA GO (8.21.25.43)"); }

}  // namespace
}  // namespace lurpa::cli
