#pragma once
// What the register windows share (debts, their movements, the fiscal-responsibility
// complements): a title panel; the button bar "&Inserir", "&Alterar", "&Excluir" (with
// "&Localizar" and "Im&primir" hidden); the form of the current row; the list; the bottom bar
// "&Confirmar", "Cancela&r", "Sair (Esc)". Browsing, the form is read only and the list
// selectable; editing, the form is open and the list is not. Enter or Down moves to the next
// control of the form, Up to the previous one; a double click on the list is "&Alterar".
// The flows themselves are the register's (registers/cadastro.h).

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/dataset_table_model.h"
#include "base/funcoes.h"
#include "registers/cadastro.h"
#include "registers/divida.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace lurpa::ui {

class TFrmCadastro : public QDialog, public EditableForm {
    Q_OBJECT
public:
    // A lookup: the search window's title, its query and the columns the caller copies.
    struct Pesquisa {
        QString titulo;
        std::string sql;
        std::vector<std::string> colunas;
        bool fornecedor = false;  // the supplier search (its code), instead of the query's rows
        std::string atual{};      // the first field's current value: the row the search opens on
    };
    // Shows the search modally: the chosen row's values of the columns, or nothing when it was
    // cancelled. The window's own shows TFrmPesquisaTodos or TFrmPesqFornecedor; tests put their own.
    using Picker = std::function<std::optional<std::vector<std::string>>(QWidget* parent, const Pesquisa&)>;

    ~TFrmCadastro() override;

    registers::Cadastro& cadastro() { return *cadastro_; }
    void setPicker(Picker picker) { picker_ = std::move(picker); }
    QTableView* lista() const { return lista_; }
    // The control that edits a column; null when there is none.
    QWidget* controle(const std::string& campo) const;

    void setEditing(bool editing) override;
    bool editando() const { return editando_; }

    void inserir();
    void alterar();
    void excluir();
    void confirmar();
    void cancelar();
    void reject() override;

protected:
    TFrmCadastro(std::unique_ptr<registers::Cadastro> cadastro, const char* objectName, const QString& titulo,
                 std::vector<GridColumn> colunas, QWidget* parent);

    // The form's builders: caption over control, placed at (row, column) of the form grid.
    enum class Tipo { Texto, Inteiro, Valor };
    QLineEdit* campo(const char* name, const char* field, const QString& caption, Tipo tipo, int row, int col,
                     int span = 1);
    QComboBox* combo(const char* name, const char* field, const QString& caption,
                     const std::vector<registers::ItemLista>& itens, int row, int col, int span = 1);
    QDateEdit* data(const char* name, const char* field, const QString& caption, int row, int col);
    // A lookup button beside a control (its hint), running acao.
    void botaoPesquisa(const char* name, const QString& hint, int row, int col, std::function<void()> acao);
    // The entity (with its lookup) and the unit's branch, organ and unit (with theirs) at a row
    // of the form, columns 0 to 5.
    void camposEntidadeEUnidade(int row);
    QGridLayout* formulario() const { return form_; }
    QWidget* painelExtra() const { return extra_; }

    // The lookup: on a choice, the row goes into edit when browsing, the values go into the
    // fields in order, and the focus back to foco.
    void pesquisa(Pesquisa p, const std::vector<const char*>& campos, QWidget* foco);

    // The form shows the current row again.
    void carrega();

    // What each window adds to the flows.
    virtual void aposAbrir() {}
    virtual void aposInserir() {}
    virtual void aposAlterar() {}
    virtual void aposMudarLinha() {}  // also after Confirmar, Cancelar and Excluir
    // Leaving a control of the form while editing: false puts the focus back on it.
    virtual bool aoSair(const std::string& campo) {
        (void)campo;
        return true;
    }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Ligacao;

    void gravaCampo(const Ligacao& l);
    void recarregaLista();
    void abrir();
    void alargaCampos();

    std::unique_ptr<registers::Cadastro> cadastro_;
    Picker picker_;
    DataSetTableModel* model_;
    QTableView* lista_;
    QGridLayout* form_;
    QWidget* extra_;
    std::vector<Ligacao> ligacoes_;
    std::vector<QWidget*> pesquisas_;
    QPushButton* btnInserir_;
    QPushButton* btnAlterar_;
    QPushButton* btnExcluir_;
    QPushButton* btnConfirmar_;
    QPushButton* btnCancelar_;
    bool editando_ = false;
    bool carregando_ = false;
    bool mostrada_ = false;
};

}  // namespace lurpa::ui
