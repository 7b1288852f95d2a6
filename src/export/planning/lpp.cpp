// LPP: the law of the multi-year plan (records 10 and 11, always written once) and the laws
// that amended the plan before the budget year (records 20 and 21, one pair per law).

#include "export/planning/lei.h"

namespace lurpa::exporter {

namespace {

// Records 10 and 20 share the law's fields, and 11 and 21 share the publication's; only the record
// type tells the file's law from an amendment.
constexpr Registro kRegistro10{"10", kCamposDaLei};
constexpr Registro kRegistro11{"11", kCamposDaPublicacao};
constexpr Registro kRegistro20{"20", kCamposDaLei};
constexpr Registro kRegistro21{"21", kCamposDaPublicacao};
// Records 20 and 21 use the same field arrays, so they have the same width.
static_assert(kRegistro10.largura() == kLarguraDaLei && kRegistro11.largura() == kLarguraDaLei);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro20, kRegistro21};

constexpr const char* kSolucaoLei = "Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e informe";
constexpr const char* kSolucaoAlteracao =
    "Entre no \"Módulo PPA e clique no menu Alterações > 01 - \"Alterações\" clique no botão \"Cad.Lei\" e informe";

// Logged only when no PPA law is found; a found law goes through kValidacoesDaLei.
constexpr Validacao kSemLei{"L.0003", "Lei do PPA inválida", "E", "A Lei do PPA não foi informada", kSolucaoLei};

constexpr ValidacoesDaLei kValidacoesDaLei{
    {"L.0004", "Lei do PPA inválida", "E", "A Lei do PPA não foi informada", kSolucaoLei},
    {"L.0005", "Data da Lei do PPA inválida", "E", "A Data da Lei do PPA não foi informada", kSolucaoLei},
    {"L.0006", "Tipo de Publicação da Lei do PPA inválido", "E",
     "O Tipo de Publicação da Lei do PPA não foi informado", kSolucaoLei},
    {"L.0007", "Veículo de Publicação da Lei do PPA inválido", "E",
     "O Veículo de Publicação da Lei do PPA não foi informado", kSolucaoLei},
    {"L.0008", "Data da Lei de Publicação da Lei do PPA inválida", "E",
     "A Data da Lei de Publicação da Lei do PPA não foi informada", kSolucaoLei},
    {"L.0009", "Lei do PPA inválida", "E", "O número da lei deve possuir apenas 4 digitos", kSolucaoLei},
};

// Checks of each amendment. With no amendment, nothing is logged and no record 20 or 21 is
// written.
constexpr ValidacoesDaLei kValidacoesDaAlteracao{
    {"L.0010", "Lei de Alteração do PPA inválida", "E", "O número da Lei de Alteração do PPA não foi informada",
     kSolucaoAlteracao},
    {"L.0011", "Data de Lei de Alteração do PPA inválida", "E",
     "A Data da Lei de Alteração do PPA não foi informada", kSolucaoAlteracao},
    {"L.0012", "Tipo de Publicação da Lei de Alteração do PPA inválido", "E",
     "O Tipo de Publicação da Lei de Alteração do PPA não foi informado", kSolucaoAlteracao},
    {"L.0013", "Veículo de Publicação Lei de Alteração do PPA inválida", "E",
     "O Veículo de Publicação da Lei de Alteração do PPA não foi informada", kSolucaoAlteracao},
    {"L.0014", "Data de Publicação da Lei de Alteração do PPA inválida", "E",
     "A Data de Publicação da Lei de Alteração do PPA não foi informada", kSolucaoAlteracao},
    {"L.0015", "Lei de Alteração do PPA inválida", "E",
     "O número da Lei de Alteração do PPA deve possuir apenas 4 digitos", kSolucaoAlteracao},
};

}  // namespace

constexpr LayoutArquivo kLayoutLPP_LOA{"LPP", Entrega::Planejamento, kLarguraDaLei, kRegistros};
static_assert(kLayoutLPP_LOA.consistente());

void LPP_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutLPP_LOA, nomeAnual(g.ctx, "LPP"));
    // Only new (NV) laws of module PPA; the first is written as records 10 and 11.
    const db::DataSet leis = g.db.SQL(consultaDeLeis("where tipo_lanc = 'NV' and modulo = 'PPA'"));
    gravaLeiDoArquivo(g, leis, kSemLei, kValidacoesDaLei, kRegistro10, kRegistro11);

    // Amendments whose start date is before the start of the budget year given by the context,
    // bound as a parameter. Distinct drops rows that are equal in all six columns, so a law listed
    // twice gives one pair.
    const db::DataSet alteracoes = g.db.Consulta(consultaDeLeis(
        db::Sql("where tipo_lanc = 'AL' and modulo = 'ALT' AND A.DTINIALT < ?", {inicioDoExercicio(g.ctx)}), true));
    for (const db::Row r : alteracoes) {
        const Lei alteracao(r);
        // A failed check does not stop the write: each amendment gives record 20 followed by its
        // record 21.
        validaLei(g, alteracao, kValidacoesDaAlteracao);
        gravaLei(g, alteracao, kRegistro20, kRegistro21);
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
