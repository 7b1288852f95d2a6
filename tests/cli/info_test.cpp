/*
 * Tests the `info` command. It opens the installation named by --ini, prints the year, state,
 * revenue classification, database path and version, and returns 0. Each startup failure instead
 * returns 2 and shows exactly one error box. The failures covered are a missing reference database
 * in TABDEF, an unreachable database folder, a missing or invalid INI file, and a database whose
 * year differs from the INI. The fixture seeds cadcli with year 2018 and state GO. Its info helper
 * captures standard output into out_.
 */
#include "cli/info.h"

#include <gtest/gtest.h>

#include <fstream>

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
    // Collects the boxes shown while the fixture lives; tests read their title, kind and text from
    // shown.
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
    // A successful start shows no box at all.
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
    const fs::path ini = tavu_.folder() / "outro.ini";
    // This INI points the database at a folder that does not exist and leaves the server empty.
    std::ofstream(ini) << "[TAVU]\nAno=2018\nServidor=\nCaminho_Base_Dados=" << db::utf8FromPath(tavu_.folder())
                       << "/nao_existe/\n";
    EXPECT_EQ(info(ini), 2);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    // the database it looked for, and where to correct it
    const std::string& texto = boxes_.shown[0].text;
    // rfind with position 0 matches only at the start, so this checks the prefix. The box text
    // separates its parts with \r.
    EXPECT_EQ(texto.rfind("Erro ao Conectar!!!\rNão foi possível abrir a base de dados \"", 0), 0u) << texto;
    EXPECT_NE(texto.find("/nao_existe/"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\rConfira no arquivo INI \"" + db::utf8FromPath(ini) +
                         "\" a pasta da base de dados (Caminho_Base_Dados) e o servidor (Servidor).\rErro: "),
              std::string::npos)
        << texto;
}

TEST_F(InfoTest, AMissingOrInvalidIniFileIsNamedAsSuch) {
    const fs::path vazio = tavu_.folder() / "vazio.ini";
    // The empty file and the one holding only [OUTRA] both lack Ano under [TAVU] and get the same
    // message. The missing file gets a message of its own.
    std::ofstream(vazio) << "";
    const fs::path semSecao = tavu_.folder() / "sem_secao.ini";
    std::ofstream(semSecao) << "[OUTRA]\nAno=2018\n";
    const struct {
        fs::path ini;
        std::string mensagem;
    } casos[] = {
        {tavu_.folder() / "no_such.ini", "Arquivo INI \"" + db::utf8FromPath(tavu_.folder() / "no_such.ini") +
                                             "\" não encontrado!!!"},
        {vazio, "Arquivo INI \"" + db::utf8FromPath(vazio) +
                    "\" inválido: informe o exercício (Ano) na seção [TAVU]!!!"},
        {semSecao, "Arquivo INI \"" + db::utf8FromPath(semSecao) +
                       "\" inválido: informe o exercício (Ano) na seção [TAVU]!!!"},
    };
    for (const auto& c : casos) {
        // Cleared per case so that each case must show exactly one box of its own.
        boxes_.shown.clear();
        EXPECT_EQ(info(c.ini), 2);
        ASSERT_EQ(boxes_.shown.size(), 1u);
        EXPECT_EQ(boxes_.shown[0].text, c.mensagem);
    }
}

TEST_F(InfoTest, ADatabaseOfAnotherYearIsRefused) {
    // The database now claims 2019 while the INI still says 2018, so startup refuses it.
    tavu_.db().execute("update cadcli set mexer = '2019'", {});
    EXPECT_EQ(info(tavu_.iniFile()), 2);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_NE(boxes_.shown[0].text.find("é do exercício 2019, mas o arquivo INI indica o exercício 2018"),
              std::string::npos)
        << boxes_.shown[0].text;
}

TEST(CaptionForm, CarriesTheVersion) { EXPECT_EQ(db::TDM::CaptionForm(), "LURPA GO (8.21.25.43)"); }

}  // namespace
}  // namespace lurpa::cli
