// ARP: the adhesions to another body's price-registration record homologated in the month:
// the adhesion (record 10), the items quoted (record 11) each followed by the winning
// proposals adhered to (record 12), and the winners' discounts (record 20).

#include "base/date.h"
#include "base/funcoes.h"
#include "base/utf8.h"
#include "db/detail_index.h"
#include "export/monthly/common.h"
#include "export/monthly/licitacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

using namespace licitacao;

// The adhesion key at the head of every record: organ, unit, the adhesion's process number
// and its opening date.
constexpr auto kChaveDaAdesao = std::to_array<Campo>({
    {"codOrgao", Tipo::N, 2},
    {"codUnidade", Tipo::N, 2},
    {"nroProcessoAdesao", Tipo::N, 4},
    {"dataAberturaProc", Tipo::DSBarra, 8},
});

// Maps each SQL expression of the adhesion key to the alias that chaveDaAdesao reads. The adhesion
// query and the three detail select lists all splice it in through lista, so every row carries the
// same four key names. The static local is built on the first call and returned by reference.
const Colunas& colunasDaChaveDaAdesao() {
    static const Colunas chave = {
        {std::string(kCodOrgao), "codOrgao"},
        {std::string(kCodUnidade), "codUnidade"},
        {"LI.PROCLIC_ORGAO_CARONA", "nroProcessoAdesao"},
        {"LI.DATAE", "dataAberturaProc"},
    };
    return chave;
}

// Gives the four leading values of every record in the same order as kChaveDaAdesao. Of the
// adhesion's process column, only the numero part returned by separaProcesso is written into the
// 4-digit field.
Valores chaveDaAdesao(const db::Row& r) {
    return {r["codOrgao"], r["codUnidade"], separaProcesso(r["nroProcessoAdesao"].asString()).numero,
            r["dataAberturaProc"]};
}

// Twenty fields follow the key, matched one for one, in order, by the twenty values that ARP
// passes for record 10. Reordering either side shifts every later column.
constexpr auto kCampos10 = junta(kChaveDaAdesao, std::to_array<Campo>({
                                                     {"nomeOrgaoGerenciador", Tipo::S, 100},
                                                     {"exercicioLicitacao", Tipo::N, 4},
                                                     {"nroProcessoLicitatorio", Tipo::N, 12},
                                                     {"codModalidadeLicitacao", Tipo::N, 1},
                                                     {"nroModalidade", Tipo::N, 10},
                                                     {"dataAtaRegPreco", Tipo::DSBarra, 8},
                                                     {"dataValidade", Tipo::DSBarra, 8},
                                                     {"naturezaProcedimento", Tipo::N, 1},
                                                     {"dtPublicacaoAvisoIntencao", Tipo::DSBarra, 8},
                                                     {"objetoAdesao", Tipo::S, 250},
                                                     {"nroCpfResponsavel", Tipo::N, 11},
                                                     {"nomeResponsavel", Tipo::S, 50},
                                                     {"logradouro", Tipo::S, 50},
                                                     {"setor", Tipo::S, 20},
                                                     {"cidade", Tipo::S, 20},
                                                     {"uf", Tipo::S, 2},
                                                     {"CEP", Tipo::S, 8},
                                                     {"telefone", Tipo::N, 10},
                                                     {"email", Tipo::S, 80},
                                                     {"descontoTabela", Tipo::N, 1},
                                                 }));
// Record 11 is 294 characters of item data and 360 blanks, which is 654 after the key. This is the
// same total as the data and blanks of records 10, 12 and 20.
constexpr auto kCampos11 = junta(kChaveDaAdesao, std::to_array<Campo>({
                                                     {"nroLote", Tipo::N, 4},
                                                     {"nroItem", Tipo::N, 4},
                                                     {"dtCotacao", Tipo::DSBarra, 8},
                                                     {"dscItem", Tipo::S, 250},
                                                     {"vlCotPrecosUnitario", Tipo::V, 13},
                                                     {"quantidade", Tipo::V, 13},
                                                     {"unidade", Tipo::N, 2},
                                                     brancos(360),
                                                 }));
