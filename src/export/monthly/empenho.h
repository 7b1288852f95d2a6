#pragma once
// The commitment ("empenho") as the court's expense files identify and describe it. Every
// file about commitments, liquidations and payments (EMP, ANL, EOC, LQD, ALQ, OPS, AOP, RSP,
// ...) begins its records with the commitment's budget classification and number, reads that
// classification in one of three ways depending on where the commitment comes from, and
// describes the creditor, the procurement and the person who signs alike. This header holds
// those pieces, once:
//
//   record blocks    kChaveDoEmpenho (positions 1-33), kChaveDaLiquidacao (1-76) and
//                    kChaveDoPagamento (1-60), with the functions that give their values
//                    from a query row whose columns carry the standard names;
//   origins          origemDoEmpenho: the select-list, unit join, condition, source of funds
//                    and economic classification of the year's budget, a carried-over
//                    commitment and an extra-budgetary one, over the query's own aliases;
//   creditor         colunasDoCredor / tipoCredor: the creditor's name, kind and document;
//   procurement      modalidadeCase (the modality code from its text), fundamentoLegal (the
//                    legal-basis code, with the whole roman numeral after "inciso"),
//                    textoDoFundamento, processoLicitatorio ("NNNNNN/YY");
//   signer           responsavelQueAssina: who signs commitments, liquidations or payments.
//
// A payment file, for instance, writes its key as
//
//   const Origem o = origemDoEmpenho(OrigemDoEmpenho::RestosAPagar, {"b", "c", "d", "e"});
//   db::Sql q = "select " + o.classificacao + ", b.nempg as NroEmpenho, a.ordpgseq as NroOP, " +
//               colunasDoCredor("g") + " from rateio_pagamento a inner join despes b on ... " +
//               o.juncaoDaUnidade + " where " + o.condicao + ...;
//   g.arq.grava(kRegistro10, chaveDoPagamento(linha) + Valores{...});

#include <optional>
#include <string>
#include <string_view>

#include "db/dataset.h"
#include "export/engine/generator.h"
#include "export/engine/layout.h"
#include "export/monthly/common.h"

