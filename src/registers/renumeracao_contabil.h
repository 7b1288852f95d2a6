#pragma once
// The court's control numbers of a month's accounting entries (CONDIA_TCE.SEQ_SAGRES). The
// entries of one entity and month fall into groups that share the movement kind (IE, 0 read
// as 1), the date, the event and the key (missing ones read "NC"); each group gets one number,
// in that order, continuing from the previous month's highest (January starts from 1). The
// monthly run refuses a month with entries left without a number.
//
// The whole month is renumbered in one transaction: every group or none.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "db/firebird.h"

namespace lurpa::registers {

// Why the month cannot be renumbered, as the clerk reads it.
class AcertoRecusado : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ResultadoAcerto {
    std::int64_t grupos = 0;       // groups numbered
    std::int64_t primeiro = 0;     // the number of the first group (the start number plus one)
    std::int64_t ultimo = 0;       // the number of the last group; the start number when none
};

// Called after each group is numbered: groups done so far and how many there are.
using ProgressoAcerto = std::function<void(std::int64_t feitos, std::int64_t total)>;

// The refusal of the month (1-12) for the entity, if any: the ledger not posted for the
// entity, not posted up to the month, or the journal locked after the month.
std::optional<std::string> recusaAcerto(db::Attachment& conexao, int mes, std::int64_t entidade);

// Renumbers the month's groups of the entity in one transaction. Throws AcertoRecusado
// (nothing written) when recusaAcerto refuses; any database failure, or an exception of
// progresso, rolls back every group and propagates.
ResultadoAcerto acertaSequencial(db::Attachment& conexao, int mes, std::int64_t entidade,
                                 const ProgressoAcerto& progresso = {});

}  // namespace lurpa::registers
