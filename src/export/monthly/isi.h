#pragma once
// What both ISI files share: the supplier of the software and the program's version, the
// monthly record's positions 3 to 528 and the whole of the planning delivery's record.

#include "export/engine/generator.h"
#include "export/engine/layout.h"

namespace lurpa::exporter {

inline constexpr auto kBlocoDoFornecedor = std::to_array<Campo>({
    {"CNPJ do Fornecedor", Tipo::N, 14},
    {"Indicador Fixo", Tipo::N, 1},
    {"Razão Social do Fornecedor", Tipo::S, 100},
    {"Endereço do Fornecedor", Tipo::S, 50},
    {"Bairro do Fornecedor", Tipo::S, 20},
    {"Cidade do Fornecedor", Tipo::S, 20},
    {"UF do Fornecedor", Tipo::S, 2},
    {"CEP do Fornecedor", Tipo::S, 8},
    {"Telefone do Fornecedor", Tipo::S, 10},
    {"E-mail do Fornecedor", Tipo::S, 80},
    {"CPF do Responsável", Tipo::S, 11},
    {"Nome do Responsável", Tipo::S, 50},
    {"E-mail do Responsável", Tipo::S, 100},
    {"Nome do Software", Tipo::S, 50},
    {"Versão do Software", Tipo::S, 10},
});

// The block's values: the supplier's fixed data, the indicator "2" and the digits of the
// program's version.
Valores blocoDoFornecedor();

}  // namespace lurpa::exporter
