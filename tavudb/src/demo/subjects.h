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
// CONDIA_TCE: January's journal of every entity, numbered for the court.
void addJournal(DemoContext& ctx);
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

}  // namespace lurpa::tavudb::demo
