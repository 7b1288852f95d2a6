/*
 * Tests the helpers that turn INI settings into folders. resolveCaminhoDB computes the folder for
 * a kind code from a parsed IniFile. CaminhoDB does the same from a file or an IniFile and also
 * creates the workstation TABDEF folder. perUserFolder and camIniUsuario choose, and fill when
 * needed, a per-user copy of the INI, and two more helpers read the environment and the
 * executable's folder. The parameterized cases cover server mode, where a Servidor key is present,
 * and local mode, where it is absent; the disk tests work only inside a temporary directory.
 */
#include "db/paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/platform/system.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace lurpa::db {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CR LF of the INI texts byte for byte.
void writeFile(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The example installation: a Windows database server shared with the workstations.
const std::string kServerIni =
    "[TAVU]\r\nAno=2018\r\nServidor=dbserver\r\nCaminho_Base_Dados=C:\\TAVU_8\\\r\n"
    "Diretorio_Servidor=\\\\dbserver\\TAVU_8\\\r\n";

struct FolderCase {
    const char* what;
    std::string ini;
    const char* tipo;
    char localSeparator;
    const char* expected;
};

// Puts the kind next to the description in failure output.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.what << " (" << c.tipo << ")"; }

class CaminhoDBTest : public ::testing::TestWithParam<FolderCase> {};

// Kinds B and D give year folders and TB and TD give TABDEF folders; the kind ignores letter case,
// so tb acts as TB.
TEST_P(CaminhoDBTest, ResolvesTheFolderOfTheKind) {
    const FolderCase& c = GetParam();
    // The third argument is this machine's separator; paths on the database server take their
    // separator from the server settings instead.
    EXPECT_EQ(resolveCaminhoDB(c.tipo, IniFile::parse(c.ini), c.localSeparator), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ServerMode, CaminhoDBTest,
    ::testing::Values(
        FolderCase{"database server's year folder", kServerIni, "B", '\\', "dbserver:C:\\TAVU_8\\ARQ2018\\"},
        FolderCase{"database server's TABDEF", kServerIni, "TB", '\\', "dbserver:C:\\TAVU_8\\TABDEF\\"},
        FolderCase{"shared year folder", kServerIni, "D", '\\', "\\\\dbserver\\TAVU_8\\ARQ2018\\"},
        FolderCase{"shared TABDEF", kServerIni, "TD", '\\', "\\\\dbserver\\TAVU_8\\TABDEF\\"},
        FolderCase{"kind in lower case", kServerIni, "tb", '\\', "dbserver:C:\\TAVU_8\\TABDEF\\"},
        FolderCase{"a POSIX workstation keeps the server's separator for server paths", kServerIni, "B", '/',
                   "dbserver:C:\\TAVU_8\\ARQ2018\\"},
        FolderCase{"year of five characters: the folder uses it whole",
                   "[TAVU]\nAno=20189\nServidor=dbserver\nCaminho_Base_Dados=C:\\TAVU_8\\\n", "B", '\\',
                   "dbserver:C:\\TAVU_8\\ARQ20189\\"},
        FolderCase{"Linux server",
                   "[TAVU]\nAno=2018\nServidor=dbserver\nSO_Servidor=LINUX\nCaminho_Base_Dados=/opt/TAVU_8/\n", "B",
                   '\\', "dbserver:/opt/TAVU_8/ARQ2018/"},
        FolderCase{"Linux server's TABDEF",
                   "[TAVU]\nServidor=dbserver\nSO_Servidor=LINUX\nCaminho_Base_Dados=/opt/TAVU_8/base/\n", "TB",
                   '\\', "dbserver:/opt/TAVU_8/TABDEF/"},
        FolderCase{"'linux' in lower case keeps the backslash",
                   "[TAVU]\nAno=2018\nServidor=dbserver\nSO_Servidor=linux\nCaminho_Base_Dados=/opt/TAVU_8/\n", "B",
                   '/', "dbserver:/opt/TAVU_8/ARQ2018\\"},
        FolderCase{"server's TABDEF on its own server, name written TAVU_8",
                   "[TAVU]\nServidor=dbserver\nServidorTABDEF=tabserver\nCaminho_Base_Dados=D:\\sis\\tavu_8\\b\\\n",
                   "TB", '\\', "tabserver:D:\\sis\\TAVU_8\\TABDEF\\"},
        FolderCase{"TABDEF folder of its own is used uncut",
                   "[TAVU]\nServidor=dbserver\nCaminho_Base_Dados=C:\\TAVU_8\\\n"
                   "Caminho_Base_Dados_TABDEF=E:\\ref\\tavu_8\\x\n",
                   "TB", '\\', "dbserver:E:\\ref\\tavu_8\\x\\TABDEF\\"},
        FolderCase{"workstation's TABDEF of its own",
                   kServerIni + "Diretorio_Servidor_TABDEF=\\\\tabserver\\Tavu_8\\dados\\\r\n", "TD", '\\',
                   "\\\\tabserver\\TAVU_8\\TABDEF\\"},
        FolderCase{"blank workstation's TABDEF falls back", kServerIni + "Diretorio_Servidor_TABDEF=   \r\n", "TD",
                   '\\', "\\\\dbserver\\TAVU_8\\TABDEF\\"},
        FolderCase{"POSIX workstation: local separator, letter case kept",
                   "[TAVU]\nAno=2018\nServidor=dbserver\nCaminho_Base_Dados=C:\\TAVU_8\\\n"
                   "Diretorio_Servidor=/mnt/dbserver/tavu_8/\n",
                   "TD", '/', "/mnt/dbserver/tavu_8/TABDEF/"},
        FolderCase{"POSIX workstation's year folder",
                   "[TAVU]\nAno=2018\nServidor=dbserver\nDiretorio_Servidor=/mnt/dbserver/tavu_8/\n", "D", '/',
                   "/mnt/dbserver/tavu_8/ARQ2018/"}),
    [](const auto& info) { return lurpa::test::nomeDoCaso(info.param.what, info.index); });

// Without Servidor every kind is local: D and TD equal B and TB, and neither Diretorio_Servidor
// nor SO_Servidor matters. With '/' as the separator the TAVU_8 segment keeps its letter case. A
// path without that segment is used whole and gets its missing final separator, so C:\CONTAB gives
// C:\CONTAB\TABDEF\.
INSTANTIATE_TEST_SUITE_P(
    LocalMode, CaminhoDBTest,
    ::testing::Values(
        FolderCase{"year folder", "[TAVU]\nAno=2018\nCaminho_Base_Dados=D:\\sistemas\\tavu_8\\\n", "B", '\\',
                   "D:\\sistemas\\tavu_8\\ARQ2018\\"},
        FolderCase{"workstation's year folder is the same",
                   "[TAVU]\nAno=2018\nCaminho_Base_Dados=D:\\sistemas\\tavu_8\\\nDiretorio_Servidor=X:\\\n", "D",
                   '\\', "D:\\sistemas\\tavu_8\\ARQ2018\\"},
        FolderCase{"TABDEF cut after TAVU_8, written TAVU_8",
                   "[TAVU]\nCaminho_Base_Dados=D:\\sistemas\\tavu_8\\\n", "TB", '\\', "D:\\sistemas\\TAVU_8\\TABDEF\\"},
        FolderCase{"workstation's TABDEF is the same", "[TAVU]\nCaminho_Base_Dados=D:\\sistemas\\tavu_8\\\n", "TD",
                   '\\', "D:\\sistemas\\TAVU_8\\TABDEF\\"},
        FolderCase{"no TAVU_8 in the path: used whole", "[TAVU]\nCaminho_Base_Dados=C:\\CONTAB\n", "TB", '\\',
                   "C:\\CONTAB\\TABDEF\\"},
        FolderCase{"SO_Servidor does not matter without a server",
                   "[TAVU]\nAno=2018\nSO_Servidor=LINUX\nCaminho_Base_Dados=C:\\TAVU_8\\\n", "B", '\\',
                   "C:\\TAVU_8\\ARQ2018\\"},
        FolderCase{"POSIX year folder", "[TAVU]\nAno=2018\nCaminho_Base_Dados=/opt/tavu_8/\n", "B", '/',
                   "/opt/tavu_8/ARQ2018/"},
        FolderCase{"POSIX TABDEF keeps the letter case", "[TAVU]\nCaminho_Base_Dados=/opt/tavu_8/base/\n", "TB",
                   '/', "/opt/tavu_8/TABDEF/"},
        FolderCase{"POSIX TABDEF without TAVU_8", "[TAVU]\nCaminho_Base_Dados=/srv/contab\n", "TD", '/',
                   "/srv/contab/TABDEF/"}),
    [](const auto& info) { return lurpa::test::nomeDoCaso(info.param.what, info.index); });

TEST(CaminhoDBKindTest, RefusesAnUnknownKind) {
    // Both an unknown kind and an empty kind throw invalid_argument, through either entry point.
    EXPECT_THROW(resolveCaminhoDB("X", IniFile::parse(kServerIni)), std::invalid_argument);
    EXPECT_THROW(CaminhoDB("", IniFile::parse(kServerIni)), std::invalid_argument);
}

class CaminhoDBDiskTest : public ::testing::Test {
protected:
    // Builds a server-mode INI whose workstation folder is the given path plus the local
    // separator, so TD resolves inside the temporary directory.
    IniFile serverIniWithWorkstationFolder(const fs::path& folder) const {
        return IniFile::parse("[TAVU]\nServidor=dbserver\nDiretorio_Servidor=" + utf8FromPath(folder) +
                              kLocalSeparator + "\n");
    }
    test::TempDir dir_;
};

TEST_F(CaminhoDBDiskTest, WorkstationTabdefIsCreatedWithItsParents) {
    // TD creates a/TAVU_8/TABDEF together with its missing parents. The repeated call below shows
    // that a folder that already exists is returned again, not reported as an error.
    const std::string folder = CaminhoDB("TD", serverIniWithWorkstationFolder(dir_.path() / "a" / "TAVU_8"));
    EXPECT_EQ(folder, utf8FromPath(dir_.path() / "a" / "TAVU_8" / "TABDEF") + kLocalSeparator);
    EXPECT_TRUE(fs::is_directory(dir_.path() / "a" / "TAVU_8" / "TABDEF"));
    EXPECT_EQ(CaminhoDB("TD", serverIniWithWorkstationFolder(dir_.path() / "a" / "TAVU_8")), folder);
}

TEST_F(CaminhoDBDiskTest, WorkstationTabdefThatCannotBeCreatedIsAnError) {
    // A plain file named arquivo makes creating any folder beneath it fail.
    writeFile(dir_.path() / "arquivo", "");
    const std::string folder = utf8FromPath(dir_.path() / "arquivo" / "TABDEF") + kLocalSeparator;
    try {
        CaminhoDB("td", serverIniWithWorkstationFolder(dir_.path() / "arquivo"));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message is fixed text followed by the full folder, trailing separator included.
        EXPECT_EQ(std::string(e.what()), "Não é possível criar o diretório: " + folder);
    }
}

TEST_F(CaminhoDBDiskTest, LocalModeCreatesNothing) {
    // No Servidor key here, so this is local mode and TD is only computed.
    const IniFile ini = IniFile::parse("[TAVU]\nCaminho_Base_Dados=" + utf8FromPath(dir_.path()) + "/\n");
    EXPECT_EQ(CaminhoDB("TD", ini, '/'), utf8FromPath(dir_.path()) + "/TABDEF/");
    EXPECT_FALSE(fs::exists(dir_.path() / "TABDEF"));
}

TEST_F(CaminhoDBDiskTest, ReadsTheIniFileOnEveryCall) {
    const fs::path ini = dir_.path() / "tavu.ini";
    writeFile(ini, "[TAVU]\nAno=2018\nCaminho_Base_Dados=/dados/\n");
    EXPECT_EQ(CaminhoDB("B", ini, '/'), "/dados/ARQ2018/");
    writeFile(ini, "[TAVU]\nAno=2019\nCaminho_Base_Dados=/dados/\n");
    EXPECT_EQ(CaminhoDB("B", ini, '/'), "/dados/ARQ2019/");
    // With no INI every key is empty, leaving no base folder and no year, just ARQ and the
    // separator.
    EXPECT_EQ(CaminhoDB("B", dir_.path() / "nada.ini", '/'), "ARQ/");
}

TEST(PerUserFolderTest, SeparatorFollowsAppData) {
    // Two fixed folder names are appended with whichever separator the APPDATA value already uses;
    // an empty or blank APPDATA gives an empty result.
    EXPECT_EQ(perUserFolder("C:\\Users\\ana\\AppData\\Roaming"), "C:\\Users\\ana\\AppData\\Roaming\\Brevant\\TAVU_8\\");
    EXPECT_EQ(perUserFolder("C:/Users/ana/AppData/Roaming"), "C:/Users/ana/AppData/Roaming/Brevant/TAVU_8/");
    EXPECT_EQ(perUserFolder("/home/ana/.config"), "/home/ana/.config/Brevant/TAVU_8/");
    EXPECT_EQ(perUserFolder(""), "");
    EXPECT_EQ(perUserFolder("  "), "");
}

// The program's folder holds TAVU.INI; APPDATA points into the test's folder.
class CamIniUsuarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the program folder exists at first; the appdata folder is left for camIniUsuario to
        // create.
        fs::create_directories(programDir());
        appData_ = utf8FromPath(dir_.path() / "appdata");
    }
    fs::path programDir() const { return dir_.path() / "programa"; }
    std::string programFolder() const { return utf8FromPath(programDir()) + kLocalSeparator; }
    std::string userFolder() const { return perUserFolder(appData_); }
    void writeProgramIni(std::string_view terminalServices, std::string_view name = "TAVU.INI") {
        writeFile(programDir() / name, "[TAVU]\r\nAno=2018\r\nTERMINAL_SERVICES=" + std::string(terminalServices) + "\r\n");
    }
    std::string resolve(bool substituir = false) const {
        // Passes the INI name, the replace flag, the program folder and the APPDATA value, and
        // gets back the folder whose INI should be used.
        return camIniUsuario("TAVU.INI", substituir, utf8FromPath(programDir()), appData_);
    }

    test::TempDir dir_;
    std::string appData_;
};

