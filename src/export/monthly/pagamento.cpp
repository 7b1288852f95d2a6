/*
 * Builds, as text, the SQL pieces that the payment-order exports splice together: the from-clause
 * and month filter of the payment lines, the columns and joins of the bank document, and CASE
 * expressions generated from the two constant tables here. Nothing in it runs a query; callers
 * concatenate the fragments, relying on their leading and trailing blanks. The tables are read in
 * array order, so the first entry whose condition holds decides the value.
 */
#include "export/monthly/pagamento.h"

#include "export/monthly/bank.h"

namespace lurpa::exporter {

namespace {

// The kind of a bank document, by the BORDERO flag of its order and then the text of its kind
// of document; first match wins, anything else is "99".
struct TipoDeDocumento {
    std::string_view trecho;  // of the upper-case description
    std::string_view codigo;
};
// Becomes the WHEN branches in this order, so a description containing both "DOC" and "TED" gets
// "02"; "TRANSFERÊNCIA" shares "03" with "TED".
constexpr TipoDeDocumento kTiposDeDocumento[] = {
    {"CHEQUE", "01"}, {"DOC", "02"}, {"TED", "03"}, {"DINHEIRO", "05"}, {"TRANSFERÊNCIA", "03"},
};
// Tested before any text match, so an order flagged as bordero is "04" whatever its kind of
// document says.
constexpr std::string_view kBordero = "04";
constexpr std::string_view kOutroDocumento = "99";

// The court's subtype of an extra-budgetary account and the retention kind it gives.
struct TipoDeRetencao {
    std::string_view subtipo;
    std::string_view tipo;
};
constexpr TipoDeRetencao kTiposDeRetencao[] = {{"1", "1"}, {"2", "4"}, {"3", "2"}, {"4", "3"}};
constexpr std::string_view kOutraRetencao = "99";

}  // namespace

Origem origemDoPagamento(OrigemDoEmpenho origem) { return origemDoEmpenho(origem, {"b", "c", "d", "e"}); }

std::string tipoOP(OrigemDoEmpenho origem) {
    switch (origem) {
        case OrigemDoEmpenho::Orcamento: return "case when b.elemento in ('21','22','71') then '8' else '2' end";
        case OrigemDoEmpenho::RestosAPagar: return "'3'";
        case OrigemDoEmpenho::ExtraOrcamentaria: return "'9'";
    }
    // Reached only for a value outside the three enumerators, and then no expression is produced.
    return {};
}

std::string juncoesDoPagamento(OrigemDoEmpenho origem) {
    // The origin's unit join is spliced between the entity `d` and the payment order `f`, so `f`
    // and `g` always follow the origin's aliases.
    return "from rateio_pagamento a inner join despes b on b.pkemp = a.pkemp inner join desdis c on c.ficha = b.ficha "
           "inner join tabempresa d on d.empresa = c.empresa" +
           origemDoPagamento(origem).juncaoDaUnidade +
           "inner join ordpag f on f.ordpg = a.ordpg inner join desfor g on g.codif = f.codif ";
}

db::Sql pagamentosDoMes(const RunContext& ctx, OrigemDoEmpenho origem) {
    // Both values are bound as parameters, the month widened to a 64-bit integer; only the month
    // of dtlan is compared, not its year.
    return db::Sql(" where " + origemDoPagamento(origem).condicao +
                       " and a.empresa in (?) and extract(month from a.dtlan) = ? ",
                   {ctx.entidade, std::int64_t{ctx.mes}});
}

std::string colunasDoDocumento(std::string_view ordem) {
    // With ordem "f" the result reads: case when f.bordero = 'S' then '04' when upper(k.descr)
    // like '%CHEQUE%' then '01' … else '99' end as TipoDocumento.
    std::string tipo = "case when " + std::string(ordem) + ".bordero = 'S' then '" + std::string(kBordero) + "'";
    for (const TipoDeDocumento& t : kTiposDeDocumento) {
        tipo += " when upper(k.descr) like '%" + std::string(t.trecho) + "%' then '" + std::string(t.codigo) + "'";
    }
    tipo += " else '" + std::string(kOutroDocumento) + "' end as TipoDocumento";
    return "j.codaudesp as codUnidadeFinanceiro, " + camposBancarios("h", "i").colunas() +
           ", a.cheqn as NrDocumento, " + tipo;
}

std::string juncoesDoDocumento(bool internas, std::string_view conta, std::string_view contad) {
    // A left join keeps a payment line with no matching unit or kind of document; k.descr is then
    // null, no LIKE holds, and TipoDocumento falls to '99' unless the order is a bordero.
    const std::string juncao = internas ? " inner join " : " left join ";
    return " inner join descon_detalhe h on h.conta = " + std::string(conta) + " and h.contad = " +
           std::string(contad) + " inner join descon i on i.conta = h.conta" + juncao +
           "tabunidade j on j.codlo = i.codlocc" + juncao + "tipo_doc_financeiro k on k.codigo = a.tipodocfinan ";
}

std::string tipoLancamento(std::string_view extra) {
    const std::string subtipo = std::string(extra) + ".subtipo_tce";
    std::string sql = "case";
    for (const TipoDeRetencao& t : kTiposDeRetencao) {
        // For extra "e" the first branch is "when e.subtipo_tce = '1' then '1'"; a null subtype
        // matches no branch and gives '99'.
        sql += " when " + subtipo + " = '" + std::string(t.subtipo) + "' then '" + std::string(t.tipo) + "'";
    }
    return sql + " else '" + std::string(kOutraRetencao) + "' end";
}

std::string primeiraSubComValor(std::string_view alias) {
    // Sub-commitments with vadem zero or below are ignored, so a commitment without a positive one
    // has no row here and an inner join on this table drops it.
    return "(select z.pkemp, min(z.numsub) as numsub from dessub z where z.vadem > 0 group by z.pkemp) " +
           std::string(alias);
}

std::string agrupaAte(int n) {
    // For n = 3 this yields "group by 1,2,3 "; any n below 2 yields "group by 1 ".
    std::string sql = "group by 1";
    for (int i = 2; i <= n; ++i) sql += "," + std::to_string(i);
    return sql + " ";
}

}  // namespace lurpa::exporter
