// ORGAO: the government organ (the entity) and its heads in office in the month, one record
// per head of type 1 or 2; one record with empty head fields when there is none.

#include "base/funcoes.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {
namespace {

// The person's type is compared as text: TIPO_RESP holds the item chosen in the window
// ("1 - Prefeito"), and a blank one must not break the query with a conversion error.
db::DataSet consultaGestores(TDMArqs& arqs, const std::string& mes) {
    const CondicaoSql emExercicio = responsavelEmExercicio("b", mes, arqs.Exerc);
    db::Params params = emExercicio.params;
    params.emplace_back(arqs.TodasEntidades);
    return arqs.SQL(
        "select a.codAudesp as CodOrgao, b.cpf as cpfgestor, b.data_inicio as dtInicio, b.data_fim as dtFim, "
        "a.nome as DescOrgao, " + tipoOrgaoCase("A") + " AS TipoOrgao, a.cgc as CNPJOrgao, b.nome as NomeGestor, "
        "b.cargo as CargoGestor, b.endereco||','||coalesce(b.numero,0) as LograResGestor, "
        "b.bairro as SetorLograGestor, b.municipio as cidadeLograGestor, b.estado as UgCidadeLograGestor, "
        "b.cep as CEPLograGestor, b.dddfone||b.fone as FoneGestor, b.email as emailGestor "
        "from tabempresa a left join responsaveis b on b.empresa = a.empresa "
        "and substring(b.tipo_resp from 1 for 1) in ('1','2')" + emExercicio.sql +
        "where a.empresa = ?",
        params);
}

void validaGestor(TDMArqs& arqs, const db::Row& r) {
    if (!Empty(r["cpfgestor"].asString())) return;
    arqs.Log("M.ORGAO.0001", "Gestor do Orgão inválido", "E", arqs.Arq,
             "Campo \"Gestor do Orgão\" não foi informado",
             "Entre no Módulo Gerador TXT, clique no botão configurações e Informe os devidos responsáveis",
             arqs.Seq);
}

}  // namespace

void ORGAO(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo("ORGAO.TXT");
    const db::DataSet gestores = consultaGestores(arqs, mes);
    const std::string inicio = primeiroDiaDoMes(mes, arqs.Exerc);
    const std::string fim = ultimoDiaDoMes(mes, arqs.Exerc);

    for (const db::Row r : gestores) {
        validaGestor(arqs, r);
        arqs.GravaLinha(arqs.Ret("N", "10", 2)                                     //   1 record type
                        + arqs.Ret("N", r["CodOrgao"].asString(), 2)               //   3 organ code
                        + arqs.Ret("N", r["cpfgestor"].asString(), 11)             //   5 head's CPF
                        + arqs.Ret("S", inicio, 8)                                 //  16 period start
                        + arqs.Ret("S", fim, 8)                                    //  24 period end
                        + arqs.Ret("S", r["DescOrgao"].asString(), 50)             //  32 organ name
                        + arqs.Ret("N", r["TipoOrgao"].asString(), 2)              //  82 organ type
                        + arqs.Ret("N", r["CNPJOrgao"].asString(), 14)             //  84 organ CNPJ
                        + arqs.Ret("S", r["NomeGestor"].asString(), 50)            //  98 head's name
                        + arqs.Ret("S", r["CargoGestor"].asString(), 50)           // 148 head's position
                        + arqs.Ret("S", r["LograResGestor"].asString(), 50)        // 198 street and number
                        + arqs.Ret("S", r["SetorLograGestor"].asString(), 20)      // 248 district
                        + arqs.Ret("S", r["cidadeLograGestor"].asString(), 20)     // 268 city
                        + arqs.Ret("S", r["UgCidadeLograGestor"].asString(), 2)    // 288 state
                        + arqs.Ret("N", r["CEPLograGestor"].asString(), 8)         // 290 postal code
                        + arqs.Ret("N", r["FoneGestor"].asString(), 10)            // 298 telephone
                        + arqs.Ret("S", r["emailGestor"].asString(), 100)          // 308 e-mail
                        + arqs.Ret("N", std::to_string(arqs.Seq), 6));             // 408 line number
    }
    arqs.Fechar_Arquivo(405);
}

}  // namespace lurpa::exporter
