// RSP: the commitments carried over from earlier years (restos a pagar) that still have a
// balance, every month whether paid or not. One record 10 per commitment, with its original
// value, its balance and what was paid on it in the month, each followed by one record 11 per
// cancellation of it made in the month.

#include "db/detail_index.h"
#include "export/monthly/empenho.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// Positions 3 to 62 of both records: the organ, the earlier-year allocation and the
// commitment's number and date.
constexpr auto kChaveDoResto = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Dotação Original P2001", Tipo::N, 21},
    {"Dotação Original P2002", Tipo::N, 23},
    {"Número do Empenho", Tipo::N, 6},
    {"Data do Empenho", Tipo::DSBarra, 8},
});

constexpr auto kCampos10 = junta(kChaveDoResto, std::to_array<Campo>({
                                                    {"Nome do Credor", Tipo::S, 50},
                                                    {"Valor Original", Tipo::V, 13},
                                                    {"Saldo Anterior", Tipo::V, 13},
                                                    {"Valor Pago", Tipo::V, 13},
                                                }));
constexpr auto kCampos11 = junta(kChaveDoResto, std::to_array<Campo>({
                                                    {"Nome do Credor", Tipo::S, 50},
                                                    {"Data do Cancelamento", Tipo::DSBarra, 8},
                                                    {"Número do Cancelamento", Tipo::N, 3},
                                                    {"Valor do Cancelamento", Tipo::V, 13},
                                                    brancos(15),
                                                }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
static_assert(kRegistro10.largura() == 157);
static_assert(kRegistro11.largura() == 157);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11};

// The carried-over commitments (a) of the run's entity with a balance, by organ, allocation,
// number and date; with what was paid in the month on any commitment of the same key, summed
// once per key.
db::Sql restos(const RunContext& ctx) {
    const std::string dotacao = dotacaoDoAnoAnterior("a", "d");
    // A commitment without an earlier-year unit has "00" in its allocation, and its payments
    // are found by that allocation as well.
    const db::Sql pagos =
        "left join (select t.codaudesp as orgao, " + dotacaoDoAnoAnterior("y", "u") +
        " as dotacao, y.nempg, y.datae, sum(z.valor) as vlrPago "
        "from rateio_pagamento z inner join despes y on y.pkemp = z.pkemp "
        "inner join desdis w on w.ficha = y.ficha inner join tabempresa t on t.empresa = w.empresa "
        "left join tabunidade u on u.codlo = y.codlo_ant " +
        db::Sql("where extract(month from z.dtlan) = ? and t.empresa in (?) ",
                {std::int64_t{ctx.mes}, ctx.entidade}) +
        "group by 1,2,3,4) p on p.orgao = c.codaudesp and p.dotacao = " + dotacao +
        " and p.nempg = a.nempg and p.datae = a.datae ";
    return "select c.codaudesp as CodOrgao, cast(null as varchar(21)) as DotOrigP2001, " + dotacao +
           " as DotOrigP2002, a.nempg as NroEmpenho, a.datae as DtEmpenho, e.nome as NomeCredor, "
           "coalesce(sum(a.vaoriginal), 0) as VlrOriginal, sum(a.vadem) as SldAnterior, "
           "coalesce(max(p.vlrPago), 0) as vlrPago "
           "from despes a "
           "inner join desdis b on b.ficha = a.ficha "
           "inner join tabempresa c on c.empresa = b.empresa "
           "left join tabunidade d on d.codlo = a.codlo_ant "
           "inner join desfor e on e.codif = a.codif " +
           pagos +
           db::Sql("where b.balco like '3211%' "
                   "and cast(a.vadem as numeric(14,2)) > 0 "
                   "and b.empresa in (?) ",
                   {ctx.entidade}) +
           "group by 1,2,3,4,5,6";
}

// The month's cancellations (a) of carried-over commitments (f) made in the fiscal year, keyed
// as the commitment they cancel, in date order.
db::Sql cancelamentos(const RunContext& ctx) {
    return "select c.codaudesp as CodOrgao, cast(null as varchar(21)) as DotOrigP2001, " +
           dotacaoDoAnoAnterior("f", "d") +
           " as DotOrigP2002, f.nempg as NroEmpenho, f.datae as DtEmpenho, e.nome as NomeCredor, "
           "a.pkemp as nrCancel, a.datae as DtCancel, sum(a.vadem) * - 1 as vlrCancel "
           "from despes a inner join desdis b on b.ficha = a.ficha "
           "inner join tabempresa c on c.empresa = b.empresa "
           "inner join despes f on f.pkemp = a.pkempa "
           "left join tabunidade d on d.codlo = f.codlo_ant "
           "inner join desfor e on e.codif = a.codif " +
           db::Sql("where b.balco like '3211%' and a.vadem < 0 and extract(month from a.datae) = ? "
                   "and extract(year from a.datae) = ? "
                   "and b.empresa in (?) ",
                   {std::int64_t{ctx.mes}, std::int64_t{ctx.exercicio}, ctx.entidade}) +
           "group by 1,2,3,4,5,6,7,8 order by a.datae";
}

Valores chaveDoResto(const db::Row& r) {
    return {r["CodOrgao"], r["DotOrigP2001"], r["DotOrigP2002"], r["NroEmpenho"], r["DtEmpenho"]};
}

}  // namespace

constexpr LayoutArquivo kLayoutRSP{"RSP", Entrega::Mensal, 157, kRegistros};
static_assert(kLayoutRSP.consistente());

void RSP(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutRSP, g.ctx.nomeMensal("RSP"));
    const db::DataSet empenhos = g.db.SQL(restos(g.ctx));
    const db::DataSet cancelados = g.db.Consulta(cancelamentos(g.ctx));
    const db::DetailIndex cancelamentosDoEmpenho(cancelados, {"CodOrgao", "DotOrigP2002", "NroEmpenho", "DtEmpenho"});
    // Cancellations of one commitment on one date are numbered from 1.
    std::string dataLembrada;
    for (const db::Row r : empenhos) {
        if (r["VlrOriginal"].asDecimal().isZero()) {
            g.loga("M.RSP.0001", "Campo \"Valor Original\" Inválido", "E",
                   "Valor Original do Empenho de Resto " + r["NroEmpenho"].asString() + " de " +
                       r["DtEmpenho"].asString() + " não informado",
                   "Entre no Módulo Gerador > Botão Configurações > Aba Restos à Pagar e informe");
        }
        g.arq.grava(kRegistro10, chaveDoResto(r) + Valores{r["NomeCredor"], r["VlrOriginal"], r["SldAnterior"],
                                                           r["vlrPago"]});
        int numero = 0;
        for (const db::Row& c : cancelamentosDoEmpenho.of(r)) {
            const std::string data = c["DtCancel"].asString();
            if (data == dataLembrada) {
                ++numero;
            } else {
                numero = 1;
                dataLembrada = data;
            }
            g.arq.grava(kRegistro11, chaveDoResto(c) + Valores{c["NomeCredor"], c["DtCancel"],
                                                               std::int64_t{numero}, c["vlrCancel"]});
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
