#pragma once
// The names of court files: those of a delivery, known before any is written, and as the
// clerks' file systems compare them (in any letter case, and by the name alone when they come
// with a folder, inside an archive).

#include <string>
#include <string_view>

#include "export/engine/run_context.h"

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

// A planning file's name: code + the budget year's last two digits + ".txt" ("LPP18.txt").
std::string nomeAnual(const RunContext& ctx, std::string_view codigo);

// The name of a file of the run's delivery: "IDE.TXT" and "ORGAO.TXT" in every kind, else
// the planning or the monthly name.
std::string nomeDoArquivo(const RunContext& ctx, std::string_view codigo);

}  // namespace lurpa::exporter
