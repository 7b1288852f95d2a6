// DFR: the source-of-funds detail codes (vingrupo 500 and up) that the entity's bank and
// cash accounts start to use in the month, each with its name.

#include "export/monthly/common.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr int kRegistro = 213;

// An account detail is new in the month when it moves in the month and no earlier month of
// the year holds a non-zero movement of it; the codes of its new details are listed once.
// Parameters: the month, the entity, the month.
const char* const kDetalhamentos =
    "select distinct e.codaudesp as Codorgao, a.vingrupo as Detalhamento, a.vingruponome as Descricao "
    "from vingrupo a "
    "inner join descon_detalhe b on b.vingrupo = a.vingrupo "
    "inner join ordcai c on c.conta = b.conta and c.contad = b.contad "
    "inner join descon d on d.conta = b.conta "
    "inner join tabempresa e on e.empresa = d.empresa "
    "where a.vingrupo >= 500 and extract(month from c.dtlan) = ? "
    "and D.empresa = ? "
    "and not exists (select 1 from ordcai z "
    "                where z.conta = b.conta and z.contad = b.contad "
    "                and extract(month from z.dtlan) < ? "
    "                and cast(z.debit+z.credi as numeric(14,2)) <> 0)";

}  // namespace

void DFR(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo(nomeArquivoMensal("DFR", mes, arqs.Exerc));
    const db::DataSet detalhamentos = arqs.SQL(kDetalhamentos, {mes, arqs.TodasEntidades, mes});
    for (const db::Row r : detalhamentos) {
        arqs.GravaLinha(arqs.Ret("N", "10", 2)                               // 1 record type
                        + arqs.Ret("N", r["Codorgao"].asString(), 2)         // 3 organ code
                        + arqs.Ret("N", r["Detalhamento"].asString(), 3)     // 5 detail code
                        + arqs.Ret("S", r["Descricao"].asString(), 200)      // 8 its name
                        + arqs.Ret("N", std::to_string(arqs.Seq), 6));       // 208 sequence
    }
    arqs.Fechar_Arquivo(kRegistro - 8);
}

}  // namespace lurpa::exporter
