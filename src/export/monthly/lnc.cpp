// LNC: the accounting entries of the month, from the journal prepared for the court
// (condia_tce). One record 10 per entry (its control number seq_sagres, given by the sequence
// adjustment), followed by one record 11 per account line: the sum of the entry's debits or
// of its credits on one account, tied by its detail type (evtce, "00" to "15") and a link key
// to the record of another court file (a revenue, a commitment, a payment, a transfer, ...).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/engine/encoder.h"
#include "export/monthly/bank.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Tipo de Unidade", Tipo::N, 2},
    {"Número de Controle", Tipo::N, 13},
    {"Mês de Referência", Tipo::N, 2},
    {"Data do Registro", Tipo::DSBarra, 8},
    {"Tipo de Lançamento", Tipo::N, 1},
    {"Data da Transação", Tipo::DSBarra, 8},
    {"Histórico", Tipo::S, 1000},
});
constexpr auto kCampos11 = std::to_array<Campo>({
    {"Tipo de Unidade", Tipo::N, 2},
    {"Número de Controle", Tipo::N, 13},
    {"Conta Contábil", Tipo::ND, 30},
    {"Indicador de Superávit Financeiro", Tipo::N, 1},
    {"Natureza", Tipo::S, 1},
    {"Valor", Tipo::V, 16},
    {"Tipo de Arquivo", Tipo::N, 2},
    {"Chave do Arquivo", Tipo::N, 150},
    brancos(819),
});
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
static_assert(kRegistro10.largura() == 1042);
static_assert(kRegistro11.largura() == 1042);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11};

// A column of an account line: its expression over the journal (a), its entity (b), its
// account (c) and the joins of its detail type, and the name it is read by (empty when the
// expression names itself, as "a.codre").
struct Coluna {
    std::string expressao;
    std::string nome;
};

// One part of a link key: a column (several joined with "+" are read as one text), or a
// literal in quotes, encoded with its type and width.
struct Parte {
    std::string_view origem;
    Tipo tipo;
    int largura;
};

// What a detail type adds to its account lines, how it builds their link key and which of
// their columns must not be blank.
struct Detalhamento {
    std::vector<Coluna> colunas;
    std::string juncoes;
    std::vector<Parte> chave;
    std::vector<std::string_view> obrigatorios;
};

const std::vector<Coluna> kOrgaoEUnidade = {{"b.codaudesp", "CodOrgao"}, {"a.uo", "CodUnidade"}};

