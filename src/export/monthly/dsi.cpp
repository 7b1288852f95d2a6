// DSI: the waivers ('DI01', 'DI02') and non-requirements ('IN01') of bidding homologated in
// the month: the process (record 10), its responsible persons (11), its items (12), its
// budget classification (13), the winning suppliers (14) and, for a process with a public
// call, the accredited suppliers (15).

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/monthly/common.h"
#include "export/monthly/licitacao.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

using namespace licitacao;

// The key of a direct contracting at the head of every record: organ, unit, process number,
// year and the kind of process.
constexpr auto kChaveDaDispensa = std::to_array<Campo>({
    {"codOrgao", Tipo::N, 2},
    {"codUnidade", Tipo::N, 2},
    {"nroProcesso", Tipo::N, 12},
    {"anoExercicioProcesso", Tipo::N, 4},
    {"tipoProcesso", Tipo::N, 1},
});

// '1' waiver, '2' non-requirement, '3' non-requirement with a public call, '4' waiver with a
// public call.
const Colunas& colunasDaChaveDaDispensa() {
    // This list is built once, on the first call, and every query of the file shares it. Each pair
    // is an SQL expression and the alias that rows are read by. A missing CHAMADAPUB counts as
    // 'N', so 'DI02' with no public call gives '1' and 'IN01' with 'S' gives '3'. Any other
    // modality or CHAMADAPUB value falls to '0'.
    static const Colunas chave = {
        {std::string(kCodOrgao), "codOrgao"},
        {std::string(kCodUnidade), "codUnidade"},
        {"LI.NUMERO", "nroProcesso"},
        {"LI.ANO", "anoExercicioProcesso"},
        {"CASE WHEN LA.MODLIC IN ('DI01', 'DI02') AND COALESCE(LA.CHAMADAPUB, 'N') = 'N' THEN '1' "
         "WHEN LA.MODLIC = 'IN01' AND COALESCE(LA.CHAMADAPUB, 'N') = 'N' THEN '2' "
         "WHEN LA.MODLIC = 'IN01' AND LA.CHAMADAPUB = 'S' THEN '3' "
         "WHEN LA.MODLIC IN ('DI01', 'DI02') AND LA.CHAMADAPUB = 'S' THEN '4' ELSE '0' END",
         "tipoProcesso"},
    };
    // The list is returned by reference, so the process query and every detail query carry the
    // same key aliases that chaveDaDispensa reads.
    return chave;
}

// Reads the five key aliases from any row of this file, whether process or detail. Only the numero
// part that separaProcesso takes from the process number goes into the 12-digit field.
Valores chaveDaDispensa(const db::Row& r) {
    return {r["codOrgao"], r["codUnidade"], separaProcesso(r["nroProcesso"].asString()).numero,
            r["anoExercicioProcesso"], r["tipoProcesso"]};
}

// Each record starts with the process key. Records 11 to 15 end in brancos fillers that bring them
// to the common width of 1046 checked below.
constexpr auto kCampos10 = junta(kChaveDaDispensa, std::to_array<Campo>({
                                                       {"dtAbertura", Tipo::DSBarra, 8},
                                                       {"naturezaObjeto", Tipo::N, 1},
                                                       {"objeto", Tipo::S, 250},
                                                       {"Justificativa", Tipo::S, 250},
                                                       {"Razao", Tipo::S, 250},
                                                       {"dtPublicacaoTermoRatificacao", Tipo::DSBarra, 8},
                                                       {"veiculoPublicacao", Tipo::S, 250},
                                                   }));
// Written from the responsible-person rows by position: tipoResponsabilidade, INSMF, NOMEFOR,
// ENDER, BAIRRO, CEPCI, UF, CEP, TELEF and EMAIL fill tipoResp through email.
constexpr auto kCampos11 = junta(kChaveDaDispensa, std::to_array<Campo>({
                                                       {"tipoResp", Tipo::N, 1},
                                                       {"nroCPFResponsavel", Tipo::N, 11},
                                                       {"nomeResp", Tipo::S, 100},
                                                       {"logradouro", Tipo::S, 50},
                                                       {"setor", Tipo::S, 20},
                                                       {"cidade", Tipo::S, 20},
                                                       {"uf", Tipo::S, 2},
                                                       {"CEP", Tipo::S, 8},
                                                       {"telefone", Tipo::N, 10},
                                                       {"email", Tipo::S, 80},
                                                       brancos(715),
                                                   }));
