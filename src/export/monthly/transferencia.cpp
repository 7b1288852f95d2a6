/*
 * Builds the SQL pieces and the row reader that the two transfer files share. colunasDaOrigem
 * names columns of the aliases bo, co, dor and eo, so it works only after origemDaTransferencia's
 * from-clause, and destinoDaTransferencia's joins go after that. Callers then append their own
 * where clause and group by. blocoDaOrigem reads those same column names back from a result row.
 */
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

// The ten origin columns become eight fields, because the three source columns fold into one.
Valores blocoDaOrigem(const db::Row& r) {
    return {r["CodOrgaoOrigem"],   r["CodUnidadeOrigem"], r["bancoOrigem"],
            r["AgenciaOrigem"],    r["ContaOrigem"],      digitoSemAusencia(r["dvContaOrigem"].asString()),
            r["tipocontaOrigem"],  fonteDeRecursos(r, "frgOrigem", "frcOrigem", "vgOrigem")};
}

}  // namespace lurpa::exporter