template <typename T>
std::vector<T> mais(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The extra-budgetary account of a movement, reached through its expense or revenue line, and
// the entity a transfer between entities goes to.
constexpr const char* kJuncoesExtra =
    " left join desdis d on d.ficha = a.ficha_des "
    " left join recdis e on e.ficha = a.ficha_rec "
    " left join extra x on x.extra = coalesce(d.ficha_extra, e.ficha_extra) and x.empresa = a.ug "
    " left join receit r on r.nlanc = a.receit "
    " left join despes des on des.pkemp = a.pkemp "
    " left join transfentidade j on j.transfentidade = coalesce(r.transfentidade, des.transfentidade) "
    " left join tabempresa k on k.empresa = j.entidadedestino ";

// Money given to another entity (accounts 3237...) is typed by the entity it goes to; any
// other extra-budgetary account carries the court's type, subtype and detail of the
// configuration.
std::vector<Coluna> colunasExtra(bool comData) {
    std::vector<Coluna> c = mais(kOrgaoEUnidade, {{"a.ndoc_tipo", ""}, {"coalesce(a.receit, a.ordpgseq)", "nrExtra"}});
    if (comData) c.push_back({"a.datae", ""});
    return mais(c, {
                       {"case when x.balco like '3237%' then '04' else x.tipo_tce end", "TIPOLANCAMENTO"},
                       {"case when x.balco like '3237%' then "
                        "case k.tipo when 2 then '001' when 4 then '002' when 12 then '003' "
                        "else '9' || right('00' || j.entidadedestino, 2) end "
                        "else x.subtipo_tce end",
                        "SUBTIPO"},
                       {"case when x.balco like '3237%' then "
                        "case k.tipo when 2 then '001' when 12 then '002' else '000' end "
                        "else x.seq_tce end",
                        "DESDOBRASUBTIPO"},
                   });
}

// The transfer between bank accounts a movement records, with its origin and destination
// accounts and their units.
constexpr const char* kJuncoesTransferencia =
    " left join transferencia t on cast(t.ntransf as varchar(30)) = a.chave "
    " left join descon_detalhe DtO on DtO.conta = t.contaorigem and DtO.contad = t.contadorigem "
    " left join descon Dor on Dor.conta = DtO.conta "
    " left join tabunidade TunO on TunO.codlo = Dor.codlocc "
    " left join descon_detalhe DtD on DtD.conta = t.contadestino and DtD.contad = t.contaddestino "
    " left join descon Dde on Dde.conta = DtD.conta "
    " left join tabunidade Tund on Tund.codlo = Dde.codlocc ";

std::vector<Coluna> colunasTransferencia() {
    return {
        {"b.codaudesp", "CodOrgao"},  // the entity's court code, as in every other key
        {"TunO.codaudesp", "CodUnidadeOrigem"},
        {"Dor.banco", "BancoOrigem"},
        {"Dor.agencia_xml", "AgenciaOrigem"},
        {"Dor.conta_xml", "ContaOrigem"},
        {"Dor.dv_conta_xml", "DvContaOrigem"},
        {tipoContaCase("DtO"), "ContaTipoOrigem"},
        {"Tund.codaudesp", "CodUnidadeDestino"},
        {"Dde.banco", "BancoDestino"},
        {"Dde.agencia_xml", "AgenciaDestino"},
        {"Dde.conta_xml", "ContaDestino"},
        {"Dde.dv_conta_xml", "DvContaDestino"},
        {tipoContaCase("DtD"), "ContaTipoDestino"},
        {"DtD.fongrupo", ""},
        {"DtD.foncodigo", ""},
        {"DtD.vingrupo", ""},
    };
}

// The detail types "01" to "15"; any other (and "00") has no columns, no key and no check.
const std::map<std::string, Detalhamento, std::less<>>& detalhamentos() {
    static const std::map<std::string, Detalhamento, std::less<>> tabela = [] {
        const std::vector<Coluna> receita = mais(kOrgaoEUnidade, {{"a.codre", ""}});
        const std::vector<Coluna> acao = {{"b.codaudesp", "CodOrgao"},  {"a.uo", "CodUnidade"},
                                          {"a.cdprograma", ""},         {"a.cdfuncao", ""},
                                          {"a.cdsubfuncao", ""},        {"a.cdprojativ", ""}};
        const std::vector<Coluna> empenho = mais(acao, {{"a.cdcatec", ""}, {"a.ndoc", ""}});
        const std::vector<Coluna> liquidacao = mais(empenho, {{"a.dtref", ""}, {"a.numliq", ""}, {"a.data_xml", ""}});
        const std::vector<Coluna> pagamento = mais(empenho, {{"a.ordpgseq", ""}});

        const std::vector<Parte> chaveReceita = {{"CodOrgao", Tipo::N, 2}, {"CodUnidade", Tipo::N, 2},
                                                 {"codre", Tipo::N, 9}};
        const std::vector<Parte> chaveAcao = {{"CdPrograma", Tipo::N, 4}, {"CodOrgao", Tipo::N, 2},
                                              {"CodUnidade", Tipo::N, 2}, {"cdfuncao", Tipo::N, 2},
                                              {"cdsubfuncao", Tipo::N, 3}, {"cdprojativ", Tipo::N, 4}};
        const std::vector<Parte> chaveEmpenho = mais(chaveAcao, {{"cdcatec", Tipo::N, 8}, {"ndoc", Tipo::N, 6}});
        const std::vector<Parte> chaveLiquidacao =
            mais(chaveAcao, {{"cdcatec", Tipo::N, 8}, {"''", Tipo::S, 21}, {"ndoc", Tipo::N, 6},
                             {"dtref", Tipo::DSBarra, 8}, {"numliq", Tipo::N, 6}, {"data_xml", Tipo::DSBarra, 8}});
        const std::vector<Parte> chavePagamento = mais(
            chaveAcao, {{"cdcatec", Tipo::N, 8}, {"'0'", Tipo::N, 21}, {"ndoc", Tipo::N, 6}, {"ordpgseq", Tipo::N, 6}});
        const std::vector<Parte> chaveExtra = {{"CodOrgao", Tipo::N, 2},        {"CodUnidade", Tipo::N, 2},
                                               {"ndoc_tipo", Tipo::N, 1},       {"TipoLancamento", Tipo::N, 2},
                                               {"SubTipo", Tipo::N, 3},         {"DesdobraSubTipo", Tipo::N, 3},
                                               {"nrExtra", Tipo::N, 6}};

        const std::vector<std::string_view> obrigAcao = {"cdprograma", "CodOrgao",    "CodUnidade",
                                                         "cdfuncao",   "cdsubfuncao", "cdprojativ"};
        const std::vector<std::string_view> obrigEmpenho = mais(obrigAcao, {"cdcatec", "ndoc"});
        const std::vector<std::string_view> obrigLiquidacao = mais(obrigEmpenho, {"dtref", "numliq", "data_xml"});
        const std::vector<std::string_view> obrigPagamento = mais(obrigEmpenho, {"ordpgseq"});
        const std::vector<std::string_view> obrigExtra = {"CodOrgao", "CodUnidade",      "ndoc_tipo", "TipoLancamento",
                                                          "SubTipo",  "DesdobraSubTipo", "nrExtra"};

        std::map<std::string, Detalhamento, std::less<>> t;
        t["01"] = {receita, "", chaveReceita, {"CodOrgao", "CodUnidade", "codre"}};
        t["02"] = t["01"];
        t["03"] = {acao, "", chaveAcao, obrigAcao};
        t["04"] = {empenho, "", chaveEmpenho, obrigEmpenho};
        t["05"] = {mais(empenho, {{"a.datae", ""}}), "",
                   mais(chaveEmpenho, {{"DATAE", Tipo::DSBarra, 8}, {"'001'", Tipo::N, 3}}), obrigEmpenho};
        t["06"] = {liquidacao, "", chaveLiquidacao, obrigLiquidacao};
        t["07"] = {mais(liquidacao, {{"a.numliqa", ""}, {"a.datae", ""}}), "",
                   mais(chaveLiquidacao, {{"numliqa", Tipo::N, 6}, {"datae", Tipo::DSBarra, 8}}),
                   mais(obrigLiquidacao, {"numliqa"})};
        t["08"] = {colunasExtra(false), kJuncoesExtra, chaveExtra, obrigExtra};
        t["09"] = {colunasExtra(true), kJuncoesExtra, mais(chaveExtra, {{"datae", Tipo::DSBarra, 8}}), obrigExtra};
        t["10"] = {pagamento, "", chavePagamento, mais(obrigEmpenho, {"ordpgseq"})};
        t["11"] = {mais(pagamento, {{"a.datae", ""}}), "",
                   mais(chavePagamento, {{"DATAE", Tipo::DSBarra, 8}, {"'001'", Tipo::N, 3}}), obrigPagamento};
        t["12"] = {mais(empenho, {{"a.data_xml", ""}, {"d.nome", "nome_credor"}}),
                   " left join desfor d on d.codif = a.codif ",
                   {{"CodOrgao", Tipo::N, 2}, {"'0'", Tipo::N, 21}, {"cdprograma", Tipo::N, 4},
                    {"CodUnidade", Tipo::N, 2}, {"cdfuncao", Tipo::N, 2}, {"cdsubfuncao", Tipo::N, 3},
                    {"cdprojativ", Tipo::N, 4}, {"cdcatec", Tipo::N, 8}, {"ndoc", Tipo::N, 6},
                    {"data_xml", Tipo::DSBarra, 8}, {"nome_credor", Tipo::S, 50}},
                   mais(obrigEmpenho, {"data_xml", "nome_credor"})};
        t["13"] = {mais(kOrgaoEUnidade, {{"substring(a.contrato from 1 for 4)", "Contrato"}, {"a.ano_contrato", ""}}),
                   " ",
                   {{"CodOrgao", Tipo::N, 2}, {"CodUnidade", Tipo::N, 2}, {"contrato", Tipo::N, 20},
                    {"ano_contrato", Tipo::N, 4}, {"'1'", Tipo::N, 1}},
                   {"CodOrgao", "CodUnidade", "contrato", "ano_contrato"}};
        t["14"] = {mais(kOrgaoEUnidade, {{"a.banco", ""}, {"a.agencia", ""}, {"a.conta_xml", ""},
                                         {"a.dvconta_xml", ""}, {"a.conta_tipo", ""}}),
                   " ",
                   {{"CodOrgao", Tipo::N, 2}, {"CodUnidade", Tipo::N, 2}, {"banco", Tipo::N, 3},
                    {"agencia", Tipo::N, 4}, {"conta_xml", Tipo::N, 12}, {"dvconta_xml", Tipo::S, 1},
                    {"conta_tipo", Tipo::N, 2}},
                   {"CodOrgao", "CodUnidade", "banco", "agencia", "conta_xml", "conta_tipo"}};
        t["15"] = {colunasTransferencia(), kJuncoesTransferencia,
                   {{"CodOrgao", Tipo::N, 2}, {"CodUnidadeOrigem", Tipo::N, 2}, {"BancoOrigem", Tipo::N, 3},
                    {"AgenciaOrigem", Tipo::N, 4}, {"ContaOrigem", Tipo::N, 12}, {"DvContaOrigem", Tipo::S, 1},
                    {"ContaTipoOrigem", Tipo::N, 2}, {"fongrupo+foncodigo+vingrupo", Tipo::N, 6},
                    {"CodUnidadeDestino", Tipo::N, 2}, {"BancoDestino", Tipo::N, 3}, {"AgenciaDestino", Tipo::N, 4},
                    {"ContaDestino", Tipo::N, 12}, {"DvContaDestino", Tipo::S, 1}, {"ContaTipoDestino", Tipo::N, 2}},
                   {"CodOrgao", "CodUnidadeOrigem", "BancoOrigem", "AgenciaOrigem", "ContaOrigem", "ContaTipoOrigem",
                    "CodUnidadeDestino", "BancoDestino", "AgenciaDestino", "ContaDestino", "ContaTipoDestino",
                    "fongrupo", "foncodigo", "vingrupo"}};
        return t;
    }();
    return tabela;
}

// Entries of type 3 (ie 30 and up, the closing of the year) go only to December's file.
std::string filtroIe(const RunContext& ctx) { return ctx.mes == 12 ? "" : " AND A.IE >= 0 AND A.IE < 30 "; }

// The journal rows of the entity and month.
db::Sql doMes(const RunContext& ctx) {
    return db::Sql("where a.ug in (?) and extract(month from a.datae) = ? ", {ctx.entidade, std::int64_t{ctx.mes}});
}

// One row per entry.
db::Sql lancamentos(const RunContext& ctx) {
    return "select distinct " + tipoOrgaoCase("b") +
           " AS TipoUnidade, a.seq_sagres as NumControle, extract(month from a.datae) MesReferencia, "
           "a.datae as DataRegistro, case when a.ie in (0,1) then 1 when a.ie > 1 and a.ie < 30 then 2 "
           "when a.ie >= 30 then 3 end as TipoLancamento, a.datae as DataTransacao "
           "from condia_tce a inner join tabempresa b on b.empresa = a.ug " +
           doMes(ctx) + filtroIe(ctx) + "order by 1, 2";
}

// The history of each entry with a control number: the description of its first journal row
// of the month. Its own statement, matched to the entries by control number: joined to them
// in one statement, the numbered rows were read again for every entry.
db::Sql historicos(const RunContext& ctx) {
    return db::Sql("select NumControle, Historico from (select z.seq_sagres as NumControle, z.discri as Historico, "
                   "row_number() over (partition by z.ug, z.seq_sagres order by z.sequencia, z.item) as ordem "
                   "from condia_tce z where z.ug in (?) and extract(month from z.datae) = ? "
                   "and z.seq_sagres is not null) where ordem = 1",
                   {ctx.entidade, std::int64_t{ctx.mes}});
}

// The detail types of each entry, in the order of its events.
db::Sql detalhesDosLancamentos(const RunContext& ctx) {
    return "select a.seq_sagres as NumControle, coalesce(a.evtce, '00') as TipoArquivoOrdix, "
           "min(a.evento) as evento, min(a.grupo) as grupo "
           "from condia_tce a inner join tabempresa b on b.empresa = a.ug "
           "inner join conpla_tce c on c.balco = a.balco " +
           doMes(ctx) + filtroIe(ctx) + "group by 1, 2 order by 1, 3, 4, 2";
}

// The financial/permanent indicator of the account line: accounts of classes 1 and 2 by the
// movement's own mark or else the account's; '0' for the other classes.
constexpr const char* kIsf =
    "case when substring(a.balco from 1 for 1) in ('1','2') then "
    "case coalesce(a.isf, c.identificador_sup_finan) when 'F' then '1' when 'P' then '2' end else '0' end";

// The account lines of every entry of the month whose detail type is `tipo`: the debits and
// the credits of each account summed apart, the lines whose sum rounds to zero left out.
db::Sql linhasDoTipo(const RunContext& ctx, const std::string& tipo, const Detalhamento* d) {
    std::string campos, grupo;
    if (d) {
        for (const Coluna& c : d->colunas) {
            campos += c.expressao + (c.nome.empty() ? "" : " as " + c.nome) + ", ";
            grupo += c.expressao + ", ";
        }
    }
    campos += "a.balco, " + std::string(kIsf) + " as isf, ";
    grupo += "a.balco, " + std::string(kIsf) + ", ";
    const auto metade = [&](const char* natureza, const char* coluna) {
        return "select a.seq_sagres as NumControle, coalesce(a.histotce, '00') as Chave, a.grupo, '" +
               std::string(natureza) + "' as Natureza, " + campos + "sum(a." + coluna +
               ") as Valor from condia_tce a inner join tabempresa b on b.empresa = a.ug "
               "inner join conpla_tce c on c.balco = a.balco " +
               (d ? d->juncoes : std::string()) + doMes(ctx) +
               db::Sql("and coalesce(a.evtce, '00') = ? ", {tipo}) + filtroIe(ctx) +
               "group by A.SEQ_SAGRES, a.grupo, " + grupo + "coalesce(a.histotce, '00') having cast(sum(a." +
               coluna + ") as numeric(14,2)) > 0 ";
    };
    // Per entry and event group, the debits before the credits, then by account.
    const std::size_t posConta = 5 + (d ? d->colunas.size() : 0);
    return metade("D", "debit") + "union all " + metade("C", "credi") + "order by 1, 3, 4 desc, " +
           std::to_string(posConta) + ", " + std::to_string(posConta + 1);
}

std::string valorDaParte(const db::Row& linha, const Parte& p) {
    if (p.origem.starts_with('\'')) return std::string(p.origem.substr(1, p.origem.size() - 2));
    std::string texto;
    std::string_view resto = p.origem;
    while (!resto.empty()) {
        const std::size_t mais = resto.find('+');
        texto += linha[resto.substr(0, mais)].asString();
        resto = mais == std::string_view::npos ? std::string_view{} : resto.substr(mais + 1);
    }
    return texto;
}

// The link key, before the whole is encoded N 150 (only its digits remain).
std::string chave(const db::Row& linha, const Detalhamento& d) {
    std::string texto;
    for (const Parte& p : d.chave) texto += encodeField(p.tipo, valorDaParte(linha, p), p.largura).text;
    return texto;
}

bool completo(const db::Row& linha, const Detalhamento& d) {
    for (std::string_view coluna : d.obrigatorios) {
        if (Empty(linha[coluna].asString())) return false;
    }
    return true;
}

// The account lines of one detail type for the whole month, by entry.
struct LinhasDoTipo {
    db::DataSet linhas;
    db::DetailIndex porLancamento;
    explicit LinhasDoTipo(db::DataSet dados) : linhas(std::move(dados)), porLancamento(linhas, {"NumControle"}) {}
};

}  // namespace

