/*
 * Runs the whole LOA planning delivery against the demo installation, writing into a temporary
 * directory. Through TDMArqs and a recording observer it checks four things: the run succeeds with
 * an empty log, and the file list keeps the expected order. Every file the observer saw finish
 * must end in ComSucesso, and the zip gets its expected name and exists on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "db/paths.h"
#include "db/tdm.h"
#include "export/engine/recording_observer.h"
#include "export/engine/tdmarqs.h"
#include "export/generator_table.h"
#include "support/recording_messenger.h"
#include "support/tavudb_fixture.h"
#include "support/temp_dir.h"

namespace lurpa::exporter::test {
namespace {

using ::testing::ElementsAre;

// The planning delivery of the demo municipality: every file written with records of its
// own, in the court's order, and packed under month "00".
TEST(EntregaDoPlanejamentoTest, DemoWritesTheElevenFilesInOrderAndPacksThem) {
    lurpa::test::RecordingMessenger mensagens;
    lurpa::test::RecordingObserver observer;
    lurpa::test::TempDir saida;
    db::TDM dm(lurpa::test::demoInstallation() / "TAVU.INI");
    TDMArqs arqs(dm, observer);

    // The generator list is the one registered for TipoEntrega::LOA, so this test breaks if a
    // generator is added, removed or reordered there.
    const RunOutcome resultado =
        arqs.Gera_arquivos(contextoDaEscolha("LOA", "", "1", saida.path(), true), geradoresDoTipo(TipoEntrega::LOA));
    // Each log entry becomes a separate failure naming its code, file and problem, so a broken run
    // shows why, not only that the outcome differs.
    for (const LogEntry& e : arqs.CdsLog()) ADD_FAILURE() << e.erro << " " << e.arquivo << ": " << e.problema;
    EXPECT_EQ(resultado, RunOutcome::Success);

    std::vector<std::string> nomes;
    for (const auto& arquivo : arqs.ListaArq()) nomes.push_back(db::utf8FromPath(arquivo.filename()));
    EXPECT_THAT(nomes, ElementsAre("IDE.TXT", "ORGAO.TXT", "UOC18.txt", "ISI18.txt", "LPP18.txt", "PRO18.txt",
                                   "AMP18.txt", "LDO18.txt", "LOC18.txt", "REC18.txt", "DSP18.txt"));
    // The file name is streamed with each failure so the failing file can be identified.
    for (const FileRow& linha : observer.finished) EXPECT_EQ(linha.state, FileState::ComSucesso) << linha.arquivo;
    EXPECT_EQ(arqs.NomeZip(), "NORVA_LOA_1_00.zip");
    EXPECT_TRUE(std::filesystem::exists(saida.path() / "NORVA_LOA_1_00.zip"));
}

}  // namespace
}  // namespace lurpa::exporter::test
