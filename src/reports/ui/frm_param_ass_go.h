#pragma once
// "Cadastro de Parametros": the names, posts and tax numbers of the three signatories of the
// annex statements, and whether the statements print them.

#include <QDialog>
#include <memory>

#include "reports/tdm_param_ass_go.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lurpa::reports::ui {

class TFrmParamAssGO final : public QDialog {
    Q_OBJECT
public:
    // The row is read from and written to conexao.
    explicit TFrmParamAssGO(db::Attachment& conexao, QWidget* parent = nullptr);
    ~TFrmParamAssGO() override;

    QLineEdit* edit(const char* coluna) const;  // "NOME1" ... "CPF13"
    QCheckBox* chkAssinar() const { return chkAssinar_; }
    QPushButton* btnOk() const { return btnOk_; }
    QPushButton* btnCancela() const { return btnCancela_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void mostraLinha();
    void ok();
    void cancela();

    TDMParamAssGO dm_;
    std::vector<std::pair<const char*, QLineEdit*>> edits_;
    QCheckBox* chkAssinar_;
    QPushButton* btnOk_;
    QPushButton* btnCancela_;
};

}  // namespace lurpa::reports::ui
