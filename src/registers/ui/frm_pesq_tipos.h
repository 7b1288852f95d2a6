#pragma once
// The picker of a court type code: the caller sets tipo (the list's kind, see
// registers/lookup_lists.h), shows the window modally and, on "&Confirmar", reads codigo().

#include <string>

#include "registers/ui/lookup_dialog.h"

namespace lurpa::ui {

class TFrmPesqTipos final : public LookupDialog {
    Q_OBJECT
public:
    explicit TFrmPesqTipos(QWidget* parent = nullptr);

    std::string tipo;
    // The code of the row chosen ("Código").
    std::string codigo() const;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace lurpa::ui