constexpr auto kCampos12 = junta(kChaveDaDispensa, std::to_array<Campo>({
                                                       {"nroLote", Tipo::N, 4},
                                                       {"nroItem", Tipo::N, 4},
                                                       {"dscItem", Tipo::S, 250},
                                                       {"vlCotPrecosUnitario", Tipo::V, 13},
                                                       brancos(746),
                                                   }));
// The budget classification fields come from kClassificacao and are filled by classificacao(),
// followed by the resource value.
constexpr auto kCampos13 = junta(kChaveDaDispensa, kClassificacao,
                                 std::to_array<Campo>({{"valorRecurso", Tipo::V, 13}, brancos(977)}));
// Supplier name, state registration and the registration's state; records 14 and 15 share these
// fields, and fornecedor() fills them in this order.
constexpr auto kFornecedor = std::to_array<Campo>({
    {"nomeRazaoSocial", Tipo::S, 100},
    {"nroInscricaoEstadual", Tipo::N, 15},
    {"ufInscricaoEstadual", Tipo::S, 2},
});
constexpr auto kCampos14 = junta(kChaveDaDispensa,
                                 std::to_array<Campo>({
                                     {"tipoDocumento", Tipo::N, 1},
                                     {"nroDocumento", Tipo::N, 14},
                                     {"nroLote", Tipo::N, 4},
                                     {"nroItem", Tipo::N, 4},
                                 }),
                                 kFornecedor, kCertidoesEmTexto,
                                 std::to_array<Campo>({
                                     {"quantidade", Tipo::V, 13},
                                     {"valorItem", Tipo::V, 13},
                                     brancos(738),
                                 }));
// Record 15 carries the accreditation date but, unlike record 14, no quantity or item value.
constexpr auto kCampos15 = junta(kChaveDaDispensa,
                                 std::to_array<Campo>({
                                     {"tipoDocumento", Tipo::N, 1},
                                     {"nroDocumento", Tipo::N, 14},
                                     {"dataCredenciamento", Tipo::DSBarra, 8},
                                     {"nroLote", Tipo::N, 4},
                                     {"nroItem", Tipo::N, 4},
                                 }),
                                 kFornecedor, kCertidoesEmTexto, std::to_array<Campo>({brancos(756)}));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistro13{"13", kCampos13};
constexpr Registro kRegistro14{"14", kCampos14};
constexpr Registro kRegistro15{"15", kCampos15};
// Every record must have the layout width of 1046, so a change to any field width needs a matching
// change to that record's filler.
static_assert(kRegistro10.largura() == 1046);
static_assert(kRegistro11.largura() == 1046);
static_assert(kRegistro12.largura() == 1046);
static_assert(kRegistro13.largura() == 1046);
static_assert(kRegistro14.largura() == 1046);
static_assert(kRegistro15.largura() == 1046);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12, kRegistro13, kRegistro14, kRegistro15};

// Appended to the month's selection to keep only processes whose CHAMADAPUB is 'S'. A missing
// value counts as 'N' and is left out. The trailing space keeps the next fragment apart.
constexpr std::string_view kComChamadaPublica = "AND (COALESCE(LA.CHAMADAPUB, 'N') = 'S') ";

// Justificativa and Razao both read LI.ARTIGO_INCISO, so they are always empty together. The text
// is built by plain concatenation, so each fragment relies on its own spacing, as
// kComChamadaPublica does with its trailing space. Rows come ordered by NUMLIC.
db::Sql dispensas(const RunContext& ctx) {
    return "SELECT LA.NUMLIC, " + lista(colunasDaChaveDaDispensa()) +
           ", LI.DTENV AS dtAbertura, CASE WHEN LI.OBRA = 'S' THEN '1' ELSE '2' END AS naturezaObjeto, "
           "LI.DISCR AS objeto, LI.ARTIGO_INCISO AS Justificativa, LI.ARTIGO_INCISO AS Razao, "
           "PUB.DTPUB AS dtPublicacaoTermoRatificacao, PUB.TIPOPUBL AS veiculoPublicacao "
           "FROM CADLICITACAO LA INNER JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA" +
           unidadeDoProcesso() + primeiraPublicacao(false) + "WHERE " + homologadosNoMes(ctx, kDispensas) +
           "ORDER BY LA.NUMLIC ";
}

