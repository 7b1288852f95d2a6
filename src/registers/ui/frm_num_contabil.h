#pragma once
// "Acerto Seq.Contábil": the court's control numbers of a month's accounting entries of an
// entity (registers/renumeracao_contabil.h does the work, every group or none).

#include <QDialog>

class QComboBox;
class QProgressBar;
class QPushButton;

namespace lurpa::db {
class Attachment;
class TDM;
}  // namespace lurpa::db

namespace lurpa::ui {

class TFrmNumContabil final : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNumContabil(db::Attachment& conexao, QWidget* parent = nullptr);

    void confirmar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void habilita(bool sim);

    db::Attachment& conexao_;
    QComboBox* mes_;
    QComboBox* entidade_;
    QProgressBar* progTotal_;
    QPushButton* btnConfirmar_;
    QPushButton* btnCancelar_;
    bool mostrada_ = false;
};

// The main window's "Acerto Seq.Contábil": the window over parent, shown modally, destroyed
// when it returns.
void abreNumContabil(db::TDM& dm, QWidget* parent);

}  // namespace lurpa::ui
