/*
 * Seeds the demo database with a month of payment orders for the municipality's budget. It adds
 * the financial document kinds, a bank creditor, the extra-budgetary accounts for retentions and
 * loan instalments, and the revenue and expense lines tied to those accounts. It then adds three
 * new commitments with their liquidations, the payment and annulling orders, the sub-commitments
 * they pay, and the links between the two. Last come the bank documents, the payment lines and the
 * retention revenues, all through ctx.tx. For each order, VALOR plus DESCO equals the
 * sub-commitment it is linked to in SUBORD. New RECDIS and DESDIS fichas count up from the current
 * maximum, and the services line is looked up in DESDIS, so both tables must already hold rows
 * when addPaymentOrders runs.
 */
#include <string>

#include "demo/bank_accounts.h"
#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// The commitments of demo/commitments.cpp that March's orders pay.
constexpr int kExpediente = 1;  // material of the gabinete, liquidated 1.200,00 less 200,00
constexpr int kAulas = 2;       // lessons, liquidated 800,00
constexpr int kObras = 3;       // the works' first measurement, 20.000,00
constexpr int kConsultoria = 4; // the foreign consultancy, 2.300,00
// Its sub-commitments below point at liquidation 3 (NUMLIQ); the other commitments paid here use
// liquidation 1.
constexpr int kRestos = 7;      // carried over from 2017, liquidated 2.000,00 in March
// The commitments this subject adds: an extra-budgetary one (the transfer of the payroll's
// loan instalments to the bank), an advance paid in February and the return of part of it.
constexpr int kConsignacoes = 21;
// Its DESPES row carries ORDCRE 1, the credit order inserted below. kDevolucao names it in PKEMPA
// as the commitment it reduces.
constexpr int kAdiantamento = 22;
// Every amount of this commitment is negative. Its sub-commitment has no liquidation (NUMLIQ
// null), unlike every other sub-commitment added here.
constexpr int kDevolucao = 23;

// Creditors of demo/commitments.cpp, and the bank that receives the loan instalments.
constexpr int kPapelaria = 1;
// The creditor of both the lessons and the travel advance, so the advance's payment order and its
// return order are in this creditor's name too.
constexpr int kProfessor = 2;
constexpr int kConstrutora = 3;
constexpr int kInstituto = 4;
// Unlike the other creditors, this one is inserted into DESFOR by addPaymentOrders itself. It is
// the CODIF of the loan-instalment extra account, the consignation commitment and the orders that
// pay or annul it.
constexpr int kBancoConsignatario = 9101;

// The extra-budgetary accounts of the retentions and of the loan instalments.
constexpr int kExtraIss = 11;
constexpr int kExtraInss = 12;
// Each of these numbers is also written as FICHA_EXTRA of the matching RECDIS row (ISS, INSS) or
// DESDIS row (consignations), which ties each line to its account.
constexpr int kExtraConsignacoes = 13;

// Kinds of financial document.
constexpr int kCheque = 1;
// These codes become the rows of TIPO_DOC_FINANCEIRO and are referenced by TIPODOCFINAN in CHEQORD
// and RATEIO_PAGAMENTO. Retained-part lines leave that column null.
constexpr int kDoc = 2;
constexpr int kTed = 3;
constexpr int kDinheiro = 4;
constexpr int kTransferencia = 5;
constexpr int kDeposito = 6;

// The payment orders, by ORDPG; the number the court sees is ORDPGSEQ.
constexpr int kOpExpediente = 501, kOpAulas = 502, kOpObras = 503, kOpConsultoria = 504, kOpRestos = 505,
              kOpConsignacoes = 506, kOpEstornoAulas = 507, kOpEstornoRestos = 508, kOpEstornoConsignacoes = 509,
              kOpAdiantamento = 510, kOpDevolucao = 511;

