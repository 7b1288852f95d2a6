/*
 * Runs a modal register window that ties a Cadastro's editable dataset to a grid of its rows and a
 * form of line edits, combo boxes and date edits. The builders campo, combo and data each record a
 * Ligacao (column, control, kind). carrega copies the current row into the controls, and
 * gravaCampo writes each user change back into the dataset. carregando_ keeps the loading from
 * being written back, and editando_ decides whether the form or the list is active. The buttons
 * call the Cadastro's inserir, alterar, exclui, checa, grava and cancela and then reload the list
 * and the controls. Each step runs through protegido, so an exception reaches the application's
 * handler instead of the event loop.
 */
#include "registers/ui/frm_cadastro.h"

#include <QComboBox>
#include <algorithm>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_exception.h"
#include "app/ui/screen_fit.h"
#include "base/messenger.h"
#include "base/money.h"
#include "db/tdm.h"
#include "registers/ui/frm_pesq_fornecedor.h"
#include "registers/ui/frm_pesquisa_todos.h"

namespace lurpa::ui {
namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Returns the same pointer so that a widget can be created, named and stored in one expression.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// What a line edit draws around its text: frame, margins, cursor.
constexpr int kFolgaDoCampo = 14;

// A date edit shows nothing for a null date: its lowest date stands for null.
const QDate kSemData(1900, 1, 1);

// Runs a step of a window's flow; what escapes it goes to the application's handler.
template <typename F>
void protegido(F&& passo) {
    // catch (...) also sends exceptions that are not std::exception to the handler. What the step
    // did before the throw is not undone here.
    try {
        passo();
    } catch (...) {
        AppException(std::current_exception());
    }
}

}  // namespace

// A control of the form and the column it edits.
struct TFrmCadastro::Ligacao {
    std::string campo;
    QWidget* controle;
    enum Kind { Texto, Inteiro, Valor, Lista, Data } kind;
    // Set only for Lista bindings. The list is kept by address, so the vector given to combo must
    // outlive the window.
    const std::vector<registers::ItemLista>* itens = nullptr;
};

