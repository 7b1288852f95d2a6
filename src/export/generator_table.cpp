#include "export/generator_table.h"

#include "export/monthly/monthly.h"

namespace lurpa::exporter {

// The monthly balance, in the court's order: IDE ORGAO ISI UOC REC ARE AOC COB EMP ANL EOC
// LQD ALQ EXT AEX OPS AOP CON RSP CTB TRB CVC ECL DMR TFR DCL DIC PAR DFR AAL PCT LNC ABL RPL
// HBL JGL HML PRL ARP DSI. A file family not built yet is simply absent.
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
        {"ABL", &ABL, &kLayoutABL},
        {"RPL", &RPL, &kLayoutRPL},
        {"HBL", &HBL, &kLayoutHBL},
        {"JGL", &JGL, &kLayoutJGL},
        {"HML", &HML, &kLayoutHML},
        {"PRL", &PRL, &kLayoutPRL},
        {"ARP", &ARP, &kLayoutARP},
        {"DSI", &DSI, &kLayoutDSI},
    };
    static const std::vector<GeneratorEntry> nenhum;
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
