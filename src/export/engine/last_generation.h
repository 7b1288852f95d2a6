#pragma once
// The choices of the last generation, remembered per workstation in "NORVAPARAMS.ini"
// (section "NORVA") in the year's folder as this workstation sees it, so that the generation
// window and `lurpago gerar` start where the last run left.

#include <filesystem>
#include <optional>
#include <string>

namespace lurpa::exporter {

struct UltimaGeracao {
    int tipo = 1;          // "TipoUltimaGeracao": index of the kind combo
    int mes = 0;           // "UltimoMesGerado": index of the month combo (0 = January)
    int entidade = 0;      // "UltimaEntidadeGerada": index of the entity combo
    std::string caminho;   // "Caminho": the output folder
};

// NORVAPARAMS.ini in the "D" folder of the product's INI file tavuIni.
std::filesystem::path arquivoUltimaGeracao(const std::filesystem::path& tavuIni);

// The remembered choices; nothing when the file does not exist (the combos then start
// empty). A key missing from the file, or not a number, takes its default.
std::optional<UltimaGeracao> leUltimaGeracao(const std::filesystem::path& arquivo);

// Writes the choices, creating the file when missing. Throws std::runtime_error when it cannot.
void gravaUltimaGeracao(const std::filesystem::path& arquivo, const UltimaGeracao& escolhas);

}  // namespace lurpa::exporter
