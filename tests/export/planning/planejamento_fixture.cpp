/*
 * Sets up the planning fixture. The constructor fixes the run's delivery kind, court entity and
 * municipality on the isolated generator and inserts the client row every case relies on. `linhas`
 * commits one batch of rows per table. `gera` runs one generator and converts each line of the
 * named file from CP-1252 to UTF-8. `codigos` reduces the generator's log to its codes.
 */
#include "export/planning/planejamento_fixture.h"

#include "base/utf8.h"

namespace lurpa::exporter::test {

db::Date dia(int ano, int mes, int diaDoMes) { return db::Date{ano, mes, diaDoMes}; }

// This works because the header declares `tavu_` before `dm_` and `dm_` before `gerador_`, so the
// installation exists when the data module opens its ini file, and the data module exists when the
// generator takes it.
PlanejamentoTest::PlanejamentoTest() : dm_(tavu_.iniFile()), gerador_(dm_, tavu_.folder() / "TXT") {
    gerador_.ctx.tipo = TipoEntrega::LOA;
    gerador_.ctx.entidadeTCE = "1";
    gerador_.ctx.codMunicipio = "0987";
    linhas("CADCLI", {"MEXER", "EST", "EMPRESA", "COD_MUNIC"}, {{"2018", "GO", 1, "0987"}});
}

void PlanejamentoTest::linhas(std::string_view tabela, const std::vector<std::string_view>& colunas,
                              const std::vector<tavudb::demo::Row>& rows) {
    db::Transaction tx = tavu_.db().begin();
    tavudb::demo::insertRows(tx, tabela, colunas, rows);
    // The rows are committed here so they are in the database before a later `gera` lets the
    // generator read them.
    tx.commit();
}

std::vector<std::string> PlanejamentoTest::gera(Generator gerador, const std::string& arquivo, int largura, int mes) {
    gerador_.roda(gerador, mes);
    std::vector<std::string> linhas;
    for (const std::string& linha : gerador_.linhas(arquivo, static_cast<std::size_t>(largura)))
        linhas.push_back(cp1252ToUtf8(linha));
    return linhas;
}

std::vector<std::string> PlanejamentoTest::codigos() const {
    std::vector<std::string> todos;
    for (const LogEntry& e : log()) todos.push_back(e.erro);
    return todos;
}

}  // namespace lurpa::exporter::test
