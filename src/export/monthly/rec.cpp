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
                                     {"Fonte de Recursos", Tipo::N, 6},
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

// A correlated sum over the entries (receit) or forecast changes (recalp) `z` of the outer
// row's organ (c), unit (d) and origin code (e), across all the entities' lines. One
// parameter: the month.
std::string somaDaRubrica(std::string_view valor, std::string_view tabela, std::string_view condicao) {
    return "coalesce((select sum(" + std::string(valor) + ") from " + std::string(tabela) +
           " z inner join recdis y on y.ficha = z.ficha"
           " inner join tabunidade w on w.codlo = y.codlorec"
           " inner join rectab x on x.codre = y.codre"
           " inner join tabempresa t on t.empresa = y.empresa"
           " where t.codaudesp = c.codaudesp and w.codaudesp = d.codaudesp"
           " and substring(x.codre_origem from 1 for 11) = SUBSTRING(e.Codre_Origem FROM 1 FOR 11) " +
           std::string(condicao) + "),0)";
}

// The same over the entries of the outer row's deduction code (a.cod_tce): `ficha` is the
// column of z that names the deduction line.
std::string somaDaDeducao(std::string_view valor, std::string_view tabela, std::string_view ficha,
                          std::string_view condicao) {
    return "coalesce((select sum(" + std::string(valor) + ") from " + std::string(tabela) +
           " z inner join recdis y on y.ficha = z.ficha"
           " inner join recorc_deducoes r on r.codre_ref = y.codre and r.ficha = z." + std::string(ficha) +
           " inner join tabunidade w on w.codlo = y.codlorec"
           " inner join rectab x on x.codre = r.codre"
           " inner join tabempresa t on t.empresa = y.empresa"
           " where t.codaudesp = c.codaudesp and w.codaudesp = d.codaudesp and r.cod_tce = a.cod_tce " +
           std::string(condicao) + "),0)";
}

constexpr std::string_view kAteOMes = "and extract(month from z.dtlan) <= ?";
constexpr std::string_view kEntradasDoMes = "and cast(z.varec as numeric(14,2)) > 0 and extract(month from z.dtlan) = ?";
constexpr std::string_view kEstornosDoMes = "and cast(z.varec as numeric(14,2)) < 0 and extract(month from z.dtlan) = ?";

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
// budgetary lines. Each part's parameters: the month three times, then the entity.
db::Sql receitaPorRubrica(const RunContext& ctx) {
    const std::string receita =
        "SELECT C.codaudesp AS CodOrgao, d.codaudesp as CodUnidade,"
        " substring(e.Codre_Origem from 1 for 11) AS Rubrica, f.nomre as Especificacao, "
        "sum(a.totor) + " + somaDaRubrica("z.valor", "recalp", kAteOMes) + " as VlPrevisto, " +
        somaDaRubrica("z.varec", "receit", kEntradasDoMes) + " as VlArrecadadoMes, " +
        somaDaRubrica("z.varec", "receit", kAteOMes) + " as VlArrecadadoAcumulado" +
        std::string(kDaReceita) + "AND A.CODRE NOT LIKE '9%' AND A.EMPRESA IN (?) GROUP BY 1,2,3,4";
    const std::string reducoes =
        "SELECT C.codaudesp AS CodOrgao, d.codaudesp as CodUnidade,"
        " substring(e.Codre_Origem from 1 for 11) AS Rubrica, f.nomre as Especificacao, "
        "sum(a.totor * -1) + " + somaDaRubrica("z.valor * -1", "recalp", kAteOMes) + " as VlPrevisto, " +
        somaDaRubrica("z.varec * -1", "receit", kEstornosDoMes) + " as VlArrecadadoMes, " +
        somaDaRubrica("z.varec * -1", "receit", kAteOMes) + " as VlArrecadadoAcumulado" +
        std::string(kDaReceita) + "AND A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '95%' AND A.EMPRESA IN (?) GROUP BY 1,2,3,4";
    const std::string deducoes =
        "SELECT C.codaudesp AS CodOrgao, d.codaudesp as CodUnidade, A.COD_TCE AS Rubrica, " +
        std::string(kEspecificacaoDaDeducao) + " as especificacao, "
        "sum(a.VALOR * -1) + " + somaDaDeducao("z.valor * -1", "recalp", "ficha_deduz", kAteOMes) + " as VlPrevisto, " +
        somaDaDeducao("z.varec", "receit", "fichadeduz", kEstornosDoMes) + " * -1 as VlArrecadadoMes, " +
        somaDaDeducao("z.varec", "receit", "fichadeduz", kAteOMes) + " * -1 as VlArrecadadoAcumulado"
        " FROM RECORC_DEDUCOES A INNER JOIN RECDIS B ON B.CODRE = A.CODRE_REF"
        " INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA"
        " INNER JOIN TABUNIDADE D ON D.CODLO = B.codlorec"
        " INNER JOIN RECTAB E ON E.CODRE = A.CODRE"
        " WHERE A.CODRE_REF LIKE '95%' AND B.EMPRESA IN (?) GROUP BY 1,2,3";
    const std::int64_t m = ctx.mes;
    const db::Params parametros{m, m, m, ctx.entidade};
    return db::Sql(receita, parametros) + " UNION ALL " + db::Sql(reducoes, parametros) + " UNION ALL " +
           db::Sql(deducoes, parametros);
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
