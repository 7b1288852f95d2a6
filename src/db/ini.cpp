#include "db/ini.h"

#include <stdexcept>
#include <system_error>

#include "base/utf8.h"
#include "db/paths.h"
#include "db/whole_file.h"

// Texts stay bytes (UTF-8) inside SimpleIni; the implementation is compiled here, in the one
// source that includes the header, so nothing needs linking.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace lurpa::db {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isValidUtf8(std::string_view text) {
    constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (decodeUtf8(text, pos) == kReplacementCharacter &&
            text.substr(start, pos - start) != kEncodedReplacement) {
            return false;
        }
    }
    return true;
}

std::string toUtf8(std::string_view text) {
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    return isValidUtf8(text) ? std::string(text) : cp1252ToUtf8(text);
}

// SimpleIni trims the blanks around every value and has no switch to keep them; it does
// remove one pair of double quotes around a value when asked to. Quoting every value of the
// text before parsing therefore hands back each value exactly as written, quotes included.
std::string quoteValues(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const std::size_t first = line.find_first_not_of(" \t");
        const std::size_t equals = line.find('=');
        const bool isEntry = first != std::string_view::npos && line[first] != ';' &&
                             line[first] != '#' && line[first] != '[' &&
                             equals != std::string_view::npos;
        if (isEntry) {
            out.append(line.substr(0, equals + 1)).append("\"");
            out.append(line.substr(equals + 1)).append("\"");
        } else {
            out.append(line);
        }
        out.append("\n");
    }
    return out;
}

std::string readWholeFile(const std::filesystem::path& path) {
    try {
        return leArquivoInteiro(path);
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace

struct IniFile::Impl {
    CSimpleIniA ini;
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {
    // "key=value", as the product writes its own files and as read() takes values back.
    impl_->ini.SetSpaces(false);
    // A key repeated in a section: the first one counts, as Windows reads INI files.
    impl_->ini.SetMultiKey(true);
}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

IniFile IniFile::load(const std::filesystem::path& path) { return parse(readWholeFile(path)); }

bool IniFile::hasSection(std::string_view section) const {
    return impl_->ini.GetSection(std::string(section).c_str()) != nullptr;
}

IniFile IniFile::parse(std::string_view text) {
    IniFile file;
    const std::string quoted = quoteValues(toUtf8(text));
    CSimpleIniA& ini = file.impl_->ini;
    ini.SetQuotes(true);
    if (ini.LoadData(quoted.data(), quoted.size()) < 0) {
        throw std::runtime_error("Não foi possível ler o arquivo INI.");
    }
    // Off again, so that save() writes values bare and reading the file back gives them
    // exactly as they were set.
    ini.SetQuotes(false);
    return file;
}

std::string IniFile::read(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const {
    const char* value = impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str());
    return value ? std::string(value) : std::string(defaultValue);
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("Valor com quebra de linha para a chave " + std::string(key));
    }
    constexpr bool kReplaceRepeatedKeys = true;
    if (impl_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(),
                            std::string(value).c_str(), nullptr, kReplaceRepeatedKeys) < 0) {
        throw std::runtime_error("Sem memória para gravar a chave " + std::string(key));
    }
}

void IniFile::save(const std::filesystem::path& path) const {
    std::string text;
    if (impl_->ini.Save(text) < 0) throw std::runtime_error("Sem memória para gravar o arquivo: " + utf8FromPath(path));
    gravaArquivoInteiro(path, text);
}

}  // namespace lurpa::db
