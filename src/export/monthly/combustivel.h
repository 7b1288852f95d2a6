#pragma once
// What the two fuel files share: CVC (vehicles and their consumption) and ECL (the stock of
// fuels and lubricants) read the same products (CADEST), classify them alike and end with
// the month's commitments for fuel, lubricants and similar goods (record 20).

#include <string>
#include <string_view>

#include "db/dataset.h"
#include "db/sql.h"
#include "export/engine/generator.h"
#include "export/engine/layout.h"

namespace lurpa::exporter {

// The condition that the product under `produto` is a fuel ('C') or a lubricant ('L').
std::string combustivelOuLubrificante(std::string_view produto);

// The kind of a product as SQL: '01' for a fuel, '02' for a lubricant, null otherwise.
std::string tipoDeProdutoCase(std::string_view produto);

// The court's subkind of a product as SQL, first match wins: a fuel by TIPOCOMB ('A' ethanol
// '01', 'G' petrol '02'), by its description (natural gas or any gas '03'), by TIPOCOMB 'D'
// (diesel '04'), by its description (kerosene '05'); a lubricant by its description (oil or
// lubricant '01', grease '02'); anything else null.
std::string subtipoDeProdutoCase(std::string_view produto);

// Positions 3 to 19 of record 20 of both files: the commitment's budget action.
inline constexpr auto kBlocoDaAcao = std::to_array<Campo>({
    {"Código do Programa", Tipo::N, 4},
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Código da Função", Tipo::N, 2},
    {"Código da Subfunção", Tipo::N, 3},
    {"Natureza da Ação", Tipo::N, 1},
    {"Número do Projeto/Atividade", Tipo::N, 3},
});
Valores blocoDaAcao(const db::Row& empenho);

// The month's commitments of the entity for fuel, lubricants and similar goods (elements
// 3.3.90.30.01 to 3.3.90.30.03, positive value, a budget line of the year), by commitment
// number: the columns of kBlocoDaAcao, then `elemento` (the file's own select-list text for
// the expense element), then nroEmpenho and dtEmpenho.
db::Sql empenhosDeCombustivel(const RunContext& ctx, std::string_view elemento);

}  // namespace lurpa::exporter
