#pragma once
// What the revenue files REC and ARE share: the month's revenue entries of the run's entity
// summed by organ, unit and revenue code (Rubrica), and further by bank account and by source
// of funds. Each query is a UNION ALL of three parts, one per kind of budget line: ordinary
// revenue (codes not starting with 9), revenue reductions (9, not 95) and deductions (95).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "db/dataset.h"
#include "db/sql.h"
#include "export/engine/generator.h"
#include "export/engine/layout.h"
#include "export/engine/run_context.h"

namespace lurpa::exporter {

// How far a revenue record breaks the revenue code down: record 10, 11 or 12.
enum class DetalheDaReceita {
    Rubrica,  // organ, unit, Rubrica
    Conta,    // + the five bank fields of the account that received the money
    Fonte,    // + the account detail's source of funds (fongrupo, foncodigo, vingrupo)
};

// One part of the union: the kind of budget line and the sign of the amounts it takes, and
// the amount summed.
struct ParteDaReceita {
    std::string_view condicao;  // e.g. "and b.codre not like '9%' and cast(a.varec as numeric(14,2)) > 0"
    std::string_view valor;     // e.g. "sum(a.varec)"
};

// The three parts in order: ordinary revenue, reductions, deductions. The deduction part
// joins the entry's deduction (recorc_deducoes r) and takes its court code as the Rubrica.
using PartesDaReceita = std::array<ParteDaReceita, 3>;

// The month's entries of the entity on budgetary lines (extra = 'N'), grouped at `detalhe`,
// with the columns CodOrgao, CodUnidade, Rubrica, [banco, agencia, conta, dvconta,
// tipoconta, [fongrupo, foncodigo, vingrupo,]] VlReceita. The Rubrica is the first 11
// characters of the revenue code's origin code, or for a deduction the whole 12-character
// court code ("91110.00.0.0").
db::Sql lancamentosDoMes(DetalheDaReceita detalhe, const PartesDaReceita& partes, const RunContext& ctx);

// The columns that tie a record 11 to its record 10 (organ, unit, Rubrica), and a record 12
// to its record 11 (those and the five bank fields): the keys of their detail indexes.
const std::vector<std::string>& chaveDaRubrica();
const std::vector<std::string>& chaveDaConta();

// Positions 3 to 15 of every record of both files: organ, unit and revenue code.
inline constexpr auto kBlocoDaRubrica = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2, kChave},
    {"Código da Unidade", Tipo::N, 2, kChave},
    {"Rubrica da Receita", Tipo::N, 9, kChave},
});
Valores blocoDaRubrica(const db::Row& r);

// The bank account that received (or returned) the money, positions 16 to 37.
inline constexpr auto kBlocoDaConta = std::to_array<Campo>({
    {"Banco", Tipo::N, 3, kChave},
    {"Agência", Tipo::N, 4, kChave},
    {"Conta Corrente", Tipo::N, 12, kChave},
    {"Dígito da Conta", Tipo::S, 1, kChave},
    {"Tipo de Conta", Tipo::N, 2, kChave},
});
Valores blocoDaConta(const db::Row& r);

}  // namespace lurpa::exporter