constexpr auto kCampos12 = junta(kChaveDaAdesao, std::to_array<Campo>({
                                                     {"nroLote", Tipo::N, 4},
                                                     {"nroItem", Tipo::N, 4},
                                                     {"dscItem", Tipo::S, 250},
                                                     {"precoUnitario", Tipo::V, 13},
                                                     {"quantidadeLicitada", Tipo::V, 13},
                                                     {"quantidadeAderida", Tipo::V, 13},
                                                     {"unidade", Tipo::N, 2},
                                                     {"nomeVencedor", Tipo::S, 100},
                                                     {"tipoDocumento", Tipo::N, 1},
                                                     {"nroDocumento", Tipo::N, 14},
                                                     brancos(240),
                                                 }));
constexpr auto kCampos20 = junta(kChaveDaAdesao, std::to_array<Campo>({
                                                     {"nroLote", Tipo::N, 4},
                                                     {"nroItem", Tipo::N, 4},
                                                     {"dscItem", Tipo::S, 250},
                                                     {"percDesconto", Tipo::V, 13},
                                                     {"nomeVencedor", Tipo::S, 100},
                                                     {"tipoDocumento", Tipo::N, 1},
                                                     {"nroDocumento", Tipo::N, 14},
                                                     brancos(268),
                                                 }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistro20{"20", kCampos20};
// The widths are fixed at compile time. Changing a field's width without changing its record's
// brancos count breaks the build here.
static_assert(kRegistro10.largura() == 678);
static_assert(kRegistro11.largura() == 678);
static_assert(kRegistro12.largura() == 678);
static_assert(kRegistro20.largura() == 678);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12, kRegistro20};

// The modality of the adhered record: a competition or an auction.
std::string codModalidadeLicitacao(std::string_view modlic) {
    // Maps the bid modality code of the adhered record. CON4 or CON7 gives "1", and PP01 or PE01
    // gives "2". Any other code, including an empty one, gives "0". For example, "PE01" is written
    // as "2".
    if (modlic == "CON4" || modlic == "CON7") return "1";
    if (modlic == "PP01" || modlic == "PE01") return "2";
    return "0";
}

// The adhesions, one row per responsible person of phase 01 of the last session.
db::Sql adesoes(const RunContext& ctx) {
    // SS picks each process's highest session, and R picks that session's responsible people whose
    // phase name starts with "01". Because both joins are LEFT joins, an adhesion with no
    // responsible person still gives one row, with empty responsible fields. An adhesion with
    // several responsible people gives one row each, ordered by R.ID, and ARP writes a record 10
    // with its items and discounts under each of those rows.
    return "SELECT LA.NUMLIC, " + lista(colunasDaChaveDaAdesao()) +
           ", LI.NOME_ORGAO_CARONA_RP, LI.ANO, LI.NUMERO, LA.MODLIC, LA.LICITACAO, LI.DTAUTORIZA_CARONA_RP, "
           "LI.DISCR10, PUB.DTPUB, LI.DISCR, "
           "F.INSMF, F.NOMEFOR, F.ENDER, F.BAIRRO, F.CEPCI, F.UF, F.CEP, F.TELEF, F.EMAIL "
           "FROM CADLICITACAO LA INNER JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA "
           "LEFT JOIN (SELECT A.NUMLIC, MAX(A.SESSAO) AS SESSAO FROM CADLIC_SESSAO A GROUP BY A.NUMLIC) SS "
           "ON SS.NUMLIC = LI.NUMLIC "
           "LEFT JOIN RESPFASELIC R ON R.NUMLIC = LI.NUMLIC AND R.SESSAO = SS.SESSAO AND R.NOME_FASE LIKE '01%' "
           "LEFT JOIN DESFOR F ON F.CODIF = R.CODIF" +
           unidadeDoProcesso() + primeiraPublicacao(false) + "WHERE " + homologadosNoMes(ctx, kAdesoes) +
           "ORDER BY LA.NUMLIC, R.ID ";
}

std::string colunasDoItem(const ParteDoEscopo& p) {
    // This is the tail of the item select list. It starts with a comma because escopoDeItens
    // places it after its own columns. The per-part expressions come from p, and the aliases are
    // the names that ARP reads for record 11.
    return ", " + lista(colunasDaChaveDaAdesao()) + ", " + std::string(p.nroLote) +
           " AS nroLote, S.ITEMP AS nroItem, " + std::string(kDtCotacao) + " AS dtCotacao, " +
           std::string(p.dscItem) + " AS dscItem, " + std::string(p.valor) + " AS vlCotPrecosUnitario, " +
           std::string(p.quantidade) + " AS quantidade, " + std::string(p.unidade) + " AS unidade";
}

std::string colunasDoVencedor(const ParteDaProposta& p) {
    // For winning proposals, the price is kValorFinal. The supplier's document type and number
    // come from the columns that documentoDoFornecedor adds for alias F, and record 12 reads them
    // as tipoDocumento and nroDocumento.
    return ", " + lista(colunasDaChaveDaAdesao()) + ", " + std::string(p.nroLote) +
           " AS nroLote, S.ITEMP AS nroItem, " + std::string(p.descricao) + " AS dscItem, " +
           std::string(kValorFinal) + " AS precoUnitario, " + std::string(p.quantidade) + " AS quantidade, " +
           std::string(p.unidade) + " AS unidade, F.NOMEFOR AS nomeVencedor, " + lista(documentoDoFornecedor("F"));
}

std::string colunasDoDescontoDoVencedor(const ParteDaProposta& p) {
    // Same shape as colunasDoVencedor, but the value is the final discount (kDescontoFinal) under
    // percDesconto, which feeds record 20.
    return ", " + lista(colunasDaChaveDaAdesao()) + ", " + std::string(p.nroLote) +
           " AS nroLote, S.ITEMP AS nroItem, " + std::string(p.descricao) + " AS dscItem, " +
           std::string(kDescontoFinal) + " AS percDesconto, F.NOMEFOR AS nomeVencedor, " +
           lista(documentoDoFornecedor("F"));
}

// The record's validity is kept as a text: a date there, nothing, or a text that is no date,
// which is reported and written as no date.
std::string dataValidade(Geracao& g, const db::Row& a) {
    const std::string texto = a["DISCR10"].asString();
    // An empty validity is written blank, with no log entry.
    if (Empty(texto)) return {};
    // Leading and trailing spaces are trimmed before parsing. With two leading spaces and one
    // trailing space, inicio is 2 and the length is the last non-space index minus 2 plus 1, so
    // only the inner text reaches parseDate.
    const std::size_t inicio = texto.find_first_not_of(' ');
    Date data;
    if (parseDate(texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1), data)) return formatDate(data);
    // A text that does not parse is logged as error M.ARP.0001, naming the bid as NUMERO/last two
    // digits of ANO. The function still returns an empty value, so the adhesion is written with a
    // blank validity instead of being skipped.
    g.loga("M.ARP.0001", "Data de validade da Ata de Registro de Preços inválida", "E",
           "A validade \"" + texto + "\" da licitação nº " + a["NUMERO"].asString() + "/" +
               Right(a["ANO"].asString(), 2) + " não é uma data.",
           "Entre no Módulo Compras, localize a licitação e informe a validade da ata no formato dd/mm/aaaa.");
    return {};
}

}  // namespace

