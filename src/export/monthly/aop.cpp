// AOP: the annulments of payment orders made in the month: payment lines with a negative
// value that reverse, wholly or in part, an order paid before. For each annulment a header
// pointing at the annulled order (record 10) and, under each liquidation whose payment is
// reversed (11), the bank documents with the reversed amounts (12, and 13 by source of funds)
// and the reversed retentions (14). Every record carries the annulment's date and number; the
// number of an annulled sub-commitment is also stored in SUBORD.ORDPGTCE, in the run's write
// transaction. The file logs nothing.

#include <array>

#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/monthly.h"
#include "export/monthly/pagamento.h"

namespace lurpa::exporter {

namespace {

constexpr std::string_view kTipoOPExtraOrcamentaria = "9";

// Positions 3 to 71 of every record: the payment key (its order is the annulled one), the
// annulment's date and number.
constexpr auto kChaveDaAnulacao = junta(kChaveDoPagamento, std::to_array<Campo>({
                                                               {"Data da Anulação", Tipo::DSBarra, 8},
                                                               {"Número da Anulação", Tipo::N, 3},
                                                           }));

constexpr auto kCampos10 = junta(kChaveDaAnulacao, std::to_array<Campo>({
                                                       {"Tipo da Ordem de Pagamento", Tipo::N, 1},
                                                       {"Data de Inscrição", Tipo::DSBarra, 8},
                                                       {"Data de Emissão", Tipo::DSBarra, 8},
                                                       {"Valor da Ordem de Pagamento", Tipo::V, 13},
                                                       {"Valor Anulado", Tipo::V, 13},
                                                       {"Nome do Credor", Tipo::S, 50},
                                                       {"Tipo de Credor", Tipo::N, 1},
                                                       {"CPF/CNPJ do Credor", Tipo::N, 14},
                                                       {"Histórico", Tipo::S, 200},
                                                       {"Número da Extra-Orçamentária", Tipo::N, 6},
                                                   }));
constexpr auto kCampos11 = junta(kChaveDaAnulacao, std::to_array<Campo>({
                                                       {"Número da Liquidação", Tipo::N, 6},
                                                       {"Data da Liquidação", Tipo::DSBarra, 8},
                                                       {"Valor Vinculado à Ordem de Pagamento", Tipo::V, 13},
                                                       brancos(287),
                                                   }));
constexpr auto kCampos12 = junta(junta(kChaveDaAnulacao, kContaBancaria), std::to_array<Campo>({
                                                                      {"Número do Documento", Tipo::N, 15},
                                                                      {"Tipo do Documento", Tipo::N, 2},
                                                                      {"Valor do Documento", Tipo::V, 13},
                                                                      {"Data de Emissão", Tipo::DSBarra, 8},
                                                                      {"Valor Anulado", Tipo::V, 13},
                                                                      brancos(239),
                                                                  }));
constexpr auto kCampos13 = junta(junta(kChaveDaAnulacao, kContaBancaria), std::to_array<Campo>({
                                                                      {"Número do Documento", Tipo::N, 15},
                                                                      {"Fonte de Recursos", Tipo::N, 6},
                                                                      {"Valor Anulado", Tipo::V, 13},
                                                                      brancos(256),
                                                                  }));
constexpr auto kCampos14 = junta(kChaveDaAnulacao, std::to_array<Campo>({
                                                       {"Tipo de Lançamento", Tipo::N, 2},
                                                       {"Valor", Tipo::V, 13},
                                                       {"Número da Extra-Orçamentária", Tipo::N, 6},
                                                       brancos(293),
                                                   }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistro13{"13", kCampos13};
constexpr Registro kRegistro14{"14", kCampos14};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12, kRegistro13, kRegistro14};
static_assert(kRegistro10.posicao("Tipo da Ordem de Pagamento") == 72);
static_assert(kRegistro12.posicao("Número do Documento") == 96);
static_assert(kRegistro14.posicao("Tipo de Lançamento") == 72);

// The annulments of a budget line's commitments are told apart by the kind of commitment: an
// advance's return (AD, DA) annuls the order that paid the first sub-commitment with a value of
// the commitment it refers to (`pkempa`); any other, the order of the sub-commitment its own
// sub-commitment annuls.
enum class Ramo { Orcamento, Adiantamento, RestosAPagar, ExtraOrcamentaria };
constexpr Ramo kRamos[] = {Ramo::Orcamento, Ramo::Adiantamento, Ramo::RestosAPagar, Ramo::ExtraOrcamentaria};

OrigemDoEmpenho origemDo(Ramo ramo) {
    switch (ramo) {
        case Ramo::Orcamento:
        case Ramo::Adiantamento: return OrigemDoEmpenho::Orcamento;
        case Ramo::RestosAPagar: return OrigemDoEmpenho::RestosAPagar;
        case Ramo::ExtraOrcamentaria: return OrigemDoEmpenho::ExtraOrcamentaria;
    }
    return OrigemDoEmpenho::Orcamento;
}

constexpr std::string_view kAdiantamentos = "('AD','DA')";

// The branch's condition on the kind of commitment, after the origin's.
std::string doRamo(Ramo ramo) {
    if (ramo == Ramo::Orcamento) return "and b.tpem not in " + std::string(kAdiantamentos) + " ";
    if (ramo == Ramo::Adiantamento) return "and b.tpem in " + std::string(kAdiantamentos) + " ";
    return {};
}

// The classification, the allocation of 2001 and the commitment number (0 for an
// extra-budgetary one).
std::string classificacao(Ramo ramo, std::string_view nempg = "a.nempg") {
    return origemDoPagamento(origemDo(ramo)).classificacao + ", cast(null as varchar(21)) as DotOrigP2001, " +
           (ramo == Ramo::ExtraOrcamentaria ? std::string("0") : std::string(nempg)) + " as NroEmpenho, ";
}

// The payment line `a` with its commitment, budget line, entity and unit, without the order.
std::string linhaDoPagamento(Ramo ramo) {
    return "from rateio_pagamento a inner join despes b on b.pkemp = a.pkemp inner join desdis c on c.ficha = b.ficha "
           "inner join tabempresa d on d.empresa = c.empresa" +
           origemDoPagamento(origemDo(ramo)).juncaoDaUnidade;
}

// The first sub-commitment with a value of the commitment an advance's return refers to, as
// `alias`, and the order `ordem` that paid it through SUBORD `subord`.
std::string ordemDoAdiantamento(std::string_view alias, std::string_view subord, std::string_view ordem) {
    const std::string s(alias), so(subord), o(ordem);
    return "inner join " + primeiraSubComValor("pz") + " on pz.pkemp = b.pkempa inner join dessub " + s + " on " + s +
           ".pkemp = pz.pkemp and " + s + ".numsub = pz.numsub inner join subord " + so + " on " + so +
           ".pkemp = " + s + ".pkemp and " + so + ".numsub = " + s + ".numsub inner join ordpag " + o + " on " + o +
           ".ordpg = " + so + ".ordpg ";
}

constexpr std::string_view kNegativo = "having cast(sum(a.valor) as numeric(14,2)) < 0 ";

// Records 10: the annulments, by annulling order, annulled order, commitment and date.
db::Sql anulacoes(const RunContext& ctx) {
    db::Sql sql;
    for (const Ramo ramo : kRamos) {
        const OrigemDoEmpenho origem = origemDo(ramo);
        const bool extra = ramo == Ramo::ExtraOrcamentaria;
        if (!sql.text().empty()) sql += "union all ";
        if (ramo == Ramo::Adiantamento) {
            sql += "select h.ordpg, h.ordpg as ordpg_ant, b.pkempa as pkemp, 0 as numsuba, a.empresa, " +
                   classificacao(ramo) + "h.ordpgseq as NroOP, a.dtlan as DtAnulacao, h.ordpgseq as nrAnulacaoOP, " +
                   tipoOP(origem) +
                   " as TipoOP, cast(b.datae as date) as DtInscricao, h.dtpag as DtEmissao, "
                   "cast(substring(f.produ from 1 for 1000) as varchar(1000)) as produ, " +
                   colunasDoCredor("i") + ", cast(999999 as integer) as NrExtraOrcamentaria, sum(a.valor) * -1 as vlOp " +
                   linhaDoPagamento(ramo) + ordemDoAdiantamento("f", "g", "h") +
                   "inner join desfor i on i.codif = b.codif";
        } else {
            sql += "select a.ordpg, j.ordpg as ordpg_ant, a.pkemp, h.numsuba, a.empresa, " + classificacao(ramo) +
                   "j.ordpgseq as NroOP, a.dtlan as DtAnulacao, a.ordpgseq as nrAnulacaoOP, " + tipoOP(origem) +
                   " as TipoOP, " + (extra ? "cast(null as date)" : "cast(b.datae as date)") +
                   " as DtInscricao, j.dtpag as DtEmissao, "
                   "cast(substring(f.produ from 1 for 1000) as varchar(1000)) as produ, " +
                   colunasDoCredor("g") + ", cast(" + (extra ? "a.ordpgseq" : "999999") +
                   " as integer) as NrExtraOrcamentaria, sum(a.valor) * -1 as vlOp " + juncoesDoPagamento(origem) +
                   "inner join dessub h on h.pkemp = a.pkemp and h.numsub = a.numsub "
                   "inner join subord i on i.pkemp = h.pkemp and i.numsub = h.numsuba "
                   "inner join ordpag j on j.ordpg = i.ordpg";
        }
        sql += pagamentosDoMes(ctx, origem) + doRamo(ramo) + agrupaAte(25) + std::string(kNegativo);
    }
    // By annulled order, commitment and date, so that the annulments of one of them follow
    // each other and are numbered 1, 2, ...
    return sql + "order by 15, 14, 16, 17, 1";
}

// Record 10's paid value of the annulled order: its positive payment lines by commitment.
db::Sql valoresPagos(const RunContext& ctx) {
    return db::Sql("select z.pkemp, z.ordpg, sum(z.valor) as valor from rateio_pagamento z "
                   "where z.valor > 0 and z.empresa in (?) group by 1, 2",
                   {ctx.entidade});
}

// Records 11: the liquidations whose payment the annulments reverse. An advance's return is
// keyed as its record 10 is: by the order it annuls and the commitment it refers to.
db::Sql liquidacoes(const RunContext& ctx) {
    db::Sql sql;
    for (const Ramo ramo : kRamos) {
        const bool adiantamento = ramo == Ramo::Adiantamento;
        if (!sql.text().empty()) sql += "union all ";
        sql += std::string("select ") + (adiantamento ? "k.ordpg, a.empresa, b.pkempa as pkemp, a.numsub, "
                                                      : "a.ordpg, a.empresa, a.pkemp, a.numsub, ") +
               classificacao(ramo) + "k.ordpgseq as NrOP, a.dtlan as DtAnulacao, " +
               (adiantamento ? "k.ordpgseq" : "a.ordpgseq") +
               " as nrAnulacaoOP, i.numsub as NrLiquidacao, i.datae as DtLiquidacao, "
               "sum(a.valor * -1) as vlVinculoadoOP " +
               linhaDoPagamento(ramo) + "inner join desfor g on g.codif = b.codif " +
               (adiantamento ? ordemDoAdiantamento("h", "j", "k") + "inner join viewliq i on i.pkemp = h.pkemp and i.numsub = h.numliq"
                             : std::string("inner join dessub h on h.pkemp = a.pkemp and h.numsub = a.numsub "
                                           "inner join viewliq i on i.pkemp = h.pkemp and i.numsub = h.numliq "
                                           "inner join subord j on j.pkemp = h.pkemp and j.numsub = h.numsuba "
                                           "inner join ordpag k on k.ordpg = j.ordpg")) +
               pagamentosDoMes(ctx, origemDo(ramo)) + doRamo(ramo) + agrupaAte(18) + std::string(kNegativo);
    }
    return sql + "order by 1, 3, 4, 17";
}

// The columns of records 12 and 13 after the key: the bank document (its kind by the
// annulled order `ordem`), the annulled order's payment date, the source of funds.
std::string documento(std::string_view ordem, std::string_view emissao) {
    return colunasDoDocumento(ordem) + ", cast(" + std::string(emissao) +
           " as date) as dtEmissao, h.fongrupo, h.foncodigo, h.vingrupo, sum(a.valor * -1) as vlDocumento, "
           "sum(a.valor * -1) as vlAnulado ";
}

// Records 12 and 13: the bank documents of the annulments, less the discounts ("DESCON"), and
// the cheques of no value of the annulments of orders settled by discounts alone.
db::Sql documentos(const RunContext& ctx) {
    db::Sql sql;
    for (const Ramo ramo : kRamos) {
        const OrigemDoEmpenho origem = origemDo(ramo);
        if (!sql.text().empty()) sql += "union all ";
        if (ramo == Ramo::Adiantamento) {
            // The bank account of an advance is that of its credit order.
            sql += "select n.ordpg, a.empresa, b.pkempa as pkemp, a.numsub, " + classificacao(ramo) +
                   "n.ordpgseq as NrOP, cast(a.dtlan as date) as dtAnulacao, n.ordpgseq as NrAnulacaoOP, " +
                   documento("n", "n.dtpag") + linhaDoPagamento(ramo) +
                   "inner join desfor g on g.codif = b.codif inner join ordcre ord on ord.ordcre = b.ordcre" +
                   juncoesDoDocumento(false, "ord.conta", "ord.contad") + ordemDoAdiantamento("l", "m", "n");
        } else {
            sql += "select a.ordpg, a.empresa, a.pkemp, a.numsub, " + classificacao(ramo) +
                   "n.ordpgseq as NrOP, cast(a.dtlan as date) as dtAnulacao, a.ordpgseq as NrAnulacaoOP, " +
                   documento("n", "n.dtpag") + juncoesDoPagamento(origem) + juncoesDoDocumento(false) +
                   "inner join dessub l on l.pkemp = a.pkemp and l.numsub = a.numsub "
                   "inner join subord m on m.pkemp = l.pkemp and m.numsub = l.numsuba "
                   "inner join ordpag n on n.ordpg = m.ordpg";
        }
        sql += pagamentosDoMes(ctx, origem) + "and a.cheqn not like '%DESCON%' " + doRamo(ramo) + agrupaAte(28) +
               std::string(kNegativo);
        if (ramo == Ramo::Orcamento) {
            sql += "union all select a.ordpg, c.empresa, b.pkemp, su.numsub, " + classificacao(ramo, "b.nempg") +
                   "n.ordpgseq as NrOP, cast(a.dtlan as date) as dtAnulacao, op.ordpgseq as NrAnulacaoOP, " +
                   documento("f", "a.dtlan") +
                   "from cheqord a inner join ordpag op on op.ordpg = a.ordpg "
                   "inner join subord su on su.ordpg = op.ordpg "
                   "inner join dessub de on de.pkemp = su.pkemp and de.numsub = su.numsub "
                   "inner join despes b on b.pkemp = de.pkemp inner join desdis c on c.ficha = b.ficha "
                   "inner join tabempresa d on d.empresa = c.empresa" +
                   origemDoPagamento(origem).juncaoDaUnidade +
                   "inner join ordpag f on f.ordpg = a.ordpg inner join desfor g on g.codif = f.codif" +
                   juncoesDoDocumento(true) +
                   "inner join subord m on m.pkemp = de.pkemp and m.numsub = de.numsuba "
                   "inner join ordpag n on n.ordpg = m.ordpg " +
                   db::Sql("where c.extra = 'N' and coalesce(a.cheqn,'0') not like '%DESCON%' and c.empresa in (?) "
                           "and extract(month from op.dtpag) = ? and op.comp = 'S' "
                           "and cast(de.vadem as numeric(14,2)) < 0 and cast(a.valor as numeric(14,2)) = 0 "
                           "and cast(op.valor as numeric(14,2)) = 0 and cast(op.desco as numeric(14,2)) < 0 ",
                           {ctx.entidade, std::int64_t{ctx.mes}}) +
                   agrupaAte(28);
        }
    }
    return sql + "order by 1, 3, 4, 23, 26, 27, 28";
}

// A document's value for record 12 with the commitment it is read for: the month's
// annulments of the document (recente) or, when the month has none, the cheques of earlier
// months. An extra-budgetary commitment counts as commitment 0, as its records do.
db::Sql valoresDosDocumentos(const RunContext& ctx, bool recente) {
    const std::string empenho =
        "case when e.extra = 'S' and coalesce(e.balco,'999') not like '3211%' then 0 else d.nempg end as NrEmpenho, ";
    if (recente) {
        return db::Sql("select a.cheqn as NrDocumento, " + empenho +
                           "sum(a.valor) * -1 as VlrDocumento from rateio_pagamento a "
                           "inner join ordpag i on i.ordpg = a.ordpg inner join despes d on d.pkemp = a.pkemp "
                           "inner join desdis e on e.ficha = d.ficha "
                           "where a.valor <= 0 and a.cheqn is not null and extract(month from a.dtlan) = ? "
                           "and a.empresa in (?) group by 1, 2",
                       {std::int64_t{ctx.mes}, ctx.entidade});
    }
    return db::Sql("select a.cheqn as NrDocumento, " + empenho +
                       "sum(a.valor) as VlrDocumento from cheqord a inner join ordpag i on i.ordpg = a.ordpg "
                       "inner join subord su on su.ordpg = i.ordpg inner join despes d on d.pkemp = su.pkemp "
                       "inner join desdis e on e.ficha = d.ficha "
                       "where a.valor >= 0 and a.cheqn is not null and extract(month from a.dtlan) < ? "
                       "and e.empresa in (?) group by 1, 2",
                   {std::int64_t{ctx.mes}, ctx.entidade});
}

// Records 14: the reversed retentions, keyed by the annulling order and sub-commitment as
// records 11 are; an advance's return by the order it annuls and the commitment it refers to.
db::Sql retencoes(const RunContext& ctx) {
    const std::string adiantamento = "j.tpem in " + std::string(kAdiantamentos);
    return db::Sql(
        "select case when " + adiantamento + " then sz.ordpg else i.ordpg end as ordpg, b.empresa, "
            "case when " + adiantamento + " then j.pkempa else a.pkemp end as pkemp, a.numsub, "
            "coalesce(substring(j.cfpro_ant from 8 for 4),k.programa) CodPrograma, m.codaudesp as CodOrgao, "
            "n.codaudesp as CodUnidade, coalesce(substring(j.cfpro_ant from 1 for 2),k.funcao) CodFuncao, "
            "coalesce(substring(j.cfpro_ant from 4 for 3),k.subfuncao) CodSubFuncao, "
            "coalesce(substring(j.cfpro_ant from 13 for 4),k.projativ) nroProjativ, "
            "coalesce(substring(j.catec_ant from 1 for 1)|| substring(j.catec_ant from 3 for 1)|| "
            "substring(j.catec_ant from 5 for 2)|| substring(j.catec_ant from 8 for 2)|| "
            "substring(j.catec_ant from 11 for 2), j.categoria||j.grupo||j.modalidade||j.elemento||j.desdobro) "
            "ElementoDespesa, cast(null as varchar(21)) DotOrigP2001, j.nempg as NroEmpenho, "
            "coalesce(q.ordpgseq, qz.ordpgseq) as NroOP, a.dtlan as dtAnulacao, i.ordpgseq as nrAnulacaoOP, " +
            tipoLancamento("c") +
            " as TipoLancamento, coalesce(r.nlanc, rz.nlanc) as nrExtraOrcamentaria, a.varec * -1 as Valor "
            "from receit a inner join recdis b on b.ficha = a.ficha "
            "inner join extra c on c.extra = b.ficha_extra and c.empresa = b.empresa "
            "inner join dessub d on d.pkemp = a.pkemp and d.numsub = a.numsub "
            "inner join subord h on h.pkemp = d.pkemp and h.numsub = d.numsub "
            "inner join ordpag i on i.ordpg = h.ordpg inner join despes j on j.pkemp = a.pkemp "
            "inner join desdis k on k.ficha = j.ficha inner join tabempresa m on m.empresa = k.empresa "
            "inner join tabunidade n on n.codlo = k.codlo "
            "left join dessub o on o.pkemp = d.pkemp and o.numsub = d.numsuba "
            "left join subord p on p.pkemp = o.pkemp and p.numsub = o.numsub "
            "left join ordpag q on q.ordpg = p.ordpg "
            "left join receit r on r.pkemp = p.pkemp and r.numsub = p.numsub and r.ficha = a.ficha "
            "left join " + primeiraSubComValor("pz") + " on pz.pkemp = j.pkempa and " + adiantamento +
            " left join subord sz on sz.pkemp = pz.pkemp and sz.numsub = pz.numsub "
            "left join ordpag qz on qz.ordpg = sz.ordpg "
            "left join receit rz on rz.pkemp = sz.pkemp and rz.numsub = sz.numsub and rz.ficha = a.ficha "
            "where a.varec < 0 and b.empresa in (?) and extract(month from a.dtlan) = ? order by a.nlanc",
        {ctx.entidade, std::int64_t{ctx.mes}});
}

// The value of a row "read as an integer" is zero.
bool zero(const db::Field& f) {
    const std::string texto = f.asString();
    return texto.empty() || texto == "0";
}

Valores conta(const db::Row& r) {
    return {r["codUnidadeFinanceiro"], r["banco"], r["agencia"], r["conta"], r["dvconta"], r["tipoconta"]};
}

// The document of a record 12: the month's annulments of its number when there are any,
// else the cheques of earlier months, narrowed to the row's commitment.
class Documentos {
public:
    explicit Documentos(Geracao& g)
        : recentes_(g.db.Consulta(valoresDosDocumentos(g.ctx, true))),
          anteriores_(g.db.Consulta(valoresDosDocumentos(g.ctx, false))),
          numerosRecentes_(recentes_, {"NrDocumento"}),
          recentesPorEmpenho_(recentes_, {"NrDocumento", "NrEmpenho"}),
          anterioresPorEmpenho_(anteriores_, {"NrDocumento", "NrEmpenho"}) {}

    // The row's document, or none.
    const db::Row* de(const db::Row& r) const {
        const db::DetailIndex& indice =
            numerosRecentes_.of(r).empty() ? anterioresPorEmpenho_ : recentesPorEmpenho_;
        const std::vector<db::Row>& linhas = indice.of(r, {"NrDocumento", "NroEmpenho"});
        return linhas.empty() ? nullptr : &linhas.front();
    }

private:
    db::DataSet recentes_, anteriores_;
    db::DetailIndex numerosRecentes_, recentesPorEmpenho_, anterioresPorEmpenho_;
};

}  // namespace

constexpr LayoutArquivo kLayoutAOP{"AOP", Entrega::Mensal, 391, kRegistros};
static_assert(kLayoutAOP.consistente());

void AOP(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutAOP, g.ctx.nomeMensal("AOP"));
    const db::DataSet mestres = g.db.SQL(anulacoes(g.ctx));
    const db::DataSet liquidadas = g.db.Consulta(liquidacoes(g.ctx));
    const db::DataSet docs = g.db.Consulta(documentos(g.ctx));
    const db::DataSet retidas = g.db.Consulta(retencoes(g.ctx));
    const db::DataSet pagos = g.db.Consulta(valoresPagos(g.ctx));
    const Documentos documentosDoMes(g);

