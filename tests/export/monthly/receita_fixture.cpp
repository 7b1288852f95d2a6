/*
 * Implements the revenue fixture's helpers. The constructor adds account 10 with two details on
 * the same balance account but different sources. Each helper writes one row into one table
 * through linhas, converting amount text with money. rec and are run the REC or ARE generator for
 * a month at widths 160 and 289. semSeq drops a line's six-digit sequence so cases can compare
 * content without counting lines.
 */
#include "export/monthly/receita_fixture.h"

#include "export/monthly/monthly.h"

namespace lurpa::exporter::test {

using tavudb::demo::money;

ReceitaTest::ReceitaTest() {
    conta(10, "U1", "001", "1234", "56789", "X");
    detalhe(10, 1, "1111102001", "100000");
    detalhe(10, 2, "1111102001", "101000");
}

void ReceitaTest::codigo(const char* codre, const char* nome) {
    // CODRE_ORIGEM is set to CODRE itself, so the court's code is the entity's own code.
    linhas("RECTAB", {"CODRE", "CODRE_ORIGEM", "NOMRE"}, {{codre, codre, nome}});
}

void ReceitaTest::ficha(int ficha, const char* codre, const char* codlo, const char* previsto, int empresa,
                        const char* extra) {
    linhas("RECDIS", {"FICHA", "EMPRESA", "CODRE", "CODLOREC", "EXTRA", "TOTOR"},
           {{ficha, empresa, codre, codlo, extra, money(previsto)}});
}

void ReceitaTest::deducao(const char* codre, int ficha, const char* codreRef, Cell codTce, const char* valor) {
    linhas("RECORC_DEDUCOES", {"CODRE", "FICHA", "CODRE_REF", "COD_TCE", "VALOR"},
           {{codre, ficha, codreRef, codTce, money(valor)}});
}

void ReceitaTest::alteracao(int ficha, db::Date data, const char* valor, Cell fichaDeduz) {
    linhas("RECALP", {"FICHA", "DTLAN", "VALOR", "FICHA_DEDUZ"}, {{ficha, data, money(valor), fichaDeduz}});
}

void ReceitaTest::lancamento(int ficha, db::Date data, int conta, int contad, const char* valor, Cell fichaDeduz,
                             int nlanc) {
    // With nlanc 0 the NLANC column is left out of the row. A nonzero nlanc is written as given,
    // so a case can look for that number in a log message.
    if (nlanc == 0) {
        linhas("RECEIT", {"FICHA", "DTLAN", "CONTA", "CONTAD", "VAREC", "FICHADEDUZ"},
               {{ficha, data, conta, contad, money(valor), fichaDeduz}});
    } else {
        linhas("RECEIT", {"NLANC", "FICHA", "DTLAN", "CONTA", "CONTAD", "VAREC", "FICHADEDUZ"},
               {{nlanc, ficha, data, conta, contad, money(valor), fichaDeduz}});
    }
}

// 160 is the full REC line width, the trailer included.
std::vector<std::string> ReceitaTest::rec(const std::string& mes) { return gera(&REC, "REC", mes, 160); }

std::vector<std::string> ReceitaTest::are(const std::string& mes) { return gera(&ARE, "ARE", mes, 289); }

std::string semSeq(const std::string& linha) { return linha.substr(0, linha.size() - 6); }

}  // namespace lurpa::exporter::test
