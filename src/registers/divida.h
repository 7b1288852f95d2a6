#pragma once
// The register of consolidated debts (NORVA_DIC) and of their movements by month
// (NORVA_DIC_DETALHE), which the court's debt file reads; the debt's balance panel.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/decimal.h"
#include "registers/cadastro.h"

namespace lurpa::registers {

struct ItemLista {
    std::string valor;  // stored
    std::string texto;  // the combo box's item
};

// The debt types ('01' to '11') and the movement types ('01' to '04').
extern const std::vector<ItemLista> kTiposDivida;
extern const std::vector<ItemLista> kTiposMovimento;
// The months '01' "01 - JANEIRO" to '12' "12 - DEZEMBRO", the generation window's items.
extern const std::vector<ItemLista> kMeses;

extern const char* const kSqlPesquisaDividas;  // "Cód.Dívida", "Descrição"

// The debts: a new one goes with code 0 (the database gives it its code), initial value and
// balance 0. "&Confirmar" checks the entity and the unit, then the law, its date, the
// creditor, the initial value, the balance and the description.
std::unique_ptr<Cadastro> cadastroDividas(db::Attachment& conexao);
std::optional<Recusa> checaDivida(db::Attachment& conexao, const db::Record& r);

// The movements: a new one goes with amount 0. "&Confirmar" checks the debt, the month, the
// type and the amount are informed.
std::unique_ptr<Cadastro> cadastroMovimentos(db::Attachment& conexao);
std::optional<Recusa> checaMovimento(db::Attachment& conexao, const db::Record& r);

// Leaving the creditor and the debt code with a value.
bool credorValido(db::Attachment& conexao, std::int64_t codif);
bool dividaValida(db::Attachment& conexao, std::int64_t coddic);

// The balance panel of a debt: every month's movements summed.
struct SaldoDivida {
    Decimal saldoAnt;
    Decimal amortizacao;
    Decimal cancelamento;
    Decimal encampacao;
    Decimal atualizacao;
    Decimal saldoAtual;  // saldoAnt - amortizacao - cancelamento + encampacao + atualizacao
};
// Nothing for a debt that does not exist (the panel shows nothing).
std::optional<SaldoDivida> saldoDivida(db::Attachment& conexao, std::int64_t coddic);

}  // namespace lurpa::registers
