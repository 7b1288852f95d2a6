/*
 * Lookup dialog over the revenue deductions. Each time it is shown, it refills its grid with the
 * code, name and type of the rows of registers::receitasDeducao whose TIPO is "A". CODRE returns
 * the first column of the chosen row.
 */
#include "registers/ui/frm_loc_rec_fundeb.h"

#include "registers/lookup_lists.h"

namespace lurpa::ui {

TFrmLocRecFundeb::TFrmLocRecFundeb(QWidget* parent)
    : LookupDialog(QString::fromUtf8("Receitas FUNDEB NORVA"), QString::fromUtf8("   RECEITAS FUNDEB NORVA"), parent) {
    setObjectName("FrmLocRecFundeb");
}

// The grid is rebuilt on every show, before the base handles the event, so each opening lists the
// entries afresh.
void TFrmLocRecFundeb::showEvent(QShowEvent* event) {
    std::vector<QStringList> rows;
    for (const registers::ReceitaDeducao& r : registers::receitasDeducao()) {
        if (r.TIPO != "A") continue;  // the summary levels are never chosen
        rows.push_back({QString::fromStdString(r.CODRE), QString::fromStdString(r.NOMRE),
                        QString::fromStdString(r.TIPO)});
    }
    fillGrid({QString::fromUtf8("Cód.Receita NORVA"), QString::fromUtf8("Descrição"), QString::fromUtf8("Tipo")},
             rows);
    LookupDialog::showEvent(event);
}

// Column 0 is the code column that showEvent filled from CODRE.
std::string TFrmLocRecFundeb::CODRE() const { return valorCorrente(0).toStdString(); }

}  // namespace lurpa::ui
