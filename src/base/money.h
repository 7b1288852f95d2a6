#pragma once
// Money as every screen and printout shows it.

#include <string>

#include "base/decimal.h"

namespace lurpa {

// "#,0.00;-#,0.00": two decimals rounded half away from zero, thousands grouped with points,
// the decimal comma: 1.234.567,89 and -0,50.
std::string formatMoney(const Decimal& value);

}  // namespace lurpa
