// ORGAO: the government organ (the entity) and its heads in office in the month, one record
// per head of type 1 or 2; one record with empty head fields when there is none.

#include "base/funcoes.h"
#include "export/engine/file_names.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {
namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"CPF do Gestor", Tipo::N, 11},
    {"Data de Início", Tipo::S, 8},
    {"Data Final", Tipo::S, 8},
    {"Descrição do Órgão", Tipo::S, 50},
    {"Tipo do Órgão", Tipo::N, 2},
    {"CNPJ do Órgão", Tipo::N, 14},
    {"Nome do Gestor", Tipo::S, 50},
    {"Cargo do Gestor", Tipo::S, 50},
    {"Logradouro do Gestor", Tipo::S, 50},
    {"Setor do Logradouro", Tipo::S, 20},
    {"Cidade do Logradouro", Tipo::S, 20},
    {"UF da Cidade", Tipo::S, 2},
    {"CEP", Tipo::N, 8},
    {"Telefone", Tipo::N, 10},
    {"E-mail", Tipo::S, 100},
});
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistros[] = {kRegistro10};

// The person's type is compared as text: TIPO_RESP holds the item chosen in the window
// ("1 - Prefeito"), and a blank one must not break the query with a conversion error.
db::Sql gestores(const RunContext& ctx) {
    return "select a.codAudesp as CodOrgao, b.cpf as cpfgestor, b.data_inicio as dtInicio, b.data_fim as dtFim, "
           "a.nome as DescOrgao, " + tipoOrgaoCase("A") + " AS TipoOrgao, a.cgc as CNPJOrgao, b.nome as NomeGestor, "
           "b.cargo as CargoGestor, b.endereco||','||coalesce(b.numero,0) as LograResGestor, "
           "b.bairro as SetorLograGestor, b.municipio as cidadeLograGestor, b.estado as UgCidadeLograGestor, "
           "b.cep as CEPLograGestor, b.dddfone||b.fone as FoneGestor, b.email as emailGestor "
           "from tabempresa a left join responsaveis b on b.empresa = a.empresa "
           "and substring(b.tipo_resp from 1 for 1) in ('1','2')" +
           responsavelEmExercicio("b", ctx) + db::Sql("where a.empresa = ?", {ctx.entidade});
}

void validaGestor(Geracao& g, const db::Row& r) {
    if (!Empty(r["cpfgestor"].asString())) return;
    g.loga("M.ORGAO.0001", "Gestor do Orgão inválido", "E", "Campo \"Gestor do Orgão\" não foi informado",
           "Entre no Módulo Gerador TXT, clique no botão configurações e Informe os devidos responsáveis");
}

}  // namespace

constexpr LayoutArquivo kLayoutORGAO{"ORGAO", Entrega::Mensal, 413, kRegistros};
static_assert(kLayoutORGAO.consistente());

void ORGAO(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutORGAO, nomeDoArquivo(g.ctx, "ORGAO"));
    const std::string inicio = g.ctx.primeiroDia();
    const std::string fim = g.ctx.ultimoDia();
    for (const db::Row r : g.db.SQL(gestores(g.ctx))) {
        validaGestor(g, r);
        g.arq.grava(kRegistro10, {r["CodOrgao"], r["cpfgestor"], inicio, fim, r["DescOrgao"], r["TipoOrgao"],
                                  r["CNPJOrgao"], r["NomeGestor"], r["CargoGestor"], r["LograResGestor"],
                                  r["SetorLograGestor"], r["cidadeLograGestor"], r["UgCidadeLograGestor"],
                                  r["CEPLograGestor"], telefone(g, r["FoneGestor"], r["NomeGestor"].asString()),
                                  r["emailGestor"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
