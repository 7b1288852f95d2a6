/*
 * Runs the caller's query when the window is shown, copies its column names and every row into the
 * shared grid as text, and puts the grid on the row that setAtual names. Enter in the description
 * box hides the rows whose "Descrição" cell does not contain the typed text, both compared through
 * paraComparar, and moves the focus to the grid when a row is left. Enter there, or a
 * double-click, confirms through LookupDialog. valor then finds a column by its name in the query
 * result cds_ and reads that cell of the current row.
 */
#include "registers/ui/frm_pesquisa_todos.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_exception.h"
#include "app/ui/dataset_table_model.h"
#include "base/messenger.h"
#include "db/tdm.h"

namespace lurpa::ui {
namespace {

const char* const kDescricao = "Descrição";

// A text as a search compares it: without accents, in one case.
QString paraComparar(const QString& texto) {
    QString out;
    // Form D splits an accented letter into its base letter and a combining mark: "Ú" becomes "U"
    // plus an acute accent. The mark is Mark_NonSpacing and is dropped, so "SAÚDE" becomes "SAUDE"
    // and, once case-folded, "saude".
    for (const QChar c : texto.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) out += c;
    }
    return out.toCaseFolded();
}

}  // namespace

TFrmPesquisaTodos::TFrmPesquisaTodos(db::Attachment& conexao, QWidget* parent)
    : LookupDialog(QString::fromUtf8("Pesquisa"), QString::fromUtf8("   PESQUISA"), parent), conexao_(conexao), descricao_(new QLineEdit) {
    setObjectName("FrmPesquisaTodos");
    descricao_->setObjectName("edDescricao");
    // The dialog itself sees this box's key presses, so Enter here runs the search instead of
    // reaching the dialog.
    descricao_->installEventFilter(this);
    auto* pesquisa = new QToolButton;
    pesquisa->setObjectName("btnPesquisar");
    pesquisa->setText("...");
    pesquisa->setToolTip(QString::fromUtf8("Consulta tabela de Entidades"));
    connect(pesquisa, &QToolButton::clicked, this, &TFrmPesquisaTodos::pesquisar);

    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QString::fromUtf8(kDescricao));
    caption->setBuddy(descricao_);
    row->addWidget(caption);
    row->addWidget(descricao_, 1);
    row->addWidget(pesquisa);
    body()->addLayout(row);
}

void TFrmPesquisaTodos::showEvent(QShowEvent* event) {
    try {
        // cds_ is replaced on every show, so the grid and valor always follow the query as it
        // stands then.
        cds_ = conexao_.query(sql_.text(), sql_.params());
    } catch (...) {
        // The handling of the error is left to AppException. The code then goes on to fill the
        // grid from whatever cds_ holds.
        AppException(std::current_exception());
    }
    QStringList captions;
    for (const db::Column& c : cds_.columns()) captions << QString::fromStdString(c.name);
    std::vector<QStringList> rows;
    for (const db::Row r : cds_) {
        QStringList row;
        for (std::size_t c = 0; c < cds_.columns().size(); ++c) row << cellText(r[c]);
        rows.push_back(row);
    }
    fillGrid(captions, rows);
    // This runs only when the column exists in the result and a value was given. The loop does not
    // stop at a match, so when several rows hold the value the last one becomes current. When none
    // does, fillGrid's choice of the first row stands.
    if (const int coluna = cds_.indexOf(colunaAtual_); coluna >= 0 && !valorAtual_.empty()) {
        for (int r = 0; r < grid()->rowCount(); ++r) {
            if (grid()->item(r, coluna)->text() == QString::fromStdString(valorAtual_)) grid()->setCurrentCell(r, 0);
        }
    }
    LookupDialog::showEvent(event);
}

// Only the rows whose "Descrição" holds the text typed; every row when it is blank.
void TFrmPesquisaTodos::pesquisar() {
    // The typed text is trimmed and passed through paraComparar, as each cell is, so case and
    // accents never decide a match.
    const QString texto = paraComparar(descricao_->text().trimmed());
    const int coluna = cds_.indexOf(kDescricao);
    int primeira = -1;
    for (int r = 0; r < grid()->rowCount(); ++r) {
        const bool mostra =
            texto.isEmpty() || coluna < 0 || paraComparar(grid()->item(r, coluna)->text()).contains(texto);
        grid()->setRowHidden(r, !mostra);
        if (mostra && primeira < 0) primeira = r;
    }
    if (primeira >= 0) {
        grid()->setCurrentCell(primeira, 0);
        return;
    }
    // With every row hidden the current cell is cleared, so valorCorrente, and through it valor,
    // returns empty. Enter on the grid then does not confirm.
    grid()->setCurrentCell(-1, -1);
    showMessage("Nenhum registro encontrado com \"" + descricao_->text().trimmed().toStdString() + "\"!!!");
}

bool TFrmPesquisaTodos::eventFilter(QObject* watched, QEvent* event) {
    if (watched == descricao_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pesquisar();
            // The focus moves only when a visible row is current, so the first Enter searches and
            // a second Enter, now on the grid, confirms.
            if (grid()->currentRow() >= 0) grid()->setFocus();
            // The key press is consumed so it goes no further.
            return true;
        }
    }
    return LookupDialog::eventFilter(watched, event);
}

std::string TFrmPesquisaTodos::valor(const std::string& coluna) const {
    const int c = cds_.indexOf(coluna);
    // A column the query does not have gives an empty string, just as no current row does.
    return c < 0 ? std::string() : valorCorrente(c).toStdString();
}

}  // namespace lurpa::ui
