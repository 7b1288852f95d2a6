// TAVU.INI as the accounting product writes it on Windows: Windows-1252 bytes, CR LF, drive
// letters, backslashes, shares of the database server. Read from disk like the program reads
// it, on every platform.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/utf8.h"
#include "db/ini.h"
#include "db/paths.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace lurpa::db {
namespace {

namespace fs = std::filesystem;

// One INI case: oQue names it and its generated test name, ini is the file's text, tipo is the
// folder kind asked of resolveCaminhoDB and esperado is the exact path expected.
struct CasoDeIni {
    const char* oQue;
    std::string ini;  // UTF-8 here; written to disk in Windows-1252
    const char* tipo;
    std::string esperado;
};

// gtest calls this to print a parameter, so failures show the case's description and kind instead
// of the struct's raw bytes.
void PrintTo(const CasoDeIni& c, std::ostream* os) { *os << c.oQue << " (" << c.tipo << ")"; }

// A server install as written on Windows: CR LF line ends, a local base path and a share, each
// ending in a backslash.
const std::string kServidorWindows =
    "[TAVU]\r\nAno=2018\r\nServidor=servidor\r\nCaminho_Base_Dados=C:\\TAVU\\\r\n"
    "Diretorio_Servidor=\\\\servidor\\TAVU\\\r\n";
// A local install whose base path has accented letters, which must survive the Windows-1252 round
// trip.
const std::string kLocalComAcentos =
    "[TAVU]\r\nAno=2018\r\nCaminho_Base_Dados=D:\\Contabilidade\\Prefeitura de São João\\TAVU\\\r\n";

class IniDoWindows : public ::testing::TestWithParam<CasoDeIni> {};

TEST_P(IniDoWindows, ResolvesTheFoldersAsTheProductWritesThem) {
    const CasoDeIni& c = GetParam();
    test::TempDir dir;
    const fs::path arquivo = dir.path() / "TAVU.INI";
    // Binary mode keeps CR LF as given, and the UTF-8 text is converted so the file holds the
    // single-byte form the product writes.
    std::ofstream(arquivo, std::ios::binary) << utf8ToCp1252(c.ini);
    // Passing '\\' as the separator makes the results Windows paths on every platform that runs
    // the test.
    EXPECT_EQ(resolveCaminhoDB(c.tipo, IniFile::load(arquivo), '\\'), c.esperado);
}

// Worked example: "B" joins Servidor, a colon and the base path with ARQ plus Ano; "TB" uses
// TABDEF instead; "D" and "TD" start from Diretorio_Servidor. With no Servidor line, the base path
// is used alone. The accented share drops its Exercício folder and names the product folder
// TAVU_8, as spelled in Caminho_Base_Dados.
INSTANTIATE_TEST_SUITE_P(
    TavuIni, IniDoWindows,
    ::testing::Values(
        CasoDeIni{"server's year folder", kServidorWindows, "B", "servidor:C:\\TAVU\\ARQ2018\\"},
        CasoDeIni{"server's TABDEF", kServidorWindows, "TB", "servidor:C:\\TAVU\\TABDEF\\"},
        CasoDeIni{"year folder on the server's share", kServidorWindows, "D", "\\\\servidor\\TAVU\\ARQ2018\\"},
        CasoDeIni{"TABDEF on the server's share", kServidorWindows, "TD", "\\\\servidor\\TAVU\\TABDEF\\"},
        CasoDeIni{"share with accents, in a folder of the product",
                  "[TAVU]\r\nAno=2018\r\nServidor=servidor\r\nCaminho_Base_Dados=C:\\Sistemas\\TAVU_8\\\r\n"
                  "Diretorio_Servidor=\\\\servidor\\Contábil$\\tavu_8\\Exercício\\\r\n",
                  "TD", "\\\\servidor\\Contábil$\\TAVU_8\\TABDEF\\"},
        CasoDeIni{"server given by its address and port", "[TAVU]\r\nAno=2019\r\nServidor=192.168.0.10/3050\r\n"
                  "Caminho_Base_Dados=E:\\Dados\\TAVU\\\r\n",
                  "B", "192.168.0.10/3050:E:\\Dados\\TAVU\\ARQ2019\\"},
        CasoDeIni{"local year folder with accents", kLocalComAcentos, "D",
                  "D:\\Contabilidade\\Prefeitura de São João\\TAVU\\ARQ2018\\"},
        CasoDeIni{"local TABDEF with accents", kLocalComAcentos, "TD",
                  "D:\\Contabilidade\\Prefeitura de São João\\TAVU\\TABDEF\\"},
        CasoDeIni{"keys and drive letter in lower case",
                  "[tavu]\r\nano=2018\r\ncaminho_base_dados=c:\\tavu\\\r\n", "B", "c:\\tavu\\ARQ2018\\"}),
    [](const auto& info) { return lurpa::test::nomeDoCaso(info.param.oQue, info.index); });

// The folders the INI names are this workstation's own: a Windows-1252 INI that names a folder
// with accents leads to that folder's database on disk.
TEST(IniDoWindows, AWindows1252IniLeadsToTheDatabaseInAFolderWithAccents) {
    test::TempDir dir;
    // pathFromUtf8 gives the folder on disk its accented name, so the lookup below must reach a
    // real accented folder.
    const fs::path instalacao = dir.path() / pathFromUtf8("Prefeitura de São João") / "TAVU";
    fs::create_directories(instalacao / "ARQ2018");
    std::ofstream(instalacao / "ARQ2018" / "TAVU2018.FDB") << "banco";
    const fs::path arquivo = dir.path() / "TAVU.INI";
    std::string base = utf8FromPath(instalacao);
    base += kLocalSeparator;
    // The INI gets the Windows-1252 bytes of that path, so CaminhoDB must decode them back to find
    // the folder.
    std::ofstream(arquivo, std::ios::binary) << utf8ToCp1252("[TAVU]\r\nAno=2018\r\nCaminho_Base_Dados=" + base + "\r\n");

    // CaminhoDB reads the INI from disk itself, unlike resolveCaminhoDB above, which takes a
    // loaded IniFile.
    const std::string pasta = CaminhoDB("D", arquivo);
    EXPECT_EQ(pasta, base + "ARQ2018" + kLocalSeparator);
    // The returned UTF-8 text is turned back into a path, and the database file written earlier
    // must be found through it.
    EXPECT_TRUE(fs::is_regular_file(pathFromUtf8(pasta) / "TAVU2018.FDB")) << pasta;
}

}  // namespace
}  // namespace lurpa::db
