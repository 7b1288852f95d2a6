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
LURPA_ARQUIVO(ABL)
LURPA_ARQUIVO(RPL)
LURPA_ARQUIVO(HBL)
LURPA_ARQUIVO(JGL)
LURPA_ARQUIVO(HML)
LURPA_ARQUIVO(PRL)
LURPA_ARQUIVO(ARP)
LURPA_ARQUIVO(DSI)

#undef LURPA_ARQUIVO

}  // namespace lurpa::exporter
