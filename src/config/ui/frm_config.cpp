/*
 * The configuration dialog: it builds six pages of grids and combos over the data sets of a
 * TDMConfig it owns, and passes every key, button and control change to that module. The
 * constructor only builds models and widgets. The first showEvent calls abrir, which opens the
 * data and fills the municipality and entity combos while loading_ is set. loading_ is the shared
 * guard that stops signal handlers from filtering data sets or writing fields while the window
 * itself is filling controls. F2 and F3 reach the tecla handlers through eventFilter; the Cadastro
 * controls write into CdsResp through gravaCampo; done runs fechar before the window closes.
 */
#include "config/ui/frm_config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/app_exception.h"
#include "app/ui/dataset_table_model.h"
#include "app/ui/screen_fit.h"
#include "base/messenger.h"
#include "db/paths.h"
#include "db/tdm.h"
#include "registers/ui/frm_loc_rec_fundeb.h"
#include "registers/ui/frm_pesq_tipos.h"

namespace lurpa::ui {
namespace {

// These are the key codes the tecla handlers compare against; eventFilter turns Qt's F2 and F3
// into them and every other key into 0.
constexpr int kF2 = 113;
constexpr int kF3 = 114;

// Appended directly to the directory that CaminhoDB returns for "TD" in abrir, which gives the
// path of the municipalities list.
const char* const kArquivoMunicipios = "GO_MUNICIPIO_ORGAO.XML";

// The length is passed explicitly, so the view does not need a terminating null; the UTF-8
// decoding keeps the accented captions intact.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Returns the same pointer, so a widget can be created and named in one expression.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// The combos built from these tables store their item text in the field, and carregaForm finds the
// item by that exact text. tipoRespMudou treats indexes 0 and 1 as the two gestor types, and
// provimentoMudou treats index 3 of kProvimentos as the hired company.
const char* const kTiposResp[] = {"1 - Gestor/Ordenador Despesa", "2 - Gestor", "3 - Ordenador de Despesa",
                                   "4 - Contador", "5 - Controle Interno", "6 - Jurídico", "7 - Outros"};
const char* const kProvimentos[] = {"1 - Efetivo Cargo", "2 - Cargo Comissão", "3 - Tercerizado PF",
                                    "4 - Terceirzado PJ"};
// The Escolaridade binding stores the item index plus one, so the order here must follow the codes
// 1 to 12 (the third item is stored as 3).
const char* const kEscolaridades[] = {
    "01 - FUNDAMENTAL - INCOMPLETO",
    "02 - FUNDAMENTAL - COMPLETO",
    "03 - MÉDIO - INCOMPLETO",
    "04 - MÉDIO - COMPLETO",
    "05 - SUPERIOR - INCOMPLETO",
    "06 - SUPERIOR - COMPLETO",
    "07 - PÓS-GRADUAÇÃO (LATO SENSO) - INCOMPLETO",
    "08 - PÓS-GRADUAÇÃO (LATO SENSO) - COMPLETO",
    "09 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL MESTRADO) - INCOMPLETO",
    "10 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL MESTRADO) - COMPLETO",
    "11 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL DOUTOR) - INCOMPLETO",
    "12 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL DOUTOR) - COMPLETO"};
// Three bound combos share this list (UF_CRC, UFOAB and ESTADO); each stores the state's text.
const char* const kUfs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                            "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

// A date edit that shows nothing for a null date (its lowest date stands for null).
const QDate kSemData(1900, 1, 1);

// The combo starts with no item selected (index -1), so it stays blank until carregaForm selects
// the item matching the field.
template <std::size_t N>
QComboBox* lista(const char* name, const char* const (&items)[N]) {
    auto* combo = named(new QComboBox, name);
    for (const char* item : items) combo->addItem(qs(item));
    combo->setCurrentIndex(-1);
    return combo;
}

}  // namespace

// One control of the "Cadastro" page and the field it edits.
struct TFrmConfig::Binding {
    // Kind decides how carregaForm puts a field into its control and how gravaCampo writes it
    // back. Text and ItemText travel as text, Escolaridade as a 1-based number, Data with kSemData
    // meaning null, and Flag as "S" or "N".
    enum Kind { Text, ItemText, Escolaridade, Data, Flag };
    std::string field;
    QWidget* control;
    Kind kind;
};

// No data is read here; the module is created on dm.Conexao() and opened on first show. The models
// must exist before the build functions run, because grid() takes them.
TFrmConfig::TFrmConfig(db::TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm), dmConfig_(std::make_unique<config::TDMConfig>(dm.Conexao())) {
    setObjectName("FrmConfig");
    setWindowTitle(qs("Configurações"));
    setModal(true);
    resizeWithinScreen(this, {980, 640});
    // A choice list named "FUNDEB" opens the revenue locator and returns its CODRE. Any other name
    // opens the type picker with that list as its tipo. A cancelled picker gives nullopt, which
    // every tecla handler treats as "change nothing".
    picker_ = [](QWidget* owner, const std::string& lista) -> std::optional<std::string> {
        if (lista == "FUNDEB") {
            TFrmLocRecFundeb picker(owner);
            if (picker.exec() != QDialog::Accepted) return std::nullopt;
            return picker.CODRE();
        }
        TFrmPesqTipos picker(owner);
        picker.tipo = lista;
        if (picker.exec() != QDialog::Accepted) return std::nullopt;
        return picker.codigo();
    };

    config::TDMConfig& c = *dmConfig_;
    ugModel_ = new DataSetTableModel(
        c.CdsUg, {{qs("UG"), "EMPRESA"}, {qs("Nome"), "NOME"}, {qs("Cod.NORVA"), "CODAUDESP", true}}, this);
    uniModel_ = new DataSetTableModel(c.CdsUniExec,
                                      {{qs("Unid.Executora"), "CODLO"},
                                       {qs("Nome"), "NOME"},
                                       {qs("Cod.NORVA"), "CODAUDESP", true},
                                       {qs("Tipo Unidade (F3)"), "CODTCE", true}},
                                      this);
    dedModel_ = new DataSetTableModel(c.CdsDed,
                                      {{qs("Receita TAVU"), "CODRE_REF"},
                                       {qs("Descrição da Receita"), "NOMRE"},
                                       {qs("Valor"), "VALOR"},
                                       {qs("Ficha"), "FICHA"},
                                       {qs("Código NORVA (F2)"), "COD_TCE"}},
                                      this);
    extraModel_ = new DataSetTableModel(c.CdsExtra,
                                        {{qs("Entidade"), "EMPRESA"},
                                         {qs("Ficha Extra"), "EXTRA"},
                                         {qs("Plano PCASP"), "BALCO_TCE"},
                                         {qs("Descrição"), "DESCRICAO"},
                                         {qs("Tipo Lançamento (F2)"), "TIPO_TCE"},
                                         {qs("SubTipo (F3)"), "SUBTIPO_TCE", true},
                                         {qs("Desd.SubTipo"), "SEQ_TCE", true}},
                                        this);
    respModel_ = new DataSetTableModel(c.CdsResp,
                                       {{qs("Nome do Responsável"), "NOME"},
                                        {qs("Tipo Responsável"), "TIPO_RESP"},
                                        {qs("Cargo"), "CARGO"},
                                        {qs("Resp.Emp."), "RESP_EMP"},
                                        {qs("Resp.Liq."), "RESP_LIQ"},
                                        {qs("Resp.Pag."), "RESP_PAG"}},
                                       this);
    restoModel_ = new DataSetTableModel(c.CdsResto,
                                        {{qs("N.Empenho"), "NEMPG"},
                                         {qs("Ano Emp."), "ANO_RESTO"},
                                         {qs("Unidade"), "CODLO_ANT"},
                                         {qs("Funcional"), "CFPRO_ANT"},
                                         {qs("Categoria"), "CATEC_ANT"},
                                         {qs("Ficha"), "FICHA"},
                                         {qs("Valor Resto"), "VADEM"},
                                         {qs("Valor Original"), "VAORIGINAL", true}},
                                        this);
    liqModel_ = new DataSetTableModel(c.CdsLiq,
                                      {{qs("Entidade"), "EMPRESA"},
                                       {qs("N.Empenho"), "NEMPG"},
                                       {qs("Ano Emp."), "ANO_RESTO"},
                                       {qs("N.Liq."), "NUMSUB"},
                                       {qs("Dt.Liquid."), "DATAE"},
                                       {qs("Dt.Venc."), "VENCI"},
                                       {qs("Unidade"), "CODLO_ANT"},
                                       {qs("Funcional"), "CFPRO_ANT"},
                                       {qs("Categoria"), "CATEC_ANT"},
                                       {qs("Valor Resto"), "VADEM"},
                                       {qs("Valor Original"), "VAORIGINAL", true}},
                                      this);

    auto* title = named(new QLabel(qs("   CONFIGURAÇÕES")), "lblTitulo");
    title->setStyleSheet(
        "#lblTitulo { color: white; font-weight: bold; font-size: 15px; padding: 8px 0px;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #163452, stop:1 #2f6f8f); }");

    // The page order matters: abrir returns to index 0 (Geral) after loading.
    tabs_ = named(new QTabWidget, "pcConfig");
    tabs_->addTab(buildGeral(), qs("Geral"));
    tabs_->addTab(buildDeducoes(), qs("Receita de Dedução"));
    tabs_->addTab(buildExtra(), qs("Tipo de Extra-Orçamentária"));
    tabs_->addTab(buildResponsaveis(), qs("Responsáveis"));
    tabs_->addTab(buildRestos(), qs("Restos à Pagar"));
    tabs_->addTab(buildLiquidacoes(), qs("Liquidação de Restos Processados"));

    // reject goes through the overridden done, so Sair and Esc both post pending edits before the
    // window closes.
    auto* sair = named(new QPushButton(qs("Sair (Esc)")), "btnSair");
    // None of the buttons is auto-default, so Enter inside a field never presses a button;
    // eventFilter uses Enter on the Cadastro controls to move focus instead.
    sair->setAutoDefault(false);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(sair);

    // On a small screen the pages scroll; "Sair" stays in view.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(scrollingPane(tabs_, "sbConfig"), 1);
    layout->addLayout(bottom);
}

TFrmConfig::~TFrmConfig() = default;

// Row-select grids are read-only lists. The other grids edit in place on a double click, the edit
// key or any typed key. On the three grids that eventFilter handles, F2 and F3 are consumed first,
// so where the edit key is F2 it never opens an editor there.
QTableView* TFrmConfig::grid(const char* name, DataSetTableModel* model, bool rowSelect) {
    auto* view = named(new QTableView, name);
    view->setModel(model);
    keepCaptionsWhole(view);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    if (rowSelect) {
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else {
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    }
    // The data set's cursor follows the grid's current row.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [model](const QModelIndex& current) {
                // The grid row number is used directly as the data set's position, so the model's
                // rows must stay one-to-one with the data set's records in order.
                if (current.isValid()) model->dataSet().moveTo(static_cast<std::size_t>(current.row()));
            });
    // Every grid gets the filter, but only the units, deductions and extra-budgetary grids react
    // to keys in eventFilter.
    view->installEventFilter(this);
    return view;
}

