#pragma once
// An installation of the accounting product for one test, as the data module reads it: a
// fresh folder with TAVU.INI (local mode, fiscal year 2018, the embedded engine's user),
// ARQ2018/TAVU2018.FDB, a copy of the empty accounting database, and TABDEF/TCE_PCASP.FDB,
// the empty reference database. The test adds its rows through db() and hands iniFile() to
// the data module under test.

#include <filesystem>
#include <optional>

#include "db/firebird.h"
#include "support/temp_dir.h"

namespace lurpa::test {

class TavuInstallation {
public:
    TavuInstallation();

    const std::filesystem::path& folder() const { return dir_.path(); }
    std::filesystem::path iniFile() const { return folder() / "TAVU.INI"; }
    std::filesystem::path databaseFile() const { return folder() / "ARQ2018" / "TAVU2018.FDB"; }
    db::Attachment& db() { return *attachment_; }

private:
    TempDir dir_;
    std::optional<db::Attachment> attachment_;
};

}  // namespace lurpa::test
