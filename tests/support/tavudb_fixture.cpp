#include "support/tavudb_fixture.h"

#include <atomic>
#include <string>
#include <system_error>

#include "base/platform/system.h"
#include "db/tdm.h"
#include "demo.h"
#include "schema.h"

namespace lurpa::test {

namespace fs = std::filesystem;

namespace {

// A folder of this process in the temporary directory, removed when the process ends.
class ProcessFolder {
public:
    ProcessFolder() : path_(fs::temp_directory_path() / ("lurpa_tavudb_" + std::to_string(platform::idDoProcesso()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ProcessFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& processFolder() {
    static const ProcessFolder folder;
    return folder.path();
}

fs::path buildTemplate(const char* name, db::Attachment (*create)(const db::ConnectionParams&)) {
    const fs::path file = processFolder() / name;
    create(localParams(file));  // the attachment detaches on return: the file is free to copy
    return file;
}

const fs::path& templateOf(TavuDb::Kind kind) {
    switch (kind) {
        case TavuDb::Kind::Accounting: {
            static const fs::path file = buildTemplate("template_TAVU.FDB", tavudb::createAccountingDatabase);
            return file;
        }
        case TavuDb::Kind::Reference: {
            static const fs::path file = buildTemplate("template_TCE_PCASP.FDB", tavudb::createReferenceDatabase);
            return file;
        }
        case TavuDb::Kind::Empty:
            break;
    }
    static const fs::path file = buildTemplate("template_EMPTY.FDB", tavudb::createEmptyDatabase);
    return file;
}

}  // namespace

// As the product's own user, who then owns what the tests create: the code under test reaches
// the databases with the program's default credentials.
db::ConnectionParams localParams(const fs::path& file) { return db::productCredentials(file.string()); }

TavuDb::TavuDb(Kind kind) {
    static std::atomic<int> copies{0};
    const fs::path& source = templateOf(kind);
    path_ = processFolder() / ("copy_" + std::to_string(++copies) + "_" + source.filename().string());
    fs::copy_file(source, path_, fs::copy_options::overwrite_existing);
    attachment_.emplace(db::Attachment::open(params()));
}

TavuDb::~TavuDb() {
    attachment_.reset();  // detach before the file goes
    std::error_code ignored;
    fs::remove(path_, ignored);
}

db::ConnectionParams TavuDb::params() const { return localParams(path_); }

const fs::path& demoInstallation() {
    static const fs::path installation = [] {
        const fs::path dir = processFolder() / "demo";
        tavudb::buildDemo(dir);
        return dir;
    }();
    return installation;
}

}  // namespace lurpa::test
