// PRO: the programmes of the multi-year plan as in force on the first day of the budget
// year, with their kind, objective, the amounts of the plan's four years and their indicator
// (the description of the programme's first target).

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

namespace {

// Record 10's fields in writing order; brancos(133) fills the rest of the line, so changing a
// field's size means changing the blanks until the static_assert below holds again.
constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Programa", Tipo::N, 4},
    {"Tipo do Programa", Tipo::N, 1},
    {"Nome do Programa", Tipo::S, 50},
    {"Objetivo", Tipo::S, 300},
    {"Valor do Ano 1", Tipo::V, 15},
    {"Valor do Ano 2", Tipo::V, 15},
    {"Valor do Ano 3", Tipo::V, 15},
    {"Valor do Ano 4", Tipo::V, 15},
    {"Indicador do Programa", Tipo::S, 50},
    brancos(133),
});
constexpr Registro kRegistro10{"10", kCampos10};
// Checked at compile time against the 606 the layout declares in kLayoutPRO_LOA; the two numbers
// must move together.
static_assert(kRegistro10.largura() == 606);
// PRO has a single record type, so every line of the file is a record 10.
constexpr Registro kRegistros[] = {kRegistro10};

// The problema text is empty here because PRO_LOA logs it through the three-argument loga, with a
// text that names the programme.
constexpr Validacao kSemObjetivo{"L.0016", "Objetivo do Programa Inválido", "E", "",
                                 "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e "
                                 "informe"};
constexpr Validacao kSemIndicador{"L.0040", "Indicador do Programa Inválido", "E", "",
                                  "Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe"};

// One row per programme of the plan's actions listed at the year's first day, with the four yearly
// amounts summed. The objective is cut to 300 characters to fit its field; kind is 1 when
// tabprograma.tipo is 'P' and 2 for anything else. The cut objective and the kind are repeated in
// the group by because they are not aggregates. Rows are ordered by programme code.
db::Sql programas(const RunContext& ctx) {
    return db::Sql("select a.programa, a.nomeprograma, cast(substring(b.objetivo from 1 for 300) as varchar(300)) as "
                   "objetivo, case when b.tipo = 'P' then '1' else '2' end tipo, sum(a.ano1_final) as ano1, "
                   "sum(a.ano2_final) as ano2, sum(a.ano3_final) as ano3, sum(a.ano4_final) as ano4 "
                   "from ppa_lista_acoes('A', ?) a "
                   "inner join tabprograma b on b.programa = a.programa "
                   "group by a.programa, a.nomeprograma, "
                   "cast(substring(b.objetivo from 1 for 300) as varchar(300)), "
                   "case "
                   "when b.tipo = 'P' then '1' "
                   "else '2' end "
                   "order by 1 ",
                   {inicioDoExercicio(ctx)});
}

// The targets of every programme, the first entered first: a programme's indicator is the
// description of its first target.
constexpr const char* kMetas =
    "select y.programa, z.descricao from ppa_metas z inner join ppa_programa y on y.codprog = z.codprog "
    "order by y.programa, z.codmeta asc";

}  // namespace

constexpr LayoutArquivo kLayoutPRO_LOA{"PRO", Entrega::Planejamento, 606, kRegistros};
// The layout must be self-consistent at compile time, so a wrong width or record list stops the
// build.
static_assert(kLayoutPRO_LOA.consistente());

// Both queries are read once. For each programme, a missing objective and a missing indicator are
// each logged as an error, and the record is written either way: the file keeps every programme
// and the log lists what to fix.
void PRO_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutPRO_LOA, nomeAnual(g.ctx, "PRO"));
    const db::DataSet rows = g.db.SQL(programas(g.ctx));
    const db::DataSet metas = g.db.Consulta(kMetas);
    // Matches each programme row to the target rows with the same programa, so the targets query
    // is not repeated per programme.
    const db::DetailIndex metasDoPrograma(metas, {"programa"});
    for (const db::Row r : rows) {
        const std::vector<db::Row>& suas = metasDoPrograma.of(r);
        // The indicator is the first target in kMetas order, the lowest codmeta; a programme with
        // no target gets an empty indicator and therefore the L.0040 error.
        const std::string indicador = suas.empty() ? std::string() : suas.front()["descricao"].asString();
        const std::string programa = r["programa"].asString();
        if (Empty(r["objetivo"].asString()))
            loga(g, kSemObjetivo, "O campo \"Objetivo\" do Programa " + programa + " não pode ser vazio");
        if (Empty(indicador))
            loga(g, kSemIndicador, "O campo \"Indicador\" do Programa " + programa + " não pode ser vazio");
        g.arq.grava(kRegistro10, {r["programa"], r["tipo"], r["nomeprograma"], r["objetivo"], r["ano1"], r["ano2"],
                                  r["ano3"], r["ano4"], indicador});
    }
    // Closed only after the loop; an exception thrown by a query or a write skips this call.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
