// UOC: the budget units of the organ, each followed by its organ's responsible persons in
// office in the month — heads and other managers (records 11), the accountant (12), the head
// of internal control (13) and the head of the legal department (14). Every unit of an organ
// repeats the same persons.

#include <algorithm>
#include <vector>

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {
namespace {

constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Descrição da Unidade", Tipo::S, 50},
    {"Número de Consolidação", Tipo::N, 2},
    brancos(326),
});

// Positions 3 to 17 of records 11 to 14.
constexpr auto kPessoa = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"CPF do Responsável", Tipo::N, 11},
});
constexpr auto kPeriodo = std::to_array<Campo>({
    {"Data de Início", Tipo::S, 8},
    {"Data Final", Tipo::S, 8},
});
// The person's address and telephone, in every record of a person.
constexpr auto kEndereco = std::to_array<Campo>({
    {"Logradouro", Tipo::S, 50},
    {"Setor do Logradouro", Tipo::S, 20},
    {"Cidade do Logradouro", Tipo::S, 20},
    {"UF da Cidade", Tipo::S, 2},
    {"CEP", Tipo::N, 8},
    {"Telefone", Tipo::N, 10},
});
// The person's own firm, for an accountant or a lawyer hired through one.
constexpr auto kEmpresaTerceirizada = std::to_array<Campo>({
    {"Provimento", Tipo::N, 2},
    {"CNPJ da Empresa", Tipo::N, 14},
    {"Razão Social da Empresa", Tipo::S, 80},
});
constexpr auto kEmail = std::to_array<Campo>({{"E-mail", Tipo::S, 80}});
constexpr auto kEscolaridade = std::to_array<Campo>({{"Escolaridade", Tipo::N, 2}});
constexpr auto kNome = std::to_array<Campo>({{"Nome", Tipo::S, 50}});

constexpr auto kCampos11 =
    junta(kPessoa, std::to_array<Campo>({{"Data de Início", Tipo::S, 8}, {"Tipo do Responsável", Tipo::N, 1},
                                         {"Data Final", Tipo::S, 8}}),
          kNome, std::to_array<Campo>({{"Cargo", Tipo::S, 50}}), kEndereco, kEmail, kEscolaridade,
          std::to_array<Campo>({brancos(58)}));
constexpr auto kCampos12 =
    junta(kPessoa, kPeriodo, kNome, std::to_array<Campo>({{"CRC", Tipo::S, 11}, {"UF do CRC", Tipo::S, 2}}),
          kEmpresaTerceirizada, kEndereco, kEmail, kEscolaridade);
constexpr auto kCampos13 =
    junta(kPessoa, kPeriodo, kNome, kEndereco, kEmail, kEscolaridade, std::to_array<Campo>({brancos(109)}));
constexpr auto kCampos14 =
    junta(kPessoa, kPeriodo, kNome, std::to_array<Campo>({{"Número da OAB", Tipo::N, 8}, {"UF da OAB", Tipo::S, 2}}),
          kEmpresaTerceirizada, kEndereco, kEmail, std::to_array<Campo>({brancos(5)}));

constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistro13{"13", kCampos13};
constexpr Registro kRegistro14{"14", kCampos14};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12, kRegistro13, kRegistro14};

struct Periodo {
    std::string inicio;
    std::string fim;
};

