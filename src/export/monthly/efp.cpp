// EFP: the payroll delivery's only file. The month's commitments charged to personnel budget
// lines (expense group 1), one record per commitment, in the order of their numbers.

#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Programa", Tipo::N, 4},
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Código da Função", Tipo::N, 2},
    {"Código da Subfunção", Tipo::N, 3},
    {"Natureza da Ação", Tipo::N, 1},
    {"Sequencial do Projeto/Atividade", Tipo::N, 3},
    {"Elemento de Despesa", Tipo::N, 6},
    {"Subelemento de Despesa", Tipo::N, 2},
    {"Número do Empenho", Tipo::N, 6},
    {"Data do Empenho", Tipo::DSBarra, 8},
    {"Valor Total do Empenho", Tipo::V, 13},
});
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistros[] = {kRegistro10};

// Only the month is compared: the database holds one fiscal year. The group of expense (one
// character) is compared as the text it is, so a group that is not a number never stops the run.
db::Sql consulta(const RunContext& ctx) {
    return db::Sql("select b.programa as CodPrograma, c.codaudesp as Codorgao, d.codaudesp as CodUnidade, "
                   "b.funcao as CodFuncao, b.subfuncao as CodSubfuncao, "
                   "substring(b.projativ from 1 for 1) as NaturezaAcao, "
                   "substring(b.projativ from 2 for 3) as nrSequencialProjetoAtividade, "
                   "a.categoria||a.grupo||a.modalidade||a.elemento as ElementoDespesa, "
                   "a.desdobro as SubelementoDespesa, a.Nempg as NroEmpenho, a.datae as DtEmpenho, "
                   "a.vadem as ValorTotalEmpenho "
                   "from despes a inner join desdis b on b.ficha = a.ficha "
                   "inner join tabempresa c on c.empresa = b.empresa inner join tabunidade d on d.codlo = b.codlo "
                   "where extract(month from a.datae) = ? and b.empresa in (?) and b.grupo = '1' and a.vadem > 0 "
                   "order by a.nempg",
                   {std::int64_t{ctx.mes}, ctx.entidade});
}

}  // namespace

constexpr LayoutArquivo kLayoutEFP{"EFP", Entrega::Folha, 60, kRegistros};
static_assert(kLayoutEFP.consistente());

void EFP(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutEFP, g.ctx.nomeMensal("EFP"));
    for (const db::Row r : g.db.SQL(consulta(g.ctx))) {
        g.arq.grava(kRegistro10, {r["CodPrograma"], r["Codorgao"], r["CodUnidade"], r["CodFuncao"], r["CodSubfuncao"],
                                  r["NaturezaAcao"], r["nrSequencialProjetoAtividade"], r["ElementoDespesa"],
                                  r["SubelementoDespesa"], r["NroEmpenho"], r["DtEmpenho"], r["ValorTotalEmpenho"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