QComboBox* TFrmConfig::entityCombo(const char* name) {
    auto* combo = named(new QComboBox, name);
    combo->setMinimumWidth(320);
    return combo;
}

QWidget* TFrmConfig::buildGeral() {
    auto* tab = named(new QWidget, "tsGeral");
    municipio_ = named(new QComboBox, "cbMunicipio");
    municipio_->setMinimumWidth(320);
    // activated fires only on a user's choice, not on the setCurrentIndex in abrir. The item's
    // data, the municipality code, is what goes into COD_MUNIC.
    connect(municipio_, &QComboBox::activated, this, [this](int index) {
        if (loading_ || index < 0) return;
        config::TDMConfig& c = *dmConfig_;
        if (c.CdsCliente.empty()) return;
        c.CdsCliente.setValue("COD_MUNIC", municipio_->itemData(index).toString().toStdString());
    });

    grdUniExec_ = grid("grdUniExec", uniModel_, false);
    grdUg_ = grid("grdUg", ugModel_, false);
    // This connection is made after grid() connected its cursor handler, so the data set has
    // already moved to the new entity row when the units model reloads.
    connect(grdUg_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&) { uniModel_->reload(); });

    auto* municipioBox = new QHBoxLayout;
    auto* caption = new QLabel(qs("Código do Município"));
    caption->setBuddy(municipio_);
    municipioBox->addWidget(caption);
    municipioBox->addWidget(municipio_);
    municipioBox->addStretch();

    auto* unidades = named(new QGroupBox(qs("Classificação de Unidades Executoras")), "grpUniExec");
    (new QVBoxLayout(unidades))->addWidget(grdUniExec_);
    auto* ugs = named(new QGroupBox(qs("Classificação de Unidade Gestora")), "grpUg");
    (new QVBoxLayout(ugs))->addWidget(grdUg_);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(municipioBox);
    layout->addWidget(unidades, 1);
    layout->addWidget(ugs, 1);
    return tab;
}

