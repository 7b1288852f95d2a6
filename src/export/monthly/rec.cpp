// REC: the month's budget revenue by organ, unit and revenue code — forecast, collected in the
// month, collected up to the month (record 10) — broken down by the bank account that received
// it (record 11) and, within the account, by source of funds (record 12).

#include "base/funcoes.h"
#include "export/monthly/bank.h"
#include "export/monthly/common.h"
#include "export/monthly/monthly.h"
#include "export/monthly/receita.h"

namespace lurpa::exporter {

namespace {

constexpr int kRegistro = 160;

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
std::string receitaPorRubrica() {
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
    return receita + " UNION ALL " + reducoes + " UNION ALL " + deducoes;
}

// Queries B and C: the month's collection by bank account and by source of funds. Ordinary
// revenue counts its entries, reductions and deductions their reversals.
constexpr PartesDaReceita kArrecadacao{{
    {"and b.codre not like '9%' and cast(a.varec as numeric(14,2)) > 0", "sum(a.varec)"},
    {"and b.codre like '9%' and b.codre not like '95%' and cast(a.varec as numeric(14,2)) < 0", "sum(a.varec * -1)"},
    {"and b.codre like '95%' and cast(a.varec as numeric(14,2)) < 0", "sum(a.varec * -1)"},
}};

void verificaUnidadeDasContas(TDMArqs& arqs, int mes) {
    for (const db::Row r : arqs.Consulta(kUnidadeDaConta, {arqs.TodasEntidades, std::int64_t{mes}})) {
        arqs.Log("M.REC.0001", "Unidade Orçamentária da Receita Inválida", "E", arqs.Arq,
                 "Unidade da Receita diferente da Unidade da Conta Bancária para o lançamento de Receita " +
                     r["nlanc"].asString(),
                 "Entre no Módulo Contas > Menu Receita > 1 - Lancamento e efetue o acerto", arqs.Seq);
    }
}

void gravaRubrica(TDMArqs& arqs, const db::Row& r) {
    arqs.GravaLinha(arqs.Ret("N", "10", 2)                                       // 1 record type
                    + arqs.Ret("N", r["CodOrgao"].asString(), 2)                 // 3 organ code
                    + arqs.Ret("N", r["CodUnidade"].asString(), 2)               // 5 unit code
                    + arqs.Ret("N", Peganumero(r["Rubrica"].asString()), 9)      // 7 revenue code
                    + arqs.Ret("S", r["Especificacao"].asString(), 100)          // 16 its name
                    + arqs.Ret("V", r["VlPrevisto"].asString(), 13)              // 116 updated forecast
                    + arqs.Ret("V", r["VlArrecadadoMes"].asString(), 13)         // 129 collected in the month
                    + arqs.Ret("V", r["VlArrecadadoAcumulado"].asString(), 13)   // 142 collected up to the month
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));               // 155 sequence
}

void gravaConta(TDMArqs& arqs, const db::Row& c) {
    arqs.GravaLinha(arqs.Ret("N", "11", 2)                                       // 1 record type
                    + arqs.Ret("N", c["CodOrgao"].asString(), 2)                 // 3 organ code
                    + arqs.Ret("N", c["CodUnidade"].asString(), 2)               // 5 unit code
                    + arqs.Ret("N", Peganumero(c["Rubrica"].asString()), 9)      // 7 revenue code
                    + arqs.Ret("N", c["banco"].asString(), 3)                    // 16 bank
                    + arqs.Ret("N", c["agencia"].asString(), 4)                  // 19 agency
                    + arqs.Ret("N", c["conta"].asString(), 12)                   // 23 account
                    + arqs.Ret("S", c["dvconta"].asString(), 1)                  // 35 check digit
                    + arqs.Ret("N", c["tipoconta"].asString(), 2)                // 36 account type
                    + arqs.Ret("V", c["VlReceita"].asString(), 13)               // 38 collected on the account
                    + arqs.Ret("S", "", 104)                                     // 51 filler
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));               // 155 sequence
}

void gravaFonte(TDMArqs& arqs, const db::Row& f) {
    arqs.GravaLinha(arqs.Ret("N", "12", 2)                                       // 1 record type
                    + arqs.Ret("N", f["CodOrgao"].asString(), 2)                 // 3 organ code
                    + arqs.Ret("N", f["CodUnidade"].asString(), 2)               // 5 unit code
                    + arqs.Ret("N", Peganumero(f["Rubrica"].asString()), 9)      // 7 revenue code
                    + arqs.Ret("N", f["banco"].asString(), 3)                    // 16 bank
                    + arqs.Ret("N", f["agencia"].asString(), 4)                  // 19 agency
                    + arqs.Ret("N", f["conta"].asString(), 12)                   // 23 account
                    + arqs.Ret("S", f["dvconta"].asString(), 1)                  // 35 check digit
                    + arqs.Ret("N", f["tipoconta"].asString(), 2)                // 36 account type
                    + arqs.Ret("N", fonteDeRecursos(f), 6)                       // 38 source of funds
                    + arqs.Ret("V", f["VlReceita"].asString(), 13)               // 44 collected from the source
                    + arqs.Ret("S", "", 98)                                      // 57 filler
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));               // 155 sequence
}

}  // namespace

void REC(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo(nomeArquivoMensal("REC", mes, arqs.Exerc));
    const int m = mesDoArquivo(mes);
    verificaUnidadeDasContas(arqs, m);

    db::Params porRubrica;
    for (int parte = 0; parte < 3; ++parte) {
        porRubrica.insert(porRubrica.end(), {std::int64_t{m}, std::int64_t{m}, std::int64_t{m}, arqs.TodasEntidades});
    }
    const db::DataSet rubricas = arqs.SQL(receitaPorRubrica(), porRubrica);
    const auto porConta = lancamentosDoMes(DetalheDaReceita::Conta, kArrecadacao, arqs.TodasEntidades, m);
    const db::DataSet contas = arqs.Consulta(porConta.sql, porConta.params);
    const auto porFonte = lancamentosDoMes(DetalheDaReceita::Fonte, kArrecadacao, arqs.TodasEntidades, m);
    const db::DataSet fontes = arqs.Consulta(porFonte.sql, porFonte.params);

    for (const db::Row r : rubricas) {
        if (r["VlArrecadadoMes"].asDecimal().isZero()) continue;  // nothing collected this month
        gravaRubrica(arqs, r);
        for (const db::Row c : contasDaRubrica(contas, r)) {
            gravaConta(arqs, c);
            for (const db::Row f : fontesDaConta(fontes, c)) gravaFonte(arqs, f);
        }
    }
    arqs.Fechar_Arquivo(kRegistro - 8);
}

}  // namespace lurpa::exporter
