#pragma once
// The record generators of the planning delivery ("PPA - LDO - LOA"), one per file code, each
// with its file's layout, in its own source file of this folder. The planning files cover the
// whole database: no query is narrowed to the chosen entity.

#include <string>
#include <string_view>

#include "export/engine/file_names.h"
#include "export/engine/generator.h"
#include "export/engine/layout.h"

namespace lurpa::exporter {

#define LURPA_ARQUIVO_LOA(CODIGO)        \
    void CODIGO##_LOA(Geracao& g);       \
    extern const LayoutArquivo kLayout##CODIGO##_LOA;

LURPA_ARQUIVO_LOA(IDE)
LURPA_ARQUIVO_LOA(ORGAO)
LURPA_ARQUIVO_LOA(UOC)
LURPA_ARQUIVO_LOA(ISI)
LURPA_ARQUIVO_LOA(LPP)
LURPA_ARQUIVO_LOA(PRO)
LURPA_ARQUIVO_LOA(AMP)
LURPA_ARQUIVO_LOA(LDO)
LURPA_ARQUIVO_LOA(LOC)
LURPA_ARQUIVO_LOA(REC)
LURPA_ARQUIVO_LOA(DSP)

#undef LURPA_ARQUIVO_LOA

// The first day of the budget year: the date the plan's actions are listed at, and before
// which an amendment of the plan must have taken effect to count.
Date inicioDoExercicio(const RunContext& ctx);

// One inconsistency the planning files log, with its fixed texts.
struct Validacao {
    std::string_view codigo;
    std::string_view descricao;
    std::string_view tipo;  // "E" error, "A" warning
    std::string_view problema;
    std::string_view solucao;
};

// Logs `v` at the current file and line.
void loga(Geracao& g, const Validacao& v);
// Logs `v` with a problem text built from the row.
void loga(Geracao& g, const Validacao& v, const std::string& problema);

// The source of funds as the planning files write it: the group followed by the code in two
// digits (group 1, code 5: "105"). The columns are read as stored: a group or code that is not
// digits is the writer's conversion error.
Valor fonteDeRecursos(const db::Field& fongrupo, const db::Field& foncodigo);

}  // namespace lurpa::exporter