QWidget* TFrmConfig::buildDeducoes() {
    auto* tab = named(new QWidget, "tsDeducao");
    grdDed_ = grid("grdDed", dedModel_, true);
    (new QVBoxLayout(tab))->addWidget(grdDed_);
    return tab;
}

QWidget* TFrmConfig::buildExtra() {
    auto* tab = named(new QWidget, "tsExtra");
    empresaExtra_ = entityCombo("cbEmpresaExtra");
    // clear() and setCurrentIndex(-1) in abrir also emit this signal; loading_ and the blank-text
    // check stop those emissions from filtering CdsExtra. The entity code is the item's data.
    connect(empresaExtra_, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_ || empresaExtra_->currentText().trimmed().isEmpty()) return;
        config::TDMConfig::filtraEmpresa(dmConfig_->CdsExtra, empresaExtra_->currentData().toLongLong());
        extraModel_->reload();
    });
    auto* automatico = named(new QPushButton(qs("&Configurar Automático")), "btnConfigurarAutomatico");
    automatico->setAutoDefault(false);
    // Repainting is off while the module updates many rows. A failure is reported, and the grid is
    // still reloaded and repainted, so whatever rows were changed before the error are shown. The
    // first row is then made current.
    connect(automatico, &QPushButton::clicked, this, [this] {
        grdExtra_->setUpdatesEnabled(false);
        try {
            dmConfig_->configurarAutomatico();
        } catch (...) {
            AppException(std::current_exception());
        }
        extraModel_->reload();
        grdExtra_->setUpdatesEnabled(true);
        if (extraModel_->rowCount() > 0) grdExtra_->setCurrentIndex(extraModel_->index(0, 0));
    });
    grdExtra_ = grid("grdExtra", extraModel_, false);

    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(qs("Unidade Gestora"));
    caption->setBuddy(empresaExtra_);
    top->addWidget(caption);
    top->addWidget(empresaExtra_);
    top->addStretch();
    top->addWidget(automatico);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(grdExtra_, 1);
    return tab;
}

