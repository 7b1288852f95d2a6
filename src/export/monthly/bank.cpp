/*
 * Builds the SQL text that the monthly exports use for a cash account's five bank fields, and
 * turns a result row's fund columns into a source-of-funds value. camposBancarios wraps the bank,
 * agency, number and digit in porTipoDeConta, which fixes values for cash, the five listed
 * applications and other investments, and adds tipoContaCase, a CASE generated from kTiposDeConta.
 * Callers splice the result in with colunas or expressoes. The only shared state is the constant
 * prefix table.
 */
#include "export/monthly/bank.h"

namespace lurpa::exporter {

namespace {

// The court's account types by prefix of the balance account, in the order they are tried.
struct TipoPorPrefixo {
    std::string_view prefixo;
    std::string_view tipo;
};
// tipoContaCase emits one WHEN per entry in array order, and CASE takes the first match. The full
// nine-digit codes therefore come before the seven-digit prefixes they share. For example,
// 114110904 gets "05" rather than the "02" of 1141109, and 111115002 falls through to the "02" of
// 1111150.
constexpr TipoPorPrefixo kTiposDeConta[] = {
    {"1111101", "03"},                                                             // cash in hand
    {"111115001", "04"},
    {"111115003", "05"},
    {"114110901", "04"}, {"114110902", "04"}, {"114111201", "04"}, {"114111301", "04"},
    {"114110904", "05"}, {"114110905", "05"}, {"114110906", "05"}, {"114110907", "05"}, {"114110908", "05"},
    {"1141109", "02"},
    {"1141110", "05"},
    {"114111101", "05"},
    {"114111401", "02"},
    {"1111150", "02"},
};

// The balance account of the detail under `alias`.
std::string balco(std::string_view alias) { return std::string(alias) + ".balco_tce"; }

// One CASE over the three kinds of account the court identifies by fixed bank data; an
// ordinary bank account gives `outra`.
std::string porTipoDeConta(std::string_view detalhe, std::string_view caixa, std::string_view aplicacao,
                           std::string_view investimento, const std::string& outra) {
    const std::string b = balco(detalhe);
    // Because the five listed accounts are tested before like '114%', they get the application
    // values. A different 114 account, such as 114110950, reaches the investment branch.
    return "CASE WHEN " + b + " like '1111101%' THEN " + std::string(caixa) +  //
           " WHEN " + b + " in ('114110901','114110902','114111201','114111301', '111115001') THEN " +
           std::string(aplicacao) +  //
           " WHEN " + b + " like '114%' or " + b + " like '111115003%' THEN " + std::string(investimento) +
           " ELSE " + outra + " END";
}

std::string comAusencia(const std::string& coluna, DadosBancariosAusentes ausentes, std::string_view marca) {
    // ComoGravados returns the column unchanged. Otherwise a null becomes the mark: '0' for the
    // agency and number, '-1' for the digit.
    if (ausentes == DadosBancariosAusentes::ComoGravados) return coluna;
    return "coalesce(" + coluna + ",'" + std::string(marca) + "')";
}

}  // namespace

CamposBancarios camposBancarios(std::string_view detalhe, std::string_view conta, DadosBancariosAusentes ausentes) {
    const std::string c(conta);
    const std::string b = balco(detalhe);
    // The five fields are given in the struct's field order, which is the record order. The number
    // of the application and investment accounts is the balance account itself.
    return {
        porTipoDeConta(detalhe, "'999'", "'888'", "'777'", c + ".banco"),
        porTipoDeConta(detalhe, "'9999'", "'8888'", "'7777'", comAusencia(c + ".agencia_xml", ausentes, "0")),
        porTipoDeConta(detalhe, "'999999999999'", b, b, comAusencia(c + ".conta_xml", ausentes, "0")),
        porTipoDeConta(detalhe, "'9'", "'8'", "'7'", comAusencia(c + ".dv_conta_xml", ausentes, "-1")),
        tipoContaCase(detalhe),
    };
}

std::string CamposBancarios::colunas(std::string_view sufixo) const {
    const std::string s(sufixo);
    // Each expression is followed by its alias plus the suffix. With an empty suffix the names are
    // plain banco, agencia and so on.
    return banco + " as banco" + s + ", " + agencia + " as agencia" + s + ", " + conta + " as conta" + s + ", " +
           dvconta + " as dvconta" + s + ", " + tipoconta + " as tipoconta" + s;
}

std::string CamposBancarios::expressoes() const {
    return banco + ", " + agencia + ", " + conta + ", " + dvconta + ", " + tipoconta;
}

std::string tipoContaCase(std::string_view detalhe) {
    const std::string b = balco(detalhe);
    std::string sql = "CASE";
    for (const auto& [prefixo, tipo] : kTiposDeConta) {
        sql += " WHEN " + b + " like '" + std::string(prefixo) + "%' THEN '" + std::string(tipo) + "'";
    }
    // A balance account that matches no prefix is given "01".
    return sql + " ELSE '01' END";
}

std::string digitoSemAusencia(std::string_view dvconta) {
    std::string dv(dvconta);
    // After an erase, the search resumes at the same position, so every occurrence is removed. For
    // example, "-1" becomes an empty text, and "-11" becomes "1".
    for (auto at = dv.find("-1"); at != std::string::npos; at = dv.find("-1", at)) dv.erase(at, 2);
    return dv;
}

Valor fonteDeRecursos(const db::Row& linha, std::string_view grupo, std::string_view codigo, std::string_view vinculo) {
    // The three texts are joined in the order group, code, link. For example, "1", "50" and "000"
    // give "150000", and Valor::numero then carries that text.
    return Valor::numero(linha[grupo].asString() + linha[codigo].asString() + linha[vinculo].asString());
}

}  // namespace lurpa::exporter
