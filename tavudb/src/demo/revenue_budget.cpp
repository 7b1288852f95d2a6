/*
 * Seeds the year's revenue budget in three tables. RECTAB gets every title and revenue code, each
 * with itself as its court code. RECDIS gets one budget line per revenue, with its empresa's unit
 * and source. RECORC_DEDUCOES gets one row per deduction, naming the line it deducts from. Each
 * deduction is resolved through lineOf, so the line it names must exist in kReceitas.
 */
#include <stdexcept>
#include <string>
#include <string_view>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// A revenue line of the year's budget. Codes beginning with 95 deduct, for the FUNDEB, from
// the revenue named by `deduzDe`, with the court's deduction code codTce.
struct Receita {
    int ficha;
    int empresa;
    const char* codre;
    const char* nome;
    const char* previsto;
    const char* deduzDe;
    const char* codTce;
};

constexpr Receita kReceitas[] = {
    {1, kPrefeitura, "1112.50.0.1.00", "IPTU - PRINCIPAL", "850000.00", nullptr, nullptr},
    {2, kPrefeitura, "1113.03.1.1.00", "IRRF - RETIDO NA FONTE - TRABALHO - PRINCIPAL", "420000.00", nullptr, nullptr},
    {3, kPrefeitura, "1118.02.3.1.00", "ISS - PRINCIPAL", "1200000.00", nullptr, nullptr},
    {4, kPrefeitura, "1718.01.2.1.00", "COTA-PARTE DO FPM - COTA MENSAL - PRINCIPAL", "9600000.00", nullptr, nullptr},
    {5, kPrefeitura, "1728.01.1.1.00", "COTA-PARTE DO ICMS - PRINCIPAL", "5400000.00", nullptr, nullptr},
    {6, kPrefeitura, "9517.18.0.1.20", "DEDUÇÃO PARA O FUNDEB - FPM", "-1920000.00", "1718.01.2.1.00", "91718.01.2.1"},
    {7, kPrefeitura, "9517.28.0.1.10", "DEDUÇÃO PARA O FUNDEB - ICMS", "-1080000.00", "1728.01.1.1.00", "91728.01.1.1"},
    {8, kFundeb, "1758.01.1.1.00", "TRANSFERÊNCIAS DE RECURSOS DO FUNDEB - PRINCIPAL", "7200000.00", nullptr, nullptr},
    {9, kSaude, "1713.31.0.1.00", "TRANSFERÊNCIAS DO SUS - ATENÇÃO BÁSICA", "2400000.00", nullptr, nullptr},
};

// The titles of the levels the reports group revenue by.
constexpr const char* kTitulos[][2] = {
    {"1000.00.0.0.00", "RECEITAS CORRENTES"},
    {"1100.00.0.0.00", "IMPOSTOS, TAXAS E CONTRIBUIÇÕES DE MELHORIA"},
    {"1700.00.0.0.00", "TRANSFERÊNCIAS CORRENTES"},
    {"9000.00.0.0.00", "DEDUÇÕES DA RECEITA"},
    {"9500.00.0.0.00", "DEDUÇÕES PARA A FORMAÇÃO DO FUNDEB"},
};

// Compares code text, not pointers, in a linear search. A code absent from kReceitas throws
// logic_error rather than leaving a dangling deduction.
const Receita& lineOf(const char* codre) {
    for (const Receita& r : kReceitas) {
        if (std::string_view(r.codre) == codre) return r;
    }
    throw std::logic_error(std::string("demo: no revenue line of ") + codre);
}

}  // namespace

void addRevenueBudget(DemoContext& ctx) {
    // Every code is its own court code (CODRE_ORIGEM).
    std::vector<Row> codes;
    // Titles go in before the lines, so RECTAB holds both the grouping levels and the leaf codes.
    for (const auto& [codre, nome] : kTitulos) codes.push_back({codre, codre, nome});
    for (const Receita& r : kReceitas) codes.push_back({r.codre, r.codre, r.nome});
    insertRows(ctx.tx, "RECTAB", {"CODRE", "CODRE_ORIGEM", "NOMRE"}, codes);

    std::vector<Row> lines;
    std::vector<Row> deductions;
    for (const Receita& r : kReceitas) {
        // The poder, orgao, unidade, codlo and source columns all come from the empresa's Unidade.
        const Unidade& u = unidadeDa(r.empresa);
        lines.push_back({r.ficha, r.empresa, r.codre, u.poder, u.orgao, u.unidade, u.codlo, "N", money(r.previsto),
                         u.fonGrupo, u.fonCodigo, "000"});
        if (r.deduzDe) {
            const Receita& deducted = lineOf(r.deduzDe);
            deductions.push_back({deducted.codre, deducted.ficha, r.codre, r.codTce, -money(r.previsto)});
        }
    }
    insertRows(ctx.tx, "RECDIS",
               {"FICHA", "EMPRESA", "CODRE", "PODERREC", "ORGAOREC", "UNIDADEREC", "CODLOREC", "EXTRA", "TOTOR",
                "FONGRUPO", "FONCODIGO", "VINCODIGO"},
               lines);
    insertRows(ctx.tx, "RECORC_DEDUCOES", {"CODRE", "FICHA", "CODRE_REF", "COD_TCE", "VALOR"}, deductions);
}

}  // namespace lurpa::tavudb::demo
