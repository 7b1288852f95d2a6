#pragma once
// Derivations that every monthly record family shares: the organ type, the persons in office
// in the reference month and the process numbers as they are typed.

#include <string>
#include <string_view>

#include "db/sql.h"
#include "db/dataset.h"
#include "export/engine/generator.h"
#include "export/engine/run_context.h"

namespace lurpa::exporter {

// The organ type (the balance type) of an entity, computed in SQL over TABEMPRESA under
// `alias`: "03" for FUNDEB/FUNDEF funds, then by TIPO (9 gives "08", 8 gives "09"); null,
// written "00", for the types the court has no code for.
std::string tipoOrgaoCase(std::string_view alias);

// A condition on a person's term (columns DATA_INICIO / DATA_FIM of RESPONSAVEIS under
// `alias`) that holds when the term overlaps the reference month: it starts on or before the
// month's last day and ends on or after its first day. " and ... " with its two values, to
// append to a join condition.
db::Sql responsavelEmExercicio(std::string_view alias, const RunContext& ctx);

// A person's telephone for the court's "N" 10 field (area code and number). A Brazilian mobile
// with its area code has 11 digits — the area code and nine digits beginning with 9 — and does
// not fit: it is written as the area code and the number's last eight digits, with a warning
// naming the person. Any other value goes as it is (an over-long one is the writer's error).
std::string telefone(Geracao& g, const db::Field& valor, const std::string& pessoa);

// A process number as the clerks type it, with or without its year after a slash ("25/2019",
// "120170/17", "201712"). EMP, CON and the procurement files split it alike.
struct ProcessoLicitatorio {
    std::string numero;  // the digits before the slash without leading zeros: "25", "120170", "201712", "0"
    std::string ano;     // the digits after it, two of them being of the 2000s ("17" is 2017); empty without one
};
// The number's own digits are never touched: a year is only ever what follows the slash.
ProcessoLicitatorio separaProcesso(std::string_view texto);

}  // namespace lurpa::exporter
