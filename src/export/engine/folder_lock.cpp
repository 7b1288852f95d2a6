#include "export/engine/folder_lock.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "base/os_error.h"
#include "db/paths.h"

namespace lurpa::exporter {

#ifdef _WIN32

FolderLock::FolderLock(const std::filesystem::path& pasta) {
    const std::filesystem::path arquivo = pasta / ".lurpago.lock";
    handle_ = CreateFileW(arquivo.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        handle_ = nullptr;
        if (GetLastError() == ERROR_SHARING_VIOLATION) return;  // another run holds it
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "Erro ao criar o arquivo \"" + db::utf8FromPath(arquivo) + "\"");
    }
    obtido_ = true;
}

FolderLock::~FolderLock() {
    if (handle_) CloseHandle(handle_);
}

#else

FolderLock::FolderLock(const std::filesystem::path& pasta) {
    const std::filesystem::path arquivo = pasta / ".lurpago.lock";
    fd_ = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw std::system_error(errno, categoriaDoSistema(),
                                "Erro ao criar o arquivo \"" + db::utf8FromPath(arquivo) + "\"");
    obtido_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

#endif

}  // namespace lurpa::exporter
