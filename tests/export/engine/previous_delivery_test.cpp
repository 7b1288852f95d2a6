/*
 * Tests guardaEntregaAnterior, which moves the run's earlier delivery files and its archive into
 * ".anterior" under the output folder, dropping what that folder held. `nomes` lists a folder's
 * entries sorted, so the comparisons do not depend on directory order.
 */
#include "export/engine/previous_delivery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "export/engine/test_layout.h"
#include "support/temp_dir.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> nomes(const fs::path& pasta) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(pasta)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Seeds look-alikes that differ from the run's files by prefix, month, year, extension or the
// archive's entity number. It also adds a folder bearing a delivery file's name and an older
// ".anterior" holding a file and a subfolder. Only IDE.TXT, the REC0318 spellings and the run's
// own archive may move.
TEST(EntregaAnterior, OnlyTheDeliveryOfTheRunsKindMonthAndArchiveMovesAndTheOldCopyGoes) {
    test::TempDir dir;
    const fs::path& pasta = dir.path();
    for (const char* nome : {"REC0318.txt", "rec0318.TXT", "IDE.TXT", "REC0218.txt", "REC0319.txt", "EMP0318.txt.bak",
                             "anotacoes.txt", "NORVA_MENSAL_1_03.zip", "NORVA_MENSAL_2_03.zip"})
        std::ofstream(pasta / nome) << nome;
    fs::create_directories(pasta / ".anterior" / "velha");
    std::ofstream(pasta / ".anterior" / "EMP0218.txt") << "of a run before the last";
    fs::create_directory(pasta / "EMP0318.txt");  // a folder of that name is the user's

    RunContext ctx;
    ctx.mes = 3;
    ctx.exercicio = 2018;
    ctx.pasta = pasta;
    const GeneratorEntry geradores[] = {
        {"IDE", nullptr, nullptr}, {"REC", nullptr, nullptr}, {"EMP", nullptr, nullptr}};
    // Only the prefixes of the generator entries are filled; the call returns true because
    // something was moved.
    EXPECT_TRUE(guardaEntregaAnterior(ctx, geradores, "NORVA_MENSAL_1_03.zip"));

    // Where file names ignore letter case (Windows), "rec0318.TXT" is "REC0318.txt" itself.
    std::vector<std::string> anteriores{"IDE.TXT", "NORVA_MENSAL_1_03.zip", "REC0318.txt", "rec0318.TXT"};
    if (fs::equivalent(pasta / ".anterior" / "REC0318.txt", pasta / ".anterior" / "rec0318.TXT")) anteriores.pop_back();
    EXPECT_EQ(nomes(pasta / ".anterior"), anteriores);
    EXPECT_EQ(nomes(pasta), (std::vector<std::string>{".anterior", "EMP0318.txt", "EMP0318.txt.bak",
                                                      "NORVA_MENSAL_2_03.zip", "REC0218.txt", "REC0319.txt",
                                                      "anotacoes.txt"}));

    // A run into a folder without a delivery of its month keeps no earlier copy.
    EXPECT_FALSE(guardaEntregaAnterior(ctx, geradores, "NORVA_MENSAL_1_03.zip"));
    EXPECT_FALSE(fs::exists(pasta / ".anterior"));
}

// In a LOA run the prefix is followed by the two-digit year alone, so LPP18.txt moves while the
// monthly-style LPP0318.txt stays.
TEST(EntregaAnterior, ThePlanningFilesCarryTheYearOnly) {
    test::TempDir dir;
    for (const char* nome : {"LPP18.txt", "LPP0318.txt", "NORVA_LOA_1_00.zip"}) std::ofstream(dir.path() / nome) << nome;
    RunContext ctx;
    ctx.tipo = TipoEntrega::LOA;
    ctx.exercicio = 2018;
    ctx.pasta = dir.path();
    const GeneratorEntry geradores[] = {{"LPP", nullptr, nullptr}};
    EXPECT_TRUE(guardaEntregaAnterior(ctx, geradores, "NORVA_LOA_1_00.zip"));
    EXPECT_EQ(nomes(dir.path() / ".anterior"), (std::vector<std::string>{"LPP18.txt", "NORVA_LOA_1_00.zip"}));
}

}  // namespace
}  // namespace lurpa::exporter
