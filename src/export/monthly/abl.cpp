// ABL: the opening of each bidding process homologated in the month (record 10), the items
// its last session handled (record 11, each followed by its value, record 12) and the budget
// lines its quotations are charged to (record 13).

#include "base/funcoes.h"
#include "export/monthly/licitacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

using namespace licitacao;

// The fields of record 10 after the process key, in the order ABL passes its values. They span
// 1006 positions in all: 1+10+1 plus four dates of 8, then 1+1+500+1+3+250+1+4+100+100+1. Records
// 11 and 12 also reach 1006 after the key, so all three meet the same width assertion.
constexpr auto kCampos10 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"codModalidadeLicita", Tipo::N, 1},
                                                       {"nroModalidade", Tipo::N, 10},
                                                       {"naturezaProcedimento", Tipo::N, 1},
                                                       {"dtAbertura", Tipo::DSBarra, 8},
                                                       {"dtEditalConvite", Tipo::DSBarra, 8},
                                                       {"dtPublicacaoEditalDO", Tipo::DSBarra, 8},
                                                       {"dtRecebimentoDoc", Tipo::DSBarra, 8},
                                                       {"tipoLicitacao", Tipo::N, 1},
                                                       {"naturezaObjeto", Tipo::N, 1},
                                                       {"Objeto", Tipo::S, 500},
                                                       {"regimeExecucaoObras", Tipo::N, 1},
                                                       {"nroConvidado", Tipo::N, 3},
                                                       {"clausulaProrrogacao", Tipo::S, 250},
                                                       {"unidadeMedidaPrazo", Tipo::N, 1},
                                                       {"prazoExecucao", Tipo::N, 4},
                                                       {"formaPagamento", Tipo::S, 100},
                                                       {"criterioAceitabilidade", Tipo::S, 100},
                                                       {"descontoTabela", Tipo::N, 1},
                                                   }));
// Record 11: an item of the process. The blank run of 699 pads it to the common width.
// vlMinAlienBens is always written as "0" by ABL.
constexpr auto kCampos11 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"nroLote", Tipo::N, 4},
                                                       {"nroItem", Tipo::N, 4},
                                                       {"dtCotacao", Tipo::DSBarra, 8},
                                                       {"dscItem", Tipo::S, 250},
                                                       {"vlCotPrecosUnitario", Tipo::V, 13},
                                                       {"quantidade", Tipo::V, 13},
                                                       {"unidade", Tipo::N, 2},
                                                       {"vlMinAlienBens", Tipo::V, 13},
                                                       brancos(699),
                                                   }));
// Record 12: the value of an item, with the lot, item and description again and 735 blanks. It has
// no quotation date, although colunasDoValor selects one.
constexpr auto kCampos12 = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                       {"nroLote", Tipo::N, 4},
                                                       {"nroItem", Tipo::N, 4},
                                                       {"dscItem", Tipo::S, 250},
                                                       {"vlItem", Tipo::V, 13},
                                                       brancos(735),
                                                   }));
// Record 13: a budget line. After the key, 13 value positions plus 966 blanks give 979. For the
// width assertion to hold, kClassificacao must fill the remaining 27 of the 1006.
constexpr auto kCampos13 = junta(kChaveDoProcesso, kClassificacao,
                                 std::to_array<Campo>({{"vlRecurso", Tipo::V, 13}, brancos(966)}));
// Each record is identified by its two-character code followed by its field list.
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistro13{"13", kCampos13};
// Every record must match the 1034 declared for the layout. Changing a field's width without
// changing its blank run makes the build fail here.
static_assert(kRegistro10.largura() == 1034);
static_assert(kRegistro11.largura() == 1034);
static_assert(kRegistro12.largura() == 1034);
static_assert(kRegistro13.largura() == 1034);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12, kRegistro13};

// The regime of execution of a works contract, by the purchasing module's text.
std::string regimeExecucaoObras(std::string_view tipoExecucao) {
    // Pairs the purchasing module's text with the court's code.
    struct Regime {
        std::string_view texto;
        std::string_view codigo;
    };
    // The codes are not in table order; each text maps to its own code.
    static constexpr Regime kRegimes[] = {
        {"Execução Direta", "5"},
        {"Empreitada por Preço Global", "1"},
        {"Empreitada por Preço Unitário", "2"},
        {"Tarefa", "4"},
        {"Empreitada Integral", "3"},
    };
    // An exact comparison, so case and accents must match the stored text.
    for (const Regime& r : kRegimes) {
        if (r.texto == tipoExecucao) return std::string(r.codigo);
    }
    // "0" covers both an unknown text and an empty one. The text is empty when the process has no
    // item, because the left join in processos then finds none.
    return "0";
}

