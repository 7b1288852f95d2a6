#pragma once
// A test case's name for CTest from a readable text: letters and digits kept, each word
// capitalised, the rest dropped ("year folder (B)" gives "YearFolderB"); accents dropped.

#include <cctype>
#include <string>
#include <string_view>

namespace lurpa::test {

inline std::string nomeDoCaso(std::string_view texto, std::size_t indice) {
    std::string nome;
    bool novaPalavra = true;
    for (const char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && std::isalnum(u)) {
            nome += novaPalavra ? static_cast<char>(std::toupper(u)) : c;
            novaPalavra = false;
        } else {
            novaPalavra = true;
        }
    }
    return nome + "_" + std::to_string(indice);  // unique even when two texts read alike
}

}  // namespace lurpa::test
