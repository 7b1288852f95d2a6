#include "export/monthly/transferencia.h"

#include "export/monthly/bank.h"

namespace lurpa::exporter {

std::string colunasDaOrigem() {
    return "dor.codaudesp CodOrgaoOrigem, eo.codaudesp as CodUnidadeOrigem, " +
           camposBancarios("bo", "co", DadosBancariosAusentes::ZeroEMenosUm).colunas("Origem") +
           ", bo.fongrupo frgOrigem, bo.foncodigo frcOrigem, bo.vingrupo vgOrigem";
}

std::string origemDaTransferencia() {
    return "from transferencia a "
           "inner join descon_detalhe bo on bo.conta = a.contaorigem and bo.contad = a.contadorigem "
           "inner join descon co on co.conta = bo.conta "
           "inner join tabempresa dor on dor.empresa = co.empresa "
           "left join tabunidade eo on eo.codlo = co.codlocc ";
}

std::string destinoDaTransferencia() {
    return "inner join descon_detalhe bd on bd.conta = a.contadestino and bd.contad = a.contaddestino "
           "inner join descon cd on cd.conta = bd.conta "
           "inner join tabempresa dd on dd.empresa = cd.empresa "
           "left join tabunidade ed on ed.codlo = cd.codlocc ";
}

std::string blocoDaOrigem(TDMArqs& arqs, const db::Row& r) {
    return arqs.Ret("N", r["CodOrgaoOrigem"].asString(), 2)                        // 3 organ
           + arqs.Ret("N", r["CodUnidadeOrigem"].asString(), 2)                    // 5 unit
           + arqs.Ret("N", r["bancoOrigem"].asString(), 3)                         // 7 bank
           + arqs.Ret("N", r["AgenciaOrigem"].asString(), 4)                       // 10 agency
           + arqs.Ret("N", r["ContaOrigem"].asString(), 12)                        // 14 account
           + arqs.Ret("S", digitoSemAusencia(r["dvContaOrigem"].asString()), 1)   // 26 check digit
           + arqs.Ret("N", r["tipocontaOrigem"].asString(), 2)                     // 27 account type
           + arqs.Ret("N", fonteDeRecursos(r, "frgOrigem", "frcOrigem", "vgOrigem"), 6);  // 29 source
}

}  // namespace lurpa::exporter
