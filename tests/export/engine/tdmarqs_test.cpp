/*
 * Tests the TDMArqs writer: the row a closed file reports, CR LF lines in the court's single-byte
 * code page with a trailer that counts itself, the size in kilobytes and the run-wide error
 * counter. It also covers where log entries and field overflows land, cancelling, output folder
 * paths and the static legal-basis texts.
 */
#include "export/engine/tdmarqs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "db/paths.h"
#include "db/tdm.h"
#include "db/value.h"
#include "export/engine/recording_observer.h"
#include "export/monthly/common.h"
#include "support/temp_dir.h"

namespace lurpa::exporter {
namespace {

// Reads the whole file in binary, so CR LF and the code page's single bytes are compared exactly
// as written.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both log against the current file `Arq` at line `Seq`; type "E" counts as an error and "A" as a
// warning in the closed file's status.
void logError(TDMArqs& a) { a.Log("M.X.0001", "erro", "E", a.Arq, "p", "s", a.Seq); }
void logWarning(TDMArqs& a) { a.Log("M.X.0002", "aviso", "A", a.Arq, "p", "s", a.Seq); }

// The writer alone: no query is run, so the data module never connects.
class WriterTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the temp folder exists before `dm_` and `arqs_`.
    // PathTXT gets a trailing "/" because it is used as the folder prefix of every file.
    WriterTest() : dm_(dir_.path() / "tavu.ini"), arqs_(dm_, observer_) {
        arqs_.PathTXT = db::utf8FromPath(dir_.path()) + "/";
    }

    std::string bytesOf(const std::string& file) const { return readBytes(dir_.path() / file); }

    test::TempDir dir_;
    db::TDM dm_;
    test::RecordingObserver observer_;
    TDMArqs arqs_;
};

// One row case: `trailerBlanks` goes to Fechar_Arquivo, and `linhas`, `status` and `state` are
// what the finished row must show.
struct StateCase {
    const char* name;
    std::function<void(TDMArqs&)> body;  // between Criar_Arquivo and Fechar_Arquivo
    int trailerBlanks;
    const char* linhas;
    const char* status;
    FileState state;
};

class FileStateTest : public WriterTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(FileStateTest, RowOfTheClosedFile) {
    const StateCase& c = GetParam();
    // Creating reports a row at once in state SendoPreenchido. Closing must report exactly one
    // finished row dated today and leave TipoErro and QtdLinha reset for the next file.
    arqs_.Criar_Arquivo("ABC0318.txt");
    ASSERT_EQ(observer_.created.size(), 1u);
    EXPECT_EQ(observer_.created[0].state, FileState::SendoPreenchido);
    c.body(arqs_);
    arqs_.Fechar_Arquivo(c.trailerBlanks);

