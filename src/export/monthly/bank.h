#pragma once
// The bank identification of a cash account and its source of funds: how every monthly file
// that reports a bank account (REC, ARE, EXT, AEX, OPS, AOP, CTB, TRB, ...) turns an account
// detail (descon_detalhe) and its account (descon) into the court's five bank fields and the
// six-digit source of funds.

#include <array>
#include <string>
#include <string_view>

#include "db/dataset.h"
#include "export/engine/generator.h"
#include "export/engine/layout.h"

namespace lurpa::exporter {

// The bank account that moved the money, as the payment and extra-budgetary files lay it out.
inline constexpr auto kContaBancaria = std::to_array<Campo>({
    {"Código da Unidade Financeira", Tipo::N, 2},
    {"Banco", Tipo::N, 3},
    {"Agência", Tipo::N, 4},
    {"Conta Corrente", Tipo::N, 12},
    {"Dígito da Conta", Tipo::S, 1},
    {"Tipo de Conta", Tipo::N, 2},
});

// How an ordinary bank account's missing agency, account number or check digit reads.
enum class DadosBancariosAusentes {
    ComoGravados,   // REC, ARE, EXT, AEX, OPS, AOP: null stays null (written as zeros / blank)
    ZeroEMenosUm,   // CTB, TRB and the files that follow them: agency and number '0', digit '-1'
};

// The five bank fields of a record as SQL expressions over the account detail under the alias
// `detalhe` and its account under the alias `conta`, in record order.
struct CamposBancarios {
    std::string banco;
    std::string agencia;
    std::string conta;
    std::string dvconta;
    std::string tipoconta;

    // The select-list text "<banco> as banco, <agencia> as agencia, <conta> as conta,
    // <dvconta> as dvconta, <tipoconta> as tipoconta", the names suffixed by `sufixo`
    // ("Origem" gives bancoOrigem, ...). No leading or trailing comma.
    std::string colunas(std::string_view sufixo = {}) const;
    // The five expressions separated by commas, for a GROUP BY list or a comparison.
    std::string expressoes() const;
};

// The bank identification table of a cash account, by the court's balance account of the
// detail, first match wins:
//   cash in hand (like '1111101%')             999 / 9999 / 999999999999 / 9
//   the five accounts 114110901, 114110902,
//   114111201, 114111301, 111115001           888 / 8888 / the balance account itself / 8
//   other investments (like '114%' or
//   '111115003%')                             777 / 7777 / the balance account itself / 7
//   any other account                          the account's bank, agency, number and digit
// and the account type by tipoContaCase. Every file that reports a bank account uses it
// (REC, ARE, EXT, AEX, OPS, AOP, CTB, TRB, ...); CTB and TRB read a missing agency, number or
// digit as ZeroEMenosUm.
CamposBancarios camposBancarios(std::string_view detalhe, std::string_view conta,
                                DadosBancariosAusentes ausentes = DadosBancariosAusentes::ComoGravados);

// The court's account type (tipoconta) of the balance account `<detalhe>.balco_tce`, as one
// SQL CASE, first matching prefix wins: cash "03", short-term and fund investments "04" /
// "05", savings and other investments "02", anything else (a current account) "01".
// Part of camposBancarios; on its own for the files that write only the type.
std::string tipoContaCase(std::string_view detalhe);

// The check digit as CTB, TRB and TFR write it: every "-1" (the ZeroEMenosUm mark of a
// missing digit) removed, so a missing digit is a blank in every file, never a lone "-".
std::string digitoSemAusencia(std::string_view dvconta);

// The six-digit source of funds of a row: the texts of its group, code and link columns
// joined (fongrupo + foncodigo + vingrupo), to be encoded "N" 6. REC, ARE, EXT, AEX, OPS, AOP,
// CTB, TRB and every record "by source of funds" use it; the column names vary by query. The
// columns are read as stored: a source that is not digits is the writer's conversion error.
Valor fonteDeRecursos(const db::Row& linha, std::string_view grupo = "fongrupo",
                            std::string_view codigo = "foncodigo", std::string_view vinculo = "vingrupo");

}  // namespace lurpa::exporter
