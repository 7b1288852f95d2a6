/*
 * Fills the shared picker grid with the code and description of each item that
 * registers::listaTipos returns for tipo, and returns the code of the current row.
 */
#include "registers/ui/frm_pesq_tipos.h"

#include "registers/lookup_lists.h"

namespace lurpa::ui {

TFrmPesqTipos::TFrmPesqTipos(QWidget* parent)
    : LookupDialog(QString::fromUtf8("Pesquisa Tipos"), QString::fromUtf8("  Tipos"), parent) {
    setObjectName("FrmPesqTipos");
}

// The list is rebuilt on every show, so tipo must be set before the window opens.
void TFrmPesqTipos::showEvent(QShowEvent* event) {
    std::vector<QStringList> rows;
    for (const registers::ItemTipo& item : registers::listaTipos(tipo)) {
        rows.push_back({QString::fromStdString(item.codigo), QString::fromStdString(item.descr)});
    }
    fillGrid({QString::fromUtf8("Código"), QString::fromUtf8("Descrição")}, rows);
    LookupDialog::showEvent(event);
}

// Column 0 holds the code; empty when the grid has no current row.
std::string TFrmPesqTipos::codigo() const { return valorCorrente(0).toStdString(); }

}  // namespace lurpa::ui
