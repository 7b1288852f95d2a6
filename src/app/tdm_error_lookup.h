#pragma once
// The error translation's reads on the accounting database of the data module, each on a
// connection of its own that is closed again at once.

#include "app/error_translation.h"

namespace lurpa::db {
class TDM;
}

namespace lurpa {

class TdmErrorLookup final : public ErrorLookup {
public:
    explicit TdmErrorLookup(db::TDM& dm) : dm_(dm) {}

    Bloqueio bloqueio() override;
    ControleDesconto controleDesconto() override;

private:
    db::TDM& dm_;
};

}  // namespace lurpa
