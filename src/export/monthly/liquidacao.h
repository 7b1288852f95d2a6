#pragma once
// What the two liquidation files share: LQD (the month's liquidations) and ALQ (their
// annulments) read the liquidations of the year's budget and of commitments carried over
// from earlier years alike, and the supporting documents of a liquidation from one query.

#include <string>
#include <string_view>

#include "db/sql.h"
#include "export/engine/run_context.h"
#include "export/monthly/empenho.h"

namespace lurpa::exporter {

// The liquidations' two kinds of budget, in the order the files write them.
inline constexpr OrigemDoEmpenho kOrigensDaLiquidacao[] = {OrigemDoEmpenho::Orcamento, OrigemDoEmpenho::RestosAPagar};

// The origin's pieces over the liquidation queries' aliases: the liquidation or annulment
// `a` (VIEWLIQ), its commitment `b`, budget line `c`, entity `d` and unit `e`.
Origem origemDaLiquidacao(OrigemDoEmpenho origem);

// What follows "from viewliq a" (or the document table joined to it): the joins of the
// commitment b, budget line c, entity d, the unit join of the origin and `juncoes`; then the
// where clause of the origin, the reference month and the run's entity. The movements are
// liquidations (vadem > 0) or annulments (vadem < 0) by `anulacoes`.
db::Sql liquidacoesDoMes(const RunContext& ctx, OrigemDoEmpenho origem, bool anulacoes, std::string_view juncoes);

// The supporting documents of the month's liquidations (anulacoes false) or of the
// liquidations the month's annulments annul (true): invoices, other fiscal documents, and a
// document of kind 5 for payroll (and, for liquidations, "OUTROS") liquidations and those of
// personnel elements, numbered by the commitment (6 digits) and the liquidation (3 digits).
// Columns: pkemp and numsub of the movement; dtLiquidacao (annulments: of the annulled
// liquidation); Tipo_Nota, nota, SerieDocFiscal, dtDocFiscal, ChaveAcesso, VlDocTotal,
// VlDocAssociado (annulments: positive); the creditor's NomeCredor, TipoCredor, CPFCNPJ,
// nrInscrEstadual, nrInscrMunicipal, CepMunicipio, UfCredor.
db::Sql documentosDasLiquidacoes(const RunContext& ctx, bool anulacoes);

}  // namespace lurpa::exporter