// model_ is built from cadastro_->cds in the initialiser list, so cadastro_ must be declared
// before model_ in the class for it to be constructed first.
TFrmCadastro::TFrmCadastro(std::unique_ptr<registers::Cadastro> cadastro, const char* objectName,
                           const QString& titulo, std::vector<GridColumn> colunas, QWidget* parent)
    : QDialog(parent),
      cadastro_(std::move(cadastro)),
      model_(new DataSetTableModel(cadastro_->cds, std::move(colunas), this)),
      lista_(named(new QTableView, "grdLista")),
      form_(new QGridLayout),
      extra_(named(new QWidget, "pnlExtra")) {
    setObjectName(objectName);
    setWindowTitle(titulo.trimmed());
    setModal(true);
    resizeWithinScreen(this, {900, 600});
    // The default picker: a supplier search returns the chosen code alone. Any other search opens
    // the generic picker on p.sql, titled p.titulo and positioned at p.atual in the first column.
    // It returns one value per column of p.colunas, in that order. A cancelled dialog gives
    // nullopt.
    picker_ = [this](QWidget* owner, const Pesquisa& p) -> std::optional<std::vector<std::string>> {
        if (p.fornecedor) {
            TFrmPesqFornecedor fornecedores(cadastro_->conexao(), owner);
            if (fornecedores.exec() != QDialog::Accepted) return std::nullopt;
            return std::vector<std::string>{fornecedores.codigo()};
        }
        TFrmPesquisaTodos picker(cadastro_->conexao(), owner);
        // The generic picker's title is set through its child label named "lblTitulo"; if there is
        // no such label, the title stays as the picker left it.
        if (auto* titulo = picker.findChild<QLabel*>("lblTitulo")) titulo->setText(p.titulo);
        picker.setSql(db::Sql(p.sql));
        if (!p.colunas.empty()) picker.setAtual(p.colunas.front(), p.atual);
        if (picker.exec() != QDialog::Accepted) return std::nullopt;
        std::vector<std::string> valores;
        for (const std::string& coluna : p.colunas) valores.push_back(picker.valor(coluna));
        return valores;
    };

    auto* title = named(new QLabel(titulo), "lblTitulo");
    title->setStyleSheet(
        "#lblTitulo { color: white; font-weight: bold; font-size: 15px; padding: 8px 0px;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #163452, stop:1 #2f6f8f); }");

    btnInserir_ = named(new QPushButton(qs("&Inserir")), "btnInserir");
    btnAlterar_ = named(new QPushButton(qs("&Alterar")), "btnAlterar");
    btnExcluir_ = named(new QPushButton(qs("&Excluir")), "btnExcluir");
    auto* localizar = named(new QPushButton(qs("&Localizar")), "btnLocalizar");
    auto* imprimir = named(new QPushButton(qs("Im&primir")), "btnImprimir");
    // Localizar and Imprimir are created and laid out but hidden.
    localizar->hide();
    imprimir->hide();
    btnConfirmar_ = named(new QPushButton(qs("&Confirmar")), "btnConfirmar");
    btnCancelar_ = named(new QPushButton(qs("Cancela&r")), "btnCancelar");
    auto* sair = named(new QPushButton(qs("Sair (Esc)")), "btnSair");
    connect(btnInserir_, &QPushButton::clicked, this, &TFrmCadastro::inserir);
    connect(btnAlterar_, &QPushButton::clicked, this, &TFrmCadastro::alterar);
    connect(btnExcluir_, &QPushButton::clicked, this, &TFrmCadastro::excluir);
    connect(btnConfirmar_, &QPushButton::clicked, this, &TFrmCadastro::confirmar);
    connect(btnCancelar_, &QPushButton::clicked, this, &TFrmCadastro::cancelar);
    // Sair goes through reject(), which is overridden below, so unconfirmed edits are asked about.
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);

    auto* topo = new QHBoxLayout;
    for (QPushButton* b : {btnInserir_, btnAlterar_, btnExcluir_, localizar, imprimir}) {
        // No button becomes the default on focus, so Enter in a field is left to the event filter,
        // which moves focus instead of clicking a button.
        b->setAutoDefault(false);
        topo->addWidget(b);
    }
    topo->addStretch();
    auto* base = new QHBoxLayout;
    base->addStretch();
    for (QPushButton* b : {btnConfirmar_, btnCancelar_, sair}) {
        b->setAutoDefault(false);
        base->addWidget(b);
    }

    lista_->setModel(model_);
    keepCaptionsWhole(lista_);
    lista_->verticalHeader()->hide();
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The handler is skipped while carregando_ is set, because reloads move the grid's current
    // index themselves. A user's row change moves the dataset cursor, then refills the controls
    // and calls the row hook.
    connect(lista_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (carregando_ || !atual.isValid()) return;
        protegido([&] {
            cadastro_->cds.moveTo(static_cast<std::size_t>(atual.row()));
            carrega();
            aposMudarLinha();
        });
    });
    // The list is disabled while editing, and the editando_ test also keeps a double click from
    // starting a second edit.
    connect(lista_, &QTableView::doubleClicked, this, [this] {
        if (!editando_) alterar();
    });

    // On a small screen the form and the list scroll; the bottom bar stays in view.
    auto* conteudo = new QWidget;
    auto* meio = new QHBoxLayout;
    meio->addLayout(form_, 1);
    meio->addWidget(extra_);
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(title);
    coluna->addLayout(topo);
    coluna->addLayout(meio);
    coluna->addWidget(lista_, 1);
    auto* layout = new QVBoxLayout(this);
    // Only the content scrolls; the Confirmar/Cancelar/Sair bar is added outside the scroll pane.
    layout->addWidget(scrollingPane(conteudo, "sbCadastro"), 1);
    layout->addLayout(base);
}

