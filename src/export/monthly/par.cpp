// PAR: the revenue, expense and result projections of the budget guidelines law by year. Only
// a municipality whose own entity (the client record's) is of type 8 sends them; the file
// takes neither the month nor the chosen entity into account.

#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Exercício", Tipo::N, 4},
    {"Valor da Receita", Tipo::V, 16},
    {"Valor da Despesa", Tipo::V, 16},
    {"Resultado", Tipo::V, 16},
});
constexpr Registro kRegistro10{"10", kCampos10};
static_assert(kRegistro10.largura() == 62);
constexpr Registro kRegistros[] = {kRegistro10};

constexpr const char* kProjecoes =
    "select (select z.codaudesp from tabempresa z where z.empresa = (select cadcli.empresa from cadcli)) codorgao, "
    "exer Exercicio, repre as vlReceita, depre as vlDesp, rspre as Sld from ldo_projecao "
    "where (select z.tipo from tabempresa z where z.empresa = (select cadcli.empresa from cadcli)) = '08' "
    "order by exer";

}  // namespace

constexpr LayoutArquivo kLayoutPAR{"PAR", Entrega::Mensal, 62, kRegistros};
static_assert(kLayoutPAR.consistente());

void PAR(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutPAR, g.ctx.nomeMensal("PAR"));
    for (const db::Row r : g.db.SQL(kProjecoes)) {
        g.arq.grava(kRegistro10, {r["codorgao"], r["Exercicio"], r["vlReceita"], r["vlDesp"], r["Sld"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
