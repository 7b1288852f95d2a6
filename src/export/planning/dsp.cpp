// DSP of the planning delivery: the expense the budget law allocates, by programme, organ,
// unit, function, subfunction, action and expense element (category, group and modality)
// (record 10), each followed by its split by source of funds (records 11).

#include "db/detail_index.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

namespace {

constexpr auto kChave = std::to_array<Campo>({
    {"Código do Programa", Tipo::N, 4},
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Função", Tipo::N, 2},
    {"Subfunção", Tipo::N, 3},
    {"Projeto/Atividade", Tipo::N, 4},
    {"Elemento de Despesa", Tipo::N, 4},
    brancos(2),
});
constexpr auto kCampos10 = junta(kChave, std::to_array<Campo>({
                                             {"Valor Orçado", Tipo::V, 15},
                                             brancos(3),
                                         }));
constexpr auto kCampos11 = junta(kChave, std::to_array<Campo>({
                                             {"Fonte de Recursos", Tipo::N, 3},
                                             {"Valor Orçado", Tipo::V, 15},
                                         }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
static_assert(kRegistro10.largura() == 49 && kRegistro11.largura() == 49);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11};

const std::vector<std::string> kColunasDaChave = {"CodPrograma", "CodOrgao",    "CodUnidade",     "CodFuncao",
                                                  "CodSubfuncao", "nroProjativ", "ElementoDespesa"};

// The allocations grouped by the record's key: the element of the file is category, group and
// modality, so the element's own two digits take no part in the grouping (grouped by them too,
// one key would give several records 10, each followed by the sources of them all). `fontes`
// adds the source of funds.
db::Sql dotacoes(bool fontes) {
    return std::string("select a.programa CodPrograma, coalesce(b.codaudesp, 0) CodOrgao, coalesce(c.codaudesp, 0) "
                       "CodUnidade, a.funcao CodFuncao, a.subfuncao CodSubfuncao, a.Projativ nroProjativ, "
                       "a.categoria||a.grupo||a.modalidade ElementoDespesa, ") +
           (fontes ? "a.fongrupo, a.foncodigo, " : "") +
           "cast(sum(a.dotac) as numeric(14,2)) as Recurso from desorc a inner join tabempresa b on b.empresa = "
           "a.empresa inner join tabunidade c on c.poder = a.poder and c.orgao = a.orgao and c.unidade = a.unidade "
           "group by a.programa, coalesce(b.codaudesp, 0), coalesce(c.codaudesp, 0), a.funcao, a.subfuncao, "
           "a.Projativ, a.categoria, a.grupo, a.modalidade" +
           (fontes ? ", a.fongrupo, a.foncodigo" : "");
}

Valores chave(const db::Row& r) {
    Valores valores;
    for (const std::string& coluna : kColunasDaChave) valores.emplace_back(r[coluna]);
    return valores;
}

}  // namespace

constexpr LayoutArquivo kLayoutDSP_LOA{"DSP", Entrega::Planejamento, 49, kRegistros};
static_assert(kLayoutDSP_LOA.consistente());

void DSP_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutDSP_LOA, nomeAnual(g.ctx, "DSP"));
    const db::DataSet linhas = g.db.SQL(dotacoes(false));
    const db::DataSet fontes = g.db.Consulta(dotacoes(true));
    const db::DetailIndex fontesDaLinha(fontes, kColunasDaChave);
    for (const db::Row r : linhas) {
        g.arq.grava(kRegistro10, chave(r) + Valores{r["Recurso"]});
        for (const db::Row& f : fontesDaLinha.of(r))
            g.arq.grava(kRegistro11, chave(r) + Valores{fonteDeRecursos(f["fongrupo"], f["foncodigo"]), f["Recurso"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
