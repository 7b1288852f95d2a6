#pragma once
// The supplier picker: the clerk searches the suppliers by code, company name or trade name
// (names starting with or containing the text), sorts the rows by a column title and confirms
// one; the caller reads codigo() afterwards.

#include <string>

#include "db/firebird.h"
#include "registers/pesquisa_fornecedor.h"
#include "registers/ui/lookup_dialog.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace lurpa::ui {

class TFrmPesqFornecedor final : public LookupDialog {
    Q_OBJECT
public:
    // conexao: the accounting database (DM.Conexao).
    explicit TFrmPesqFornecedor(db::Attachment& conexao, QWidget* parent = nullptr);

    // The code of the supplier chosen ("Código"); empty when there is none.
    std::string codigo() const;
    // "&Pesquisar": the suppliers found for the options and the text as they stand.
    void pesquisar();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    registers::CampoDaPesquisa campo() const;
    void ordenaPor(int coluna);

    db::Attachment& conexao_;
    QLineEdit* texto_;
    QRadioButton* porCodigo_;
    QRadioButton* porRazaoSocial_;
    QGroupBox* filtro_;
    QRadioButton* contem_;
};

}  // namespace lurpa::ui