    ASSERT_EQ(observer_.finished.size(), 1u);
    const FileRow& row = observer_.finished[0];
    EXPECT_EQ(row.arquivo, "ABC0318.txt");
    EXPECT_EQ(row.linhas, c.linhas);
    EXPECT_EQ(row.status, c.status);
    EXPECT_EQ(row.state, c.state);
    EXPECT_EQ(row.data, db::formatDate(hoje()));
    EXPECT_EQ(arqs_.TipoErro, "");
    EXPECT_EQ(arqs_.QtdLinha, 0);
}

const auto kNothing = [](TDMArqs&) {};

// Errors outrank warnings in both state and status, and the status counts errors only ("2 ERROS!"
// after one warning and two errors). A file that holds only its trailer reports NenhumaInformacao
// even with an error logged, while a file with neither record nor trailer reports ComSucesso.
INSTANTIATE_TEST_SUITE_P(
    Writer, FileStateTest,
    ::testing::Values(
        StateCase{"OnlyTheTrailer", kNothing, 10, "1", "", FileState::NenhumaInformacao},
        StateCase{"NoTrailerNoLine", kNothing, 0, "1", "", FileState::ComSucesso},
        StateCase{"Records", [](TDMArqs& a) { a.GravaLinha("10A"); a.GravaLinha("10B"); }, 1, "3", "",
                  FileState::ComSucesso},
        StateCase{"TwoWarnings",
                  [](TDMArqs& a) { logWarning(a); a.GravaLinha("10A"); logWarning(a); },
                  1, "2", "COM ADVERTÊNCIA!", FileState::ComAdvertencia},
        StateCase{"ErrorThenWarning",
                  [](TDMArqs& a) { logError(a); logWarning(a); a.GravaLinha("1"); },
                  1, "2", "1 ERROS!", FileState::DadosIncorretos},
        StateCase{"WarningThenErrors",
                  [](TDMArqs& a) { logWarning(a); logError(a); logError(a); a.GravaLinha("1"); },
                  0, "1", "2 ERROS!", FileState::DadosIncorretos},
        // only the trailer was written: "no information" wins over the status text
        StateCase{"ErrorButOnlyTheTrailer", [](TDMArqs& a) { logError(a); }, 4, "1", "1 ERROS!",
                  FileState::NenhumaInformacao}),
    [](const auto& info) { return std::string(info.param.name); });

// Ç, ã and € each become one byte and the unknown character becomes "?". The trailer "99" gets the
// 5 blanks and then its own line number 000003. The bytes add up to 10 + 6 + 15 = 31, and 31/1024
// ≈ 0.0303 is shown as "0,030 Kb".
TEST_F(WriterTest, LinesEndWithCrLfInTheCourtsCodePageAndTheTrailerCountsItself) {
    arqs_.Criar_Arquivo("REC0318.txt");
    arqs_.GravaLinha("10Ação;€");
    arqs_.GravaLinha("11日X");  // a character the code page lacks
    EXPECT_EQ(arqs_.Seq, 3);
    arqs_.Fechar_Arquivo(5);

    EXPECT_EQ(bytesOf("REC0318.txt"), "10A\xE7\xE3o;\x80\r\n"
                                      "11?X\r\n"
                                      "99     000003\r\n");
    EXPECT_EQ(observer_.finished.at(0).linhas, "3");
    EXPECT_EQ(observer_.finished.at(0).tamanho, "0,030 Kb");  // 31 bytes
}

// 1278 characters plus CR LF make 1280 bytes, and 1280/1024 = 1.25 is written with three decimals
// and a decimal comma.
TEST_F(WriterTest, SizeInKilobytesWithThreeDecimals) {
    arqs_.Criar_Arquivo("A.txt");
    arqs_.GravaLinha(std::string(1278, 'x'));  // 1280 bytes with CR LF
    arqs_.Fechar_Arquivo(0);
    EXPECT_EQ(observer_.finished.at(0).tamanho, "1,250 Kb");
}

// ErrosGeral keeps growing across files, so the counter reads 1, 2, 3, singular for one. Each
// file's status still counts only its own error.
TEST_F(WriterTest, ErrorCounterCountsTheWholeRunAndStatusEachFile) {
    for (const char* file : {"A.txt", "B.txt", "C.txt"}) {
        arqs_.Criar_Arquivo(file);
        logError(arqs_);
        arqs_.GravaLinha("1");
        arqs_.Fechar_Arquivo(0);
    }
    EXPECT_EQ(observer_.counters,
              (std::vector<std::string>{"1 Erro Encontrado.", "2 Erros Encontrados.", "3 Erros Encontrados."}));
    EXPECT_EQ(arqs_.ErrosGeral, 3);
    for (const auto& row : observer_.finished) EXPECT_EQ(row.status, "1 ERROS!") << row.arquivo;
}

TEST_F(WriterTest, LogLineIsTheLineTheRecordGets) {
    arqs_.Criar_Arquivo("A.txt");
    arqs_.GravaLinha("1");
    logError(arqs_);  // before the second record
    arqs_.GravaLinha("2");
    logWarning(arqs_);  // after it
    ASSERT_EQ(arqs_.CdsLog.size(), 2u);
    EXPECT_EQ(arqs_.CdsLog[0].linha, 2);
    EXPECT_EQ(arqs_.CdsLog[1].linha, 3);
    EXPECT_EQ(arqs_.CdsLog[1].tipo, "A");
}

TEST_F(WriterTest, OverflowIsLoggedWithTheLineAndTheLineKeepsItsWidth) {
    arqs_.Criar_Arquivo("EMP0318.txt");
    arqs_.GravaLinha("10");
    std::string line = "10";
    line += arqs_.Ret("N", "123", 2);
    line += arqs_.Ret("S", "AB", 3);
    line += arqs_.Ret("V", "12345,6", 6);
    EXPECT_TRUE(arqs_.CdsLog.empty());  // logged with the line, not with the field
    arqs_.GravaLinha(line);
    arqs_.Fechar_Arquivo(0);

    EXPECT_EQ(bytesOf("EMP0318.txt"), "10\r\n" + line + "\r\n");
    EXPECT_EQ(line.size(), 2u + 2 + 3 + 6);
    ASSERT_EQ(arqs_.CdsLog.size(), 2u);
    const LogEntry& first = arqs_.CdsLog[0];
    EXPECT_EQ(first.erro, "M.TAM.0001");
    EXPECT_EQ(first.tipo, "E");
    EXPECT_EQ(first.arquivo, "EMP0318.txt");
    EXPECT_EQ(first.linha, 2);
    for (const char* part : {"EMP0318.txt", "linha 2", "\"123\"", "\"N\"", "2 posições"})
        EXPECT_NE(first.problema.find(part), std::string::npos) << part << " in " << first.problema;
    EXPECT_NE(arqs_.CdsLog[1].problema.find("\"12345,6\""), std::string::npos);
    EXPECT_EQ(observer_.finished.at(0).status, "2 ERROS!");
}

// An overflow held by Ret whose line is never written must not be logged against the first record
// of the next file.
TEST_F(WriterTest, OverflowOfAFieldNeverWrittenDoesNotReachTheNextFile) {
    arqs_.Criar_Arquivo("A.txt");
    arqs_.Ret("N", "999", 1);
    arqs_.Fechar_Arquivo(0);
    arqs_.Criar_Arquivo("B.txt");
    arqs_.GravaLinha("1");
    EXPECT_TRUE(arqs_.CdsLog.empty());
}

// After Cancelar, every write, close or create throws RunCancelled. No trailer is written, no
// finished row is reported and no new file appears on disk.
TEST_F(WriterTest, CancelStopsAtTheNextWriteAndLeavesTheFileWithoutTrailer) {
    arqs_.Criar_Arquivo("A.txt");
    arqs_.GravaLinha("1");
    arqs_.Cancelar();
    EXPECT_THROW(arqs_.GravaLinha("2"), RunCancelled);
    EXPECT_THROW(arqs_.Fechar_Arquivo(3), RunCancelled);
    EXPECT_EQ(bytesOf("A.txt"), "1\r\n");
    EXPECT_TRUE(observer_.finished.empty());  // the row stays "Sendo Preenchido"
    EXPECT_THROW(arqs_.Criar_Arquivo("B.txt"), RunCancelled);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "B.txt"));
}

