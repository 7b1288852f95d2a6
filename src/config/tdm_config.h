#pragma once
// The configuration data module: the court's codes kept in the accounting database (the
// municipality, entity and unit codes, the revenue deductions' codes, the extra-budgetary
// accounts' types, the responsible persons, the original values of carried-over commitments
// and liquidations) read into editable data sets, guarded, and written back.
//
// The configuration window owns one and drives it; everything it does to the data (the
// pickers' choices, the automatic classification, the responsible persons' save) is here,
// so that the window only shows and the tests need no screen. Boxes go through the messenger.

#include <cstdint>
#include <optional>
#include <string>

#include "db/editable_dataset.h"
#include "db/firebird.h"
#include "db/sql.h"

namespace lurpa::config {

// The extra-budgetary accounts the window lists: every account outside 3237 and 3211 that
// has revenue or expense movements.
extern const char* const kSqlExtraComMovimento;

// The units of an entity: those with a budget allocation, a plan action, a carried-over
// commitment, a revenue allocation or a bank account of the entity.
db::Sql sqlUnidades(std::int64_t empresa);

// A required field of the responsible person left blank: the column and the message.
struct CampoObrigatorio {
    std::string campo;  // the column, as the form's control is named after it
    std::string mensagem;
};

class TDMConfig {
public:
    // conexao: the accounting database (DM.Conexao); it must outlive the module.
    explicit TDMConfig(db::Attachment& conexao);
    TDMConfig(const TDMConfig&) = delete;
    TDMConfig& operator=(const TDMConfig&) = delete;

    db::EditableDataSet CdsCliente;       // cadcli: COD_MUNIC
    db::EditableDataSet CdsUg;            // entities: CODAUDESP
    db::EditableDataSet CdsUniExec;       // the current entity's units: CODAUDESP, CODTCE
    db::EditableDataSet CdsDed;           // revenue deductions: VALOR, COD_TCE
    db::EditableDataSet CdsExtra;         // extra-budgetary accounts: TIPO_TCE, SUBTIPO_TCE, SEQ_TCE
    db::EditableDataSet CdsResp;          // an entity's responsible persons
    db::EditableDataSet CdsListaEmpresa;  // entities by name (read only)
    db::EditableDataSet CdsResto;         // carried-over commitments: VAORIGINAL
    db::EditableDataSet CdsLiq;           // their liquidations: VAORIGINAL through VIEWLIQ

    db::Attachment& conexao() { return conexao_; }

    // The window's first showing: the client record (left in edit mode for the municipality
    // combo), the entities (and with them the first entity's units), the deductions, the
    // carried-over commitments and liquidations, the extra-budgetary accounts with movements,
    // and the list of entities.
    void abrir();

    // CdsUniExec reopened on the units of an entity.
    void abreUnidades(std::int64_t empresa);
    // CdsResp reopened on the responsible persons of an entity.
    void abreResponsaveis(std::int64_t empresa);
    // Only the rows of an entity shown (the extra-budgetary, restos and liquidation combos).
    static void filtraEmpresa(db::EditableDataSet& cds, std::int64_t empresa);

    // F3 on a unit: its type (the picker's list "04"); a blank choice changes nothing.
    void tipoUnidade(const std::string& codigo);
    // F2 on a deduction: its court code, written at once; false when it was not written
    // (the box was shown).
    bool correlacionaDeducao(const std::string& codre);
    // F2 on an extra-budgetary account: the picker's list for its type, "01" for the
    // consignations (plan 2188101...) and "03" for the others.
    std::string listaTipoExtra() const;
    void tipoExtra(const std::string& codigo);
    // F3: only accounts of plan 218810...; false (with the box) for the others.
    bool podeSubtipoExtra() const;
    void subtipoExtra(const std::string& codigo);
    // "&Configurar Automático": types, subtypes and details of the 218810 accounts that have
    // none, in the current filter and order; the box at the end. The fixed accounts take
    // their own subtypes, the others continue after the highest their entity holds (from 5).
    void configurarAutomatico();

    // "&Inserir": a new responsible person of the entity, flags "N", code 0.
    void novoResponsavel(std::int64_t empresa);
    // The first required field left blank, in the order the form checks them.
    std::optional<CampoObrigatorio> validaResponsavel() const;
    // "&Confirmar" once the form is valid: the code of a new person (the entity's highest plus
    // one), the row posted and written in one transaction (rolled back when the database
    // refuses it). True when saved (the success box was shown).
    bool gravaResponsavel();
    // "Cancela&r": the responsible persons' changes not written are dropped.
    void cancelaResponsavel();

    // Closing the window: pending edits of the client record, the entities and the units
    // are posted (each post writes back).
    void fechar();

private:
    bool duplicadoUg(db::EditableDataSet& cds);
    bool duplicadoUnidade(db::EditableDataSet& cds);
    int proximoSubtipo(std::int64_t empresa);
    void gravaAoPostar(db::EditableDataSet& cds);

    db::Attachment& conexao_;
};

}  // namespace lurpa::config
