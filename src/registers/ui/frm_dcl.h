#pragma once
// The fiscal-responsibility complement register ("Complemento LRF").

#include "registers/ui/frm_cadastro.h"

namespace lurpa::db {
class TDM;
}

namespace lurpa::ui {

class TFrmDCL final : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmDCL(db::Attachment& conexao, QWidget* parent = nullptr);

protected:
    void aposInserir() override;
    void aposAlterar() override;
};

// The main window's "Complemento LRF": the window over parent, shown modally, destroyed when
// it returns.
void abreComplementoLrf(db::TDM& dm, QWidget* parent);

}  // namespace lurpa::ui
