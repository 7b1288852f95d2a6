/*
 * Holds the data sets behind the court configuration window and wires their hooks so that posted
 * edits are written to the database at once. The constructor sets each set's query, write-back
 * rules and hooks. abrir opens the sets, and each move in CdsUg reopens the units query for the
 * current entity. The other methods are the window's actions: court codes for units, deductions
 * and extra accounts, automatic subtypes for consignation accounts, and the editing, checking and
 * saving of responsibles. A duplicate court code refuses the post, and the row is reloaded from
 * the database.
 */
#include "config/tdm_config.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <map>

#include "app/app_exception.h"
#include "base/funcoes.h"
#include "base/messenger.h"

namespace lurpa::config {
namespace {

using db::EditableDataSet;
using db::WriteBack;

const char* const kSqlCliente = "select * from cadcli";
const char* const kSqlUg = "select a.empresa, a.nome, a.codaudesp from tabempresa a order by 2";
const char* const kSqlDed =
    "select a.ficha, a.codre, a.codre_ref, b.nomre, a.valor, a.cod_tce from recorc_deducoes a\r\n"
    "left join rectab b on b.codre = a.codre order by a.codre_ref, a.ficha asc";
// Used only until abrir, which replaces it with kSqlExtraComMovimento and its extra test for
// movements.
const char* const kSqlExtra =
    "select * from extra where balco not like '3237%' and balco not like '3211%' order by extra";
const char* const kSqlResp = "SELECT * FROM RESPONSAVEIS WHERE EMPRESA = ?";
const char* const kSqlListaEmpresa = "select empresa, nome from tabempresa order by nome";
// Expenses of allocations in accounts starting with 3211 and with a positive vadem; the entity
// comes from the allocation.
const char* const kSqlResto =
    "select b.empresa, a.pkemp, a.nempg, a.ano_resto, a.codlo_ant, a.cfpro_ant, a.catec_ant, a.ficha, a.vadem, "
    "a.vaoriginal from despes a inner join desdis b on b.ficha = a.ficha where b.balco like '3211%' and a.vadem > 0";
// Liquidations of extra allocations in 3211 accounts dated before the year held in cadcli.mexer,
// ordered by entity, number and year.
const char* const kSqlLiq =
    "select a.pkemp, c.empresa, b.nempg, b.ano_resto, a.numsub, a.datae, a.venci, b.codlo_ant, b.cfpro_ant, "
    "b.catec_ant, a.vadem, a.vaoriginal from viewliq a inner join despes b on b.pkemp = a.pkemp inner join desdis "
    "c on c.ficha = b.ficha where c.extra = 'S' and c.balco like '3211%' and extract(year from a.datae) < (select "
    "cadcli.mexer from cadcli) order by 2,3,4";

// The select of every part of the units' union.
const char* const kSelectUnidade =
    "select A.PODER, A.ORGAO, A.UNIDADE, A.CODLO, A.NOME, A.CODAUDESP, A.CODTCE from TABUNIDADE A where A.PODER <> "
    "'99' and ";

// A hook that answers false refuses the action: recusa refuses every time, and recusaVazio refuses
// only on an empty set.
bool recusa(EditableDataSet&) { return false; }
bool recusaVazio(EditableDataSet& cds) { return !cds.empty(); }

std::string texto(const db::Record& r, const char* campo) { return r[campo].asString(); }

// Trims only spaces. A field holding nothing but spaces becomes empty, which validaResponsavel
// counts as missing.
std::string aparado(const db::Record& r, const char* campo) {
    std::string s = texto(r, campo);
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Zero-padded to three digits: 7 gives "007" and 12 gives "012". Larger numbers keep all their
// digits, so 1234 gives "1234".
std::string tresDigitos(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

}  // namespace

// Extra accounts outside 3237 and 3211 that at least one revenue or expense allocation points to
// through ficha_extra.
const char* const kSqlExtraComMovimento =
    "select * from extra where balco not like '3237%' and balco not like '3211%' and ((exists (select z.nlanc from "
    "receit z              inner join recdis y on y.ficha = z.ficha              where y.ficha_extra = extra.extra  "
    ")) or  (exists (select z.pkemp from despes z              inner join desdis y on y.ficha = z.ficha              "
    "where y.ficha_extra = extra.extra  ))) order by extra";

// The units tied to the entity in any of five ways: non-extra expense allocations, PPA actions,
// expenses of 3211 allocations whose CODLO_ANT is the unit, non-extra revenue allocations, and
// DESCON rows. The union drops repeated rows, and the result is ordered by PODER.
db::Sql sqlUnidades(std::int64_t empresa) {
    // The same value is bound in each of the five parts, one placeholder each.
    const db::Value e = empresa;
    db::Sql s(kSelectUnidade);
    s += db::Sql("exists (select Z.FICHA from DESDIS Z where Z.PODER = A.PODER and Z.ORGAO = A.ORGAO and Z.UNIDADE = "
                 "A.UNIDADE and Z.EXTRA = 'N' and Z.EMPRESA = ?) ",
                 {e});
    s += db::Sql("union ") + kSelectUnidade;
    s += db::Sql("exists (select Z.CODACAO from PPA_ACOES Z where Z.PODER = A.PODER and Z.ORGAO = A.ORGAO and "
                 "Z.UNIDADE = A.UNIDADE and Z.EMPRESA = ?) ",
                 {e});
    s += db::Sql("UNION ") + kSelectUnidade;
    s += db::Sql("exists (select Z.PKEMP from DESPES Z inner join DESDIS Y on Y.FICHA = Z.FICHA where Z.CODLO_ANT = "
                 "A.CODLO and Y.BALCO like '3211%' and Y.EMPRESA = ?) ",
                 {e});
    s += db::Sql("UNION ") + kSelectUnidade;
    s += db::Sql("exists (select Z.FICHA from RECDIS Z where Z.PODERREC = A.PODER and Z.ORGAOREC = A.ORGAO and "
                 "Z.UNIDADEREC = A.UNIDADE and Z.EXTRA = 'N' and Z.EMPRESA = ?) ",
                 {e});
    s += db::Sql("UNION ") + kSelectUnidade;
    s += db::Sql("exists (select Z.CONTA from DESCON Z where Z.PODERCC = A.PODER and Z.ORGAOCC = A.ORGAO and "
                 "Z.UNIDADECC = A.UNIDADE and Z.EMPRESA = ?) ",
                 {e});
    s += "order by 1";
    return s;
}

TDMConfig::TDMConfig(db::Attachment& conexao)
    : CdsCliente("CdsCliente", WriteBack{"CADCLI", {}, {}, {}}),
      CdsUg("CdsUg", WriteBack{"TABEMPRESA", {}, {"CODAUDESP"}, {}}),
      CdsUniExec("CdsUniExec",
                 WriteBack{"TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO"}, {"CODAUDESP", "CODTCE"}, {"NOME"}}),
      CdsDed("CdsDed", WriteBack{"RECORC_DEDUCOES", {"CODRE", "FICHA", "CODRE_REF"}, {"VALOR", "COD_TCE"}, {"NOMRE"}}),
      CdsExtra("CdsExtra", WriteBack{"EXTRA", {}, {"TIPO_TCE", "SUBTIPO_TCE", "SEQ_TCE"}, {}}),
      CdsResp("CdsResp", WriteBack{"RESPONSAVEIS", {}, {}, {}}),
      CdsListaEmpresa("CdsListaEmpresa"),
      CdsResto("CdsResto", WriteBack{"DESPES", {}, {"VAORIGINAL"}, {"EMPRESA"}}),
      CdsLiq("CdsLiq", WriteBack{"VIEWLIQ", {}, {"VAORIGINAL"},
                                 {"EMPRESA", "NEMPG", "ANO_RESTO", "CODLO_ANT", "CFPRO_ANT", "CATEC_ANT"}}),
      conexao_(conexao) {
    CdsCliente.setQuery(db::Sql(kSqlCliente));
    CdsUg.setQuery(db::Sql(kSqlUg));
    // Bound to entity 0 until abrir or a move in CdsUg reopens it with a real entity.
    CdsUniExec.setQuery(sqlUnidades(0));
    CdsDed.setQuery(db::Sql(kSqlDed));
    CdsExtra.setQuery(db::Sql(kSqlExtra));
    // Bound to entity 0 until abreResponsaveis sets the entity.
    CdsResp.setQuery(db::Sql(kSqlResp, {db::Value(std::int64_t{0})}));
    CdsListaEmpresa.setQuery(db::Sql(kSqlListaEmpresa));
    CdsResto.setQuery(db::Sql(kSqlResto));
    CdsLiq.setQuery(db::Sql(kSqlLiq));

    // These sets only edit rows that already exist; an insert or a delete is always refused.
    for (EditableDataSet* cds : {&CdsDed, &CdsExtra, &CdsUg, &CdsUniExec, &CdsResto, &CdsLiq}) {
        cds->hooks.beforeInsert = recusa;
        cds->hooks.beforeDelete = recusa;
    }
    // Editing is refused while the entity or unit list is empty.
    CdsUg.hooks.beforeEdit = recusaVazio;
    CdsUniExec.hooks.beforeEdit = recusaVazio;
    // A duplicate court code refuses the post; by then duplicadoUg has already warned and reloaded
    // the row.
    CdsUg.hooks.beforePost = [this](EditableDataSet& cds) { return !duplicadoUg(cds); };
    CdsUniExec.hooks.beforePost = [this](EditableDataSet& cds) { return !duplicadoUnidade(cds); };
    // CdsDed and CdsResp are left out: correlacionaDeducao and gravaResponsavel write those two
    // themselves with RollBackAll.
    for (EditableDataSet* cds : {&CdsCliente, &CdsUg, &CdsUniExec, &CdsResto, &CdsLiq}) {
        cds->hooks.afterPost = [this](EditableDataSet& c) { gravaAoPostar(c); };
    }
    // Unlike gravaAoPostar, this has no hasChanges check and no catch, so a write failure
    // propagates to whoever called post().
    CdsExtra.hooks.afterPost = [this](EditableDataSet& c) { c.applyUpdates(conexao_); };
    // A pending unit edit is posted before the units query is replaced, so afterPost writes it for
    // the entity it belongs to.
    CdsUg.hooks.afterScroll = [this](EditableDataSet& ug) {
        if (CdsUniExec.state() == db::DataSetState::Edit) CdsUniExec.post();
        abreUnidades(ug.empty() ? 0 : ug.current()["EMPRESA"].asInt());
    };
    for (EditableDataSet* cds : {&CdsCliente, &CdsUg, &CdsUniExec, &CdsDed, &CdsExtra, &CdsResp, &CdsResto, &CdsLiq}) {
        // Rows the database refuses are reported through Tratar_Erro; CdsListaEmpresa is the only
        // set without this hook.
        cds->hooks.onRefused = [](EditableDataSet&, db::ChangeKind, const std::string& msg) { Tratar_Erro(msg); };
    }
}

// After a post: the change written at once; a failure to write at all is told here.
void TDMConfig::gravaAoPostar(EditableDataSet& cds) {
    // A post that changed no field writes nothing.
    if (!cds.hasChanges()) return;
    try {
        cds.applyUpdates(conexao_);
    } catch (const std::exception& e) {
        uniMENSAGEM(std::string("Erro ao Gravar: ") + e.what(), MsgKind::Error);
    }
}

// Two entities may not share a court code. The duplicate is not kept: the row goes back to
// what the database holds.
bool TDMConfig::duplicadoUg(EditableDataSet& cds) {
    const db::Record r = cds.current();
    // The row's own entity number is excluded, so posting it again with its own code is not a
    // duplicate.
    const db::DataSet outra = conexao_.query(
        "select a.empresa, a.nome from tabempresa a where a.codaudesp = ? and a.empresa <> ?",
        {r["CODAUDESP"].value(), r["EMPRESA"].value()});
    if (outra.empty()) return false;
    uniMENSAGEM("Código do NORVA ja informado para a Unidade Gestora \"" + outra[0]["empresa"].asString() + "-" +
                    outra[0]["nome"].asString() + "\"!",
                MsgKind::Warning);
    cds.refreshRecord(conexao_);
    return true;
}

// Two units with allocations in the same entity may not share a court code.
bool TDMConfig::duplicadoUnidade(EditableDataSet& cds) {
    const db::Record r = cds.current();
    // With no entity row the bound null makes z.empresa = ? never true, so no unit counts as a
    // duplicate.
    const db::Value empresa = CdsUg.empty() ? db::Value(db::Null{}) : CdsUg.current()["EMPRESA"].value();
    const db::DataSet outra = conexao_.query(
        "select a.codlo, a.nome from tabunidade a where a.codaudesp = ? and a.codlo <> ? and exists (select z.ficha "
        "from desdis z where z.poder = a.poder and z.orgao = a.orgao and z.unidade = a.unidade and z.empresa = ?) ",
        {r["CODAUDESP"].value(), r["CODLO"].value(), empresa});
    if (outra.empty()) return false;
    uniMENSAGEM("Código do NORVA ja informado para a Unidade Executora \"" + outra[0]["codlo"].asString() + "-" +
                    outra[0]["nome"].asString() + "\"!",
                MsgKind::Warning);
    cds.refreshRecord(conexao_);
    return true;
}

void TDMConfig::abrir() {
    CdsCliente.open(conexao_);
    // The client row stays in edit so that fechar can post it.
    CdsCliente.edit();
    CdsUg.open(conexao_);  // its first row opens the units
    // An empty entity list causes no scroll, so the units are opened here for entity 0 instead.
    if (CdsUg.empty()) abreUnidades(0);
    CdsDed.open(conexao_);
    CdsResto.open(conexao_);
    CdsLiq.open(conexao_);
    // From here on CdsExtra lists only accounts with movements, and configurarAutomatico walks
    // only those.
    CdsExtra.setQuery(db::Sql(kSqlExtraComMovimento));
    CdsExtra.open(conexao_);
    CdsListaEmpresa.open(conexao_);
}

void TDMConfig::abreUnidades(std::int64_t empresa) {
    // The set is closed first, then reopened with the new entity bound in all five parts.
    CdsUniExec.close();
    CdsUniExec.setQuery(sqlUnidades(empresa));
    CdsUniExec.open(conexao_);
}

void TDMConfig::abreResponsaveis(std::int64_t empresa) {
    CdsResp.close();
    CdsResp.setQuery(db::Sql(kSqlResp, {db::Value(empresa)}));
    CdsResp.open(conexao_);
}

void TDMConfig::filtraEmpresa(EditableDataSet& cds, std::int64_t empresa) {
    cds.setFilter([empresa](const db::Record& r) { return r["EMPRESA"].asInt() == empresa; });
}

void TDMConfig::tipoUnidade(const std::string& codigo) {
    if (CdsUniExec.empty()) return;
    CdsUniExec.edit();
    // An empty code leaves CODTCE as it is, but the edit is still posted; gravaAoPostar writes
    // nothing when no field changed.
    if (!Empty(codigo)) CdsUniExec.setText("CODTCE", codigo);
    CdsUniExec.post();
}

bool TDMConfig::correlacionaDeducao(const std::string& codre) {
    if (CdsDed.empty()) return false;
    const char* const falha = "Erro ao Efetuar a correlação da Dedução do FUNDEB!!!";
    try {
        CdsDed.edit();
        CdsDed.setValue("COD_TCE", codre);
        CdsDed.post();
        // A positive result from applyUpdates is taken as a refusal and reported with the generic
        // message.
        if (CdsDed.applyUpdates(conexao_, db::OnRefusal::RollBackAll) > 0) {
            uniMENSAGEM(falha, MsgKind::Information);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        uniMENSAGEM(std::string(falha) + "\r" + e.what(), MsgKind::Information);
        return false;
    }
}

std::string TDMConfig::listaTipoExtra() const {
    // A BALCO_TCE starting with 2188101 gives type 01 and any other gives 03; a shorter value
    // simply compares unequal.
    return texto(CdsExtra.current(), "BALCO_TCE").substr(0, 7) == "2188101" ? "01" : "03";
}

void TDMConfig::tipoExtra(const std::string& codigo) {
    // Does nothing for an empty set or an empty code. It calls no edit() before setValue, unlike
    // tipoUnidade.
    if (CdsExtra.empty() || Empty(codigo)) return;
    CdsExtra.setValue("TIPO_TCE", codigo);
    CdsExtra.post();
}

bool TDMConfig::podeSubtipoExtra() const {
    // The message is shown both for an empty set and for an account outside plan 218810.
    if (!CdsExtra.empty() && texto(CdsExtra.current(), "BALCO_TCE").substr(0, 6) == "218810") return true;
    showMessage("Esta opção é permitida apenas para Extra com Plano de Contas 218810xx!!!");
    return false;
}

void TDMConfig::subtipoExtra(const std::string& codigo) {
    if (CdsExtra.empty() || Empty(codigo)) return;
    CdsExtra.setValue("SUBTIPO_TCE", codigo);
    CdsExtra.post();
}

// The next subtype of an entity's consignation accounts (plan 218810...): after the highest
// any of them holds, fixed or not, with movements or not, and never below 5 — 1 to 4 belong
// to the fixed accounts. A subtype handed out twice would merge two accounts in the court's
// files.
int TDMConfig::proximoSubtipo(std::int64_t empresa) {
    const db::DataSet subtipos = conexao_.query(
        "select subtipo_tce from extra where empresa = ? and balco_tce like '218810%' and subtipo_tce is not null",
        {db::Value(empresa)});
    // Starts at 4, so an entity with no subtypes, or with only 1 to 4, gets 5; existing subtypes 2
    // and 9 give 10.
    int maior = 4;
    for (const db::Row r : subtipos) {
        const std::string digitos = Peganumero(r[0].asString());
        if (!digitos.empty()) maior = std::max(maior, std::stoi(digitos));
    }
    return maior + 1;
}

void TDMConfig::configurarAutomatico() {
    struct Fixo {
        const char* balco;
        const char* subtipo;
    };
    // The four fixed accounts get their own subtype and sequence 001; any other 218810 account
    // gets a computed subtype with sequence 000.
    static const Fixo fixos[] = {
        {"218810101", "002"}, {"218810102", "001"}, {"218810104", "003"}, {"218810108", "004"}};
    std::map<std::int64_t, int> proximo;  // by entity, read when its first account needs one
    for (std::size_t i = 0; i < CdsExtra.size(); ++i) {
        CdsExtra.moveTo(i);
        const db::Record r = CdsExtra.current();
        const std::string balco = texto(r, "BALCO_TCE");
        // Rows that already hold any of the three court fields, or that lie outside plan 218810,
        // are skipped, so a second run leaves the codes already set untouched.
        if (!Empty(texto(r, "TIPO_TCE")) || !Empty(texto(r, "SUBTIPO_TCE")) || !Empty(texto(r, "SEQ_TCE")) ||
            balco.substr(0, 6) != "218810") {
            continue;
        }
        CdsExtra.edit();
        CdsExtra.setValue("TIPO_TCE", std::string("01"));
        const auto fixo =
            std::find_if(std::begin(fixos), std::end(fixos), [&balco](const Fixo& f) { return balco == f.balco; });
        if (fixo != std::end(fixos)) {
            CdsExtra.setValue("SUBTIPO_TCE", std::string(fixo->subtipo));
            CdsExtra.setValue("SEQ_TCE", std::string("001"));
        } else {
            const std::int64_t empresa = r["EMPRESA"].asInt();
            // The database is read once per entity. Later accounts of the same entity count up
            // from there, so a first answer of 5 gives "005", then "006".
            const auto [daEntidade, primeira] = proximo.try_emplace(empresa, 0);
            if (primeira) daEntidade->second = proximoSubtipo(empresa);
            CdsExtra.setValue("SUBTIPO_TCE", tresDigitos(daEntidade->second++));
            CdsExtra.setValue("SEQ_TCE", std::string("000"));
        }
        // CdsExtra's afterPost hook writes each row to the database as it is posted.
        CdsExtra.post();
    }
    // Returns to the first row after the loop has moved through every row.
    CdsExtra.first();
    showMessage("Configuração Automática efetuada com sucesso!!!");
}

void TDMConfig::novoResponsavel(std::int64_t empresa) {
    CdsResp.append();
    // A new row starts with all three flags "N" and code 0; gravaResponsavel replaces the code
    // when the row is inserted.
    CdsResp.setValue("RESP_EMP", std::string("N"));
    CdsResp.setValue("RESP_LIQ", std::string("N"));
    CdsResp.setValue("RESP_PAG", std::string("N"));
    CdsResp.setValue("CODIGO", std::int64_t{0});
    CdsResp.setValue("EMPRESA", empresa);
}

std::optional<CampoObrigatorio> TDMConfig::validaResponsavel() const {
    const db::Record r = CdsResp.current();
    struct Regra {
        const char* campo;
        const char* mensagem;
    };
    // Returns the first field of the group that is blank after trimming, with its message, so only
    // one missing field is reported at a time.
    auto primeiroVazio = [&r](std::initializer_list<Regra> regras) -> std::optional<CampoObrigatorio> {
        for (const Regra& regra : regras) {
            if (aparado(r, regra.campo).empty()) return CampoObrigatorio{regra.campo, regra.mensagem};
        }
        return std::nullopt;
    };
    const std::string tipo = aparado(r, "TIPO_RESP");
    const std::string provimento = aparado(r, "PROVIMENTO");
    if (auto f = primeiroVazio({{"TIPO_RESP", "Campo \"Tipo de Responsável\" Obrigatório!!!"},
                                {"CPF", "Campo \"CPF do Responsável\" Obrigatório!!!"},
                                {"NOME", "Campo \"Nome do Responsável\" Obrigatório!!!"},
                                {"CARGO", "Campo \"Cargo do Responsável\" Obrigatório!!!"},
                                {"DATA_INICIO", "Campo \"Data de Inicio no Cargo\" Obrigatório!!!"},
                                {"DATA_FIM", "Campo \"Data Final no Cargo\" Obrigatório!!!"},
                                {"ESCOLARIDADE", "Campo \"Escolaridade\" Obrigatório!!!"},
                                {"EMAIL", "Campo \"Email do Responsável\" Obrigatório!!!"}})) {
        return f;
    }
    // tipo cannot be empty here, because TIPO_RESP passed the first group.
    if (tipo[0] == '4') {
        if (auto f = primeiroVazio(
                {{"CRC", "Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!"},
                 {"UF_CRC", "Campo \"UF do CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!"}})) {
            return f;
        }
    }
    if (tipo[0] == '6') {
        if (auto f = primeiroVazio(
                {{"OAB", "Campo \"OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!"},
                 {"UFOAB", "Campo \"UF da OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!"}})) {
            return f;
        }
    }
    // Types 1 and 2 have no provimento (the form greys it out); every other type needs one.
    if (tipo[0] != '1' && tipo[0] != '2' && provimento.empty()) {
        return CampoObrigatorio{"PROVIMENTO", "Campo \"Provimento\" Obrigatório!!!"};
    }
    // A provimento that starts with 4 also needs the outsourced company's CNPJ and name.
    if (!provimento.empty() && provimento[0] == '4') {
        if (auto f = primeiroVazio({{"CNPJ_EMPRESA_TERC", "Campo \"CNPJ Empresa Terceirizada\" Obrigatório!!!"},
                                    {"RAZAO_EMPRESA_TERC", "Campo \"Razão Empresa Terceirizada\" Obrigatório!!!"}})) {
            return f;
        }
    }
    // Address and phone come last, so the earlier fields' messages are shown first.
    return primeiroVazio({{"ENDERECO", "Campo \"Logradouro\" Obrigatório!!!"},
                          {"NUMERO", "Campo \"Número do Logradouro\" Obrigatório!!!"},
                          {"BAIRRO", "Campo \"Bairro\" Obrigatório!!!"},
                          {"CEP", "Campo \"CEP\" Obrigatório!!!"},
                          {"MUNICIPIO", "Campo \"Cidade\" Obrigatório!!!"},
                          {"ESTADO", "Campo \"UF do Logradouro\" Obrigatório!!!"},
                          {"DDDFONE", "Campo \"DDD do Telefone\" Obrigatório!!!"},
                          {"FONE", "Campo \"Telefone\" Obrigatório!!!"}});
}

bool TDMConfig::gravaResponsavel() {
    try {
        // Only a new row gets a code; an edited row keeps its own.
        if (CdsResp.state() == db::DataSetState::Insert) {
            // The entity's highest code plus one: the codes stay small and never meet one
            // the court already holds.
            const db::DataSet maior = conexao_.query(
                "select coalesce(max(codigo),0) as cod from responsaveis where empresa = ?",
                {CdsResp.current()["EMPRESA"].value()});
            // Codes 1, 2 and 7 in the entity give 8; an entity with none gets 1 through the
            // coalesce.
            CdsResp.setValue("CODIGO", maior[0]["COD"].asInt() + 1);
        }
        CdsResp.post();
        // A positive result is taken as a refusal: this returns false and shows no success
        // message.
        if (CdsResp.applyUpdates(conexao_, db::OnRefusal::RollBackAll) > 0) return false;
        showMessage("Registro gravado com Sucesso!!!");
        return true;
    } catch (const std::exception& e) {
        showMessage(std::string("Erro ao Gravar!!!\rErro: ") + e.what());
        return false;
    }
}

void TDMConfig::cancelaResponsavel() { CdsResp.cancelUpdates(); }

// Posts only the three sets edited in place, and their afterPost hooks write the changes.
// CdsExtra, CdsDed and CdsResp are not posted here.
void TDMConfig::fechar() {
    CdsCliente.post();
    CdsUg.post();
    CdsUniExec.post();
}

}  // namespace lurpa::config
