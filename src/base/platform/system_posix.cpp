/*
 * The POSIX side of the platform calls, thin wrappers over the C library, the system calls and
 * /proc. Only nomesDeArquivoEmUtf8 keeps state, a once-flag, and it changes the whole process's
 * LC_CTYPE.
 */
#ifndef _WIN32

#include "base/platform/system.h"

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lurpa::platform {

std::FILE* abreArquivo(const std::filesystem::path& arquivo, const char* modo) {
    return std::fopen(arquivo.c_str(), modo);
}

bool saidaPadraoEhTerminal() { return ::isatty(STDOUT_FILENO) != 0; }

long idDoProcesso() { return static_cast<long>(::getpid()); }

std::string variavelDeAmbiente(std::string_view nome) {
    const char* valor = std::getenv(std::string(nome).c_str());
    return valor ? std::string(valor) : std::string();
}

void defineVariavelDeAmbiente(std::string_view nome, std::string_view valor) {
    ::setenv(std::string(nome).c_str(), std::string(valor).c_str(), 1);
}

std::filesystem::path caminhoDoPrograma() {
    std::error_code erro;
    // The error_code overload gives an empty path when /proc cannot be read, where the throwing
    // overload would raise an exception.
    return std::filesystem::read_symlink("/proc/self/exe", erro);
}

bool sobDepurador() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    constexpr std::string_view kRastreador = "TracerPid:";
    while (std::getline(status, linha)) {
        // The line holds "TracerPid:" and the tracer's process number, which is 0 when no process
        // traces this one. strtol skips the whitespace before the number.
        if (linha.starts_with(kRastreador)) return std::strtol(linha.c_str() + kRastreador.size(), nullptr, 10) != 0;
    }
    return false;
}

std::tm horaLocal(std::time_t instante) {
    // localtime_r writes into this local struct, so concurrent calls share no static buffer,
    // unlike std::localtime.
    std::tm local{};
    ::localtime_r(&instante, &local);
    return local;
}

void nomesDeArquivoEmUtf8() {
    static std::once_flag uma;
    std::call_once(uma, [] {
        const auto utf8 = [] { return std::string_view(nl_langinfo(CODESET)) == "UTF-8"; };
        if (utf8()) return;
        // setlocale with "" adopts the locale of the user's environment. Only when that is still
        // not UTF-8 is C.UTF-8 forced.
        if (std::setlocale(LC_CTYPE, "") && utf8()) return;
        std::setlocale(LC_CTYPE, "C.UTF-8");
    });
}

unsigned idDoUsuario() { return ::getuid(); }

bool pastaSoDoUsuario(const std::filesystem::path& pasta) {
    // lstat does not follow a link, so a symlink to a folder fails S_ISDIR. All group and other
    // bits must be clear: mode 0700 passes and 0750 fails.
    struct stat info {};
    return ::lstat(pasta.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace lurpa::platform

#endif
