/*
 * Drives FileWriter through whole files in a temp folder and checks both the bytes on disk and the
 * rows a RecordingObserver receives. The writer is built from the observer, a ValidationLog and a
 * cancel flag, and a run starts with iniciaRun. Criar_Arquivo, grava once per record and
 * Fechar_Arquivo follow in that order. Errors and warnings logged against the current file decide
 * its status text and state when it closes. Cancelling makes the next write or close throw
 * RunCancelled, and descartaAtual then removes the file cut short.
 */
#include "export/engine/file_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "base/cancelled.h"
#include "base/date.h"
#include "export/engine/legal_texts.h"
#include "export/engine/recording_observer.h"
#include "export/engine/test_layout.h"
#include "support/temp_dir.h"

namespace lurpa::exporter {
namespace {

using test::kLayoutDeTeste;
using test::kRegistroDeTeste;

constexpr Registro kSemLinhas[] = {kRegistroDeTeste};
// A layout holding only the test record and no trailer line; its lines are 10 characters, e.g.
// "10n 000001" for the value "n".
constexpr LayoutArquivo kSemTrailer{"AAA", Entrega::Mensal, 10, kSemLinhas, /*trailer=*/false};

// Every type of the encoder in one record: 2 + 2 + 3 + 6 + 8 + 6 = 27 characters.
constexpr auto kCamposLargos = std::to_array<Campo>({
    {"Código", Tipo::N, 2},
    {"Nome", Tipo::S, 3},
    brancos(1),
    {"Valor", Tipo::V, 6},
    {"Data", Tipo::DSBarra, 8},
});
// Record code "20" followed by the fields; with the one blank and the six-digit sequence, the line
// is 28 characters, the width kLayoutLargo declares.
constexpr Registro kRegistroLargo{"20", kCamposLargos};
constexpr Registro kRegistrosLargos[] = {kRegistroLargo};
constexpr LayoutArquivo kLayoutLargo{"EMP", Entrega::Mensal, 28, kRegistrosLargos};
static_assert(kLayoutLargo.consistente());

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Binary mode so the CR LF line ends and code-page bytes come back as written.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WriterTest : public ::testing::Test {
protected:
    // writer_ is built from observer_, log_ and cancela_, which exist before it only because they
    // are declared above it; log_ likewise needs observer_ first.
    WriterTest() : log_(observer_), writer_(observer_, log_, cancela_) { writer_.iniciaRun(dir_.path(), 1); }

    // Logs an error of type "E" against the current file and the writer's current sequence, so it
    // counts toward that file's status; logWarning does the same with type "A".
    void logError() { log_.Log("M.X.0001", "erro", "E", writer_.Arq(), "p", "s", writer_.Seq()); }
    void logWarning() { log_.Log("M.X.0002", "aviso", "A", writer_.Arq(), "p", "s", writer_.Seq()); }
    std::string bytesOf(const std::string& file) const { return readBytes(dir_.path() / file); }

    test::TempDir dir_;
    test::RecordingObserver observer_;
    std::atomic<bool> cancela_{false};
    ValidationLog log_;
    FileWriter writer_;
};

struct StateCase {
    const char* name;
    std::function<void(WriterTest&, FileWriter&)> body;  // between Criar_Arquivo and Fechar_Arquivo
    bool trailer;
    const char* linhas;
    const char* status;
    FileState state;
};

// Exposes the protected logging helpers publicly, so the free body functions can reach them after
// casting.
class FileStateTest : public WriterTest, public ::testing::WithParamInterface<StateCase> {
public:
    void erro() { logError(); }
    void aviso() { logWarning(); }
};

// Every row is stamped with today's date, so the check compares against formatDate(hoje()).
TEST_P(FileStateTest, RowOfTheClosedFile) {
    const StateCase& c = GetParam();
    writer_.Criar_Arquivo(c.trailer ? kLayoutDeTeste : kSemTrailer, "ABC0318.txt");
    ASSERT_EQ(observer_.created.size(), 1u);
    EXPECT_EQ(observer_.created[0].state, FileState::SendoPreenchido);
    c.body(*this, writer_);
    writer_.Fechar_Arquivo();

    ASSERT_EQ(observer_.finished.size(), 1u);
    const FileRow& row = observer_.finished[0];
    EXPECT_EQ(row.arquivo, "ABC0318.txt");
    EXPECT_EQ(row.linhas, c.linhas);
    EXPECT_EQ(row.status, c.status);
    EXPECT_EQ(row.state, c.state);
    EXPECT_EQ(row.data, formatDate(hoje()));
}

// The body functions receive WriterTest& but are called only from RowOfTheClosedFile with *this,
// so each static_cast goes back to the object's real type.
void nada(WriterTest&, FileWriter&) {}
void duasLinhas(WriterTest&, FileWriter& w) {
    w.grava(kRegistroDeTeste, {"A"});
    w.grava(kRegistroDeTeste, {"B"});
}
void doisAvisos(WriterTest& t, FileWriter& w) {
    static_cast<FileStateTest&>(t).aviso();
    w.grava(kRegistroDeTeste, {"A"});
    static_cast<FileStateTest&>(t).aviso();
}
void erroEAviso(WriterTest& t, FileWriter& w) {
    static_cast<FileStateTest&>(t).erro();
    static_cast<FileStateTest&>(t).aviso();
    w.grava(kRegistroDeTeste, {"A"});
}
void avisoEDoisErros(WriterTest& t, FileWriter& w) {
    static_cast<FileStateTest&>(t).aviso();
    static_cast<FileStateTest&>(t).erro();
    static_cast<FileStateTest&>(t).erro();
    w.grava(kRegistroDeTeste, {"A"});
}
void umErro(WriterTest& t, FileWriter&) { static_cast<FileStateTest&>(t).erro(); }

// Worked example: "Records" writes two records and the trailer, so linhas is "3".
// "ErrorThenWarning" has one record plus the trailer, "2", and the error outranks the warning,
// giving "1 ERROS!" and DadosIncorretos. Errors are counted per file, as "WarningThenErrors" shows
// with "2 ERROS!".
INSTANTIATE_TEST_SUITE_P(
    Writer, FileStateTest,
    ::testing::Values(StateCase{"OnlyTheTrailer", nada, true, "1", "", FileState::NenhumaInformacao},
                      StateCase{"NoTrailerNoLine", nada, false, "1", "", FileState::ComSucesso},
                      StateCase{"Records", duasLinhas, true, "3", "", FileState::ComSucesso},
                      StateCase{"TwoWarnings", doisAvisos, true, "2", "COM ADVERTÊNCIA!", FileState::ComAdvertencia},
                      StateCase{"ErrorThenWarning", erroEAviso, true, "2", "1 ERROS!", FileState::DadosIncorretos},
                      StateCase{"WarningThenErrors", avisoEDoisErros, false, "1", "2 ERROS!",
                                FileState::DadosIncorretos},
                      // only the trailer was written: "no information" wins over the status text
                      StateCase{"ErrorButOnlyTheTrailer", umErro, true, "1", "1 ERROS!", FileState::NenhumaInformacao}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriterTest, LinesOnTheLayoutEndWithCrLfInTheCourtsCodePageAndTheTrailerCountsItself) {
    writer_.Criar_Arquivo(kLayoutLargo, "EMP0318.txt");
    writer_.grava(kRegistroLargo, {7, "Ação", "-34,5", "05/03/2018"});
    writer_.grava(kRegistroLargo, {"", "日X", "0", ""});  // a character the code page lacks
    // Seq() is the number the next line would take, here the trailer's 3.
    EXPECT_EQ(writer_.Seq(), 3);
    writer_.Fechar_Arquivo();

    // The first line reads "20", "07", the name cut to three characters with each accented letter
    // as a single byte, the blank, "-34,50", "05032018" and "000001". The trailer is "99", twenty
    // blanks and its own sequence 3.
    EXPECT_EQ(bytesOf("EMP0318.txt"), "2007A\xE7\xE3 -34,50" "05032018000001\r\n"
                                      "2000?X  000,0000000000000002\r\n"
                                      "99                    000003\r\n");
    EXPECT_EQ(observer_.finished.at(0).linhas, "3");
    // The character missing from the code page becomes "?" without any log entry.
    EXPECT_TRUE(log_.vazio());
}

TEST_F(WriterTest, SizeInKilobytesWithThreeDecimals) {
    writer_.Criar_Arquivo(kSemTrailer, "A.txt");
    for (int i = 0; i < 106; ++i) writer_.grava(kRegistroDeTeste, {"x"});  // 106 * 12 = 1272 bytes
    writer_.Fechar_Arquivo();
    // 1272 / 1024 is 1.2421875, shown as "1,242" with a decimal comma.
    EXPECT_EQ(observer_.finished.at(0).tamanho, "1,242 Kb");
}

TEST_F(WriterTest, ErrorCounterCountsTheWholeRunAndStatusEachFile) {
    for (const char* file : {"A.txt", "B.txt", "C.txt"}) {
        writer_.Criar_Arquivo(kSemTrailer, file);
        logError();
        writer_.grava(kRegistroDeTeste, {"1"});
        writer_.Fechar_Arquivo();
    }
    // A counter line is sent after each file and counts errors from the start of the run: one
    // error per file gives 1, 2, then 3, singular for one.
    EXPECT_EQ(observer_.counters,
              (std::vector<std::string>{"1 Erro Encontrado.", "2 Erros Encontrados.", "3 Erros Encontrados."}));
    EXPECT_EQ(log_.errosGeral(), 3);
    for (const auto& row : observer_.finished) EXPECT_EQ(row.status, "1 ERROS!") << row.arquivo;
}

TEST_F(WriterTest, OverflowNamesFileLineFieldAndValueAndTheLineKeepsItsWidth) {
    writer_.Criar_Arquivo(kLayoutLargo, "EMP0318.txt");
    writer_.grava(kRegistroLargo, {"123", "AB", "12345,6", ""});
    writer_.Fechar_Arquivo();

    // Worked example: "123" in the two-place Código keeps "23", and "12345,6" in the six-place
    // Valor keeps "345,60", so the line stays 28 characters. Each overflow adds one error.
    EXPECT_EQ(bytesOf("EMP0318.txt").substr(0, 28), "2023AB  345,6000000000000001");
    ASSERT_EQ(log_.entradas().size(), 2u);
    const LogEntry& first = log_.entradas()[0];
    EXPECT_EQ(first.erro, "M.TAM.0001");
    EXPECT_EQ(first.tipo, "E");
    EXPECT_EQ(first.arquivo, "EMP0318.txt");
    EXPECT_EQ(first.linha, 1);
    for (const char* part : {"EMP0318.txt", "linha 1", "campo \"Código\"", "\"123\"", "\"N\"", "2 posições"})
        EXPECT_NE(first.problema.find(part), std::string::npos) << part << " in " << first.problema;
    EXPECT_NE(log_.entradas()[1].problema.find("campo \"Valor\": o valor \"12345,6\""), std::string::npos);
    EXPECT_EQ(observer_.finished.at(0).status, "2 ERROS!");
}

TEST_F(WriterTest, AValueNotOfItsFieldsTypeIsLoggedWrittenAsZerosAndTheRunGoesOn) {
    writer_.Criar_Arquivo(kLayoutLargo, "EMP0318.txt");
    writer_.grava(kRegistroLargo, {"1", "A", "AB", "31/02/2018"});  // not an amount, not a date
    writer_.grava(kRegistroLargo, {"2", "B", "1", ""});
    // A code kept as text is written only when it is a number (blanks aside), never by its
    // digits alone.
    writer_.grava(kRegistroLargo, {Valor::numero("1A"), "C", "1", ""});
    writer_.grava(kRegistroLargo, {Valor::numero(" 7"), "D", "1", ""});
    writer_.Fechar_Arquivo();

    const std::string bytes = bytesOf("EMP0318.txt");
    // An unreadable amount becomes six zeros with no comma and an unreadable date eight zeros,
    // unlike a readable amount, which keeps its comma ("001,00" below).
    EXPECT_EQ(bytes.substr(0, 30), "2001A   00000000000000000001\r\n");
    EXPECT_EQ(bytes.substr(30, 30), "2002B   001,0000000000000002\r\n");
    // "1A" goes out as "00" and " 7" as "07".
    EXPECT_EQ(bytes.substr(60, 60), "2000C   001,0000000000000003\r\n" "2007D   001,0000000000000004\r\n");
    ASSERT_EQ(log_.entradas().size(), 3u);
    EXPECT_EQ(log_.entradas()[2].problema, "Arquivo EMP0318.txt, linha 3, campo \"Código\": o valor \"1A\" não é "
                                           "válido para o campo do tipo \"N\" de 2 posições e foi gravado com zeros.");
    EXPECT_EQ(log_.entradas()[0].erro, "M.TIP.0001");
    EXPECT_EQ(log_.entradas()[0].linha, 1);
    EXPECT_NE(log_.entradas()[0].problema.find("linha 1, campo \"Valor\": o valor \"AB\""), std::string::npos);
    EXPECT_NE(log_.entradas()[1].problema.find("campo \"Data\": o valor \"31/02/2018\""), std::string::npos);
}

TEST_F(WriterTest, CharactersWithoutAPrintableFormInTheCodePageAreWrittenAsQuestionMarks) {
    writer_.Criar_Arquivo(kLayoutLargo, "EMP0318.txt");
    // NUL from an undefined byte of old data, a C1 control, a tab
    writer_.grava(kRegistroLargo, {"1", std::string("a\0b", 3), "0", ""});
    writer_.grava(kRegistroLargo, {"2", "\xC2\x81\t\xC2\x9D", "0", ""});
    writer_.Fechar_Arquivo();
    const std::string bytes = bytesOf("EMP0318.txt");
    // Offset 4 is the Nome field after "20" and the two-digit code; the NUL is written as "?".
    EXPECT_EQ(bytes.substr(4, 3), "a?b");
    // The second line starts at 30, so offset 34 is its Nome field; each of the three characters
    // given becomes one "?".
    EXPECT_EQ(bytes.substr(34, 3), "???");
}

TEST_F(WriterTest, AFolderWithTheFilesNameStopsTheRunAndIsKept) {
    std::filesystem::create_directory(dir_.path() / "A.txt");
    EXPECT_THROW(writer_.Criar_Arquivo(kLayoutDeTeste, "A.txt"), std::runtime_error);
    // The writer refuses instead of removing the folder.
    EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "A.txt"));
}

TEST_F(WriterTest, ARecordOfAnotherLayoutOrWithTheWrongNumberOfValuesIsRefused) {
    writer_.Criar_Arquivo(kLayoutDeTeste, "A.txt");
    // kRegistroDeTeste takes one value, and kRegistroLargo is not a record of kLayoutDeTeste.
    EXPECT_THROW(writer_.grava(kRegistroDeTeste, {"a", "b"}), std::logic_error);
    EXPECT_THROW(writer_.grava(kRegistroLargo, {"1", "a", "0", ""}), std::logic_error);
}

TEST_F(WriterTest, CancelStopsAtTheNextWriteAndTheFileCutShortIsRemoved) {
    writer_.Criar_Arquivo(kLayoutDeTeste, "A.txt");
    writer_.grava(kRegistroDeTeste, {"1"});
    // The writer reads the flag, so setting it takes effect at the next grava, not at once.
    cancela_ = true;
    EXPECT_THROW(writer_.grava(kRegistroDeTeste, {"2"}), RunCancelled);
    // The line written before the cancel stays on disk until descartaAtual.
    EXPECT_EQ(bytesOf("A.txt"), "101 000001\r\n");
    EXPECT_TRUE(observer_.finished.empty());
    EXPECT_THROW(writer_.Criar_Arquivo(kLayoutDeTeste, "B.txt"), RunCancelled);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "B.txt"));

    // descartaAtual returns true when it removes the open file. It drops the file from
    // arquivosCriados and sends a finished row with the given status and DadosIncorretos; a second
    // call finds nothing and returns false.
    EXPECT_TRUE(writer_.descartaAtual("REMOVIDO"));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "A.txt"));
    EXPECT_TRUE(writer_.arquivosCriados().empty());
    ASSERT_EQ(observer_.finished.size(), 1u);
    EXPECT_EQ(observer_.finished[0].arquivo, "A.txt");
    EXPECT_EQ(observer_.finished[0].status, "REMOVIDO");
    EXPECT_EQ(observer_.finished[0].state, FileState::DadosIncorretos);
    EXPECT_FALSE(writer_.descartaAtual("REMOVIDO"));  // nothing left to remove
}