// Column builder handed to escopoDeItens. It starts with a comma because it follows columns
// selected before it. ParteDoEscopo supplies the expressions for lot, description and unit value.
std::string colunasDoItem(const ParteDoEscopo& p) {
    return ", " + lista(colunasDaChaveDaDispensa()) + ", " + std::string(p.nroLote) +
           " AS nroLote, S.ITEMP AS nroItem, " + std::string(kDtCotacao) + " AS dtCotacao, " +
           std::string(p.dscItem) + " AS dscItem, " + std::string(p.valor) + " AS vlCotPrecosUnitario";
}

// Serves both winners and accredited suppliers. The accreditation date is the process's LI.DTENV,
// the same date that record 10 writes as dtAbertura.
std::string colunasDoFornecedor(const ParteDaProposta& p) {
    return ", " + lista(colunasDaChaveDaDispensa()) + ", " + lista(documentoDoFornecedor("F")) +
           ", LI.DTENV AS dataCredenciamento, " + std::string(p.nroLote) +
           " AS nroLote, S.ITEMP AS nroItem, F.NOMEFOR, F.INEST, F.UF, " + lista(colunasDasCertidoes()) + ", " +
           std::string(p.quantidade) + " AS quantidade, " + std::string(kValorFinal) + " AS valorItem";
}

Valores fornecedor(const db::Row& r) { return {r["NOMEFOR"], r["INEST"], r["UF"]}; }

// The four fields the court requires of a direct contracting, each reported when empty; the
// record is written all the same.
void confereDispensa(Geracao& g, const db::Row& d) {
    // A label for the log messages, made from the last two characters of the year: process 15
    // whose year ends in 07 is shown as "15/07".
    const std::string licitacao =
        d["nroProcesso"].asString() + "/" + Right(d["anoExercicioProcesso"].asString(), 2);
    // Justificativa and Razao share one column, so an empty Artigo/Inciso logs both L.DSI.0010 and
    // L.DSI.0011. Each check only logs, with severity "E".
    if (Empty(d["Justificativa"].asString()))
        g.loga("L.DSI.0010", "Campo Justificativa Inválido", "E", "Campo \"Justificativa\" não pode ser vazio",
               "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.01.CADASTRO DE "
               "LICITAÇÃO > Na aba ENQUADRAMENTO insira um valor no campo \"Artigo/Inciso\" na a Licitação \"" +
                   licitacao + "\".");
    if (Empty(d["Razao"].asString()))
        g.loga("L.DSI.0011", "Campo Razão Inválido", "E", "Campo \"Razão\" não pode ser vazio",
               "Entre no Módulo COMPRAS > Menu 04.04.LICITAÇÃO > 04.FASES DA LICITAÇÃO > 04.04.01.CADASTRO DE "
               "LICITAÇÃO > Na aba ENQUADRAMENTO insira um valor no campo \"Artigo/Inciso\" na a Licitação \"" +
                   licitacao + "\".");
    if (Empty(d["dtPublicacaoTermoRatificacao"].asString()))
        g.loga("L.DSI.0012", "Campo dtPublicacaoTermoRatificacao Inválido", "E",
               "Campo \"dtPublicacaoTermoRatificacao\" não pode ser vazio",
               "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.10.PUBLICAÇÕES > "
               "Insira a \"Data da Publicação\" para a Licitação \"" +
                   licitacao + "\".");
    if (Empty(d["veiculoPublicacao"].asString()))
        g.loga("L.DSI.0013", "Campo veiculoPublicacao Inválido", "E",
               "Campo \"veiculoPublicacao\" não pode ser vazio",
               "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.10.PUBLICAÇÕES > "
               "Insira o \"Tipo da Publicação\" para a Licitação \"" +
                   licitacao + "\".");
}

}  // namespace

constexpr LayoutArquivo kLayoutDSI{"DSI", Entrega::Mensal, 1046, kRegistros};
static_assert(kLayoutDSI.consistente());

