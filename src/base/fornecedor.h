#pragma once
// The supplier of this software, as the court's ISI file identifies it: who delivers the
// program, who answers for it and the program's name. One place to change when the supplier's
// registration changes. The tax numbers are left as zeros until the supplier fills in its own.

#include <string_view>

namespace lurpa::exporter {

struct Fornecedor {
    std::string_view cnpj;
    std::string_view razaoSocial;
    std::string_view endereco;
    std::string_view bairro;
    std::string_view cidade;
    std::string_view estado;
    std::string_view cep;
    std::string_view telefone;
    std::string_view email;
    std::string_view cpfResponsavel;
    std::string_view nomeResponsavel;
    std::string_view emailResponsavel;
    std::string_view nomeSoftware;
};

inline constexpr Fornecedor kFornecedor{
    .cnpj = "00000000000000",
    .razaoSocial = "LURPA SISTEMAS LTDA",
    .endereco = "RUA DAS PALMEIRAS, 100",
    .bairro = "CENTRO",
    .cidade = "VILA LURPA",
    .estado = "SP",
    .cep = "00000000",
    .telefone = "0000000000",
    .email = "contato@lurpa.example",
    .cpfResponsavel = "00000000000",
    .nomeResponsavel = "FULANO DE TAL",
    .emailResponsavel = "responsavel@lurpa.example",
    .nomeSoftware = "LURPA GO",
};

}  // namespace lurpa::exporter
