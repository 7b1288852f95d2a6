/*
 * The generation window: the user picks the kind of files, month, entity and folder, and confirms.
 * A GenerationThread then writes the files while the window shows the progress, the list of files
 * with their states, and the validation log. The thread reports only through the queued signals
 * set up in connectRun. A non-null run_ marks a run in progress: runFinished, or abandonRun when
 * the window goes away, takes the thread back, restores the controls and shows how the run ended.
 * The log tab shows each entry's detail and solution and can print the whole log.
 */
#include "export/ui/frm_gera_ordix.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/app_exception.h"
#include "base/messenger.h"
#include "app/ui/frm_aguarde_vista.h"
#include "app/ui/screen_fit.h"
#include "app/ui/standard_texts_translator.h"
#include "db/tdm.h"
#include "export/engine/error_report.h"
#include "export/engine/last_generation.h"
#include "export/engine/previous_delivery.h"
#include "export/ui/file_state_pictures.h"
#include "export/ui/frm_comparacao.h"
#include "export/ui/generation_thread.h"
#include "reports/ui/report_preview.h"

namespace lurpa::ui {
namespace {

using exporter::CampoDeGeracao;
using exporter::FileState;

// The order of the states in the legend.
constexpr FileState kEstados[] = {FileState::DadosIncorretos, FileState::ComSucesso, FileState::SendoPreenchido,
                                  FileState::NenhumaInformacao, FileState::ComAdvertencia};

// Column indices of the file list and of the log grid; they must follow the header labels set in
// buildFileList and buildLogTab.
enum ColunaArquivo { kArquivo, kLinhas, kData, kTamanho, kStatus };
enum ColunaLog { kErro, kDescricao, kArquivoLog, kLinha, kTipo };

// The texts are UTF-8 with accents; passing the explicit size also works for a view that is not
// null-terminated.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* captionOver(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// Sets the object name that the style sheets select on (#lblTitulo, #lblErros) and returns the
// same pointer, so a widget is created and named in one expression.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* titleBanner() {
    auto* title = named(new QLabel(qs("   GERAÇÃO DOS ARQUIVOS TXT")), "lblTitulo");
    title->setStyleSheet(
        "#lblTitulo { color: white; font-weight: bold; font-size: 15px; padding: 8px 0px;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #163452, stop:1 #2f6f8f); }");
    return title;
}

QComboBox* dropDownList(const char* name) {
    auto* combo = named(new QComboBox, name);
    combo->setEditable(false);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QWidget* legend() {
    auto* box = named(new QGroupBox(qs("Legenda")), "grpLegenda");
    auto* rows = new QVBoxLayout(box);
    // The legend uses the same fileStateIcon as the file list, so the pictures in the two always
    // match.
    for (const FileState state : kEstados) {
        auto* row = new QHBoxLayout;
        auto* icon = new QLabel;
        icon->setPixmap(fileStateIcon(state).pixmap(16, 16));
        row->addWidget(icon);
        row->addWidget(new QLabel(qs(exporter::legenda(state))), 1);
        rows->addLayout(row);
    }
    rows->addStretch();
    return box;
}

QPlainTextEdit* readOnlyMemo(const char* name) {
    auto* memo = named(new QPlainTextEdit, name);
    memo->setReadOnly(true);
    return memo;
}

QTableWidgetItem* cellOf(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    // The cells can be selected but not edited.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The panes after a run: how it ended, instead of the file it was writing.
QString fimDaGeracao(exporter::RunOutcome outcome) {
    using exporter::RunOutcome;
    switch (outcome) {
        case RunOutcome::Success: return qs("Arquivos gerados com Sucesso!!!");
        case RunOutcome::Incomplete: return qs("Arquivos gerados com Sucesso, mas a entrega está incompleta!!!");
        case RunOutcome::Errors: return qs("Arquivos gerados com Erro!!!");
        case RunOutcome::Cancelled: return qs("Operação Cancelada pelo Usuário!!!");
        case RunOutcome::RefusedByPreChecks: return qs("Existem inconsistências a serem corrigidas!!!");
        case RunOutcome::RefusedByCheck: return qs("Geração não realizada.");
        // Failed falls through to the general message below, which is also what a value outside
        // the enum gets.
        case RunOutcome::Failed: break;
    }
    return qs("Geração interrompida por um erro.");
}

// "1:02:03": hours, minutes, seconds.
QString duracao(qint64 ms) {
    // Hours are not wrapped, while minutes and seconds are padded to two digits: 3723500 ms gives
    // s = 3723, then 1 hour, 3723/60 % 60 = 2 minutes and 3723 % 60 = 3 seconds, shown as
    // "1:02:03".
    const qint64 s = ms / 1000;
    return QString("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60, 2, 10, QChar('0')).arg(s % 60, 2, 10, QChar('0'));
}

std::string mesDoItem(const QComboBox* combo) {
    // With no item selected (index -1) the month is empty instead of an item's text.
    return combo->currentIndex() < 0 ? std::string() : combo->currentText().toStdString();
}

}  // namespace

TFrmGeraOrdix::TFrmGeraOrdix(db::TDM& dm, QWidget* parent)
    : QWidget(parent), dm_(dm), pages_(named(new QTabWidget, "pcGeracao")) {
    setObjectName("FrmGeraOrdix");
    setWindowTitle(qs("Geração dos Arquivos TXT"));
    // Only the widgets are built here; the entities and the last choices are filled at the first
    // show.
    tabGeracao_ = buildGeracaoTab();
    tabLog_ = buildLogTab();
    pages_->addTab(tabGeracao_, qs("Geração de Arquivos"));
    pages_->addTab(tabLog_, qs("Log de Erros"));
    // Switching tabs selects the first log row again, so the detail memos follow the grid.
    connect(pages_, &QTabWidget::currentChanged, this, &TFrmGeraOrdix::toFirstLogRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages_);
}

// A run still in progress is cancelled and waited for, so the thread has finished before the
// members it reports to are destroyed.
TFrmGeraOrdix::~TFrmGeraOrdix() { abandonRun(); }

// The run stops at its next file operation and the window waits for it. A box it is showing
// still gets its answer.
void TFrmGeraOrdix::abandonRun() {
    // run_ is taken first, so runFinished ignores this run and a second call here returns at once.
    const std::unique_ptr<GenerationThread> run = std::move(run_);
    if (!run) return;
    // Its later signals no longer reach the window.
    run->disconnect();
    run->cancelar();
    stopClock();
    QEventLoop loop;
    // Connected before the isFinished check, so a finish that comes between the check and exec
    // still quits the loop once it runs.
    connect(run.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    if (!run->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    closeWait();
    // The controls return to their state before the run, just as at the end of a normal run.
    restoreControls();
}

// On a small screen the choices and the list scroll; the progress and the buttons stay in view.
QWidget* TFrmGeraOrdix::buildGeracaoTab() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(titleBanner());
    column->addWidget(buildChoices());
    column->addWidget(buildFileList(), 1);

    auto* tab = named(new QWidget, "tsGeracao");
    auto* page = new QVBoxLayout(tab);
    page->addWidget(scrollingPane(content, "sbGeracao"), 1);
    page->addWidget(buildProgress());
    page->addWidget(buildButtons());
    return tab;
}

QWidget* TFrmGeraOrdix::buildChoices() {
    tipo_ = dropDownList("cbTipo");
    for (const auto& tipo : exporter::kTiposDeGeracao) tipo_->addItem(qs(tipo.item));
    // Left unselected until fillChoices restores the last run's choice; with no type, escolhas
    // returns an empty type and validation refuses it.
    tipo_->setCurrentIndex(-1);

    mes_ = dropDownList("cbMes");
    for (const std::string_view mes : exporter::kMesesDeReferencia) mes_->addItem(qs(mes));
    mes_->setCurrentIndex(-1);
    // The month starts disabled because no type is chosen; the lambda below enables it only for an
    // index above 0, so both -1 and the first type keep it off.
    mes_->setEnabled(false);
    // The planning files have no month.
    connect(tipo_, &QComboBox::currentIndexChanged, this, [this](int index) { mes_->setEnabled(index > 0); });

    entidade_ = dropDownList("cbEntidade");
    entidade_->setMinimumWidth(360);
    // A long name does not widen the window past a small screen; the list shows it whole.
    entidade_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    entidade_->setMinimumContentsLength(50);

    caminho_ = named(new QLineEdit, "edCaminho");
    btnCaminho_ = named(new QToolButton, "btnCaminho");
    btnCaminho_->setText("...");
    connect(btnCaminho_, &QToolButton::clicked, this, &TFrmGeraOrdix::escolherPasta);

    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->addWidget(captionOver(qs("Tipo de Arquivos"), tipo_), 0, 0);
    grid->addWidget(captionOver(qs("Mês de Referência"), mes_), 0, 1);
    grid->addWidget(tipo_, 1, 0);
    grid->addWidget(mes_, 1, 1);
    grid->addWidget(captionOver(qs("Entidade"), entidade_), 2, 0, 1, 2);
    grid->addWidget(entidade_, 3, 0, 1, 2);
    grid->addWidget(captionOver(qs("Caminho de Geração dos Arquivos"), caminho_), 4, 0, 1, 2);
    auto* folder = new QHBoxLayout;
    folder->addWidget(caminho_, 1);
    folder->addWidget(btnCaminho_);
    // The folder row spans three columns, and column 2 takes the spare width, so the two
    // drop-downs keep their own sizes.
    grid->addLayout(folder, 5, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget* TFrmGeraOrdix::buildFileList() {
    arquivos_ = named(new QTreeWidget, "lvArquivos");
    arquivos_->setRootIsDecorated(false);
    arquivos_->setUniformRowHeights(true);
    arquivos_->setSelectionMode(QAbstractItemView::SingleSelection);
    arquivos_->setHeaderLabels({qs("Arquivo"), qs("Linhas"), qs("Data"), qs("Tamanho"), qs("Status")});
    arquivos_->setColumnWidth(kArquivo, 180);
    arquivos_->setColumnWidth(kLinhas, 80);
    arquivos_->setColumnWidth(kData, 90);
    arquivos_->setColumnWidth(kTamanho, 100);

    // "..." is the placeholder that disableForRun puts back at each run; errorCounterChanged
    // replaces it.
    erros_ = named(new QLabel("..."), "lblErros");
    erros_->setStyleSheet("#lblErros { color: #b00000; font-weight: bold; }");
    erros_->setWordWrap(true);

    auto* side = new QVBoxLayout;
    side->addWidget(legend());
    side->addWidget(erros_);
    side->addStretch();

    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(arquivos_, 1);
    row->addLayout(side);
    return box;
}

QWidget* TFrmGeraOrdix::buildProgress() {
    arquivoAtual_ = named(new QLabel(qs("Arquivo Atual")), "lblArquivoAtual");
    registroAtual_ = named(new QLabel(qs("Registro Atual")), "lblRegistroAtual");
    total_ = named(new QProgressBar, "pbTotal");
    parcial_ = named(new QProgressBar, "pbParcial");
    for (QProgressBar* bar : {total_, parcial_}) bar->setValue(0);
    tempo_ = named(new QLabel, "lblTempo");
    tempo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The timer only refreshes the display each second; the time itself comes from elapsed_, so a
    // late tick adds no drift.
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &TFrmGeraOrdix::showElapsedTime);

    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(arquivoAtual_, 1);
    top->addWidget(tempo_);
    column->addLayout(top);
    column->addWidget(total_);
    column->addWidget(parcial_);
    column->addWidget(registroAtual_);
    return box;
}

QWidget* TFrmGeraOrdix::buildButtons() {
    zip_ = named(new QCheckBox(qs("Gerar Arquivo ZIP")), "chkZip");
    // The zip box is not disabled during a run; startRun reads it once when the thread is created.
    zip_->setChecked(true);
    confirmar_ = named(new QPushButton(qs("&Confirmar")), "btnConfirmar");
    cancelar_ = named(new QPushButton(qs("Cancela&r")), "btnCancelar");
    sair_ = named(new QPushButton(qs("Sair (Esc)")), "btnSair");
    comparar_ = named(new QPushButton(qs("Comparar com a geração anterior")), "btnComparar");
    cancelar_->setEnabled(false);
    // Hidden until a run ends without an exception and its folder holds the previous delivery (see
    // runFinished).
    comparar_->setVisible(false);
    connect(comparar_, &QPushButton::clicked, this, &TFrmGeraOrdix::compararComAnterior);
    connect(confirmar_, &QPushButton::clicked, this, &TFrmGeraOrdix::confirmar);
    connect(cancelar_, &QPushButton::clicked, this, &TFrmGeraOrdix::cancelar);
    connect(sair_, &QPushButton::clicked, this, &QWidget::close);

    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 4, 0, 0);
    row->addWidget(zip_);
    row->addStretch();
    row->addWidget(comparar_);
    for (QPushButton* b : {confirmar_, cancelar_, sair_}) {
        b->setMinimumWidth(100);
        row->addWidget(b);
    }
    return box;
}

QWidget* TFrmGeraOrdix::buildLogTab() {
    grade_ = named(new QTableWidget(0, 5), "grdLog");
    grade_->setHorizontalHeaderLabels({qs("Erro"), qs("Descrição"), qs("Arquivo"), qs("Linha"), qs("Tipo")});
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->hide();
    grade_->horizontalHeader()->setSectionResizeMode(kDescricao, QHeaderView::Stretch);
    grade_->setColumnWidth(kErro, 110);
    grade_->setColumnWidth(kArquivoLog, 120);
    grade_->setColumnWidth(kLinha, 60);
    grade_->setColumnWidth(kTipo, 40);
    // The current row indexes log_; addLogEntry appends to log_ and to the grid together, so the
    // two stay in step.
    connect(grade_, &QTableWidget::currentCellChanged, this, &TFrmGeraOrdix::showLogDetail);

    detalhe_ = readOnlyMemo("mmDetalhe");
    solucao_ = readOnlyMemo("mmSolucao");
    auto* detalheBox = new QGroupBox(qs("Detalhe do Erro"));
    (new QVBoxLayout(detalheBox))->addWidget(detalhe_);
    auto* solucaoBox = new QGroupBox(qs("Solução"));
    (new QVBoxLayout(solucaoBox))->addWidget(solucao_);
    auto* memos = new QHBoxLayout;
    memos->addWidget(detalheBox);
    memos->addWidget(solucaoBox);

    imprimir_ = named(new QPushButton(qs("&Imprimir")), "btnImprimir");
    imprimir_->setMinimumWidth(100);
    connect(imprimir_, &QPushButton::clicked, this, &TFrmGeraOrdix::imprimir);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(imprimir_);

    auto* caption = named(new QLabel(qs("Listagem de Erros")), "lblListagem");
    caption->setStyleSheet("#lblListagem { font-weight: bold; }");

    auto* tab = named(new QWidget, "tsLog");
    auto* column = new QVBoxLayout(tab);
    column->addWidget(caption);
    column->addWidget(grade_, 3);
    column->addLayout(memos, 2);
    column->addLayout(buttons);
    return tab;
}

void TFrmGeraOrdix::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The choices are filled only at the first show, so showing the window again keeps what the
    // user picked.
    if (shownBefore_) return;
    shownBefore_ = true;
    fillChoices();
}

// The entities that can be generated, the first tab, and the choices of the last run.
void TFrmGeraOrdix::fillChoices() {
    // The entities are appended in the order entidadesDeGeracao gives them; the entity index
    // stored for the last run refers to this order.
    for (const auto& e : exporter::entidadesDeGeracao(dm_)) entidade_->addItem(QString::fromStdString(e.item));
    entidade_->setCurrentIndex(-1);
    pages_->setCurrentWidget(tabGeracao_);
    const auto ultima = exporter::leUltimaGeracao(exporter::arquivoUltimaGeracao(dm_.iniFile()));
    // With no remembered run, every choice stays unselected.
    if (!ultima) return;
    // The remembered type, month and entity are item indexes, so they match only while the lists
    // keep their order.
    tipo_->setCurrentIndex(ultima->tipo);
    mes_->setCurrentIndex(ultima->mes);
    entidade_->setCurrentIndex(ultima->entidade);
    caminho_->setText(QString::fromStdString(ultima->caminho));
}

// "Sair" is disabled while a run works; the window can still be left from outside it (the
// side bar, the frame's "Sair", closing the program), and then the user decides whether the
// run is cancelled: it is never abandoned without a word.
void TFrmGeraOrdix::closeEvent(QCloseEvent* event) {
    if (running()) {
        const MsgAnswer answer = messenger().show(
            {"Atenção", "A geração dos arquivos está em andamento.\rDeseja cancelá-la e sair?",
             MsgKind::Confirmation, MsgButtons::YesNo});
        if (answer != MsgAnswer::Yes) {
            event->ignore();
            return;
        }
        abandonRun();  // nothing left to stop when the run ended while the box was open
    }
    QWidget::closeEvent(event);
}

// Esc is "Sair". It reaches the window only when no control used it: an open drop-down list
// closes itself and keeps the window.
void TFrmGeraOrdix::keyPressEvent(QKeyEvent* event) {
    // Esc with a modifier goes to the base handler. While Sair is disabled during a run, Esc is
    // swallowed and does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (sair_->isEnabled()) close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmGeraOrdix::escolherPasta() {
    QFileDialog dialog(this, qs("Selecione o caminho para Geração dos TXTs"), caminho_->text());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, qs("&Confirmar"));
    dialog.setLabelText(QFileDialog::Reject, qs("Cancela&r"));
    showDatesInPortuguese(dialog);
    // Cancelling, or choosing nothing, leaves the path as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The path is shown with native separators and ends with a separator, so a folder chosen as
    // /dados/txt becomes /dados/txt/.
    caminho_->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()) + QDir::separator());
}

