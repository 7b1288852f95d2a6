#pragma once
// The record generators of the monthly balance ("BALANCETE MENSAL") and the payroll file,
// one per file code, each with its file's layout, in its own source file of this folder.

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
LURPA_ARQUIVO(CTB)
LURPA_ARQUIVO(TRB)
LURPA_ARQUIVO(TFR)
LURPA_ARQUIVO(DFR)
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