QWidget* TFrmConfig::buildResponsaveis() {
    auto* tab = named(new QWidget, "tsResponsaveis");
    empresaResp_ = entityCombo("cbEmpresaResp");
    // trocaEmpresaResp reopens CdsResp for the chosen entity and refreshes the listing and the
    // form.
    connect(empresaResp_, &QComboBox::currentIndexChanged, this, &TFrmConfig::trocaEmpresaResp);

    btnInserir_ = named(new QPushButton(qs("&Inserir")), "btnInserir");
    btnAlterar_ = named(new QPushButton(qs("&Alterar")), "btnAlterar");
    auto* excluir = named(new QPushButton(qs("&Excluir")), "btnExcluir");
    auto* localizar = named(new QPushButton(qs("&Localizar")), "btnLocalizar");
    auto* imprimir = named(new QPushButton(qs("Im&primir")), "btnImprimir");
    btnConfirmar_ = named(new QPushButton(qs("&Confirmar")), "btnConfirmar");
    btnCancelar_ = named(new QPushButton(qs("Cancela&r")), "btnCancelar");
    connect(btnInserir_, &QPushButton::clicked, this, &TFrmConfig::inserir);
    connect(btnAlterar_, &QPushButton::clicked, this, &TFrmConfig::alterar);
    connect(btnConfirmar_, &QPushButton::clicked, this, &TFrmConfig::confirmar);
    connect(btnCancelar_, &QPushButton::clicked, this, &TFrmConfig::cancelar);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnInserir_, btnAlterar_, excluir, localizar, imprimir, btnConfirmar_, btnCancelar_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();

    grdResp_ = grid("grdResp", respModel_, true);
    // The form follows the listing: each change of the current responsible person refills the
    // Cadastro page.
    connect(grdResp_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFrmConfig::carregaForm);
    paginasResp_ = named(new QTabWidget, "pcResponsaveis");
    paginasResp_->addTab(buildCadastro(), qs("Cadastro"));
    // Cadastro is page 0 and the listing is page 1; inserir, alterar, confirmar, cancelar and
    // abrir switch pages by these indexes.
    paginasResp_->addTab(grdResp_, qs("Listagem de Responsáveis"));

    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(qs("Unidade Gestora"));
    caption->setBuddy(empresaResp_);
    top->addWidget(caption);
    top->addWidget(empresaResp_);
    top->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(paginasResp_, 1);
    return tab;
}