exporter::EscolhasDeGeracao TFrmGeraOrdix::escolhas() const {
    const int tipo = tipo_->currentIndex();
    return {
        tipo < 0 ? std::string() : std::string(exporter::kTiposDeGeracao[static_cast<std::size_t>(tipo)].tipoArq),
        mesDoItem(mes_),
        exporter::numeroDaEntidade(entidade_->currentText().toStdString()),
        caminho_->text().toStdString(),
    };
}

// Maps a refused field to the control that takes the focus; Caminho, and any value outside the
// enum, go to the path edit.
QWidget* TFrmGeraOrdix::campo(CampoDeGeracao campo) const {
    switch (campo) {
        case CampoDeGeracao::Tipo: return tipo_;
        case CampoDeGeracao::Mes: return mes_;
        case CampoDeGeracao::Entidade: return entidade_;
        case CampoDeGeracao::Caminho: break;
    }
    return caminho_;
}

void TFrmGeraOrdix::GravaIniGeracao() {
    exporter::lembraEscolhas(dm_, escolhas());
}

void TFrmGeraOrdix::confirmar() {
    const exporter::EscolhasDeGeracao escolhidas = escolhas();
    // A refusal shows its message and focuses the control at fault; nothing is saved and no run
    // starts.
    if (const auto recusa = exporter::validaEscolhas(escolhidas)) {
        showMessage(recusa->mensagem);
        campo(recusa->campo)->setFocus();
        return;
    }
    // The choices are remembered before the run, so they are kept even if the run then fails or is
    // cancelled.
    GravaIniGeracao();
    disableForRun();
    startRun(escolhidas);
}

