// LDO: the budget guidelines law (records 10 and 11, always written once), its fiscal
// targets for the budget year (record 20) and the revenue forecast by two-month period
// (record 21).

#include "export/planning/lei.h"

namespace lurpa::exporter {

namespace {

// 5×15 + 235 = 310 characters of fields, the same as the law's 6 + 8 + 296, so records 20 and 21
// fit the single file width kLarguraDaLei shared with records 10 and 11.
constexpr auto kCampos20 = std::to_array<Campo>({
    {"Receita Total", Tipo::V, 15},
    {"Despesa Total", Tipo::V, 15},
    {"Resultado Primário", Tipo::V, 15},
    {"Resultado Nominal", Tipo::V, 15},
    {"Dívida Consolidada Líquida", Tipo::V, 15},
    brancos(235),
});
// 6×15 + 220 = 310, matching record 20.
constexpr auto kCampos21 = std::to_array<Campo>({
    {"Janeiro e Fevereiro", Tipo::V, 15},
    {"Março e Abril", Tipo::V, 15},
    {"Maio e Junho", Tipo::V, 15},
    {"Julho e Agosto", Tipo::V, 15},
    {"Setembro e Outubro", Tipo::V, 15},
    {"Novembro e Dezembro", Tipo::V, 15},
    brancos(220),
});
constexpr Registro kRegistro10{"10", kCamposDaLei};
constexpr Registro kRegistro11{"11", kCamposDaPublicacao};
constexpr Registro kRegistro20{"20", kCampos20};
constexpr Registro kRegistro21{"21", kCampos21};
static_assert(kRegistro20.largura() == 318 && kRegistro21.largura() == 318);
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro20, kRegistro21};

// Logged only when no LDO law is found; a law that is found goes through kValidacoesDaLei instead,
// one warning per failed check.
constexpr Validacao kSemLei{"L.0020", "Lei da LDO inválida", "E", "A Lei da LDO não foi informada",
                            "Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe"};

constexpr ValidacoesDaLei kValidacoesDaLei{
    {"L.0021", "Lei da LDO inválida", "E", "A Lei da LDO não foi informada",
     "Entre no \"Módulo PPA e clique no menu PPA > 02 - Lei LDO\" e informe"},
    {"L.0022", "Data da Lei da LDO inválida", "E", "A Data da Lei da LDO não foi informada",
     "Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe"},
    {"L.0023", "Tipo de Publicação da Lei da LDO inválido", "E", "O Tipo de Publicação da Lei da LDO não foi informado",
     "Entre no \"Módulo PPA e clique no menu PPA > 02 - Lei LDO\" e informe"},
    {"L.0024", "Veículo de Publicação da Lei da LDO inválido", "E",
     "O Veículo de Publicação da Lei da LDO não foi informado",
     "Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe"},
    {"L.0025", "Data da Lei de Publicação da Lei da LDO inválida", "E",
     "A Data da Lei de Publicação da Lei da LDO não foi informada",
     "Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei LDO e informe"},
    {"L.0026", "Lei da LDO inválida", "E", "O número da lei deve possuir apenas 4 digitos",
     "Entre no \"Módulo PPA e clique no menu LDO > 02 - \"Lei LDO\" e informe"},
};

constexpr const char* kSolucaoMetas = "Entre no Módulo PPA e clique no menu \"LDO > 05 - Digitação da LDO\" e informe";

// The five targets in record order, each with the warning of a target left at zero.
struct Meta {
    const char* coluna;
    Validacao semValor;
};
// gravaMetas writes the values in this array's order, so the order must follow kCampos20 and each
// coluna must match an alias of kConsultaMetas.
constexpr Meta kMetas[] = {
    {"metaRec",
     {"L.0027", "Metas Fiscal LDO", "A",
      "Valor Corrente da Receita (Receita Total) não foi informado para o Exercício Atual", kSolucaoMetas}},
    {"metaDesp",
     {"L.0028", "Metas Fiscal LDO", "A",
      "Valor Corrente da Despesa (Despesa Total) não foi informado para o Exercício Atual", kSolucaoMetas}},
    {"metaRP",
     {"L.0029", "Metas Fiscal LDO", "A", "Valor do Resultado Primário não foi informado para o Exercício Atual",
      kSolucaoMetas}},
    {"metaRN",
     {"L.0030", "Metas Fiscal LDO", "A", "Valor do Resultado Nominal não foi informado para o Exercício Atual",
      kSolucaoMetas}},
    {"metaDCL",
     {"L.0031", "Metas Fiscal LDO", "A",
      "Valor da Dívida Consolidada Líquida não foi informado para o Exercício Atual", kSolucaoMetas}},
};

constexpr Validacao kSemCronograma{
    "L.0032", "Cronograma de Arrecadação", "E", "O cronograma de Arrecadação não foi calculado",
    "Entre no \"Módulo Orçamento e clique no menu \"03 - Cronograma > 03.02 - Previsão de Arrecdação\" e informe"};

// One row per cadcli row. Each target is the vcrra of the ldo_meta row with the given cod, or 0
// when that row is missing, so a missing target is written as zero and raises its warning.
constexpr const char* kConsultaMetas =
    "select cast(coalesce((select z.vcrra from ldo_meta z where z.cod = 1),0) as numeric(12,2)) as metaRec, "
    "cast(coalesce((select z.vcrra from ldo_meta z where z.cod = 3),0) as numeric(12,2)) as metaDesp, "
    "cast(coalesce((select z.vcrra from ldo_meta z where z.cod = 5),0) as numeric(12,2)) as metaRP, "
    "cast(coalesce((select z.vcrra from ldo_meta z where z.cod = 6),0) as numeric(12,2)) as metaRN, "
    "cast(coalesce((select z.vcrra from ldo_meta z where z.cod = 8),0) as numeric(12,2)) as metaDCL from cadcli a ";

// Column aliases of kConsultaCronograma, in record order; they must follow kCampos21.
constexpr const char* kBimestres[] = {"bim1", "bim2", "bim3", "bim4", "bim5", "bim6"};
// Each period adds its two months over all prerec rows; with no group by, the query yields one row
// and so one record 21.
constexpr const char* kConsultaCronograma =
    "select cast(sum(coalesce(pjaneiro,0)+coalesce(pfevereiro,0)) as numeric(13,2)) as bim1, "
    "cast(sum(coalesce(pmarco,0)+coalesce(pabril,0)) as numeric(13,2)) as bim2, "
    "cast(sum(coalesce(pmaio,0)+coalesce(pjunho,0)) as numeric(13,2)) as bim3, "
    "cast(sum(coalesce(pjulho,0)+coalesce(pagosto,0)) as numeric(13,2)) as bim4, "
    "cast(sum(coalesce(psetembro,0)+coalesce(poutubro,0)) as numeric(13,2)) as bim5, "
    "cast(sum(coalesce(pnovembro,0)+coalesce(pdezembro,0)) as numeric(13,2)) as bim6 from prerec ";

// A value counts as zero once brought to two decimals, the scale both queries cast to.
bool zeroEmCentavos(const Decimal& valor) { return valor.rescaled(2).isZero(); }

void gravaMetas(Geracao& g) {
    // Record 20 is written once per row of kConsultaMetas, which repeats it when cadcli has
    // several rows.
    for (const db::Row r : g.db.Consulta(kConsultaMetas)) {
        Valores valores;
        for (const Meta& m : kMetas) valores.emplace_back(r[m.coluna]);
        g.arq.grava(kRegistro20, valores);
        // logged after the record: each warning names the line of record 21
        for (const Meta& m : kMetas) {
            if (zeroEmCentavos(r[m.coluna].asDecimal())) loga(g, m.semValor);
        }
    }
}

void gravaCronograma(Geracao& g) {
    for (const db::Row r : g.db.Consulta(kConsultaCronograma)) {
        Valores valores;
        // Sum of the six periods: the schedule warning fires only when the total is zero, so a
        // single period with a value is enough to avoid it.
        Decimal total;
        for (const char* bimestre : kBimestres) {
            valores.emplace_back(r[bimestre]);
            total += r[bimestre].asDecimal();
        }
        // Unlike the targets, this warning is logged before its record is written.
        if (zeroEmCentavos(total)) loga(g, kSemCronograma);
        g.arq.grava(kRegistro21, valores);
    }
}

}  // namespace

// Width kLarguraDaLei is 318, which the static_assert above ties records 20 and 21 to.
constexpr LayoutArquivo kLayoutLDO_LOA{"LDO", Entrega::Planejamento, kLarguraDaLei, kRegistros};
static_assert(kLayoutLDO_LOA.consistente());

void LDO_LOA(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutLDO_LOA, nomeAnual(g.ctx, "LDO"));
    // Only new (NV) laws of module LDO are read; gravaLeiDoArquivo uses the first one and writes
    // records 10 and 11 even when there is none.
    const db::DataSet leis = g.db.SQL(consultaDeLeis("where tipo_lanc = 'NV' and modulo = 'LDO'"));
    gravaLeiDoArquivo(g, leis, kSemLei, kValidacoesDaLei, kRegistro10, kRegistro11);
    // Order matters: records 10 and 11, then 20, then 21.
    gravaMetas(g);
    gravaCronograma(g);
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
