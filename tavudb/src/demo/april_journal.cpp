/*
 * Adds the prefeitura's April journal to CONDIA_TCE as five entries, each a balanced pair of
 * items. Two revenue collections fall on the 4th; then come a commitment on the 10th, its
 * liquidation on the 12th and its payment on the 20th. Sequence numbers continue from the unit's
 * highest existing number and never start below 5001.
 */
#include <algorithm>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

// Numbering depends on what CONDIA_TCE already holds for the prefeitura when this runs, so rows
// inserted later are not counted. Example: if the highest is 4820, base is 5000 and the entries
// are 5001 to 5005; if it is 5120, they are 5121 to 5125.
void addAprilJournal(DemoContext& ctx) {
    // Not numbered for the court yet: entries 5001 and 5002 share their date, event and key
    // and so one number; the sequence adjustment numbers four groups after March's highest.
    // A large demo's earlier entries may pass 5000: April's then follow them.
    const int base = std::max(
        5000, static_cast<int>(
                  ctx.tx.query("select coalesce(max(sequencia), 0) from condia_tce where ug = ?", {kPrefeitura})[0][0]
                      .asInt()));
    // Both collection entries carry this date, event 101 and the same key, and differ only in
    // their sequence.
    const db::Date dia4 = date(kAno, 4, 4);
    const Decimal arrecadado = money("3150.00");
    // Only 610.00 of the 820.40 committed is liquidated and paid, so these entries leave 210.40
    // credited on 622130100.
    const Decimal empenhado = money("820.40");
    const Decimal liquidado = money("610.00");
    // Item 1 is the debit and item 2 the credit of the same amount; the liquidation is the only
    // entry without a key (CHAVE).
    insertRows(ctx.tx, "CONDIA_TCE",
               {"UG", "SEQUENCIA", "ITEM", "DATAE", "SEQ_SAGRES", "IE", "EVENTO", "CHAVE", "BALCO", "DEBIT", "CREDI",
                "DISCRI"},
               {
                   {kPrefeitura, base + 1, 1, dia4, nullptr, 1, "101", "ARR 04/04", "621100000", arrecadado, 0,
                    "ARRECADAÇÃO DE RECEITA ORÇAMENTÁRIA"},
                   {kPrefeitura, base + 1, 2, dia4, nullptr, 1, "101", "ARR 04/04", "621200000", 0, arrecadado,
                    "ARRECADAÇÃO DE RECEITA ORÇAMENTÁRIA"},
                   {kPrefeitura, base + 2, 1, dia4, nullptr, 1, "101", "ARR 04/04", "621100000", arrecadado, 0,
                    "ARRECADAÇÃO DE RECEITA ORÇAMENTÁRIA"},
                   {kPrefeitura, base + 2, 2, dia4, nullptr, 1, "101", "ARR 04/04", "621200000", 0, arrecadado,
                    "ARRECADAÇÃO DE RECEITA ORÇAMENTÁRIA"},
                   {kPrefeitura, base + 3, 1, date(kAno, 4, 10), nullptr, 0, "201", "EMP 41/2018", "622110000", empenhado,
                    0, "EMPENHO DA DESPESA"},
                   {kPrefeitura, base + 3, 2, date(kAno, 4, 10), nullptr, 0, "201", "EMP 41/2018", "622130100", 0,
                    empenhado, "EMPENHO DA DESPESA"},
                   {kPrefeitura, base + 4, 1, date(kAno, 4, 12), nullptr, 2, "301", nullptr, "622130100", liquidado, 0,
                    "LIQUIDAÇÃO DA DESPESA"},
                   {kPrefeitura, base + 4, 2, date(kAno, 4, 12), nullptr, 2, "301", nullptr, "622130300", 0, liquidado,
                    "LIQUIDAÇÃO DA DESPESA"},
                   {kPrefeitura, base + 5, 1, date(kAno, 4, 20), nullptr, 1, "401", "PAG 41/2018", "622130300", liquidado,
                    0, "PAGAMENTO DA DESPESA"},
                   {kPrefeitura, base + 5, 2, date(kAno, 4, 20), nullptr, 1, "401", "PAG 41/2018", "622130400", 0,
                    liquidado, "PAGAMENTO DA DESPESA"},
               });
}

}  // namespace lurpa::tavudb::demo