void TFrmGeraOrdix::disableForRun() {
    // Each control's enabled state is recorded, so restoreControls brings back, for example, a
    // month list that was off for the planning type, instead of enabling everything.
    enabledBeforeRun_.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{tipo_, mes_, entidade_, caminho_, btnCaminho_, confirmar_, sair_,
                                                         imprimir_}) {
        enabledBeforeRun_.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
    cancelar_->setEnabled(true);
    erros_->setText("...");
}

void TFrmGeraOrdix::startRun(const exporter::EscolhasDeGeracao& escolhas) {
    log_.clear();  // the run empties the validation log as it starts
    // The report header is taken from this run's choices, so a later print uses them even if the
    // user has changed the drop-downs since.
    cabecalhoDoLog_ = exporter::cabecalhoDoRelatorio(dm_, escolhas);
    grade_->setRowCount(0);
    parcialPos_ = parcialTotal_ = 0;
    registro_.clear();
    elapsed_.start();
    showElapsedTime();
    clock_->start();
    // The run's folder and file names are kept for the comparison button once the run ends.
    pastaDoRun_ = exporter::contextoDasEscolhas(escolhas, false).pasta;
    arquivosDoRun_.clear();
    comparar_->setVisible(false);
    // When geradores_ is set, it replaces the generators of the chosen type.
    auto geradores = geradores_.value_or(exporter::geradoresDoTipo(exporter::contextoDasEscolhas(escolhas, false).tipo));
    run_ = std::make_unique<GenerationThread>(dm_, escolhas, zip_->isChecked(), std::move(geradores));
    // Signals are connected before start, so no early report is lost.
    connectRun();
    run_->start();
}

