/*
 * Holds the one-row editable data set of PARAMRELATORIO and its edit cycle. abreParaEdicao opens
 * the row and puts it in edit, or in insert when the row is missing. grava posts the row, writes
 * it back and reopens it. cancela drops the edit and the changes not yet written. Refusals from
 * the write reach Tratar_Erro through the hook set in the constructor.
 */
#include "reports/tdm_param_ass_go.h"

#include "app/app_exception.h"

namespace lurpa::reports {

TDMParamAssGO::TDMParamAssGO(db::Attachment& conexao)
    : CdsParam("CdsParam", db::WriteBack{"PARAMRELATORIO", {"ID"}, {}, {}}), conexao_(conexao) {
    CdsParam.setQuery(db::Sql("SELECT * FROM PARAMRELATORIO WHERE ID = 1"));
    CdsParam.hooks.onRefused = [](db::EditableDataSet&, db::ChangeKind, const std::string& mensagem) {
        Tratar_Erro(mensagem);
    };
}

void TDMParamAssGO::abreParaEdicao() {
    CdsParam.open(conexao_);
    // An empty result means there is no row with ID 1. A new row is appended with ASSINAR577 set
    // to "N" and stays in insert until grava writes it.
    if (CdsParam.empty()) {
        CdsParam.append();
        CdsParam.setValue("ID", std::int64_t{1});
        CdsParam.setValue("ASSINAR577", std::string("N"));
        return;
    }
    CdsParam.edit();
}

bool TDMParamAssGO::grava() {
    const auto estado = CdsParam.state();
    if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert) CdsParam.post();
    // A positive count of refused changes answers false, with the whole write rolled back and the
    // row still in its current state.
    if (CdsParam.applyUpdates(conexao_, db::OnRefusal::RollBackAll) > 0) return false;
    // Reopening reads the stored row and puts it back in edit for the next change.
    abreParaEdicao();
    return true;
}

void TDMParamAssGO::cancela() {
    const auto estado = CdsParam.state();
    if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert) CdsParam.cancel();
    CdsParam.cancelUpdates();
}

}  // namespace lurpa::reports
