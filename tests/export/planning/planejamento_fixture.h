#pragma once
// A small accounting database for the planning files: an installation with a fresh
// TAVU2018.FDB, one generator run over it, and short ways to add the rows a case needs.
//
// Every case starts with the client record (budget year 2018, municipality 0987). The run is
// the planning delivery of entity 1.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "db/tdm.h"
#include "demo/rows.h"
#include "export/engine/file_writer.h"
#include "export/engine/generator.h"
#include "export/engine/recording_observer.h"
#include "export/engine/run_queries.h"
#include "export/engine/validation_log.h"
#include "support/tavu_installation.h"

namespace lurpa::exporter::test {

using tavudb::demo::Cell;
using tavudb::demo::money;

db::Date dia(int ano, int mes, int diaDoMes);

class PlanejamentoTest : public ::testing::Test {
protected:
    PlanejamentoTest();

    void linhas(std::string_view tabela, const std::vector<std::string_view>& colunas,
                const std::vector<tavudb::demo::Row>& linhas);

    // Runs the generator and answers the lines of `arquivo` (UTF-8, without CR LF), after
    // checking that every line has `largura` characters and ends with CR LF.
    std::vector<std::string> gera(Generator gerador, const std::string& arquivo, int largura);

    const std::vector<LogEntry>& log() const { return log_.entradas(); }
    // The codes logged, in order.
    std::vector<std::string> codigos() const;

    lurpa::test::TavuInstallation tavu_;
    db::TDM dm_;
    lurpa::test::RecordingObserver observer_;
    ValidationLog log_{observer_};
    std::atomic<bool> cancela_{false};
    FileWriter arquivo_{observer_, log_, cancela_};
    RunQueries consultas_{dm_, arquivo_};
    RunContext ctx_;
};

}  // namespace lurpa::exporter::test