namespace lurpa::exporter {

// ---- Record blocks -------------------------------------------------------------------------

// Positions 3 to 27 of every commitment record: programme, organ, unit, function, subfunction,
// project or activity and the expense element (category, group, modality, element, detail).
inline constexpr auto kClassificacaoDoEmpenho = std::to_array<Campo>({
    {"Código do Programa", Tipo::N, 4},
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Código da Função", Tipo::N, 2},
    {"Código da Subfunção", Tipo::N, 3},
    {"Número do Projeto/Atividade", Tipo::N, 4},
    {"Elemento de Despesa", Tipo::N, 8},
});

// Positions 3 to 33 of EMP, ANL and EOC: the classification and the commitment number.
inline constexpr auto kChaveDoEmpenho =
    junta(kClassificacaoDoEmpenho, std::to_array<Campo>({{"Número do Empenho", Tipo::N, 6, kChave}}));

// Positions 3 to 76 of LQD and ALQ: the classification, the original allocation of 2001 (always
// zeros), the commitment's number and date, the liquidation's number and date.
inline constexpr auto kChaveDaLiquidacao = junta(kClassificacaoDoEmpenho, std::to_array<Campo>({
                                                                              {"Dotação Original P2001", Tipo::N, 21},
                                                                              {"Número do Empenho", Tipo::N, 6, kChave},
                                                                              {"Data do Empenho", Tipo::DSBarra, 8},
                                                                              {"Número da Liquidação", Tipo::N, 6, kChave},
                                                                              {"Data da Liquidação", Tipo::DSBarra, 8},
                                                                          }));

// Positions 3 to 60 of the payment files: the classification, the original allocation of 2001,
// the commitment number and the payment order's number.
inline constexpr auto kChaveDoPagamento = junta(kClassificacaoDoEmpenho, std::to_array<Campo>({
                                                                             {"Dotação Original P2001", Tipo::N, 21},
                                                                             {"Número do Empenho", Tipo::N, 6, kChave},
                                                                             {"Número da Ordem de Pagamento", Tipo::N, 6, kChave},
                                                                         }));

// The values of the blocks from a row with the columns CodPrograma, CodOrgao, CodUnidade,
// CodFuncao, CodSubFuncao, nroProjativ and ElementoDespesa (origemDoEmpenho names them so),
// followed by:
//   chaveDoEmpenho     `numero` (nroEmpenho unless told)
//   chaveDaLiquidacao  nroEmpenho, dtEmpenho, nrLiquidacao, dtLiquidacao
//   chaveDoPagamento   NroEmpenho, `ordem` (NroOP unless told)
Valores classificacaoDoEmpenho(const db::Row& r);
Valores chaveDoEmpenho(const db::Row& r, std::string_view numero = "nroEmpenho");
Valores chaveDaLiquidacao(const db::Row& r);
Valores chaveDoPagamento(const db::Row& r, std::string_view ordem = "NroOP");

// ---- Origins -------------------------------------------------------------------------------

// Where a commitment comes from, told apart by its budget line.
enum class OrigemDoEmpenho {
    Orcamento,          // the year's budget: the line's EXTRA = 'N'
    RestosAPagar,       // carried over from an earlier year: the line's BALCO like '3211%'
    ExtraOrcamentaria,  // extra-budgetary: EXTRA = 'S' and BALCO not like '3211%'
};

// The aliases a query gives the commitment (DESPES), its budget line (DESDIS), the line's
// entity (TABEMPRESA) and the unit (TABUNIDADE) that origemDoEmpenho joins.
struct TabelasDoEmpenho {
    std::string_view empenho;
    std::string_view ficha;
    std::string_view entidade;
    std::string_view unidade;
};

// The SQL pieces of one origin over the query's aliases:
//   classificacao    the seven classification columns (CodPrograma ... ElementoDespesa), as
//                    varchar so that the origins can be united. The year's budget takes them
//                    from the budget line and the commitment; a carried-over commitment cuts
//                    them from its earlier-year texts (CFPRO_ANT 'FF.SSS.PPPP.AAAA': function
//                    1-2, subfunction 4-6, programme 8-11, action 13-16; CATEC_ANT
//                    'C.G.MM.EE.DD': characters 1, 3, 5-6, 8-9, 11-12); an extra-budgetary
//                    one has zero codes.
//   juncaoDaUnidade  the join of the unit: the budget line's (inner), the earlier year's
//                    CODLO_ANT (left), or the unit of the extra-budgetary account joined as
//                    `x` (left). Starts and ends with a blank.
//   condicao         the budget line's condition of the origin, without "and".
//   fonte            fongrupo, foncodigo, vingrupo: the budget line's group and code or the
//                    carried-over FRG and FRC, or the extra-budgetary account's, and the link.
//   catec            the economic classification text ("3.1..." is personnel).
struct Origem {
    std::string classificacao;
    std::string juncaoDaUnidade;
    std::string condicao;
    std::string fonte;
    std::string catec;
};
Origem origemDoEmpenho(OrigemDoEmpenho origem, const TabelasDoEmpenho& t);

// The earlier-year budget allocation of a carried-over commitment (`empenho`, a DESPES alias)
// as the 23 digits the court knows it by, one SQL expression: programme (4), the court code of
// its earlier-year unit (`unidade`, a TABUNIDADE alias, left joined) in two digits ("00" without
// one), function (2), subfunction (3), action (4) and element (8), cut as RestosAPagar cuts
// them. Null when the commitment has no earlier-year classification.
std::string dotacaoDoAnoAnterior(std::string_view empenho, std::string_view unidade);

// ---- Creditor ------------------------------------------------------------------------------

// The creditor's kind as the court numbers it.
enum class TipoCredor { Nenhum = 0, PessoaFisica = 1, PessoaJuridica = 2, Estrangeiro = 3 };

// The creditor (DESFOR under `f`) as three columns: NomeCredor, TipoCredor ('3' foreign, '2'
// a company (CODTIP '01'), '1' a person (CODTIP '02'), null otherwise) and CPFCNPJ (the
// foreign document of a foreigner, else INSMF). No leading or trailing comma.
std::string colunasDoCredor(std::string_view f);

// TipoCredor as the records write it: "0" when empty, else the number as an integer.
std::string tipoCredor(const db::Field& tipo);

// ---- Procurement ---------------------------------------------------------------------------

// The court's procurement modality of a modality text (`texto`, an SQL expression) as one SQL
// CASE, first match of its upper-case text wins: OUTRO "00"; CONVITE "03", of works "04";
// TOMADA "05" / "06"; CONCORR "07" / "08"; LEILÃO "09"; DISPENSA "10"; INEXIG "11";
// CONCURSO "12"; PREGÃO "13"; anything else null. Works: `obra` (the procurement's OBRA
// column, left joined) = 'S'.
std::string modalidadeCase(std::string_view texto, std::string_view obra);

// True for a dispensation's or an inexigibility's modality text.
bool dispensaOuInexigibilidade(std::string_view modalidade);

// The roman numeral of the item that follows the word "inciso" (any letter case) in an
// article-and-item text ("Art. 24, inciso XXII - ..." gives "XXII"); empty when there is none.
std::string numeralDoInciso(std::string_view artigoInciso);

// The legal-basis code of a commitment or contract: its own code (`proprio`) when its
// modality text is a dispensation or an inexigibility and the code is not blank; else the
// code of its procurement register, by the register's modality text and the item of
// `artigoInciso` (a dispensation's items I to XXXI as 1 to 31, those the law lists; an
// inexigibility's items I, II, III as 71, 72, 73 and its caput as 79); else "0".
std::string fundamentoLegal(std::string_view modalidade, std::string_view proprio,
                            std::string_view modalidadeDoCadastro, std::string_view artigoInciso);

// The legal text of a dispensation's or inexigibility's code (modality "10" or "11"), found
// by the code in two digits ("2" and "02" alike); empty for any other modality or code.
std::string textoDoFundamento(std::string_view modalidade, std::string_view fundamento);

// A procurement process written "NNNNNN/YY" (separaProcesso); nullopt when the text is empty
// or begins with a blank.
std::optional<ProcessoLicitatorio> processoLicitatorio(std::string_view proclic);

// ---- The month's commitments of the year's budget -------------------------------------------

// EMP, ANL and EOC read the commitments (a) of the year's budget lines (b) with the line's
// entity (c) and unit (d): the tables, the classification columns and the conditions "dated
// in the reference month, on a budgetary line of the run's entity".
inline constexpr std::string_view kEmpenhosDoOrcamento =
    "from despes a inner join desdis b on b.ficha = a.ficha inner join tabempresa c on c.empresa = b.empresa "
    "inner join tabunidade d on d.codlo = b.codlo ";
std::string classificacaoDoOrcamento();
db::Sql empenhosDoMes(const RunContext& ctx);
// The commitment kinds the court calls commitments (ordinary, global, estimated, advance).
inline constexpr std::string_view kTiposDeEmpenho = "('OR','GL','ES','AD')";

// ---- Signer --------------------------------------------------------------------------------

// What a responsible person signs: the RESPONSAVEIS flags RESP_EMP, RESP_LIQ and RESP_PAG.
enum class Assinatura { Empenho, Liquidacao, Pagamento };

struct Responsavel {
    std::string cpf;
    std::string nome;
};

// The run entity's first person (by registration) with the flag whose term covers the
// reference month; empty texts when there is none.
Responsavel responsavelQueAssina(Geracao& g, Assinatura assinatura);

}  // namespace lurpa::exporter
