/*
 * Builds the debt register and the debt-movement register on the shared register window. The debt
 * window adds a panel of six balance labels, which are refilled through registers::saldoDivida
 * whenever the current row changes and are asked again for code -1 on insert; its code field stays
 * disabled in every mode. Both windows check values as the user leaves a control: the entity,
 * unit, creditor or debt must exist in the database. A refusal shows a message and returns false,
 * so the focus goes back to that control. The abre functions run each window modally on the data
 * module's connection.
 */
#include "registers/ui/frm_dic.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/messenger.h"
#include "base/money.h"
#include "db/tdm.h"
#include "registers/divida.h"

namespace lurpa::ui {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Blank in the row being edited.
bool semValor(registers::Cadastro& c, const char* campo) { return registers::vazio(c.cds.current()[campo]); }

// Leaving the entity or a part of the unit: the value must exist (branch 99 never does).
bool entidadeOuUnidadeValida(registers::Cadastro& c, const std::string& campo) {
    // The current row's record, read for the values passed to the database checks below.
    const db::Record r = c.cds.current();
    // A blank entity passes: only a filled value is checked against the database.
    if (campo == "EMPRESA" && !semValor(c, "EMPRESA") && !registers::entidadeValida(c.conexao(), r["EMPRESA"].asInt())) {
        showMessage("Entidade Inválida!!!");
        return false;
    }
    // The unit is checked only once branch, organ and unit are all filled, whichever of the three
    // is being left. For example, leaving PODER while ORGAO is still blank passes without a query.
    if ((campo == "PODER" || campo == "ORGAO" || campo == "UNIDADE") && !semValor(c, "PODER") &&
        !semValor(c, "ORGAO") && !semValor(c, "UNIDADE") &&
        !registers::unidadeValida(c.conexao(), r["PODER"].asString(), r["ORGAO"].asString(), r["UNIDADE"].asString())) {
        showMessage("Unidade Executora Inválida!!!");
        return false;
    }
    return true;
}

}  // namespace

TFrmDIC::TFrmDIC(db::Attachment& conexao, QWidget* parent)
    : TFrmCadastro(registers::cadastroDividas(conexao), "FrmDIC", qs("   CADASTRO DÍVIDA CONSOLIDADA"),
                   {{qs("Código"), "CODDIC"},
                    {qs("Descrição"), "DESCRICAO"},
                    {qs("Entidade"), "EMPRESA"},
                    {qs("Saldo Exerc. Anterior"), "VLSALDOANT"},
                    {qs("Saldo Inicial"), "VLCONTRATO"}},
                   parent) {
    // Goes in column 6 of row 0, beside the entity and unit fields that camposEntidadeEUnidade
    // puts in columns 0 to 5. It is kept so that setEditing can disable it.
    codigo_ = campo("edCodDic", "CODDIC", qs("Código"), Tipo::Inteiro, 0, 6);
    camposEntidadeEUnidade(0);
    // camposEntidadeEUnidade built this control, and the cast takes it as a QLineEdit. It is kept
    // so the focus can be set on it after inserting or altering.
    empresa_ = static_cast<QLineEdit*>(controle("EMPRESA"));
    combo("cbTipoDivida", "TPLANCAMENTO", qs("Tipo Dívida"), registers::kTiposDivida, 2, 0, 3);
    QLineEdit* lei = campo("edLei", "LEI", qs("Lei"), Tipo::Inteiro, 2, 3);
    lei->setMaxLength(4);
    data("edDtLei", "DTLEI", qs("Data da Lei"), 2, 4);
    QLineEdit* credor = campo("edCodif", "CODIF", qs("Credor"), Tipo::Inteiro, 4, 0);
    // This is the supplier search (fornecedor set, no query). It copies its CODIGO column into
    // CODIF and returns the focus to the creditor field.
    botaoPesquisa("btnPesqCredor", qs("Consulta tabela de Credores"), 4, 1, [this, credor] {
        pesquisa({qs("   PESQUISA FORNECEDOR"), {}, {"CODIGO"}, true}, {"CODIF"}, credor);
    });
    campo("edVlContrato", "VLCONTRATO", qs("Valor Inicial da Dívida"), Tipo::Valor, 4, 2, 2);
    campo("edVlSaldoAnt", "VLSALDOANT", qs("Saldo Exercício Anterior"), Tipo::Valor, 4, 4, 2);
    campo("edDescricao", "DESCRICAO", qs("Descrição da Dívida"), Tipo::Texto, 6, 0, 7)->setMaxLength(255);

    // The balance panel goes into the extra panel rather than the form grid. It is bound to no
    // field, so only mostraSaldos writes to it.
    auto* painel = new QGroupBox(qs("Saldos"), painelExtra());
    painel->setObjectName("grpSaldos");
    auto* linhas = new QFormLayout(painel);
    // The six labels are created in this order, which must match the order of valores in
    // mostraSaldos; saldos() returns their texts in the same order.
    for (const char* rotulo :
         {"Sld. Exerc.Ant:", "Amortização:", "Cancelamento:", "Encampação:", "Atualização:", "Saldo Atual:"}) {
        auto* valor = new QLabel;
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(110);
        linhas->addRow(qs(rotulo), valor);
        saldos_.push_back(valor);
    }
    (new QVBoxLayout(painelExtra()))->addWidget(painel);
}