TEST_F(CamIniUsuarioTest, PerUserModeFollowsTerminalServices) {
    const struct {
        const char* value;
        bool perUser;
    } cases[] = {{"S", true}, {" S ", true}, {"\tS", true}, {"N", false}, {"", false}, {"s", false}, {"SIM", false}};
    for (const auto& c : cases) {
        // Clearing appdata on each round means that any copy found afterwards was made by this
        // call.
        fs::remove_all(dir_.path() / "appdata");
        writeProgramIni(c.value);
        EXPECT_EQ(resolve(), c.perUser ? userFolder() : programFolder()) << '"' << c.value << '"';
        // The user copy exists exactly in the cases that resolve to the user folder.
        EXPECT_EQ(fs::exists(fs::path(userFolder()) / "TAVU.INI"), c.perUser) << '"' << c.value << '"';
    }
}

TEST_F(CamIniUsuarioTest, CopiesTheProgramsIniOnce) {
    writeProgramIni("S");
    ASSERT_EQ(resolve(), userFolder());
    // The copy is byte for byte the program's INI.
    EXPECT_EQ(fileText(fs::path(userFolder()) / "TAVU.INI"), fileText(programDir() / "TAVU.INI"));
}

TEST_F(CamIniUsuarioTest, NeverOverwritesTheUsersCopy) {
    writeProgramIni("S");
    fs::create_directories(userFolder());
    // A user copy whose name is in lower case already exists, with content different from the
    // program's.
    writeFile(fs::path(userFolder()) / "tavu.ini", "[TAVU]\nAno=2019\n");
    // Even with substituir true, the user's copy is left as it is and no second copy with the
    // upper-case name appears beside it.
    for (bool substituir : {false, true}) {
        EXPECT_EQ(resolve(substituir), userFolder());
        EXPECT_EQ(fileText(fs::path(userFolder()) / "tavu.ini"), "[TAVU]\nAno=2019\n");
        const fs::directory_iterator copias{fs::path(userFolder())};  // no "TAVU.INI" beside it
        EXPECT_EQ(std::distance(fs::begin(copias), fs::end(copias)), 1);
    }
}

