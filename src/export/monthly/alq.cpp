// ALQ: the month's annulments of liquidations. Each annulment (record 10) with the annulled
// liquidation, its value and the annulled value, its source of funds (11) and the supporting
// documents concerned: record 12 for a liquidation of the fiscal year, 13 for one of an
// earlier year.

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/liquidacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// The liquidation key, then the annulment's number and date. This block opens every record of the
// file; the number is part of the key.
constexpr auto kAnulacao = junta(kChaveDaLiquidacao, std::to_array<Campo>({
                                                         {"Número da Anulação", Tipo::N, 6, kChave},
                                                         {"Data da Anulação", Tipo::DSBarra, 8},
                                                     }));
// Record 10: the liquidation kind, liquidated and annulled values, then 119 blanks.
constexpr auto kCampos10 = junta(kAnulacao, std::to_array<Campo>({
                                                {"Tipo de Liquidação", Tipo::N, 1},
                                                {"Valor Liquidado", Tipo::V, 13},
                                                {"Valor Anulado", Tipo::V, 13},
                                                brancos(119),
                                            }));
// Record 11: the source of funds with the same two values, padded by 114 blanks.
constexpr auto kCampos11 = junta(kAnulacao, std::to_array<Campo>({
                                                {"Fonte de Recursos", Tipo::N, 6, kChave},
                                                {"Valor Liquidado", Tipo::V, 13},
                                                {"Valor Anulado", Tipo::V, 13},
                                                brancos(114),
                                            }));
// One field list serves both document records.
constexpr auto kCamposDoDocumento = junta(kAnulacao, std::to_array<Campo>({
                                                         {"Tipo do Documento Fiscal", Tipo::N, 2, kChave},
                                                         {"Número do Documento Fiscal", Tipo::N, 10, kChave},
                                                         {"Série do Documento Fiscal", Tipo::S, 8, kChave},
                                                         {"Data do Documento Fiscal", Tipo::DSBarra, 8},
                                                         {"Valor Associado do Documento", Tipo::V, 13},
                                                         {"CPF/CNPJ do Credor", Tipo::N, 14},
                                                         {"Tipo de Credor", Tipo::N, 1},
                                                         {"Inscrição Estadual", Tipo::N, 15},
                                                         {"Inscrição Municipal", Tipo::N, 15},
                                                         {"CEP do Município", Tipo::N, 8},
                                                         {"UF do Credor", Tipo::S, 2},
                                                         {"Nome do Credor", Tipo::S, 50},
                                                     }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
// Records 12 and 13 share their fields. Only the code tells the year of the liquidation apart.
constexpr Registro kRegistro12{"12", kCamposDoDocumento};  // a liquidation of the fiscal year
constexpr Registro kRegistro13{"13", kCamposDoDocumento};  // one of an earlier year
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12, kRegistro13};

// The annulments of the month with the liquidation each annuls (f), of the year's budget then
// of carried-over commitments. A carried-over liquidation made in another year than the
// commitment's is of kind 2.
db::Sql consultaAnulacoes(const RunContext& ctx) {
    // Starts empty, so the first part gets no union prefix.
    db::Sql sql;
    // One select per liquidation origin, joined by union all, so an annulment appears once for
    // each origin it belongs to.
    for (const OrigemDoEmpenho origem : kOrigensDaLiquidacao) {
        const Origem o = origemDaLiquidacao(origem);
        // A budget liquidation is always kind '1'. A carried-over one is '2' only when the year of
        // the annulled liquidation's date differs from the commitment's ano_resto.
        const std::string tipo = origem == OrigemDoEmpenho::Orcamento
                                     ? "'1'"
                                     : "case when extract(year from f.datae) <> b.ano_resto then '2' else '1' end";
        // Union all keeps duplicate rows, so the parts must not overlap.
        if (!sql.text().empty()) sql += " union all ";
        // Annulment rows carry a negative vadem, so it is negated: -150.00 becomes 150.00. The
        // annulled liquidation f is the row of the same pkemp whose numsub equals the annulment's
        // numsuba and whose vadem is positive. Its original value is used, or its vadem when that
        // is null.
        sql += "select a.pkemp, " + o.classificacao +
               ", b.nempg as nroEmpenho, b.datae as dtEmpenho, a.numsuba as nrLiquidacao, f.datae as dtLiquidacao, "
               "a.numsub as nrLiquidacaoANL, a.datae as DtAnulacaoLiq, " +
               tipo + " as TipoLiquidacao, coalesce(f.vaoriginal,f.vadem) as vlLiquidado, "
                      "a.vadem * -1 as vlAnulado, " +
               o.fonte + " from viewliq a " +
               liquidacoesDoMes(ctx, origem, true,
                                " left join viewliq f on f.pkemp = a.pkemp and f.numsub = a.numsuba and f.vadem > 0");
    }
    return sql;
}

}  // namespace

// Every record of this layout is 242 wide.
constexpr LayoutArquivo kLayoutALQ{"ALQ", Entrega::Mensal, 242, kRegistros};
static_assert(kLayoutALQ.consistente());

void ALQ(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutALQ, g.ctx.nomeMensal("ALQ"));
    const db::DataSet anulacoes = g.db.SQL(consultaAnulacoes(g.ctx));
    const db::DataSet documentos = g.db.Consulta(documentosDasLiquidacoes(g.ctx, true));
    // The documents are keyed by pkemp and numsub.
    const db::DetailIndex documentosDaAnulacao(documentos, {"pkemp", "numsub"});

    for (const db::Row r : anulacoes) {
        // Built once and reused as the prefix of every record of this annulment.
        const Valores anulacao = chaveDaLiquidacao(r) + Valores{r["nrLiquidacaoANL"], r["DtAnulacaoLiq"]};
        g.arq.grava(kRegistro10, anulacao + Valores{r["TipoLiquidacao"], r["vlLiquidado"], r["vlAnulado"]});
        // Record 11 repeats record 10's values, with the source of funds in place of the
        // liquidation kind.
        g.arq.grava(kRegistro11, anulacao + Valores{fonteDeRecursos(r), r["vlLiquidado"], r["vlAnulado"]});
        // The row's pkemp and nrLiquidacaoANL are matched, in that order, against the index's
        // pkemp and numsub. The documents found are therefore those filed under the annulment's
        // own number.
        for (const db::Row& d : documentosDaAnulacao.of(r, {"pkemp", "nrLiquidacaoANL"})) {
            // A document whose liquidation date falls in the exercise being generated goes to
            // record 12; any other year goes to record 13.
            const bool doExercicio = d["dtLiquidacao"].asDate().year == g.ctx.exercicio;
            g.arq.grava(doExercicio ? kRegistro12 : kRegistro13,
                        anulacao + Valores{d["Tipo_Nota"], d["nota"], d["SerieDocFiscal"], d["dtDocFiscal"],
                                           d["VlDocAssociado"], d["CPFCNPJ"], tipoCredor(d["TipoCredor"]),
                                           d["nrInscrEstadual"], d["nrInscrMunicipal"], d["CepMunicipio"],
                                           d["UfCredor"], d["NomeCredor"]});
        }
    }
    // Closes the file after the last annulment.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