TFrmCadastro::~TFrmCadastro() = default;

QLineEdit* TFrmCadastro::campo(const char* name, const char* field, const QString& caption, Tipo tipo, int row,
                               int col, int span) {
    auto* edit = named(new QLineEdit, name);
    // Accepts whole numbers from 0 to 999999999, at most nine digits.
    if (tipo == Tipo::Inteiro) edit->setValidator(new QIntValidator(0, 999999999, edit));
    if (tipo == Tipo::Valor) {
        // Accepts an optional minus, digits and dots, then an optional comma with up to two
        // decimals, e.g. "-1.500,75".
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9.]*(,[0-9]{0,2})?"), edit));
        edit->setAlignment(Qt::AlignRight);
    }
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    form_->addWidget(label, row, col, 1, span);
    form_->addWidget(edit, row + 1, col, 1, span);
    const Ligacao::Kind kind =
        tipo == Tipo::Texto ? Ligacao::Texto : tipo == Tipo::Inteiro ? Ligacao::Inteiro : Ligacao::Valor;
    ligacoes_.push_back({field, edit, kind});
    // A copy is captured, not a reference into ligacoes_, because later push_backs may reallocate
    // the vector.
    const Ligacao l = ligacoes_.back();
    // textEdited fires only on user typing, not on setText, so loading a row does not write it
    // back.
    connect(edit, &QLineEdit::textEdited, this, [this, l] { gravaCampo(l); });
    edit->installEventFilter(this);
    return edit;
}

QComboBox* TFrmCadastro::combo(const char* name, const char* field, const QString& caption,
                               const std::vector<registers::ItemLista>& itens, int row, int col, int span) {
    auto* combo = named(new QComboBox, name);
    for (const registers::ItemLista& item : itens) combo->addItem(qs(item.texto), qs(item.valor));
    // Starts with no item chosen; carrega shows a null column the same way.
    combo->setCurrentIndex(-1);
    auto* label = new QLabel(caption);
    label->setBuddy(combo);
    form_->addWidget(label, row, col, 1, span);
    form_->addWidget(combo, row + 1, col, 1, span);
    ligacoes_.push_back({field, combo, Ligacao::Lista, &itens});
    const Ligacao l = ligacoes_.back();
    // currentIndexChanged also fires when carrega sets the index; gravaCampo ignores those changes
    // through carregando_.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, l] { gravaCampo(l); });
    combo->installEventFilter(this);
    return combo;
}

