/*
 * Tests IniFile, which parses INI text into sections and keys, reads a value with a default, and
 * writes values back to disk. The parameterized cases fix how a value is read: everything after
 * the first = up to the line end, with sections and keys compared without case and the first
 * occurrence winning. The remaining tests load and save files in a temporary folder. They show
 * that a missing file acts as empty, that saving uses the platform's line end, that write replaces
 * a key where it stands, and that a bad value or folder throws.
 */
#include "db/ini.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/temp_dir.h"

namespace lurpa::db {
namespace {

// Reads raw bytes, so line ends and encodings are compared exactly as stored.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, std::string_view text) {
    // Binary mode writes CR LF as given instead of letting the platform translate line ends.
    std::ofstream(path, std::ios::binary) << text;
}

struct ReadCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    std::string expected;
};

// gtest prints a parameter through PrintTo, so a failure shows the case description rather than
// the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, ReadsTheValueAsWritten) {
    const ReadCase& c = GetParam();
    // <default> shows that no key was found, which differs from a found key with an empty value.
    EXPECT_EQ(IniFile::parse(c.text).read(c.section, c.key, "<default>"), c.expected) << c.what;
}

// Values keep their blanks, tabs and quotes, while the key name itself is trimmed. A later [tavu]
// section with ano=2020 does not replace the first Ano. A byte sequence that is not UTF-8 is read
// as Windows-1252 and comes back as UTF-8. Each case is named by its index, as in Case0 and Case1.
INSTANTIATE_TEST_SUITE_P(
    Values, IniReadTest,
    ::testing::Values(
        ReadCase{"blanks around the value are kept", "[TAVU]\nTERMINAL_SERVICES= S \n", "TAVU",
                 "TERMINAL_SERVICES", " S "},
        ReadCase{"tab and blanks after = kept", "[TAVU]\nAno =\t2018 \n", "TAVU", "Ano", "\t2018 "},
        ReadCase{"CR LF line ends are not part of the value", "[TAVU]\r\nAno=2018\r\nDLL=x\r\n", "TAVU",
                 "Ano", "2018"},
        ReadCase{"keys and sections ignore case", "[tavu]\nANO=2018\n", "TAVU", "ano", "2018"},
        ReadCase{"blanks before the key and around its name", "[TAVU]\n   Servidor  =db\n", "TAVU",
                 "servidor", "db"},
        ReadCase{"quotes are part of the value", "[TAVU]\nDLL=\"fb client.dll\"\n", "TAVU", "DLL",
                 "\"fb client.dll\""},
        ReadCase{"a lone quote", "[TAVU]\nDLL=\"\n", "TAVU", "DLL", "\""},
        ReadCase{"only the first = separates", "[TAVU]\nSenha=a=b\n", "TAVU", "Senha", "a=b"},
        ReadCase{"empty value is not the default", "[TAVU]\nServidor=\n", "TAVU", "Servidor", ""},
        ReadCase{"a repeated key: the first one counts", "[TAVU]\nAno=2018\nAno=2019\n[tavu]\nano=2020\n",
                 "TAVU", "Ano", "2018"},
        ReadCase{"missing key takes the default", "[TAVU]\nAno=2018\n", "TAVU", "Servidor", "<default>"},
        ReadCase{"key of another section", "[OUTRA]\nAno=2018\n", "TAVU", "Ano", "<default>"},
        ReadCase{"comment lines are no keys", "[TAVU]\n; Ano=1999\n# Servidor=x\n", "TAVU", "Ano",
                 "<default>"},
        ReadCase{"last line without line end", "[TAVU]\nAno=2018", "TAVU", "Ano", "2018"},
        ReadCase{"UTF-8 signature skipped", "\xEF\xBB\xBF[TAVU]\nCaminho=C:\\Contábil\\\n", "TAVU",
                 "Caminho", "C:\\Contábil\\"},
        ReadCase{"Windows-1252 file read as such", "[TAVU]\nCaminho=C:\\Cont\xE1" "bil\\\n", "TAVU",
                 "Caminho", "C:\\Contábil\\"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(IniFileTest, MissingFileReadsAsEmpty) {
    const test::TempDir dir;
    const IniFile ini = IniFile::load(dir.path() / "nada.ini");
    EXPECT_EQ(ini.read("TAVU", "DLL", "fbclient.dll"), "fbclient.dll");
}

TEST(IniFileTest, SavedValuesReadBackExactly) {
    const test::TempDir dir;
    const auto path = dir.path() / "NORVAPARAMS.ini";
    IniFile ini;
    ini.write("NORVA", "TipoUltimaGeracao", "1");
    ini.write("NORVA", "Caminho", " /tmp/saída dos txt/ ");
    ini.write("NORVA", "UltimoMesGerado", "");
    ini.write("NORVA", "TipoUltimaGeracao", "2");  // replaced in place, not added
    ini.save(path);

#ifdef _WIN32
    const std::string fimDeLinha = "\r\n";  // Notepad's line end
#else
    const std::string fimDeLinha = "\n";
#endif
    // Keys appear in the order first written, the blanks around the Caminho value are saved
    // untouched, and an empty value is written as the key and = with nothing after it.
    EXPECT_EQ(fileText(path), "[NORVA]" + fimDeLinha + "TipoUltimaGeracao=2" + fimDeLinha +
                                  "Caminho= /tmp/saída dos txt/ " + fimDeLinha + "UltimoMesGerado=" + fimDeLinha);
    const IniFile back = IniFile::load(path);
    EXPECT_EQ(back.read("NORVA", "TipoUltimaGeracao"), "2");
    EXPECT_EQ(back.read("NORVA", "Caminho"), " /tmp/saída dos txt/ ");
    EXPECT_EQ(back.read("NORVA", "UltimoMesGerado", "0"), "");
}

TEST(IniFileTest, SavingKeepsTheOtherKeysOfALoadedFile) {
    const test::TempDir dir;
    const auto path = dir.path() / "NORVAPARAMS.ini";
    // The file uses CR LF and repeats UltimaEntidadeGerada, once with 3 and once with 5.
    writeFile(path, "[NORVA]\r\nCaminho= C:\\TXT\\\r\nUltimaEntidadeGerada=3\r\nUltimaEntidadeGerada=5\r\n");
    IniFile ini = IniFile::load(path);
    ini.write("NORVA", "UltimaEntidadeGerada", "4");
    ini.save(path);

    const IniFile back = IniFile::load(path);
    // Caminho survives the save with its leading blank and trailing backslash intact.
    EXPECT_EQ(back.read("NORVA", "Caminho"), " C:\\TXT\\");
    EXPECT_EQ(back.read("NORVA", "UltimaEntidadeGerada"), "4");
    EXPECT_EQ(fileText(path).find("=5"), std::string::npos) << "the repeated key is replaced too";
}

TEST(IniFileTest, RefusesWhatCannotBeWritten) {
    const test::TempDir dir;
    IniFile ini;
    // A newline in a value would add a second key once saved, so write refuses it. Saving into a
    // folder that does not exist throws runtime_error instead of creating the folder.
    EXPECT_THROW(ini.write("NORVA", "Caminho", "a\nTipoUltimaGeracao=0"), std::invalid_argument);
    EXPECT_THROW(ini.save(dir.path() / "sem_pasta" / "NORVAPARAMS.ini"), std::runtime_error);
}

}  // namespace
}  // namespace lurpa::db
