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
        {"COB", &COB, &kLayoutCOB},
        {"EMP", &EMP, &kLayoutEMP},
        {"ANL", &ANL, &kLayoutANL},
        {"EOC", &EOC, &kLayoutEOC},
        {"LQD", &LQD, &kLayoutLQD},
        {"ALQ", &ALQ, &kLayoutALQ},
        {"CON", &CON, &kLayoutCON},
        {"CTB", &CTB, &kLayoutCTB},
        {"TRB", &TRB, &kLayoutTRB},
        {"TFR", &TFR, &kLayoutTFR},
        {"DFR", &DFR, &kLayoutDFR},
    };
    // The payroll delivery is one file.
    static const std::vector<GeneratorEntry> folha = {
        {"EFP", &EFP, &kLayoutEFP},
    };
    static const std::vector<GeneratorEntry> nenhum;
    if (tipo == TipoEntrega::MENSAL) return mensal;
    if (tipo == TipoEntrega::FOLHA) return folha;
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
