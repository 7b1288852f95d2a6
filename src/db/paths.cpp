/*
 * Works out where the product's INI file is read from and which database folders its TAVU section
 * describes. Installation reads that section once and applies the fallbacks. resolve then picks
 * the server layout when a server name is set and the local layout otherwise. Year folders are a
 * base plus "ARQ" plus the year setting, and TABDEF folders are a path cut just after the product
 * folder plus "TABDEF". camIniUsuario may copy the program's INI file into a per-user folder, and
 * CaminhoDB is resolveCaminhoDB plus creating the workstation's TABDEF folder when a server is
 * configured.
 */
#include "db/paths.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/platform/system.h"
#include "base/utf8.h"

namespace lurpa::db {
namespace fs = std::filesystem;

namespace {

// Every setting, TERMINAL_SERVICES included, is read from this one section.
constexpr std::string_view kSection = "TAVU";
constexpr std::string_view kProductFolder = "TAVU_8";
constexpr std::string_view kBlanks = " \t";

// Only spaces and tabs count as blanks: "  a b\t" gives "a b", and a text made only of blanks
// gives an empty view.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only ASCII letters change, so the bytes of multi-byte UTF-8 characters compare exactly.
char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameIgnoringCase(char a, char b) { return asciiUpper(a) == asciiUpper(b); }

// Appends only when missing, so an empty text comes back as the separator alone.
std::string withTrailing(std::string text, char separator) {
    if (!text.ends_with(separator)) text += separator;
    return text;
}

// The prefix of path up to and including the first "TAVU_8" (letter case ignored); the whole
// path when it holds none. writeUpper writes that name as "TAVU_8", which changes nothing
// where file names ignore case but would name another folder where they do not.
std::string cutAfterProductFolder(std::string_view path, bool writeUpper) {
    // std::search with the case-blind predicate finds the first occurrence. "D:\Sis\tavu_8\Dados\"
    // cut with writeUpper true gives "D:\Sis\TAVU_8", and with false it gives "D:\Sis\tavu_8"; the
    // separator after it is left for the caller to add.
    const auto found = std::search(path.begin(), path.end(), kProductFolder.begin(), kProductFolder.end(), sameIgnoringCase);
    if (found == path.end()) return std::string(path);
    const auto start = static_cast<std::size_t>(found - path.begin());
    std::string cut(path.substr(0, start));
    cut += writeUpper ? kProductFolder : path.substr(start, kProductFolder.size());
    return cut;
}

// One kind per accepted tipo text.
enum class Kind { B, D, TB, TD };

// "tb" and "TB" both give Kind::TB; any other text, the empty one included, throws.
Kind kindOf(std::string_view tipo) {
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"B", Kind::B}, {"D", Kind::D}, {"TB", Kind::TB}, {"TD", Kind::TD}};
    for (const auto& [name, kind] : kKinds) {
        if (equalsIgnoringAsciiCase(tipo, name)) return kind;
    }
    throw std::invalid_argument("CaminhoDB: tipo desconhecido: " + std::string(tipo));
}

// The installation's settings of the INI file, with their fallbacks applied.
struct Installation {
    // Raw values as the file holds them, empty when a key is missing; only dirTABDEF's fallback
    // looks past blanks.
    std::string ano, ser, serTABDEF, so, cam, camTABDEF, dir, dirTABDEF;

    explicit Installation(const IniFile& ini)
        : ano(ini.read(kSection, "Ano")),
          ser(ini.read(kSection, "Servidor")),
          serTABDEF(orElse(ini.read(kSection, "ServidorTABDEF"), ser)),
          so(orElse(ini.read(kSection, "SO_Servidor"), "WINDOWS")),
          cam(ini.read(kSection, "Caminho_Base_Dados")),
          camTABDEF(ini.read(kSection, "Caminho_Base_Dados_TABDEF")),
          dir(ini.read(kSection, "Diretorio_Servidor")),
          dirTABDEF(ini.read(kSection, "Diretorio_Servidor_TABDEF")) {
        // A blank-only "Diretorio_Servidor_TABDEF= " falls back to dir, whereas serTABDEF and so
        // fall back only when exactly empty, so "ServidorTABDEF= " keeps its blank.
        if (trimmed(dirTABDEF).empty()) dirTABDEF = dir;
    }

    // A Servidor value made only of blanks still counts as server mode.
    bool serverMode() const { return !ser.empty(); }
    // Only an exact "LINUX" makes the server's separator a slash.
    char serverSeparator() const { return serverMode() && so == "LINUX" ? '/' : '\\'; }

    static std::string orElse(std::string value, std::string_view fallback) {
        return value.empty() ? std::string(fallback) : value;
    }
};

// The base is used as it stands and must already end with a separator: base "C:\DB\" with ano "N"
// gives "C:\DB\ARQN\".
std::string yearFolder(std::string_view base, const Installation& inst, char separator) {
    std::string folder(base);
    folder.append("ARQ").append(inst.ano) += separator;
    return folder;
}

// "C:\Sis\TAVU_8" with '\' gives "C:\Sis\TAVU_8\TABDEF\"; a base that already ends with the
// separator does not get a second one.
std::string tabdefFolder(std::string_view base, char separator) {
    std::string folder = withTrailing(std::string(base), separator);
    folder.append("TABDEF") += separator;
    return folder;
}

