/*
 * Builds the common picker window: a title label, a body layout that each picker fills, a
 * stretching read-only grid and the two buttons. Confirmar, a double-click on a cell and Enter on
 * the grid all call accept(). Pickers load the grid through fillGrid, which resets it and makes
 * the first row current. Callers read the choice with valorCorrente, which goes by the grid's
 * current row. The dialog watches the grid's key presses through its own eventFilter, which
 * pickers extend and then pass on to.
 */
#include "registers/ui/lookup_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lurpa::ui {

LookupDialog::LookupDialog(const QString& windowTitle, const QString& panelTitle, QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget), body_(new QVBoxLayout) {
    setWindowTitle(windowTitle);
    setModal(true);
    resize(620, 420);

    auto* title = new QLabel(panelTitle);
    title->setObjectName("lblTitulo");
    title->setStyleSheet(
        "#lblTitulo { color: white; font-weight: bold; font-size: 15px; padding: 8px 0px;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #163452, stop:1 #2f6f8f); }");

    grid_->setObjectName("grdPesquisa");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Needed so that eventFilter sees the grid's key presses and can turn Enter into a
    // confirmation.
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto* confirmar = new QPushButton(QString::fromUtf8("&Confirmar"));
    confirmar->setObjectName("btnConfirmar");
    // Neither button may become the dialog's default, so Enter in a picker's own controls, such as
    // the search box, does not click Confirmar or Cancelar.
    confirmar->setAutoDefault(false);
    connect(confirmar, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancelar = new QPushButton(QString::fromUtf8("Cancela&r"));
    cancelar->setObjectName("btnCancelar");
    cancelar->setAutoDefault(false);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirmar);
    buttons->addWidget(cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(body_);
    // The grid takes the stretch factor, so it alone grows with the window while the title, body
    // and buttons keep their height.
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
}

void LookupDialog::fillGrid(const QStringList& captions, const std::vector<QStringList>& rows) {
    // clear() removes the old items and header labels; the column and row counts are then set
    // afresh for the new data.
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(captions.size()));
    grid_->setHorizontalHeaderLabels(captions);
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < row.size(); ++c) grid_->setItem(r, c, new QTableWidgetItem(row[c]));
    }
    // The widths follow the rows from the first, wherever the grid was scrolled: the same
    // search always gives the same columns.
    grid_->scrollToTop();
    grid_->resizeColumnsToContents();
    // With no rows there is no current cell, so valorCorrente returns empty and Enter does not
    // confirm.
    if (!rows.empty()) grid_->setCurrentCell(0, 0);
}

QString LookupDialog::valorCorrente(int column) const {
    const int row = grid_->currentRow();
    // A cell with no item, for example in a row shorter than the captions, also reads as an empty
    // string.
    if (row < 0) return {};
    const QTableWidgetItem* item = grid_->item(row, column);
    return item ? item->text() : QString();
}

bool LookupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter confirms only when a row is current; otherwise it goes on to QDialog's own
        // handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid_->currentRow() >= 0) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace lurpa::ui
