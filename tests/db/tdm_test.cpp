#include "db/tdm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/platform/system.h"
#include "db/firebird.h"

namespace lurpa::db {
namespace {

// The page cache a run asks of the engine: the INI key and its default; an attachment that
// asks for it opens. (This engine in its super-server mode keeps its configured cache for
// every attachment, so what the database then holds is not asserted.)
TEST(TdmCache, IniKeyGivesThePagesAskedOfTheEngine) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("lurpa_tdm_cache_" + std::to_string(platform::idDoProcesso()));
    std::filesystem::create_directories(dir);
    struct Caso {
        const char* linha;
        int paginas;
    };
    for (const Caso& c : {Caso{"", 4096}, Caso{"Cache_Paginas=1500\n", 1500}, Caso{"Cache_Paginas=0\n", 0},
                          Caso{"Cache_Paginas=muitas\n", 4096}, Caso{"Cache_Paginas=-3\n", 4096}}) {
        std::ofstream(dir / "TAVU.INI", std::ios::trunc) << "[TAVU]\nAno=2018\n" << c.linha;
        EXPECT_EQ(TDM(dir / "TAVU.INI").connectionParams("x.fdb").cachePages, c.paginas) << c.linha;
    }

    ConnectionParams params{(dir / "cache.fdb").string(), "SYSDBA", "", "UTF8"};
    params.cachePages = 1500;
    std::filesystem::remove(params.database);
    Attachment::create(params);
    Attachment att = Attachment::open(params);
    EXPECT_EQ(att.query("select count(*) from mon$database")[0][0].asInt(), 1);
    att.dropDatabase();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lurpa::db
