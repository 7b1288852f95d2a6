// IDE: the municipality, the reference period and the kind of balance of the delivery.

#include "base/date.h"
#include "export/engine/file_names.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {
namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Município", Tipo::N, 4},
    {"Tipo do Balancete", Tipo::N, 2},
    {"Ano de Referência", Tipo::N, 4},
    {"Mês de Referência", Tipo::N, 2},
    {"Data de Geração", Tipo::DSBarra, 8},
});
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistros[] = {kRegistro10};

// The left join is not tied to cadcli's columns. Each cadcli row is paired with the entity's
// tabempresa row, or with nulls when there is none, and tipoOrgaoCase reads that row through alias
// A.
db::Sql cliente(const RunContext& ctx) {
    return "select z.cod_munic as codmunicipio, z.mexer as anoreferencia, " + tipoOrgaoCase("A") +
           db::Sql(" AS TIPOBALANCETE from cadcli z left join tabempresa a on a.empresa = ?", {ctx.entidade});
}

}  // namespace

constexpr LayoutArquivo kLayoutIDE{"IDE", Entrega::Mensal, 28, kRegistros, /*trailer=*/false};
static_assert(kLayoutIDE.consistente());

void IDE(Geracao& g) {
    // The name comes from nomeDoArquivo, not from ctx.nomeMensal as in the other monthly files.
    g.arq.Criar_Arquivo(kLayoutIDE, nomeDoArquivo(g.ctx, "IDE"));
    // The date is formatted once before the loop, so every record of a run carries the same
    // generation date. The month comes from ctx, not from the query.
    const std::string geracao = formatDate(hoje());
    for (const db::Row r : g.db.SQL(cliente(g.ctx)))
        g.arq.grava(kRegistro10, {r["codmunicipio"], r["TIPOBALANCETE"], r["anoreferencia"], g.ctx.mesTexto(), geracao});
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
