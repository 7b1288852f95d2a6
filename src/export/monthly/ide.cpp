// IDE: the municipality, the reference period and the kind of balance of the delivery.

#include "db/value.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

void IDE(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo("IDE.TXT");
    const db::DataSet cliente = arqs.SQL(
        "select z.cod_munic as codmunicipio, z.mexer as anoreferencia, " + tipoOrgaoCase("A") +
            " AS TIPOBALANCETE from cadcli z left join tabempresa a on a.empresa = ?",
        {arqs.TodasEntidades});
    const std::string geracao = db::formatDate(hoje());

    for (const db::Row r : cliente) {
        arqs.GravaLinha(arqs.Ret("N", "10", 2)                                 //  1 record type
                        + arqs.Ret("N", r["codmunicipio"].asString(), 4)       //  3 municipality code
                        + arqs.Ret("N", r["TIPOBALANCETE"].asString(), 2)      //  7 balance type
                        + arqs.Ret("N", r["anoreferencia"].asString(), 4)      //  9 reference year
                        + arqs.Ret("N", mes, 2)                                // 13 reference month
                        + arqs.Ret("DSBARRA", geracao, 8)                      // 15 generation date
                        + arqs.Ret("N", std::to_string(arqs.Seq), 6));         // 23 line number
    }
    arqs.Fechar_Arquivo(0);
}

}  // namespace lurpa::exporter
