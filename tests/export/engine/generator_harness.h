#pragma once
// One generator run on its own, as the run would call it, for the tests of a court file: a
// run context (entity 1, fiscal year 2018, the given month), the writer, the log and the
// run's snapshot reads over the data module's connection.

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "db/tdm.h"
#include "export/engine/file_writer.h"
#include "export/engine/generator.h"
#include "export/engine/recording_observer.h"
#include "export/engine/run_queries.h"
#include "export/engine/validation_log.h"

namespace lurpa::test {

class GeradorIsolado {
public:
    // Files go to `pasta`, which is created.
    GeradorIsolado(db::TDM& dm, const std::filesystem::path& pasta);

    // Runs `gerador` for `mes` (1-12) over a snapshot taken now; its writes are committed.
    void roda(exporter::Generator gerador, int mes);

    // The lines of a written file, Windows-1252 as written, without their CR LF; every line
    // must have `largura` bytes and end with CR LF.
    std::vector<std::string> linhas(const std::string& arquivo, std::size_t largura) const;

    const std::vector<exporter::LogEntry>& log() const { return log_.entradas(); }
    exporter::RunContext ctx;
    RecordingObserver observer;

private:
    std::atomic<bool> cancela_{false};
    exporter::ValidationLog log_;
    exporter::FileWriter arquivo_;
    exporter::RunQueries consultas_;
};

}  // namespace lurpa::test
