/*
 * Builds the data module, publishes it through setDM while the work runs, and turns a fatal
 * start-up error into a shown message and status 2.
 */
#include "cli/startup.h"

#include "base/messenger.h"
#include "db/paths.h"
#include "db/tdm.h"

namespace lurpa::cli {

int withDataModule(const std::optional<std::string>& iniFile, const std::function<int(db::TDM&)>& work) {
    db::TDM dm(iniFile ? db::pathFromUtf8(*iniFile) : std::filesystem::path());
    db::setDM(&dm);
    // Declared after dm, so it clears the published pointer on every exit, exceptions included,
    // before dm is destroyed.
    struct Reset {
        ~Reset() { db::setDM(nullptr); }
    } reset;
    try {
        dm.startUp();
    } catch (const db::FatalError& e) {
        messenger().show({e.title(), e.what(), e.title().empty() ? MsgKind::Plain : MsgKind::Error, MsgButtons::Ok});
        return 2;
    }
    return work(dm);
}

}  // namespace lurpa::cli
