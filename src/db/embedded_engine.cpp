#include "db/embedded_engine.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

#include "base/platform/system.h"
#include "db/whole_file.h"

namespace lurpa::db {

#ifndef _WIN32

namespace {

namespace fs = std::filesystem;

// What the engine looks up under its root, besides its configuration file and the character
// sets' folder.
constexpr const char* kPecasDaInstalacao[] = {"plugins", "UDF", "firebird.msg", "plugins.conf", "databases.conf"};
// The character sets' module must be a file of the root itself: the engine finds a character
// set only in a module whose real path lies under the root, and a link resolves outside it.
constexpr const char* kConjuntosDeCaracteres = "intl";

// The root the user set, else the one found when the program was built; never ours (a
// program started by this one inherits the variable).
fs::path raizDaInstalacao(const fs::path& nossa) {
    if (const fs::path raiz = platform::variavelDeAmbiente("FIREBIRD"); !raiz.empty() && raiz != nossa) return raiz;
    return LURPA_FIREBIRD_ROOT;
}

// The installation's settings, then the mode where every local process may open the
// database (the lock manager arbitrates), with each attachment's own page cache.
std::string configuracao(const fs::path& instalacao) {
    return "include " + (instalacao / "firebird.conf").string() + "\nServerMode = SuperClassic\n";
}

void liga(const fs::path& peca, const fs::path& destino) {
    std::error_code erro;
    if (fs::read_symlink(peca, erro) == destino) return;
    fs::remove(peca, erro);
    fs::create_symlink(destino, peca, erro);
}

void copiaConjuntosDeCaracteres(const fs::path& instalacao, const fs::path& raiz) {
    std::error_code erro;
    const fs::path destino = raiz / kConjuntosDeCaracteres;
    if (fs::is_symlink(destino, erro)) fs::remove(destino, erro);
    fs::create_directories(destino, erro);
    for (const auto& arquivo : fs::directory_iterator(instalacao / kConjuntosDeCaracteres, erro))
        fs::copy_file(arquivo.path(), destino / arquivo.path().filename(), fs::copy_options::update_existing, erro);
}

// The user's own runtime folder when the session has one, else the temporary folder.
fs::path pastaDaRaiz(std::error_code& erro) {
    if (const fs::path runtime = platform::variavelDeAmbiente("XDG_RUNTIME_DIR");
        !runtime.empty() && fs::is_directory(runtime, erro))
        return runtime / "lurpago-firebird";
    return fs::temp_directory_path(erro) / ("lurpago-firebird-" + std::to_string(platform::idDoUsuario()));
}

void prepara() {
    std::error_code erro;
    const fs::path raiz = pastaDaRaiz(erro);
    const fs::path instalacao = raizDaInstalacao(raiz);
    if (erro || instalacao.empty() || !fs::exists(instalacao / "firebird.conf", erro)) return;
    fs::create_directories(raiz, erro);
    fs::permissions(raiz, fs::perms::owner_all, erro);
    // A folder in a shared temporary folder could have been made by another user, with pieces
    // of an engine of theirs.
    if (!platform::pastaSoDoUsuario(raiz)) return;
    for (const char* peca : kPecasDaInstalacao)
        if (fs::exists(instalacao / peca, erro)) liga(raiz / peca, instalacao / peca);
    copiaConjuntosDeCaracteres(instalacao, raiz);
    const std::string texto = configuracao(instalacao);
    const fs::path arquivo = raiz / "firebird.conf";
    std::string atual;
    try {
        atual = leArquivoInteiro(arquivo);
    } catch (const std::system_error&) {  // not written yet
    }
    if (atual != texto) {
        fs::path temporario = arquivo;
        temporario += "." + std::to_string(platform::idDoProcesso());  // two programs starting at once
        gravaArquivoInteiro(temporario, texto);
        renomeia(temporario, arquivo);
    }
    platform::defineVariavelDeAmbiente("FIREBIRD", raiz.string());
}

}  // namespace

void preparaMotorEmbutido() noexcept {
    static std::once_flag uma;
    std::call_once(uma, [] {
        try {
            prepara();
        } catch (...) {  // the installation's own configuration stays in force
        }
    });
}

#else  // the engine's files are installed beside the program, a root of its own already

void preparaMotorEmbutido() noexcept {}

#endif

}  // namespace lurpa::db
