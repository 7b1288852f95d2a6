/*
 * Builds zip archives with ZIP and reopens them with libzip to compare each entry's name, bytes
 * and compression method. Inputs are written under a txt subfolder of a temp folder, while the
 * archive sits at its top level. Listing that top level therefore shows whether a temporary was
 * left behind. The tests cover replacing an older archive, failing without touching it, and
 * removeArquivoCompactado clearing the leftovers of an interrupted run.
 */
#include "export/engine/archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>

#include "db/paths.h"
#include "support/temp_dir.h"

namespace lurpa::exporter {
namespace {

struct Entry {
    std::string name;
    std::string content;
    zip_uint16_t method = 0;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Entries come back in index order, each read whole into a string sized from its stat, so the
// comparison sees order as well as content.
std::vector<Entry> readArchive(const std::filesystem::path& file) {
    int error = 0;
    zip_t* za = zip_open(db::utf8FromPath(file).c_str(), ZIP_RDONLY, &error);
    if (!za) throw std::runtime_error("cannot open the archive");
    std::vector<Entry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        std::string content(st.size, '\0');
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, content.data(), st.size);
        zip_fclose(f);
        entries.push_back({st.name, content, st.comp_method});
    }
    zip_close(za);
    return entries;
}

class ArchiveTest : public ::testing::Test {
protected:
    // Returns the UTF-8 form of the path, the form ZIP takes for its inputs.
    std::string write(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(dir_.path() / "txt");
        const auto file = dir_.path() / "txt" / name;
        std::ofstream(file, std::ios::binary) << content;
        return db::utf8FromPath(file);
    }
    // Only regular files count, so the txt input folder never appears.
    std::vector<std::string> folderContents() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        return names;
    }
    test::TempDir dir_;
    // Declared after dir_ because it is built from dir_'s path, and members initialize in
    // declaration order.
    std::string archive_ = db::utf8FromPath(dir_.path() / "NORVA_MENSAL_1_03.zip");
};

TEST_F(ArchiveTest, BareNamesInCreationOrderDeflated) {
    const std::string big(20000, 'A');
    const std::vector<std::string> files = {write("UOC0318.txt", big), write("IDE.TXT", "10\r\n"),
                                            write("ORGAO.TXT", "")};
    // Each entry is stored by its bare file name, without the txt folder, and an empty input still
    // gets an entry.
    const ResultadoZip r = ZIP(files, archive_, false);
    ASSERT_TRUE(r.ok) << r.motivo;
    EXPECT_EQ(readArchive(archive_), (std::vector<Entry>{{"UOC0318.txt", big, ZIP_CM_DEFLATE},
                                                         {"IDE.TXT", "10\r\n", ZIP_CM_DEFLATE},
                                                         {"ORGAO.TXT", "", ZIP_CM_DEFLATE}}));
    // 20000 repeated bytes must deflate to well under 1000.
    EXPECT_LT(std::filesystem::file_size(archive_), 1000u);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"NORVA_MENSAL_1_03.zip"});  // no temporary left
}

TEST_F(ArchiveTest, ReplacesAnOlderArchive) {
    std::ofstream(archive_) << "an older delivery";
    ASSERT_TRUE(ZIP({write("IDE.TXT", "x")}, archive_, false).ok);
    ASSERT_EQ(readArchive(archive_).size(), 1u);
}

TEST_F(ArchiveTest, FailureIsReportedAndLeavesNoNewArchive) {
    std::ofstream(archive_) << "an older delivery";  // the run removes it before writing anything
    // The second input does not exist, so the archive cannot be completed.
    const std::vector<std::string> files = {write("IDE.TXT", "10\r\n"), db::utf8FromPath(dir_.path() / "nao_existe.txt")};
    const ResultadoZip r = ZIP(files, archive_, false);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.motivo, "");
    EXPECT_EQ(folderContents(), std::vector<std::string>{"NORVA_MENSAL_1_03.zip"});  // no temporary
    std::ifstream in(archive_);
    // The failed run leaves the earlier archive byte for byte.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an older delivery");
}

TEST_F(ArchiveTest, WhatAnInterruptedArchiveLeftIsRemovedWithTheArchive) {
    std::ofstream(archive_) << "an older delivery";
    // Leftovers named by the archive plus ".tmp", and plus ".tmp." and a suffix, are removed along
    // with the archive.
    std::ofstream(archive_ + ".tmp") << "x";
    std::ofstream(archive_ + ".tmp.a1B2c3") << "x";
    removeArquivoCompactado(archive_);
    EXPECT_TRUE(folderContents().empty());
}

TEST_F(ArchiveTest, AFolderThatDoesNotExistIsAFailure) {
    // The destination folder is not created; its absence is a failure with a reason.
    const ResultadoZip r = ZIP({write("IDE.TXT", "x")}, db::utf8FromPath(dir_.path() / "nada" / "A.zip"), false);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.motivo, "");
}

}  // namespace
}  // namespace lurpa::exporter