void TFrmGeraOrdix::connectRun() {
    const GenerationThread* run = run_.get();
    // Every connection is queued: the signals come from the generation thread, and the widgets are
    // changed only in the window's thread, in the order the signals were sent.
    const auto queued = Qt::QueuedConnection;
    connect(run, &GenerationThread::listCleared, arquivos_, &QTreeWidget::clear, queued);
    connect(run, &GenerationThread::fileAdded, this, &TFrmGeraOrdix::addFileRow, queued);
    connect(run, &GenerationThread::fileCompleted, this, &TFrmGeraOrdix::completeFileRow, queued);
    connect(run, &GenerationThread::totalProgressed, this, [this](int position, int total) {
        total_->setRange(0, total);
        total_->setValue(position);
    }, queued);
    connect(run, &GenerationThread::partialProgressed, this, [this](int position, int total) {
        parcialPos_ = position;
        parcialTotal_ = total;
        showPartialProgress();
    }, queued);
    connect(run, &GenerationThread::currentFileChanged, arquivoAtual_, &QLabel::setText, queued);
    connect(run, &GenerationThread::currentRecordChanged, this, [this](const QString& text) {
        registro_ = text;
        registroAtual_->setText(text);
    }, queued);
    // While a query reads, the bar is busy and the record line says what is read.
    connect(run, &GenerationThread::readingStarted, this, [this](const QString& text) {
        // A range of 0 to 0 makes the bar show as busy.
        parcial_->setRange(0, 0);
        registroAtual_->setText(text);
    }, queued);
    connect(run, &GenerationThread::readingFinished, this, [this] {
        // After the read, the bar returns to the file's stored progress and the line to the last
        // record text.
        showPartialProgress();
        registroAtual_->setText(registro_);
    }, queued);
    connect(run, &GenerationThread::errorCounterChanged, erros_, &QLabel::setText, queued);
    connect(run, &GenerationThread::entryLogged, this, &TFrmGeraOrdix::addLogEntry, queued);
    connect(run, &GenerationThread::logTabRequested, this, [this] { pages_->setCurrentWidget(tabLog_); }, queued);
    connect(run, &GenerationThread::waitShown, this, &TFrmGeraOrdix::showWait, queued);
    connect(run, &GenerationThread::waitClosed, this, &TFrmGeraOrdix::closeWait, queued);
    // The files are written: the time stops before the final message waits for its answer.
    connect(run, &GenerationThread::filesWritten, this, [this] {
        stopClock();
        arquivoAtual_->setText(qs("Arquivos gerados."));
        registroAtual_->setText(qs("Registro Atual"));
    }, queued);
    // Queued after every report of the run, so the window has shown them all when it ends.
    connect(run, &QThread::finished, this, &TFrmGeraOrdix::runFinished, queued);
}

