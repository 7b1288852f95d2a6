#pragma once
// Court files' names as the clerks' file systems compare them: in any letter case, and by the
// name alone when they come with a folder (inside an archive).

#include <string>
#include <string_view>

namespace lurpa::exporter {

// The ASCII letters of `nome` in upper case ("rec0318.txt" gives "REC0318.TXT").
inline std::string maiusculas(std::string_view nome) {
    std::string out(nome);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// The name after the last "/" or "\".
inline std::string_view nomeBase(std::string_view nome) {
    const std::size_t barra = nome.find_last_of("/\\");
    return barra == std::string_view::npos ? nome : nome.substr(barra + 1);
}

}  // namespace lurpa::exporter
