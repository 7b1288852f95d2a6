#include <iterator>
#include <string>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// The kinds of entry the journal repeats: event, the account debited, the one credited.
struct Evento {
    const char* evento;
    const char* debito;
    const char* credito;
    const char* historico;
};

constexpr Evento kEventos[] = {
    {"101", "621100000", "621200000", "ARRECADAÇÃO DE RECEITA ORÇAMENTÁRIA"},
    {"201", "622110000", "622130100", "EMPENHO DA DESPESA"},
    {"301", "622130100", "622130300", "LIQUIDAÇÃO DA DESPESA"},
    {"401", "622130300", "622130400", "PAGAMENTO DA DESPESA"},
    {"501", "111110100", "111111901", "TRANSFERÊNCIA ENTRE CONTAS"},
};

}  // namespace

void addJournal(DemoContext& ctx) {
    // Per entity, 5 x escala entries spread over January, each a debit and a credit. Every
    // entry is a group of its own (its key is unique), numbered in order as the sequence
    // adjustment would number it.
    const int entries = 5 * ctx.escala;
    std::vector<Row> rows;
    for (int ug : {kPrefeitura, kCamara, kFundeb, kSaude}) {
        for (int n = 1; n <= entries; ++n) {
            const Evento& e = kEventos[(n - 1) % std::size(kEventos)];
            const db::Date day = date(kAno, 1, 2 + (n - 1) * 29 / entries);
            const std::string chave = "LC" + std::to_string(n);
            const Decimal valor = money(std::to_string(1000 + 37 * n) + ".50");
            rows.push_back({ug, n, 1, day, n, 1, e.evento, chave, e.debito, valor, 0, e.historico});
            rows.push_back({ug, n, 2, day, n, 1, e.evento, chave, e.credito, 0, valor, e.historico});
        }
    }
    insertRows(ctx.tx, "CONDIA_TCE",
               {"UG", "SEQUENCIA", "ITEM", "DATAE", "SEQ_SAGRES", "IE", "EVENTO", "CHAVE", "BALCO", "DEBIT", "CREDI",
                "DISCRI"},
               rows);
}

}  // namespace lurpa::tavudb::demo
