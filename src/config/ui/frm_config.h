#pragma once
// The configuration window: on six tabs the clerk records the court's codes that the export
// files need (municipality, entities and units, revenue deductions, extra-budgetary types,
// responsible persons, original values of carried-over commitments and liquidations). It
// owns its configuration data module and only shows and edits what the module holds.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/funcoes.h"
#include "config/tdm_config.h"
#include "config/ui/municipios_tce.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace lurpa::db {
class TDM;
}

namespace lurpa::ui {

class DataSetTableModel;

class TFrmConfig final : public QDialog, public EditableForm {
    Q_OBJECT
public:
    // A picker shown modally: answers the code chosen, or nothing when it was cancelled.
    // The window's own shows TFrmPesqTipos (list "01" to "04") and TFrmLocRecFundeb (list
    // "FUNDEB"); tests put their own.
    using Picker = std::function<std::optional<std::string>(QWidget* parent, const std::string& lista)>;

    explicit TFrmConfig(db::TDM& dm, QWidget* parent = nullptr);
    ~TFrmConfig() override;

    config::TDMConfig& DMConfig() { return *dmConfig_; }
    void setPicker(Picker picker) { picker_ = std::move(picker); }

    // EditableForm: the "Cadastro" page's controls and its confirm/cancel buttons.
    void setEditing(bool editing) override;

    // The keys of the grids (F2 113, F3 114).
    void teclaUnidades(int key);
    void teclaDeducoes(int key);
    void teclaExtra(int key);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding;

    QWidget* buildGeral();
    QWidget* buildDeducoes();
    QWidget* buildExtra();
    QWidget* buildResponsaveis();
    QWidget* buildCadastro();
    QWidget* buildRestos();
    QWidget* buildLiquidacoes();
    QTableView* grid(const char* name, DataSetTableModel* model, bool rowSelect);
    QComboBox* entityCombo(const char* name);

    void abrir();
    void trocaEmpresaResp();
    void carregaForm();
    void gravaCampo(const Binding& b);
    void tipoRespMudou();
    void provimentoMudou();
    void inserir();
    void alterar();
    void confirmar();
    void cancelar();
    void reloadAll();

    db::TDM& dm_;
    std::unique_ptr<config::TDMConfig> dmConfig_;
    Picker picker_;
    std::vector<MunicipioTce> municipios_;
    bool shown_ = false;
    bool loading_ = false;

    QTabWidget* tabs_ = nullptr;
    QTabWidget* paginasResp_ = nullptr;
    QComboBox* municipio_ = nullptr;
    QComboBox* empresaResp_ = nullptr;
    QComboBox* empresaExtra_ = nullptr;
    QComboBox* empresaResto_ = nullptr;
    QComboBox* empresaLiq_ = nullptr;
    QTableView* grdUg_ = nullptr;
    QTableView* grdUniExec_ = nullptr;
    QTableView* grdDed_ = nullptr;
    QTableView* grdExtra_ = nullptr;
    QTableView* grdResto_ = nullptr;
    QTableView* grdResp_ = nullptr;
    DataSetTableModel* ugModel_ = nullptr;
    DataSetTableModel* uniModel_ = nullptr;
    DataSetTableModel* dedModel_ = nullptr;
    DataSetTableModel* extraModel_ = nullptr;
    DataSetTableModel* respModel_ = nullptr;
    DataSetTableModel* restoModel_ = nullptr;
    DataSetTableModel* liqModel_ = nullptr;
    std::vector<Binding> bindings_;
    QLineEdit* codigo_ = nullptr;
    QComboBox* tipoResp_ = nullptr;
    QComboBox* provimento_ = nullptr;
    QLineEdit* cnpjTerc_ = nullptr;
    QLineEdit* razaoTerc_ = nullptr;
    QPushButton* btnInserir_ = nullptr;
    QPushButton* btnAlterar_ = nullptr;
    QPushButton* btnConfirmar_ = nullptr;
    QPushButton* btnCancelar_ = nullptr;
};

// The main window's "Configurações": the window over parent, shown modally, destroyed when it
// returns.
void abreConfiguracoes(db::TDM& dm, QWidget* parent);

}  // namespace lurpa::ui