// The units with budget expense or revenue allocations, commitments of earlier years or
// extra-budgetary accounts in the entity. The consolidation number is the unit code plus 50
// for units of type 4 in organs of type "01".
db::Sql unidades(const RunContext& ctx) {
    const std::string colunas =
        "SELECT DISTINCT C.CODAUDESP AS CODORGAO, B.CODAUDESP AS CODUNIDADE, B.NOME AS DESCRICAO, "
        "CASE WHEN (" + tipoOrgaoCase("C") + ") = 1 AND B.CODTCE = 4 THEN B.CODAUDESP + 50 ELSE '00' END "
        "AS NUMCONSOLIDACAO ";
    const std::string empresa = "INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA ";
    const std::int64_t e = ctx.entidade;
    return db::Sql(
        colunas + "FROM DESDIS A INNER JOIN TABUNIDADE B ON B.CODLO = A.CODLO " + empresa +
            "WHERE A.EXTRA = 'N' AND A.EMPRESA = ? "
            "UNION " +
            colunas + "FROM RECDIS A INNER JOIN TABUNIDADE B ON B.CODLO = A.CODLOREC " + empresa +
            "WHERE A.EXTRA = 'N' AND A.EMPRESA = ? "
            "UNION " +
            colunas + "FROM DESPES D INNER JOIN DESDIS A ON A.FICHA = D.FICHA "
                      "INNER JOIN TABUNIDADE B ON B.CODLO = D.CODLO_ANT " + empresa +
            "WHERE A.BALCO LIKE '3211%' AND A.EMPRESA = ? "
            "UNION " +
            colunas + "FROM EXTRA A INNER JOIN TABUNIDADE B ON B.CODLO = A.CODLO_EX " + empresa +
            "WHERE A.BALCO NOT LIKE '3211%' AND A.BALCO NOT LIKE '3237%' AND A.EMPRESA = ?",
        {e, e, e, e});
}

// The entity's persons in office in the month, of every type.
db::Sql responsaveis(const RunContext& ctx) {
    return "select a.codAudesp as CodOrgao, substring(b.tipo_resp from 1 for 1) as TipoResp, b.cpf as cpfgestor, "
        "b.data_inicio as dtInicio, b.data_fim as dtFim, a.cgc as CNPJOrgao, b.nome as NomeGestor, "
        "b.cargo as CargoGestor, b.endereco||','||coalesce(b.numero,0) as LograResGestor, "
        "b.bairro as SetorLograGestor, b.municipio as cidadeLograGestor, b.estado as UgCidadeLograGestor, "
        "b.cep as CEPLograGestor, b.dddfone||b.fone as FoneGestor, b.email as emailGestor, b.crc, "
        "b.uf_crc as ufcrc, b.oab, b.ufoab, b.provimento, b.cnpj_empresa_terc, b.razao_empresa_terc, "
        "b.escolaridade "
        "from tabempresa a left join responsaveis b on b.empresa = a.empresa" +
        responsavelEmExercicio("b", ctx) + db::Sql("where a.empresa = ?", {ctx.entidade});
}

Valores pessoa(const db::Row& u, const db::Row& p) { return {u["CODORGAO"], u["CODUNIDADE"], p["cpfgestor"]}; }

Valores endereco(Geracao& g, const db::Row& p) {
    return {p["LograResGestor"], p["SetorLograGestor"],                         p["cidadeLograGestor"],
            p["UgCidadeLograGestor"], p["CEPLograGestor"], telefone(g, p["FoneGestor"], p["NomeGestor"].asString())};
}

Valores empresaTerceirizada(const db::Row& p) {
    return {p["provimento"], p["cnpj_empresa_terc"], p["razao_empresa_terc"]};
}

// Heads of the organ and other managers (types 1, 2 and 3).
void gravaRegistro11(Geracao& g, const db::Row& u, const db::Row& p, const Periodo& periodo) {
    g.arq.grava(kRegistro11, pessoa(u, p) + Valores{periodo.inicio, p["TipoResp"], periodo.fim, p["NomeGestor"],
                                                    p["CargoGestor"]} +
                                 endereco(g, p) + Valores{p["emailGestor"], p["escolaridade"]});
}

// The accountant (type 4), with the accounting registration.
void gravaRegistro12(Geracao& g, const db::Row& u, const db::Row& p, const Periodo& periodo) {
    g.arq.grava(kRegistro12, pessoa(u, p) + Valores{periodo.inicio, periodo.fim, p["NomeGestor"], p["crc"], p["ufcrc"]} +
                                 empresaTerceirizada(p) + endereco(g, p) + Valores{p["emailGestor"], p["escolaridade"]});
}

