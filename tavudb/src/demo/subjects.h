#pragma once
// The subjects of the demo, one function each, run in the order demo.cpp lists them. A new
// subject (revenue entries, bank accounts and movements, transfers, ...) is a function
// declared here, written in a source of its own under demo/, and added to that list after
// the subjects whose rows it refers to.

#include "demo/rows.h"

namespace lurpa::tavudb::demo {

// CADCLI and the product's parameters (CONFIG_TAVU).
void addClient(DemoContext& ctx);
// TABEMPRESA and TABUNIDADE.
void addEntitiesAndUnits(DemoContext& ctx);
// RESPONSAVEIS.
void addResponsibles(DemoContext& ctx);
// DESDIS: the year's expense allocations of every unit.
void addExpenseBudget(DemoContext& ctx);
// RECTAB, RECDIS and RECORC_DEDUCOES: revenue codes, the year's revenue lines, deductions.
void addRevenueBudget(DemoContext& ctx);
// DESCON and DESCON_DETALHE: the bank and cash accounts (demo/bank_accounts.h).
void addBankAccounts(DemoContext& ctx);
// RECEIT and RECALP: the year's revenue entries and forecast changes, with the revenue lines
// the revenue files need beside the budget's (a reduction, a refund deduction, investment income).
void addRevenueEntries(DemoContext& ctx);
// ORDCAI, TRANSFERENCIA and VINGRUPO: the year's cash and bank movements, the transfers between
// accounts and between sources, the detail codes; with the opening balances, the details of
// codes 500 and up and the account closed in February that the bank files show (demo/caixa.cpp).
void addCashMovements(DemoContext& ctx);
// VEICULO_TIPO, VEICULO, CENTROCUSTO, CADEST, REQUI and ICADREQ: the fleet, the cost centres
// and the year's fuel, lubricant and office stock movements (demo/fleet.cpp).
void addFleet(DemoContext& ctx);
// CONDIA_TCE: January's journal of every entity, numbered for the court.
void addJournal(DemoContext& ctx);
// The planning delivery's rows: the plan's, the guidelines' and the budget's laws
// (PPA_CADASTRO, LDO_META, PARAMORC), the programmes and actions of the plan (TABPROGRAMA,
// TABPROJATIV, PPA_PROGRAMA, PPA_METAS, PPA_ACOES: every action of the expense budget) and
// the budget as the law approved it (RECORC, PREREC, DESORC: the year's revenue and expense
// lines, the revenue entries' lines included).
void addPlanning(DemoContext& ctx);
// DESFOR, CADLICITACAO, CADLIC, CADOBRA and its inspector, CONTRATOS with their works,
// publications and amendments, DESPES, DESLIQ, NOTA and DESLIQ_DOCFISCAL: the prefeitura's
// commitments of March (a price quotation, a dispensation, a works competition, an
// inexigibility with a foreign creditor, the payroll, an annulment) with their liquidations
// and documents, and a commitment carried over from 2017 with the budget lines they need
// (demo/commitments.cpp).
void addCommitments(DemoContext& ctx);
// The purchasing tables (suppliers, cost centres, processes with their items, sessions,
// bidders, certificates, proposals, responsible persons, commissions and opinions): an
// auction by item, a price taking by lot, a price-record adhesion, a waiver and a
// non-requirement homologated in March, one homologated in April and one not concluded.
void addProcurement(DemoContext& ctx);
// DESALD, CADDECRETO, AUTORCAM, PARAMORC, DESORC and PPA_CADASTRO: the budget amendments of
// February and March, the decrees and laws behind them, with two lines opened in March (a
// special credit and a line of a new modality); the modality, credit kind and detail code of
// every budget line (demo/ledger.cpp).
void addBudgetAmendments(DemoContext& ctx);
// DESFOR, NORVA_DIC, NORVA_DIC_DETALHE, NORVA_DCL and LDO_PROJECAO: the debt register and its
// movements, the fiscal-responsibility complements and the guidelines law's projections.
void addRegisters(DemoContext& ctx);
// CONPLA_TCE, and March's journal of the prefeitura with the court's detailing of each entry
// (revenue, commitment, liquidation, payment, retention, bank, transfer), numbered; with the
// extra-budgetary account of the retention and the transfers' numbers.
void addCourtLedger(DemoContext& ctx);
// CONDIA_TCE: April's first entries of the prefeitura, posted but not yet numbered for the
// court (the ledger is posted up to April), for the sequence adjustment to number.
void addAprilJournal(DemoContext& ctx);
// EXTRA, TRANSFENTIDADE, RECDIS, RECEIT, DESDIS, DESPES and RATEIO_PAGAMENTO: the
// prefeitura's commitments carried over from 2016 and 2017 with their original values,
// cancellations and payments, and its extra-budgetary movements of March: retentions received
// (one retained from a commitment's payment) and paid, a payment annulled, a deposit, a
// transfer to the câmara and one received from the health fund (demo/extra_budget.cpp).
void addExtraBudget(DemoContext& ctx);
// TIPO_DOC_FINANCEIRO, ORDPAG, DESSUB, SUBORD, CHEQORD, RATEIO_PAGAMENTO, ORDCRE and the
// retentions (EXTRA, RECDIS, RECEIT): the prefeitura's payment orders of March paid in cash,
// by cheque, TED, DOC and bank transfer, one settled by its retention alone, a carried-over
// commitment and an extra-budgetary one paid, with their retentions; annulments of a budget,
// a carried-over and an extra-budgetary order, and the return of an advance paid in February
// (demo/payment_orders.cpp).
void addPaymentOrders(DemoContext& ctx);

// PARAMRELATORIO, TABPODER, TABORGAO, TABFUNCAO, TABSUBFUNCAO, TABELEMENTO, TABCATEGORIA,
// TABGRUPO, CRODES, CONPLA, DESDIS.ELEMENTO,
// DESPES.REFFOLHA, RATEIO_PAGAMENTO and an extra-budgetary RECEIT: what the annex statements
// print beside the other subjects' rows (demo/annexes.cpp).
void addAnnexes(DemoContext& ctx);
// Past escala 1, more of every family of March's documents, the fleet included: the demo as
// a larger town (demo/large_town.cpp).
void addLargeTown(DemoContext& ctx);
// ORDCAI: the cash book's movements of every revenue entry and payment line, on their accounts,
// so that the balances follow what the demo collects and pays (demo/cash_book.cpp). Built last.
void addCashBook(DemoContext& ctx);

}  // namespace lurpa::tavudb::demo
