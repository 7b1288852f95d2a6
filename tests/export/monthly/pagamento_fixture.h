#pragma once
// A small accounting database for the payment-order files (OPS, AOP): the commitment fixture
// plus a bank account, the kinds of financial document, the extra-budgetary accounts of two
// retentions and short ways to add orders, sub-commitments and payment lines.
//
// Every case has: account 10 of unit U1 (bank 001, agency 1234, account 5678-9) with detail 1
// (source 100000); the document kinds 1 "CHEQUE" and 2 "TED"; the extra-budgetary accounts 5
// "INSS RETIDO" (court subtype 1) and 6 "ISS RETIDO" (subtype 3) of entity 1, on the revenue
// lines 50 and 51; the extra-budgetary expense line 3 of unit U1 (account 7, "CONSIGNAÇÕES");
// and the person who signs payments, MARINA COSTA.

#include "export/monthly/empenho_fixture.h"

namespace lurpa::exporter::test {

class PagamentoTest : public EmpenhoTest {
protected:
    PagamentoTest();

    static constexpr int kConta = 10;
    static constexpr int kCheque = 1;
    static constexpr int kTed = 2;
    static constexpr int kReceitaInss = 50;
    static constexpr int kReceitaIss = 51;
    static constexpr int kFichaExtra = 3;

    // ORDPAG, paid by creditor 1.
    void ordem(int ordpg, int seq, db::Date data, const char* valor, const char* desco = "0.00");
    // DESSUB.
    void sub(int pkemp, int numsub, Cell numsuba, Cell numliq, db::Date data, const char* valor);
    // SUBORD.
    void subord(int ordpg, int pkemp, int numsub);
    // RATEIO_PAGAMENTO of entity 1 on account 10, detail 1.
    void rateio(int ordpg, int seq, int pkemp, int numsub, int nempg, db::Date data, const char* valor, Cell cheqn,
                Cell tipodoc = kCheque);
    // CHEQORD on account 10, detail 1.
    void cheque(int ordpg, Cell cheqn, const char* valor, db::Date data);
    // RECEIT of a retention, on account 10, detail 1.
    void retencao(int ficha, db::Date data, const char* valor, int pkemp, int numsub);
    // A paid sub-commitment: DESSUB, SUBORD and the payment line.
    void pagamento(int ordpg, int seq, int pkemp, int numsub, int nempg, db::Date data, const char* valor, Cell cheqn);

    // The value of SUBORD.ORDPGTCE of a row, "" for null.
    std::string ordpgtce(int ordpg, int pkemp, int numsub);
};

}  // namespace lurpa::exporter::test
