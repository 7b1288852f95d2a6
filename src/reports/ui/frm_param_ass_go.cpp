/*
 * Edits the single parameter row that holds the three signatories of the annex statements and the
 * flag that makes the statements print them. The constructor builds one line edit per entry of
 * kCampos and keeps each beside its column name in edits_, in the table's order. On show, the row
 * is opened for editing and copied into the widgets; Ok copies the widgets back and saves, while
 * Cancela discards the changes. Each database failure is reported through AppException rather than
 * thrown out of the dialog.
 */
#include "reports/ui/frm_param_ass_go.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_exception.h"

namespace lurpa::reports::ui {
namespace {

struct Campo {
    const char* coluna;
    const char* rotulo;
    // Passed to setMaxLength, so typing stops at the column's size, for example 14 characters for
    // a formatted CPF.
    int largura;  // characters the column holds
};

constexpr Campo kCampos[] = {
    {"NOME1", "Nome da Primeira Assinatura:", 100}, {"CARGO1", "Nome do Primeiro Cargo:", 100},
    {"CPF1", "CPF do Primeiro Cargo:", 14},         {"NOME2", "Nome da Segunda Assinatura:", 100},
    {"CARGO2", "Nome do Segundo Cargo:", 100},      {"CPF2", "CPF do Segundo Cargo:", 14},
    {"NOME3", "Nome da Terceira Assinatura:", 100}, {"CARGO3", "Nome do Terceiro Cargo:", 100},
    {"CPF13", "CPF do Terceiro Cargo:", 14},
};

}  // namespace

TFrmParamAssGO::TFrmParamAssGO(db::Attachment& conexao, QWidget* parent) : QDialog(parent), dm_(conexao) {
    setObjectName("FrmParamAssGO");
    setWindowTitle(QString::fromUtf8("Cadastro de Parametros"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* form = new QFormLayout;
    for (const Campo& c : kCampos) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString("ed") + c.coluna);
        e->setMaxLength(c.largura);
        e->setMinimumWidth(360);
        form->addRow(QString::fromUtf8(c.rotulo), e);
        edits_.emplace_back(c.coluna, e);
    }
    chkAssinar_ = new QCheckBox(QString::fromUtf8("Marque esse Opção para Mostrar Assinaturas nos Anexos."), this);
    chkAssinar_->setObjectName("chkAssinar577");
    btnOk_ = new QPushButton("Ok", this);
    btnOk_->setObjectName("btnOk");
    btnCancela_ = new QPushButton("Cancela", this);
    btnCancela_->setObjectName("btnCancela");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk_);
    botoes->addWidget(btnCancela_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(chkAssinar_);
    layout->addLayout(botoes);
    connect(btnOk_, &QPushButton::clicked, this, [this] { ok(); });
    connect(btnCancela_, &QPushButton::clicked, this, [this] { cancela(); });
}

TFrmParamAssGO::~TFrmParamAssGO() = default;

// Linear search by string comparison; a column not in kCampos gives nullptr.
QLineEdit* TFrmParamAssGO::edit(const char* coluna) const {
    for (const auto& [c, e] : edits_)
        if (std::string(c) == coluna) return e;
    return nullptr;
}

void TFrmParamAssGO::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    try {
        dm_.abreParaEdicao();
    } catch (...) {
        AppException(std::current_exception());
        return;
    }
    mostraLinha();
}

void TFrmParamAssGO::mostraLinha() {
    const auto linha = dm_.CdsParam.current();
    for (const auto& [coluna, e] : edits_) e->setText(QString::fromStdString(linha[coluna].asString()));
    // Any value other than "S", empty included, leaves the box unchecked.
    chkAssinar_->setChecked(linha["ASSINAR577"].asString() == "S");
}

void TFrmParamAssGO::ok() {
    try {
        for (const auto& [coluna, e] : edits_) dm_.CdsParam.setText(coluna, e->text().toStdString());
        // The flag is stored as "S" or "N", the same values mostraLinha reads back.
        dm_.CdsParam.setValue("ASSINAR577", std::string(chkAssinar_->isChecked() ? "S" : "N"));
        // After a successful save the saved row is shown again and Cancela becomes "Fechar";
        // accept() runs after the catch, whatever the outcome.
        if (dm_.grava()) {
            mostraLinha();
            btnCancela_->setText("Fechar");
        }
    } catch (...) {
        AppException(std::current_exception());
    }
    accept();
}

void TFrmParamAssGO::cancela() {
    // Pending edits are dropped before the dialog closes as rejected.
    dm_.cancela();
    reject();
}

}  // namespace lurpa::reports::ui
