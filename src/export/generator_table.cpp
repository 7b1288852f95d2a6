/*
 * Holds each delivery kind's fixed table of file code, generator and layout, which a run walks in
 * order, and gathers every layout for checking. Each table is a function-local static built on
 * first call and returned by reference, so the reference stays valid for the program's life.
 */
#include "export/generator_table.h"

#include "export/monthly/monthly.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

// Every file of each kind, in the court's order; a file not built yet has no generator, and
// a run of its kind ends saying the delivery is incomplete.
const std::vector<GeneratorEntry>& geradoresDoTipo(TipoEntrega tipo) {
    // The 40 entries equal the 40 total-progress parts the run gives MENSAL.
    static const std::vector<GeneratorEntry> mensal = {
        {"IDE", &IDE, &kLayoutIDE},
        {"ORGAO", &ORGAO, &kLayoutORGAO},
        {"ISI", &ISI, &kLayoutISI},
        {"UOC", &UOC, &kLayoutUOC},
        {"REC", &REC, &kLayoutREC},
        {"ARE", &ARE, &kLayoutARE},
        {"AOC", &AOC, &kLayoutAOC},
        {"COB", &COB, &kLayoutCOB},
        {"EMP", &EMP, &kLayoutEMP},
        {"ANL", &ANL, &kLayoutANL},
        {"EOC", &EOC, &kLayoutEOC},
        {"LQD", &LQD, &kLayoutLQD},
        {"ALQ", &ALQ, &kLayoutALQ},
        {"EXT", &EXT, &kLayoutEXT},
        {"AEX", &AEX, &kLayoutAEX},
        {"OPS", &OPS, &kLayoutOPS},
        {"AOP", &AOP, &kLayoutAOP},
        {"CON", &CON, &kLayoutCON},
        {"RSP", &RSP, &kLayoutRSP},
        {"CTB", &CTB, &kLayoutCTB},
        {"TRB", &TRB, &kLayoutTRB},
        {"CVC", &CVC, &kLayoutCVC},
        {"ECL", &ECL, &kLayoutECL},
        {"DMR", &DMR, &kLayoutDMR},
        {"TFR", &TFR, &kLayoutTFR},
        {"DCL", &DCL, &kLayoutDCL},
        {"DIC", &DIC, &kLayoutDIC},
        {"PAR", &PAR, &kLayoutPAR},
        {"DFR", &DFR, &kLayoutDFR},
        {"AAL", &AAL, &kLayoutAAL},
        {"PCT", &PCT, &kLayoutPCT},
        {"LNC", &LNC, &kLayoutLNC},
        {"ABL", &ABL, &kLayoutABL},
        {"RPL", &RPL, &kLayoutRPL},
        {"HBL", &HBL, &kLayoutHBL},
        {"JGL", &JGL, &kLayoutJGL},
        {"HML", &HML, &kLayoutHML},
        {"PRL", &PRL, &kLayoutPRL},
        {"ARP", &ARP, &kLayoutARP},
        {"DSI", &DSI, &kLayoutDSI},
    };
    // The 11 entries equal LOA's 11 progress parts. Their order differs from the monthly one: UOC
    // comes before ISI.
    static const std::vector<GeneratorEntry> planejamento = {
        {"IDE", &IDE_LOA, &kLayoutIDE_LOA}, {"ORGAO", &ORGAO_LOA, &kLayoutORGAO_LOA}, {"UOC", &UOC_LOA, &kLayoutUOC_LOA},
        {"ISI", &ISI_LOA, &kLayoutISI_LOA}, {"LPP", &LPP_LOA, &kLayoutLPP_LOA},   {"PRO", &PRO_LOA, &kLayoutPRO_LOA},
        {"AMP", &AMP_LOA, &kLayoutAMP_LOA}, {"LDO", &LDO_LOA, &kLayoutLDO_LOA},   {"LOC", &LOC_LOA, &kLayoutLOC_LOA},
        {"REC", &REC_LOA, &kLayoutREC_LOA}, {"DSP", &DSP_LOA, &kLayoutDSP_LOA},
    };
    // Payroll has one file, matching its single progress part.
    static const std::vector<GeneratorEntry> folha = {{"EFP", &EFP, &kLayoutEFP}};
    switch (tipo) {
        case TipoEntrega::LOA: return planejamento;
        case TipoEntrega::MENSAL: return mensal;
        case TipoEntrega::FOLHA: return folha;
    }
    // Reached only for a value outside the enumerators; the payroll table is returned.
    return folha;
}

std::vector<const LayoutArquivo*> todosOsLayouts() {
    std::vector<const LayoutArquivo*> layouts;
    // Walks LOA, MENSAL and then FOLHA. A code in two kinds, such as IDE, gives one layout per
    // kind.
    for (const TipoEntrega tipo : {TipoEntrega::LOA, TipoEntrega::MENSAL, TipoEntrega::FOLHA}) {
        for (const GeneratorEntry& g : geradoresDoTipo(tipo)) {
            // An entry with no layout is skipped. Every entry here has one, so the list holds 52
            // pointers: 11 plus 40 plus 1.
            if (g.layout) layouts.push_back(g.layout);
        }
    }
    return layouts;
}

}  // namespace lurpa::exporter
