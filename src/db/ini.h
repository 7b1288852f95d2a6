#pragma once
// INI files: the accounting product's TAVU.INI (only ever read) and our own NORVAPARAMS.ini
// (the generation window's remembered choices). Section and key names are compared without
// regard to letter case. A value is everything after the first "=" of its line, exactly as
// written: blanks around it are kept (" S " stays " S "), so callers trim where a setting
// says so.
//
// Files are read as UTF-8, or as Windows-1252 when they are not valid UTF-8 (the product's
// own files are written in the Windows code page); texts inside are always UTF-8. Files are
// written as UTF-8.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace lurpa::db {

class IniFile {
public:
    IniFile();
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    // A missing or unreadable file reads as an empty one: every key takes its default.
    static IniFile load(const std::filesystem::path& path);
    // The INI text of a whole file.
    static IniFile parse(std::string_view text);

    // Whether the file has the section (with or without keys).
    bool hasSection(std::string_view section) const;
    // The value of key in section; defaultValue only when the key is missing (a key written
    // with nothing after "=" reads as empty).
    std::string read(std::string_view section, std::string_view key,
                     std::string_view defaultValue = {}) const;
    // Sets the value, adding the section and the key when missing. A value cannot hold a line
    // break (std::invalid_argument): it would end the line and start another key.
    void write(std::string_view section, std::string_view key, std::string_view value);
    // Writes the whole file; throws std::runtime_error when it cannot.
    void save(const std::filesystem::path& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lurpa::db
