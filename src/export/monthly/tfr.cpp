// TFR: the month's transfers between two sources of funds of one and the same bank or cash
// account. One record 10 per origin account and source with the total moved out of it, each
// followed by one record 11 per destination source.

#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/monthly.h"
#include "export/monthly/transferencia.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = junta(kBlocoDaOrigem, std::to_array<Campo>({
                                                     {"Valor Transferido", Tipo::V, 13},
                                                     brancos(6),
                                                 }));
constexpr auto kCampos11 = junta(kBlocoDaOrigem, std::to_array<Campo>({
                                                     {"Fonte de Recursos de Destino", Tipo::N, 6},
                                                     {"Valor Transferido", Tipo::V, 13},
                                                 }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11};

// Both queries read the same transfers: the destination is joined in the master too, so the
// total of a record 10 is the sum of its records 11.
db::Sql transferenciasEntreFontes(const RunContext& ctx) {
    return origemDaTransferencia() + destinoDaTransferencia() +
           db::Sql(" where extract(month from a.dtlan) = ? "
                   "and co.empresa in (?) "
                   "and a.contaorigem = a.contadestino ",
                   {std::int64_t{ctx.mes}, ctx.entidade});
}

db::Sql porOrigem(const RunContext& ctx) {
    return "select " + colunasDaOrigem() + ", sum(a.valor) as vlrTransf " + transferenciasEntreFontes(ctx) +
           "group by 1,2,3,4,5,6,7,8,9,10";
}

db::Sql porDestino(const RunContext& ctx) {
    return "select " + colunasDaOrigem() +
           ", bd.fongrupo frgDestino, bd.foncodigo frcDestino, bd.vingrupo vgDestino, sum(a.valor) as vlrTransf " +
           transferenciasEntreFontes(ctx) + "group by 1,2,3,4,5,6,7,8,9,10,11,12,13";
}

}  // namespace

constexpr LayoutArquivo kLayoutTFR{"TFR", Entrega::Mensal, 59, kRegistros};
static_assert(kLayoutTFR.consistente());

void TFR(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutTFR, g.ctx.nomeMensal("TFR"));
    const db::DataSet origens = g.db.SQL(porOrigem(g.ctx));
    const db::DataSet destinos = g.db.Consulta(porDestino(g.ctx));
    const db::DetailIndex destinosDaOrigem(destinos, {"CodOrgaoOrigem", "CodUnidadeOrigem", "bancoOrigem",
                                                      "AgenciaOrigem", "ContaOrigem", "dvContaOrigem",
                                                      "tipocontaOrigem", "frgOrigem", "frcOrigem", "vgOrigem"});
    for (const db::Row o : origens) {
        g.arq.grava(kRegistro10, blocoDaOrigem(o) + Valores{o["vlrTransf"]});
        for (const db::Row& d : destinosDaOrigem.of(o))
            g.arq.grava(kRegistro11, blocoDaOrigem(d) + Valores{fonteDeRecursos(d, "frgDestino", "frcDestino",
                                                                                "vgDestino"),
                                                                d["vlrTransf"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
