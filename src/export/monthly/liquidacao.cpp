/*
 * Builds the SQL of the month's liquidations and annulments and of their supporting documents.
 * `liquidacoesDoMes` gives the joins and where clause that follow a FROM.
 * `documentosDasLiquidacoes` unions one select per budget origin and document source; each takes
 * its columns, FROM and extra condition from the helpers in the anonymous namespace. The flag
 * `anulacoes` switches the movement's sign, the join to the annulled liquidation and the dates
 * together.
 */
#include "export/monthly/liquidacao.h"

namespace lurpa::exporter {

namespace {

// The three sources of supporting documents.
enum class Fonte { Notas, OutrosDocumentos, SemDocumento };

// Every source returns the same seven columns in the same order, so the branches of the union line
// up. For annulments, whose vadem is negative, the " * -1" suffix makes the values positive.
std::string colunasDoDocumento(Fonte fonte, bool anulacoes, OrigemDoEmpenho origem) {
    const std::string sinal = anulacoes ? " * -1" : "";
    switch (fonte) {
        case Fonte::Notas:
            return "cast(substring(n.tipo_pb from 1 for 1) as varchar(1)) as Tipo_Nota, "
                   "cast(substring(n.nota from 3 for 12) as varchar(15)) as nota, "
                   "coalesce(n.serie, 'A') as SerieDocFiscal, cast(n.dtlan as date) as dtDocFiscal, "
                   "case when substring(n.tipo_pb from 1 for 1) = '3' then n.nfe_chave_acesso else null end "
                   "as ChaveAcesso, cast(coalesce(n.vlr_bruto,0)" +
                   sinal + " as numeric(14,2)) as VlDocTotal, cast(n.valor" + sinal +
                   " as numeric(14,2)) as VlDocAssociado";
        // The first character of tipodoc maps 1–4 to '4', 5 to '2' and 6 to '6'; any other
        // character also gives '4'.
        case Fonte::OutrosDocumentos:
            return "case when substring(n.tipodoc from 1 for 1) in ('1','2','3','4') then '4' "
                   "when substring(n.tipodoc from 1 for 1) = '5' then '2' "
                   "when substring(n.tipodoc from 1 for 1) = '6' then '6' else '4' end as Tipo_Nota, "
                   "cast(n.numdoc as varchar(15)) as nota, coalesce(n.serie, 'A') as SerieDocFiscal, "
                   "cast(n.datadoc as date) as dtDocFiscal, null as ChaveAcesso, cast(n.valordoc" +
                   sinal + " as numeric(14,2)) as VlDocTotal, cast(n.valordoc" + sinal +
                   " as numeric(14,2)) as VlDocAssociado";
        case Fonte::SemDocumento: {
            // An annulment numbers and dates it by the liquidation it annuls (of the year's
            // budget; a carried-over one keeps the annulment's date).
            const std::string liquidacao = anulacoes ? "a.numsuba" : "a.numsub";
            const std::string data =
                anulacoes && origem == OrigemDoEmpenho::Orcamento ? "g.datae" : "a.datae";
            // The number is the commitment in six digits followed by the liquidation in three. For
            // example, nempg 42 and liquidation 7 give '000042' and '007', so the nota is
            // '000042007'.
            return "'5' as Tipo_Nota, cast(right('000000'||b.nempg, 6)||right('0000'||" + liquidacao +
                   ", 3) as varchar(15)) as nota, 'A' as SerieDocFiscal, cast(" + data +
                   " as date) as dtDocFiscal, null as ChaveAcesso, cast(a.vadem" + sinal +
                   " as numeric(14,2)) as VlDocTotal, cast(a.vadem" + sinal + " as numeric(14,2)) as VlDocAssociado";
        }
    }
    // This is reached only by a value outside the three enumerators, and gives an empty column
    // list.
    return {};
}

// Each FROM binds the liquidation as `a`, because the joins and conditions that follow refer to
// that alias.
std::string origemDoDocumento(Fonte fonte) {
    switch (fonte) {
        case Fonte::Notas: return "from nota n inner join viewliq a on a.pkemp = n.pkemp and a.numsub = n.numsub ";
        case Fonte::OutrosDocumentos:
            return "from viewliq_docfiscal n inner join viewliq a on a.pkemp = n.pkemp and a.numsub = n.numsub ";
        case Fonte::SemDocumento: return "from viewliq a ";
    }
    return {};
}

// Invoices and other documents of personnel elements and payroll liquidations are not
// reported: those liquidations get the document of kind 5 instead.
std::string condicaoDoDocumento(Fonte fonte, bool anulacoes, const Origem& o) {
    // The coalesce keeps rows whose doc is null, which a plain NOT LIKE would drop. The third
    // source selects the complement of the first two, so each liquidation gets either its
    // documents or a kind-5 one. For liquidations only, '%OUTRO%' also moves a liquidation to kind
    // 5.
    if (fonte != Fonte::SemDocumento)
        return " and " + o.catec + " not like '3.1%' and coalesce(a.doc, '') not like '%FOLHA%'";
    return " and (" + o.catec + " like '3.1%' or a.doc like '%FOLHA%'" +
           (anulacoes ? std::string() : std::string(" or a.doc like '%OUTRO%'")) + ")";
}

}  // namespace

// The aliases passed here must match the ones the joins in `liquidacoesDoMes` declare.
Origem origemDaLiquidacao(OrigemDoEmpenho origem) { return origemDoEmpenho(origem, {"b", "c", "d", "e"}); }

db::Sql liquidacoesDoMes(const RunContext& ctx, OrigemDoEmpenho origem, bool anulacoes, std::string_view juncoes) {
    const Origem o = origemDaLiquidacao(origem);
    db::Sql sql = "inner join despes b on b.pkemp = a.pkemp inner join desdis c on c.ficha = b.ficha "
                  "inner join tabempresa d on d.empresa = c.empresa" +
                  o.juncaoDaUnidade + std::string(juncoes) + " where " + o.condicao;
    // A carried-over commitment's liquidation of the fiscal year.
    if (origem == OrigemDoEmpenho::RestosAPagar)
        sql += db::Sql(" and extract(year from a.datae) = ?", {std::int64_t{ctx.exercicio}});
    // No trailing blank follows the comparison, so whatever a caller appends must begin with a
    // space, as `condicaoDoDocumento` does.
    return sql + db::Sql(" and extract(month from a.datae) = ? and c.empresa in (?) and a.vadem ",
                         {std::int64_t{ctx.mes}, ctx.entidade}) +
           (anulacoes ? "< 0" : "> 0");
}

db::Sql documentosDasLiquidacoes(const RunContext& ctx, bool anulacoes) {
    const std::string credor = ", " + colunasDoCredor("f") +
                               ", coalesce(f.inest, '0') as nrInscrEstadual, coalesce(f.inscim, '0') as "
                               "nrInscrMunicipal, f.cep as CepMunicipio, f.uf as UfCredor ";
    // For annulments, `g` is the annulled liquidation, reached through numsuba. It supplies
    // dtLiquidacao and, for the year's budget, the date of the kind-5 document.
    const std::string anulada = anulacoes ? "inner join viewliq g on g.pkemp = a.pkemp and g.numsub = a.numsuba " : "";
    const std::string liquidacao = anulacoes ? "g.datae" : "a.datae";
    db::Sql sql;
    for (const OrigemDoEmpenho origem : kOrigensDaLiquidacao) {
        const Origem o = origemDaLiquidacao(origem);
        for (const Fonte fonte : {Fonte::Notas, Fonte::OutrosDocumentos, Fonte::SemDocumento}) {
            // This yields six branches: two origins times three sources. The separator goes only
            // between branches.
            if (!sql.text().empty()) sql += " union all ";
            sql += "select a.pkemp, a.numsub, " + liquidacao + " as dtLiquidacao, " +
                   colunasDoDocumento(fonte, anulacoes, origem) + credor + origemDoDocumento(fonte) + anulada +
                   liquidacoesDoMes(ctx, origem, anulacoes, " inner join desfor f on f.codif = b.codif") +
                   condicaoDoDocumento(fonte, anulacoes, o);
        }
    }
    return sql;
}

}  // namespace lurpa::exporter
