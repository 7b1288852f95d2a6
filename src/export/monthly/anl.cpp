// ANL: the month's annulments of commitments. Each annulment (record 10) with the annulled
// commitment, its original and annulled values and the creditor; then the annulled value by
// source of funds (11), by work (12) and by contract (13). The annulments of one commitment
// on one day in one organ and unit are numbered 1, 2, ... in the order of the file.

#include <array>

#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/empenho.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// The key, the annulment's date and its order number begin every record.
constexpr auto kAnulacao = junta(kChaveDoEmpenho, std::to_array<Campo>({
                                                      {"Data da Anulação", Tipo::DSBarra, 8},
                                                      {"Número da Anulação", Tipo::N, 3, kChave},
                                                  }));
constexpr auto kCampos10 = junta(kAnulacao, std::to_array<Campo>({
                                                {"Data do Empenho", Tipo::DSBarra, 8},
                                                {"Valor Original", Tipo::V, 13},
                                                {"Valor da Anulação", Tipo::V, 13},
                                                {"Nome do Credor", Tipo::S, 50},
                                                {"Tipo de Credor", Tipo::N, 1},
                                                {"CPF/CNPJ do Credor", Tipo::N, 14},
                                                {"Especificação", Tipo::S, 200},
                                            }));
constexpr auto kCampos11 = junta(kAnulacao, std::to_array<Campo>({
                                                {"Fonte de Recursos", Tipo::N, 6, kChave},
                                                {"Valor Empenhado na Fonte", Tipo::V, 13},
                                                {"Valor Anulado na Fonte", Tipo::V, 13},
                                                brancos(267),
                                            }));
constexpr auto kCampos12 = junta(kAnulacao, std::to_array<Campo>({
                                                {"Código da Unidade da Obra", Tipo::N, 2, kChave},
                                                {"Código da Obra", Tipo::N, 4, kChave},
                                                {"Ano da Obra", Tipo::N, 4, kChave},
                                                {"Valor Anulado da Obra", Tipo::V, 13},
                                                brancos(276),
                                            }));
constexpr auto kCampos13 = junta(kAnulacao, std::to_array<Campo>({
                                                {"Código da Unidade do Contrato", Tipo::N, 2, kChave},
                                                {"Número do Contrato", Tipo::N, 20, kChave},
                                                {"Ano do Contrato", Tipo::N, 4, kChave},
                                                {"Tipo de Ajuste", Tipo::N, 1},
                                                {"Valor Anulado do Contrato", Tipo::V, 13},
                                                brancos(259),
                                            }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistro13{"13", kCampos13};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12, kRegistro13};

// The annulments (a) of the month of commitments (g) of the commitment kinds, with the
// further joins of a query.
db::Sql anulacoes(const RunContext& ctx, std::string_view juncoes) {
    return std::string(kEmpenhosDoOrcamento) + "inner join despes g on g.pkemp = a.pkempa " + std::string(juncoes) +
           empenhosDoMes(ctx) + "and a.vadem < 0 and g.tpem in " + std::string(kTiposDeEmpenho);
}

// One row per annulment, with its record 10 and record 11 columns. The key block takes the
// annulled commitment's number and the annulment's own classification.
db::Sql consultaAnulacoes(const RunContext& ctx) {
    return "select " + classificacaoDoOrcamento() +
           ", g.nempg as nroEmpenho, a.nempg as nroEmpenhoAnulacao, a.pkemp, a.datae as dtAnulacao, "
           "g.datae as DataEmpenho, g.vadem as VlrOriginal, a.vadem * -1 as VlrAnulacao, " +
           colunasDoCredor("f") + ", a.produ as Especificacao, b.fongrupo, b.foncodigo, a.vingrupo " +
           anulacoes(ctx, "inner join desfor f on f.codif = a.codif") +
           " order by a.datae, c.codaudesp, d.codaudesp, a.nempg";
}

db::Sql consultaObras(const RunContext& ctx) {
    return "select a.pkemp, u.codaudesp as CodUnidadeObra, e.numero as CodObra, e.ano as AnoObra, "
           "a.vadem * -1 as vlAnulacaoObra " +
           anulacoes(ctx, "inner join cadobra e on e.numero = a.codobra left join tabunidade u on u.codlo = e.codlo");
}

db::Sql consultaContratos(const RunContext& ctx) {
    return "select a.pkemp, u.codaudesp as CodUnidadeContrato, "
           "coalesce(e.contratonum, substring(e.codigo from 1 for 4)) as NroContrato, e.ano as AnoContrato, "
           "'1' as TipoAjuste, a.vadem * -1 as vlAnulacaoContrato " +
           anulacoes(ctx,
                     "inner join contratos e on e.codigo = a.contrato left join tabunidade u on u.codlo = e.codloco");
}

// The order number of an annulment: 1, or one more than the previous row's when the date,
// the annulled commitment, the organ and the unit are the same.
class NumeroDaAnulacao {
public:
    int proximo(const db::Row& r) {
        std::array<std::string, 4> chave{r["dtAnulacao"].asString(), r["nroEmpenho"].asString(),
                                         r["CodOrgao"].asString(), r["CodUnidade"].asString()};
        numero_ = chave == anterior_ ? numero_ + 1 : 1;
        anterior_ = std::move(chave);
        return numero_;
    }

private:
    std::array<std::string, 4> anterior_;
    int numero_ = 0;
};

}  // namespace

constexpr LayoutArquivo kLayoutANL{"ANL", Entrega::Mensal, 349, kRegistros};
static_assert(kLayoutANL.consistente());

void ANL(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutANL, g.ctx.nomeMensal("ANL"));
    const db::DataSet anulacoes = g.db.SQL(consultaAnulacoes(g.ctx));
    const db::DataSet obras = g.db.Consulta(consultaObras(g.ctx));
    const db::DataSet contratos = g.db.Consulta(consultaContratos(g.ctx));
    const db::DetailIndex obrasDaAnulacao(obras, {"pkemp"});
    const db::DetailIndex contratosDaAnulacao(contratos, {"pkemp"});

    NumeroDaAnulacao numeracao;
    for (const db::Row r : anulacoes) {
        const Valores dataENumero{r["dtAnulacao"], numeracao.proximo(r)};
        const Valores anulacao = chaveDoEmpenho(r) + dataENumero;
        g.arq.grava(kRegistro10, anulacao + Valores{r["DataEmpenho"], r["VlrOriginal"], r["VlrAnulacao"],
                                                    r["NomeCredor"], tipoCredor(r["TipoCredor"]), r["CPFCNPJ"],
                                                    r["Especificacao"]});
        g.arq.grava(kRegistro11, anulacao + Valores{fonteDeRecursos(r), r["VlrOriginal"], r["VlrAnulacao"]});
        // The work's record carries the annulment row's own commitment number.
        const Valores daObra = chaveDoEmpenho(r, "nroEmpenhoAnulacao") + dataENumero;
        for (const db::Row& o : obrasDaAnulacao.of(r)) {
            g.arq.grava(kRegistro12,
                        daObra + Valores{o["CodUnidadeObra"], o["CodObra"], o["AnoObra"], o["vlAnulacaoObra"]});
        }
        for (const db::Row& c : contratosDaAnulacao.of(r)) {
            g.arq.grava(kRegistro13, anulacao + Valores{c["CodUnidadeContrato"], c["NroContrato"], c["AnoContrato"],
                                                        c["TipoAjuste"], c["vlAnulacaoContrato"]});
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
