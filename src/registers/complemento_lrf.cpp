/*
 * Defines the complement register. Its check runs the shared entity and unit check first and then
 * requires the month and the six amounts; its factory builds a Cadastro over NORVA_DCL with no
 * new-row initializer.
 */
#include "registers/complemento_lrf.h"

namespace lurpa::registers {

std::optional<Recusa> checaComplemento(db::Attachment& conexao, const db::Record& r) {
    if (auto recusa = checaEntidadeEUnidade(conexao, r)) return recusa;
    // Only null or all-space values fail, so a zero amount passes; the first blank in this order
    // is the one reported.
    return primeiroVazio(
        r, {{"MESREF", "Mês de Referencia não informado!!!"},
            {"VLCONCGARANTIA", "\"Saldo atual das concessões de garantia\" não informado!!!"},
            {"VLRECPRIVAT", "\"Receita de Privatização\" não informado!!!"},
            {"VLINCCONTRIB", "\"Valor Liquidado de incentivo a Contribuinte\" não informado!!!"},
            {"VLINCCONCINST", "\"Valor Liquidado de Incentivo concedido por Instituição\" não informado!!!"},
            {"VLINSCRPNINCCONTR",
             "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo ao Contribuinte\" não informado!!!"},
            {"VLINSCRPNINCINST", "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo concedido por "
                                 "Instituição Financeira\" não informado!!!"}});
}

std::unique_ptr<Cadastro> cadastroComplementos(db::Attachment& conexao) {
    return std::make_unique<Cadastro>(conexao, "CdsDCL", db::Sql("select * from norva_DCL order by mesref"),
                                      db::WriteBack{"NORVA_DCL", {}, {}, {}}, checaComplemento);
}

}  // namespace lurpa::registers
