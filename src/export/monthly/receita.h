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
#include "db/firebird.h"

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

struct ConsultaDaReceita {
    std::string sql;
    db::Params params;
};

// The month's entries of the entity on budgetary lines (extra = 'N'), grouped at `detalhe`,
// with the columns CodOrgao, CodUnidade, Rubrica, [banco, agencia, conta, dvconta,
// tipoconta, [fongrupo, foncodigo, vingrupo,]] VlReceita. The Rubrica is the first 11
// characters of the revenue code's origin code, or for a deduction the whole 12-character
// court code ("91110.00.0.0").
ConsultaDaReceita lancamentosDoMes(DetalheDaReceita detalhe, const PartesDaReceita& partes,
                                   const std::string& entidade, int mes);

// The rows of a record-11 query that belong to a record-10 row: same organ, unit and Rubrica.
std::vector<db::Row> contasDaRubrica(const db::DataSet& contas, const db::Row& rubrica);

// The rows of a record-12 query that belong to a record-11 row: same organ, unit, Rubrica and
// five bank fields.
std::vector<db::Row> fontesDaConta(const db::DataSet& fontes, const db::Row& conta);

// The month as a query parameter: extract(month from ...) = ? takes a number.
int mesDoArquivo(const std::string& mes);

}  // namespace lurpa::exporter
