/*
 * The Windows side of the platform calls. Every text that crosses to the system goes through largo
 * and utf8, which convert between UTF-8 and wide characters by way of std::filesystem::path, so
 * names with accents reach the wide-character calls whole.
 */
#ifdef _WIN32

#include "base/platform/system.h"

#include <cerrno>
#include <cstdlib>
#include <cwchar>

#include <io.h>
#include <windows.h>

namespace lurpa::platform {
namespace {

std::wstring largo(std::string_view utf8) {
    // Building the path from a u8string makes it read the bytes as UTF-8, whatever the active code
    // page is.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

std::string utf8(const std::wstring& largo) {
    const std::u8string texto = std::filesystem::path(largo).u8string();
    return std::string(texto.begin(), texto.end());
}

}  // namespace

std::FILE* abreArquivo(const std::filesystem::path& arquivo, const char* modo) {
    std::FILE* f = ::_wfopen(arquivo.c_str(), largo(modo).c_str());
    // Windows refuses a folder opened as a file with "permission denied": say what it is.
    std::error_code erro;
    // EISDIR lets textoDoErroDoSistema report that the path is a folder, not that permission was
    // denied.
    if (!f && errno == EACCES && std::filesystem::is_directory(arquivo, erro)) errno = EISDIR;
    return f;
}

bool saidaPadraoEhTerminal() { return ::_isatty(::_fileno(stdout)) != 0; }

long idDoProcesso() { return static_cast<long>(GetCurrentProcessId()); }

std::string variavelDeAmbiente(std::string_view nome) {
    const wchar_t* valor = ::_wgetenv(largo(nome).c_str());
    return valor ? utf8(valor) : std::string();
}

void defineVariavelDeAmbiente(std::string_view nome, std::string_view valor) {
    ::_wputenv_s(largo(nome).c_str(), largo(valor).c_str());
}

std::filesystem::path caminhoDoPrograma() {
    std::wstring caminho(MAX_PATH, L'\0');
    DWORD tamanho = 0;
    // GetModuleFileNameW returns the full buffer size when it truncated the name. The buffer
    // therefore doubles until the result is shorter, and is then cut to the length returned.
    while ((tamanho = GetModuleFileNameW(nullptr, caminho.data(), static_cast<DWORD>(caminho.size()))) ==
           caminho.size())
        caminho.resize(caminho.size() * 2);
    caminho.resize(tamanho);
    return caminho;
}

bool sobDepurador() { return IsDebuggerPresent() != 0; }

std::tm horaLocal(std::time_t instante) {
    std::tm local{};
    ::localtime_s(&local, &instante);
    return local;
}

void nomesDeArquivoEmUtf8() {}

}  // namespace lurpa::platform

#endif
