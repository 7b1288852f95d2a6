/*
 * Supplier search dialog built on LookupDialog. The user picks the field to search (code, company
 * name or trade name) and, for names only, whether the text must start the value or merely occur
 * in it. Pesquisar, or Enter in the text box, builds the query with
 * registers::consultaDeFornecedores, runs it on the connection and refills the grid. Clicking a
 * header sorts by that column and selects the first row. codigo returns the first column of the
 * current row.
 */
#include "registers/ui/frm_pesq_fornecedor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "app/app_exception.h"
#include "base/funcoes.h"

namespace lurpa::ui {
namespace {

// Adding the button to a layout whose parent is the group box makes its siblings in that box
// mutually exclusive.
QRadioButton* opcao(const char* texto, const char* nome, QHBoxLayout* onde) {
    auto* botao = new QRadioButton(QString::fromUtf8(texto));
    botao->setObjectName(nome);
    onde->addWidget(botao);
    return botao;
}

QStringList titulos() { return {QString::fromUtf8("Código"), "Nome", "Nome Fantasia", "Cidade"}; }

}  // namespace

TFrmPesqFornecedor::TFrmPesqFornecedor(db::Attachment& conexao, QWidget* parent)
    : LookupDialog(QString::fromUtf8("Pesquisa Fornecedor"), QString::fromUtf8("   PESQUISA FORNECEDOR"), parent),
      conexao_(conexao),
      texto_(new QLineEdit) {
    setObjectName("FrmPesqFornecedor");
    texto_->setObjectName("edPesquisa");
    // The filter catches Enter in the text box and runs the search instead of leaving the key to
    // the dialog.
    texto_->installEventFilter(this);

    auto* opcoes = new QGroupBox(QString::fromUtf8("Opções de Pesquisa"));
    auto* linhaOpcoes = new QHBoxLayout(opcoes);
    porCodigo_ = opcao("&1- Código", "rbCodigo", linhaOpcoes);
    porRazaoSocial_ = opcao("&2- Razão Social", "rbRazaoSocial", linhaOpcoes);
    // Trade name needs no pointer, because campo() picks it whenever neither code nor company name
    // is checked.
    opcao("&3- Nome Fantasia", "rbNomeFantasia", linhaOpcoes);
    porCodigo_->setChecked(true);

    filtro_ = new QGroupBox(QString::fromUtf8("Filtro"));
    auto* linhaFiltro = new QHBoxLayout(filtro_);
    // "Começa com" needs no pointer, because pesquisar uses it whenever "Contém" is not checked.
    opcao("&4- Começa com", "rbComecaCom", linhaFiltro)->setChecked(true);
    contem_ = opcao("&5- Contém", "rbContem", linhaFiltro);
    // A code is matched whole: the filter is for the names only.
    filtro_->setEnabled(false);
    // Code starts checked, so the filter box starts disabled and then follows the code option.
    connect(porCodigo_, &QRadioButton::toggled, this, [this](bool porCodigo) { filtro_->setEnabled(!porCodigo); });

    auto* pesquisa = new QPushButton(QString::fromUtf8("&Pesquisar"));
    pesquisa->setObjectName("btnPesquisar");
    pesquisa->setAutoDefault(false);
    connect(pesquisa, &QPushButton::clicked, this, &TFrmPesqFornecedor::pesquisar);

    auto* linha = new QHBoxLayout;
    linha->addWidget(opcoes);
    linha->addWidget(filtro_);
    body()->addLayout(linha);
    auto* busca = new QHBoxLayout;
    busca->addWidget(texto_, 1);
    busca->addWidget(pesquisa);
    body()->addLayout(busca);

    grid()->horizontalHeader()->setSectionsClickable(true);
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFrmPesqFornecedor::ordenaPor);
    // Shows the headers over an empty grid before any search has run.
    fillGrid(titulos(), {});
}

void TFrmPesqFornecedor::showEvent(QShowEvent* event) {
    // Set on every show, replacing the title given to the base.
    setWindowTitle(QString::fromStdString("Contas (" + GetBuildInfo("") + ")"));
    LookupDialog::showEvent(event);
}

registers::CampoDaPesquisa TFrmPesqFornecedor::campo() const {
    if (porCodigo_->isChecked()) return registers::CampoDaPesquisa::Codigo;
    return porRazaoSocial_->isChecked() ? registers::CampoDaPesquisa::RazaoSocial
                                        : registers::CampoDaPesquisa::NomeFantasia;
}

void TFrmPesqFornecedor::pesquisar() {
    const auto filtro = contem_->isChecked() ? registers::FiltroDaPesquisa::Contem : registers::FiltroDaPesquisa::ComecaCom;
    const db::Sql sql = registers::consultaDeFornecedores(campo(), filtro, texto_->text().toStdString());
    db::DataSet fornecedores;
    try {
        fornecedores = conexao_.query(sql.text(), sql.params());
    } catch (...) {
        AppException(std::current_exception());
        return;
    }
    std::vector<QStringList> rows;
    for (const db::Row r : fornecedores) {
        QStringList row;
        // The four columns are read in the same order as titulos(), and each value is taken as
        // text.
        for (const char* coluna : {"CODIGO", "NOME", "NOME_FANTASIA", "CIDADE"}) row << QString::fromStdString(r[coluna].asString());
        rows.push_back(row);
    }
    fillGrid(titulos(), rows);
    // Codes sort as numbers: a new item, as one holding the text "10" takes the number 10 for
    // the same value and keeps its text.
    for (int r = 0; r < grid()->rowCount(); ++r) {
        auto* numero = new QTableWidgetItem;
        // A code that does not parse as a number shows as 0.
        numero->setData(Qt::DisplayRole, grid()->item(r, 0)->text().toLongLong());
        grid()->setItem(r, 0, numero);
    }
    grid()->setFocus();
}

void TFrmPesqFornecedor::ordenaPor(int coluna) {
    // Sorts ascending on every click, so clicking the same header again does not reverse the
    // order.
    grid()->sortItems(coluna);
    // After sorting, selects the first row when there is one.
    if (grid()->rowCount() > 0) grid()->setCurrentCell(0, 0);
}

bool TFrmPesqFornecedor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == texto_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Covers both the main Return key and the keypad Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pesquisar();
            return true;
        }
    }
    // Every other event, and keys other than Enter, go on to the base filter.
    return LookupDialog::eventFilter(watched, event);
}

// Column 0 is the code column, which pesquisar replaced with number items.
std::string TFrmPesqFornecedor::codigo() const { return valorCorrente(0).toStdString(); }

}  // namespace lurpa::ui
