/*
 * Budgets every unit of kUnidades in DESDIS with ctx.escala actions per unit, each action getting
 * one line per entry of kElementos, so the table gets units × escala × 4 rows. FICHA is
 * pre-incremented, so it runs from 1 in insertion order across all units.
 */
#include <string>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// The expense elements every action of a unit is budgeted with.
struct Elemento {
    const char* catec;
    const char* categoria;
    const char* grupo;
    const char* dotacao;
};

// Each entry's categoria and grupo repeat the first and second digits of its catec, and the
// dotação is a decimal string handed to money().
constexpr Elemento kElementos[] = {
    {"3.1.90.11.00", "3", "1", "1200000.00"},  // salaries
    {"3.3.90.30.00", "3", "3", "250000.00"},   // consumables
    {"3.3.90.39.00", "3", "3", "380000.00"},   // services of companies
    {"4.4.90.52.00", "4", "4", "90000.00"},    // equipment
};

}  // namespace

void addExpenseBudget(DemoContext& ctx) {
    // Each unit has escala actions (2001, 2002, ...), each budgeted with every element.
    std::vector<Row> rows;
    int ficha = 0;
    for (const Unidade& u : kUnidades) {
        for (int acao = 1; acao <= ctx.escala; ++acao) {
            // Cycles through 2001 to 2999. Action 1 gives 2001, action 999 gives 2999, and action
            // 1000 wraps back to 2001, since (1000 - 1) % 999 is 0.
            const std::string projativ = std::to_string(2000 + (acao - 1) % 999 + 1);
            const std::string cfpro =
                std::string(u.funcao) + "." + u.subfuncao + "." + u.programa + "." + projativ;
            for (const Elemento& e : kElementos) {
                rows.push_back({++ficha, u.empresa, u.poder, u.orgao, u.unidade, u.codlo, "N", u.funcao, u.subfuncao,
                                u.programa, projativ, cfpro, e.catec, e.categoria, e.grupo, u.fonGrupo, u.fonCodigo,
                                money(e.dotacao)});
            }
        }
    }
    insertRows(ctx.tx, "DESDIS",
               {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "CODLO", "EXTRA", "FUNCAO", "SUBFUNCAO", "PROGRAMA",
                "PROJATIV", "CFPRO", "CATEC", "CATEGORIA", "GRUPO", "FONGRUPO", "FONCODIGO", "DOTAC"},
               rows);
}

}  // namespace lurpa::tavudb::demo