QDateEdit* TFrmCadastro::data(const char* name, const char* field, const QString& caption, int row, int col) {
    auto* edit = named(new QDateEdit, name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat("dd/MM/yyyy");
    // The lowest date shows as the blank special text, so kSemData reads as empty on screen and
    // maps to null in gravaCampo.
    edit->setMinimumDate(kSemData);
    edit->setSpecialValueText(" ");
    edit->setDate(kSemData);
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    form_->addWidget(label, row, col);
    form_->addWidget(edit, row + 1, col);
    ligacoes_.push_back({field, edit, Ligacao::Data});
    const Ligacao l = ligacoes_.back();
    connect(edit, &QDateEdit::dateChanged, this, [this, l] { gravaCampo(l); });
    edit->installEventFilter(this);
    return edit;
}

void TFrmCadastro::botaoPesquisa(const char* name, const QString& hint, int row, int col, std::function<void()> acao) {
    auto* botao = named(new QToolButton, name);
    botao->setText("...");
    botao->setToolTip(hint);
    botao->setFocusPolicy(Qt::NoFocus);
    // The action runs inside protegido, so a failing search reports through the application's
    // handler.
    connect(botao, &QToolButton::clicked, this, [acao = std::move(acao)] { protegido(acao); });
    // The button goes on the control row (row + 1), beside its field, not on the caption row.
    form_->addWidget(botao, row + 1, col, Qt::AlignLeft);
    pesquisas_.push_back(botao);
}

void TFrmCadastro::camposEntidadeEUnidade(int row) {
    QLineEdit* empresa = campo("edEmpresa", "EMPRESA", qs("Entidade"), Tipo::Inteiro, row, 0);
    botaoPesquisa("btnPesqEntidade", qs("Consulta tabela de Entidades"), row, 1, [this, empresa] {
        // The chosen "Entidade" value goes into EMPRESA, and focus returns to the entity field.
        pesquisa({qs("   PESQUISA ENTIDADES "), registers::kSqlPesquisaEntidades, {"Entidade"}}, {"EMPRESA"}, empresa);
    });
    QLineEdit* poder = campo("edPoder", "PODER", qs("Unidade Executora"), Tipo::Texto, row, 2);
    campo("edOrgao", "ORGAO", QString(), Tipo::Texto, row, 3)->setMaxLength(3);
    campo("edUnidade", "UNIDADE", QString(), Tipo::Texto, row, 4)->setMaxLength(3);
    poder->setMaxLength(2);
    botaoPesquisa("btnPesqUnidade", qs("Consulta tabela de Unidade Executora"), row, 5, [this, poder] {
        // The three picked columns fill PODER, ORGAO and UNIDADE by position.
        pesquisa({qs("   PESQUISA UNIDADE EXECUTORA "), registers::kSqlPesquisaUnidades, {"Poder", "Orgão", "Unidade"}},
                 {"PODER", "ORGAO", "UNIDADE"}, poder);
    });
}

// Returns the first control bound to the column, or nullptr when none is bound; confirmar uses it
// to focus the refused field.
QWidget* TFrmCadastro::controle(const std::string& campo) const {
    for (const Ligacao& l : ligacoes_) {
        if (l.campo == campo) return l.controle;
    }
    return nullptr;
}

// While editing, the list and the insert/alter/delete buttons are disabled, so the dataset cursor
// cannot move under an unconfirmed row.
void TFrmCadastro::setEditing(bool editing) {
    editando_ = editing;
    for (const Ligacao& l : ligacoes_) l.controle->setEnabled(editing);
    for (QWidget* b : pesquisas_) b->setEnabled(editing);
    btnConfirmar_->setEnabled(editing);
    btnCancelar_->setEnabled(editing);
    btnInserir_->setEnabled(!editing);
    btnAlterar_->setEnabled(!editing);
    btnExcluir_->setEnabled(!editing);
    lista_->setEnabled(!editing);
}

void TFrmCadastro::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent runs on every show; mostrada_ limits abrir to the first one.
    if (mostrada_) return;
    mostrada_ = true;
    protegido([this] { abrir(); });
}

// Every field is at least as wide as the longest value it takes: a code's digits, an amount of
// hundreds of millions; a longer text scrolls inside its field.
void TFrmCadastro::alargaCampos() {
    for (const Ligacao& l : ligacoes_) {
        auto* edit = qobject_cast<QLineEdit*>(l.controle);
        if (edit == nullptr) continue;
        // Example: maxLength 3 sizes for "888"; a field left at Qt's default max length is capped
        // at ten characters. Amounts size for "-999.999.999,99".
        const QString maior = l.kind == Ligacao::Valor ? QString("-999.999.999,99")
                                                       : QString(std::min(edit->maxLength(), 10), QChar('8'));
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(maior) + kFolgaDoCampo);
    }
}

void TFrmCadastro::abrir() {
    // The order matters: widths are set first, then the form is disabled, the dataset opened, the
    // list filled, and finally the open and row hooks run with a row loaded.
    alargaCampos();
    desabilita(*this);
    cadastro_->abre();
    recarregaLista();
    aposAbrir();
    aposMudarLinha();
}

void TFrmCadastro::recarregaLista() {
    carregando_ = true;
    model_->reload();
    const db::EditableDataSet& cds = cadastro_->cds;
    // The grid selects the dataset's current record while carregando_ is set, so the row-change
    // handler does not run again. When recNo is at or past the end (an empty set), nothing is
    // selected.
    if (cds.recNo() < cds.size()) lista_->setCurrentIndex(model_->index(static_cast<int>(cds.recNo()), 0));
    carregando_ = false;
    carrega();
}

