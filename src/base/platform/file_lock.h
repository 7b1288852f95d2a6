#pragma once
// An exclusive lock on a file, for one process at a time: a second process — or a second
// lock in the same process — does not get it while the first holds it. The operating system
// releases it when the process ends, however it ends.

#include <filesystem>
#include <system_error>

namespace lurpa::platform {

class TravaDeArquivo {
public:
    // Opens the file, creating it when missing (hidden on Windows), and tries to take its lock
    // without waiting.
    explicit TravaDeArquivo(const std::filesystem::path& arquivo);
    ~TravaDeArquivo();
    TravaDeArquivo(const TravaDeArquivo&) = delete;
    TravaDeArquivo& operator=(const TravaDeArquivo&) = delete;

    bool obtida() const { return obtida_; }
    // Why the file could not be opened at all; empty when it was (whether or not it was locked).
    std::error_code erro() const { return erro_; }

private:
    [[maybe_unused]] void* handle_ = nullptr;  // Windows (one of the two is used per platform)
    [[maybe_unused]] int fd_ = -1;             // POSIX
    bool obtida_ = false;
    std::error_code erro_;
};

}  // namespace lurpa::platform
