#pragma once
// A small accounting database for the planning files: an installation with a fresh
// TAVU2018.FDB, one generator run over it, and short ways to add the rows a case needs.
//
// Every case starts with the client record (budget year 2018, municipality 0987). The run is
// the planning delivery of entity 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/tdm.h"
#include "demo/rows.h"
#include "export/engine/generator_harness.h"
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

    // Runs the generator (for `mes`, 0 for a planning file) and answers the lines of `arquivo`
    // in UTF-8, after checking that every line has `largura` characters and ends with CR LF.
    std::vector<std::string> gera(Generator gerador, const std::string& arquivo, int largura, int mes = 0);

    const std::vector<LogEntry>& log() const { return gerador_.log(); }
    // The codes logged, in order.
    std::vector<std::string> codigos() const;

    lurpa::test::TavuInstallation tavu_;
    db::TDM dm_;
    lurpa::test::GeradorIsolado gerador_;
};

}  // namespace lurpa::exporter::test
