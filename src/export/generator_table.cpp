#include "export/generator_table.h"

#include "export/monthly/monthly.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

// The monthly balance, in the court's order: IDE ORGAO ISI UOC REC ARE AOC COB EMP ANL EOC
// LQD ALQ EXT AEX OPS AOP CON RSP CTB TRB CVC ECL DMR TFR DCL DIC PAR DFR AAL PCT LNC ABL RPL
// HBL JGL HML PRL ARP DSI. A file family not built yet is simply absent. The planning
// delivery, in the court's order: IDE ORGAO UOC ISI LPP PRO AMP LDO LOC REC DSP.
const std::vector<GeneratorEntry>& geradoresDoTipo(TipoEntrega tipo) {
    static const std::vector<GeneratorEntry> mensal = {
        {"IDE", &IDE, &kLayoutIDE},
        {"ORGAO", &ORGAO, &kLayoutORGAO},
        {"ISI", &ISI, &kLayoutISI},
        {"UOC", &UOC, &kLayoutUOC},
        {"REC", &REC, &kLayoutREC},
        {"ARE", &ARE, &kLayoutARE},
        {"CTB", &CTB, &kLayoutCTB},
        {"TRB", &TRB, &kLayoutTRB},
        {"TFR", &TFR, &kLayoutTFR},
        {"DFR", &DFR, &kLayoutDFR},
    };
    static const std::vector<GeneratorEntry> loa = {
        {"IDE", &IDE_LOA, &kLayoutIDE_LOA},
        {"ORGAO", &ORGAO_LOA, &kLayoutORGAO_LOA},
        {"UOC", &UOC_LOA, &kLayoutUOC_LOA},
        {"ISI", &ISI_LOA, &kLayoutISI_LOA},
        {"LPP", &LPP_LOA, &kLayoutLPP_LOA},
        {"PRO", &PRO_LOA, &kLayoutPRO_LOA},
        {"AMP", &AMP_LOA, &kLayoutAMP_LOA},
        {"LDO", &LDO_LOA, &kLayoutLDO_LOA},
        {"LOC", &LOC_LOA, &kLayoutLOC_LOA},
        {"REC", &REC_LOA, &kLayoutREC_LOA},
        {"DSP", &DSP_LOA, &kLayoutDSP_LOA},
    };
    static const std::vector<GeneratorEntry> nenhum;
    if (tipo == TipoEntrega::LOA) return loa;
    if (tipo == TipoEntrega::MENSAL) return mensal;
    return nenhum;
}

std::vector<const LayoutArquivo*> todosOsLayouts() {
    std::vector<const LayoutArquivo*> layouts;
    for (const TipoEntrega tipo : {TipoEntrega::LOA, TipoEntrega::MENSAL, TipoEntrega::FOLHA}) {
        for (const GeneratorEntry& g : geradoresDoTipo(tipo)) layouts.push_back(g.layout);
    }
    return layouts;
}

}  // namespace lurpa::exporter
