#pragma once
// Derivations that every monthly record family shares: the organ type, the file names, the
// reference period, the persons in office and the narrowing of a detail to its master row.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/date.h"
#include "db/dataset.h"
#include "db/firebird.h"

namespace lurpa::exporter {

// The organ type (the balance type) of an entity, computed in SQL over TABEMPRESA under
// `alias`: "03" for FUNDEB/FUNDEF funds, then by TIPO (9 gives "08", 8 gives "09"); null,
// written "00", for the types the court has no code for.
std::string tipoOrgaoCase(std::string_view alias);

// A monthly file's name: code + month + the year's last two digits + ".txt" ("REC0318.txt").
std::string nomeArquivoMensal(std::string_view codigo, std::string_view mes, std::string_view exerc);

// The reference period as the records write it, DDMMYYYY: "01" + month + year, and the
// month's last day + month + year.
std::string primeiroDiaDoMes(std::string_view mes, std::string_view exerc);
std::string ultimoDiaDoMes(std::string_view mes, std::string_view exerc);

// The first and last day of the reference month as dates, for query parameters.
db::Date inicioDoMes(std::string_view mes, std::string_view exerc);
db::Date fimDoMes(std::string_view mes, std::string_view exerc);

// A condition on a person's term (columns DATA_INICIO / DATA_FIM of RESPONSAVEIS under
// `alias`) that holds when the term overlaps the reference month: it starts on or before the
// month's last day and ends on or after its first day. Append `sql` to the join condition and
// the two parameters to the query's parameters, in this order.
struct CondicaoSql {
    std::string sql;
    db::Params params;
};
CondicaoSql responsavelEmExercicio(std::string_view alias, std::string_view mes, std::string_view exerc);

// Typed equality of two fields, the rule of every master/detail narrowing: two numbers
// compare by value; anything else compares by its text form, where NULL reads as the empty
// text (so NULL and '' are the same and "00" equals only "00"). No value can break it:
// quotes, blanks and any other character are just characters.
bool mesmoValor(const db::Field& a, const db::Field& b);

// The rows of `detalhe` whose named columns equal (mesmoValor) the master row's columns.
// Each pair is (column in the detail, column in the master).
std::vector<db::Row> filtra(const db::DataSet& detalhe, const db::Row& mestre,
                            std::initializer_list<std::pair<std::string_view, std::string_view>> colunas);

}  // namespace lurpa::exporter
