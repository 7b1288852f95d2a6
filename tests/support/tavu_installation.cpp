#include "support/tavu_installation.h"

#include <fstream>

#include "db/paths.h"
#include "support/tavudb_fixture.h"

namespace lurpa::test {

TavuInstallation::TavuInstallation() {
    std::filesystem::create_directories(databaseFile().parent_path());
    {
        TavuDb vazio;
        vazio.db().detach();  // the file is complete on disk before it is copied
        std::filesystem::copy_file(vazio.path(), databaseFile());
    }
    std::ofstream(iniFile(), std::ios::binary) << "[TAVU]\nAno=2018\nServidor=\nUsuario=SYSDBA\nCaminho_Base_Dados="
                                               << db::utf8FromPath(folder()) << "/\n";
    attachment_.emplace(db::Attachment::open(localParams(databaseFile())));
}

}  // namespace lurpa::test
