#pragma once
// What a generation run is about, parsed and checked once where the user gives it (the
// generation window, `lurpago gerar`) and handed to every generator as typed values.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/date.h"

namespace lurpa::exporter {

enum class TipoEntrega { LOA, MENSAL, FOLHA };

// "LOA", "MENSAL", "FOLHA"
std::string_view textoDoTipo(TipoEntrega tipo);
// The kind of one of those texts. Throws std::invalid_argument for any other.
TipoEntrega tipoDoTexto(std::string_view tipo);

struct RunContext {
    TipoEntrega tipo = TipoEntrega::MENSAL;
    int mes = 0;                  // 1-12; 0 for the planning delivery, which has no month
    std::int64_t entidade = 0;    // the chosen entity's number
    std::filesystem::path pasta;  // the output folder
    bool zipar = false;

    // Read from the database by the run before any generator starts.
    int exercicio = 0;            // the fiscal year (the client record's MEXER)
    std::string entidadeTCE;      // the chosen entity's court code
    std::string codMunicipio;     // the municipality's court code

    std::string tipoTexto() const { return std::string(textoDoTipo(tipo)); }
    // "03"; "00" for the planning delivery.
    std::string mesTexto() const;
    // "2018"
    std::string exercTexto() const { return std::to_string(exercicio); }
    // The first and the last day of the reference month.
    Date inicioDoMes() const { return Date{exercicio, mes, 1}; }
    Date fimDoMes() const;
    // DDMMYYYY of those days, as the records write the reference period.
    std::string primeiroDia() const;
    std::string ultimoDia() const;
    // A monthly file's name: code + month + the year's last two digits + ".txt" ("REC0318.txt").
    std::string nomeMensal(std::string_view codigo) const;
};

// The user's choices as typed or picked: the kind ("LOA", "MENSAL", "FOLHA"), the month item
// ("03 - MARÇO") or its two digits, the entity number, the folder. Throws std::invalid_argument
// with the user's message when one cannot be read.
RunContext contextoDaEscolha(std::string_view tipo, std::string_view mes, std::string_view entidade,
                             const std::filesystem::path& pasta, bool zipar);

}  // namespace lurpa::exporter