void TFrmGeraOrdix::cancelar() {
    // This only asks the thread to stop; the controls come back when it ends and runFinished runs.
    if (run_) run_->cancelar();
    showMessage("Operação Cancelada pelo Usuário!!!");
}

// Every ending comes here: success, errors, a refusal, a cancel, a failure.
void TFrmGeraOrdix::runFinished() {
    // A null run_ means abandonRun has already taken the thread.
    const std::unique_ptr<GenerationThread> run = std::move(run_);
    if (!run) return;  // the window is closing and has stopped the run itself
    // QThread::finished is emitted just before the thread ends; waiting makes error() and
    // outcome() final before they are read.
    run->wait();
    closeWait();
    stopClock();
    const std::exception_ptr error = run->error();
    // A stored exception overrides the outcome, so the panes say the run was interrupted.
    showFinalState(error ? exporter::RunOutcome::Failed : run->outcome());
    // With errors or an incomplete delivery, the window switches to the log tab so its entries are
    // in view.
    if (!error && (run->outcome() == exporter::RunOutcome::Errors || run->outcome() == exporter::RunOutcome::Incomplete))
        pages_->setCurrentWidget(tabLog_);
    restoreControls();
    std::error_code semPasta;
    // The error_code overload of is_directory returns false, instead of throwing, when the folder
    // cannot be read.
    comparar_->setVisible(!error && std::filesystem::is_directory(
                                        pastaDoRun_ / std::string(exporter::kPastaDaEntregaAnterior), semPasta));
    // The exception is handed on only after the controls are restored and the final state is
    // shown.
    if (error) AppException(error);
}

