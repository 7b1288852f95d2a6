#include "export/generator_table.h"

#include "export/monthly/monthly.h"

namespace lurpa::exporter {

// Every file of each kind, in the court's order; a file not built yet has no generator, and
// a run of its kind ends saying the delivery is incomplete.
const std::vector<GeneratorEntry>& geradoresDoTipo(TipoEntrega tipo) {
    static const std::vector<GeneratorEntry> mensal = {
        {"IDE", &IDE, &kLayoutIDE},
        {"ORGAO", &ORGAO, &kLayoutORGAO},
        {"ISI", &ISI, &kLayoutISI},
        {"UOC", &UOC, &kLayoutUOC},
        {"REC", &REC, &kLayoutREC},
        {"ARE", &ARE, &kLayoutARE},
        {"AOC", &AOC, &kLayoutAOC},
        {"COB", nullptr, nullptr},
        {"EMP", nullptr, nullptr},
        {"ANL", nullptr, nullptr},
        {"EOC", nullptr, nullptr},
        {"LQD", nullptr, nullptr},
        {"ALQ", nullptr, nullptr},
        {"EXT", nullptr, nullptr},
        {"AEX", nullptr, nullptr},
        {"OPS", nullptr, nullptr},
        {"AOP", nullptr, nullptr},
        {"CON", nullptr, nullptr},
        {"RSP", nullptr, nullptr},
        {"CTB", &CTB, &kLayoutCTB},
        {"TRB", &TRB, &kLayoutTRB},
        {"CVC", nullptr, nullptr},
        {"ECL", nullptr, nullptr},
        {"DMR", &DMR, &kLayoutDMR},
        {"TFR", &TFR, &kLayoutTFR},
        {"DCL", &DCL, &kLayoutDCL},
        {"DIC", &DIC, &kLayoutDIC},
        {"PAR", &PAR, &kLayoutPAR},
        {"DFR", &DFR, &kLayoutDFR},
        {"AAL", &AAL, &kLayoutAAL},
        {"PCT", &PCT, &kLayoutPCT},
        {"LNC", &LNC, &kLayoutLNC},
        {"ABL", nullptr, nullptr},
        {"RPL", nullptr, nullptr},
        {"HBL", nullptr, nullptr},
        {"JGL", nullptr, nullptr},
        {"HML", nullptr, nullptr},
        {"PRL", nullptr, nullptr},
        {"ARP", nullptr, nullptr},
        {"DSI", nullptr, nullptr},
    };
    static const std::vector<GeneratorEntry> planejamento = {
        {"IDE", nullptr, nullptr}, {"ORGAO", nullptr, nullptr}, {"UOC", nullptr, nullptr},
        {"ISI", nullptr, nullptr}, {"LPP", nullptr, nullptr},   {"PRO", nullptr, nullptr},
        {"AMP", nullptr, nullptr}, {"LDO", nullptr, nullptr},   {"LOC", nullptr, nullptr},
        {"REC", nullptr, nullptr}, {"DSP", nullptr, nullptr},
    };
    static const std::vector<GeneratorEntry> folha = {{"EFP", nullptr, nullptr}};
    switch (tipo) {
        case TipoEntrega::LOA: return planejamento;
        case TipoEntrega::MENSAL: return mensal;
        case TipoEntrega::FOLHA: return folha;
    }
    return folha;
}

std::vector<const LayoutArquivo*> todosOsLayouts() {
    std::vector<const LayoutArquivo*> layouts;
    for (const TipoEntrega tipo : {TipoEntrega::LOA, TipoEntrega::MENSAL, TipoEntrega::FOLHA}) {
        for (const GeneratorEntry& g : geradoresDoTipo(tipo)) {
            if (g.layout) layouts.push_back(g.layout);
        }
    }
    return layouts;
}

}  // namespace lurpa::exporter
