#pragma once
// A small accounting database for the bank and cash files (CTB, TRB, TFR, DFR): an installation
// folder with its TAVU.INI and a fresh TAVU2018.FDB, an export module writing into it, and
// short ways to add the accounts, details, movements and transfers a case needs.
//
// Every case starts with two entities (1 and 2, the court's organs 1 and 2) and three units:
// "U1" (court unit 1) and "U2" (court unit 2) of entity 1, "U9" (court unit 9) of entity 2.
// The run is entity 1's, fiscal year 2018.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/firebird.h"
#include "db/tdm.h"
#include "demo/rows.h"
#include "export/engine/generator_harness.h"
#include "support/temp_dir.h"

namespace lurpa::exporter::test {

using tavudb::demo::Cell;

db::Date dia(int mes, int diaDoMes);

class CaixaTest : public ::testing::Test {
protected:
    CaixaTest();

    // DESCON. codlo null leaves the account without a unit.
    void conta(int conta, Cell codlo, Cell banco, Cell agencia, Cell numero, Cell dv, Cell encerramento = nullptr,
               int empresa = 1, Cell balco = "1111102001");
    // DESCON_DETALHE: fonte is the six digits fongrupo + foncodigo + vingrupo.
    void detalhe(int conta, int contad, const char* balcoTce, const std::string& fonte, const char* saldoInicial = "0");
    // ORDCAI. Amounts as "123.45".
    void movimento(int conta, int contad, db::Date data, const char* credi, const char* debit, Cell cheqn = nullptr,
                   Cell nome = nullptr);
    // TRANSFERENCIA.
    void transferencia(db::Date data, int contaOrigem, int contadOrigem, int contaDestino, int contadDestino,
                       const char* valor);
    void linhas(std::string_view tabela, const std::vector<std::string_view>& colunas,
                const std::vector<tavudb::demo::Row>& linhas);

    // Runs the generator for the month and answers the file's lines (UTF-8, without CR LF),
    // after checking that every line has the record length and ends with CR LF.
    std::vector<std::string> gera(Generator gerador, const std::string& codigo, const std::string& mes, int largura);

    const std::vector<LogEntry>& log() const { return gerador_.log(); }

    lurpa::test::TempDir pasta_;
    std::optional<db::Attachment> banco_;
    db::TDM dm_;
    lurpa::test::GeradorIsolado gerador_;
};

}  // namespace lurpa::exporter::test