// Returns one above the current maximum FICHA of the table, read from the first row and column of
// the result. With fichas up to 57, it returns 58.
int proxima(DemoContext& ctx, const std::string& tabela) {
    return static_cast<int>(ctx.tx.query("select max(ficha) from " + tabela)[0][0].asInt()) + 1;
}

// Returns the lowest DESDIS ficha for the given unit (codlo) and economic category (catec). Row 0
// of the result is read, so a matching line must exist.
int ficha(DemoContext& ctx, const char* codlo, const char* catec) {
    return static_cast<int>(ctx.tx
                                .query("select first 1 ficha from desdis where codlo = ? and catec = ? order by ficha",
                                       {std::string(codlo), std::string(catec)})[0][0]
                                .asInt());
}

}  // namespace

// Each table is filled after the rows its keys point to. In RATEIO_PAGAMENTO, each order's lines
// sum to VALOR plus DESCO, and a "DESCON" line holds the retained part. For example,
// kOpConsultoria pays 1800 from CONTAD 1 and 500 from CONTAD 2 under one TED, while kOpObras pays
// 0 and retains 500, so its CHEQORD cheque is 0.00. Orders with a negative VALOR have no CHEQORD
// row. Each DESCON amount reappears in RECEIT with the same PKEMP and NUMSUB.
void addPaymentOrders(DemoContext& ctx) {
    insertRows(ctx.tx, "TIPO_DOC_FINANCEIRO", {"CODIGO", "DESCR"},
               {{kCheque, "CHEQUE"},
                {kDoc, "DOC"},
                {kTed, "TED"},
                {kDinheiro, "DINHEIRO"},
                {kTransferencia, "TRANSFERÊNCIA BANCÁRIA"},
                {kDeposito, "DEPÓSITO IDENTIFICADO"}});
    // The bank gets its own DESFOR row because it is the creditor of the consignation commitment
    // and of its two orders.
    insertRows(ctx.tx, "DESFOR", {"CODIF", "NOME", "CODTIP", "INSMF", "ESTRANGEIRO"},
               {{kBancoConsignatario, "BANCO POPULAR DO CERRADO S.A.", "01", "33.444.555/0001-66", "N"}});

    // The retentions' accounts and revenue lines, and the line of the loan instalments.
    insertRows(ctx.tx, "EXTRA",
               {"EMPRESA", "EXTRA", "CODIF", "BALCO", "DESCRICAO", "CODLO_EX", "TIPO_TCE", "SUBTIPO_TCE", "SEQ_TCE",
                "FONGRUPO", "FONCODIGO", "VINGRUPO"},
               {
                   {kPrefeitura, kExtraIss, nullptr, "218810400", "ISS RETIDO NA FONTE", "01.03.001", "01", "3",
                    "000", "1", "00", "000"},
                   {kPrefeitura, kExtraInss, nullptr, "218810101", "INSS RETIDO NA FONTE", "01.03.001", "01", "1",
                    "000", "1", "00", "000"},
                   {kPrefeitura, kExtraConsignacoes, kBancoConsignatario, "218830100",
                    "CONSIGNAÇÕES - EMPRÉSTIMOS BANCÁRIOS", "01.02.001", "01", "2", "000", "1", "00", "000"},
               });
    // Both revenue fichas come from one read of the maximum, with receitaInss as the next number.
    // No RECDIS row may be added between the read and the insert. With a maximum of 40, ISS gets
    // 41 and INSS gets 42.
    const int receitaIss = proxima(ctx, "recdis");
    const int receitaInss = receitaIss + 1;
    // EXTRA 'S' keeps these lines out of the approved budget, since the RECORC and PREREC copies
    // in addBudgetProposal select only EXTRA = 'N'.
    insertRows(ctx.tx, "RECDIS", {"FICHA", "EMPRESA", "EXTRA", "BALCO", "FICHA_EXTRA", "FONGRUPO", "FONCODIGO"},
               {{receitaIss, kPrefeitura, "S", "218810400", kExtraIss, "1", "00"},
                {receitaInss, kPrefeitura, "S", "218810101", kExtraInss, "1", "00"}});
    // Numbered the same way as the revenue lines. This extra-budgetary expense line is the one the
    // consignation commitment is charged to.
    const int linhaConsignacoes = proxima(ctx, "desdis");
    insertRows(ctx.tx, "DESDIS", {"FICHA", "EMPRESA", "CODLO", "EXTRA", "BALCO", "FICHA_EXTRA"},
               {{linhaConsignacoes, kPrefeitura, "01.02.001", "S", "218830100", kExtraConsignacoes}});

    // The loan instalments withheld from February's payroll, paid to the bank in March; an
    // advance for travel paid in February and returned in part in March, through the credit
    // order of its account.
    const int servicos = ficha(ctx, "01.02.001", "3.3.90.39.00");
    // The credit order, entered with the same value and date as the advance's payment order, is
    // referenced by both the advance and its return through ORDCRE 1.
    insertRows(ctx.tx, "ORDCRE", {"ORDCRE", "EMPRESA", "DTLAN", "CONTA", "CONTAD", "VALOR"},
               {{1, kPrefeitura, date(kAno, 2, 15), kMovimento, 1, money("3000.00")}});
    // The consignation commitment leaves its classification columns null because its line is
    // extra-budgetary. The return points to the advance through PKEMPA, and its -400 leaves 2600
    // of the 3000 advanced. NEMPG 903 and 106 reappear in the payment lines of these commitments.
    insertRows(ctx.tx, "DESPES",
               {"PKEMP", "PKEMPA", "FICHA", "NEMPG", "DATAE", "VADEM", "TPEM", "CATEGORIA", "GRUPO", "MODALIDADE",
                "ELEMENTO", "DESDOBRO", "CATEC", "VINGRUPO", "CODIF", "PRODU", "ORDCRE"},
               {
                   {kConsignacoes, nullptr, linhaConsignacoes, 903, date(kAno, 3, 10), money("1000.00"), "OR",
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "000", kBancoConsignatario,
                    "REPASSE DAS CONSIGNAÇÕES DA FOLHA DE FEVEREIRO", nullptr},
                   {kAdiantamento, nullptr, servicos, 106, date(kAno, 2, 10), money("3000.00"), "AD", "3", "3", "90",
                    "39", "00", "3.3.90.39.00", "000", kProfessor, "ADIANTAMENTO PARA DESPESAS DE VIAGEM", 1},
                   {kDevolucao, kAdiantamento, servicos, 106, date(kAno, 2, 28), money("-400.00"), "DA", "3", "3",
                    "90", "39", "00", "3.3.90.39.00", "000", kProfessor, "DEVOLUÇÃO DO SALDO DO ADIANTAMENTO", 1},
               });
    // Liquidation 1 of the two new commitments, matching NUMLIQ 1 of their sub-commitments. The
    // return is not liquidated.
    insertRows(ctx.tx, "DESLIQ", {"PKEMP", "NUMSUB", "DATAE", "VADEM", "PRODU", "DOC"},
               {{kConsignacoes, 1, date(kAno, 3, 10), money("1000.00"), "CONSIGNAÇÕES DE FEVEREIRO", "OUTROS"},
                {kAdiantamento, 1, date(kAno, 2, 12), money("3000.00"), "ADIANTAMENTO", "OUTROS"}});

    // The payment orders and the annulling ones (negative), with the sub-commitments they pay
    // or annul.
    insertRows(ctx.tx, "ORDPAG",
               {"ORDPG", "ORDPGSEQ", "EMPRESA", "CODIF", "DTPAG", "VALOR", "DESCO", "COMP", "BORDERO", "PRODU"},
               {
                   {kOpExpediente, 31, kPrefeitura, kPapelaria, date(kAno, 3, 9), money("1000.00"), money("0.00"), "S",
                    "N", "PAGAMENTO DO MATERIAL DE EXPEDIENTE EM ESPÉCIE"},
                   {kOpAulas, 32, kPrefeitura, kProfessor, date(kAno, 3, 15), money("712.00"), money("88.00"), "S", "N",
                    "PAGAMENTO DAS AULAS DE REFORÇO DE MARÇO"},
                   {kOpObras, 33, kPrefeitura, kConstrutora, date(kAno, 3, 29), money("0.00"), money("500.00"), "S",
                    "N", "ISS DA PRIMEIRA MEDIÇÃO RETIDO NA FONTE"},
                   {kOpConsultoria, 34, kPrefeitura, kInstituto, date(kAno, 3, 27), money("2300.00"), money("0.00"),
                    "S", "N", "PAGAMENTO DA CONSULTORIA TÉCNICA"},
                   {kOpRestos, 35, kPrefeitura, kPapelaria, date(kAno, 3, 16), money("2000.00"), money("0.00"), "S",
                    "N", "RESTOS A PAGAR DE 2017 - MANUTENÇÃO DE MARÇO"},
                   {kOpConsignacoes, 36, kPrefeitura, kBancoConsignatario, date(kAno, 3, 12), money("985.00"),
                    money("15.00"), "S", "N", "REPASSE DAS CONSIGNAÇÕES DE FEVEREIRO"},
                   {kOpEstornoAulas, 37, kPrefeitura, kProfessor, date(kAno, 3, 28), money("-89.00"), money("-11.00"),
                    "S", "N", "ESTORNO PARCIAL: CHEQUE DEVOLVIDO"},
                   {kOpEstornoRestos, 38, kPrefeitura, kPapelaria, date(kAno, 3, 26), money("-300.00"),
                    money("0.00"), "S", "N", "ESTORNO PARCIAL: SERVIÇO GLOSADO"},
                   {kOpEstornoConsignacoes, 39, kPrefeitura, kBancoConsignatario, date(kAno, 3, 27),
                    money("-200.00"), money("0.00"), "S", "N", "ESTORNO: CONSIGNAÇÃO REPASSADA A MAIOR"},
                   {kOpAdiantamento, 20, kPrefeitura, kProfessor, date(kAno, 2, 15), money("2950.00"), money("50.00"),
                    "S", "N", "PAGAMENTO DO ADIANTAMENTO PARA VIAGEM"},
                   {kOpDevolucao, 40, kPrefeitura, kProfessor, date(kAno, 3, 20), money("-380.00"), money("-20.00"),
                    "S", "N", "DEVOLUÇÃO DO SALDO DO ADIANTAMENTO"},
               });
    // NUMSUBA points an annulling sub-commitment (2) at the one it reverses (1). kAulas therefore
    // nets 800 - 100 = 700, kRestos 2000 - 300 = 1700 and kConsignacoes 1000 - 200 = 800. Each
    // VADEM equals VALOR plus DESCO of its order: 712 + 88 for lessons, 0 + 500 for the works. The
    // advance's order has ORDPGSEQ 20 and an earlier date, so it sorts before this month's orders
    // (31 to 40).
    insertRows(ctx.tx, "DESSUB", {"PKEMP", "NUMSUB", "NUMSUBA", "NUMLIQ", "DATAE", "VADEM", "PRODU"},
               {
                   {kExpediente, 1, 0, 1, date(kAno, 3, 9), money("1000.00"), "MATERIAL ENTREGUE"},
                   {kAulas, 1, 0, 1, date(kAno, 3, 15), money("800.00"), "AULAS DE MARÇO"},
                   {kAulas, 2, 1, 1, date(kAno, 3, 28), money("-100.00"), "CHEQUE DEVOLVIDO"},
                   {kObras, 1, 0, 1, date(kAno, 3, 29), money("500.00"), "ISS DA MEDIÇÃO 1"},
                   {kConsultoria, 1, 0, 1, date(kAno, 3, 27), money("2300.00"), "CONSULTORIA"},
                   {kRestos, 1, 0, 3, date(kAno, 3, 16), money("2000.00"), "MANUTENÇÃO DE MARÇO"},
                   {kRestos, 2, 1, 3, date(kAno, 3, 26), money("-300.00"), "SERVIÇO GLOSADO"},
                   {kConsignacoes, 1, 0, 1, date(kAno, 3, 12), money("1000.00"), "CONSIGNAÇÕES"},
                   {kConsignacoes, 2, 1, 1, date(kAno, 3, 27), money("-200.00"), "REPASSE A MAIOR"},
                   {kAdiantamento, 1, 0, 1, date(kAno, 2, 15), money("3000.00"), "ADIANTAMENTO PARA VIAGEM"},
                   {kDevolucao, 1, 0, nullptr, date(kAno, 3, 20), money("-400.00"), "DEVOLUÇÃO DO ADIANTAMENTO"},
               });
    // There is one link per order, and each order pays or annuls exactly one sub-commitment. The
    // (PKEMP, NUMSUB) pairs match the DESSUB keys above, so the three annulling orders point at
    // the second sub-commitment of their commitment.
    insertRows(ctx.tx, "SUBORD", {"ORDPG", "PKEMP", "NUMSUB"},
               {{kOpExpediente, kExpediente, 1},
                {kOpAulas, kAulas, 1},
                {kOpObras, kObras, 1},
                {kOpConsultoria, kConsultoria, 1},
                {kOpRestos, kRestos, 1},
                {kOpConsignacoes, kConsignacoes, 1},
                {kOpEstornoAulas, kAulas, 2},
                {kOpEstornoRestos, kRestos, 2},
                {kOpEstornoConsignacoes, kConsignacoes, 2},
                {kOpAdiantamento, kAdiantamento, 1},
                {kOpDevolucao, kDevolucao, 1}});

    // The orders' bank documents: cash, a cheque, the cheque of no value of the order settled
    // by its retention alone, a TED from two sources, a bank transfer, a DOC.
    insertRows(ctx.tx, "CHEQORD", {"ORDPG", "CONTA", "CONTAD", "CHEQN", "VALOR", "DTLAN", "TIPODOCFINAN"},
               {
                   {kOpExpediente, kCaixa, 1, "ESPÉCIE 031", money("1000.00"), date(kAno, 3, 9), kDinheiro},
                   {kOpAulas, kMovimento, 1, "000123", money("712.00"), date(kAno, 3, 15), kCheque},
                   {kOpObras, kMovimento, 2, "000124", money("0.00"), date(kAno, 3, 29), kCheque},
                   {kOpConsultoria, kMovimento, 1, "20180327001", money("2300.00"), date(kAno, 3, 27), kTed},
                   {kOpRestos, kFpm, 1, "TRF 5501", money("2000.00"), date(kAno, 3, 16), kTransferencia},
                   {kOpConsignacoes, kMovimento, 1, "DOC 88001", money("985.00"), date(kAno, 3, 12), kDoc},
                   {kOpAdiantamento, kMovimento, 1, "000098", money("2950.00"), date(kAno, 2, 15), kCheque},
               });
    // The payment lines: the money by account and document, and the retained part ("DESCON").
    insertRows(ctx.tx, "RATEIO_PAGAMENTO",
               {"ORDPG", "ORDPGSEQ", "EMPRESA", "PKEMP", "NUMSUB", "NEMPG", "DTLAN", "VALOR", "CONTA", "CONTAD",
                "CHEQN", "TIPODOCFINAN"},
               {
                   {kOpExpediente, 31, kPrefeitura, kExpediente, 1, 101, date(kAno, 3, 9), money("1000.00"), kCaixa, 1,
                    "ESPÉCIE 031", kDinheiro},
                   {kOpAulas, 32, kPrefeitura, kAulas, 1, 102, date(kAno, 3, 15), money("712.00"), kMovimento, 1,
                    "000123", kCheque},
                   {kOpAulas, 32, kPrefeitura, kAulas, 1, 102, date(kAno, 3, 15), money("88.00"), kMovimento, 1,
                    "DESCON", nullptr},
                   {kOpObras, 33, kPrefeitura, kObras, 1, 103, date(kAno, 3, 29), money("500.00"), kMovimento, 2,
                    "DESCON", nullptr},
                   {kOpConsultoria, 34, kPrefeitura, kConsultoria, 1, 104, date(kAno, 3, 27), money("1800.00"),
                    kMovimento, 1, "20180327001", kTed},
                   {kOpConsultoria, 34, kPrefeitura, kConsultoria, 1, 104, date(kAno, 3, 27), money("500.00"),
                    kMovimento, 2, "20180327001", kTed},
                   {kOpRestos, 35, kPrefeitura, kRestos, 1, 431, date(kAno, 3, 16), money("2000.00"), kFpm, 1,
                    "TRF 5501", kTransferencia},
                   {kOpConsignacoes, 36, kPrefeitura, kConsignacoes, 1, 903, date(kAno, 3, 12), money("985.00"),
                    kMovimento, 1, "DOC 88001", kDoc},
                   {kOpConsignacoes, 36, kPrefeitura, kConsignacoes, 1, 903, date(kAno, 3, 12), money("15.00"),
                    kMovimento, 1, "DESCON", nullptr},
                   {kOpEstornoAulas, 37, kPrefeitura, kAulas, 2, 102, date(kAno, 3, 28), money("-89.00"), kMovimento,
                    1, "000123", kCheque},
                   {kOpEstornoAulas, 37, kPrefeitura, kAulas, 2, 102, date(kAno, 3, 28), money("-11.00"), kMovimento,
                    1, "DESCON", nullptr},
                   {kOpEstornoRestos, 38, kPrefeitura, kRestos, 2, 431, date(kAno, 3, 26), money("-300.00"), kFpm, 1,
                    "TRF 5501", kTransferencia},
                   {kOpEstornoConsignacoes, 39, kPrefeitura, kConsignacoes, 2, 903, date(kAno, 3, 27),
                    money("-200.00"), kMovimento, 1, "DOC 88001", kDoc},
                   {kOpAdiantamento, 20, kPrefeitura, kAdiantamento, 1, 106, date(kAno, 2, 15), money("2950.00"),
                    kMovimento, 1, "000098", kCheque},
                   {kOpAdiantamento, 20, kPrefeitura, kAdiantamento, 1, 106, date(kAno, 2, 15), money("50.00"),
                    kMovimento, 1, "DESCON", nullptr},
                   {kOpDevolucao, 40, kPrefeitura, kDevolucao, 1, 106, date(kAno, 3, 20), money("-380.00"), kMovimento,
                    1, "DEP 7781", kDeposito},
                   {kOpDevolucao, 40, kPrefeitura, kDevolucao, 1, 106, date(kAno, 3, 20), money("-20.00"), kMovimento,
                    1, "DESCON", nullptr},
               });
    // The retentions withheld from the payments and their reversals.
    insertRows(ctx.tx, "RECEIT", {"FICHA", "DTLAN", "CONTA", "CONTAD", "VAREC", "PKEMP", "NUMSUB"},
               {
                   {receitaInss, date(kAno, 3, 15), kMovimento, 1, money("88.00"), kAulas, 1},
                   {receitaIss, date(kAno, 3, 29), kMovimento, 2, money("500.00"), kObras, 1},
                   {receitaIss, date(kAno, 3, 12), kMovimento, 1, money("15.00"), kConsignacoes, 1},
                   {receitaIss, date(kAno, 2, 15), kMovimento, 1, money("50.00"), kAdiantamento, 1},
                   {receitaInss, date(kAno, 3, 28), kMovimento, 1, money("-11.00"), kAulas, 2},
                   {receitaIss, date(kAno, 3, 20), kMovimento, 1, money("-20.00"), kDevolucao, 1},
               });
}

}  // namespace lurpa::tavudb::demo
