// LOC: the budget law's parameters (record 10: the law and the authorised credit
// percentages) and its publication (record 11), from the single row of PARAMORC.

#include "base/funcoes.h"
#include "export/planning/planning.h"

namespace lurpa::exporter {

namespace {

// 6 + 8 + 3×6 + 278 = 310 characters of fields, like the law's record, but three percentages take
// part of the blanks.
constexpr auto kCampos10 = std::to_array<Campo>({
    {"Número e Ano da Lei", Tipo::N, 6},
    {"Data da Lei", Tipo::DSBarra, 8},
    {"Percentual de Crédito Suplementar", Tipo::V, 6},
    {"Percentual de Operações de Crédito por ARO", Tipo::V, 6},
    {"Percentual de Operações de Crédito Internas", Tipo::V, 6},
    brancos(278),
});
// 2 + 300 + 8 = 310.
constexpr auto kCampos11 = std::to_array<Campo>({
    {"Tipo de Publicação", Tipo::N, 2},
    {"Local de Publicação", Tipo::S, 300},
    {"Data de Publicação", Tipo::DSBarra, 8},
});
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
static_assert(kRegistro10.largura() == 318 && kRegistro11.largura() == 318);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11};

// paramorc is read without a condition; only its first row is used.
constexpr const char* kConsulta =
    "select a.lei, substring(extract(year from a.dtlei) from 3 for 2) as ano, a.dtlei, a.perce as "
    "PercSuplementacao, a.percopcredaro, a.percopcredint, a.tipopub_loa as meioPubLoa, a.local_publicacao, "
    "a.dtpublicacao from paramorc a ";

constexpr const char* kSolucao =
    "Entre no \"Módulo Orçamento e clique no menu \"07 - Parâmetros > 07.02 - Orçamentário\" e informe";

// The parameters checked before record 10, in order: a warning for each one left blank.
struct Parametro {
    const char* coluna;
    Validacao emBranco;
};
// Checked in this order, each with its own warning; coluna must match an alias of kConsulta.
constexpr Parametro kParametros[] = {
    {"PercSuplementacao",
     {"L.0033", "Parâmetros Orçamentário", "A",
      "Percentual para autorização de abertura de crédito suplementar não informado", kSolucao}},
    {"percopcredaro",
     {"L.0034", "Parâmetros Orçamentário", "A",
      "Percentual para autorização de Operações de Crédito por Antecipação de Receita não informado", kSolucao}},
    {"percopcredint",
     {"L.0035", "Parâmetros Orçamentário", "A",
      "Percentual para autorização de Operações de Crédito Interna não informado", kSolucao}},
    {"meioPubLoa",
     {"L.0036", "Parâmetros Orçamentário", "A", "Tipo de Publicação da Lei Orçamentária não informado", kSolucao}},
    {"local_publicacao",
     {"L.0037", "Parâmetros Orçamentário", "A", "Local de Publicação da Lei Orçamentária não informado", kSolucao}},
    {"dtpublicacao",
     {"L.0038", "Parâmetros Orçamentário", "A", "Data de Publicação da Lei Orçamentária não informado", kSolucao}},
};

}  // namespace

constexpr LayoutArquivo kLayoutLOC_LOA{"LOC", Entrega::Planejamento, 318, kRegistros};
static_assert(kLayoutLOC_LOA.consistente());

void LOC_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutLOC_LOA, nomeAnual(g.ctx, "LOC"));
    const db::DataSet parametros = g.db.SQL(kConsulta);
    // Without the row, every parameter reads empty.
    const auto valor = [&](const char* coluna) {
        // Each call reads the first row again; without a row, every check fails and both records
        // are written with empty fields.
        return parametros.empty() ? std::string() : parametros[0][coluna].asString();
    };
    for (const Parametro& p : kParametros) {
        // A failed check only logs its warning; the empty value still goes into the record.
        if (Empty(valor(p.coluna))) loga(g, p.emBranco);
    }
    // The number as read followed by the year: no padding of the number.
    g.arq.grava(kRegistro10, {valor("lei") + valor("ano"), valor("dtlei"), valor("PercSuplementacao"),
                              valor("percopcredaro"), valor("percopcredint")});
    // The same values just checked, so a warned parameter reaches record 11 empty.
    g.arq.grava(kRegistro11, {valor("meioPubLoa"), valor("local_publicacao"), valor("dtpublicacao")});
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
