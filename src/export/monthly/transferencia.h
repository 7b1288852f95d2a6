#pragma once
// What the two transfer files share: TRB (between accounts) and TFR (between the sources of
// funds of one account) select, group and write the origin of a transfer alike.

#include <string>

#include "db/dataset.h"
#include "export/engine/generator.h"
#include "export/engine/layout.h"

namespace lurpa::exporter {

// The ten origin columns of a transfer, in select-list order (group-by positions 1 to 10):
// CodOrgaoOrigem, CodUnidadeOrigem, bancoOrigem, agenciaOrigem, contaOrigem, dvcontaOrigem,
// tipocontaOrigem, frgOrigem, frcOrigem, vgOrigem. The origin detail is `bo`, its account
// `co`; a missing agency or number reads '0', a missing check digit '-1'.
std::string colunasDaOrigem();

// The transfers (`a`) with the origin's detail, account, entity and unit:
// bo, co, dor and eo. Ends with a blank.
std::string origemDaTransferencia();

// The destination's detail, account, entity and unit, joined after the origin: bd, cd, dd and
// ed. Ends with a blank.
std::string destinoDaTransferencia();

// Positions 3 to 34 of both records of both files: the origin's organ, unit, bank account
// (the missing-digit mark written as a blank) and source of funds.
inline constexpr auto kBlocoDaOrigem = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Banco", Tipo::N, 3},
    {"Agência", Tipo::N, 4},
    {"Conta Corrente", Tipo::N, 12},
    {"Dígito da Conta", Tipo::S, 1},
    {"Tipo de Conta", Tipo::N, 2},
    {"Fonte de Recursos", Tipo::N, 6},
});
Valores blocoDaOrigem(const db::Row& r);

}  // namespace lurpa::exporter