void TFrmCadastro::carrega() {
    const db::EditableDataSet& cds = cadastro_->cds;
    // A row exists to show when the dataset is open and has rows, or when a new row is being
    // inserted into an empty set. Otherwise every control is cleared.
    const bool haLinha = cds.active() && (!cds.empty() || cds.state() == db::DataSetState::Insert);
    // Setting a combo's index or a date emits change signals; carregando_ keeps gravaCampo from
    // writing those values back into the row.
    carregando_ = true;
    for (const Ligacao& l : ligacoes_) {
        const std::optional<db::Field> f = haLinha ? std::optional<db::Field>(cds.current()[l.campo]) : std::nullopt;
        const bool nulo = !f || f->isNull();
        switch (l.kind) {
            case Ligacao::Texto:
            case Ligacao::Inteiro:
                static_cast<QLineEdit*>(l.controle)->setText(nulo ? QString() : qs(f->asString()));
                break;
            case Ligacao::Valor:
                static_cast<QLineEdit*>(l.controle)->setText(nulo ? QString() : qs(formatMoney(f->asDecimal())));
                break;
            case Ligacao::Lista: {
                auto* combo = static_cast<QComboBox*>(l.controle);
                // A stored value that is not among the items gives findData -1, so the combo shows
                // blank.
                combo->setCurrentIndex(nulo ? -1 : combo->findData(qs(f->asString())));
                break;
            }
            case Ligacao::Data: {
                const Date d = nulo ? Date{} : f->asDate();
                static_cast<QDateEdit*>(l.controle)->setDate(nulo ? kSemData : QDate(d.year, d.month, d.day));
                break;
            }
        }
    }
    carregando_ = false;
}

void TFrmCadastro::gravaCampo(const Ligacao& l) {
    // Writes only user changes made in edit mode. Signals during loads, or while browsing, are
    // dropped.
    if (carregando_ || !editando_) return;
    db::EditableDataSet& cds = cadastro_->cds;
    protegido([&] {
        switch (l.kind) {
            case Ligacao::Texto:
            case Ligacao::Inteiro:
                cds.setText(l.campo, static_cast<QLineEdit*>(l.controle)->text().toStdString());
                break;
            case Ligacao::Valor: {
                std::string texto = static_cast<QLineEdit*>(l.controle)->text().toStdString();
                // "1.500,75" as the mask shows it: the points group thousands.
                if (texto.find(',') != std::string::npos) std::erase(texto, '.');
                try {
                    cds.setText(l.campo, texto);
                } catch (const std::invalid_argument&) {
                    // Only invalid_argument is caught here; any other failure of setText goes to
                    // protegido.
                    cds.setValue(l.campo, db::Null{});  // half typed ("-"): not an amount yet
                }
                break;
            }
            case Ligacao::Lista: {
                const QVariant valor = static_cast<QComboBox*>(l.controle)->currentData();
                // No selection gives an invalid QVariant, which stores null.
                cds.setValue(l.campo, valor.isValid() ? db::Value(valor.toString().toStdString()) : db::Value(db::Null{}));
                break;
            }
            case Ligacao::Data: {
                const QDate d = static_cast<QDateEdit*>(l.controle)->date();
                cds.setValue(l.campo, d == kSemData ? db::Value(db::Null{}) : db::Value(Date{d.year(), d.month(), d.day()}));
                break;
            }
        }
    });
}

