#pragma once
// The fixed lists the pickers offer: the court's type codes and the court's codes of the
// revenue deductions.

#include <string>
#include <string_view>
#include <vector>

namespace lurpa::registers {

struct ItemTipo {
    std::string codigo;
    std::string descr;
};

// The court's codes of one kind:
//   "01" type of an extra-budgetary account of consignations
//   "03" type of the other extra-budgetary accounts
//   "02" subtype of a consignation
//   "04" type of a spending unit
// Any other kind: an empty list.
std::vector<ItemTipo> listaTipos(std::string_view tipo);

struct ReceitaDeducao {
    std::string CODRE;  // the court's code, "91113.03.1.1"
    std::string NOMRE;
    std::string TIPO;   // "S" summary level, "A" analytic (the only ones chosen)
};

// The revenue-deduction codes of the public revenue classification, every level, in the
// classification's order (55 rows).
const std::vector<ReceitaDeducao>& receitasDeducao();

}  // namespace lurpa::registers
