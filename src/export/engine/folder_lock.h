#pragma once
// One generation run per output folder: a run holds an exclusive lock on a small file of the
// folder (".lurpago.lock") for its whole length, so two runs — from two windows, two
// workstations on a shared folder, or the command line — never mix their files. The operating
// system releases the lock when the process ends, however it ends.

#include <filesystem>

#include "base/platform/file_lock.h"

namespace lurpa::exporter {

class FolderLock {
public:
    // Tries to take the folder's lock; `obtido()` tells whether it did. Throws
    // std::system_error when the lock file cannot be created at all.
    explicit FolderLock(const std::filesystem::path& pasta);

    bool obtido() const { return trava_.obtida(); }

private:
    platform::TravaDeArquivo trava_;
};

}  // namespace lurpa::exporter