QWidget* TFrmConfig::buildCadastro() {
    auto* page = named(new QWidget, "tsCadastro");
    auto* form = new QGridLayout(page);
    int row = 0;
    int col = 0;
    // Caption over control, four controls a row.
    auto place = [&](const char* caption, QWidget* control, int span = 1) {
        if (col + span > 4) {
            row += 2;
            col = 0;
        }
        auto* label = new QLabel(qs(caption));
        label->setBuddy(control);
        form->addWidget(label, row, col, 1, span);
        form->addWidget(control, row + 1, col, 1, span);
        col += span;
    };
    auto text = [&](const char* name, const char* field, const char* caption, int span = 1) {
        auto* edit = named(new QLineEdit, name);
        place(caption, edit, span);
        bindings_.push_back({field, edit, Binding::Text});
        return edit;
    };
    auto combo = [&](QComboBox* c, const char* field, const char* caption, Binding::Kind kind, int span = 1) {
        place(caption, c, span);
        bindings_.push_back({field, c, kind});
        return c;
    };
    // The minimum date doubles as null: the special value text " " is shown whenever the date
    // equals kSemData, so a field without a date looks empty.
    auto date = [&](const char* name, const char* field, const char* caption) {
        auto* edit = named(new QDateEdit, name);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat("dd/MM/yyyy");
        edit->setMinimumDate(kSemData);
        edit->setSpecialValueText(" ");
        edit->setDate(kSemData);
        place(caption, edit);
        bindings_.push_back({field, edit, Binding::Data});
    };

    // The code is not a binding: it is only shown, filled from CODIGO by carregaForm, and
    // setEditing keeps it disabled.
    codigo_ = named(new QLineEdit, "edCodigo");
    place("Código", codigo_);
    tipoResp_ = combo(lista("cbTipoResp", kTiposResp), "TIPO_RESP", "Tipo de Responsável", Binding::ItemText, 2);
    text("edCPF", "CPF", "CPF");
    text("edNome", "NOME", "Nome", 2);
    text("edCargo", "CARGO", "Cargo", 2);
    date("edDataInicio", "DATA_INICIO", "Dt. Inicio Cargo");
    date("edDataFim", "DATA_FIM", "Dt. Fim Cargo");
    combo(lista("cbEscolaridade", kEscolaridades), "ESCOLARIDADE", "Escolaridade", Binding::Escolaridade, 2);
    text("edEmail", "EMAIL", "Email", 2);
    text("edCRC", "CRC", "CRC");
    combo(lista("cbUFCRC", kUfs), "UF_CRC", "UF CRC", Binding::ItemText);
    text("edOAB", "OAB", "OAB");
    combo(lista("cbUFOAB", kUfs), "UFOAB", "UF OAB", Binding::ItemText);
    provimento_ = combo(lista("cbProvimento", kProvimentos), "PROVIMENTO", "Provimento", Binding::ItemText);
    cnpjTerc_ = text("edCNPJTerc", "CNPJ_EMPRESA_TERC", "CNPJ Empresa Terceirazada");
    razaoTerc_ = text("edRazaoTerc", "RAZAO_EMPRESA_TERC", "Razão Social Empresa Terceirazada", 2);
    text("edEndereco", "ENDERECO", "Logradouro", 2);
    text("edNumero", "NUMERO", "Número");
    text("edBairro", "BAIRRO", "Bairro");
    text("edCEP", "CEP", "CEP Logradouro");
    text("edMunicipio", "MUNICIPIO", "Cidade Logradouro");
    combo(lista("cbEstado", kUfs), "ESTADO", "UF Lograd.", Binding::ItemText);
    text("edDDD", "DDDFONE", "DDD");
    text("edFone", "FONE", "Telefone");
    // row still points at the caption row of the last pair, so adding 2 moves to the first free
    // row. The stretch below the checkboxes keeps the form packed at the top.
    row += 2;
    int checkCol = 0;
    for (auto [name, field, caption] : {std::tuple{"chkRespEmp", "RESP_EMP", "Responsável Empenho"},
                                        std::tuple{"chkRespLiq", "RESP_LIQ", "Responsável Liquidação"},
                                        std::tuple{"chkRespPag", "RESP_PAG", "Responsável Pagamento"}}) {
        auto* check = named(new QCheckBox(qs(caption)), name);
        form->addWidget(check, row, checkCol++);
        bindings_.push_back({field, check, Binding::Flag});
    }
    form->setRowStretch(row + 1, 1);

    // Line edits connect to textEdited, which setText does not emit. The combos, dates and
    // checkboxes also signal on programmatic changes, which is why gravaCampo returns while
    // loading_ is set. The filter gives each control the Enter and arrow navigation.
    for (const Binding& b : bindings_) {
        b.control->installEventFilter(this);
        if (auto* e = qobject_cast<QLineEdit*>(b.control)) {
            connect(e, &QLineEdit::textEdited, this, [this, b] { gravaCampo(b); });
        } else if (auto* c = qobject_cast<QComboBox*>(b.control)) {
            connect(c, &QComboBox::currentIndexChanged, this, [this, b] { gravaCampo(b); });
        } else if (auto* d = qobject_cast<QDateEdit*>(b.control)) {
            connect(d, &QDateEdit::dateChanged, this, [this, b] { gravaCampo(b); });
        } else if (auto* k = qobject_cast<QCheckBox*>(b.control)) {
            connect(k, &QCheckBox::toggled, this, [this, b] { gravaCampo(b); });
        }
    }
    // These connections come after the binding loop, so on a change gravaCampo stores the field
    // before the dependent enabling and clearing runs.
    connect(tipoResp_, &QComboBox::currentIndexChanged, this, &TFrmConfig::tipoRespMudou);
    connect(provimento_, &QComboBox::currentIndexChanged, this, &TFrmConfig::provimentoMudou);
    return page;
}

QWidget* TFrmConfig::buildRestos() {
    auto* tab = named(new QWidget, "tsRestos");
    empresaResto_ = entityCombo("cbEmpresaResto");
    connect(empresaResto_, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_ || empresaResto_->currentText().trimmed().isEmpty()) return;
        config::TDMConfig::filtraEmpresa(dmConfig_->CdsResto, empresaResto_->currentData().toLongLong());
        restoModel_->reload();
    });
    grdResto_ = grid("grdResto", restoModel_, false);
    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(qs("Unidade Gestora"));
    caption->setBuddy(empresaResto_);
    top->addWidget(caption);
    top->addWidget(empresaResto_);
    top->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(grdResto_, 1);
    return tab;
}

QWidget* TFrmConfig::buildLiquidacoes() {
    auto* tab = named(new QWidget, "tsLiquidacoes");
    empresaLiq_ = entityCombo("cbEmpresaLiq");
    connect(empresaLiq_, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_ || empresaLiq_->currentText().trimmed().isEmpty()) return;
        config::TDMConfig::filtraEmpresa(dmConfig_->CdsLiq, empresaLiq_->currentData().toLongLong());
        liqModel_->reload();
    });
    auto* grdLiq = grid("grdLiq", liqModel_, false);
    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(qs("Unidade Gestora"));
    caption->setBuddy(empresaLiq_);
    top->addWidget(caption);
    top->addWidget(empresaLiq_);
    top->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(grdLiq, 1);
    return tab;
}

