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

int proxima(DemoContext& ctx, const std::string& tabela) {
    return static_cast<int>(ctx.tx.query("select max(ficha) from " + tabela)[0][0].asInt()) + 1;
}

// The prefeitura's extra-budgetary movements of March: the social-security retentions (the
// journal's account 1) received, one of them retained from commitment 1's payment, and paid
// to the institute in two splits of one order, one split annulled; a guarantee deposit
// received; the twelfth paid to the câmara and money given back by the health fund.
void addMovements(DemoContext& ctx) {
    constexpr int kInss = 1;  // the journal's extra-budgetary account
    constexpr int kCaucoes = 81;
    constexpr int kTransferencias = 82;
    constexpr int kDuodecimo = 81;
    constexpr int kDevolucao = 82;
    constexpr const char* kGabinete = "01.02.001";
    constexpr const char* kFinancas = "01.03.001";

    ctx.tx.execute("update extra set codlo_ex = ? where empresa = ? and extra = ?",
                   {std::string(kGabinete), kPrefeitura, kInss});
    insertRows(ctx.tx, "EXTRA",
               {"EMPRESA", "EXTRA", "BALCO", "DESCRICAO", "CODLO_EX", "TIPO_TCE", "SUBTIPO_TCE", "SEQ_TCE"},
               {
                   {kPrefeitura, kCaucoes, "218810400", "CAUÇÕES E GARANTIAS DE TERCEIROS", kFinancas, "03", "002",
                    "000"},
                   {kPrefeitura, kTransferencias, "323710000", "TRANSFERÊNCIAS FINANCEIRAS ENTRE ENTIDADES",
                    kGabinete, "04", "001", "001"},
               });
    insertRows(ctx.tx, "TRANSFENTIDADE", {"TRANSFENTIDADE", "ENTIDADEORIGEM", "ENTIDADEDESTINO"},
               {{kDuodecimo, kPrefeitura, kCamara}, {kDevolucao, kSaude, kPrefeitura}});

    // The revenue lines of the three accounts, and the expense line of the transfers (the
    // retentions' is the journal's).
    const int receitaInss = proxima(ctx, "recdis");
    const int receitaCaucoes = receitaInss + 1;
    const int receitaTransferencias = receitaInss + 2;
    insertRows(ctx.tx, "RECDIS", {"FICHA", "EMPRESA", "EXTRA", "BALCO", "FICHA_EXTRA"},
               {
                   {receitaInss, kPrefeitura, "S", "218810100", kInss},
                   {receitaCaucoes, kPrefeitura, "S", "218810400", kCaucoes},
                   {receitaTransferencias, kPrefeitura, "S", "323710000", kTransferencias},
               });
    const int despesaInss = static_cast<int>(
        ctx.tx.query("select min(ficha) from desdis where empresa = ? and extra = 'S' and ficha_extra = ?",
                     {kPrefeitura, kInss})[0][0]
            .asInt());
    const int despesaTransferencias = proxima(ctx, "desdis");
    insertRows(ctx.tx, "DESDIS", {"FICHA", "EMPRESA", "EXTRA", "BALCO", "FICHA_EXTRA"},
               {{despesaTransferencias, kPrefeitura, "S", "323710000", kTransferencias}});

    // Numbered by the table's identity, after the year's revenue entries of any escala.
    insertRows(ctx.tx, "RECEIT", {"FICHA", "DTLAN", "CONTA", "CONTAD", "VAREC", "PKEMP", "NUMSUB", "TRANSFENTIDADE"},
               {
                   {receitaInss, date(kAno, 3, 9), kMovimento, 1, money("1230.00"), nullptr, nullptr, nullptr},
                   {receitaInss, date(kAno, 3, 8), kMovimento, 1, money("120.00"), 1, 1, nullptr},
                   {receitaCaucoes, date(kAno, 3, 14), kMovimento, 1, money("2500.00"), nullptr, nullptr, nullptr},
                   {receitaTransferencias, date(kAno, 3, 21), kMovimento, 1, money("3000.00"), nullptr, nullptr,
                    kDevolucao},
               });
    insertRows(ctx.tx, "DESPES",
               {"PKEMP", "FICHA", "NEMPG", "DATAE", "VADEM", "TPEM", "CODIF", "PRODU", "TRANSFENTIDADE"},
               {
                   {8201, despesaInss, 901, date(kAno, 3, 20), money("1350.00"), "OR", 1,
                    "RECOLHIMENTO DO INSS RETIDO EM MARÇO", nullptr},
                   {8202, despesaTransferencias, 902, date(kAno, 3, 5), money("25000.00"), "OR", 1,
                    "DUODÉCIMO DE MARÇO DA CÂMARA MUNICIPAL", kDuodecimo},
               });
    insertRows(ctx.tx, "RATEIO_PAGAMENTO",
               {"ORDPG", "ORDPGSEQ", "EMPRESA", "PKEMP", "NUMSUB", "NEMPG", "DTLAN", "VALOR", "CONTA", "CONTAD",
                "NLANC", "NLANC_ANULA"},
               {
                   {8201, 31, kPrefeitura, 8201, 1, 901, date(kAno, 3, 20), money("600.00"), kMovimento, 1, 8401,
                    nullptr},
                   {8201, 31, kPrefeitura, 8201, 1, 901, date(kAno, 3, 20), money("750.00"), kMovimento, 1, 8402,
                    nullptr},
                   {8201, 31, kPrefeitura, 8201, 1, 901, date(kAno, 3, 27), money("-120.00"), kMovimento, 1, 8405,
                    8402},
                   {8202, 32, kPrefeitura, 8202, 1, 902, date(kAno, 3, 5), money("25000.00"), kMovimento, 1, 8403,
                    nullptr},
               });
}

}  // namespace

void addExtraBudget(DemoContext& ctx) {
    addCarriedOver(ctx);
    addMovements(ctx);
}

}  // namespace lurpa::tavudb::demo
