#pragma once
// The fiscal-responsibility complement (NORVA_DCL): six amounts per entity, unit and month
// that the accounting database does not hold, which the court's complement file reads.

#include <memory>
#include <optional>

#include "registers/cadastro.h"

namespace lurpa::registers {

// A new row goes empty. "&Confirmar" checks the entity and the unit, then the month and each
// amount in the form's order (zero is an amount; blank is not).
std::unique_ptr<Cadastro> cadastroComplementos(db::Attachment& conexao);
std::optional<Recusa> checaComplemento(db::Attachment& conexao, const db::Record& r);

}  // namespace lurpa::registers