void TFrmCadastro::pesquisa(Pesquisa p, const std::vector<const char*>& campos, QWidget* foco) {
    db::EditableDataSet& cds = cadastro_->cds;
    const bool haLinha = cds.active() && (!cds.empty() || cds.state() == db::DataSetState::Insert);
    // The picker opens at the first field's current value, when there is a row to read it from.
    if (haLinha && !campos.empty()) p.atual = cds.current()[campos.front()].asString();
    const std::optional<std::vector<std::string>> escolha = picker_(this, p);
    // A cancelled picker, an empty result or an empty first value changes nothing, not even the
    // dataset's state.
    if (!escolha || escolha->empty() || escolha->front().empty()) return;
    // A browsed row is put into edit so the values can be set; a row already being inserted or
    // edited stays as it is.
    if (cds.state() == db::DataSetState::Browse) cds.edit();
    // Fields and picked values are paired by position, up to the shorter of the two lists.
    for (std::size_t i = 0; i < campos.size() && i < escolha->size(); ++i) cds.setText(campos[i], (*escolha)[i]);
    carrega();
    if (foco) foco->setFocus();
}

void TFrmCadastro::inserir() {
    protegido([this] {
        // The form is enabled before the new row is created. The grid is reloaded under
        // carregando_ because the added row shifts its rows and current index.
        abilita(*this);
        cadastro_->inserir();
        carregando_ = true;
        model_->reload();
        carregando_ = false;
        carrega();
        aposInserir();
    });
}

void TFrmCadastro::alterar() {
    protegido([this] {
        // When alterar declines, the window stays in browse mode with the form disabled.
        if (!cadastro_->alterar()) return;
        abilita(*this);
        carrega();
        aposAlterar();
    });
}

void TFrmCadastro::excluir() {
    protegido([this] {
        cadastro_->exclui();
        desabilita(*this);
        recarregaLista();
        aposMudarLinha();
    });
}

void TFrmCadastro::confirmar() {
    protegido([this] {
        // A refusal shows its message, focuses the control of the refused column when one is
        // bound, and keeps the row in edit.
        if (const std::optional<registers::Recusa> recusa = cadastro_->checa()) {
            showMessage(recusa->mensagem);
            if (QWidget* c = controle(recusa->campo)) c->setFocus();
            return;
        }
        // When grava fails, the window stays in edit mode with the typed values kept.
        if (!cadastro_->grava()) return;
        desabilita(*this);
        recarregaLista();
        aposMudarLinha();
    });
}

void TFrmCadastro::cancelar() {
    protegido([this] {
        // The form is disabled before the dataset cancels, so any signals from the reload are not
        // written back.
        desabilita(*this);
        cadastro_->cancela();
        recarregaLista();
        aposMudarLinha();
    });
}

// Leaving (Esc, "Sair", the frame's close) while a row is edited would drop what was typed:
// the user decides.
void TFrmCadastro::reject() {
    // Example: while editing, Esc asks first. "No" keeps the window open; "Yes" cancels the row,
    // then closes.
    if (editando_) {
        const MsgAnswer answer = messenger().show({"Atenção",
                                                   "Existem alterações não confirmadas.\rDeseja descartá-las e sair?",
                                                   MsgKind::Confirmation, MsgButtons::YesNo});
        if (answer != MsgAnswer::Yes) return;
        cancelar();
    }
    QDialog::reject();
}

bool TFrmCadastro::eventFilter(QObject* watched, QEvent* event) {
    const Ligacao* ligacao = nullptr;
    for (const Ligacao& l : ligacoes_) {
        // With no break, the last binding of the control wins. Events of controls that are not
        // bound pass straight to the base filter.
        if (l.controle == watched) ligacao = &l;
    }
    if (!ligacao) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter, Return and Down move to the next control and Up to the previous one; these keys
        // are consumed, so the control never sees them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && editando_ && !carregando_) {
        const std::string campo = ligacao->campo;
        QWidget* controle = ligacao->controle;
        bool valido = true;
        protegido([&] { valido = aoSair(campo); });
        if (!valido) QTimer::singleShot(0, controle, [controle] { controle->setFocus(); });
    }
    // Focus events are passed on too, so the control still handles its own focus change.
    return QDialog::eventFilter(watched, event);
}

}  // namespace lurpa::ui
