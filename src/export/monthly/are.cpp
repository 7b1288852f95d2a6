// ARE: the month's revenue annulments — reversals of collected revenue — by organ, unit and
// revenue code (record 10), by the bank account they left (record 11) and by source of funds
// (record 12).

#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/monthly.h"
#include "export/monthly/receita.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = junta(kBlocoDaRubrica, std::to_array<Campo>({
                                                      {"Valor Anulado", Tipo::V, 13},
                                                      {"Justificativa", Tipo::S, 255},
                                                  }));
constexpr auto kCampos11 = junta(kBlocoDaRubrica, kBlocoDaConta,
                                 std::to_array<Campo>({{"Valor Anulado", Tipo::V, 13}, brancos(233)}));
// The check digit of record 12 is a number field: a letter digit is written "0".
constexpr auto kCampos12 = junta(kBlocoDaRubrica, std::to_array<Campo>({
                                                      {"Banco", Tipo::N, 3},
                                                      {"Agência", Tipo::N, 4},
                                                      {"Conta Corrente", Tipo::N, 12},
                                                      {"Dígito da Conta", Tipo::N, 1},
                                                      {"Tipo de Conta", Tipo::N, 2},
                                                      {"Fonte de Recursos", Tipo::N, 6},
                                                      {"Valor Anulado", Tipo::V, 13},
                                                      brancos(227),
                                                  }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12};

// An annulment of ordinary revenue is a negative entry; of a reduction or a deduction, a
// positive one. A deduction is written with its whole court code, as REC writes it.
constexpr PartesDaReceita kAnulacoes{{
    {"and a.varec < 0 and b.codre not like '9%'", "sum(a.varec * -1)"},
    {"and a.varec > 0 and b.codre like '9%' and b.codre not like '95%'", "sum(a.varec)"},
    {"and b.codre like '95%' and a.varec > 0", "sum(a.varec)"},
}};

}  // namespace

constexpr LayoutArquivo kLayoutARE{"ARE", Entrega::Mensal, 289, kRegistros};
static_assert(kLayoutARE.consistente());

void ARE(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutARE, g.ctx.nomeMensal("ARE"));
    const db::DataSet rubricas = g.db.SQL(lancamentosDoMes(DetalheDaReceita::Rubrica, kAnulacoes, g.ctx));
    const db::DataSet contas = g.db.Consulta(lancamentosDoMes(DetalheDaReceita::Conta, kAnulacoes, g.ctx));
    const db::DataSet fontes = g.db.Consulta(lancamentosDoMes(DetalheDaReceita::Fonte, kAnulacoes, g.ctx));
    const db::DetailIndex contasDaRubrica(contas, chaveDaRubrica());
    const db::DetailIndex fontesDaConta(fontes, chaveDaConta());
    for (const db::Row r : rubricas) {
        g.arq.grava(kRegistro10, blocoDaRubrica(r) + Valores{r["VlReceita"], "ANULAÇÃO DE RECEITA"});
        for (const db::Row& c : contasDaRubrica.of(r)) {
            g.arq.grava(kRegistro11, blocoDaRubrica(c) + blocoDaConta(c) + Valores{c["VlReceita"]});
            for (const db::Row& f : fontesDaConta.of(c))
                g.arq.grava(kRegistro12, blocoDaRubrica(f) + blocoDaConta(f) + Valores{fonteDeRecursos(f), f["VlReceita"]});
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
