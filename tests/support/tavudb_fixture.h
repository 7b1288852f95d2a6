#pragma once
// The accounting database model for tests. The schema is built once per test process into a
// template file; every TavuDb is a fresh copy of it, removed when the object goes. Each test
// then adds the few rows that show its case.
//
//     lurpa::test::TavuDb tavu;
//     tavu.db().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (?, ?)", {...});
//     SomethingUnderTest(tavu.params());   // code that opens its own connection

#include <filesystem>
#include <optional>

#include "db/firebird.h"

namespace lurpa::test {

class TavuDb {
public:
    enum class Kind {
        Accounting,  // TAVU<year>.FDB: tables, views and procedures, no rows
        Reference,   // TCE_PCASP.FDB: ESTADOS_PCASP, no rows
        Empty,       // a database of the same kind with nothing in it
    };

    explicit TavuDb(Kind kind = Kind::Accounting);
    ~TavuDb();
    TavuDb(const TavuDb&) = delete;
    TavuDb& operator=(const TavuDb&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // How to open the database again (embedded engine, the product's credentials, UTF-8).
    db::ConnectionParams params() const;
    // An attachment open for the test's own rows and checks.
    db::Attachment& db() { return *attachment_; }

private:
    std::filesystem::path path_;
    std::optional<db::Attachment> attachment_;
};

// The demo installation (escala 1), built once per test process: the folder holding
// TAVU.INI, ARQ2018/TAVU2018.FDB and TABDEF/TCE_PCASP.FDB. Tests share it: read it, never
// change it.
const std::filesystem::path& demoInstallation();

// How tests open a local database file: embedded engine, the product's credentials, UTF-8.
db::ConnectionParams localParams(const std::filesystem::path& file);

}  // namespace lurpa::test