TEST_F(CamIniUsuarioTest, ProgramsFolderWhenThereIsNoPerUserFolder) {
    writeProgramIni("S");
    writeFile(dir_.path() / "arquivo", "");
    // When the per-user folder cannot be created, or APPDATA is empty, the program folder is the
    // answer.
    EXPECT_EQ(camIniUsuario("TAVU.INI", false, programFolder(), utf8FromPath(dir_.path() / "arquivo")), programFolder())
        << "APPDATA under a file: the folder cannot be created";
    EXPECT_EQ(camIniUsuario("TAVU.INI", false, programFolder(), ""), programFolder()) << "no APPDATA";
}

TEST_F(CamIniUsuarioTest, NameOfTheIniIgnoresLetterCase) {
    // The program's file is tavu.ini while TAVU.INI is asked for, and the copy keeps the name
    // found on disk.
    writeProgramIni("S", "tavu.ini");
    EXPECT_EQ(resolve(), userFolder());
    EXPECT_TRUE(fs::exists(fs::path(userFolder()) / "tavu.ini"));
}

// With no INI in the program folder, the program folder is returned.
TEST_F(CamIniUsuarioTest, ProgramsFolderWithoutTheIni) { EXPECT_EQ(resolve(), programFolder()); }

TEST(GetEnvVarValueTest, TheValueAsSetAndEmptyWhenNotSet) {
    // The value holds a non-ASCII letter, so the round trip also checks the text encoding.
    platform::defineVariavelDeAmbiente("LURPA_PATHS_TEST_VAR", "C:\\Users\\joão");
    EXPECT_EQ(GetEnvVarValue("LURPA_PATHS_TEST_VAR"), "C:\\Users\\joão");
    // A variable that was never set reads as empty, not as an error.
    EXPECT_EQ(GetEnvVarValue("LURPA_PATHS_TEST_NEVER_SET"), "");
}

TEST(ExecutableFolderTest, IsTheTestProgramsFolder) {
    const std::string folder = executableFolder();
    ASSERT_TRUE(folder.ends_with(kLocalSeparator));
    // Appending an empty element to the parent path adds the trailing separator, which matches the
    // form executableFolder returns.
    EXPECT_EQ(pathFromUtf8(folder), platform::caminhoDoPrograma().parent_path() / "");
}

}  // namespace
}  // namespace lurpa::db