// The head of internal control (type 5).
void gravaRegistro13(Geracao& g, const db::Row& u, const db::Row& p, const Periodo& periodo) {
    g.arq.grava(kRegistro13, pessoa(u, p) + Valores{periodo.inicio, periodo.fim, p["NomeGestor"]} + endereco(g, p) +
                                 Valores{p["emailGestor"], p["escolaridade"]});
}

void validaOab(Geracao& g, const db::Row& p) {
    const std::string oab = p["oab"].asString();
    if (!Empty(oab) && oab != "0") return;
    g.loga("Advertência", "Número OAB do responsável do setor jurídico com preenchimento obrigatório.", "A",
           "O número da OBA do responsável do setor jurídico não pode ser vazio ou \"0\".",
           "Entre em \"Configurações > Aba \"Responsáveis\" \" no módulo do gerador e altere o cadastro do "
           "responsável do setor jurídico, informando um número OAB válido.");
}

// The head of the legal department (type 6), with the lawyer registration.
void gravaRegistro14(Geracao& g, const db::Row& u, const db::Row& p, const Periodo& periodo) {
    validaOab(g, p);
    g.arq.grava(kRegistro14, pessoa(u, p) + Valores{periodo.inicio, periodo.fim, p["NomeGestor"], p["oab"], p["ufoab"]} +
                                 empresaTerceirizada(p) + endereco(g, p) + Valores{p["emailGestor"]});
}

using GravaPessoa = void (*)(Geracao&, const db::Row&, const db::Row&, const Periodo&);

// The person types after each unit, in the file's order, and the record each is written as.
struct GrupoDeResponsaveis {
    std::vector<std::string> tipos;
    GravaPessoa grava;
};

const std::vector<GrupoDeResponsaveis>& gruposDeResponsaveis() {
    static const std::vector<GrupoDeResponsaveis> grupos = {
        {{"1", "2"}, gravaRegistro11},
        {{"3"}, gravaRegistro11},
        {{"4"}, gravaRegistro12},
        {{"5"}, gravaRegistro13},
        {{"6"}, gravaRegistro14},
    };
    return grupos;
}

bool doGrupo(const db::Row& pessoa, const GrupoDeResponsaveis& grupo) {
    const std::string tipo = pessoa["TipoResp"].asString();
    return std::find(grupo.tipos.begin(), grupo.tipos.end(), tipo) != grupo.tipos.end();
}

// The unit's organ's persons, narrowed by the organ code: a unit whose organ has no court
// code matches only persons with an empty organ code, and nothing fails.
void gravaResponsaveis(Geracao& g, const db::Row& unidade, const db::DetailIndex& porOrgao, const Periodo& periodo) {
    const std::vector<db::Row>& doOrgao = porOrgao.of(unidade, {"CODORGAO"});
    for (const GrupoDeResponsaveis& grupo : gruposDeResponsaveis()) {
        for (const db::Row& p : doOrgao) {
            if (doGrupo(p, grupo)) grupo.grava(g, unidade, p, periodo);
        }
    }
}

}  // namespace

constexpr LayoutArquivo kLayoutUOC{"UOC", Entrega::Mensal, 390, kRegistros};
static_assert(kLayoutUOC.consistente());

void UOC(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutUOC, g.ctx.nomeMensal("UOC"));
    const db::DataSet unidadesDoOrgao = g.db.SQL(unidades(g.ctx));
    const db::DataSet pessoas = g.db.Consulta(responsaveis(g.ctx));
    const db::DetailIndex porOrgao(pessoas, {"CodOrgao"});
    const Periodo periodo{g.ctx.primeiroDia(), g.ctx.ultimoDia()};
    for (const db::Row unidade : unidadesDoOrgao) {
        g.arq.grava(kRegistro10, {unidade["CODORGAO"], unidade["CODUNIDADE"], unidade["DESCRICAO"],
                                  unidade["NUMCONSOLIDACAO"]});
        gravaResponsaveis(g, unidade, porOrgao, periodo);
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