// One row per process homologated in the month, ordered by NUMLIC, which is the order record 10 is
// written in. The selection uses the same homologadosNoMes filter that ABL passes to the item,
// value and budget queries.
db::Sql processos(const RunContext& ctx) {
    // In naturezaProcedimento, price registration wins over public call: with both flags 'S' the
    // result is '2'. nroConvidado counts PROLICS rows only for CCO2 and CCO5. It is 0 for other
    // modalities and when a process has no rows there. TIPOEXECUCAO comes from the item with the
    // lowest ITEM number, so one regime stands for the whole process.
    return "SELECT LA.NUMLIC, " + lista(colunasDaChave()) +
           ", LA.MODLIC, LA.LICITACAO AS nroModalidade, "
           "CASE WHEN LI.REGISTROPRECO = 'S' THEN '2' WHEN LI.CHAMADAPUB = 'S' THEN '3' ELSE '1' END "
           "AS naturezaProcedimento, "
           "LI.DTENV AS dtAbertura, LI.DATAE AS dtEditalConvite, PUB.DTPUB AS dtPublicacaoEditalDO, "
           "CASE WHEN LI.DISCR7 IN ('Menor Preco Unitario', 'Menor Preco Global') THEN '1' "
           "WHEN LI.DISCR7 IN ('Melhor Tecnica', 'Melhor Tecnica Global') THEN '2' "
           "WHEN LI.DISCR7 IN ('Tecnica e Preco', 'Tecnica e Preco Global') THEN '3' "
           "WHEN LI.DISCR7 IN ('Maior Desconto', 'Maior Desconto Global', 'Menor Acrescimo', "
           "'Menor Acrescimo Global', 'Maior Preco Unitario', 'Maior Preco Global') THEN '4' "
           "ELSE '0' END AS tipoLicitacao, "
           "CASE WHEN LI.OBRA = 'S' THEN '1' ELSE '2' END AS naturezaObjeto, LI.DISCR AS Objeto, "
           "RX.TIPOEXECUCAO, "
           "CASE WHEN LA.MODLIC IN ('CCO2', 'CCO5') THEN COALESCE(PC.QTD, 0) ELSE 0 END AS nroConvidado, "
           "CASE WHEN LI.PRAZOEXTP = 'M' THEN '2' ELSE '1' END AS unidadeMedidaPrazo, "
           "LI.PRAZOEX AS prazoExecucao, LI.DISCR9 AS formaPagamento, LI.DISCR7 AS criterioAceitabilidade "
           "FROM CADLICITACAO LA INNER JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA" +
           unidadeDoProcesso() +
           primeiraPublicacao(true) +
           // the regime of execution of the lowest-numbered item
           "LEFT JOIN (SELECT X.NUMLIC, MIN(X.ITEM) AS ITEM FROM CADPROLIC X GROUP BY X.NUMLIC) PI "
           "ON PI.NUMLIC = LI.NUMLIC "
           "LEFT JOIN CADPROLIC RX ON RX.NUMLIC = PI.NUMLIC AND RX.ITEM = PI.ITEM "
           "LEFT JOIN (SELECT F.NUMLIC, COUNT(*) AS QTD FROM PROLICS F GROUP BY F.NUMLIC) PC "
           "ON PC.NUMLIC = LI.NUMLIC "
           "WHERE " +
           homologadosNoMes(ctx, kLicitacoes) + "ORDER BY LA.NUMLIC ";
}

// The order of both the item query and the value query.
constexpr std::string_view kOrdemDosItens = "NUMLIC, SESSAO, NROLOTE, NROITEM";

// Builds the record 11 columns from the part's column expressions, with the key columns first. The
// string opens with a comma, so it must follow at least one column of the select list it is placed
// into.
std::string colunasDoItem(const ParteDoEscopo& p) {
    return ", " + lista(colunasDaChave()) + ", " + std::string(p.nroLote) + " AS nroLote, S.ITEMP AS nroItem, " +
           std::string(kDtCotacao) + " AS dtCotacao, " + std::string(p.dscItem) + " AS dscItem, " +
           std::string(p.valor) + " AS vlCotPrecosUnitario, " + std::string(p.quantidade) + " AS quantidade, " +
           std::string(p.unidade) + " AS unidade";
}

// The same key, lot, item and description as colunasDoItem, but the part's value is named vlItem
// for record 12.
std::string colunasDoValor(const ParteDoEscopo& p) {
    return ", " + lista(colunasDaChave()) + ", " + std::string(p.nroLote) + " AS nroLote, S.ITEMP AS nroItem, " +
           std::string(kDtCotacao) + " AS dtCotacao, " + std::string(p.dscItem) + " AS dscItem, " +
           std::string(p.valor) + " AS vlItem";
}

