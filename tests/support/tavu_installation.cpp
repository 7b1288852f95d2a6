/*
 * Lays out a fresh installation folder for one test: empty template databases copied into place, a
 * TAVU.INI pointing at the folder, and an attachment kept open on the accounting copy for the
 * test's own rows.
 */
#include "support/tavu_installation.h"

#include <fstream>

#include "db/paths.h"
#include "support/tavudb_fixture.h"

namespace lurpa::test {

namespace {

void copyEmpty(TavuDb::Kind kind, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    TavuDb vazio(kind);
    vazio.db().detach();  // the file is complete on disk before it is copied
    std::filesystem::copy_file(vazio.path(), file);
}

}  // namespace

TavuInstallation::TavuInstallation() {
    copyEmpty(TavuDb::Kind::Accounting, databaseFile());
    copyEmpty(TavuDb::Kind::Reference, folder() / "TABDEF" / "TCE_PCASP.FDB");
    // Caminho_Base_Dados ends in a slash and names the folder that holds ARQ2018.
    std::ofstream(iniFile(), std::ios::binary) << "[TAVU]\nAno=2018\nServidor=\nUsuario=SYSDBA\nCaminho_Base_Dados="
                                               << db::utf8FromPath(folder()) << "/\n";
    attachment_.emplace(db::Attachment::open(localParams(databaseFile())));
}

}  // namespace lurpa::test