TEST_F(WriterTest, CancelWhileClosingWritesNoTrailerAndTheFileIsRemoved) {
    writer_.Criar_Arquivo(kLayoutDeTeste, "A.txt");
    writer_.grava(kRegistroDeTeste, {"1"});
    cancela_ = true;
    EXPECT_THROW(writer_.Fechar_Arquivo(), RunCancelled);
    // No trailer was added, so the file holds only the record line.
    EXPECT_EQ(bytesOf("A.txt"), "101 000001\r\n");
    EXPECT_TRUE(writer_.descartaAtual("REMOVIDO"));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "A.txt"));
}

TEST_F(WriterTest, AFileClosedWholeIsNeverDiscarded) {
    writer_.Criar_Arquivo(kLayoutDeTeste, "A.txt");
    writer_.Fechar_Arquivo();
    // Once Fechar_Arquivo completes, the file is no longer current, so descartaAtual has nothing
    // to discard and the file stays.
    EXPECT_FALSE(writer_.descartaAtual("REMOVIDO"));
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "A.txt"));
}

TEST_F(WriterTest, CreatingAFileReplacesAnOldOneAndListsIt) {
    std::ofstream(dir_.path() / "A.txt") << "old content that is longer";
    writer_.Criar_Arquivo(kSemTrailer, "A.txt");
    writer_.grava(kRegistroDeTeste, {"n"});
    writer_.Fechar_Arquivo();
    // None of the longer old content survives after the new line.
    EXPECT_EQ(bytesOf("A.txt"), "10n 000001\r\n");
    // arquivosCriados lists each file the run created, with its full path.
    EXPECT_EQ(writer_.arquivosCriados(), std::vector<std::filesystem::path>{dir_.path() / "A.txt"});
}

