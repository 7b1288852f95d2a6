#pragma once
// The picker of a row of any short query: the caller sets the query (its columns named for
// display, one of them "Descrição"), shows the window modally and, on "&Confirmar", reads the
// chosen row's values by column. The text box narrows the rows to those whose "Descrição"
// contains the text typed, whatever its case and accents ("saude" finds "SAÚDE").

#include <string>

#include "db/dataset.h"
#include "db/firebird.h"
#include "db/sql.h"
#include "registers/ui/lookup_dialog.h"

class QLineEdit;

namespace lurpa::ui {

class TFrmPesquisaTodos final : public LookupDialog {
    Q_OBJECT
public:
    // conexao: the accounting database (DM.Conexao).
    explicit TFrmPesquisaTodos(db::Attachment& conexao, QWidget* parent = nullptr);

    void setSql(db::Sql sql) { sql_ = std::move(sql); }
    // The row the window opens on: the one whose column holds the value (the field's current
    // value); the first row when none does.
    void setAtual(std::string coluna, std::string valor) {
        colunaAtual_ = std::move(coluna);
        valorAtual_ = std::move(valor);
    }
    // The chosen row's value of a column (its name as the query gives it); empty when no row
    // is chosen.
    std::string valor(const std::string& coluna) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pesquisar();

    db::Attachment& conexao_;
    db::Sql sql_;
    db::DataSet cds_;
    QLineEdit* descricao_;
    std::string colunaAtual_, valorAtual_;
};

}  // namespace lurpa::ui
