#pragma once
// Where the accounting product is installed: the folder of its INI file and the folders of
// its databases, as the database server and as this workstation see them.
//
// Paths are UTF-8 texts, as the INI file writes them. Paths on the database server follow
// the server's own rules (a backslash, or "/" for a Linux server); paths this workstation
// opens end their pieces with the local separator, a parameter so that both forms can be
// produced anywhere.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "db/ini.h"

namespace lurpa::db {

// The separator of this platform's paths: '\\' on Windows, '/' elsewhere.
inline constexpr char kLocalSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// UTF-8 text to a path and back (a plain std::string would be read in the ANSI code page on
// Windows).
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8FromPath(const std::filesystem::path& path);

// The value of an environment variable; empty when it is not set.
std::string GetEnvVarValue(const std::string& varName);

// The folder of the running program, with a trailing separator.
std::string executableFolder();

// The file called name (letter case ignored, as on Windows) in folder: name itself when it
// exists, else the first entry whose name differs only in case; nothing when neither exists.
std::optional<std::filesystem::path> findFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name);

// The per-user folder of the product's INI file under appData: appData + s + "Brevant" + s +
// "TAVU_8" + s, s being "/" when appData holds a slash and a backslash otherwise. Empty when
// appData is blank.
std::string perUserFolder(std::string_view appData);

// The folder (with a trailing separator) from which the INI file arqIni is to be read: the
// program's folder, or — when that INI file says TERMINAL_SERVICES=S — the per-user folder,
// where the program's copy is placed first when missing (or when substituir asks for it; an
// existing copy is never overwritten). The program's folder when the copy cannot be made or
// there is no per-user folder. The letter case of arqIni is ignored.
std::string camIniUsuario(const std::string& arqIni, bool substituir,
                          const std::string& executableDir, const std::string& appData);
// The same for the running program and the APPDATA environment variable.
std::string camIniUsuario(const std::string& arqIni, bool substituir);

// The folder of the product's installation by kind (letter case ignored), with a trailing
// separator:
//   "B"  the year's folder as the database server sees it
//   "D"  the year's folder as this workstation sees it
//   "TB" the TABDEF folder as the database server sees it
//   "TD" the TABDEF folder as this workstation sees it
// With a server configured, "TD" is created when missing (std::runtime_error "Não é possível
// criar o diretório: " + folder when it cannot be). std::invalid_argument for another kind.
std::string CaminhoDB(std::string_view tipo, const IniFile& ini, char localSeparator = kLocalSeparator);
// The same, reading the INI file iniPath again (a missing file reads as empty).
std::string CaminhoDB(std::string_view tipo, const std::filesystem::path& iniPath,
                      char localSeparator = kLocalSeparator);
// The text CaminhoDB answers, computed without touching the disk.
std::string resolveCaminhoDB(std::string_view tipo, const IniFile& ini,
                             char localSeparator = kLocalSeparator);

}  // namespace lurpa::db
