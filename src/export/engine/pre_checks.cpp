/*
 * Builds the checks a run refuses on, leaving the reads to the caller. pendenciasGerais runs four
 * queries through the caller's consulta and turns what they find into Pendencia entries, in order
 * I.0001, I.0002, I.0003, I.0004. The other functions either return the SQL for the entity's row
 * or its pending sequence numbers, or turn an entity row or the municipality code into a refusal
 * message. They return nothing when the delivery may go.
 */
#include "export/engine/pre_checks.h"

#include "base/funcoes.h"

namespace lurpa::exporter {
namespace {

// Entities that spend budget allocations of the ordinary (non-extra-budgetary) kind.
constexpr const char* kSqlEntidadesSemCodigo =
    "select tabempresa.codaudesp, tabempresa.empresa, tabempresa.nome, tabempresa.tipo from tabempresa "
    "where tabempresa.codaudesp is null and exists (select z.empresa from desdis z where z.empresa = "
    "tabempresa.empresa and z.extra = 'N') ";
constexpr const char* kSqlEntidadesComDotacao =
    "select tabempresa.codaudesp, tabempresa.empresa, tabempresa.nome, tabempresa.tipo from tabempresa "
    "where exists (select z.empresa from desdis z where z.empresa = tabempresa.empresa and z.extra = 'N') ";
// Units without court code that have expense allocations and no planning action, units of
// planning actions without court code, and units without court code that have revenue
// allocations only.
constexpr const char* kSqlUnidadesSemCodigo =
    "SELECT DISTINCT B.CODLO, B.NOME AS DESCUNIDADE, C.TIPO AS TIPOUNIDADE FROM DESDIS A INNER JOIN "
    "TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE INNER JOIN "
    "TABEMPRESA C ON C.EMPRESA = A.EMPRESA WHERE A.EXTRA = 'N' AND B.CODAUDESP IS NULL AND NOT EXISTS "
    "(SELECT Z.CODACAO FROM PPA_ACOES Z WHERE Z.PODER = A.PODER AND Z.ORGAO = A.ORGAO AND Z.UNIDADE = "
    "A.UNIDADE) UNION ALL SELECT DISTINCT B.CODLO, B.NOME AS DESCUNIDADE, C.TIPO AS TIPOUNIDADE FROM "
    "PPA_ACOES A INNER JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = "
    "A.UNIDADE INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA  WHERE B.CODAUDESP IS NULL "
    // Units with revenue allocations only: their revenue would vanish from REC and ARE, whose
    // queries join the unit's code.
    "UNION ALL SELECT DISTINCT B.CODLO, B.NOME AS DESCUNIDADE, C.TIPO AS TIPOUNIDADE FROM RECDIS A "
    "INNER JOIN TABUNIDADE B ON B.CODLO = A.CODLOREC INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA "
    "WHERE A.EXTRA = 'N' AND B.CODAUDESP IS NULL "
    "AND NOT EXISTS (SELECT 1 FROM DESDIS Z WHERE Z.PODER = B.PODER AND Z.ORGAO = B.ORGAO AND Z.UNIDADE = "
    "B.UNIDADE AND Z.EXTRA = 'N') "
    "AND NOT EXISTS (SELECT 1 FROM PPA_ACOES Z WHERE Z.PODER = B.PODER AND Z.ORGAO = B.ORGAO AND Z.UNIDADE = "
    "B.UNIDADE) ";
// A deduction is pending when its COD_TCE is null or when its first character compares equal to
// the empty string.
constexpr const char* kSqlDeducoesFundeb =
    "SELECT A.* FROM RECORC_DEDUCOES A WHERE (A.COD_TCE IS NULL OR SUBSTRING(A.COD_TCE FROM 1 FOR 1) = '')";

// Accounting entries of the month still without their court sequence number.
constexpr const char* kSqlSequenciaPendente =
    "select distinct sequencia from condia_tce where ug = ? and seq_sagres is null "
    "and extract(month from datae) = ? ";

}  // namespace

// As in the other refusals, "\r" splits the message into its two lines.
const char* const kRecusaDaSequencia =
    "É necessário efetuar o acerto do sequencial contábil!!!\r"
    "Clique no Botão \"Acerto Seq.Contábil\" e efetue!!!";

std::vector<Pendencia> pendenciasGerais(const ConsultaDeChecagem& consulta) {
    std::vector<Pendencia> pendencias;
    // One pendency per entity row: an entity lacking both its code and its type also gets an
    // I.0002 entry from the next loop.
    for (const db::Row r : consulta(kSqlEntidadesSemCodigo))
        pendencias.push_back({"I.0001", "Código do NORVA Inválido",
                              "Código do NORVA não informado para a Unidade Gestora " + r["empresa"].asString() + "-" +
                                  r["nome"].asString()});
    // The type is tested here with Empty rather than in the query, so I.0002 covers every entity
    // with ordinary allocations, coded or not.
    for (const db::Row r : consulta(kSqlEntidadesComDotacao)) {
        if (!Empty(r["tipo"].asString())) continue;
        pendencias.push_back({"I.0002", "Tipo do Orgão Inválido",
                              "Tipo do Orgão (tabela NORVA) não informado para a Unidade Gestora " +
                                  r["empresa"].asString() + "-" + r["nome"].asString()});
    }
    // The three branches of the union are disjoint by their EXISTS tests. Still, DISTINCT also
    // covers the entity's type, so a unit shared by entities of different types is listed once per
    // type.
    for (const db::Row r : consulta(kSqlUnidadesSemCodigo))
        pendencias.push_back({"I.0003", "Código do NORVA Inválido",
                              "Código do NORVA não informado para a Unidade Executora " + r["CODLO"].asString() + "-" +
                                  r["DESCUNIDADE"].asString()});
    // Only whether any row exists matters: one I.0004 entry however many deductions are pending.
    if (!consulta(kSqlDeducoesFundeb).empty())
        pendencias.push_back({"I.0004", "Deduções do Fundeb", "Existem Códigos de Receita do Fundeb a Correlacionar"});
    return pendencias;
}

db::Sql sqlDaEntidade(std::int64_t entidade) {
    return db::Sql("select codaudesp, empresa, nome, tipo from tabempresa where empresa = ? ", {entidade});
}

std::optional<std::string> recusaDaEntidade(const db::Row& entidade) {
    // The code is checked before the type, and only the first refusal found is returned.
    if (Empty(entidade["codaudesp"].asString()))
        return "Código do NORVA para a Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!";
    if (Empty(entidade["tipo"].asString()))
        return "Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!";
    return std::nullopt;
}

db::Sql sqlDaSequenciaPendente(std::int64_t entidade, int mes) {
    // The month is bound to the second "?", which is compared with extract(month from datae). So
    // mes must be the calendar month number, 1 to 12.
    return db::Sql(kSqlSequenciaPendente, {entidade, std::int64_t{mes}});
}

std::optional<std::string> recusaDoMunicipio(const std::string& codMunicipio) {
    // Only an empty code is refused; the code's content is not checked.
    if (Empty(codMunicipio)) return "Código do Município não informado!!!\rClique no botão Configurações e informe!!!";
    return std::nullopt;
}

}  // namespace lurpa::exporter
