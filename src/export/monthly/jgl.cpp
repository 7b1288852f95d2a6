// JGL: the judgement of the bidding processes homologated in the month: every final proposal
// per bidder and lot or item (record 10) with its discount (record 20), then the judgement
// date of each process (record 30).

#include "export/monthly/licitacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

using namespace licitacao;

// Here vlUnitario precedes quantidade, the reverse of HML's record 10. After the key the fields
// take 301 characters, which record 30 matches with its 291 blanks, so both are 329 wide.
constexpr auto kCampos10 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"tipoDocumento", Tipo::N, 1},
                                                       {"nroDocumento", Tipo::N, 14},
                                                       {"nroLote", Tipo::N, 4},
                                                       {"nroItem", Tipo::N, 4},
                                                       {"dscProdutoServico", Tipo::S, 250},
                                                       {"vlUnitario", Tipo::V, 13},
                                                       {"quantidade", Tipo::V, 13},
                                                       {"unidade", Tipo::N, 2},
                                                   }));
// Record 30 has one row per process, not per bidder. Presence and appeal take the fixed kSim and
// kNao, where HBL derives them from the session's appeals.
constexpr auto kCampos30 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"dtJulgamento", Tipo::DSBarra, 8},
                                                       {"AtaPresencaLicitantes", Tipo::N, 1},
                                                       {"renunciaRecurso", Tipo::N, 1},
                                                       brancos(291),
                                                   }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro30{"30", kCampos30};
static_assert(kRegistro10.largura() == 329);
static_assert(kRegistro30.largura() == 329);
constexpr Registro kRegistros[] = {kRegistro10, kRegistroDoDesconto, kRegistro30};

// The court's yes and no, as in the other procurement files: the bidders' presence is
// recorded, and the appeal is not waived.
constexpr std::string_view kSim = "1";
constexpr std::string_view kNao = "2";

// These are the same part expressions HML uses, under this file's field names. It starts with a
// comma because escopoDasPropostas appends it after I.SUBEM.
std::string colunasDaProposta(const ParteDaProposta& p) {
    return ", " + lista(colunasDaChave()) + ", " + lista(documentoDoFornecedor("F")) + ", " + std::string(p.nroLote) +
           " AS nroLote, S.ITEMP AS nroItem, " + std::string(p.descricao) + " AS dscProdutoServico, " +
           std::string(kValorFinal) + " AS vlUnitario, " + std::string(p.quantidade) + " AS quantidade, " +
           std::string(p.unidade) + " AS unidade";
}

}  // namespace

constexpr LayoutArquivo kLayoutJGL{"JGL", Entrega::Mensal, 329, kRegistros};
static_assert(kLayoutJGL.consistente());

void JGL(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutJGL, g.ctx.nomeMensal("JGL"));
    // Unlike HML, nothing is added after the COMP condition. Record 10 therefore covers every
    // final proposal that the three parts select.
    const db::Sql selecao = homologadosNoMes(g.ctx, kLicitacoes);
    const db::DataSet propostas = g.db.SQL(escopoDasPropostas(colunasDaProposta, selecao, kOrdemDasPropostas));
    const db::DataSet descontos = g.db.Consulta(escopoDasPropostas(colunasDoDesconto, selecao, kOrdemDasPropostas));
    // processosDoMes yields one row per process of the month, in NUMLIC order. The extra column
    // starts with a comma because it is appended directly after the key list.
    const db::DataSet julgamentos = g.db.Consulta(processosDoMes(selecao, ", LI.DTREAL AS dtJulgamento"));
    // Both the proposal and the discount queries alias lot and item the same way, so this index
    // keyed on NUMLIC, CODIF, nroLote and nroItem finds each proposal's discounts.
    const db::DetailIndex descontosDaProposta = porProposta(descontos);
    for (const db::Row p : propostas) {
        g.arq.grava(kRegistro10, chaveDoProcesso(p) + Valores{p["tipoDocumento"], p["nroDocumento"],
                                                              nroLote(p["nroLote"]), p["nroItem"],
                                                              p["dscProdutoServico"], p["vlUnitario"],
                                                              p["quantidade"], p["unidade"]});
        for (const db::Row& d : descontosDaProposta.of(p)) g.arq.grava(kRegistroDoDesconto, desconto(d));
    }
    // Every process of the month is judged, with or without proposals.
    for (const db::Row j : julgamentos) {
        g.arq.grava(kRegistro30, chaveDoProcesso(j) + Valores{j["dtJulgamento"], kSim, kNao});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
