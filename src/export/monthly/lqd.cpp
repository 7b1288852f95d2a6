// LQD: the month's liquidations of expense, of the year's budget and of commitments carried
// over from earlier years. Each liquidation (record 10) with its value and the person who
// signs liquidations, its source of funds (11) and its supporting documents (12).

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/liquidacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// Writes the monthly LQD file. One query fetches the month's liquidations for every origin in
// kOrigensDaLiquidacao, and a second fetches their fiscal documents. A DetailIndex ties the
// documents to each liquidation by commitment and liquidation number. For each liquidation, LQD
// writes record 10 with its value and the signing person, then record 11 with one source of funds
// and the same value, then one record 12 per document. Criar_Arquivo must come first and
// Fechar_Arquivo last, with every grava in between.
constexpr auto kCampos10 = junta(kChaveDaLiquidacao, std::to_array<Campo>({
                                                         {"Tipo de Liquidação", Tipo::N, 1},
                                                         {"Valor Liquidado", Tipo::V, 13},
                                                         {"Nome do Responsável pela Liquidação", Tipo::S, 50},
                                                         {"CPF do Responsável pela Liquidação", Tipo::N, 11},
                                                         {"Especificação", Tipo::S, 200},
                                                     }));
constexpr auto kCampos11 = junta(kChaveDaLiquidacao, std::to_array<Campo>({
                                                         {"Fonte de Recursos", Tipo::N, 6, kChave},
                                                         {"Valor Liquidado", Tipo::V, 13},
                                                         brancos(256),
                                                     }));
constexpr auto kCampos12 = junta(kChaveDaLiquidacao, std::to_array<Campo>({
                                                         {"Tipo do Documento Fiscal", Tipo::N, 2, kChave},
                                                         {"Número do Documento Fiscal", Tipo::N, 10, kChave},
                                                         {"Série do Documento Fiscal", Tipo::S, 8, kChave},
                                                         {"Data do Documento Fiscal", Tipo::DSBarra, 8},
                                                         {"Chave de Acesso", Tipo::N, 44},
                                                         {"Valor Total do Documento", Tipo::V, 13},
                                                         {"Valor Associado do Documento", Tipo::V, 13},
                                                         {"CPF/CNPJ do Credor", Tipo::N, 14},
                                                         {"Tipo de Credor", Tipo::N, 1},
                                                         {"Inscrição Estadual", Tipo::N, 15},
                                                         {"Inscrição Municipal", Tipo::N, 15},
                                                         {"CEP do Município", Tipo::S, 8},
                                                         {"UF do Credor", Tipo::S, 2},
                                                         {"Nome do Credor", Tipo::S, 50},
                                                         {"Zeros", Tipo::N, 72},
                                                     }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
// kRegistros is the whole set of records kLayoutLQD knows, so a record written by LQD must also
// appear here.
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12};

// The liquidations of the month, those of the year's budget then the carried-over ones.
db::Sql consultaLiquidacoes(const RunContext& ctx) {
    // Each origin adds one select. The first finds sql empty and gets no leading union all; each
    // later one is joined with union all, which keeps duplicate rows.
    db::Sql sql;
    for (const OrigemDoEmpenho origem : kOrigensDaLiquidacao) {
        const Origem o = origemDaLiquidacao(origem);
        // TipoLiquidacao comes out '1' for liquidations of the year's budget and '2' for every
        // other origin, and record 10 writes it as it comes.
        const char* tipo = origem == OrigemDoEmpenho::Orcamento ? "'1'" : "'2'";
        if (!sql.text().empty()) sql += " union all ";
        // LQD reads the aliases nrLiquidacao, TipoLiquidacao, vlLiquidado and Especificacao by
        // name, and looks documents up by pkemp and nrLiquidacao. Renaming an alias here means
        // renaming it there too.
        sql += "select a.pkemp, " + o.classificacao +
               ", b.nempg as nroEmpenho, b.datae as dtEmpenho, a.numsub as nrLiquidacao, a.datae as dtLiquidacao, " +
               tipo + " as TipoLiquidacao, a.vadem as vlLiquidado, a.produ as Especificacao, " + o.fonte +
               " from viewliq a " + liquidacoesDoMes(ctx, origem, false, "");
    }
    // No order by is appended, so the file follows whatever order the database returns for the
    // union.
    return sql;
}

}  // namespace

constexpr LayoutArquivo kLayoutLQD{"LQD", Entrega::Mensal, 357, kRegistros};
// consistente() is evaluated at compile time, so a layout that fails it stops the build instead of
// producing a file.
static_assert(kLayoutLQD.consistente());

void LQD(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutLQD, g.ctx.nomeMensal("LQD"));
    // Both queries run once for the whole month. The documents are then grouped in memory, so each
    // liquidation finds its own documents without another query.
    const db::DataSet liquidacoes = g.db.SQL(consultaLiquidacoes(g.ctx));
    const db::DataSet documentos = g.db.Consulta(documentosDasLiquidacoes(g.ctx, false));
    // The index keys are the document columns pkemp and numsub. The lookup below passes the
    // liquidation's pkemp and nrLiquidacao, which the query took from a.numsub, so the two keys
    // line up by position.
    const db::DetailIndex documentosDaLiquidacao(documentos, {"pkemp", "numsub"});
    // The signing person is read once and written into every record 10.
    const Responsavel responsavel = responsavelQueAssina(g, Assinatura::Liquidacao);

    for (const db::Row r : liquidacoes) {
        const Valores chave = chaveDaLiquidacao(r);
        g.arq.grava(kRegistro10, chave + Valores{r["TipoLiquidacao"], r["vlLiquidado"], responsavel.nome,
                                                 responsavel.cpf, r["Especificacao"]});
        // Record 11 is written once per liquidation, carrying the whole liquidated value under the
        // single source returned by fonteDeRecursos. Its value therefore always equals record
        // 10's.
        g.arq.grava(kRegistro11, chave + Valores{fonteDeRecursos(r), r["vlLiquidado"]});
        const std::vector<db::Row>& docs = documentosDaLiquidacao.of(r, {"pkemp", "nrLiquidacao"});
        // A liquidation without documents is logged as an error but keeps its records 10 and 11,
        // which were already written. The message names it as commitment/liquidation, e.g. Altere
        // a Liquidação 152/3.
        if (docs.empty()) {
            g.loga("M.LQD.0001", "Documento Fiscal Inválido", "E", "Documento Fiscal não Informado",
                   "Altere a Liquidação " + r["nroEmpenho"].asString() + "/" + r["nrLiquidacao"].asString() +
                       " e informe o documento fiscal");
        }
        for (const db::Row& d : docs) {
            // The values must follow kCampos12's field order after the key. tipoCredor converts
            // the creditor kind and Peganumero the CEP text before they are written, and the Zeros
            // field gets the literal 0.
            g.arq.grava(kRegistro12, chave + Valores{d["Tipo_Nota"], d["nota"], d["SerieDocFiscal"], d["dtDocFiscal"],
                                                     d["ChaveAcesso"], d["VlDocTotal"], d["VlDocAssociado"],
                                                     d["CPFCNPJ"], tipoCredor(d["TipoCredor"]), d["nrInscrEstadual"],
                                                     d["nrInscrMunicipal"], Peganumero(d["CepMunicipio"].asString()),
                                                     d["UfCredor"], d["NomeCredor"], "0"});
        }
    }
    // Closes the file only after every liquidation and its documents have been written.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
