#pragma once
// What the procurement files share (ABL, RPL, HBL, JGL, HML, PRL, ARP, DSI): which processes
// a month reports, the process key at the head of their records, the three-part scope of the
// items of a process and of its final proposals, the budget classification, the court's code
// of a modality, the supplier's document and the bidder's certificates.
//
// Every query of these files selects the process id (column NUMLIC), and a file finds the
// detail rows of a master row by it (db::DetailIndex): the rows of one process, whatever its
// court codes read. The narrowing pieces below are the only ones the files use.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/dataset.h"
#include "db/detail_index.h"
#include "db/sql.h"
#include "export/engine/generator.h"
#include "export/engine/layout.h"
#include "export/engine/run_context.h"

namespace lurpa::exporter::licitacao {

// ---- Selection ---------------------------------------------------------------------------
// A process is reported in the month of its homologation (LI.DTHOM), when it is concluded
// (LI.COMP = '3') and belongs to the run's entity. The modalities decide which file reports
// it; every query names the process LA (CADLICITACAO), LI (CADLIC) and T (its TABEMPRESA).

// Every modality but the waivers and the non-requirement: ABL, RPL, HBL, JGL, HML, PRL.
inline constexpr std::string_view kLicitacoes =
    "(LA.MODLIC <> 'DI01' AND LA.MODLIC <> 'DI02' AND LA.MODLIC <> 'IN01') ";
// Adhesions to another body's price record: ARP.
inline constexpr std::string_view kAdesoes =
    "((LA.MODLIC = 'CON4') OR (LA.MODLIC = 'CON7') OR (LA.MODLIC = 'PP01') OR (LA.MODLIC = 'PE01')) "
    "AND (COALESCE(LI.REGISTROPRECO, 'N') = 'S') AND (COALESCE(LI.CARONA, 'N') = 'S') ";
// Waivers and non-requirement: DSI.
inline constexpr std::string_view kDispensas =
    "((LA.MODLIC = 'DI01') OR (LA.MODLIC = 'DI02') OR (LA.MODLIC = 'IN01')) ";
// The extra condition of the winners' rows (HML, and the winners of ARP and DSI).
inline constexpr std::string_view kVencedores = "AND I.SUBEM = 1 ";

// The condition that closes a WHERE clause: `modalidades`, "AND LI.COMP = '3' ",
// `depoisDoComp`, then the month, year and entity of the run, each bound. Ends with a blank.
db::Sql homologadosNoMes(const RunContext& ctx, std::string_view modalidades, std::string_view depoisDoComp = {});

// ---- Narrowing ---------------------------------------------------------------------------
// A detail row belongs to a process (its NUMLIC), to a bidder of a process (NUMLIC and the
// supplier's CODIF), to an item of a process (NUMLIC and the nroLote and nroItem the records
// write, as read) or to a bidder's proposal for an item (all four). Each index groups a
// detail data set once by its parent's columns, which the parent rows carry by the same names.
db::DetailIndex porProcesso(const db::DataSet& detalhe);
db::DetailIndex porLicitante(const db::DataSet& detalhe);
db::DetailIndex porItem(const db::DataSet& detalhe);
db::DetailIndex porProposta(const db::DataSet& detalhe);

// ---- Columns -----------------------------------------------------------------------------

// A select-list column: its SQL expression and its name.
struct Coluna {
    std::string expressao;
    std::string nome;
};
using Colunas = std::vector<Coluna>;

// "expr AS nome, expr AS nome" (no leading or trailing comma).
std::string lista(const Colunas& colunas);
// "nome, nome"
std::string nomes(const Colunas& colunas);

// The court's unit of a process: the unit code of the cost centre of its lowest-numbered item
// whose cost centre belongs to a unit. `unidadeDoProcesso()` joins it as UP.CODAUDESP on the
// process LI; every FROM that selects the key has it after its joins.
std::string unidadeDoProcesso();
inline constexpr std::string_view kCodOrgao = "T.CODAUDESP";
inline constexpr std::string_view kCodUnidade = "UP.CODAUDESP";

// The process key of ABL, RPL, HBL, JGL, HML and PRL: organ, unit, year and process number.
inline constexpr auto kChaveDoProcesso = std::to_array<Campo>({
    {"codOrgao", Tipo::N, 2},
    {"codUnidade", Tipo::N, 2},
    {"exercicioLicitacao", Tipo::N, 4},
    {"nroProcessoLicitatorio", Tipo::N, 12},
});
const Colunas& colunasDaChave();
// The key's values; the process number without a year typed after a slash (separaProcesso).
Valores chaveDoProcesso(const db::Row& r);

// The processes `selecao` picks, in process order: NUMLIC, the process key and `colunas`
// (select-list items after a comma, over LA, LI and T; may be empty).
db::Sql processosDoMes(const db::Sql& selecao, std::string_view colunas = {});

// The last session of every process, as a derived table (NUMLIC, SESSAO).
inline constexpr std::string_view kUltimaSessao =
    "(SELECT A.NUMLIC, MAX(A.SESSAO) AS SESSAO FROM CADLIC_SESSAO A GROUP BY A.NUMLIC)";

// The first publication of the process LI (lowest CODPUBL), of any kind or only among those
// marked as the call for bids, joined as PUB (DTPUB, TIPOPUBL).
std::string primeiraPublicacao(bool soEdital);

// The lot as the records write it: four digits, zeros on the left.
std::string nroLote(const db::Field& lote);

// The court's modality code of LA.MODLIC ("1" invitation, ... "7" auction of goods; "0" any
// other).
std::string codModalidadeLicita(std::string_view modlic);

// The supplier's document under the DESFOR alias `f`: tipoDocumento '2' for a company
// (CODTIP '01'), '1' for a natural person ('02'), '3' for a foreigner; nroDocumento the INSMF
// of the first two, the foreign document of the third.
Colunas documentoDoFornecedor(std::string_view f, std::string_view sufixo = {});

// The persons responsible for the phases of the processes (RESPFASELIC FL), registered as
// natural persons (DESFOR F with CODTIP '02'): NUMLIC, `chave`, tipoResponsabilidade (the
// number the phase's name begins with) and F's INSMF, NOMEFOR, CARGO, ENDER, BAIRRO, CEPCI,
// UF, CEP, TELEF, EMAIL. RPL and DSI.
db::Sql responsaveisDasFases(const Colunas& chave, const db::Sql& selecao);

// ---- The bidder's certificates -----------------------------------------------------------
// The INSS, FGTS and labour-debt ("NEGATIVA") certificates the bidder FL (PROLICS) presented
// in its session: of each kind the one with the lowest code. Number, issue and end of
// validity of each, nine columns.
std::string juncaoDasCertidoes();
const Colunas& colunasDasCertidoes();
Valores certidoes(const db::Row& r);
// HBL writes the numbers as digits, DSI as texts.
inline constexpr auto kCertidoesEmDigitos = std::to_array<Campo>({
    {"nroCertidaoRegularidadeINSS", Tipo::N, 20},
    {"dtEmissaoCertidaoRegularidadeINSS", Tipo::DSBarra, 8},
    {"dtValidadeCertidaoRegularidadeINSS", Tipo::DSBarra, 8},
    {"nroCertidaoRegularidadeFGTS", Tipo::N, 30},
    {"dtEmissaoCertidaoRegularidadeFGTS", Tipo::DSBarra, 8},
    {"dtValidadeCertidaoRegularidadeFGTS", Tipo::DSBarra, 8},
    {"nroCNDT", Tipo::N, 15},
    {"dtEmissaoCNDT", Tipo::DSBarra, 8},
    {"dtValidadeCNDT", Tipo::DSBarra, 8},
});
inline constexpr auto kCertidoesEmTexto = std::to_array<Campo>({
    {"nroCertidaoRegulaINSS", Tipo::S, 20},
    {"dtEmissaoCertidaoRegulaINSS", Tipo::DSBarra, 8},
    {"dtValidadeCertidaoRegulaINSS", Tipo::DSBarra, 8},
    {"nroCertidaoRegulaFGTS", Tipo::S, 30},
    {"dtEmissaoCertidaoRegulaFGTS", Tipo::DSBarra, 8},
    {"dtValidadeCertidaoRegulaFGTS", Tipo::DSBarra, 8},
    {"nroCNDT", Tipo::S, 15},
    {"dtEmissaoCNDT", Tipo::DSBarra, 8},
    {"dtValidadeCNDT", Tipo::DSBarra, 8},
});

// ---- The items of a process --------------------------------------------------------------
// What the last session of a process handled, in three parts: the whole process (a global
// criterion and a status row with neither item nor lot: one row per item of the process,
// valued at the whole process), a lot (a global criterion and a status row of a lot: the
// lot's items, valued at the lot) and an item (any other criterion and a status row of an
// item: the item at its estimated value).
struct ParteDoEscopo {
    std::string_view tipo;       // 'GLOBAL', 'LOTE', 'ITEM'
    std::string_view juncao;     // the part's condition on joining CADPRO_STATUS S
    std::string_view condicao;   // the part's condition
    std::string_view nroLote;    // the expressions of the part's columns
    std::string_view dscItem;
    std::string_view valor;
    std::string_view quantidade;
    std::string_view unidade;
    std::string_view totais;     // the join that brings the part's value
};
extern const ParteDoEscopo kPartesDoEscopo[3];

// The first quotation date of the item I, as a column expression.
inline constexpr std::string_view kDtCotacao = "COT.DTORC";

// The union of the three parts over the items I (CADPROLIC) of the last session's status
// rows S, each part "SELECT DISTINCT 'TIPO' AS TIPO, S.NUMLIC, S.SESSAO, LI.EMPRESA,
// LI.PROCLIC" followed by `colunas(part)` (beginning with a comma), the tables P (CADEST),
// M (CADUNIMEDIDA), LO (CADLOTELIC), T and UP joined, `juncaoExtra` after the status rows,
// and the part's condition with `selecao`. Ordered by `ordem`, names of the union's columns.
db::Sql escopoDeItens(const std::function<std::string(const ParteDoEscopo&)>& colunas, const db::Sql& selecao,
                      std::string_view ordem, std::string_view juncaoExtra = {});

// ---- The final proposals -----------------------------------------------------------------
// The final proposal I (CADPRO_FINAL) of each bidder F (DESFOR, through PROLICS FL) and item
// of the proposal CP (CADPRO_PROPOSTA) and status row S of its last session, in the same three
// parts; ILIC is the process item of the status row.
struct ParteDaProposta {
    std::string_view tipo;
    std::string_view condicao;
    std::string_view juncaoDoLote;  // how LO (CADLOTELIC) is joined
    std::string_view nroLote;
    std::string_view descricao;
    std::string_view quantidade;
    std::string_view unidade;
};
extern const ParteDaProposta kPartesDaProposta[3];
// The order of the final proposals: process, session, bidder, lot and item.
inline constexpr std::string_view kOrdemDasPropostas = "NUMLIC, SESSAO, CODIF, NROLOTE, NROITEM";
inline constexpr std::string_view kValorFinal = "COALESCE(I.VAUNF, 0)";
inline constexpr std::string_view kDescontoFinal = "COALESCE(I.PERCF, 0)";

// Record 20 of JGL and HML: the discount of a bidder's final proposal for a lot and item,
// with its decimals and without its sign (a discount stored as -3 is written as 3,00).
inline constexpr auto kCamposDoDesconto = junta(kChaveDoProcesso, std::to_array<Campo>({
                                                                      {"tipoDocumento", Tipo::N, 1},
                                                                      {"nroDocumento", Tipo::N, 14},
                                                                      {"nroLote", Tipo::N, 4},
                                                                      {"nroItem", Tipo::N, 4},
                                                                      {"percDesconto", Tipo::V, 13},
                                                                      brancos(265),
                                                                  }));
inline constexpr Registro kRegistroDoDesconto{"20", kCamposDoDesconto};
static_assert(kRegistroDoDesconto.largura() == 329);
// The columns of record 20 of a part of the final-proposal scope, F the bidder, and its values.
std::string colunasDoDesconto(const ParteDaProposta& p);
Valores desconto(const db::Row& d);

// Each part "SELECT DISTINCT 'TIPO' AS TIPO, S.NUMLIC, S.SESSAO, LI.EMPRESA, LI.PROCLIC,
// I.CODIF, I.SUBEM" followed by `colunas(part)`, `juncaoExtra` after the joins, the part's
// condition and `selecao`; ordered by `ordem`.
db::Sql escopoDasPropostas(const std::function<std::string(const ParteDaProposta&)>& colunas,
                           const db::Sql& selecao, std::string_view ordem, std::string_view juncaoExtra = {});

// ---- Budget classification ---------------------------------------------------------------
// The budget lines the quotations of the process's items are charged to, summed by process,
// `chave` and classification: codFuncao, codSubfuncao, codPrograma, naturezaAcao,
// nroProjAtiv, elementoDespesa, subElemento, codFonteRecurso and the sum named `valor`.
db::Sql classificacaoOrcamentaria(const Colunas& chave, const db::Sql& selecao, std::string_view valor);
inline constexpr auto kClassificacao = std::to_array<Campo>({
    {"codFuncao", Tipo::N, 2},
    {"codSubfuncao", Tipo::N, 3},
    {"codPrograma", Tipo::N, 4},
    {"naturezaAcao", Tipo::N, 1},
    {"nroProjAtiv", Tipo::N, 3},
    {"elementoDespesa", Tipo::N, 6},
    {"subElemento", Tipo::N, 2},
    {"codFonteRecurso", Tipo::N, 6},
});
Valores classificacao(const db::Row& r);

}  // namespace lurpa::exporter::licitacao
