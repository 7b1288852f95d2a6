// AMP: the actions of the multi-year plan as in force on the first day of the budget year, by
// programme, organ, unit and classification, with their physical targets and amounts of the
// plan's four years.

#include "base/funcoes.h"
#include "base/utf8.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

namespace {

// Twenty-one fields in file order. AMP_LOA passes values to grava in this same order, so adding or
// moving a field means changing that list too.
constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Programa", Tipo::N, 4},
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Função", Tipo::N, 2},
    {"Subfunção", Tipo::N, 3},
    {"Natureza da Ação", Tipo::N, 1},
    {"Número da Ação", Tipo::N, 3},
    {"Esfera", Tipo::N, 1},
    {"Descrição Detalhada da Ação", Tipo::S, 200},
    {"Público Alvo", Tipo::S, 100},
    {"Produto", Tipo::S, 100},
    {"Descrição Reduzida da Ação", Tipo::S, 60},
    {"Unidade de Medida", Tipo::N, 2},
    {"Meta Física do Ano 1", Tipo::V, 15},
    {"Meta Física do Ano 2", Tipo::V, 15},
    {"Meta Física do Ano 3", Tipo::V, 15},
    {"Meta Física do Ano 4", Tipo::V, 15},
    {"Valor do Ano 1", Tipo::V, 15},
    {"Valor do Ano 2", Tipo::V, 15},
    {"Valor do Ano 3", Tipo::V, 15},
    {"Valor do Ano 4", Tipo::V, 15},
});
constexpr Registro kRegistro10{"10", kCampos10};
// Pins the record to the 608 of kLayoutAMP_LOA at compile time, so a width change that alters the
// total stops the build.
static_assert(kRegistro10.largura() == 608);
constexpr Registro kRegistros[] = {kRegistro10};

// The first text is shared by the sphere check and the second target-public check. The second text
// is shared by the product check and the unit-of-measure check.
constexpr const char* kSolucaoProgramas = "Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe";
constexpr const char* kSolucaoProjativ =
    "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial\" e "
    "informe";
// The description is left empty here and is given at each loga call, with the programme and action
// of the row.
constexpr Validacao kSemEsfera{"L.0017", "Esfera da Ação Inválida", "E", "", kSolucaoProgramas};
// Same title as kSemPublicoNoPrograma but with a different code and menu path; valida logs both
// when the target public is empty.
constexpr Validacao kSemPublico{"L.0018", "Público Alvo do Programa Inválido", "E", "",
                                "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e "
                                "informe"};
constexpr Validacao kSemProduto{"L.0019", "Indicador da Ação Inválido", "E", "", kSolucaoProjativ};
constexpr Validacao kSemUnidadeDeMedida{"L.0041", "Unidade de Medida do Indicador da Ação Inválido", "E", "",
                                        kSolucaoProjativ};
constexpr Validacao kSemPublicoNoPrograma{"L.0042", "Público Alvo do Programa Inválido", "E", "", kSolucaoProgramas};

// Returns one row per action key as grouped below, listed as in force at the start of the budget
// year. The four years' targets and amounts are summed across the rows ppa_lista_acoes returns for
// that key. The first character of projativ is the nature and the next four the number, so
// projativ "2001" gives "2" and "001". nomeprojativ fills both descriptions. Inner joins drop an
// action whose programme, entity, unit or projativ row is missing.
db::Sql acoes(const RunContext& ctx) {
    return db::Sql("select a.programa, c.codaudesp as codorgao, d.codaudesp as codunidade, a.funcao as codfuncao, "
                   "a.subfuncao as codsubfuncao, substring(a.projativ from 1 for 1) as naturezaAcao, "
                   "substring(a.projativ from 2 for 4) as nroProjativ, a.esfera, a.nomeprojativ as "
                   "descAcaoDetalhada, b.publico as publicoalvo, e.indicador as produto, a.nomeprojativ as "
                   "descAcaoReduzida, e.codcadunimedida as unidademedida, sum(a.meta1_final) as meta1, "
                   "sum(a.meta2_final) as meta2, sum(a.meta3_final) as meta3, sum(a.meta4_final) as meta4, "
                   "sum(a.ano1_final) as ano1, sum(a.ano2_final) as ano2, sum(a.ano3_final) as ano3, "
                   "sum(a.ano4_final) as ano4 from ppa_lista_acoes('A', ?) a "
                   "inner join tabprograma b on b.programa = a.programa "
                   "inner join tabempresa c on c.empresa = a.empresa "
                   "inner join tabunidade d on d.poder = a.poder and d.orgao = a.orgao and d.unidade = a.unidade "
                   "inner join tabprojativ e on e.projativ = a.projativ "
                   "group by a.programa, c.codaudesp, d.codaudesp, a.funcao, a.subfuncao, "
                   "substring(a.projativ from 1 for 1), substring(a.projativ from 2 for 4), "
                   "a.esfera, a.nomeprojativ, b.publico, e.indicador, a.nomeprojativ, e.codcadunimedida ",
                   {inicioDoExercicio(ctx)});
}

// Only logs: the row is written whatever is found. Each check is separate, so one row can log five
// messages, with an empty target public counting twice. The action is nature plus number, so "2"
// and "001" read "2001".
void valida(Geracao& g, const db::Row& r) {
    const std::string programa = r["programa"].asString();
    const std::string acao = r["naturezaAcao"].asString() + r["nroProjativ"].asString();
    const bool semPublico = Empty(r["publicoalvo"].asString());
    if (Empty(r["esfera"].asString()))
        loga(g, kSemEsfera,
             "O campo \"Esfera\" da Ação " + acao + " do Programa " + programa + " não pode ser vazio");
    if (semPublico)
        loga(g, kSemPublico, "O campo \"Público Alvo\" do Programa " + programa + " não pode ser vazio");
    if (Empty(r["produto"].asString()))
        loga(g, kSemProduto,
             "O campo \"Indicador da Ação (Produto)\" do Programa " + programa + " nroProjativ " + acao +
                 " não pode ser vazio");
    if (Empty(r["unidademedida"].asString()))
        loga(g, kSemUnidadeDeMedida,
             "O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa " + programa +
                 " nroProjativ " + acao + " não pode ser vazio");
    // the missing target public once more, with the other way to fill it in
    if (semPublico)
        loga(g, kSemPublicoNoPrograma, "O campo \"Público Alvo\" do Programa " + programa + " não pode ser vazio");
}

}  // namespace

constexpr LayoutArquivo kLayoutAMP_LOA{"AMP", Entrega::Planejamento, 608, kRegistros};
static_assert(kLayoutAMP_LOA.consistente());

// Rows are validated and written in the order the query returns them. The query has no order by,
// so that order is whatever the database gives.
void AMP_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutAMP_LOA, nomeAnual(g.ctx, "AMP"));
    for (const db::Row r : g.db.SQL(acoes(g.ctx))) {
        valida(g, r);
        // The sphere is cut by character, not by byte, to its first UTF-8 character, which fills
        // the field's single position.
        g.arq.grava(kRegistro10,
                    {r["programa"], r["codorgao"], r["codunidade"], r["codfuncao"], r["codsubfuncao"],
                     r["naturezaAcao"], r["nroProjativ"], std::string(utf8Substr(r["esfera"].asString(), 0, 1)),
                     r["descAcaoDetalhada"], r["publicoalvo"], r["produto"], r["descAcaoReduzida"],
                     r["unidademedida"], r["meta1"], r["meta2"], r["meta3"], r["meta4"], r["ano1"], r["ano2"],
                     r["ano3"], r["ano4"]});
    }
    // Closes the file after the last action, and also when the query returned none.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