void TFrmGeraOrdix::compararComAnterior() {
    try {
        // The comparison reads the files again now, so it can fail even after a run that went
        // well.
        TFrmComparacao(comparacaoComAnterior(pastaDoRun_, arquivosDoRun_), this).exec();
    } catch (const std::exception& e) {  // a file gone since the run, deliveries of other months
        showMessage(e.what());
    }
}

void TFrmGeraOrdix::showFinalState(exporter::RunOutcome outcome) {
    arquivoAtual_->setText(fimDaGeracao(outcome));
    registroAtual_->setText(qs("Registro Atual"));
    // A read still under way when the run ended would otherwise leave the bar busy with a 0 to 0
    // range.
    if (parcial_->maximum() == 0) parcial_->setRange(0, 1);  // never busy once the run is over
}

// The time shown stays the run's own: once stopped, it no longer moves.
void TFrmGeraOrdix::stopClock() {
    // filesWritten stops the clock first; when runFinished calls again, the time already shown
    // stays as it is.
    if (!clock_->isActive()) return;
    clock_->stop();
    showElapsedTime();
}

void TFrmGeraOrdix::showElapsedTime() { tempo_->setText(qs("Tempo decorrido: ") + duracao(elapsed_.elapsed())); }

// An empty file's bar stays empty rather than busy.
void TFrmGeraOrdix::showPartialProgress() {
    // The 1 keeps the maximum above zero, which would make the bar busy, so 0 of 0 shows an empty
    // bar with range 0 to 1. A position past the announced total widens the range, so the bar
    // shows full instead of going out of range.
    parcial_->setRange(0, std::max({parcialTotal_, parcialPos_, 1}));
    parcial_->setValue(parcialPos_);
}

