// DCL: the fiscal-responsibility complement of the month (the program's register): per unit,
// the guarantees granted, the privatization revenue and the incentives liquidated and
// carried over to contributors and by financial institutions.

#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// Record 10 has two 2-digit numeric codes followed by six 13-wide values, and DCL passes the query
// columns to grava in this same order.
constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Saldo Atual das Concessões de Garantia", Tipo::V, 13},
    {"Receita de Privatização", Tipo::V, 13},
    {"Valor Liquidado de Incentivo a Contribuinte", Tipo::V, 13},
    {"Valor Liquidado de Incentivo por Instituição Financeira", Tipo::V, 13},
    {"Restos a Pagar Não Processados de Incentivo a Contribuinte", Tipo::V, 13},
    {"Restos a Pagar Não Processados de Incentivo por Instituição Financeira", Tipo::V, 13},
});
constexpr Registro kRegistro10{"10", kCampos10};
// Fixes the record at 90 characters, the width the file layout also declares, so changing a field
// width fails to compile until both agree.
static_assert(kRegistro10.largura() == 90);
constexpr Registro kRegistros[] = {kRegistro10};

// The inner joins drop any register row whose entity has no match in tabempresa or whose unit has
// no match in tabunidade. The placeholders take the entity and the month as text. Rows come
// ordered by entity, power, organ and unit.
db::Sql complementos(const RunContext& ctx) {
    return db::Sql(
        "select b.codaudesp CodOrgao, c.codaudesp CodUnidade, a.vlconcgarantia vlSldGarantia, "
        "a.vlrecprivat recPrivatizacao, a.vlinccontrib VlLiqIncContr, a.vlincconcinst VlLiqInstFinan, "
        "a.vlinscrpninccontr VlRPNPIncContr, a.vlinscrpnincinst VlRPNPIncIstFin from norva_dcl a "
        "inner join tabempresa b on b.empresa = a.empresa "
        "inner join tabunidade c on c.poder = a.poder and c.orgao = a.orgao and c.unidade = a.unidade "
        "where a.empresa in (?) and a.mesref = ? order by a.empresa, a.poder, a.orgao, a.unidade",
        {ctx.entidade, ctx.mesTexto()});
}

}  // namespace

constexpr LayoutArquivo kLayoutDCL{"DCL", Entrega::Mensal, 90, kRegistros};
static_assert(kLayoutDCL.consistente());

void DCL(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutDCL, g.ctx.nomeMensal("DCL"));
    // A month with no register rows still creates and closes the file, which then holds no record
    // 10.
    for (const db::Row r : g.db.SQL(complementos(g.ctx))) {
        g.arq.grava(kRegistro10, {r["CodOrgao"], r["CodUnidade"], r["vlSldGarantia"], r["recPrivatizacao"],
                                  r["VlLiqIncContr"], r["VlLiqInstFinan"], r["VlRPNPIncContr"],
                                  r["VlRPNPIncIstFin"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
