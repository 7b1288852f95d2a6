#pragma once
// What the two payment-order files share: OPS (the orders paid in the month) and AOP (their
// annulments) read the payment lines (RATEIO_PAGAMENTO) of the three origins of a commitment
// with the same joins, and describe the bank document that carried the money alike.
//
// The aliases are fixed: the payment line `a`, its commitment `b`, budget line `c`, entity `d`
// and unit `e` (origemDoEmpenho), the payment order `f` and its creditor `g`; the bank account
// detail `h`, its account `i`, the account's unit `j` and the kind of document `k`.

#include <string>
#include <string_view>

#include "db/sql.h"
#include "export/engine/run_context.h"
#include "export/monthly/empenho.h"

namespace lurpa::exporter {

// The payment lines' origins, in the order the files write them.
inline constexpr OrigemDoEmpenho kOrigensDoPagamento[] = {OrigemDoEmpenho::Orcamento, OrigemDoEmpenho::RestosAPagar,
                                                          OrigemDoEmpenho::ExtraOrcamentaria};

// The origin's pieces over the aliases above.
Origem origemDoPagamento(OrigemDoEmpenho origem);

// The kind of payment order (TipoOP) of an origin as an SQL expression: the year's budget "8"
// for the expense elements 21, 22 and 71 and "2" for any other, a carried-over commitment "3",
// an extra-budgetary one "9".
std::string tipoOP(OrigemDoEmpenho origem);

// "from rateio_pagamento a" with the joins of the commitment, its budget line, entity, the
// unit of the origin, the payment order `f` and its creditor `g`. Ends with a blank.
std::string juncoesDoPagamento(OrigemDoEmpenho origem);

// " where " the origin's condition, the run's entity and the reference month of the payment
// line's date `a.dtlan`.
db::Sql pagamentosDoMes(const RunContext& ctx, OrigemDoEmpenho origem);

// The bank document's columns: codUnidadeFinanceiro, banco, agencia, conta, dvconta,
// tipoconta, NrDocumento (the payment line's cheqn) and TipoDocumento, whose first rule looks
// at the BORDERO flag of the payment order under `ordem`. No leading or trailing comma.
std::string colunasDoDocumento(std::string_view ordem);

// The joins of the bank document of the payment line `a`: its account detail, account, the
// account's unit and the kind of document; `internas` makes the last two inner joins. The
// account detail is joined on `conta` and `contad` (SQL expressions). Starts and ends with a
// blank.
std::string juncoesDoDocumento(bool internas, std::string_view conta = "a.conta", std::string_view contad = "a.contad");

// The retention kind (TipoLancamento) of the extra-budgetary account under `extra`: its
// court subtype 1, 2, 3, 4 as "1", "4", "2", "3", anything else "99".
std::string tipoLancamento(std::string_view extra);

// A derived table `alias` of the first sub-commitment with a positive value of every
// commitment (columns pkemp and numsub), for joining "on alias.pkemp = ...".
std::string primeiraSubComValor(std::string_view alias);

// "group by 1,2,...,n ".
std::string agrupaAte(int n);

}  // namespace lurpa::exporter