// Data opens once, on the first show only; a failure is reported and the window stays open.
void TFrmConfig::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    try {
        abrir();
    } catch (...) {
        AppException(std::current_exception());
    }
}

// The combos are cleared and refilled with loading_ set, so their change handlers neither filter
// nor reopen anything. After loading_ is cleared, the data sets are filtered or opened explicitly
// for every combo that ended up with a selection.
void TFrmConfig::abrir() {
    desabilita(*this);
    config::TDMConfig& c = *dmConfig_;
    loading_ = true;
    c.abrir();

    const std::string arquivo = db::CaminhoDB("TD", dm_.iniFile()) + kArquivoMunicipios;
    municipios_ = carregaMunicipios(QString::fromStdString(arquivo));
    municipio_->clear();
    for (const MunicipioTce& m : municipios_) {
        // The list holds a row per organ: the municipality is offered once.
        if (municipio_->findData(m.CodMunicipio) >= 0) continue;
        municipio_->addItem(m.Municipio, m.CodMunicipio);
    }
    // findData returns -1 for a code not in the file, and the combo then shows no municipality; an
    // empty client record selects nothing either.
    const QString codMunic = c.CdsCliente.empty() ? QString() : qs(c.CdsCliente.current()["COD_MUNIC"].asString());
    municipio_->setCurrentIndex(municipio_->findData(codMunic));

    for (QComboBox* combo : {empresaResp_, empresaExtra_, empresaResto_, empresaLiq_}) {
        combo->clear();
        for (std::size_t i = 0; i < c.CdsListaEmpresa.size(); ++i) {
            const db::Record r = c.CdsListaEmpresa.record(i);
            // The item's data is EMPRESA as qlonglong; every handler reads it back with
            // toLongLong.
            combo->addItem(qs(r["NOME"].asString()), QVariant::fromValue<qlonglong>(r["EMPRESA"].asInt()));
        }
        combo->setCurrentIndex(-1);
    }
    // The client's EMPRESA preselects the responsible persons' entity; an empty client gives 0,
    // which usually matches no item and leaves the combo blank.
    const std::int64_t empresa = c.CdsCliente.empty() ? 0 : c.CdsCliente.current()["EMPRESA"].asInt();
    empresaResp_->setCurrentIndex(empresaResp_->findData(QVariant::fromValue<qlonglong>(empresa)));
    loading_ = false;
    // trocaEmpresaResp was skipped while loading_ was set, so the responsible persons are opened
    // here instead.
    if (!empresaResp_->currentText().isEmpty()) c.abreResponsaveis(empresaResp_->currentData().toLongLong());
    if (!empresaExtra_->currentText().isEmpty()) {
        config::TDMConfig::filtraEmpresa(c.CdsExtra, empresaExtra_->currentData().toLongLong());
    }
    if (!empresaResto_->currentText().isEmpty()) {
        config::TDMConfig::filtraEmpresa(c.CdsResto, empresaResto_->currentData().toLongLong());
    }
    reloadAll();
    tabs_->setCurrentIndex(0);
    paginasResp_->setCurrentIndex(1);
}

void TFrmConfig::reloadAll() {
    for (DataSetTableModel* m : {ugModel_, uniModel_, dedModel_, extraModel_, respModel_, restoModel_, liqModel_}) {
        m->reload();
    }
    // Making the first entity row current moves the data set's cursor and reloads the units model
    // through the grid's row-change connections.
    if (ugModel_->rowCount() > 0) grdUg_->setCurrentIndex(ugModel_->index(0, 0));
    carregaForm();
}

// If reopening fails, the error is reported and the listing and form are still refreshed from
// whatever CdsResp then holds.
void TFrmConfig::trocaEmpresaResp() {
    if (loading_ || empresaResp_->currentText().trimmed().isEmpty()) return;
    try {
        dmConfig_->abreResponsaveis(empresaResp_->currentData().toLongLong());
    } catch (...) {
        AppException(std::current_exception());
    }
    respModel_->reload();
    carregaForm();
}

// The form shows the current responsible person (the row being edited while editing).
void TFrmConfig::carregaForm() {
    const db::EditableDataSet& resp = dmConfig_->CdsResp;
    // A freshly inserted row is current even while the data set is otherwise empty, so Insert
    // state counts as having a record. Without a record every control is cleared.
    const bool haRegistro = resp.active() && (!resp.empty() || resp.state() == db::DataSetState::Insert);
    // loading_ stops the controls' change signals from writing back, and stops tipoRespMudou and
    // provimentoMudou from clearing fields while the form is being filled.
    loading_ = true;
    codigo_->setText(haRegistro ? qs(resp.current()["CODIGO"].asString()) : QString());
    for (const Binding& b : bindings_) {
        const std::string valor = haRegistro ? resp.current()[b.field].asString() : std::string();
        switch (b.kind) {
            case Binding::Text: static_cast<QLineEdit*>(b.control)->setText(qs(valor)); break;
            case Binding::ItemText: {
                auto* c = static_cast<QComboBox*>(b.control);
                c->setCurrentIndex(c->findText(qs(valor)));
                break;
            }
            case Binding::Escolaridade: {
                // The stored number becomes an index: "3" selects index 2, and a value outside 1
                // to 12 (or an empty one) leaves the combo blank.
                const int n = valor.empty() ? 0 : std::stoi(valor);
                static_cast<QComboBox*>(b.control)->setCurrentIndex(n >= 1 && n <= 12 ? n - 1 : -1);
                break;
            }
            case Binding::Data: {
                Date d;
                static_cast<QDateEdit*>(b.control)
                    ->setDate(parseDate(valor, d) ? QDate(d.year, d.month, d.day) : kSemData);
                break;
            }
            // Only "S" checks the box; "N", null or any other value leaves it unchecked.
            case Binding::Flag: static_cast<QCheckBox*>(b.control)->setChecked(valor == "S"); break;
        }
    }
    loading_ = false;
}