    const db::DetailIndex liquidacoesDaAnulacao(liquidadas, {"ORDPG", "PKEMP"});
    const std::vector<std::string> porSubempenho = {"ORDPG", "PKEMP", "NUMSUB"};
    const db::DetailIndex documentosDaLiquidacao(docs, porSubempenho);
    const db::DetailIndex retencoesDaLiquidacao(retidas, porSubempenho);
    const db::DetailIndex pagoDaOrdem(pagos, {"pkemp", "ordpg"});

    int numero = 0;
    std::array<std::string, 3> anterior;
    for (const db::Row m : mestres) {
        const std::array<std::string, 3> atual = {m["NroOP"].asString(), m["NroEmpenho"].asString(),
                                                  m["DtAnulacao"].asString()};
        numero = atual == anterior ? numero + 1 : 1;
        anterior = atual;
        if (!zero(m["numsuba"])) {
            const std::int64_t ordem = numero;
            g.db.Executa(db::Sql("update subord set ordpgtce = ? where ordpg = ? and pkemp = ? "
                                 "and ordpgtce is distinct from ?",
                                 {ordem, m["ordpg"].asInt(), m["pkemp"].asInt(), ordem}));
        }
        const std::vector<db::Row>& pago = pagoDaOrdem.of(m, {"pkemp", "ordpg_ant"});
        const Valores anulacao = {m["DtAnulacao"], numero};
        g.arq.grava(kRegistro10, chaveDoPagamento(m) + anulacao +
                                     Valores{m["TipoOP"], m["DtInscricao"], m["DtEmissao"],
                                             pago.empty() ? Valor("0") : pago.front()["valor"], m["vlOp"],
                                             m["NomeCredor"], tipoCredor(m["TipoCredor"]), m["CPFCNPJ"], m["produ"],
                                             m["NrExtraOrcamentaria"]});
        const bool extra = m["TipoOP"].asString() == kTipoOPExtraOrcamentaria;
        for (const db::Row& l : liquidacoesDaAnulacao.of(m)) {
            if (!zero(l["NroEmpenho"])) {
                g.arq.grava(kRegistro11, chaveDoPagamento(l, "NrOP") + Valores{l["DtAnulacao"], numero} +
                                             Valores{l["NrLiquidacao"], l["DtLiquidacao"], l["vlVinculoadoOP"]});
            }
            for (const db::Row& d : documentosDaLiquidacao.of(l)) {
                const Valores chave = chaveDoPagamento(d, "NrOP") + Valores{d["dtAnulacao"], numero} + conta(d);
                const db::Row* doc = documentosDoMes.de(d);
                g.arq.grava(kRegistro12, chave + Valores{d["NrDocumento"], d["TipoDocumento"],
                                                         doc ? Valor((*doc)["VlrDocumento"]) : Valor("0"),
                                                         d["dtEmissao"], d["vlAnulado"]});
                g.arq.grava(kRegistro13, chave + Valores{d["NrDocumento"], fonteDeRecursos(d), d["vlAnulado"]});
            }
            if (extra) continue;
            for (const db::Row& r : retencoesDaLiquidacao.of(l)) {
                g.arq.grava(kRegistro14, chaveDoPagamento(r) + Valores{r["dtAnulacao"], numero} +
                                             Valores{r["TipoLancamento"], r["Valor"], r["nrExtraOrcamentaria"]});
            }
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
