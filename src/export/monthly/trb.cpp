// TRB: the month's transfers of money between two different bank or cash accounts of the
// entity. One record 10 per origin account and source with the total transferred out of it,
// each followed by one record 11 per destination account and source.

#include "export/monthly/bank.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"
#include "export/monthly/transferencia.h"

namespace lurpa::exporter {

namespace {

constexpr int kRegistro = 77;

// Parameters: the month, the entity.
const char* const kEntreContas =
    " where extract(month from a.dtlan) = ? "
    "and co.empresa in (?) "
    "and a.contaorigem <> a.contadestino ";

std::string porOrigem() {
    return "select " + colunasDaOrigem() + ", sum(a.valor) as vlrTransf " + origemDaTransferencia() + kEntreContas +
           "group by 1,2,3,4,5,6,7,8,9,10";
}

std::string porDestino() {
    return "select " + colunasDaOrigem() + ", dd.codaudesp CodOrgaoDestino, ed.codaudesp as CodUnidadeDestino, " +
           camposBancarios("bd", "cd", DadosBancariosAusentes::ZeroEMenosUm).colunas("Destino") +
           ", bd.fongrupo frgDestino, bd.foncodigo frcDestino, bd.vingrupo vgDestino, sum(a.valor) as vlrTransf " +
           origemDaTransferencia() + destinoDaTransferencia() + kEntreContas +
           "group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";
}

// Money may move between the sources of one link group (vingrupo) only.
void confereFontes(TDMArqs& arqs, const db::Row& origem, const db::Row& destino) {
    if (origem["frgOrigem"].asString() == destino["frgDestino"].asString() &&
        origem["frcOrigem"].asString() == destino["frcDestino"].asString())
        return;
    arqs.Log("M.TRB.0001", "Transferência Inválida", "E", arqs.Arq,
             "A transferência da Conta Bancária " + origem["ContaOrigem"].asString() + " para a Conta Bancária " +
                 destino["ContaDestino"].asString() + " está em Fonte diferente ",
             "Entre no Módulo Contas > Menu Conta Corrente > 2 - Transferência > 1 - Entre Conta Corrente e efetue o acerto",
             arqs.Seq);
}

}  // namespace

void TRB(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo(nomeArquivoMensal("TRB", mes, arqs.Exerc));
    const db::Params params{mes, arqs.TodasEntidades};
    const db::DataSet origens = arqs.SQL(porOrigem(), params);
    const db::DataSet destinos = arqs.Consulta(porDestino(), params);

    for (const db::Row o : origens) {
        arqs.GravaLinha(arqs.Ret("N", "10", 2)                            // 1 record type
                        + blocoDaOrigem(arqs, o)                          // 3-34 origin
                        + arqs.Ret("V", o["vlrTransf"].asString(), 13)    // 35 amount transferred out
                        + arqs.Ret("S", "", 24)                           // 48 filler
                        + arqs.Ret("N", std::to_string(arqs.Seq), 6));    // 72 sequence
        // The check digit takes no part: the origin's other fields identify the account.
        const auto destinosDaOrigem =
            filtra(destinos, o,
                   {{"CodOrgaoOrigem", "CodOrgaoOrigem"}, {"CodUnidadeOrigem", "CodUnidadeOrigem"},
                    {"bancoOrigem", "bancoOrigem"}, {"AgenciaOrigem", "AgenciaOrigem"},
                    {"ContaOrigem", "ContaOrigem"}, {"tipocontaOrigem", "tipocontaOrigem"},
                    {"frgOrigem", "frgOrigem"}, {"frcOrigem", "frcOrigem"}, {"vgOrigem", "vgOrigem"}});
        for (const db::Row d : destinosDaOrigem) {
            confereFontes(arqs, o, d);
            arqs.GravaLinha(arqs.Ret("N", "11", 2)                                              // 1 record type
                            + blocoDaOrigem(arqs, d)                                            // 3-34 origin
                            + arqs.Ret("N", d["CodUnidadeDestino"].asString(), 2)               // 35 destination unit
                            + arqs.Ret("N", d["bancoDestino"].asString(), 3)                    // 37 bank
                            + arqs.Ret("N", d["AgenciaDestino"].asString(), 4)                  // 40 agency
                            + arqs.Ret("N", d["ContaDestino"].asString(), 12)                   // 44 account
                            + arqs.Ret("S", digitoSemAusencia(d["dvContaDestino"].asString()), 1)  // 56 check digit
                            + arqs.Ret("N", d["tipocontaDestino"].asString(), 2)                // 57 account type
                            + arqs.Ret("V", d["vlrTransf"].asString(), 13)                      // 59 amount
                            + arqs.Ret("N", std::to_string(arqs.Seq), 6));                      // 72 sequence
        }
    }
    arqs.Fechar_Arquivo(kRegistro - 8);
}

}  // namespace lurpa::exporter
