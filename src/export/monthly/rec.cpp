// REC: the month's budget revenue by organ, unit and revenue code — forecast, collected in the
// month, collected up to the month (record 10) — broken down by the bank account that received
// it (record 11) and, within the account, by source of funds (record 12).

#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/monthly.h"
#include "export/monthly/receita.h"

namespace lurpa::exporter {

namespace {

constexpr auto kCampos10 = junta(kBlocoDaRubrica, std::to_array<Campo>({
                                                      {"Especificação da Receita", Tipo::S, 100},
                                                      {"Valor Previsto Atualizado", Tipo::V, 13},
                                                      {"Valor Arrecadado no Mês", Tipo::V, 13},
                                                      {"Valor Arrecadado até o Mês", Tipo::V, 13},
                                                  }));
constexpr auto kCampos11 = junta(kBlocoDaRubrica, kBlocoDaConta,
                                 std::to_array<Campo>({{"Valor Arrecadado", Tipo::V, 13}, brancos(104)}));
constexpr auto kCampos12 = junta(kBlocoDaRubrica, kBlocoDaConta,
                                 std::to_array<Campo>({
                                     {"Fonte de Recursos", Tipo::N, 6, kChave},
                                     {"Valor Arrecadado", Tipo::V, 13},
                                     brancos(98),
                                 }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12};

// Entries of the month whose cash account belongs to another unit than the budget line.
// Parameters: the entity, the month.
constexpr const char* kUnidadeDaConta =
    "select a.nlanc, a.ficha, b.codre, a.dtlan, c.codlocc, b.codlorec, a.varec as valor "
    "from receit a inner join recdis b on b.ficha = a.ficha inner join descon c on c.conta = a.conta "
    "where c.codlocc <> b.codlorec and b.empresa in (?) and a.varec <> 0 "
    "and extract(month from a.dtlan) = ? ";

// Query A is built in three parts, one per kind of budget line, each in two steps run as one
// statement: the entity's lines grouped by organ, unit and Rubrica (the part's `linhas`), and
// the forecast changes (recalp) and entries (receit) of every entity's lines summed by the
// same three keys in one grouped pass (its `somas`), joined to the lines by those keys. The
// sums' pass also reads the lines' own keys, with no amounts, so that every line has its row
// of sums: the join is an inner one, which the engine hashes instead of summing again per line.

// The keys of a forecast change or entry `z`: the organ (t), unit (w) and origin code (x) of
// its line (y). An entry with a null key is left out: it matches no line.
constexpr std::string_view kChavesDaRubrica = "t.codaudesp, w.codaudesp, substring(x.codre_origem from 1 for 11)";

// The rows `z` of `tabela` with their line (y), organ (t), unit (w) and revenue code (x).
std::string daRubrica(std::string_view tabela) {
    return " from " + std::string(tabela) +
           " z inner join recdis y on y.ficha = z.ficha"
           " inner join tabunidade w on w.codlo = y.codlorec"
           " inner join rectab x on x.codre = y.codre"
           " inner join tabempresa t on t.empresa = y.empresa"
           " where t.codaudesp is not null and w.codaudesp is not null and x.codre_origem is not null";
}

// A deduction's keys are its court code (r.cod_tce) instead of the origin code; `ficha` is
// the column of z that names the deduction line.
constexpr std::string_view kChavesDaDeducao = "t.codaudesp, w.codaudesp, r.cod_tce";

std::string daDeducao(std::string_view tabela, std::string_view ficha) {
    return " from " + std::string(tabela) +
           " z inner join recdis y on y.ficha = z.ficha"
           " inner join recorc_deducoes r on r.codre_ref = y.codre and r.ficha = z." + std::string(ficha) +
           " inner join tabunidade w on w.codlo = y.codlorec"
           " inner join rectab x on x.codre = r.codre"
           " inner join tabempresa t on t.empresa = y.empresa"
           " where t.codaudesp is not null and w.codaudesp is not null and r.cod_tce is not null";
}

// What a part sums: the forecast change (z of recalp) and the entry (z of receit) as the
// part counts them, and which entries of the month count as collected.
struct SomasDaParte {
    std::string_view chaves;
    std::string doPrevisto;   // daRubrica("recalp") or daDeducao("recalp", ...)
    std::string daReceita;    // the same over receit
    std::string_view previsto;
    std::string_view arrecadado;
    std::string_view doMes;   // e.g. "cast(z.varec as numeric(14,2)) > 0"
};

// The CTE `nome` of the part's sums over the lines of the CTE `linhas`: Previsto (forecast
// changes up to the month), Mes (collected in the month) and AteOMes (collected up to the
// month), null where nothing was. Parameters: the month three times.
db::Sql somas(std::string_view nome, std::string_view linhas, const SomasDaParte& p, std::int64_t mes) {
    const std::string chaves(p.chaves);
    return db::Sql(std::string(nome) + " as (select CodOrgao, CodUnidade, Rubrica, sum(Previsto) as Previsto,"
                   " sum(Mes) as Mes, sum(AteOMes) as AteOMes from ("
                   "select CodOrgao, CodUnidade, Rubrica, cast(null as numeric(18,2)) as Previsto,"
                   " cast(null as numeric(18,2)) as Mes, cast(null as numeric(18,2)) as AteOMes from " +
                   std::string(linhas) + " union all select " + chaves + ", " + std::string(p.previsto) +
                   ", null, null" + p.doPrevisto + " and extract(month from z.dtlan) <= ?"
                   " union all select " + chaves + ", null, case when " + std::string(p.doMes) +
                   " and extract(month from z.dtlan) = ? then " + std::string(p.arrecadado) + " end, " +
                   std::string(p.arrecadado) + p.daReceita + " and extract(month from z.dtlan) <= ?"
                   ") group by 1,2,3)",
                   {mes, mes, mes});
}

// A part's rows in the order of its lines' grouping: the lines joined to their sums.
// `sinal` is applied to the sums of collection (the deductions sum their entries as they are).
std::string juncao(std::string_view linhas, std::string_view somas, std::string_view ordem, std::string_view sinal) {
    const std::string l(linhas), s(somas), k(sinal);
    return "select * from (select " + l + ".CodOrgao, " + l + ".CodUnidade, " + l + ".Rubrica, " + l +
           ".Especificacao, " + l + ".Previsto + coalesce(" + s + ".Previsto,0) as VlPrevisto, coalesce(" + s +
           ".Mes,0)" + k + " as VlArrecadadoMes, coalesce(" + s + ".AteOMes,0)" + k +
           " as VlArrecadadoAcumulado from " + l + " inner join " + s + " on " + s + ".CodOrgao is not distinct from " +
           l + ".CodOrgao and " + s + ".CodUnidade is not distinct from " + l + ".CodUnidade and " + s +
           ".Rubrica is not distinct from " + l + ".Rubrica order by " + std::string(ordem) + ") " + l + "_em_ordem";
}

constexpr std::string_view kDaReceita =
    " FROM RECDIS A INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA"
    " INNER JOIN TABUNIDADE D ON D.CODLO = A.codlorec"
    " INNER JOIN RECTAB E ON E.codre = A.CODRE"
    " INNER JOIN RECTAB F ON F.codre = e.codre_origem"
    " WHERE A.EXTRA = 'N' ";

// The court's deduction codes and their descriptions; a code not listed has none.
constexpr std::string_view kEspecificacaoDaDeducao =
    "CASE A.COD_TCE"
    " WHEN '90000.00.0.0' THEN 'Deduções da Receita '"
    " WHEN '91110.00.0.0' THEN 'Restituição de Impostos - Indébito Tributário'"
    " WHEN '91113.00.0.0' THEN 'Restituição de Impostos sobre a Renda e Proventos de Qualquer Natureza'"
    " WHEN '91113.03.1.0' THEN 'Restituição IRRF - Imposto sobre a Renda - Retido na Fonte - Trabalho'"
    " WHEN '91113.03.1.1' THEN 'Restituição IRRF - Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal'"
    " WHEN '91118.00.0.0' THEN 'Restituição de Impostos Específicos de Estados/DF Municípios'"
    " WHEN '91118.01.1.0' THEN 'Restituição IPTU - Imposto sobre a Propriedade Predial e Territorial Urbana'"
    " WHEN '91118.01.1.1' THEN 'Restituição IPTU - Imposto sobre a Propriedade Predial e Territorial Urbana - Principal'"
    " WHEN '91118.01.4.0' THEN 'Restituição ITBI - Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis'"
    " WHEN '91118.01.4.1' THEN 'Restituição ITBI - Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis Principal'"
    " WHEN '91118.02.3.0' THEN 'Restituição ISS - Imposto sobre Serviços de Qualquer Natureza'"
    " WHEN '91118.02.3.1' THEN 'Restituição ISS - Imposto sobre Serviços de Qualquer Natureza - Principal'"
    " WHEN '91120.00.0.0' THEN 'Dedução de Taxas'"
    " WHEN '91121.01.1.0' THEN 'Dedução de Taxas de Inspeção, Controle e Fiscalização'"
    " WHEN '91122.01.1.0' THEN 'Dedução de Taxas pela Prestação de Serviços'"
    " WHEN '91122.01.1.1' THEN 'Dedução de Outras Taxas pela Prestação de Serviços - Principal'"
    " WHEN '91310.00.0.0' THEN 'Dedução de Exploração do Patrimônio Imobiliário do Estado'"
    " WHEN '91310.02.1.0' THEN 'Dedução de Outras Receitas de Concessão, Permissão, Autorização ou Cessão do Direito de Uso de Bens Imóveis Públicos'"
    " WHEN '91310.02.1.1' THEN 'Dedução de Outras Receitas de Concessão, Permissão, Autorização ou Cessão do Direito de Uso de Bens Imóveis Públicos - Principal'"
    " WHEN '91320.00.0.0' THEN 'Dedução de Valores Mobiliários'"
    " WHEN '91321.00.4.0' THEN 'Dedução da Remuneração dos Recursos do Regime Próprio de Previdência Social - RPPS'"
    " WHEN '91321.00.4.1' THEN 'Dedução da Remuneração dos Recursos do Regime Próprio de Previdência Social - RPPS - Principal'"
    " WHEN '91321.00.5.0' THEN 'Dedução de Juros de Títulos de Renda'"
    " WHEN '91321.00.5.1' THEN 'Dedução de Juros de Títulos de Renda - Principal'"
    " WHEN '91610.00.0.0' THEN 'Dedução de Receitas de Serviços Administrativos e Comerciais Gerais'"
    " WHEN '91610.01.1.0' THEN 'Dedução de Receitas de Serviços Administrativos e Comerciais Gerais'"
    " WHEN '91610.01.1.1' THEN 'Dedução de Outras Receitas de Serviços Administrativos e Comerciais Gerais - Principal'"
    " WHEN '91610.02.1.0' THEN 'Dedução de Outras Receitas de Inscrição em Concursos e Processos Seletivos'"
    " WHEN '91610.02.1.1' THEN 'Dedução de Outras Receitas de Inscrição em Concursos e Processos Seletivos - Principal'"
    " WHEN '91710.00.0.0' THEN 'Dedução de Receitas de Transferências da União e de suas Entidades'"
    " WHEN '91718.00.0.0' THEN 'Dedução de Receitas de Transferências da União - Específica E/M'"
    " WHEN '91718.01.0.0' THEN 'Dedução da Participação na Receita da União'"
    " WHEN '91718.01.2.0' THEN 'Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal'"
    " WHEN '91718.01.2.1' THEN 'Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal'"
    " WHEN '91718.01.5.0' THEN 'Dedução da Cota-Parte do Imposto Sobre a Propriedade Territorial Rural'"
    " WHEN '91718.01.5.1' THEN 'Dedução da Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal'"
    " WHEN '91718.06.1.0' THEN 'Dedução de Receitas de Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96'"
    " WHEN '91718.06.1.1' THEN 'Dedução de Receitas de Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96 - Principal'"
    " WHEN '91720.00.0.0' THEN 'Dedução de Receitas de Transferências dos Estados e do Distrito Federal e de suas Entidades'"
    " WHEN '91728.00.0.0' THEN 'Dedução de Receitas de Transferências dos Estados - Específica E/M'"
    " WHEN '91728.01.0.0' THEN 'Dedução da Participação na Receita dos Estados'"
    " WHEN '91728.01.1.0' THEN 'Dedução da Cota-Parte do ICMS'"
    " WHEN '91728.01.1.1' THEN 'Dedução da Cota-Parte do ICMS - Principal'"
    " WHEN '91728.01.2.0' THEN 'Dedução da Cota-Parte do IPVA'"
    " WHEN '91728.01.2.1' THEN 'Dedução da Cota-Parte do IPVA - Principal'"
    " WHEN '91728.01.3.0' THEN 'Cota-Parte do IPI - Municípios'"
    " WHEN '91728.01.3.1' THEN 'Dedução da Cota-Parte do IPI - Municípios - Principal'"
    " WHEN '91750.00.0.0' THEN 'Dedução de Receitas de Transferências de Outras Instituições Públicas'"
    " WHEN '91758.00.0.0' THEN 'Dedução de Receitas de Transferências de Outras Instituições Públicas - Específica E/M'"
    " WHEN '91758.01.1.0' THEN 'Dedução de Receitas de Transferências de Recursos do Fundo de Manutenção e Desenvolvimento da Educação Básica e de Valorização dos Profissionais da Educação – FUNDEB'"
    " WHEN '91758.01.1.1' THEN 'Dedução de Receitas de Transferências de Recursos do Fundo de Manutenção e Desenvolvimento da Educação Básica e de Valorização dos Profissionais da Educação – FUNDEB - Principal'"
    " WHEN '91770.00.0.0' THEN 'Dedução de Receitas de Transferências de Pessoas Físicas'"
    " WHEN '91770.00.1.0' THEN 'Dedução de Receitas de Transferências de Pessoas Físicas'"
    " WHEN '91770.00.1.1' THEN 'Dedução de Receitas de Transferências de Pessoas Físicas - Principal'"
    " END";

// Query A: forecast, month and year-to-date collection of every revenue code of the entity's
// budgetary lines: ordinary revenue, reductions and deductions, in that order.
db::Sql receitaPorRubrica(const RunContext& ctx) {
    const std::string linhasDaReceita =
        "SELECT C.codaudesp AS CodOrgao, d.codaudesp as CodUnidade,"
        " substring(e.Codre_Origem from 1 for 11) AS Rubrica, f.nomre as Especificacao, ";
    const db::Sql receita(
        "receita as (" + linhasDaReceita + "sum(a.totor) as Previsto" + std::string(kDaReceita) +
            "AND A.CODRE NOT LIKE '9%' AND A.EMPRESA IN (?) GROUP BY 1,2,3,4)",
        {ctx.entidade});
    const db::Sql reducoes(
        "reducoes as (" + linhasDaReceita + "sum(a.totor * -1) as Previsto" + std::string(kDaReceita) +
            "AND A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '95%' AND A.EMPRESA IN (?) GROUP BY 1,2,3,4)",
        {ctx.entidade});
    const db::Sql deducoes(
        "deducoes as (SELECT C.codaudesp AS CodOrgao, d.codaudesp as CodUnidade, A.COD_TCE AS Rubrica, " +
            std::string(kEspecificacaoDaDeducao) +
            " as Especificacao, sum(a.VALOR * -1) as Previsto"
            " FROM RECORC_DEDUCOES A INNER JOIN RECDIS B ON B.CODRE = A.CODRE_REF"
            " INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA"
            " INNER JOIN TABUNIDADE D ON D.CODLO = B.codlorec"
            " INNER JOIN RECTAB E ON E.CODRE = A.CODRE"
            " WHERE A.CODRE_REF LIKE '95%' AND B.EMPRESA IN (?) GROUP BY 1,2,3)",
        {ctx.entidade});
    const std::int64_t m = ctx.mes;
    const SomasDaParte daReceita{kChavesDaRubrica, daRubrica("recalp"), daRubrica("receit"),
                                 "z.valor",        "z.varec",           "cast(z.varec as numeric(14,2)) > 0"};
    const SomasDaParte dasReducoes{kChavesDaRubrica, daRubrica("recalp"), daRubrica("receit"),
                                   "z.valor * -1",   "z.varec * -1",      "cast(z.varec as numeric(14,2)) < 0"};
    const SomasDaParte dasDeducoes{kChavesDaDeducao,
                                   daDeducao("recalp", "ficha_deduz"),
                                   daDeducao("receit", "fichadeduz"),
                                   "z.valor * -1",
                                   "z.varec",
                                   "cast(z.varec as numeric(14,2)) < 0"};
    return db::Sql("with ") + receita + ", " + somas("somas_receita", "receita", daReceita, m) + ", " + reducoes +
           ", " + somas("somas_reducoes", "reducoes", dasReducoes, m) + ", " + deducoes + ", " +
           somas("somas_deducoes", "deducoes", dasDeducoes, m) + " " +
           juncao("receita", "somas_receita", "1,2,3,4", "") + " UNION ALL " +
           juncao("reducoes", "somas_reducoes", "1,2,3,4", "") + " UNION ALL " +
           juncao("deducoes", "somas_deducoes", "1,2,3", " * -1");
}

// Queries B and C: the month's collection by bank account and by source of funds. Ordinary
// revenue counts its entries, reductions and deductions their reversals.
constexpr PartesDaReceita kArrecadacao{{
    {"and b.codre not like '9%' and cast(a.varec as numeric(14,2)) > 0", "sum(a.varec)"},
    {"and b.codre like '9%' and b.codre not like '95%' and cast(a.varec as numeric(14,2)) < 0", "sum(a.varec * -1)"},
    {"and b.codre like '95%' and cast(a.varec as numeric(14,2)) < 0", "sum(a.varec * -1)"},
}};

void verificaUnidadeDasContas(Geracao& g) {
    for (const db::Row r : g.db.Consulta(db::Sql(kUnidadeDaConta, {g.ctx.entidade, std::int64_t{g.ctx.mes}}))) {
        g.loga("M.REC.0001", "Unidade Orçamentária da Receita Inválida", "E",
               "Unidade da Receita diferente da Unidade da Conta Bancária para o lançamento de Receita " +
                   r["nlanc"].asString(),
               "Entre no Módulo Contas > Menu Receita > 1 - Lancamento e efetue o acerto");
    }
}

}  // namespace

constexpr LayoutArquivo kLayoutREC{"REC", Entrega::Mensal, 160, kRegistros};
static_assert(kLayoutREC.consistente());

void REC(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutREC, g.ctx.nomeMensal("REC"));
    verificaUnidadeDasContas(g);
    const db::DataSet rubricas = g.db.SQL(receitaPorRubrica(g.ctx));
    const db::DataSet contas = g.db.Consulta(lancamentosDoMes(DetalheDaReceita::Conta, kArrecadacao, g.ctx));
    const db::DataSet fontes = g.db.Consulta(lancamentosDoMes(DetalheDaReceita::Fonte, kArrecadacao, g.ctx));
    const db::DetailIndex contasDaRubrica(contas, chaveDaRubrica());
    const db::DetailIndex fontesDaConta(fontes, chaveDaConta());
    for (const db::Row r : rubricas) {
        if (r["VlArrecadadoMes"].asDecimal().isZero()) continue;  // nothing collected this month
        g.arq.grava(kRegistro10, blocoDaRubrica(r) + Valores{r["Especificacao"], r["VlPrevisto"],
                                                             r["VlArrecadadoMes"], r["VlArrecadadoAcumulado"]});
        for (const db::Row& c : contasDaRubrica.of(r)) {
            g.arq.grava(kRegistro11, blocoDaRubrica(c) + blocoDaConta(c) + Valores{c["VlReceita"]});
            for (const db::Row& f : fontesDaConta.of(c))
                g.arq.grava(kRegistro12, blocoDaRubrica(f) + blocoDaConta(f) + Valores{fonteDeRecursos(f), f["VlReceita"]});
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
