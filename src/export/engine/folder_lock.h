#pragma once
// One generation run per output folder: a run holds an exclusive lock on a small file of the
// folder (".lurpago.lock") for its whole length, so two runs — from two windows, two
// workstations on a shared folder, or the command line — never mix their files. The operating
// system releases the lock when the process ends, however it ends.

#include <filesystem>

namespace lurpa::exporter {

class FolderLock {
public:
    // Tries to take the folder's lock; `obtido()` tells whether it did. Throws
    // std::system_error when the lock file cannot be created at all.
    explicit FolderLock(const std::filesystem::path& pasta);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool obtido() const { return obtido_; }

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
    bool obtido_ = false;
};

}  // namespace lurpa::exporter
