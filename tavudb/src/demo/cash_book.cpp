// The cash book's side of what the demo collects and pays: every revenue entry (RECEIT) and
// every payment line (RATEIO_PAGAMENTO) moves the bank or cash account it names, so that the
// balances of the accounts follow the year's revenue and payments, whatever the escala. Built
// last, once every subject has written its entries and payments.
//
// A retention withheld from a payment moves no money: its payment line ("DESCON") and the
// revenue it is received as ("RECEITA DESCONTADA") are both written, and the bank files leave
// both out of their balances. An entry without an account moves the first account of its
// entity; a line whose detail its account lacks moves the account's first detail.

#include <string>

#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// The detail a movement lands on: its own when the account has it, else the account's first.
const char* const kDetalheDaConta =
    "COALESCE((SELECT T.CONTAD FROM DESCON_DETALHE T WHERE T.CONTA = M.CONTA AND T.CONTAD = M.CONTAD), "
    "(SELECT MIN(T.CONTAD) FROM DESCON_DETALHE T WHERE T.CONTA = M.CONTA))";

// Money in: the amount collected (an annulment or a deduction is a negative credit).
void addCollectedRevenue(DemoContext& ctx) {
    ctx.tx.execute(
        std::string("INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQN, NOME) "
                    "SELECT M.CONTA, ") + kDetalheDaConta + ", M.DTLAN, M.VAREC, 0, 'REC ' || M.NLANC, "
        "CASE WHEN M.PKEMP IS NULL THEN 'RECEITA ARRECADADA' ELSE 'RECEITA DESCONTADA NO PAGAMENTO' END "
        "FROM (SELECT R.NLANC, R.DTLAN, R.VAREC, R.PKEMP, R.CONTAD, "
        "      COALESCE(R.CONTA, (SELECT MIN(K.CONTA) FROM DESCON K WHERE K.EMPRESA = D.EMPRESA)) AS CONTA "
        "      FROM RECEIT R INNER JOIN RECDIS D ON D.FICHA = R.FICHA) M "
        "WHERE M.CONTA IS NOT NULL ORDER BY M.NLANC");
}

// Money out: the amount paid (a reversal is a negative debit), under the payment's document.
void addPayments(DemoContext& ctx) {
    ctx.tx.execute(
        std::string("INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQN, NOME) "
                    "SELECT M.CONTA, ") + kDetalheDaConta + ", M.DTLAN, 0, M.VALOR, M.CHEQN, 'PAGAMENTO DE EMPENHO' "
        "FROM (SELECT P.CODIGO, P.DTLAN, P.VALOR, P.CHEQN, P.CONTAD, "
        "      COALESCE(P.CONTA, (SELECT MIN(K.CONTA) FROM DESCON K WHERE K.EMPRESA = P.EMPRESA)) AS CONTA "
        "      FROM RATEIO_PAGAMENTO P) M "
        "WHERE M.CONTA IS NOT NULL ORDER BY M.CODIGO");
}

}  // namespace

void addCashBook(DemoContext& ctx) {
    addCollectedRevenue(ctx);
    addPayments(ctx);
}

}  // namespace lurpa::tavudb::demo
