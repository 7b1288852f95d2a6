/*
 * Tests the debt register window, its movement window and the complement window against a fixture
 * that seeds entities, units, a creditor, two debts and two movements of the first debt. Each test
 * opens a window, drives it through its widgets by object name, and checks the messages the
 * recording messenger captured and the rows written to the database. Covered: inserting,
 * confirming with missing or invalid fields, refusing to delete a debt with dependants, leaving
 * while editing, and the width of every edit field. Typing goes through digita, which emits
 * textEdited itself because setText alone does not emit it in Qt.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "demo/rows.h"
#include "registers/ui/frm_dcl.h"
#include "registers/ui/frm_dic.h"
#include "support/recording_messenger.h"
#include "support/tavudb_fixture.h"
#include "support/ui/qt_events.h"

namespace lurpa::ui {
namespace {

using tavudb::demo::date;
using tavudb::demo::money;
using tavudb::demo::Row;
using test::settleEvents;

// Entity 1 with a unit, a creditor, and two debts, the first with movements.
class RegistrosWindowsTest : public ::testing::Test {
protected:
    // CODDIC 0 in the seeded debts is replaced on insert: FINANCIAMENTO becomes 1 and SEM
    // MOVIMENTO 2, which the movements and the later expectations rely on.
    RegistrosWindowsTest() {
        linhas("TABEMPRESA", {"EMPRESA", "NOME", "TIPO", "TRAVA"},
               {{1, "Prefeitura Municipal", 1, date(2018, 3, 31)}, {2, "CAMARA", 2, nullptr}});
        // Unit 02.01.001 is the valid one for entity 1; 99.01.001 exists in the table but the
        // window refuses it as executing unit.
        linhas("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME"},
               {{"02", "01", "001", "0201001", "GABINETE"}, {"99", "01", "001", "9901001", "EXTRA"}});
        linhas("DESFOR", {"CODIF", "NOME"}, {{7, "CAIXA"}});
        linhas("NORVA_DIC",
               {"CODDIC", "DESCRICAO", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "TPLANCAMENTO", "LEI", "DTLEI", "CODIF",
                "VLCONTRATO", "VLSALDOANT"},
               {{0, "FINANCIAMENTO", 1, "02", "01", "001", "03", 980, date(2015, 3, 2), 7, money("300000.00"),
                 money("120000.00")},
                {0, "SEM MOVIMENTO", 1, "02", "01", "001", "10", 12, date(2016, 1, 4), 7, money("10.00"),
                 money("10.00")}});
        // Both movements belong to debt 1, FINANCIAMENTO: 1000.00 of type 01 in January and
        // 2000.00 of type 04 in March.
        linhas("NORVA_DIC_DETALHE", {"CODDIC", "MESREF", "TPDETALHE", "VLRDETALHE"},
               {{1, "01", "01", money("1000.00")}, {1, "03", "04", money("2000.00")}});
    }

    // One transaction per table, committed before any window reads it.
    void linhas(std::string_view tabela, const std::vector<std::string_view>& colunas, const std::vector<Row>& rows) {
        db::Transaction tx = tavu_.db().begin();
        tavudb::demo::insertRows(tx, tabela, colunas, rows);
        tx.commit();
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> out;
        for (const MessageBox& box : messenger_.shown) out.push_back(box.text);
        return out;
    }
    // EXPECT_NE rather than ASSERT_NE because gtest's ASSERT macros cannot be used in a function
    // that returns a value; a missing widget is reported by name.
    template <typename W>
    static W* filho(QWidget& janela, const char* nome) {
        W* w = janela.findChild<W*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Typing a whole text into an edit.
    static void digita(QWidget& janela, const char* nome, const QString& texto) {
        auto* edit = filho<QLineEdit>(janela, nome);
        edit->setText(texto);
        Q_EMIT edit->textEdited(texto);
    }
    static void clica(QWidget& janela, const char* nome) {
        filho<QPushButton>(janela, nome)->click();
        settleEvents();
    }

    // Each test gets its own database and messenger, built before the constructor body seeds the
    // tables.
    test::TavuDb tavu_;
    test::RecordingMessenger messenger_;
};

TEST_F(RegistrosWindowsTest, DebtWindowSavesANewDebtAndShowsItsBalances) {
    TFrmDIC janela(tavu_.db());
    janela.show();
    settleEvents();
    // The newest debt first; the panel shows the current debt's balances.
    ASSERT_EQ(janela.lista()->model()->rowCount(), 2);
    EXPECT_EQ(janela.lista()->model()->index(0, 1).data().toString(), "SEM MOVIMENTO");
    // SEM MOVIMENTO, newest and so current on opening: prior balance 10,00, no movements, final
    // 10,00.
    EXPECT_EQ(janela.saldos(), (QStringList{"10,00", "0,00", "0,00", "0,00", "0,00", "10,00"}));
    janela.lista()->setCurrentIndex(janela.lista()->model()->index(1, 0));
    // FINANCIAMENTO: prior 120.000,00, the January type 01 movement in the second slot, the March
    // type 04 one in the fifth, and 121.000,00 last.
    EXPECT_EQ(janela.saldos(), (QStringList{"120.000,00", "1.000,00", "0,00", "0,00", "2.000,00", "121.000,00"}));
    // Fields stay disabled while browsing.
    EXPECT_FALSE(filho<QLineEdit>(janela, "edEmpresa")->isEnabled());

    clica(janela, "btnInserir");
    EXPECT_TRUE(janela.editando());
    // The key field stays disabled in insert mode because the key is assigned on save, and the
    // balances panel is blank.
    EXPECT_FALSE(filho<QLineEdit>(janela, "edCodDic")->isEnabled());
    EXPECT_EQ(janela.saldos(), (QStringList{"", "", "", "", "", ""}));
    // Empty form: the entity check is reported first.
    clica(janela, "btnConfirmar");
    EXPECT_EQ(textos(), std::vector<std::string>{"Entidade não informada!!!"});

    digita(janela, "edEmpresa", "1");
    digita(janela, "edPoder", "99");
    digita(janela, "edOrgao", "01");
    digita(janela, "edUnidade", "001");
    messenger_.shown.clear();
    // Poder 99 names unit 99.01.001, present in the table but refused.
    clica(janela, "btnConfirmar");
    EXPECT_EQ(textos(), std::vector<std::string>{"Unidade Executora Inválida!!!"});

    digita(janela, "edPoder", "02");
    // Index 4 of the debt type is saved as TPLANCAMENTO 05, checked below.
    filho<QComboBox>(janela, "cbTipoDivida")->setCurrentIndex(4);
    digita(janela, "edLei", "77");
    filho<QDateEdit>(janela, "edDtLei")->setDate(QDate(2018, 1, 2));
    digita(janela, "edCodif", "7");
    // Typed with a dot for thousands and a comma for decimals; stored and read back as 1500,75.
    digita(janela, "edVlSaldoAnt", "1.500,75");
    digita(janela, "edDescricao", "PRECATÓRIOS");
    messenger_.shown.clear();
    clica(janela, "btnConfirmar");
    EXPECT_EQ(textos(), std::vector<std::string>{"Registro gravado com Sucesso!!!"});
    EXPECT_FALSE(janela.editando());

    const db::DataSet gravado = tavu_.db().query(
        "select coddic, tplancamento, lei, dtlei, vlcontrato, vlsaldoant from norva_dic where descricao = ?",
        {std::string("PRECATÓRIOS")});
    ASSERT_EQ(gravado.size(), 1u);
    // Key 3, after the two seeded debts; the contract value, never typed, is stored as 0, and
    // QDate(2018, 1, 2) reads back day first.
    EXPECT_EQ(gravado[0]["CODDIC"].asInt(), 3);
    EXPECT_EQ(gravado[0]["TPLANCAMENTO"].asString(), "05");
    EXPECT_EQ(gravado[0]["DTLEI"].asString(), "02/01/2018");
    EXPECT_EQ(gravado[0]["VLCONTRATO"].asString(), "0");
    EXPECT_EQ(gravado[0]["VLSALDOANT"].asString(), "1500,75");
    EXPECT_EQ(filho<QLineEdit>(janela, "edCodDic")->text(), "3");
    // After saving, the panel shows the new debt: 1.500,75 with no movements.
    EXPECT_EQ(janela.saldos(), (QStringList{"1.500,75", "0,00", "0,00", "0,00", "0,00", "1.500,75"}));
}

TEST_F(RegistrosWindowsTest, DebtWithMovementsIsNotDeletedAndStaysListed) {
    TFrmDIC janela(tavu_.db());
    janela.show();
    settleEvents();
    // Row 1 is FINANCIAMENTO, key 1, the debt that has movements.
    janela.lista()->setCurrentIndex(janela.lista()->model()->index(1, 0));
    // One queued Yes answers the delete confirmation; the dependants notice is a second box.
    messenger_.answers = {MsgAnswer::Yes};
    clica(janela, "btnExcluir");

    ASSERT_EQ(messenger_.shown.size(), 2u);
    EXPECT_EQ(messenger_.shown[0].text, "Deseja realmente excluir o registro?");
    EXPECT_NE(messenger_.shown[1].text.find("Existem Registros que dependem"), std::string::npos);
    // Nothing was removed: the list and the table keep two rows and key 1 stays current.
    EXPECT_EQ(janela.lista()->model()->rowCount(), 2);
    EXPECT_EQ(filho<QLineEdit>(janela, "edCodDic")->text(), "1");
    EXPECT_EQ(tavu_.db().query("select coddic from norva_dic").size(), 2u);
}

TEST_F(RegistrosWindowsTest, MovementAndComplementWindowsSaveTheirRows) {
    {
        TFrmDicDetalhe janela(tavu_.db());
        janela.show();
        settleEvents();
        // Column 1 shows the debt's description beside each movement, and the list starts with
        // FINANCIAMENTO's rows.
        EXPECT_EQ(janela.lista()->model()->index(0, 1).data().toString(), "FINANCIAMENTO");
        clica(janela, "btnInserir");
        digita(janela, "edCodDic", "2");
        // Month index 3 is saved as MESREF 04.
        filho<QComboBox>(janela, "cbMesRef")->setCurrentIndex(3);
        clica(janela, "btnConfirmar");
        EXPECT_EQ(textos(), std::vector<std::string>{"Tipo de Lançamento não informado!!!"});
        filho<QComboBox>(janela, "cbTipoLancamento")->setCurrentIndex(1);
        messenger_.shown.clear();
        clica(janela, "btnConfirmar");
        EXPECT_EQ(textos(), std::vector<std::string>{"Registro gravado com Sucesso!!!"});
        // Three movements: the two seeded plus the new one.
        EXPECT_EQ(janela.lista()->model()->rowCount(), 3);
    }
    const db::DataSet movimento =
        tavu_.db().query("select mesref, tpdetalhe, vlrdetalhe from norva_dic_detalhe where coddic = 2");
    ASSERT_EQ(movimento.size(), 1u);
    // Month 04, type 02 from index 1 of the type box, and value 0 since none was typed.
    EXPECT_EQ(movimento[0]["MESREF"].asString() + movimento[0]["TPDETALHE"].asString() +
                  movimento[0]["VLRDETALHE"].asString(),
              "04020");

    TFrmDCL janela(tavu_.db());
    janela.show();
    settleEvents();
    EXPECT_EQ(janela.findChild<QLabel*>("lblTitulo")->text(), "   DADOS COMPLEMENTARES LRF");
    // The complement window hides its search button.
    EXPECT_TRUE(filho<QPushButton>(janela, "btnLocalizar")->isHidden());
    clica(janela, "btnInserir");
    digita(janela, "edEmpresa", "1");
    digita(janela, "edPoder", "02");
    digita(janela, "edOrgao", "01");
    digita(janela, "edUnidade", "001");
    // Month index 2 is saved as 03.
    filho<QComboBox>(janela, "cbMesRef")->setCurrentIndex(2);
    // Five of the six value fields get 0 and the sixth stays empty to raise its message, so 0
    // counts as informed while empty does not.
    for (const char* nome : {"edVlConcGarantia", "edVlRecPrivat", "edVlIncContrib", "edVlIncConcInst",
                             "edVlInscRpnIncContr"}) {
        digita(janela, nome, "0");
    }
    messenger_.shown.clear();
    clica(janela, "btnConfirmar");
    EXPECT_EQ(textos(), std::vector<std::string>{"\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo "
                                                 "concedido por Instituição Financeira\" não informado!!!"});
    // Typed as 1.234,5 and stored as 1234,5.
    digita(janela, "edVlInscRpnIncInst", "1.234,5");
    messenger_.shown.clear();
    clica(janela, "btnConfirmar");
    EXPECT_EQ(textos(), std::vector<std::string>{"Registro gravado com Sucesso!!!"});
    const db::DataSet dcl = tavu_.db().query("select mesref, vlinscrpnincinst from norva_dcl");
    ASSERT_EQ(dcl.size(), 1u);
    EXPECT_EQ(dcl[0]["MESREF"].asString() + " " + dcl[0]["VLINSCRPNINCINST"].asString(), "03 1234,5");
}

// Esc, "Sair" or the frame's close while a row is edited asks before the typed change goes.
TEST_F(RegistrosWindowsTest, LeavingWhileEditingAsksFirst) {
    TFrmDIC janela(tavu_.db());
    janela.show();
    settleEvents();
    clica(janela, "btnAlterar");
    digita(janela, "edDescricao", "ALTERADA");
    auto* descricao = filho<QLineEdit>(janela, "edDescricao");

    // No keeps the window open and in edit mode, with the typed text intact.
    messenger_.answers = {MsgAnswer::No};
    QTest::keyClick(descricao, Qt::Key_Escape);
    settleEvents();
    ASSERT_EQ(messenger_.shown.size(), 1u);
    EXPECT_EQ(messenger_.shown[0].title, "Atenção");
    EXPECT_EQ(messenger_.shown[0].text, "Existem alterações não confirmadas.\rDeseja descartá-las e sair?");
    EXPECT_EQ(messenger_.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.editando());
    EXPECT_EQ(descricao->text(), "ALTERADA");

    messenger_.answers = {MsgAnswer::Yes};
    // Sair answered Yes closes the window and discards the edit: no row holds ALTERADA.
    clica(janela, "btnSair");
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(tavu_.db()
                  .query("select count(*) as n from norva_dic where descricao = ?", {std::string("ALTERADA")})[0]["N"]
                  .asInt(),
              0);

    // browsing, Esc leaves at once
    TFrmDIC outra(tavu_.db());
    outra.show();
    settleEvents();
    messenger_.shown.clear();
    // In browsing mode Esc on the list closes the window without asking.
    QTest::keyClick(outra.lista(), Qt::Key_Escape);
    settleEvents();
    EXPECT_FALSE(outra.isVisible());
    EXPECT_TRUE(messenger_.shown.empty());
}

// Each field of the registers, as the window opens, shows the longest value it takes whole
// (the law 1188 once read "188").
TEST_F(RegistrosWindowsTest, EveryFieldShowsItsWholeValue) {
    TFrmDIC dividas(tavu_.db());
    TFrmDicDetalhe movimentos(tavu_.db());
    TFrmDCL complementos(tavu_.db());
    // The same width rule applies to all three windows.
    for (QDialog* janela : std::initializer_list<QDialog*>{&dividas, &movimentos, &complementos}) {
        janela->show();
        settleEvents();
        for (QLineEdit* campo : janela->findChildren<QLineEdit*>()) {
            if (!campo->objectName().startsWith("ed")) continue;  // the date fields' own editors
            // Right-aligned edits are the value fields.
            const bool valor = campo->alignment() & Qt::AlignRight;
            // Value fields must fit -999.999.999,99; the others must fit as many 8s as their
            // maxLength, at most 10.
            const QString maior = valor ? QString("-999.999.999,99") : QString(std::min(campo->maxLength(), 10), '8');
            // The edit must be at least 8 pixels wider than the sample text; a failure names the
            // window and the field.
            EXPECT_GE(campo->width(), campo->fontMetrics().horizontalAdvance(maior) + 8)
                << janela->objectName().toStdString() << " " << campo->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace lurpa::ui
