#include "export/engine/generator_table.h"

#include "export/monthly/monthly.h"

namespace lurpa::exporter {

// The monthly balance, in the court's order: IDE ORGAO ISI UOC REC ARE AOC COB EMP ANL EOC
// LQD ALQ EXT AEX OPS AOP CON RSP CTB TRB CVC ECL DMR TFR DCL DIC PAR DFR AAL PCT LNC ABL RPL
// HBL JGL HML PRL ARP DSI. A file family not built yet is simply absent.
const std::vector<GeneratorEntry>& geradoresDoTipo(const std::string& tipoArq) {
    static const std::vector<GeneratorEntry> mensal = {
        {"IDE", &IDE},
        {"ORGAO", &ORGAO},
        {"ISI", &ISI},
        {"UOC", &UOC},
        {"REC", &REC},
        {"ARE", &ARE},
        {"CTB", &CTB},
        {"TRB", &TRB},
        {"TFR", &TFR},
        {"DFR", &DFR},
    };
    static const std::vector<GeneratorEntry> nenhum;
    if (tipoArq == "MENSAL") return mensal;
    return nenhum;
}

int partesDoProgresso(const std::string& tipoArq) {
    if (tipoArq == "LOA") return 11;
    if (tipoArq == "MENSAL") return 40;
    return 1;
}

}  // namespace lurpa::exporter