// Setting Cancela directly stops Fechar_Arquivo the same way, before the trailer is written.
TEST_F(WriterTest, CancelWhileClosingWritesNoTrailer) {
    arqs_.Criar_Arquivo("A.txt");
    arqs_.GravaLinha("1");
    arqs_.Cancela = true;
    EXPECT_THROW(arqs_.Fechar_Arquivo(3), RunCancelled);
    EXPECT_EQ(bytesOf("A.txt"), "1\r\n");
}

// A PathTXT without a final separator is still used as a folder, not as a name prefix. With
// `zipar` set, the closed file's full path is added to ListaArq.
TEST_F(WriterTest, FolderWithoutFinalSeparatorStillHoldsTheFiles) {
    const auto folder = dir_.path() / "saida";
    std::filesystem::create_directory(folder);
    arqs_.PathTXT = db::utf8FromPath(folder);  // typed without a final separator
    arqs_.zipar = true;
    arqs_.Criar_Arquivo("IDE.TXT");
    arqs_.Fechar_Arquivo(0);
    EXPECT_TRUE(std::filesystem::exists(folder / "IDE.TXT"));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "saidaIDE.TXT"));
    EXPECT_EQ(arqs_.ListaArq, std::vector<std::string>{db::utf8FromPath(folder / "IDE.TXT")});
}

// Creation truncates, so no byte of the longer old content survives after the new line.
TEST_F(WriterTest, CreatingAFileReplacesAnOldOne) {
    std::ofstream(dir_.path() / "A.txt") << "old content that is longer";
    arqs_.Criar_Arquivo("A.txt");
    arqs_.GravaLinha("new");
    arqs_.Fechar_Arquivo(0);
    EXPECT_EQ(bytesOf("A.txt"), "new\r\n");
}

// Creating a file in a folder that does not exist throws std::system_error instead of failing
// silently.
TEST_F(WriterTest, AFolderThatCannotBeWrittenIsAnError) {
    arqs_.PathTXT = db::utf8FromPath(dir_.path() / "missing" / "");
    EXPECT_THROW(arqs_.Criar_Arquivo("A.txt"), std::system_error);
}

// Codes 20 to 22 keep a trailing blank in their texts and the other checked codes do not. An
// unknown code such as "06" returns the caller's text unchanged. The texts are UTF-8, so code 26's
// en dash is three bytes.
TEST(FundamentoLegal, TextsKeepTheirTrailingBlanksAndUnknownCodesKeepTheCallersText) {
    for (const char* code : {"20", "21", "22"})
        EXPECT_EQ(TDMArqs::Retorna_fundamento_legal(code).back(), ' ') << code;
    for (const char* code : {"01", "05", "19" /*unknown*/, "31", "71", "79"}) {
        const std::string text = TDMArqs::Retorna_fundamento_legal(code, "x");
        EXPECT_NE(text.back(), ' ') << code;
    }
    EXPECT_EQ(TDMArqs::Retorna_fundamento_legal("03"), "III - nos casos de guerra ou grave perturbação da ordem");
    EXPECT_EQ(TDMArqs::Retorna_fundamento_legal("06", "anterior"), "anterior");
    EXPECT_EQ(TDMArqs::Retorna_fundamento_legal("1", "anterior"), "anterior");  // compared exactly
    EXPECT_EQ(TDMArqs::Retorna_fundamento_legal("26").substr(0, 9), "XXVI \xE2\x80\x93 ");  // an en dash
    EXPECT_NE(TDMArqs::Retorna_fundamento_legal("01").find("alínea \"a\""), std::string::npos);
}

}  // namespace
}  // namespace lurpa::exporter
