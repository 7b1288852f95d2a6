/*
 * Builds the queries shared by the revenue files and turns their rows into record values.
 * lancamentosDoMes joins one grouped select per part with UNION ALL, and treats the last part as
 * the deduction part. colunasDoDetalhe and agrupamento must agree on how many key columns come
 * before VlReceita. chaveDaRubrica and chaveDaConta name the columns that link record 11 rows to
 * record 10 rows and record 12 rows to record 11 rows. blocoDaRubrica and blocoDaConta read those
 * same columns back out of a row to fill the key fields.
 */
#include "export/monthly/receita.h"

#include "base/funcoes.h"
#include "export/monthly/bank.h"

namespace lurpa::exporter {

namespace {

// The entry (a), its budget line (b), organ (c), unit (d), revenue code (e), account detail
// (f) and account (g).
constexpr std::string_view kLancamentos =
    " from receit a inner join recdis b on b.ficha = a.ficha"
    " inner join tabempresa c on c.empresa = b.empresa"
    " inner join tabunidade d on d.codlo = b.codlorec"
    " inner join rectab e on e.codre = b.codre"
    " inner join descon_detalhe f on f.conta = a.conta and f.contad = a.contad"
    " inner join descon g on g.conta = f.conta";

// A deduction entry names the deduction line it deducts through (fichadeduz).
constexpr std::string_view kDeducao =
    " left join recorc_deducoes r on r.codre_ref = b.codre and r.ficha = a.fichadeduz";

constexpr std::string_view kRubricaDaReceita = "substring(e.codre_origem from 1 for 11)";
constexpr std::string_view kRubricaDaDeducao = "substring(r.cod_tce from 1 for 12)";

// Key columns beyond the first three: none for Rubrica, five bank columns for Conta, and three
// more source-of-funds columns for Fonte.
std::string colunasDoDetalhe(DetalheDaReceita detalhe) {
    if (detalhe == DetalheDaReceita::Rubrica) return {};
    std::string colunas = ", " + camposBancarios("f", "g").colunas();
    if (detalhe == DetalheDaReceita::Fonte) colunas += ", f.fongrupo, f.foncodigo, f.vingrupo";
    return colunas;
}

// The grouped positions must cover every column before VlReceita: 3 keys, then 3+5=8, then 8+3=11.
// Adding a column in colunasDoDetalhe means widening the matching list here.
std::string_view agrupamento(DetalheDaReceita detalhe) {
    switch (detalhe) {
        case DetalheDaReceita::Rubrica: return " group by 1,2,3";
        case DetalheDaReceita::Conta: return " group by 1,2,3,4,5,6,7,8";
        case DetalheDaReceita::Fonte: return " group by 1,2,3,4,5,6,7,8,9,10,11";
    }
    return {};
}

// One part of the union.
db::Sql parte(DetalheDaReceita detalhe, const ParteDaReceita& p, bool deducao, const RunContext& ctx) {
    // The deduction part uses a left join, so a deduction entry with no matching recorc_deducoes
    // row still appears, with a null Rubrica. p.condicao must begin with "and" because it is
    // appended straight after the extra = 'N' test.
    return db::Sql("select c.codaudesp as CodOrgao, d.codaudesp as CodUnidade, " +
           std::string(deducao ? kRubricaDaDeducao : kRubricaDaReceita) + " as Rubrica" +
           colunasDoDetalhe(detalhe) + ", " + std::string(p.valor) + " as VlReceita" +  //
           std::string(kLancamentos) + std::string(deducao ? kDeducao : std::string_view{}) +
           " where b.empresa in (?)"
           " and extract(month from a.dtlan) = ?"
           " and b.extra = 'N' " +
           std::string(p.condicao) + std::string(agrupamento(detalhe)),
                   {ctx.entidade, std::int64_t{ctx.mes}});
}

}  // namespace

// Each part binds the entity and then the month, so the whole statement takes six parameters in
// that order. Only the part at index 2, the last, gets the deduction join.
db::Sql lancamentosDoMes(DetalheDaReceita detalhe, const PartesDaReceita& partes, const RunContext& ctx) {
    db::Sql consulta;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (i > 0) consulta += " union all ";
        consulta += parte(detalhe, partes[i], i == partes.size() - 1, ctx);
    }
    return consulta;
}

// Function-local static: built once, so the returned reference stays valid for every DetailIndex
// that keeps it.
const std::vector<std::string>& chaveDaRubrica() {
    static const std::vector<std::string> chave{"CodOrgao", "CodUnidade", "Rubrica"};
    return chave;
}

const std::vector<std::string>& chaveDaConta() {
    static const std::vector<std::string> chave{"CodOrgao", "CodUnidade", "Rubrica", "banco",
                                                "agencia",  "conta",      "dvconta", "tipoconta"};
    return chave;
}

// Values come out in the same field order as kBlocoDaRubrica. The Rubrica goes through Peganumero
// as a string.
Valores blocoDaRubrica(const db::Row& r) { return {r["CodOrgao"], r["CodUnidade"], Peganumero(r["Rubrica"].asString())}; }

// Same order as kBlocoDaConta and as the last five names of chaveDaConta.
Valores blocoDaConta(const db::Row& r) { return {r["banco"], r["agencia"], r["conta"], r["dvconta"], r["tipoconta"]}; }

}  // namespace lurpa::exporter
