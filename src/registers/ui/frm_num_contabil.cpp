/*
 * Dialog that runs registers::acertaSequencial for a chosen month and entity. The month combo is
 * filled from exporter::kMesesDeReferencia at construction, and the entity combo is filled from
 * TABEMPRESA on the first show only. Confirmar requires both choices and disables the inputs while
 * the renumbering reports progress to the bar. On success it shows a message and accepts. A
 * refusal or any other error re-enables the inputs and keeps the dialog open for another try.
 */
#include "registers/ui/frm_num_contabil.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_exception.h"
#include "base/messenger.h"
#include "db/tdm.h"
#include "export/engine/generation_choices.h"
#include "registers/renumeracao_contabil.h"

namespace lurpa::ui {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const char* const kTitulo = "Número de Controle Contábil ORDIX";

}  // namespace

TFrmNumContabil::TFrmNumContabil(db::Attachment& conexao, QWidget* parent)
    : QDialog(parent),
      conexao_(conexao),
      mes_(new QComboBox),
      entidade_(new QComboBox),
      progTotal_(new QProgressBar),
      btnConfirmar_(new QPushButton(qs("&Confirmar"))),
      btnCancelar_(new QPushButton(qs("Cancela&r"))) {
    setObjectName("FrmNumContabil");
    setModal(true);
    setWindowTitle(qs(kTitulo));
    mes_->setObjectName("cbMes");
    entidade_->setObjectName("cbEntidade");
    progTotal_->setObjectName("ProgTotal");
    btnConfirmar_->setObjectName("btnConfirmar");
    btnCancelar_->setObjectName("btnCancelar");
    for (const std::string_view m : exporter::kMesesDeReferencia) mes_->addItem(qs(m));
    // No month is preselected, so confirmar asks for one until the user picks it.
    mes_->setCurrentIndex(-1);
    entidade_->setMinimumWidth(320);
    progTotal_->setValue(0);

    auto* title = new QLabel(qs(kTitulo));
    title->setObjectName("lblTitulo");
    title->setStyleSheet(
        "#lblTitulo { color: white; font-weight: bold; font-size: 15px; padding: 8px 0px;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #163452, stop:1 #2f6f8f); }");
    auto* form = new QFormLayout;
    form->addRow(qs("Mês de Referência"), mes_);
    form->addRow(qs("Entidade"), entidade_);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btnConfirmar_, btnCancelar_}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    connect(btnConfirmar_, &QPushButton::clicked, this, &TFrmNumContabil::confirmar);
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(progTotal_);
    layout->addLayout(botoes);
}

void TFrmNumContabil::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (mostrada_) return;
    mostrada_ = true;
    try {
        entidade_->clear();
        // Incorporated entities are left out; a NULL INCORPORADO counts as not incorporated.
        for (const db::Row r : conexao_.query(
                 "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE COALESCE(INCORPORADO, 'N') <> 'S' ORDER BY NOME ")) {
            // The text is the code padded to four digits, a dash, then the upper-cased name: code
            // 7 named "Norte" gives "0007-NORTE". confirmar reads the code back from the first
            // four characters.
            entidade_->addItem(QString("%1-%2").arg(r["EMPRESA"].asInt(), 4, 10, QChar('0')).arg(qs(r["NOME"].asString()).toUpper()));
        }
        entidade_->setCurrentIndex(-1);
    } catch (...) {
        // A failed query is reported and the combo stays empty or partly filled. Since mostrada_
        // is already set, later shows do not retry.
        AppException(std::current_exception());
    }
}

void TFrmNumContabil::habilita(bool sim) {
    for (QWidget* w : std::initializer_list<QWidget*>{mes_, entidade_, btnConfirmar_, btnCancelar_}) w->setEnabled(sim);
}

void TFrmNumContabil::confirmar() {
    if (mes_->isEnabled() && mes_->currentIndex() < 0) {
        showMessage("Informe o Mês!!!");
        return;
    }
    if (entidade_->isEnabled() && entidade_->currentIndex() < 0) {
        showMessage("Informe a Entidade!!!");
        return;
    }
    // The combo index plus one: index 2 gives month 3.
    const int mes = mes_->currentIndex() + 1;
    // Parses the first four characters of the entry, so "0007-NORTE" gives 7.
    const std::int64_t ug = entidade_->currentText().left(4).toLongLong();
    habilita(false);
    progTotal_->setValue(0);
    try {
        // Each report resets the bar's maximum to total. processEvents lets the bar repaint but
        // drops user input while the work runs.
        registers::acertaSequencial(conexao_, mes, ug, [this](std::int64_t feitos, std::int64_t total) {
            progTotal_->setMaximum(static_cast<int>(total));
            progTotal_->setValue(static_cast<int>(feitos));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const registers::AcertoRecusado& recusa) {
        // A refusal shows its own message, and the chosen month and entity stay in place for
        // another try.
        habilita(true);
        showMessage(recusa.what());
        return;
    } catch (...) {
        // Nothing was renumbered: the month is as it was.
        habilita(true);
        progTotal_->setValue(0);
        AppException(std::current_exception());
        return;
    }
    // The message is shown before accept, so the dialog closes only after the user has seen it.
    showMessage("Acerto de Sequencial do Lançamento efetuado com sucesso!!!");
    habilita(true);
    accept();
}

void abreNumContabil(db::TDM& dm, QWidget* parent) {
    // The window lives on the stack, so it is destroyed as soon as exec returns.
    TFrmNumContabil window(dm.Conexao(), parent);
    window.exec();
}

}  // namespace lurpa::ui
