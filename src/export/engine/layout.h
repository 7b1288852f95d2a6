#pragma once
// The record layouts of the court's files, as data. A record is its two-digit type, its
// fields in position order and, in most records, the six-digit line number at the end; a
// file is its records, all of one line width, and usually the trailer record "99" (blanks up
// to the line number). Positions are derived from the widths, never written by hand, and a
// generator states each line width against the court's table at compile time:
//
//   constexpr auto kCampos10 = std::to_array<Campo>({
//       {"Código do Órgão", Tipo::N, 2},
//       {"Valor", Tipo::V, 13},
//       brancos(24),
//   });
//   constexpr Registro kRegistro10{"10", kCampos10};
//   static_assert(kRegistro10.largura() == 77);
//
// The same tables drive the writer (which encodes a record's values), `lurpago verificar`
// (which checks a file written by anyone against them) and `lurpago comparar` (which tells
// two deliveries apart record by record and field by field).

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace lurpa::exporter {

// The encoder's types: "N" digits, zeros on the left; "ND" digits, zeros on the right; "S"
// text, blanks on the right; "V" amount with two decimals and a comma; "DSBarra" a date as
// DDMMYYYY; Brancos a filler of blanks that takes no value.
enum class Tipo : unsigned char { N, ND, S, V, DSBarra, Brancos };

constexpr std::string_view nomeDoTipo(Tipo t) {
    switch (t) {
        case Tipo::N: return "N";
        case Tipo::ND: return "ND";
        case Tipo::S: return "S";
        case Tipo::V: return "V";
        case Tipo::DSBarra: return "DSBarra";
        case Tipo::Brancos: return "S";
    }
    return {};
}

struct Campo {
    std::string_view nome;
    Tipo tipo;
    int tamanho;
    bool chave = false;  // part of what identifies the record in its file (see kChave)
};

// Marks a field as part of the record's key, the fields the court's table identifies a record
// by (the commitment's number, the revenue's organ, unit and code, ...):
//   {"Número do Empenho", Tipo::N, 6, kChave}
// `lurpago comparar` pairs the records of two deliveries by their type and key; a record
// whose layout marks no key is paired in the order of its file.
inline constexpr bool kChave = true;

// A filler of blanks.
constexpr Campo brancos(int tamanho) { return {"Brancos", Tipo::Brancos, tamanho}; }

// Fields of several blocks one after the other: a shared block (the bank identification, the
// commitment key, ...) spliced into a record's own fields.
template <std::size_t... N>
constexpr auto junta(const std::array<Campo, N>&... blocos) {
    std::array<Campo, (N + ...)> todos{};
    std::size_t i = 0;
    ((i = std::copy(blocos.begin(), blocos.end(), todos.begin() + static_cast<std::ptrdiff_t>(i)) - todos.begin()),
     ...);
    return todos;
}

inline constexpr int kLarguraTipo = 2;
inline constexpr int kLarguraSequencia = 6;

struct Registro {
    std::string_view tipo;          // "10"
    std::span<const Campo> campos;  // between the type and the line number
    bool numerado = true;           // ends with the six-digit line number

    constexpr int largura() const {
        int total = kLarguraTipo + (numerado ? kLarguraSequencia : 0);
        for (const Campo& c : campos) total += c.tamanho;
        return total;
    }
    // The first position (counting from 1) of the field at `indice` of `campos`.
    constexpr int posicao(std::size_t indice) const {
        int pos = 1 + kLarguraTipo;
        for (std::size_t i = 0; i < indice && i < campos.size(); ++i) pos += campos[i].tamanho;
        return pos;
    }
    // The first position of the named field; 0 when the record has none.
    constexpr int posicao(std::string_view nome) const {
        for (std::size_t i = 0; i < campos.size(); ++i) {
            if (campos[i].nome == nome) return posicao(i);
        }
        return 0;
    }
    // How many values a line of this record takes: its fields less the fillers.
    constexpr std::size_t valores() const {
        return static_cast<std::size_t>(
            std::count_if(campos.begin(), campos.end(), [](const Campo& c) { return c.tipo != Tipo::Brancos; }));
    }
};

// The kinds of delivery a file belongs to.
enum class Entrega : unsigned char { Mensal, Planejamento, Folha };

struct LayoutArquivo {
    std::string_view codigo;  // "TRB", the start of the file's name
    Entrega entrega;
    int largura;              // the line width of every record
    std::span<const Registro> registros;
    bool trailer = true;      // ends with record "99"

    const Registro* registro(std::string_view tipo) const {
        for (const Registro& r : registros) {
            if (r.tipo == tipo) return &r;
        }
        return nullptr;
    }
    // Every record as wide as the file's lines, and no record type twice.
    constexpr bool consistente() const {
        for (std::size_t i = 0; i < registros.size(); ++i) {
            if (registros[i].largura() != largura || registros[i].tipo.size() != kLarguraTipo) return false;
            for (std::size_t j = 0; j < i; ++j) {
                if (registros[j].tipo == registros[i].tipo) return false;
            }
        }
        return largura > kLarguraTipo + kLarguraSequencia || !trailer;
    }
};

}  // namespace lurpa::exporter
