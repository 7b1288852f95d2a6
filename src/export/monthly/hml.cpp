// HML: the homologation of the bidding processes homologated in the month: the winning
// proposals (record 10), each with its discount (record 20), then the homologation and award
// dates per winner (record 30).

#include "export/monthly/licitacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

using namespace licitacao;

// After the key these fields take 301 characters (1, 14, 4, 4, 250, 13, 2 and 13). Record 30
// reaches the same 301 with its 270 blanks, so both records are 329 wide.
constexpr auto kCampos10 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"tipoDocumento", Tipo::N, 1},
                                                       {"nroDocumento", Tipo::N, 14},
                                                       {"nroLote", Tipo::N, 4},
                                                       {"nroItem", Tipo::N, 4},
                                                       {"dscItem", Tipo::S, 250},
                                                       {"quantidade", Tipo::V, 13},
                                                       {"unidade", Tipo::N, 2},
                                                       {"vlUnitarioHomologacao", Tipo::V, 13},
                                                   }));
constexpr auto kCampos30 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"tipoDocumento", Tipo::N, 1},
                                                       {"nroDocumento", Tipo::N, 14},
                                                       {"dtHomologacao", Tipo::DSBarra, 8},
                                                       {"dtAdjudicacao", Tipo::DSBarra, 8},
                                                       brancos(270),
                                                   }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro30{"30", kCampos30};
static_assert(kRegistro10.largura() == 329);
static_assert(kRegistro30.largura() == 329);
// kRegistroDoDesconto is the discount record shared with JGL, and desconto fills it.
constexpr Registro kRegistros[] = {kRegistro10, kRegistroDoDesconto, kRegistro30};

// escopoDasPropostas appends this right after I.SUBEM, so it starts with a comma. Each part
// supplies its own lot, description, quantity and unit expressions, while the homologated unit
// value is kValorFinal in all three parts.
std::string colunasDaProposta(const ParteDaProposta& p) {
    return ", " + lista(colunasDaChave()) + ", " + lista(documentoDoFornecedor("F")) + ", " + std::string(p.nroLote) +
           " AS nroLote, S.ITEMP AS nroItem, " + std::string(p.descricao) + " AS dscItem, " +
           std::string(p.quantidade) + " AS quantidade, " + std::string(p.unidade) + " AS unidade, " +
           std::string(kValorFinal) + " AS vlUnitarioHomologacao";
}

// A price record is homologated without an award.
std::string colunasDaHomologacao(const ParteDaProposta&) {
    // Only the key, document and dates are selected. DISTINCT therefore folds a winner's items
    // into one row unless TIPO, SESSAO, EMPRESA, PROCLIC or SUBEM differ between them.
    return ", " + lista(colunasDaChave()) + ", " + lista(documentoDoFornecedor("F")) +
           ", LI.DTHOM AS dtHomologacao, "
           "CASE WHEN LI.REGISTROPRECO = 'S' THEN NULL ELSE LI.DTADJ END AS dtAdjudicacao";
}

}  // namespace

constexpr LayoutArquivo kLayoutHML{"HML", Entrega::Mensal, 329, kRegistros};
static_assert(kLayoutHML.consistente());

void HML(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutHML, g.ctx.nomeMensal("HML"));
    // This is the month and entity selection the other files use, with kVencedores appended after
    // the COMP condition. All three queries below are narrowed by it.
    const db::Sql selecao = homologadosNoMes(g.ctx, kLicitacoes, kVencedores);
    const db::DataSet propostas = g.db.SQL(escopoDasPropostas(colunasDaProposta, selecao, kOrdemDasPropostas));
    // The discounts come from the same three parts, selection and order as the proposals.
    // porProposta can then match each discount to its proposal by NUMLIC, CODIF, nroLote and
    // nroItem.
    const db::DataSet descontos = g.db.Consulta(escopoDasPropostas(colunasDoDesconto, selecao, kOrdemDasPropostas));
    const db::DataSet homologacoes =
        g.db.Consulta(escopoDasPropostas(colunasDaHomologacao, selecao, "NUMLIC, SESSAO, CODIF"));
    const db::DetailIndex descontosDaProposta = porProposta(descontos);
    for (const db::Row p : propostas) {
        g.arq.grava(kRegistro10, chaveDoProcesso(p) + Valores{p["tipoDocumento"], p["nroDocumento"],
                                                              nroLote(p["nroLote"]), p["nroItem"], p["dscItem"],
                                                              p["quantidade"], p["unidade"],
                                                              p["vlUnitarioHomologacao"]});
        // A proposal's discounts are written directly after its record 10. The record 30s come
        // only after all proposals.
        for (const db::Row& d : descontosDaProposta.of(p)) g.arq.grava(kRegistroDoDesconto, desconto(d));
    }
    // Records 30 follow in NUMLIC, SESSAO, CODIF order, one per distinct row described above.
    for (const db::Row h : homologacoes) {
        g.arq.grava(kRegistro30, chaveDoProcesso(h) + Valores{h["tipoDocumento"], h["nroDocumento"],
                                                              h["dtHomologacao"], h["dtAdjudicacao"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
