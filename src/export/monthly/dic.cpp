// DIC: the consolidated debts of the entity (the program's debt register), each with its
// balance before the month, the month's amortizations, cancellations, encampments and updates,
// and the balance at the end of the month. Amortizations and cancellations reduce a debt,
// encampments and updates increase it; the register keeps the balance at the start of the year.

#include <string>

#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Tipo de Lançamento", Tipo::N, 2},
    {"Número e Ano da Lei de Autorização", Tipo::N, 8},
    {"Data da Lei de Autorização", Tipo::DSBarra, 8},
    {"Nome do Credor", Tipo::S, 80},
    {"Tipo de Pessoa", Tipo::N, 1},
    {"Documento do Credor", Tipo::N, 14},
    {"Saldo Anterior", Tipo::V, 13},
    {"Valor Contratado", Tipo::V, 13},
    {"Valor de Amortização", Tipo::V, 13},
    {"Valor de Cancelamento", Tipo::V, 13},
    {"Valor de Encampação", Tipo::V, 13},
    {"Valor de Atualização", Tipo::V, 13},
    {"Saldo Atual", Tipo::V, 13},
});
constexpr Registro kRegistro10{"10", kCampos10};
static_assert(kRegistro10.largura() == 216);
constexpr Registro kRegistros[] = {kRegistro10};

// The sum of a debt's movements of the given types ('01', ...) whose month compares with the
// reference month by `comparacao`.
std::string movimentos(const char* comparacao, const char* tipos) {
    return std::string("sum(case when z.mesref ") + comparacao + " ? and z.tpdetalhe in (" + tipos +
           ") then coalesce(z.vlrdetalhe, 0) else 0 end)";
}

db::Sql dividas(const RunContext& ctx) {
    const std::string mes = ctx.mesTexto();
    // Month references are two-digit texts, compared as texts.
    const db::Sql somas(
        "left join (select z.coddic, " + movimentos("<", "'01', '02'") + " as reduzAntes, " +
            movimentos("<", "'03', '04'") + " as aumentaAntes, " + movimentos("=", "'01'") + " as amortizacao, " +
            movimentos("=", "'02'") + " as cancelamento, " + movimentos("=", "'03'") + " as encampacao, " +
            movimentos("=", "'04'") + " as atualizacao, " + movimentos("<=", "'01', '02'") + " as reduzAte, " +
            movimentos("<=", "'03', '04'") +
            " as aumentaAte from norva_dic_detalhe z group by z.coddic) m on m.coddic = a.coddic ",
        {mes, mes, mes, mes, mes, mes, mes, mes});
    // In January the balance before the month is the year's opening balance.
    const std::string saldoAnterior =
        ctx.mes == 1 ? "a.vlsaldoant"
                     : "a.vlsaldoant - coalesce(m.reduzAntes, 0) + coalesce(m.aumentaAntes, 0)";
    return "select c.codaudesp CodOrgao, b.codaudesp CodUnidade, a.tplancamento tpLancamento, a.lei, "
           "extract(year from a.dtlei) as anolei, a.dtlei dtleiAutorizacao, d.nome NomeCredor, "
           "case when d.estrangeiro = 'S' then '3' when d.codtip = '01' then '2' when d.codtip = '02' then '1' end "
           "TipoPessoa, case when d.estrangeiro = 'S' then d.estrangeiro_doc else d.insmf end docCredor, " +
           saldoAnterior +
           " saldoanterior, a.vlcontrato, coalesce(m.amortizacao, 0) vlamortizacao, "
           "coalesce(m.cancelamento, 0) vlcancelamento, coalesce(m.encampacao, 0) vlencampacao, "
           "coalesce(m.atualizacao, 0) vlAtualizacao, "
           "a.vlsaldoant - coalesce(m.reduzAte, 0) + coalesce(m.aumentaAte, 0) SaldoAtual "
           "from norva_dic a "
           "left join tabunidade b on b.poder = a.poder and b.orgao = a.orgao and b.unidade = a.unidade "
           "left join tabempresa c on c.empresa = a.empresa "
           "left join desfor d on d.codif = a.codif " +
           somas + db::Sql("where a.empresa in (?) order by a.coddic", {ctx.entidade});
}

}  // namespace

constexpr LayoutArquivo kLayoutDIC{"DIC", Entrega::Mensal, 216, kRegistros};
static_assert(kLayoutDIC.consistente());

void DIC(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutDIC, g.ctx.nomeMensal("DIC"));
    for (const db::Row r : g.db.SQL(dividas(g.ctx))) {
        // The register keeps law numbers of at most four digits: number and year fill the field.
        g.arq.grava(kRegistro10, {r["CodOrgao"], r["CodUnidade"], r["tpLancamento"],
                                  r["lei"].asString() + r["anolei"].asString(), r["dtleiAutorizacao"],
                                  r["NomeCredor"], r["TipoPessoa"], r["docCredor"], r["saldoanterior"],
                                  r["vlcontrato"], r["vlamortizacao"], r["vlcancelamento"], r["vlencampacao"],
                                  r["vlAtualizacao"], r["SaldoAtual"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