// The ARP layout is a monthly delivery of 678-character lines made of the four records.
// consistente is checked at compile time.
constexpr LayoutArquivo kLayoutARP{"ARP", Entrega::Mensal, 678, kRegistros};
static_assert(kLayoutARP.consistente());

void ARP(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutARP, g.ctx.nomeMensal("ARP"));
    // The items are scoped to the adhesions homologated in the month. The proposals and discounts
    // are further narrowed by kVencedores.
    const db::Sql selecao = homologadosNoMes(g.ctx, kAdesoes);
    const db::Sql vencedores = homologadosNoMes(g.ctx, kAdesoes, kVencedores);
    const db::DataSet adesoesDoMes = g.db.SQL(adesoes(g.ctx));
    const db::DataSet itens =
        g.db.Consulta(escopoDeItens(colunasDoItem, selecao, "NUMLIC, SESSAO, NROLOTE, NROITEM"));
    const db::DataSet propostas = g.db.Consulta(escopoDasPropostas(colunasDoVencedor, vencedores, kOrdemDasPropostas));
    const db::DataSet descontos =
        g.db.Consulta(escopoDasPropostas(colunasDoDescontoDoVencedor, vencedores, kOrdemDasPropostas));
    // Items and discounts are indexed by process and proposals by item. This is how record 12
    // nests under its own record 11, while record 20 hangs off the adhesion as a whole.
    const db::DetailIndex itensDaAdesao = porProcesso(itens);
    const db::DetailIndex propostasDoItem = porItem(propostas);
    const db::DetailIndex descontosDaAdesao = porProcesso(descontos);
    for (const db::Row a : adesoesDoMes) {
        // naturezaProcedimento and descontoTabela are always "1". The CEP keeps only its digits.
        // The phone is cut to its first 10 UTF-8 characters before its digits are taken, so a
        // formatted number with four punctuation and space characters among those ten keeps only
        // six digits.
        g.arq.grava(kRegistro10,
                    chaveDaAdesao(a) +
                        Valores{a["NOME_ORGAO_CARONA_RP"], a["ANO"], separaProcesso(a["NUMERO"].asString()).numero,
                                codModalidadeLicitacao(a["MODLIC"].asString()), a["LICITACAO"],
                                a["DTAUTORIZA_CARONA_RP"], dataValidade(g, a), "1", a["DTPUB"], a["DISCR"],
                                a["INSMF"], a["NOMEFOR"], a["ENDER"], a["BAIRRO"], a["CEPCI"], a["UF"],
                                Peganumero(a["CEP"].asString()),
                                Peganumero(utf8Substr(a["TELEF"].asString(), 0, 10)), a["EMAIL"], "1"});
        for (const db::Row& i : itensDaAdesao.of(a)) {
            // dtCotacao is the same kDtCotacao expression for every item. The lot goes through
            // nroLote before it is written.
            g.arq.grava(kRegistro11, chaveDaAdesao(i) + Valores{nroLote(i["nroLote"]), i["nroItem"], i["dtCotacao"],
                                                                i["dscItem"], i["vlCotPrecosUnitario"],
                                                                i["quantidade"], i["unidade"]});
            for (const db::Row& p : propostasDoItem.of(i)) {
                // The proposal's single quantidade column fills both quantidadeLicitada and
                // quantidadeAderida.
                g.arq.grava(kRegistro12, chaveDaAdesao(p) + Valores{nroLote(p["nroLote"]), p["nroItem"],
                                                                    p["dscItem"], p["precoUnitario"],
                                                                    p["quantidade"], p["quantidade"], p["unidade"],
                                                                    p["nomeVencedor"], p["tipoDocumento"],
                                                                    p["nroDocumento"]});
            }
        }
        // Discounts are written after all the adhesion's items and proposals. They are looked up
        // by process, not by item.
        for (const db::Row& d : descontosDaAdesao.of(a)) {
            g.arq.grava(kRegistro20, chaveDaAdesao(d) + Valores{nroLote(d["nroLote"]), d["nroItem"], d["dscItem"],
                                                                d["percDesconto"], d["nomeVencedor"],
                                                                d["tipoDocumento"], d["nroDocumento"]});
        }
    }
    // The file is closed only after every adhesion row has been written.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
