/*
 * The annex window: the user picks a month and an entity in combo boxes, and a click on an annex
 * builds that annex's report and shows it through previewer_. The entity list is loaded from the
 * database on the first showing of the window, not in the constructor. The list's rows are created
 * in the order of anexos(), and geraAnexo relies on that order to map a clicked row back to its
 * definition. Errors from loading entities, from the signature window and from generation all go
 * to AppException.
 */
#include "reports/ui/frm_anx_go.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "app/app_exception.h"
#include "app/ui/frm_aguarde_vista.h"
#include "app/ui/screen_fit.h"
#include "base/messenger.h"
#include "db/pcasp.h"
#include "db/tdm.h"
#include "export/engine/generation_choices.h"
#include "reports/anexo.h"
#include "reports/ui/frm_param_ass_go.h"
#include "reports/ui/report_preview.h"

namespace lurpa::reports::ui {

TfrmAnxGO::TfrmAnxGO(db::TDM& dm, QWidget* parent)
    : QWidget(parent), dm_(dm), previewer_([](const Report& r, QWidget* p) { previewReport(r, p); }) {
    setObjectName("frmAnxGO");
    setWindowTitle("Anexos");
    cbMes_ = new QComboBox(this);
    cbMes_->setObjectName("cbMes");
    for (const auto mes : exporter::kMesesDeReferencia)
        cbMes_->addItem(QString::fromUtf8(mes.data(), static_cast<int>(mes.size())));
    // Index -1 leaves the combo blank, so geraAnexo refuses to generate until a month is picked.
    cbMes_->setCurrentIndex(-1);
    cbEntidade_ = new QComboBox(this);
    cbEntidade_->setObjectName("cbEntidade");
    cbEntidade_->setMinimumWidth(360);
    btnAssinatura_ = new QPushButton("Assinatura", this);
    btnAssinatura_->setObjectName("btnAssinatura");
    lvAnexos_ = new QTreeWidget(this);
    lvAnexos_->setObjectName("lvAnexos");
    lvAnexos_->setRootIsDecorated(false);
    lvAnexos_->setHeaderLabels({QString::fromUtf8("Nº"), "DEMONSTRATIVO"});
    lvAnexos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QString dica = QString::fromUtf8("Clique em um demonstrativo para visualizá-lo e imprimi-lo.");
    // One row per annex, in the order of anexos(); a row's index is later used as the index into
    // anexos().
    for (const DefinicaoAnexo& a : anexos()) {
        auto* item = new QTreeWidgetItem(lvAnexos_, {a.numero, QString::fromUtf8(a.nome)});
        // The check mark is set when an annex is generated, marking the annexes already opened
        // from this window.
        item->setCheckState(0, Qt::Unchecked);
        item->setToolTip(1, dica);
    }
    lvAnexos_->header()->resizeSection(0, 60);

    // On a small screen the choices and the list scroll inside the window.
    auto* conteudo = new QWidget(this);
    auto* grid = new QGridLayout(conteudo);
    grid->addWidget(new QLabel(QString::fromUtf8("Mês de Referência"), this), 0, 0);
    grid->addWidget(cbMes_, 1, 0);
    grid->addWidget(new QLabel("Entidade", this), 0, 1);
    grid->addWidget(cbEntidade_, 1, 1);
    grid->addWidget(btnAssinatura_, 1, 2);
    auto* lblDica = new QLabel(dica, this);
    lblDica->setObjectName("lblDica");
    grid->addWidget(lblDica, 2, 0, 1, 4);
    grid->addWidget(lvAnexos_, 3, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lurpa::ui::scrollingPane(conteudo, "sbAnexos"));

    connect(lvAnexos_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { geraAnexo(item); });
    connect(btnAssinatura_, &QPushButton::clicked, this, [this] { abreAssinatura(); });
}

void TfrmAnxGO::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Entities load only while the combo is empty, so after a failed load the next showing tries
    // again.
    if (cbEntidade_->count() == 0) preencheEntidades();
}

void TfrmAnxGO::preencheEntidades() {
    try {
        for (const auto& e : exporter::entidadesDeGeracao(dm_)) cbEntidade_->addItem(QString::fromStdString(e.item));
        // Leaves the entity blank until the user picks one, as for the month.
        cbEntidade_->setCurrentIndex(-1);
    } catch (...) {
        AppException(std::current_exception());
    }
}

void TfrmAnxGO::abreAssinatura() {
    try {
        // The settings dialog is modal and lives on the stack, so its edit is finished when exec
        // returns.
        TFrmParamAssGO janela(dm_.Conexao(), this);
        janela.exec();
    } catch (...) {
        AppException(std::current_exception());
    }
}

void TfrmAnxGO::geraAnexo(QTreeWidgetItem* item) {
    if (item == nullptr) return;
    const std::string entidade = cbEntidade_->currentText().toStdString();
    const std::string mes = cbMes_->currentText().toStdString();
    // Blank texts mean a combo was never picked, since both combos start at index -1.
    if (entidade.empty() || mes.empty()) {
        uniMENSAGEM("Selecione os filtros.", MsgKind::Information);
        return;
    }
    item->setCheckState(0, Qt::Checked);
    const int indice = lvAnexos_->indexOfTopLevelItem(item);
    // indexOfTopLevelItem matches the anexos() index because the rows were added in that order.
    const DefinicaoAnexo& anexo = anexos()[static_cast<std::size_t>(indice)];
    auto aguarde = std::make_unique<lurpa::ui::TfrmAguardeVista>(this);
    aguarde->setCaption(QString::fromUtf8("Aguarde...\rGerando Relatório..."));
    aguarde->showNow();
    try {
        const ContextoAnexo contexto =
            contextoDoAnexo(dm_.Conexao(), entidade, mes, std::stoi(dm_.cliente("MEXER")), NovoEmentario());
        const Report relatorio = anexo.gera(dm_.Conexao(), contexto);
        aguarde.reset();  // the preview is not hidden behind the wait window
        previewer_(relatorio, this);
    } catch (...) {
        // The wait window is closed before the error is shown, so the message is not hidden behind
        // it.
        aguarde.reset();
        AppException(std::current_exception());
    }
}

}  // namespace lurpa::reports::ui