void TFrmGeraOrdix::restoreControls() {
    // Each control gets back the enabled state recorded in disableForRun; the list is then
    // emptied, so a second call changes nothing.
    for (const auto& [widget, enabled] : enabledBeforeRun_) widget->setEnabled(enabled);
    enabledBeforeRun_.clear();
    cancelar_->setEnabled(false);
    arquivos_->scrollToTop();
    toFirstLogRow();
}

void TFrmGeraOrdix::toFirstLogRow() {
    // With no rows, currentCellChanged does not fire, so the memos are cleared directly.
    if (grade_->rowCount() == 0) {
        showLogDetail();
        return;
    }
    grade_->setCurrentCell(0, kErro);
    grade_->scrollToTop();
}

void TFrmGeraOrdix::showLogDetail() {
    const int row = grade_->currentRow();
    // The row is checked against log_, so -1 (no current row) or a row with no entry clears both
    // memos.
    const bool valid = row >= 0 && row < static_cast<int>(log_.size());
    detalhe_->setPlainText(valid ? QString::fromStdString(log_[static_cast<std::size_t>(row)].problema) : QString());
    solucao_->setPlainText(valid ? QString::fromStdString(log_[static_cast<std::size_t>(row)].solucao) : QString());
}

void TFrmGeraOrdix::addFileRow(const exporter::FileRow& row) {
    // The names are collected so the comparison later looks only at this run's files.
    arquivosDoRun_.insert(row.arquivo);
    auto* item = new QTreeWidgetItem(arquivos_, {QString::fromStdString(row.arquivo)});
    item->setIcon(kArquivo, fileStateIcon(row.state));
    arquivos_->scrollToItem(item);
}