// Runs every query first and indexes the details by process. It then writes each process's record
// 10 followed by its records 11 to 15, so a process's details sit right after it in the file.
void DSI(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutDSI, g.ctx.nomeMensal("DSI"));
    // The plain month selection feeds responsible persons, items and budget. Winners and
    // accredited suppliers use the same selection, narrowed by kVencedores and by
    // kComChamadaPublica respectively.
    const db::Sql selecao = homologadosNoMes(g.ctx, kDispensas);
    // Both supplier queries share this order, so within a process winners and accredited suppliers
    // come by session, supplier, lot and item.
    constexpr std::string_view kOrdemDosFornecedores = "NUMLIC, SESSAO, CODIF, NROLOTE, NROITEM";
    const db::DataSet processos = g.db.SQL(dispensas(g.ctx));
    const db::DataSet responsaveis = g.db.Consulta(responsaveisDasFases(colunasDaChaveDaDispensa(), selecao));
    const db::DataSet itens =
        g.db.Consulta(escopoDeItens(colunasDoItem, selecao, "NUMLIC, SESSAO, NROLOTE, NROITEM"));
    const db::DataSet orcamento =
        g.db.Consulta(classificacaoOrcamentaria(colunasDaChaveDaDispensa(), selecao, "valorRecurso"));
    const db::DataSet vencedores =
        g.db.Consulta(escopoDasPropostas(colunasDoFornecedor, homologadosNoMes(g.ctx, kDispensas, kVencedores),
                                         kOrdemDosFornecedores, juncaoDasCertidoes()));
    const db::DataSet credenciados = g.db.Consulta(
        escopoDasPropostas(colunasDoFornecedor, homologadosNoMes(g.ctx, kDispensas, kComChamadaPublica),
                           kOrdemDosFornecedores, juncaoDasCertidoes()));
    // Each index groups its detail rows by process, so the loop below looks them up with of(d) and
    // runs no further queries.
    const db::DetailIndex responsaveisDoProcesso = porProcesso(responsaveis);
    const db::DetailIndex itensDoProcesso = porProcesso(itens);
    const db::DetailIndex orcamentoDoProcesso = porProcesso(orcamento);
    const db::DetailIndex vencedoresDoProcesso = porProcesso(vencedores);
    const db::DetailIndex credenciadosDoProcesso = porProcesso(credenciados);
    // A process with no detail rows still gets its record 10, written after confereDispensa has
    // logged any missing required field.
    for (const db::Row d : processos) {
        confereDispensa(g, d);
        g.arq.grava(kRegistro10, chaveDaDispensa(d) + Valores{d["dtAbertura"], d["naturezaObjeto"], d["objeto"],
                                                              d["Justificativa"], d["Razao"],
                                                              d["dtPublicacaoTermoRatificacao"],
                                                              d["veiculoPublicacao"]});
        for (const db::Row& r : responsaveisDoProcesso.of(d)) {
            g.arq.grava(kRegistro11, chaveDaDispensa(r) + Valores{r["tipoResponsabilidade"], r["INSMF"],
                                                                  r["NOMEFOR"], r["ENDER"], r["BAIRRO"], r["CEPCI"],
                                                                  r["UF"], r["CEP"], r["TELEF"], r["EMAIL"]});
        }
        for (const db::Row& i : itensDoProcesso.of(d)) {
            // Lot numbers pass through nroLote before writing, in records 12, 14 and 15 alike.
            g.arq.grava(kRegistro12, chaveDaDispensa(i) + Valores{nroLote(i["nroLote"]), i["nroItem"], i["dscItem"],
                                                                  i["vlCotPrecosUnitario"]});
        }
        for (const db::Row& o : orcamentoDoProcesso.of(d)) {
            // Budget rows write the classification values and then the resource value after the
            // key, matching kCampos13.
            g.arq.grava(kRegistro13, chaveDaDispensa(o) + classificacao(o) + Valores{o["valorRecurso"]});
        }
        for (const db::Row& v : vencedoresDoProcesso.of(d)) {
            g.arq.grava(kRegistro14, chaveDaDispensa(v) +
                                         Valores{v["tipoDocumento"], v["nroDocumento"], nroLote(v["nroLote"]),
                                                 v["nroItem"]} +
                                         fornecedor(v) + certidoes(v) + Valores{v["quantidade"], v["valorItem"]});
        }
        // Only processes with CHAMADAPUB 'S' have accredited rows, so processes of tipoProcesso
        // '1' and '2' write no record 15.
        for (const db::Row& c : credenciadosDoProcesso.of(d)) {
            g.arq.grava(kRegistro15, chaveDaDispensa(c) +
                                         Valores{c["tipoDocumento"], c["nroDocumento"], c["dataCredenciamento"],
                                                 nroLote(c["nroLote"]), c["nroItem"]} +
                                         fornecedor(c) + certidoes(c));
        }
    }
    // The file is closed once, after all processes, so a month with no homologated process still
    // leaves a file with no record 10.
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
