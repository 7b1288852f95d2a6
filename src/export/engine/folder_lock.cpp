/*
 * Takes the output folder's lock on a file inside that folder, and throws when that file cannot be
 * created.
 */
#include "export/engine/folder_lock.h"

#include <system_error>

#include "db/paths.h"

namespace lurpa::exporter {
namespace {

const char* const kArquivoDaTrava = ".lurpago.lock";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& pasta) : trava_(pasta / kArquivoDaTrava) {
    // A lock that another run holds is not an error here: obtido() reports it.
    if (trava_.erro())
        throw std::system_error(trava_.erro(),
                                "Erro ao criar o arquivo \"" + db::utf8FromPath(pasta / kArquivoDaTrava) + "\"");
}

}  // namespace lurpa::exporter