// Nothing is written while the form is being filled, or while CdsResp is merely browsing, so
// moving through the listing never modifies a record.
void TFrmConfig::gravaCampo(const Binding& b) {
    db::EditableDataSet& resp = dmConfig_->CdsResp;
    if (loading_) return;
    if (resp.state() != db::DataSetState::Edit && resp.state() != db::DataSetState::Insert) return;
    switch (b.kind) {
        case Binding::Text:
            resp.setText(b.field, static_cast<QLineEdit*>(b.control)->text().toStdString());
            break;
        case Binding::ItemText:
            resp.setText(b.field, static_cast<QComboBox*>(b.control)->currentText().toStdString());
            break;
        case Binding::Escolaridade: {
            const int i = static_cast<QComboBox*>(b.control)->currentIndex();
            // Index 2 is stored as 3, and no selection is stored as null.
            resp.setValue(b.field, i < 0 ? db::Value(db::Null{}) : db::Value(std::int64_t{i + 1}));
            break;
        }
        case Binding::Data: {
            const QDate d = static_cast<QDateEdit*>(b.control)->date();
            resp.setValue(b.field,
                          d == kSemData ? db::Value(db::Null{}) : db::Value(Date{d.year(), d.month(), d.day()}));
            break;
        }
        case Binding::Flag:
            resp.setValue(b.field, std::string(static_cast<QCheckBox*>(b.control)->isChecked() ? "S" : "N"));
            break;
    }
}

// Confirmar is enabled before the dependent rules run, and that order matters because
// tipoRespMudou and provimentoMudou return at once while Confirmar is disabled. The code field
// stays disabled whether editing or not.
void TFrmConfig::setEditing(bool editing) {
    for (const Binding& b : bindings_) b.control->setEnabled(editing);
    codigo_->setEnabled(false);
    btnConfirmar_->setEnabled(editing);
    btnCancelar_->setEnabled(editing);
    btnInserir_->setEnabled(!editing);
    btnAlterar_->setEnabled(!editing);
    if (editing) {
        tipoRespMudou();
        provimentoMudou();
    }
}

// Gestores (types 1 and 2) have no provimento.
void TFrmConfig::tipoRespMudou() {
    // Indexes 0 and 1 are types 1 and 2. Setting the provimento combo to -1 emits its change
    // signal, which writes the empty text into PROVIMENTO and runs provimentoMudou. This happens
    // only on a user's change, not while the form is loading.
    if (!btnConfirmar_->isEnabled()) return;
    const bool semProvimento = tipoResp_->currentIndex() == 0 || tipoResp_->currentIndex() == 1;
    if (semProvimento && !loading_) provimento_->setCurrentIndex(-1);
    for (QWidget* w : std::initializer_list<QWidget*>{provimento_, cnpjTerc_, razaoTerc_}) {
        w->setEnabled(!semProvimento);
    }
    if (!semProvimento) provimentoMudou();
}

// Only a company hired as such has a company's CNPJ and name.
void TFrmConfig::provimentoMudou() {
    if (!btnConfirmar_->isEnabled()) return;
    // Index 3 is the hired company. Its CNPJ and name are enabled only when the provimento itself
    // is enabled. clear() does not emit textEdited, so for any other provimento the two fields are
    // set to null directly, and only while editing or inserting.
    const bool pj = provimento_->currentIndex() == 3;
    cnpjTerc_->setEnabled(pj && provimento_->isEnabled());
    razaoTerc_->setEnabled(pj && provimento_->isEnabled());
    if (pj || loading_) return;
    cnpjTerc_->clear();
    razaoTerc_->clear();
    db::EditableDataSet& resp = dmConfig_->CdsResp;
    if (resp.state() == db::DataSetState::Edit || resp.state() == db::DataSetState::Insert) {
        resp.setValue("CNPJ_EMPRESA_TERC", db::Null{});
        resp.setValue("RAZAO_EMPRESA_TERC", db::Null{});
    }
}

// The new row is created for the entity in the combo, and carregaForm then shows it, since in
// Insert state it is the current record.
void TFrmConfig::inserir() {
    if (!dmConfig_->CdsResp.active()) return;
    abilita(*this);
    paginasResp_->setCurrentIndex(0);
    dmConfig_->novoResponsavel(empresaResp_->currentData().toLongLong());
    carregaForm();
    tipoResp_->setFocus();
}

