// ORGAO of the planning delivery: every entity that has budget allocations, with the CPF of
// its head and its organ type.

#include "base/funcoes.h"
#include "export/monthly/common.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

namespace {

// 2 + 11 + 2 = 15 characters of fields, eight short of the 23 asserted below.
constexpr auto kCampos10 = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"CPF do Gestor", Tipo::N, 11},
    {"Tipo do Órgão", Tipo::N, 2},
});
constexpr Registro kRegistro10{"10", kCampos10};
static_assert(kRegistro10.largura() == 23);
constexpr Registro kRegistros[] = {kRegistro10};

constexpr Validacao kSemGestor{
    "L.0002", "CPF do Gestor Inválido", "E", "CPF do Gestor não informado",
    "Entre no \"Módulo Orçamento > 04 - Cadastros Auxiliares > 04.01 - Cadastro de Entidades\" e informe"};

// Entities of TABEMPRESA with at least one DESDIS row. tipoOrgaoCase is given the alias A, which
// must match the table's alias here.
db::Sql consulta() {
    return "SELECT A.EMPRESA, A.NOME, A.CODAUDESP, A.CPF_AUTORID, " + tipoOrgaoCase("A") +
           " AS TIPO FROM TABEMPRESA A WHERE EXISTS (SELECT DESDIS.EMPRESA FROM DESDIS WHERE DESDIS.EMPRESA = "
           "A.EMPRESA) ";
}

}  // namespace

constexpr LayoutArquivo kLayoutORGAO_LOA{"ORGAO", Entrega::Planejamento, 23, kRegistros};
static_assert(kLayoutORGAO_LOA.consistente());

void ORGAO_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutORGAO_LOA, nomeDoArquivo(g.ctx, "ORGAO"));
    for (const db::Row r : g.db.SQL(consulta())) {
        // The warning is logged and the record is still written.
        if (Empty(r["CPF_AUTORID"].asString())) loga(g, kSemGestor);
        // The CPF keeps only its digits, as Peganumero returns them, so its punctuation does not
        // reach the numeric field.
        g.arq.grava(kRegistro10, {r["CODAUDESP"], Peganumero(r["CPF_AUTORID"].asString()), r["TIPO"]});
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
