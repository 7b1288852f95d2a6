#pragma once
// What the user chooses before a generation run — the kind, the reference month, the entity
// and the output folder — and the checks that refuse a choice before the run starts. The
// generation window and `lurpago gerar` share them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/engine/last_generation.h"
#include "export/engine/run_context.h"

namespace lurpa::db {
class TDM;
}

namespace lurpa::exporter {

struct TipoDeGeracao {
    std::string_view item;     // the item of the kind combo
    std::string_view tipoArq;  // the kind the run receives
};

// The kind combo's items, in order (the remembered kind is an index into it).
inline constexpr std::array<TipoDeGeracao, 3> kTiposDeGeracao{{
    {"PPA - LDO - LOA", "LOA"},
    {"BALANCETE MENSAL", "MENSAL"},
    {"FOLHA DE PAGAMENTO", "FOLHA"},
}};

// The month combo's items, January first.
inline constexpr std::array<std::string_view, 12> kMesesDeReferencia{
    "01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",   "05 - MAIO",     "06 - JUNHO",
    "07 - JULHO",   "08 - AGOSTO",    "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO", "12 - DEZEMBRO",
};

struct EscolhasDeGeracao {
    std::string tipoArq;   // "LOA", "MENSAL" or "FOLHA"; empty when none was chosen
    std::string mes;       // the month item ("03 - MARÇO") or its two digits; empty when none
    std::string entidade;  // the entity number; empty when none was chosen
    std::string caminho;   // the output folder as typed or picked
};

enum class CampoDeGeracao { Tipo, Mes, Entidade, Caminho };

struct RecusaDeEscolha {
    std::string mensagem;   // shown in a plain box
    CampoDeGeracao campo;   // the field that gets the focus
};

// The first check the choices fail, in the window's order; nothing when the run may start.
// The payroll file needs its month as much as the monthly balance: its queries compare it.
std::optional<RecusaDeEscolha> validaEscolhas(const EscolhasDeGeracao& escolhas);

// One item of the entity combo.
struct EntidadeDeGeracao {
    std::string numero;  // the entity number without leading zeros ("1")
    std::string item;    // the number with four digits, "-", the name in upper case
};

// The entities that can be generated (those not incorporated into another), by name.
std::vector<EntidadeDeGeracao> entidadesDeGeracao(db::TDM& dm);

// The entity number of a combo item: its first four characters, without leading zeros.
// Empty when they are not a number.
std::string numeroDaEntidade(std::string_view item);

// The run's context of choices that passed validaEscolhas.
RunContext contextoDasEscolhas(const EscolhasDeGeracao& escolhas, bool zipar);

// Remembers the choices in NORVAPARAMS.ini before a run, as indexes of the window's combos
// (the entity's position in entidadesDeGeracao), so the window and `lurpago gerar` open the
// next time where this run left. Throws std::runtime_error when the file cannot be written.
void lembraEscolhas(db::TDM& dm, const EscolhasDeGeracao& escolhas);

// The heading of the printed validation log: the entity's combo item (its number when it is
// not listed) and the month's item (empty for the planning delivery).
struct CabecalhoDoRelatorio {
    std::string entidade;
    std::string mes;
};
CabecalhoDoRelatorio cabecalhoDoRelatorio(db::TDM& dm, const EscolhasDeGeracao& escolhas);

}  // namespace lurpa::exporter
