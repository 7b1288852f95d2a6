#pragma once
// A small accounting database for the revenue files (REC, ARE): the bank and cash fixture's
// entities, units and accounts, plus revenue codes, budget lines, deductions, forecast changes
// and entries added by each case.
//
// Every case has account 10 of unit "U1": an ordinary current account of bank 001, agency
// 1234, number 56789, check digit "X", with the details 1 (source 100000) and 2 (source
// 101000) on the court's balance account 1111102001.

#include <string>
#include <vector>

#include "export/monthly/caixa_fixture.h"

namespace lurpa::exporter::test {

class ReceitaTest : public CaixaTest {
protected:
    ReceitaTest();

    // RECTAB: a revenue code whose origin (the court's code) is itself.
    void codigo(const char* codre, const char* nome);
    // RECDIS: a budgetary line (extra 'N') of entity 1 unless told.
    void ficha(int ficha, const char* codre, const char* codlo, const char* previsto, int empresa = 1,
               const char* extra = "N");
    // RECORC_DEDUCOES: the deduction line `codreRef` deducts from line `ficha` (code `codre`).
    void deducao(const char* codre, int ficha, const char* codreRef, Cell codTce, const char* valor);
    // RECALP.
    void alteracao(int ficha, db::Date data, const char* valor, Cell fichaDeduz = nullptr);
    // RECEIT.
    void lancamento(int ficha, db::Date data, int conta, int contad, const char* valor, Cell fichaDeduz = nullptr,
                    int nlanc = 0);

    std::vector<std::string> rec(const std::string& mes);
    std::vector<std::string> are(const std::string& mes);
};

// A line without its sequence number (the last six characters).
std::string semSeq(const std::string& linha);

}  // namespace lurpa::exporter::test
