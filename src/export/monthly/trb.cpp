// TRB: the month's transfers of money between two different bank or cash accounts of the
// entity. One record 10 per origin account and source with the total transferred out of it,
// each followed by one record 11 per destination account and source.

#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/monthly.h"
#include "export/monthly/transferencia.h"

namespace lurpa::exporter {

namespace {

// Record 10's 13-digit total and 24 blanks take the 37 characters that record 11 fills with the
// destination's unit, bank account and amount (2+3+4+12+1+2+13), so both records end at the same
// position.
constexpr auto kCampos10 = junta(kBlocoDaOrigem, std::to_array<Campo>({
                                                     {"Valor Transferido", Tipo::V, 13},
                                                     brancos(24),
                                                 }));
constexpr auto kCampos11 = junta(kBlocoDaOrigem, std::to_array<Campo>({
                                                     {"Código da Unidade de Destino", Tipo::N, 2},
                                                     {"Banco de Destino", Tipo::N, 3},
                                                     {"Agência de Destino", Tipo::N, 4},
                                                     {"Conta Corrente de Destino", Tipo::N, 12},
                                                     {"Dígito da Conta de Destino", Tipo::S, 1},
                                                     {"Tipo de Conta de Destino", Tipo::N, 2},
                                                     {"Valor Transferido", Tipo::V, 13},
                                                 }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11};

// The transfers of the month between two accounts of the entity.
db::Sql entreContas(const RunContext& ctx) {
    // Filters on co, the origin account's row, so only the entity's outgoing transfers count.
    // Transfers with equal origin and destination accounts are left to TFR. The filter is appended
    // after the joins and ends with a blank before the group by.
    return db::Sql(" where extract(month from a.dtlan) = ? "
                   "and co.empresa in (?) "
                   "and a.contaorigem <> a.contadestino ",
                   {std::int64_t{ctx.mes}, ctx.entidade});
}

// Joins only the origin, so a record 10 totals every transfer out of the origin account and
// source, whatever the destination joins would find.
db::Sql porOrigem(const RunContext& ctx) {
    return "select " + colunasDaOrigem() + ", sum(a.valor) as vlrTransf " + origemDaTransferencia() +
           entreContas(ctx) + "group by 1,2,3,4,5,6,7,8,9,10";
}

// Positions 1 to 20 are the ten origin columns, the destination's organ and unit, five bank
// columns and the three destination source columns. There are five bank columns because that is
// how many colunasDaOrigem holds between its two organ columns and its three source columns.
db::Sql porDestino(const RunContext& ctx) {
    return "select " + colunasDaOrigem() + ", dd.codaudesp CodOrgaoDestino, ed.codaudesp as CodUnidadeDestino, " +
           camposBancarios("bd", "cd", DadosBancariosAusentes::ZeroEMenosUm).colunas("Destino") +
           ", bd.fongrupo frgDestino, bd.foncodigo frcDestino, bd.vingrupo vgDestino, sum(a.valor) as vlrTransf " +
           origemDaTransferencia() + destinoDaTransferencia() + entreContas(ctx) +
           "group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";
}

// Money may move between the sources of one link group (vingrupo) only.
void confereFontes(Geracao& g, const db::Row& origem, const db::Row& destino) {
    // Only the source group and code are compared; vingrupo is not. A mismatch is logged, and the
    // record 11 is still written.
    if (origem["frgOrigem"].asString() == destino["frgDestino"].asString() &&
        origem["frcOrigem"].asString() == destino["frcDestino"].asString())
        return;
    // Severity "E". This is logged once per destination row whose source differs, so an origin
    // with several mismatched destinations logs several times.
    g.loga("M.TRB.0001", "Transferência Inválida", "E",
           "A transferência da Conta Bancária " + origem["ContaOrigem"].asString() + " para a Conta Bancária " +
               destino["ContaDestino"].asString() + " está em Fonte diferente ",
           "Entre no Módulo Contas > Menu Conta Corrente > 2 - Transferência > 1 - Entre Conta Corrente e efetue o "
           "acerto");
}

}  // namespace

constexpr LayoutArquivo kLayoutTRB{"TRB", Entrega::Mensal, 77, kRegistros};
static_assert(kLayoutTRB.consistente());

void TRB(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutTRB, g.ctx.nomeMensal("TRB"));
    const db::DataSet origens = g.db.SQL(porOrigem(g.ctx));
    const db::DataSet destinos = g.db.Consulta(porDestino(g.ctx));
    // The check digit takes no part: the origin's other fields identify the account.
    const db::DetailIndex destinosDaOrigem(destinos, {"CodOrgaoOrigem", "CodUnidadeOrigem", "bancoOrigem",
                                                      "AgenciaOrigem", "ContaOrigem", "tipocontaOrigem",
                                                      "frgOrigem", "frcOrigem", "vgOrigem"});
    // Each record 10 is followed at once by the records 11 whose nine origin keys match it. An
    // origin with no matching destination row gets none.
    for (const db::Row o : origens) {
        g.arq.grava(kRegistro10, blocoDaOrigem(o) + Valores{o["vlrTransf"]});
        for (const db::Row& d : destinosDaOrigem.of(o)) {
            confereFontes(g, o, d);
            // The leading block comes from the destination row's own copy of the origin columns.
            // The destination digit passes through digitoSemAusencia, as the origin's does.
            g.arq.grava(kRegistro11, blocoDaOrigem(d) + Valores{d["CodUnidadeDestino"], d["bancoDestino"],
                                                                d["AgenciaDestino"], d["ContaDestino"],
                                                                digitoSemAusencia(d["dvContaDestino"].asString()),
                                                                d["tipocontaDestino"], d["vlrTransf"]});
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
