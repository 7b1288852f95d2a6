#pragma once
// The record generators of the monthly balance ("BALANCETE MENSAL") and the payroll file,
// one per file code, each with its file's layout, in its own source file of this folder.
//
// Queries grow with the data, not with the data times the rows: no sub-select per row (a
// correlated sum, count or balance in a select list or a condition) where one grouped pass
// gives the same rows. Sum the entries or movements once, grouped by the keys of the rows they
// belong to, in a derived table or a CTE, and join that to the rows (ctb.cpp's somasPorLinha and
// rec.cpp's query A show how, null keys and the rows' order kept); tie a detail to its master
// with db::DetailIndex, never a scan per master. A month at escala 1000 of the demo must stay
// within minutes: bench/scale.sh measures it.

#include "export/engine/generator.h"
#include "export/engine/layout.h"

namespace lurpa::exporter {

#define LURPA_ARQUIVO(CODIGO)            \
    void CODIGO(Geracao& g);             \
    extern const LayoutArquivo kLayout##CODIGO;

LURPA_ARQUIVO(IDE)
LURPA_ARQUIVO(ORGAO)
LURPA_ARQUIVO(ISI)
LURPA_ARQUIVO(UOC)
LURPA_ARQUIVO(REC)
LURPA_ARQUIVO(ARE)
LURPA_ARQUIVO(COB)
LURPA_ARQUIVO(EMP)
LURPA_ARQUIVO(ANL)
LURPA_ARQUIVO(EOC)
LURPA_ARQUIVO(LQD)
LURPA_ARQUIVO(ALQ)
LURPA_ARQUIVO(EXT)
LURPA_ARQUIVO(AEX)
LURPA_ARQUIVO(OPS)
LURPA_ARQUIVO(AOP)
LURPA_ARQUIVO(CON)
LURPA_ARQUIVO(RSP)
LURPA_ARQUIVO(CTB)
LURPA_ARQUIVO(TRB)
LURPA_ARQUIVO(CVC)
LURPA_ARQUIVO(ECL)
LURPA_ARQUIVO(TFR)
LURPA_ARQUIVO(DFR)
LURPA_ARQUIVO(EFP)
LURPA_ARQUIVO(ABL)
LURPA_ARQUIVO(RPL)
LURPA_ARQUIVO(HBL)
LURPA_ARQUIVO(JGL)
LURPA_ARQUIVO(HML)
LURPA_ARQUIVO(PRL)
LURPA_ARQUIVO(ARP)
LURPA_ARQUIVO(DSI)
LURPA_ARQUIVO(AOC)
LURPA_ARQUIVO(DMR)
LURPA_ARQUIVO(DCL)
LURPA_ARQUIVO(DIC)
LURPA_ARQUIVO(PAR)
LURPA_ARQUIVO(AAL)
LURPA_ARQUIVO(PCT)
LURPA_ARQUIVO(LNC)

#undef LURPA_ARQUIVO

}  // namespace lurpa::exporter
