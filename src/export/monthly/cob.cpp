// COB: the public works with activity in the month (a contract for the work signed in the
// month, or a commitment for it dated in the month), each once with its identification,
// description, position, unit of measure and quantity, location and the inspector in charge.
// Every mandatory field is checked; the record is written all the same.

#include <algorithm>

#include "base/funcoes.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// The fields of record 10 in the order they are written; COB passes its thirteen values in this
// same order, so a field added, moved or removed here needs the same change there.
constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Código da Obra", Tipo::N, 4},
    {"Ano da Obra", Tipo::N, 4},
    {"Especificação", Tipo::S, 100},
    {"Latitude", Tipo::N, 8},
    {"Longitude", Tipo::N, 8},
    {"Unidade de Medida", Tipo::N, 2},
    {"Quantidade", Tipo::N, 5},
    {"Localização", Tipo::S, 100},
    {"Bairro", Tipo::S, 20},
    {"Nome do Fiscal da Obra", Tipo::S, 50},
    {"CPF do Fiscal da Obra", Tipo::N, 11},
});
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistros[] = {kRegistro10};

// The court's units of measure.
constexpr std::string_view kUnidadesDeMedida[] = {"01", "02", "11", "12", "21", "22", "23", "31",
                                                  "32", "41", "42", "51", "52", "53", "54"};

// The works with activity in the month, with the inspector of the lowest number among those
// whose assignment ends on or after the month's last day.
db::Sql consulta(const RunContext& ctx) {
    const std::int64_t mes = ctx.mes, ano = ctx.exercicio;
    // The six placeholders bind in order: the month's last day to the inspector assignments, the
    // entity to the filter, then month and year for the contract signature, then month and year
    // again for the commitment date. The inspector subquery keeps one row per work, the lowest
    // numfiscal whose dtfim is on or after that day. The left joins keep a work that has no such
    // assignment, with a null name and CPF, which confere then logs. Activity is tested with
    // exists, so a work with three contracts in the month still yields one row.
    return db::Sql("select b.codAudesp as CodOrgao, c.codAudesp as CodUnidade, a.numero as CodObra, "
                   "a.ano as AnoObra, a.descricao as Especificacao, a.LAT_INICIAL as Latitude, "
                   "a.long_inicial as Longitude, a.unidade, a.quant, a.localizacao, a.bairro, "
                   "y.nome as NomeFiscalObra, y.cpf as CPFFiscalObra "
                   "from cadobra a inner join tabempresa b on b.empresa = a.empresa "
                   "inner join tabunidade c on c.codlo = a.codlo "
                   "left join (select z.numobra, min(z.numfiscal) as numfiscal from cadobrafiscal z "
                   "where z.dtfim >= ? group by z.numobra) f on f.numobra = a.numero "
                   "left join cadfiscal y on y.codigo = f.numfiscal "
                   "where a.empresa in (?) "
                   "and ((exists (select z.contrato from contratos_obra z inner join contratos y on y.codigo = z.contrato "
                   "where extract(month from y.dtassi) = ? and extract(year from y.dtassi) = ? "
                   "and z.codobra = a.sequencial)) "
                   "or (exists (select z.pkemp from despes z where z.codobra = a.numero "
                   "and extract(month from z.datae) = ? and extract(year from z.datae) = ?)))",
                   {ctx.fimDoMes(), ctx.entidade, mes, ano, mes, ano});
}