constexpr LayoutArquivo kLayoutLNC{"LNC", Entrega::Mensal, 1042, kRegistros};
static_assert(kLayoutLNC.consistente());

void LNC(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutLNC, g.ctx.nomeMensal("LNC"));
    const db::DataSet entradas = g.db.SQL(lancamentos(g.ctx));
    const db::DataSet historicosDoMes = g.db.Consulta(historicos(g.ctx));
    const db::DetailIndex historicoDoLancamento(historicosDoMes, {"NumControle"});
    const db::DataSet detalhes = g.db.Consulta(detalhesDosLancamentos(g.ctx));
    const db::DetailIndex detalhesDoLancamento(detalhes, {"NumControle"});

    // One query per detail type found in the month, not one per entry.
    std::map<std::string, std::unique_ptr<LinhasDoTipo>> porTipo;
    for (const db::Row d : detalhes) {
        const std::string tipo = d["TipoArquivoOrdix"].asString();
        if (porTipo.contains(tipo)) continue;
        const auto achado = detalhamentos().find(tipo);
        const Detalhamento* detalhamento = achado == detalhamentos().end() ? nullptr : &achado->second;
        porTipo.emplace(tipo, std::make_unique<LinhasDoTipo>(g.db.Consulta(linhasDoTipo(g.ctx, tipo, detalhamento))));
    }

    for (const db::Row e : entradas) {
        const std::vector<db::Row>& historico = historicoDoLancamento.of(e);
        g.arq.grava(kRegistro10, {e["TipoUnidade"], e["NumControle"], e["MesReferencia"], e["DataRegistro"],
                                  e["TipoLancamento"], e["DataTransacao"],
                                  historico.empty() ? Valor("") : Valor(historico.front()["Historico"])});
        for (const db::Row& d : detalhesDoLancamento.of(e)) {
            const std::string tipo = d["TipoArquivoOrdix"].asString();
            const auto achado = detalhamentos().find(tipo);
            const Detalhamento* detalhamento = achado == detalhamentos().end() ? nullptr : &achado->second;
            for (const db::Row& l : porTipo.at(tipo)->porLancamento.of(e)) {
                std::string chaveOrdix;
                if (detalhamento) {
                    if (!completo(l, *detalhamento)) {
                        g.loga("M.LNC.00" + tipo, "Detalhamento Contábil", "E",
                               "Detalhamento Contábil (" + tipo + ") Incompleto",
                               "Verifique os eventos contábeis para o lançamento " + d["NumControle"].asString());
                    }
                    chaveOrdix = chave(l, *detalhamento);
                }
                g.arq.grava(kRegistro11, {e["TipoUnidade"], d["NumControle"], l["balco"], l["isf"], l["Natureza"],
                                          l["Valor"], tipo, chaveOrdix});
            }
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
