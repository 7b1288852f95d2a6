// UOC of the planning delivery: the budget units of every entity, those with allocations and
// no planning action typed by the unit's own type, those of the plan's actions by their
// organ's type.

#include "export/monthly/common.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Nome da Unidade", Tipo::S, 50},
    {"Tipo da Unidade", Tipo::N, 2},
});
constexpr Registro kRegistro10{"10", kCampos10};
static_assert(kRegistro10.largura() == 64);
constexpr Registro kRegistros[] = {kRegistro10};

db::Sql consulta() {
    return "SELECT DISTINCT C.CODAUDESP AS CODORGAO, B.CODAUDESP AS CODUNIDADE, B.NOME AS DESCUNIDADE, B.CODTCE "
           "TIPOUNIDADE FROM DESDIS A INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND "
           "B.UNIDADE = A.UNIDADE INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA WHERE A.EXTRA = 'N' AND NOT "
           "EXISTS (SELECT Z.CODACAO FROM PPA_ACOES Z WHERE Z.PODER = A.PODER AND Z.ORGAO = A.ORGAO AND Z.UNIDADE = "
           "A.UNIDADE) UNION ALL SELECT DISTINCT C.CODAUDESP AS CODORGAO, B.CODAUDESP AS CODUNIDADE, B.NOME AS "
           "DESCUNIDADE, " +
           tipoOrgaoCase("C") +
           " AS TIPOUNIDADE FROM PPA_ACOES A INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND "
           "B.UNIDADE = A.UNIDADE INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA";
}

}  // namespace

constexpr LayoutArquivo kLayoutUOC_LOA{"UOC", Entrega::Planejamento, 64, kRegistros};
static_assert(kLayoutUOC_LOA.consistente());

void UOC_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutUOC_LOA, nomeAnual(g.ctx, "UOC"));
    for (const db::Row r : g.db.SQL(consulta()))
        g.arq.grava(kRegistro10, {r["CODORGAO"], r["CODUNIDADE"], r["DESCUNIDADE"], r["TIPOUNIDADE"]});
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
