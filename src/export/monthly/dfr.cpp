// DFR: the source-of-funds detail codes (vingrupo 500 and up) that the entity's bank and
// cash accounts start to use in the month, each with its name.

#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código do Detalhamento", Tipo::N, 3},
    {"Descrição do Detalhamento", Tipo::S, 200},
});
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistros[] = {kRegistro10};

// An account detail is new in the month when it moves in the month and no earlier month of
// the year holds a non-zero movement of it; the codes of its new details are listed once, as
// stored: the codes from 500 are chosen by the program (detalhamentoDoTribunal).
// Parameters: the month, the entity, the month.
const char* const kDetalhamentos =
    "select distinct e.codaudesp as Codorgao, a.vingrupo as Detalhamento, a.vingruponome as Descricao "
    "from vingrupo a "
    "inner join descon_detalhe b on b.vingrupo = a.vingrupo "
    "inner join ordcai c on c.conta = b.conta and c.contad = b.contad "
    "inner join descon d on d.conta = b.conta "
    "inner join tabempresa e on e.empresa = d.empresa "
    "where extract(month from c.dtlan) = ? "
    "and D.empresa = ? "
    "and not exists (select 1 from ordcai z "
    "                where z.conta = b.conta and z.contad = b.contad "
    "                and extract(month from z.dtlan) < ? "
    "                and cast(z.debit+z.credi as numeric(14,2)) <> 0)";

// A code of 500 or more; a code that is not a number is reported too, and written as the
// writer's conversion error.
bool detalhamentoDoTribunal(const db::Field& codigo) {
    const std::optional<std::int64_t> numero = inteiroArmazenado(codigo.asString());
    return !numero || *numero >= 500;
}

db::Sql detalhamentos(const RunContext& ctx) {
    const std::int64_t mes = ctx.mes;
    return db::Sql(kDetalhamentos, {mes, ctx.entidade, mes});
}

}  // namespace

constexpr LayoutArquivo kLayoutDFR{"DFR", Entrega::Mensal, 213, kRegistros};
static_assert(kLayoutDFR.consistente());

void DFR(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutDFR, g.ctx.nomeMensal("DFR"));
    for (const db::Row r : g.db.SQL(detalhamentos(g.ctx))) {
        if (!detalhamentoDoTribunal(r["Detalhamento"])) continue;
        g.arq.grava(kRegistro10, {r["Codorgao"], Valor::numero(r["Detalhamento"].asString()), r["Descricao"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