// Editing needs a current row, so an inactive or empty data set is ignored.
void TFrmConfig::alterar() {
    db::EditableDataSet& resp = dmConfig_->CdsResp;
    if (!resp.active() || resp.empty()) return;
    abilita(*this);
    paginasResp_->setCurrentIndex(0);
    resp.edit();
    carregaForm();
    tipoResp_->setFocus();
}

// The control whose field matches the first missing one gets the focus. When the save is refused,
// the form stays in edit mode on the Cadastro page so the user can correct it.
void TFrmConfig::confirmar() {
    if (const auto falta = dmConfig_->validaResponsavel()) {
        showMessage(falta->mensagem);
        for (const Binding& b : bindings_) {
            if (b.field == falta->campo) b.control->setFocus();
        }
        return;
    }
    if (!dmConfig_->gravaResponsavel()) return;
    desabilita(*this);
    respModel_->reload();
    paginasResp_->setCurrentIndex(1);
    carregaForm();
}

// After the module drops the changes, the reload and carregaForm show the current row as it is in
// the data set again.
void TFrmConfig::cancelar() {
    desabilita(*this);
    paginasResp_->setCurrentIndex(1);
    dmConfig_->cancelaResponsavel();
    respModel_->reload();
    carregaForm();
}

// Only F3 acts on the units grid; F2 is still consumed by eventFilter and does nothing.
void TFrmConfig::teclaUnidades(int key) {
    config::TDMConfig& c = *dmConfig_;
    if (key != kF3 || c.CdsUniExec.empty()) return;
    const std::optional<std::string> escolha = picker_(this, "04");
    if (!escolha) return;
    c.tipoUnidade(*escolha);
    uniModel_->reload();
}

void TFrmConfig::teclaDeducoes(int key) {
    config::TDMConfig& c = *dmConfig_;
    if (key != kF2 || c.CdsDed.empty()) return;
    // The position is remembered so the same deduction is reselected after the reload.
    const std::size_t row = c.CdsDed.recNo();
    const std::optional<std::string> escolha = picker_(this, "FUNDEB");
    if (!escolha) return;
    // The result is not needed here: when the code was not written, the module has already shown
    // the box.
    c.correlacionaDeducao(*escolha);
    dedModel_->reload();
    grdDed_->setCurrentIndex(dedModel_->index(static_cast<int>(row), 0));
}

void TFrmConfig::teclaExtra(int key) {
    config::TDMConfig& c = *dmConfig_;
    // F2 opens the type list that listaTipoExtra picks for the current account. F3 first asks
    // podeSubtipoExtra. Any other key, a refusal or a cancelled picker returns before the reload,
    // leaving the grid as it was.
    if (c.CdsExtra.empty()) return;
    const std::size_t row = c.CdsExtra.recNo();
    if (key == kF2) {
        const std::optional<std::string> escolha = picker_(this, c.listaTipoExtra());
        if (!escolha) return;
        c.tipoExtra(*escolha);
    } else if (key == kF3) {
        if (!c.podeSubtipoExtra()) return;
        const std::optional<std::string> escolha = picker_(this, "02");
        if (!escolha) return;
        c.subtipoExtra(*escolha);
    } else {
        return;
    }
    extraModel_->reload();
    grdExtra_->setCurrentIndex(extraModel_->index(static_cast<int>(row), 0));
}

bool TFrmConfig::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled; every other event follows the dialog's default filtering.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Only F2 and F3 become handler codes; any other key gives 0 and reaches no grid handler.
    const int code = key == Qt::Key_F2 ? kF2 : key == Qt::Key_F3 ? kF3 : 0;
    try {
        if (code && watched == grdUniExec_) {
            teclaUnidades(code);
            return true;
        }
        if (code && watched == grdDed_) {
            teclaDeducoes(code);
            return true;
        }
        // The restos grid shares the extra-budgetary grid's keys but has no types: they do nothing there.
        if (code && watched == grdExtra_) {
            teclaExtra(code);
            return true;
        }
    } catch (...) {
        AppException(std::current_exception());
        return true;
    }
    // In the Cadastro controls, Enter, Return and Down move to the next control and Up to the
    // previous one. This also overrides the arrows' own stepping in the combos and date edits.
    for (const Binding& b : bindings_) {
        if (watched != b.control) continue;
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every way of closing passes through here (Sair, Esc, accept, reject). The pending posts run
// first; if they fail, the error is reported and the window still closes.
void TFrmConfig::done(int result) {
    try {
        dmConfig_->fechar();
    } catch (...) {
        AppException(std::current_exception());
    }
    QDialog::done(result);
}

// The window lives on the stack and runs modally, so this returns only once it is closed, and the
// module and its data sets go with it.
void abreConfiguracoes(db::TDM& dm, QWidget* parent) {
    TFrmConfig window(dm, parent);
    window.exec();
}

}  // namespace lurpa::ui