TEST_F(WriterTest, AFolderThatCannotBeWrittenIsAnError) {
    writer_.iniciaRun(dir_.path() / "missing", 1);
    // A missing run folder is not created; Criar_Arquivo throws std::system_error.
    EXPECT_THROW(writer_.Criar_Arquivo(kLayoutDeTeste, "A.txt"), std::system_error);
}

TEST(FundamentoLegal, TextsKeepTheirTrailingBlanksAndUnknownCodesKeepTheCallersText) {
    // Codes 20 to 22 return text that ends in a blank, kept as is.
    for (const char* code : {"20", "21", "22"}) EXPECT_EQ(Retorna_fundamento_legal(code).back(), ' ') << code;
    // "19" has no text, so it returns the caller's fallback "x", which like the other results here
    // ends without a blank.
    for (const char* code : {"01", "05", "19" /*unknown*/, "31", "71", "79"}) {
        const std::string text = Retorna_fundamento_legal(code, "x");
        EXPECT_NE(text.back(), ' ') << code;
    }
    EXPECT_EQ(Retorna_fundamento_legal("03"), "III - nos casos de guerra ou grave perturbação da ordem");
    EXPECT_EQ(Retorna_fundamento_legal("06", "anterior"), "anterior");
    // "1" is not matched to "01".
    EXPECT_EQ(Retorna_fundamento_legal("1", "anterior"), "anterior");  // compared exactly
    EXPECT_EQ(Retorna_fundamento_legal("26").substr(0, 9), "XXVI \xE2\x80\x93 ");  // an en dash
    EXPECT_NE(Retorna_fundamento_legal("01").find("alínea \"a\""), std::string::npos);
}

}  // namespace
}  // namespace lurpa::exporter