// The call for bids must have been published: its date is the court's start of the process.
void confereEdital(Geracao& g, const db::Row& r) {
    // A non-empty date needs no message.
    if (!Empty(r["dtPublicacaoEditalDO"].asString())) return;
    // Only logs an error with directions to mark the publication as the call for bids. The
    // process's records are still written. The directions name the process as its number, a slash
    // and the last two characters of its exercise.
    g.loga("M.ABL.0010", "Data de publicação do edital no Diário Oficial inválida", "E",
           "Campo \"Edital\" não foi selecionado!",
           "Entre no Módulo Compras, no menu clique em Licitação > Fase da Licitação > Cadastro da Licitação e "
           "Localize a licitação de nº " +
               r["nroProcessoLicitatorio"].asString() + "/" + Right(r["exercicioLicitacao"].asString(), 2) +
               " depois de localizada, clique no botão Fases > Publicações > Listagem, "
               "Seleciona a publicação e marque a opção Edital.");
}

}  // namespace

// The layout's width of 1034 is the one each record is asserted against above.
constexpr LayoutArquivo kLayoutABL{"ABL", Entrega::Mensal, 1034, kRegistros};
static_assert(kLayoutABL.consistente());

void ABL(Geracao& g) {
    // The file is opened before any query runs and closed only after every process is written.
    g.arq.Criar_Arquivo(kLayoutABL, g.ctx.nomeMensal("ABL"));
    // Kept apart so that items, values and budget lines are drawn from the same processes as
    // record 10.
    const db::Sql selecao = homologadosNoMes(g.ctx, kLicitacoes);
    const db::DataSet processosDoMes = g.db.SQL(processos(g.ctx));
    const db::DataSet itens = g.db.Consulta(escopoDeItens(colunasDoItem, selecao, kOrdemDosItens));
    const db::DataSet valores = g.db.Consulta(escopoDeItens(colunasDoValor, selecao, kOrdemDosItens));
    const db::DataSet orcamento = g.db.Consulta(classificacaoOrcamentaria(colunasDaChave(), selecao, "vlRecurso"));
    // Items and budget lines are grouped by process, and values by item, so each loop below reads
    // only its parent's rows.
    const db::DetailIndex itensDoProcesso = porProcesso(itens);
    const db::DetailIndex valoresDoItem = porItem(valores);
    const db::DetailIndex orcamentoDoProcesso = porProcesso(orcamento);

    // Computed once, because every record 10 carries the same text.
    const std::string clausulaProrrogacao = SemAcentos("Não");
    for (const db::Row p : processosDoMes) {
        // The check never skips a process; a process without a publication date still gets its
        // records.
        confereEdital(g, p);
        // dtAbertura fills both the opening date and the document receipt date. descontoTabela is
        // always "1".
        g.arq.grava(kRegistro10,
                    chaveDoProcesso(p) +
                        Valores{codModalidadeLicita(p["MODLIC"].asString()), p["nroModalidade"],
                                p["naturezaProcedimento"], p["dtAbertura"], p["dtEditalConvite"],
                                p["dtPublicacaoEditalDO"], p["dtAbertura"], p["tipoLicitacao"], p["naturezaObjeto"],
                                SemAcentos(p["Objeto"].asString()),
                                regimeExecucaoObras(p["TIPOEXECUCAO"].asString()), p["nroConvidado"],
                                clausulaProrrogacao, p["unidadeMedidaPrazo"], p["prazoExecucao"],
                                p["formaPagamento"], p["criterioAceitabilidade"], "1"});
        // A process with no items writes no record 11 or 12. Each item's values follow it
        // directly.
        for (const db::Row& i : itensDoProcesso.of(p)) {
            g.arq.grava(kRegistro11, chaveDoProcesso(i) + Valores{nroLote(i["nroLote"]), i["nroItem"],
                                                                  i["dtCotacao"], SemAcentos(i["dscItem"].asString()),
                                                                  i["vlCotPrecosUnitario"], i["quantidade"],
                                                                  i["unidade"], "0"});
            for (const db::Row& v : valoresDoItem.of(i)) {
                g.arq.grava(kRegistro12, chaveDoProcesso(v) + Valores{nroLote(v["nroLote"]), v["nroItem"],
                                                                      SemAcentos(v["dscItem"].asString()), v["vlItem"]});
            }
        }
        // The budget lines come after all items of the process, so a process's records stay
        // together as 10, then 11/12 pairs, then 13.
        for (const db::Row& o : orcamentoDoProcesso.of(p)) {
            g.arq.grava(kRegistro13, chaveDoProcesso(o) + classificacao(o) + Valores{o["vlRecurso"]});
        }
    }
    // Closes the file even when no process was found, leaving it with no records written by this
    // function.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
