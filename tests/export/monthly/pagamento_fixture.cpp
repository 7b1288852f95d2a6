/*
 * Builds a payment-order database on top of the commitment fixture. The constructor seeds the rows
 * every case shares. Each helper inserts one row into one table through linhas, turning amount
 * text into values with money. pagamento chains sub, subord and rateio, so one call gives a
 * sub-commitment, its link to an order and its payment line, all keyed by the same order,
 * commitment and sub-commitment numbers. ordpgtce reads one SUBORD column back in its own
 * transaction, so a case can inspect it.
 */
#include "export/monthly/pagamento_fixture.h"

namespace lurpa::exporter::test {

using tavudb::demo::money;

PagamentoTest::PagamentoTest() {
    responsavel("MARINA COSTA", "529.367.418-82");
    conta(kConta, "U1", "001", "1234", "5678", "9");
    // rateio, cheque and retencao all write CONTAD 1 on kConta, so they depend on this detail row
    // with balance account 111110201 and source 100000.
    detalhe(kConta, 1, "111110201", "100000");
    linhas("TIPO_DOC_FINANCEIRO", {"CODIGO", "DESCR"}, {{kCheque, "CHEQUE"}, {kTed, "TED"}});
    // Rows 5 and 6 are reached from the RECDIS lines below through FICHA_EXTRA. Row 7 is reached
    // from the DESDIS line kFichaExtra, which carries the same BALCO 218830100.
    linhas("EXTRA", {"EMPRESA", "EXTRA", "BALCO", "DESCRICAO", "CODLO_EX", "SUBTIPO_TCE"},
           {{1, 5, "218810101", "INSS RETIDO", "U2", "1"},
            {1, 6, "218810400", "ISS RETIDO", "U2", "3"},
            {1, 7, "218830100", "CONSIGNAÇÕES", "U2", "2"}});
    // Both revenue lines are marked extra "S" and point at EXTRA rows 5 and 6, so retencao entries
    // on kReceitaInss or kReceitaIss land on those retention accounts.
    linhas("RECDIS", {"FICHA", "EMPRESA", "EXTRA", "FICHA_EXTRA"},
           {{kReceitaInss, 1, "S", 5}, {kReceitaIss, 1, "S", 6}});
    linhas("DESDIS", {"FICHA", "EMPRESA", "CODLO", "EXTRA", "BALCO", "FICHA_EXTRA"},
           {{kFichaExtra, 1, "U1", "S", "218830100", 7}});
}

void PagamentoTest::ordem(int ordpg, int seq, db::Date data, const char* valor, const char* desco) {
    // Entity and creditor (CODIF) are fixed at 1, with COMP "S" and BORDERO "N" on every order.
    linhas("ORDPAG", {"ORDPG", "ORDPGSEQ", "EMPRESA", "CODIF", "DTPAG", "VALOR", "DESCO", "COMP", "BORDERO", "PRODU"},
           {{ordpg, seq, 1, 1, data, money(valor), money(desco), "S", "N", "PAGAMENTO"}});
}

void PagamentoTest::sub(int pkemp, int numsub, Cell numsuba, Cell numliq, db::Date data, const char* valor) {
    linhas("DESSUB", {"PKEMP", "NUMSUB", "NUMSUBA", "NUMLIQ", "DATAE", "VADEM", "PRODU"},
           {{pkemp, numsub, numsuba, numliq, data, money(valor), "SUBEMPENHO"}});
}

void PagamentoTest::subord(int ordpg, int pkemp, int numsub) {
    linhas("SUBORD", {"ORDPG", "PKEMP", "NUMSUB"}, {{ordpg, pkemp, numsub}});
}

void PagamentoTest::rateio(int ordpg, int seq, int pkemp, int numsub, int nempg, db::Date data, const char* valor,
                           Cell cheqn, Cell tipodoc) {
    linhas("RATEIO_PAGAMENTO",
           {"ORDPG", "ORDPGSEQ", "EMPRESA", "PKEMP", "NUMSUB", "NEMPG", "DTLAN", "VALOR", "CONTA", "CONTAD", "CHEQN",
            "TIPODOCFINAN"},
           {{ordpg, seq, 1, pkemp, numsub, nempg, data, money(valor), kConta, 1, cheqn, tipodoc}});
}

void PagamentoTest::cheque(int ordpg, Cell cheqn, const char* valor, db::Date data) {
    linhas("CHEQORD", {"ORDPG", "CONTA", "CONTAD", "CHEQN", "VALOR", "DTLAN", "TIPODOCFINAN"},
           {{ordpg, kConta, 1, cheqn, money(valor), data, kCheque}});
}

void PagamentoTest::retencao(int ficha, db::Date data, const char* valor, int pkemp, int numsub) {
    linhas("RECEIT", {"FICHA", "DTLAN", "CONTA", "CONTAD", "VAREC", "PKEMP", "NUMSUB"},
           {{ficha, data, kConta, 1, money(valor), pkemp, numsub}});
}

void PagamentoTest::pagamento(int ordpg, int seq, int pkemp, int numsub, int nempg, db::Date data, const char* valor,
                              Cell cheqn) {
    // NUMSUBA 0 and NUMLIQ 1 are fixed here. The same date and amount go to the sub-commitment and
    // its payment line, so the two always agree, and rateio's document kind falls back to its
    // default kCheque.
    sub(pkemp, numsub, 0, 1, data, valor);
    subord(ordpg, pkemp, numsub);
    rateio(ordpg, seq, pkemp, numsub, nempg, data, valor, cheqn);
}

std::string PagamentoTest::ordpgtce(int ordpg, int pkemp, int numsub) {
    db::Transaction tx = banco_->begin();
    const db::DataSet r = tx.query("select ordpgtce from subord where ordpg = ? and pkemp = ? and numsub = ?",
                                   {std::int64_t{ordpg}, std::int64_t{pkemp}, std::int64_t{numsub}});
    tx.commit();
    // A missing row returns the text "no row", which a case can tell apart from any value a found
    // row yields.
    return r.empty() ? "no row" : r[0]["ordpgtce"].asString();
}

}  // namespace lurpa::exporter::test
