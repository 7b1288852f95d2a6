#pragma once
// The check a clerk runs before sending a delivery to the court: every line of every court
// file against the record layouts the writer uses. A file's layout comes from its name (the
// layout's code, then the name's month/year digits or nothing, "_LOA" at the end for the
// planning files, extension ".txt" in any case); each line is checked for its width, its CR
// LF, its record type, the content of each field by its type, its line number, and for bytes
// that are not Windows-1252 text. The check only reads: files are opened read-only and an
// archive is never written back.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/engine/layout.h"

namespace lurpa::exporter {

struct Problema {
    int linha = 0;          // the line, from 1; 0 for the file as a whole
    int posicao = 0;        // the field's first position, from 1; 0 for the whole line
    std::string campo;      // the field's name; empty for the whole line
    std::string descricao;  // what is wrong and what was expected
    std::string valor;      // what was found (UTF-8, control bytes as <0D>); may be empty

    friend bool operator==(const Problema&, const Problema&) = default;
};

// Bytes of a court file as a reader sees them: Windows-1252 as UTF-8, control bytes and the
// bytes without a character as <0D>.
std::string legivel(std::string_view bytes);

// `linha 4, posição 52, campo "Valor Transferido": DESCRIÇÃO; encontrado "00000012,3A"`.
std::string textoDoProblema(const Problema& p);

// Problems kept per file; the others are only counted.
inline constexpr std::size_t kLimiteDeProblemas = 50;

struct ArquivoVerificado {
    std::string nome;
    const LayoutArquivo* layout = nullptr;  // nullptr when the name matches no layout
    std::vector<Problema> problemas;        // the first kLimiteDeProblemas
    int totalDeProblemas = 0;

    bool ok() const { return totalDeProblemas == 0; }
};

// The layouts a file's name may have, the non-planning ones first ("IDE.TXT" is the name of
// the monthly and of the planning identification file).
std::vector<const LayoutArquivo*> layoutsDoNome(std::string_view nome, std::span<const LayoutArquivo* const> layouts);

// Checks the bytes of one file named `nome` (a bare name or a path inside an archive). When
// the name allows several layouts, the result is that of the layout with fewest problems.
ArquivoVerificado verificaArquivo(std::string_view nome, std::string_view conteudo,
                                  std::span<const LayoutArquivo* const> layouts);

// Checks a court file, the ".txt" files of a folder (by name), or every file of a ZIP
// archive (in the archive's order). Throws ErroDeLeitura (export/delivery_files.h).
std::vector<ArquivoVerificado> verificaCaminho(const std::filesystem::path& caminho,
                                               std::span<const LayoutArquivo* const> layouts);

}  // namespace lurpa::exporter
