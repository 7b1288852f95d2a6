// TFR: the month's transfers between two sources of funds of one and the same bank or cash
// account. One record 10 per origin account and source with the total moved out of it, each
// followed by one record 11 per destination source.

#include "export/monthly/bank.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"
#include "export/monthly/transferencia.h"

namespace lurpa::exporter {

namespace {

constexpr int kRegistro = 59;

// Both queries read the same transfers: the destination is joined in the master too, so the
// total of a record 10 is the sum of its records 11. Parameters: the month, the entity.
std::string transferenciasEntreFontes() {
    return origemDaTransferencia() + destinoDaTransferencia() +
           " where extract(month from a.dtlan) = ? "
           "and co.empresa in (?) "
           "and a.contaorigem = a.contadestino ";
}

std::string porOrigem() {
    return "select " + colunasDaOrigem() + ", sum(a.valor) as vlrTransf " + transferenciasEntreFontes() +
           "group by 1,2,3,4,5,6,7,8,9,10";
}

std::string porDestino() {
    return "select " + colunasDaOrigem() +
           ", bd.fongrupo frgDestino, bd.foncodigo frcDestino, bd.vingrupo vgDestino, sum(a.valor) as vlrTransf " +
           transferenciasEntreFontes() + "group by 1,2,3,4,5,6,7,8,9,10,11,12,13";
}

}  // namespace

void TFR(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo(nomeArquivoMensal("TFR", mes, arqs.Exerc));
    const db::Params params{mes, arqs.TodasEntidades};
    const db::DataSet origens = arqs.SQL(porOrigem(), params);
    const db::DataSet destinos = arqs.Consulta(porDestino(), params);

    for (const db::Row o : origens) {
        arqs.GravaLinha(arqs.Ret("N", "10", 2)                            // 1 record type
                        + blocoDaOrigem(arqs, o)                          // 3-34 origin
                        + arqs.Ret("V", o["vlrTransf"].asString(), 13)    // 35 amount moved out
                        + arqs.Ret("S", "", 6)                            // 48 filler
                        + arqs.Ret("N", std::to_string(arqs.Seq), 6));    // 54 sequence
        const auto destinosDaOrigem =
            filtra(destinos, o,
                   {{"CodOrgaoOrigem", "CodOrgaoOrigem"}, {"CodUnidadeOrigem", "CodUnidadeOrigem"},
                    {"bancoOrigem", "bancoOrigem"}, {"AgenciaOrigem", "AgenciaOrigem"},
                    {"ContaOrigem", "ContaOrigem"}, {"dvContaOrigem", "dvContaOrigem"},
                    {"tipocontaOrigem", "tipocontaOrigem"}, {"frgOrigem", "frgOrigem"},
                    {"frcOrigem", "frcOrigem"}, {"vgOrigem", "vgOrigem"}});
        for (const db::Row d : destinosDaOrigem) {
            arqs.GravaLinha(arqs.Ret("N", "11", 2)                                                  // 1 record type
                            + blocoDaOrigem(arqs, d)                                                // 3-34 origin
                            + arqs.Ret("N", fonteDeRecursos(d, "frgDestino", "frcDestino", "vgDestino"), 6)  // 35 destination source
                            + arqs.Ret("V", d["vlrTransf"].asString(), 13)                          // 41 amount moved there
                            + arqs.Ret("N", std::to_string(arqs.Seq), 6));                          // 54 sequence
        }
    }
    arqs.Fechar_Arquivo(kRegistro - 8);
}

}  // namespace lurpa::exporter
