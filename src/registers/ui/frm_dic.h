#pragma once
// The debt register ("Cadastro Dívida") with its balance panel, and the register of the
// debts' movements ("Movimentação da Dívida").

#include <QStringList>
#include <cstdint>
#include <vector>

#include "registers/ui/frm_cadastro.h"

class QLabel;

namespace lurpa::db {
class TDM;
}

namespace lurpa::ui {

class TFrmDIC final : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmDIC(db::Attachment& conexao, QWidget* parent = nullptr);

    void setEditing(bool editing) override;
    // The balance panel's texts, in the panel's order (empty when it shows nothing).
    QStringList saldos() const;

protected:
    void aposInserir() override;
    void aposAlterar() override;
    void aposMudarLinha() override;
    bool aoSair(const std::string& campo) override;

private:
    void mostraSaldos(std::int64_t coddic);

    QLineEdit* codigo_;
    QLineEdit* empresa_;
    std::vector<QLabel*> saldos_;
};

class TFrmDicDetalhe final : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmDicDetalhe(db::Attachment& conexao, QWidget* parent = nullptr);

protected:
    void aposInserir() override;
    void aposAlterar() override;
    bool aoSair(const std::string& campo) override;

private:
    QLineEdit* divida_;
};

// The main window's menu entries: the window over parent, shown modally, destroyed when it
// returns.
void abreCadastroDivida(db::TDM& dm, QWidget* parent);
void abreMovimentacaoDivida(db::TDM& dm, QWidget* parent);

}  // namespace lurpa::ui
