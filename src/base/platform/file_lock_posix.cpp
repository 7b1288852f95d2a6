#ifndef _WIN32

#include "base/platform/file_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/os_error.h"

namespace lurpa::platform {

// flock, not fcntl's record locks: those belong to the process, so a second lock taken in the
// same process would succeed, and closing any descriptor of the file would release it.
TravaDeArquivo::TravaDeArquivo(const std::filesystem::path& arquivo) {
    fd_ = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        erro_ = std::error_code(errno, categoriaDoSistema());
        return;
    }
    obtida_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

TravaDeArquivo::~TravaDeArquivo() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace lurpa::platform

#endif
