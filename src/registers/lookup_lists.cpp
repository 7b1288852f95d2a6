/*
 * Hands the pickers fixed code lists built in code rather than read from the database. listaTipos
 * returns a new vector on each call, chosen by an exact match of the kind string. receitasDeducao
 * returns a reference to one table that is built on the first call and kept for the rest of the
 * run. Each row of that table pairs a code with its description and a level flag. Callers can copy
 * either result but cannot change the table itself.
 */
#include "registers/lookup_lists.h"

namespace lurpa::registers {

// Each branch compares the whole kind string, so the order of the tests does not matter, and a
// kind with spaces or a missing leading zero (" 01", "1") falls through to the empty list. The
// lists are rebuilt on each call, so the caller owns and may change what it gets.
std::vector<ItemTipo> listaTipos(std::string_view tipo) {
    // A kind with a single entry: a picker built from it offers only one choice.
    if (tipo == "01") return {{"01", "Depósitos e Consignações"}};
    // The codes are two digits and not consecutive ("02", "03", "05"), and the picker stores them
    // exactly as written here.
    if (tipo == "03") return {{"02", "Débitos de Tesouraria"}, {"03", "Ativo Realizável"}, {"05", "Diversos"}};
    // Unlike the other kinds, these codes have three digits with leading zeros ("001" to "004"),
    // so a comparison as numbers and a comparison as text give different results.
    if (tipo == "02") return {{"001", "INSS"}, {"002", "RPPS"}, {"003", "IRRF"}, {"004", "ISSQN"}};
    // These codes run "1" to "14" without leading zeros, so they sort as text in the order "1",
    // "10", "11", … "2"; a caller that needs numeric order must convert them.
    if (tipo == "04") {
        return {{"1", "PODER EXECUTIVO"},
                {"2", "PODER LEGISLATIVO"},
                {"3", "FUNDEF/FUNDEB"},
                {"4", "ADM. DIRETA - FUNDO ESPECIAL"},
                {"5", "ADM. INDIRETA - AUTARQUIA"},
                {"6", "ADM. INDIRETA - FUNDAÇÃO"},
                {"7", "EMPRESA PÚBLICA"},
                {"8", "SOCIEDADE DE ECONOMIA MISTA"},
                {"9", "RPPS (REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)"},
                {"10", "FMS - FUNDO MUNICIPAL DE SAÚDE"},
                {"11", "FMAS - FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL"},
                {"12", "FMCA - FUNDO MUNICIPAL DA CRIANÇA E ADOLESCENTE"},
                {"13", "FMH - FUNDO MUNICIPAL DE HABITAÇÃO"},
                {"14", "FME - FUNDO MUNICIPAL DE EDUCAÇÃO"}};
    }
    // An unknown kind gives an empty vector rather than an error, so a picker for it simply shows
    // no items.
    return {};
}

// Returns a reference, not a copy: the vector lives until the program ends, so holding the
// reference is valid, but every caller shares the same rows.
const std::vector<ReceitaDeducao>& receitasDeducao() {
    // A function-local static is initialised once, on the first call, and the language makes that
    // first initialisation thread-safe. The rows are in ascending code order, and each "S" summary
    // row comes before the rows under it (e.g. "91113.03.1.0" before "91113.03.1.1"). A picker
    // that keeps only "A" rows therefore gets the analytic codes in the same order.
    static const std::vector<ReceitaDeducao> rows = {
        {"90000.00.0.0", "Deduções da Receita ", "S"},
        {"91110.00.0.0", "Dedução de Impostos", "S"},
        {"91113.00.0.0", "Dedução de Impostos sobre a Renda e Proventos de Qualquer Natureza", "S"},
        {"91113.03.1.0", "Dedução do Imposto sobre a Renda - Retido na Fonte - Trabalho", "S"},
        {"91113.03.1.1", "Restituição IRRF - Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal", "A"},
        {"91118.00.0.0", "Dedução de Impostos Específicos de Estados, DF e Municípios", "S"},
        {"91118.01.1.0", "Dedução do Imposto sobre a Propriedade Predial e Territorial Urbana", "S"},
        {"91118.01.1.1",
         "Restituição IPTU - Imposto sobre a Propriedade Predial e Territorial Urbana - Principal", "A"},
        {"91118.01.4.0", "Dedução do Imposto sobre Transmissão \u201cInter Vivos\u201d de Bens Imóveis", "S"},
        {"91118.01.4.1",
         "Restituição ITBI - Imposto sobre Transmissão \u201cInter Vivos\u201d de Bens Imóveis e de Direitos Reais "
         "sobre Imóveis Principal",
         "A"},
        {"91118.02.3.0", "Dedução do Imposto sobre Serviços de Qualquer Natureza", "S"},
        {"91118.02.3.1", "Restituição ISS - Imposto sobre Serviços de Qualquer Natureza - Principal", "A"},
        {"91120.00.0.0", "Dedução de Taxas", "S"},
        {"91121.01.1.0", "Dedução de Taxas de Inspeção, Controle e Fiscalização", "S"},
        {"91121.01.1.1", "Dedução de Taxas de Inspeção, Controle e Fiscalização - Principal", "A"},
        {"91122.01.1.0", "Dedução de Taxas pela Prestação de Serviços", "S"},
        {"91122.01.1.1", "Dedução de Outras Taxas pela Prestação de Serviços - Principal", "S"},
        {"91310.00.0.0", "Dedução de Exploração do Patrimônio Imobiliário do Estado", "S"},
        {"91310.02.1.0", "Dedução de Outras Receitas de Concessão, Permissão, Autorização ou Cessão do Direito de "
                         "Uso de Bens Imóveis Públicos",
         "S"},
        {"91310.02.1.1", "Dedução de Outras Receitas de Concessão, Permissão, Autorização ou Cessão do Direito de "
                         "Uso de Bens Imóveis Públicos - Principal",
         "A"},
        {"91320.00.0.0", "Dedução de Valores Mobiliários", "S"},
        {"91321.00.4.0", "Dedução da Remuneração dos Recursos do Regime Próprio de Previdência Social - RPPS", "S"},
        {"91321.00.4.1",
         "Dedução da Remuneração dos Recursos do Regime Próprio de Previdência Social - RPPS - Principal", "A"},
        {"91321.00.5.0", "Dedução de Juros de Títulos de Renda", "S"},
        {"91321.00.5.1", "Dedução de Juros de Títulos de Renda - Principal", "A"},
        {"91610.00.0.0", "Dedução de Serviços Administrativos e Comerciais Gerais", "S"},
        {"91610.01.1.0", "Dedução de Outras Receitas de Serviços Administrativos e Comerciais Gerais", "S"},
        {"91610.01.1.1", "Dedução de Outras Receitas de Serviços Administrativos e Comerciais Gerais - Principal",
         "A"},
        {"91610.02.1.0", "Dedução de Outras Receitas de Inscrição em Concursos e Processos Seletivos", "S"},
        {"91610.02.1.1", "Dedução de Outras Receitas de Inscrição em Concursos e Processos Seletivos - Principal",
         "A"},
        {"91710.00.0.0", "Dedução de Transferências da União e de suas Entidades", "S"},
        {"91718.00.0.0", "Dedução de Transferências da União - Específicas de Estados, DF e Municípios", "S"},
        {"91718.01.0.0", "Dedução da Participação na Receita da União", "S"},
        {"91718.01.2.0", "Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal", "S"},
        {"91718.01.2.1", "Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal",
         "A"},
        {"91718.01.5.0", "Dedução da Cota-Parte do Imposto Sobre a Propriedade Territorial Rural", "S"},
        {"91718.01.5.1", "Dedução da Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal", "A"},
        {"91718.06.1.0", "Dedução de Receitas de Transferência Financeira do ICMS \u2013 Desoneração", "S"},
        {"91718.06.1.1",
         "Dedução de Receitas de Transferência Financeira do ICMS \u2013 Desoneração \u2013 L.C. Nº 87/96 - "
         "Principal",
         "A"},
        {"91720.00.0.0", "Dedução de Transferências dos Estados e do Distrito Federal e de suas Entidades", "S"},
        {"91728.00.0.0", "Dedução de Transferências dos Estados - Específicas de Estados, DF e Municípios", "S"},
        {"91728.01.0.0", "Dedução da Participação na Receita dos Estados", "S"},
        {"91728.01.1.0", "Dedução da Cota-Parte do ICMS", "S"},
        {"91728.01.1.1", "Dedução da Cota-Parte do ICMS - Principal", "A"},
        {"91728.01.2.0", "Dedução da Cota-Parte do IPVA", "S"},
        {"91728.01.2.1", "Dedução da Cota-Parte do IPVA - Principal", "A"},
        {"91728.01.3.0", "Dedução da Cota-Parte do IPI - Municípios", "S"},
        {"91728.01.3.1", "Dedução da Cota-Parte do IPI - Municípios - Principal", "A"},
        {"91750.00.0.0", "Dedução de Transferências de Outras Instituições Públicas", "S"},
        {"91758.00.0.0", "Dedução de Transferências de Outras Instituições Públicas - Específicas", "S"},
        {"91758.01.1.0", "Dedução de Transferências de Recursos do FUNDEB", "S"},
        {"91758.01.1.1",
         "Dedução de Receitas de Transferências de Recursos do Fundo de Manutenção e Desenvolvimento da Educação "
         "Básica e de Valorização dos Profissionais da Educação \u2013 FUNDEB - Principal",
         "A"},
        {"91770.00.0.0", "Dedução de Transferências de Pessoas Físicas", "S"},
        {"91770.00.1.0", "Dedução de Transferências de Pessoas Físicas", "S"},
        {"91770.00.1.1", "Dedução de Receitas de Transferências de Pessoas Físicas - Principal", "A"},
    };
    // Later calls skip the initialiser and return the rows already built.
    return rows;
}

}  // namespace lurpa::registers