void TFrmDIC::setEditing(bool editing) {
    // The base opens or closes the whole form. The code is disabled after that call so it stays
    // read only while editing too.
    TFrmCadastro::setEditing(editing);
    codigo_->setEnabled(false);  // the database gives the code
}

QStringList TFrmDIC::saldos() const {
    QStringList out;
    for (const QLabel* l : saldos_) out << l->text();
    return out;
}

void TFrmDIC::mostraSaldos(std::int64_t coddic) {
    const std::optional<registers::SaldoDivida> s = registers::saldoDivida(cadastro().conexao(), coddic);
    // Without a balance each entry is a default Decimal, but these values go unused in that case,
    // because the loop below writes empty text instead.
    const Decimal valores[] = {s ? s->saldoAnt : Decimal(),    s ? s->amortizacao : Decimal(),
                               s ? s->cancelamento : Decimal(), s ? s->encampacao : Decimal(),
                               s ? s->atualizacao : Decimal(),  s ? s->saldoAtual : Decimal()};
    // Six labels and six values, so index i pairs each label with its value. When saldoDivida
    // returns nothing, every label is cleared.
    for (std::size_t i = 0; i < saldos_.size(); ++i) {
        saldos_[i]->setText(s ? qs(formatMoney(valores[i])) : QString());
    }
}

void TFrmDIC::aposMudarLinha() {
    const db::EditableDataSet& cds = cadastro().cds;
    // An empty list has no current row to read CODDIC from, so -1 is passed instead.
    mostraSaldos(cds.empty() ? -1 : cds.current()["CODDIC"].asInt());
}

void TFrmDIC::aposInserir() {
    // The new row has no code yet. Asking for code -1 replaces whatever balances the previous row
    // left in the panel.
    mostraSaldos(-1);
    empresa_->setFocus();
}

void TFrmDIC::aposAlterar() { empresa_->setFocus(); }

bool TFrmDIC::aoSair(const std::string& campo) {
    registers::Cadastro& c = cadastro();
    // Entity and unit are checked first. The creditor is checked only when the control being left
    // is CODIF and it is filled.
    if (!entidadeOuUnidadeValida(c, campo)) return false;
    if (campo == "CODIF" && !semValor(c, "CODIF") &&
        !registers::credorValido(c.conexao(), c.cds.current()["CODIF"].asInt())) {
        showMessage("Credor Inválido!!!");
        return false;
    }
    return true;
}

TFrmDicDetalhe::TFrmDicDetalhe(db::Attachment& conexao, QWidget* parent)
    : TFrmCadastro(registers::cadastroMovimentos(conexao), "FrmDicDetalhe", qs("   MOVIMENTO DA DÍVIDA CONSOLIDADA"),
                   {{qs("Cód.Divida"), "CODDIC"}, {qs("Descrição"), "DESCRICAO"}, {qs("Mês Lançamento"), "MESREF"}},
                   parent) {
    // Kept as the control the debt lookup returns the focus to, and the one focused after
    // inserting or altering.
    divida_ = campo("edCodDic", "CODDIC", qs("Dívida"), Tipo::Inteiro, 0, 0);
    botaoPesquisa("btnPesqDivida", qs("Consulta tabela de Dívida"), 0, 1, [this] {
        // Runs kSqlPesquisaDividas and copies the chosen row's "Cód.Dívida" column into CODDIC.
        pesquisa({qs("   PESQUISA DÍVIDA "), registers::kSqlPesquisaDividas, {"Cód.Dívida"}}, {"CODDIC"}, divida_);
    });
    combo("cbMesRef", "MESREF", qs("Mês Referência"), registers::kMeses, 0, 2);
    combo("cbTipoLancamento", "TPDETALHE", qs("Tipo Lançamento"), registers::kTiposMovimento, 0, 3);
    campo("edValor", "VLRDETALHE", qs("Valor"), Tipo::Valor, 0, 4);
}

void TFrmDicDetalhe::aposInserir() { divida_->setFocus(); }
void TFrmDicDetalhe::aposAlterar() { divida_->setFocus(); }

bool TFrmDicDetalhe::aoSair(const std::string& campo) {
    registers::Cadastro& c = cadastro();
    // A blank debt code passes; only a filled one is looked up.
    if (campo == "CODDIC" && !semValor(c, "CODDIC") &&
        !registers::dividaValida(c.conexao(), c.cds.current()["CODDIC"].asInt())) {
        showMessage("Dívida Inválida!!!");
        return false;
    }
    return true;
}

void abreCadastroDivida(db::TDM& dm, QWidget* parent) {
    // The window lives on the stack, so it is destroyed as soon as exec returns.
    TFrmDIC window(dm.Conexao(), parent);
    window.exec();
}

void abreMovimentacaoDivida(db::TDM& dm, QWidget* parent) {
    TFrmDicDetalhe window(dm.Conexao(), parent);
    window.exec();
}

}  // namespace lurpa::ui
