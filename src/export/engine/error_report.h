#pragma once
// The printed validation log of a generation run: one row per inconsistency with its code,
// title and what to do, under a header naming the entity and the month as the generation
// window shows them.

#include <string>
#include <vector>

#include "export/engine/run_observer.h"
#include "reports/layer/report.h"

namespace lurpa::exporter {

// entidade and mes: the texts of the entity and month choices ("0001-PREFEITURA MUNICIPAL",
// "03 - MARÇO"). An empty log gives a report with no row.
reports::Report relatorioDeErros(const std::vector<LogEntry>& log, const std::string& entidade,
                                 const std::string& mes);

// The validation logs of a batch's deliveries in one report, each under a heading naming its
// entity and month as above.
struct LogDaEntrega {
    std::string entidade;
    std::string mes;
    std::vector<LogEntry> log;
};
reports::Report relatorioDeErrosDoLote(const std::vector<LogDaEntrega>& entregas);

}  // namespace lurpa::exporter