std::string serverFolder(Kind kind, const Installation& inst, char local) {
    const char sep = inst.serverSeparator();
    // A POSIX file system tells letter cases apart: the workstation's own paths keep theirs.
    const bool localUpper = local == '\\';
    switch (kind) {
        // The server's name, a colon and its path: ser "srv", cam "/dados/" and a Linux server
        // give "srv:/dados/ARQ" + ano + "/".
        case Kind::B: return yearFolder(inst.ser + ":" + inst.cam, inst, sep);
        case Kind::D: return yearFolder(inst.dir, inst, local);
        case Kind::TB: {
            // A TABDEF path given in the file is used as written; otherwise the database path is
            // cut at the product folder, spelled in upper case for the server.
            const std::string serTB =
                inst.camTABDEF.empty() ? cutAfterProductFolder(inst.cam, true) : inst.camTABDEF;
            return tabdefFolder(inst.serTABDEF + ":" + serTB, sep);
        }
        case Kind::TD: return tabdefFolder(cutAfterProductFolder(inst.dirTABDEF, localUpper), local);
    }
    // Reached only with a value outside the four kinds, and then gives an empty text.
    return {};
}

// Without a server, cam is the workstation's own path for every kind, so "B" and "D" give the same
// text, as do "TB" and "TD".
std::string localFolder(Kind kind, const Installation& inst, char local) {
    if (kind == Kind::B || kind == Kind::D) return yearFolder(inst.cam, inst, local);
    return tabdefFolder(cutAfterProductFolder(inst.cam, local == '\\'), local);
}

std::string resolve(Kind kind, const Installation& inst, char local) {
    return inst.serverMode() ? serverFolder(kind, inst, local) : localFolder(kind, inst, local);
}

// Errors only land in ec; the last is_directory check alone decides, so a folder that exists by
// then passes whoever created it.
void createFolder(const std::string& folder) {
    const fs::path path = pathFromUtf8(folder);
    std::error_code ec;
    if (fs::is_directory(path, ec)) return;
    fs::create_directories(path, ec);
    if (!fs::is_directory(path, ec)) {
        throw std::runtime_error("Não é possível criar o diretório: " + folder);
    }
}

bool perUserModeOn(const fs::path& ini) {
    // A missing key reads as "N". Blanks around the value are ignored, but only an upper-case "S"
    // turns the mode on.
    return trimmed(IniFile::load(ini).read(kSection, "TERMINAL_SERVICES", "N")) == "S";
}

}  // namespace

// The UTF-8 bytes are taken as char8_t one for one, so the path gets no code-page conversion.
fs::path pathFromUtf8(std::string_view text) { return fs::path(std::u8string(text.begin(), text.end())); }

std::string utf8FromPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string GetEnvVarValue(const std::string& varName) { return platform::variavelDeAmbiente(varName); }

std::string executableFolder() {
    const fs::path program = platform::caminhoDoPrograma();
    // An empty program path falls back to the current directory.
    const fs::path folder = program.empty() ? fs::current_path() : program.parent_path();
    return withTrailing(utf8FromPath(folder), kLocalSeparator);
}

std::optional<fs::path> findFileIgnoringCase(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    const fs::path exact = folder / pathFromUtf8(name);
    // The exact name is tried first, so the folder is listed only when that fails. A listing error
    // ends the search with nothing, and "first" means first in the directory's own iteration
    // order.
    if (fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalsIgnoringAsciiCase(utf8FromPath(it->path().filename()), name)) return it->path();
    }
    return std::nullopt;
}

std::string perUserFolder(std::string_view appData) {
    if (trimmed(appData).empty()) return {};
    // The separator follows appData's own style, so a text given for another platform keeps its
    // form.
    const char s = appData.find('/') != std::string_view::npos ? '/' : '\\';
    std::string folder(appData);
    folder.append(1, s).append("Brevant").append(1, s).append(kProductFolder) += s;
    return folder;
}

std::string camIniUsuario(const std::string& arqIni, bool substituir, const std::string& executableDir,
                          const std::string& appData) {
    const std::string programFolder = withTrailing(executableDir, kLocalSeparator);
    const std::string userFolder = perUserFolder(appData);
    const auto programIni = findFileIgnoringCase(pathFromUtf8(programFolder), arqIni);
    // The program's folder is the answer unless there is a per-user folder, the program's INI file
    // exists and it turns per-user mode on.
    if (userFolder.empty() || !programIni || !perUserModeOn(*programIni)) return programFolder;

    const fs::path userPath = pathFromUtf8(userFolder);
    const auto userIni = findFileIgnoringCase(userPath, arqIni);
    if (substituir || !userIni) {
        // Never overwrites a copy; a failure leaves the program's folder as the answer (below).
        std::error_code ec;
        fs::create_directories(userPath, ec);
        // The copy takes the existing copy's own name when there is one, else the program file's
        // name; all errors stay in ec.
        fs::copy_file(*programIni, userIni.value_or(userPath / programIni->filename()),
                      fs::copy_options::none, ec);
    }
    // Searching again tells whether a copy now exists, so a failed creation or copy falls back to
    // the program's folder.
    return findFileIgnoringCase(userPath, arqIni) ? userFolder : programFolder;
}

std::string camIniUsuario(const std::string& arqIni, bool substituir) {
    return camIniUsuario(arqIni, substituir, executableFolder(), GetEnvVarValue("APPDATA"));
}

std::string resolveCaminhoDB(std::string_view tipo, const IniFile& ini, char localSeparator) {
    return resolve(kindOf(tipo), Installation(ini), localSeparator);
}

std::string CaminhoDB(std::string_view tipo, const IniFile& ini, char localSeparator) {
    const Kind kind = kindOf(tipo);
    const Installation inst(ini);
    std::string folder = resolve(kind, inst, localSeparator);
    // Only the workstation's TABDEF folder with a server configured is created; every other kind
    // is returned as computed.
    if (kind == Kind::TD && inst.serverMode()) createFolder(folder);
    return folder;
}

std::string CaminhoDB(std::string_view tipo, const fs::path& iniPath, char localSeparator) {
    return CaminhoDB(tipo, IniFile::load(iniPath), localSeparator);
}

}  // namespace lurpa::db