// Strips leading and trailing spaces only; an empty or all-space string gives an empty string, and
// " 1 " gives "1".
std::string apara(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// Logs each missing or invalid field as an "E" entry for the row. It returns nothing and never
// stops the row, so COB writes the record whatever is found.
void confere(Geracao& g, const db::Row& r) {
    // Built once per row, ending for example in "(CodObra: 12/2023)", and shared by every entry
    // the row raises.
    const std::string solucao = "Entre no Módulo Contas > Menu Cadastros Auxiliares > 15 - Cadastro de Obras e informe "
                                "(CodObra: " +
                                r["CodObra"].asString() + "/" + r["AnoObra"].asString() + ")";
    // Logs the given code when the column's text is what Empty counts as empty; it captures the
    // row, the generator and the solution text by reference.
    const auto vazio = [&](const char* coluna, const char* erro, const char* descricao, const char* problema) {
        if (Empty(r[coluna].asString())) g.loga(erro, descricao, "E", problema, solucao);
    };
    vazio("Especificacao", "M.COB.0001", "Campo Descrição da Obra Inválido",
          "Campo \"Descrição da Obra\" não pode ser vazio");
    vazio("Latitude", "M.COB.0002", "Campo Latitude da Obra Inválido", "Campo \"Latitude da Obra\" não pode ser vazio");
    vazio("Longitude", "M.COB.0003", "Campo Longitude da Obra Inválido",
          "Campo \"Longitude da Obra\" não pode ser vazio");
    const std::string unidade = r["unidade"].asString();
    // A unit gets exactly one of two checks. An empty unit gives M.COB.0004; otherwise its first
    // two characters, trimmed, are looked up in kUnidadesDeMedida. "1 " trims to "1", which is not
    // listed, so M.COB.0005 is logged, while "01 metro" yields "01" and passes.
    if (Empty(unidade)) {
        g.loga("M.COB.0004", "Campo Unidade de Medida da Obra Inválido", "E",
               "Campo \"Unidade de Medida da Obra\" não pode ser vazio", solucao);
    } else if (std::ranges::find(kUnidadesDeMedida, apara(unidade.substr(0, 2))) == std::end(kUnidadesDeMedida)) {
        g.loga("M.COB.0005", "Campo Unidade de Medida da Obra Inválido", "E",
               "Campo \"Unidade de Medida da Obra\" com informação inválida (Valores Aceitos: "
               "01,11,12,21,22,23,31,32,41,42,51,52,53,54)",
               solucao);
    }
    vazio("quant", "M.COB.0006", "Campo Quantidade da Unidade de Medida da Obra Inválido",
          "Campo \"Quantidade da Unidade de Medida da Obra\" não pode ser vazio");
    vazio("localizacao", "M.COB.0007", "Campo Localização da Obra Inválido",
          "Campo \"Localização da Obra\" não pode ser vazio");
    vazio("bairro", "M.COB.0008", "Campo Bairro da Obra Inválido", "Campo \"Bairro da Obra\" não pode ser vazio");
    // Name and CPF come from the left-joined inspector, so a work without an assignment ending on
    // or after the month's last day fails both checks.
    vazio("NomeFiscalObra", "M.COB.0009", "Nome do Fiscal Obra Inválido",
          "Campo \"Nome do Fiscal da Obra\" não pode ser vazio");
    vazio("CPFFiscalObra", "M.COB.0010", "CPF do Fiscal Obra Inválido",
          "Campo \"CPF do Fiscal da Obra\" não pode ser vazio");
}

}  // namespace

constexpr LayoutArquivo kLayoutCOB{"COB", Entrega::Mensal, 324, kRegistros};
// Fails the build when kLayoutCOB is not consistent as LayoutArquivo::consistente defines it.
static_assert(kLayoutCOB.consistente());

// The file is created before any record is written and closed after the last row; each row is
// checked, then written.
void COB(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutCOB, g.ctx.nomeMensal("COB"));
    for (const db::Row r : g.db.SQL(consulta(g.ctx))) {
        confere(g, r);
        // The written unit is the first two characters as read, without the trim the check
        // applies.
        const std::string unidade = r["unidade"].asString();
        // The CPF goes through Peganumero, the same step that gives telefone its digits, before it
        // fills the numeric field.
        g.arq.grava(kRegistro10, {r["CodOrgao"], r["CodUnidade"], r["CodObra"], r["AnoObra"], r["Especificacao"],
                                  r["Latitude"], r["Longitude"], unidade.substr(0, 2),
                                  r["quant"], r["localizacao"], r["bairro"], r["NomeFiscalObra"],
                                  Peganumero(r["CPFFiscalObra"].asString())});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
