#ifdef _WIN32

#include "base/platform/file_lock.h"

#include <windows.h>

namespace lurpa::platform {

// The file is shared for reading and writing, so that a second run opens it and finds it
// locked, rather than failing on a sharing violation that another program could also cause.
TravaDeArquivo::TravaDeArquivo(const std::filesystem::path& arquivo) {
    HANDLE h = CreateFileW(arquivo.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD erro = GetLastError();
        // Another program holds the file for itself: the folder is taken all the same.
        if (erro != ERROR_SHARING_VIOLATION) erro_ = std::error_code(static_cast<int>(erro), std::system_category());
        return;
    }
    handle_ = h;
    OVERLAPPED inicio{};
    obtida_ = LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &inicio) != 0;
}

TravaDeArquivo::~TravaDeArquivo() {
    if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
}

}  // namespace lurpa::platform

#endif
