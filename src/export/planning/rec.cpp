// REC of the planning delivery: the revenue the budget law forecasts, by organ, unit and the
// court's revenue item (record 10), each followed by its split by source of funds (records
// 11). Three kinds of line: the revenue items; the reductions of revenue (codes 9, not 95),
// negative, under the court's prefix 91; and the FUNDEB deductions kept in the
// configuration, negative, under their court item.

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

namespace {

constexpr auto kChave = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Rubrica da Receita", Tipo::N, 9},
});
constexpr auto kCampos10 = junta(kChave, std::to_array<Campo>({
                                             {"Especificação da Receita", Tipo::S, 100},
                                             {"Valor Previsto", Tipo::V, 15},
                                         }));
constexpr auto kCampos11 = junta(kChave, std::to_array<Campo>({
                                             {"Fonte de Recursos", Tipo::N, 3},
                                             {"Valor Previsto", Tipo::V, 15},
                                             brancos(97),
                                         }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
static_assert(kRegistro10.largura() == 136 && kRegistro11.largura() == 136);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11};

// The three selects of both queries; `fontes` adds the source of funds to the key. The name
// of an item is that of its court code, joined once (RECTAB is keyed by its code).
db::Sql previsao(bool fontes) {
    const std::string fonte = fontes ? "a.fongrupo, a.foncodigo, " : "";
    const std::string agrupa = std::string(" group by c.codaudesp, d.codaudesp, b.codre_origem, o.nomre") +
                               (fontes ? ", a.fongrupo, a.foncodigo" : "");
    const std::string receitas =
        " from recorc a inner join rectab b on b.codre = a.codre inner join tabempresa c on c.empresa = a.empresa "
        "left join tabunidade d on d.poder = a.poderrec and d.orgao = a.orgaorec and d.unidade = a.unidaderec "
        "left join rectab o on o.codre = b.codre_origem";
    const std::string itens =
        "select coalesce(c.codaudesp,0) as CodOrgao, coalesce(d.codaudesp,0) AS CodUnidade, substring(b.codre_origem "
        "from 1 for 11) as Rubrica, " +
        fonte + "o.nomre as especificacao, cast(sum(a.totor) as numeric(14,2)) as VlPrevisto" + receitas +
        " where not a.codre like '9%'" + agrupa;
    const std::string reducoes =
        "select coalesce(c.codaudesp,0) as CodOrgao, coalesce(d.codaudesp,0) AS CodUnidade, "
        "'91'||substring(b.codre_origem from 2 for 10) as Rubrica, " +
        fonte + "o.nomre as especificacao, cast(sum(a.totor) as numeric(14,2)) * -1 as VlPrevisto" + receitas +
        " where a.codre like '9%' and not a.codre like '95%'" + agrupa;
    const std::string fonteDaDeducao = fontes ? "c.fongrupo, c.foncodigo, " : "";
    const std::string deducoes =
        "select coalesce(d.codaudesp,0) as CodOrgao, coalesce(e.codaudesp,0) as CodUnidade, a.cod_tce as Rubrica, " +
        fonteDaDeducao +
        "'DEDUÇÃO FUNDEB - '||o.nomre as especificacao, cast(a.valor as numeric(14,2)) * -1 as VlPrevisao from "
        "recorc_deducoes a inner join recorc c on c.ficha = a.ficha inner join tabempresa d on d.empresa = c.empresa "
        "left join tabunidade e on e.poder = c.poderrec and e.orgao = c.orgaorec and e.unidade = c.unidaderec "
        "left join rectab f on f.codre = c.codre left join rectab o on o.codre = f.codre_origem";
    return itens + " union all " + reducoes + " union all " + deducoes;
}

}  // namespace

constexpr LayoutArquivo kLayoutREC_LOA{"REC", Entrega::Planejamento, 136, kRegistros};
static_assert(kLayoutREC_LOA.consistente());

void REC_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutREC_LOA, nomeAnual(g.ctx, "REC"));
    const db::DataSet itens = g.db.SQL(previsao(false));
    const db::DataSet fontes = g.db.Consulta(previsao(true));
    const db::DetailIndex fontesDoItem(fontes, {"CodOrgao", "CodUnidade", "Rubrica"});
    for (const db::Row r : itens) {
        const Valores chave{r["CodOrgao"], r["CodUnidade"], Peganumero(r["Rubrica"].asString())};
        g.arq.grava(kRegistro10, chave + Valores{r["especificacao"], r["VlPrevisto"]});
        for (const db::Row& f : fontesDoItem.of(r))
            g.arq.grava(kRegistro11, chave + Valores{fonteDeRecursos(f["fongrupo"], f["foncodigo"]), f["VlPrevisto"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
