#pragma once
// A small accounting database for the budget, register and ledger files (AOC, DMR, DCL, DIC,
// PAR, AAL, PCT, LNC): an installation folder with its TAVU.INI and a fresh TAVU2018.FDB, and
// one file's generator run on it as the monthly run would call it.
//
// Every case starts with the client record (fiscal year 2018, the prefeitura as its entity),
// two entities — 1, the prefeitura (type 1, the court's organ 1), and 2, the chamber (type 2,
// organ 2) — and three units: "01.02.001" (court unit 1, type 1) and "01.03.001" (court unit
// 2, type 4) of entity 1, "02.01.001" (court unit 9, type 1) of entity 2.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "db/firebird.h"
#include "db/tdm.h"
#include "demo/rows.h"
#include "export/engine/generator_harness.h"
#include "support/temp_dir.h"

namespace lurpa::exporter::test {

using tavudb::demo::Cell;
using tavudb::demo::money;

class ContabilTest : public ::testing::Test {
protected:
    ContabilTest();

    void linhas(std::string_view tabela, const std::vector<std::string_view>& colunas,
                const std::vector<tavudb::demo::Row>& linhas);
    void executa(const std::string& sql);

    // Runs the file's generator for the month (1-12) and the entity, and answers the file's
    // lines (UTF-8, without CR LF), after checking that every line has the file's width and
    // ends with CR LF.
    std::vector<std::string> gera(Generator gerador, const LayoutArquivo& layout, int mes, int entidade = 1);

    const std::vector<LogEntry>& log() const { return gerador_.log(); }

    lurpa::test::TempDir pasta_;
    std::optional<db::Attachment> banco_;
    db::TDM dm_;
    lurpa::test::GeradorIsolado gerador_;
};

// The trailer line of a file whose lines are `largura` wide, at line `seq`.
std::string trailer(int largura, int seq);

}  // namespace lurpa::exporter::test