void TFrmGeraOrdix::completeFileRow(const exporter::FileRow& row) {
    // The last row is taken to be the completed file, so each fileCompleted must come after its
    // own fileAdded and before the next file is added.
    QTreeWidgetItem* item = arquivos_->topLevelItem(arquivos_->topLevelItemCount() - 1);
    // An empty list, for example just after listCleared, leaves nothing to update.
    if (item == nullptr) return;
    item->setText(kLinhas, QString::fromStdString(row.linhas));
    item->setText(kData, QString::fromStdString(row.data));
    item->setText(kTamanho, QString::fromStdString(row.tamanho));
    // A file without errors nor warnings says so in words, as the legend does.
    item->setText(kStatus, qs(row.status.empty() ? exporter::legenda(row.state) : row.status));
    item->setIcon(kArquivo, fileStateIcon(row.state));
}

void TFrmGeraOrdix::addLogEntry(const exporter::LogEntry& entry) {
    log_.push_back(entry);
    const int row = grade_->rowCount();
    grade_->insertRow(row);
    grade_->setItem(row, kErro, cellOf(entry.erro));
    grade_->setItem(row, kDescricao, cellOf(entry.descricao));
    grade_->setItem(row, kArquivoLog, cellOf(entry.arquivo));
    grade_->setItem(row, kLinha, cellOf(std::to_string(entry.linha)));
    grade_->setItem(row, kTipo, cellOf(entry.tipo));
}

void TFrmGeraOrdix::showWait(const QString& text) {
    // Replacing aguarde_ destroys any wait box that is still open.
    aguarde_ = std::make_unique<TfrmAguardeVista>(this);
    aguarde_->setCaption(text);
    aguarde_->showNow();
}

void TFrmGeraOrdix::closeWait() { aguarde_.reset(); }

reports::Report TFrmGeraOrdix::relatorioDeErros() const {
    // The header captured when the run started is used; before any run, one is built from the
    // current choices.
    const auto cabecalho = cabecalhoDoLog_ ? *cabecalhoDoLog_ : exporter::cabecalhoDoRelatorio(dm_, escolhas());
    return exporter::relatorioDeErros(log_, cabecalho.entidade, cabecalho.mes);
}

void TFrmGeraOrdix::imprimir() { reports::ui::previewReport(relatorioDeErros(), this); }

}  // namespace lurpa::ui
