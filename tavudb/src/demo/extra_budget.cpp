#include <string>

#include "demo/bank_accounts.h"
#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

constexpr int kPapelaria = 1;  // the creditor of the commitments carried over

// The line that holds the prefeitura's commitments carried over.
int linhaDosRestos(DemoContext& ctx) {
    return static_cast<int>(
        ctx.tx.query("select min(ficha) from desdis where empresa = ? and balco like '3211%'", {kPrefeitura})[0][0]
            .asInt());
}

// The commitments carried over: the original value of 2017's (kept by the configuration), one
// of 2016, their cancellations and payments of March.
void addCarriedOver(DemoContext& ctx) {
    constexpr int kRestoDe2017 = 7;  // the commitments subject's
    constexpr int kRestoDe2016 = 8101;
    ctx.tx.execute("update despes set vaoriginal = ? where pkemp = ?", {money("5000.00"), kRestoDe2017});

    const int ficha = linhaDosRestos(ctx);
    insertRows(ctx.tx, "DESPES",
               {"PKEMP", "PKEMPA", "FICHA", "NEMPG", "DATAE", "VADEM", "VAORIGINAL", "TPEM", "CODIF", "PRODU",
                "ANO_RESTO", "CODLO_ANT", "CFPRO_ANT", "CATEC_ANT", "FRG", "FRC"},
               {
                   {kRestoDe2016, nullptr, ficha, 212, date(2016, 9, 14), money("1200.00"), money("3000.00"), "OR",
                    kPapelaria, "TONERS PARA IMPRESSORAS - RESTOS A PAGAR DE 2016", 2016, "01.02.001",
                    "04.122.0001.2001", "3.3.90.30.00", "1", "00"},
                   // one cancellation of 2017's and two of 2016's on one day
                   {8102, kRestoDe2017, ficha, 431, date(kAno, 3, 15), money("-400.00"), nullptr, "OR", kPapelaria,
                    "CANCELAMENTO: SERVIÇO NÃO PRESTADO", 2017, "01.03.001", "04.123.0002.2001", "3.3.90.39.00", "1",
                    "00"},
                   {8103, kRestoDe2016, ficha, 212, date(kAno, 3, 20), money("-100.00"), nullptr, "OR", kPapelaria,
                    "CANCELAMENTO: ITENS NÃO ENTREGUES", 2016, "01.02.001", "04.122.0001.2001", "3.3.90.30.00", "1",
                    "00"},
                   {8104, kRestoDe2016, ficha, 212, date(kAno, 3, 20), money("-50.00"), nullptr, "OR", kPapelaria,
                    "CANCELAMENTO: PREÇO REVISTO", 2016, "01.02.001", "04.122.0001.2001", "3.3.90.30.00", "1", "00"},
               });
    insertRows(ctx.tx, "RATEIO_PAGAMENTO",
               {"ORDPG", "ORDPGSEQ", "EMPRESA", "PKEMP", "NUMSUB", "NEMPG", "DTLAN", "VALOR", "CONTA", "CONTAD"},
               {
                   {8101, 8101, kPrefeitura, kRestoDe2017, 3, 431, date(kAno, 3, 28), money("1500.00"), kMovimento, 1},
                   {8102, 8102, kPrefeitura, kRestoDe2016, nullptr, 212, date(kAno, 2, 27), money("300.00"),
                    kMovimento, 1},
               });
}

}  // namespace

void addExtraBudget(DemoContext& ctx) { addCarriedOver(ctx); }

}  // namespace lurpa::tavudb::demo
