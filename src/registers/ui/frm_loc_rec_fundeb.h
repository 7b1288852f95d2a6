#pragma once
// The picker of the court's code of a revenue deduction: the analytic codes of the revenue
// classification's deductions. On "&Confirmar" the caller reads CODRE().

#include <string>

#include "registers/ui/lookup_dialog.h"

namespace lurpa::ui {

class TFrmLocRecFundeb final : public LookupDialog {
    Q_OBJECT
public:
    explicit TFrmLocRecFundeb(QWidget* parent = nullptr);

    // The code of the row chosen ("Cód.Receita NORVA").
    std::string CODRE() const;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace lurpa::ui
