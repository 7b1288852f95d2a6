#pragma once
// The signature settings of the annex statements: the row ID 1 of PARAMRELATORIO, edited by
// the settings window and written back in one transaction.

#include "db/editable_dataset.h"

namespace lurpa::reports {

class TDMParamAssGO {
public:
    // The connection the row is read from and written to; it must outlive the module.
    explicit TDMParamAssGO(db::Attachment& conexao);

    db::EditableDataSet CdsParam;  // "SELECT * FROM PARAMRELATORIO WHERE ID = 1;"

    // Reads the row again and puts it in edit; a database without the row gets a new one
    // (ID 1, signatures hidden) to fill in, written by the first save.
    void abreParaEdicao();

    // "Ok": posts the edit and writes the change in one transaction. A refused row rolls the
    // whole write back (the database's message goes to Tratar_Erro) and answers false; a
    // written one is read again and put back in edit.
    bool grava();

    // "Cancela": drops the edit and every change not written.
    void cancela();

private:
    db::Attachment& conexao_;
};

}  // namespace lurpa::reports
