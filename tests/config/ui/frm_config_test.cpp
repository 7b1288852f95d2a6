/*
 * Tests the configuration window against a temporary installation. SetUp seeds two entities, one
 * unit tied to the second entity through desdis, and a municipality list XML in the installation's
 * TABDEF folder. Each test opens the window, either directly or from the main window's button, and
 * drives it through widgets found by object name. After each action, settleEvents flushes queued
 * work before the test checks the widgets and the rows read back through stored. Message boxes go
 * to the RecordingMessenger member instead of the screen, so tests can count them and read their
 * text.
 */
#include "config/ui/frm_config.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <fstream>
#include <memory>

#include "app/ui/frm_principal_ordixgo.h"
#include "db/tdm.h"
#include "support/recording_messenger.h"
#include "support/tavu_installation.h"
#include "support/ui/qt_events.h"

namespace lurpa::ui {
namespace {

using test::settleEvents;

// Main-window session with no start-up work, the exercise year fixed at "2018" (the value the
// seeded cadcli row carries in mexer), and the data module's caption.
class Session final : public DesktopSession {
public:
    void startUp() override {}
    std::string exercicio() override { return "2018"; }
    std::string caption() override { return db::TDM::CaptionForm(); }
};

// Sends only a KeyPress, with no release, synchronously to the target. It then settles events so
// that anything the key handler queued has run before the caller checks results.
void pressKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    settleEvents();
}

// Collects the tab texts in index order, so a test can compare the whole list in one expectation.
std::vector<QString> tabCaptions(const QTabWidget* tabs) {
    std::vector<QString> out;
    for (int i = 0; i < tabs->count(); ++i) out.push_back(tabs->tabText(i));
    return out;
}

// An installation with two entities and their units, and the court's list of municipalities.
class FrmConfigTest : public ::testing::Test {
protected:
    // dm_ is built from the installation's ini file, so tavu_ must already exist; declaring tavu_
    // before dm_ below guarantees that order.
    FrmConfigTest() : dm_(tavu_.iniFile()) {}

    void SetUp() override {
        // State GO and municipality '0987', the first code in the XML written below, so the
        // municipality combo starts on SANTA LUZIA.
        exec("insert into cadcli (mexer, est, empresa, cod_munic) values ('2018', 'GO', 1, '0987')");
        exec("insert into tabempresa (empresa, nome, codaudesp) values (1, 'PREFEITURA', 10)");
        exec("insert into tabempresa (empresa, nome, codaudesp) values (2, 'CAMARA', 20)");
        exec("insert into tabunidade (poder, orgao, unidade, codlo, nome, codaudesp) values ('01', '01', '001', "
             "'0101001', 'CAMARA MUNICIPAL', 1)");
        // The only desdis row ties unit 01/01/001 to entity 2. The unit grid is therefore expected
        // to list it under CAMARA and show nothing under PREFEITURA.
        exec("insert into desdis (ficha, empresa, poder, orgao, unidade, extra) values (1, 2, '01', '01', '001', 'N')");
        // Three rows but two municipalities: 0987 appears once per organ, and the window is
        // expected to collapse them into one combo item.
        std::ofstream(tavu_.folder() / "TABDEF" / "GO_MUNICIPIO_ORGAO.XML")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MUNICIPIOS>\n"
               "  <MUNICIPIO CodMunicipio=\"0987\" Municipio=\"SANTA LUZIA\" codOrgao=\"01\" Orgao=\"PREFEITURA\"/>\n"
               "  <MUNICIPIO CodMunicipio=\"0987\" Municipio=\"SANTA LUZIA\" codOrgao=\"02\" Orgao=\"CÂMARA\"/>\n"
               "  <MUNICIPIO CodMunicipio=\"0988\" Municipio=\"SÃO BENTO\" codOrgao=\"01\" Orgao=\"PREFEITURA\"/>\n"
               "</MUNICIPIOS>\n";
    }
    // Flushes pending events, such as deferred deletions of closed windows, before the fixture
    // members are destroyed.
    void TearDown() override { settleEvents(); }

    void exec(const std::string& sql, const db::Params& params = {}) { tavu_.db().execute(sql, params); }
    // Renders each row as its columns joined by "|" plus a newline. Rows (1,10) and (2,21) give
    // "1|10\n2|21\n", and an empty result gives "".
    std::string stored(const std::string& sql) {
        const db::DataSet rows = tavu_.db().query(sql);
        std::string out;
        for (const db::Row r : rows) {
            for (std::size_t c = 0; c < rows.columns().size(); ++c) out += (c ? "|" : "") + r[c].asString();
            out += "\n";
        }
        return out;
    }

    // Shows a non-modal window over the fixture's data module and settles events so its initial
    // load is done. The caller owns it, and it closes when the pointer is released.
    std::unique_ptr<TFrmConfig> openWindow() {
        auto window = std::make_unique<TFrmConfig>(dm_);
        window->show();
        settleEvents();
        return window;
    }

    // Types text into a grid's cell as the user does: the cell's editor, then Enter.
    static void typeInto(QTableView* grid, int row, int column, const QString& text) {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setCurrentIndex(index);
        // edit() opens the column's delegate editor, and settling lets it appear. The helper
        // assumes that editor is a QLineEdit child of the viewport.
        grid->edit(index);
        settleEvents();
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        // ASSERT_NE here only returns from this void helper; the calling test keeps running.
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        // Enter commits the editor's text to the model, which is what makes the window save the
        // cell.
        pressKey(editor, Qt::Key_Return);
    }

    // "&Inserir" and the form filled for a person of the given type (its index in the list),
    // all but CRC and OAB.
    static void preencheResponsavel(TFrmConfig& window, int tipo, const char* nome) {
        // Fields stay disabled until Inserir is clicked, so this must come first.
        window.findChild<QPushButton*>("btnInserir")->click();
        settleEvents();
        window.findChild<QComboBox*>("cbTipoResp")->setCurrentIndex(tipo);
        for (auto [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"edCPF", "123.456.789-00"}, {"edNome", nome}, {"edCargo", "CONTADORA"},
                 {"edEmail", "ana@go.gov.br"}, {"edEndereco", "RUA 1"}, {"edNumero", "10"}, {"edBairro", "CENTRO"},
                 {"edCEP", "75000-000"}, {"edMunicipio", "SANTA LUZIA"}, {"edDDD", "62"}, {"edFone", "3333-0000"}}) {
            auto* edit = window.findChild<QLineEdit*>(name);
            edit->setText(text);
            // setText does not emit textEdited, which Qt emits only for user edits. Emitting it by
            // hand runs whatever the window connected to typing.
            emit edit->textEdited(text);
        }
        window.findChild<QDateEdit*>("edDataInicio")->setDate(QDate(2017, 1, 1));
        window.findChild<QDateEdit*>("edDataFim")->setDate(QDate(2020, 12, 31));
        // Index 5 is saved as escolaridade 6, and provimento index 0 as "1 - Efetivo Cargo", as
        // the saving test below checks.
        window.findChild<QComboBox*>("cbEscolaridade")->setCurrentIndex(5);
        window.findChild<QComboBox*>("cbProvimento")->setCurrentIndex(0);
        window.findChild<QComboBox*>("cbEstado")->setCurrentIndex(8);  // GO
    }

    // Captures every message the code under test shows; tests read shown.size() and each entry's
    // text.
    test::RecordingMessenger messenger_;
    test::TavuInstallation tavu_;
    db::TDM dm_;
};

// click() on a modal window blocks in its event loop until the window closes. The checks therefore
// run in a zero-delay timer that fires inside that loop, then press Escape so click() can return.
TEST_F(FrmConfigTest, OpensFromTheMainWindowAsAModalWindowWithItsSixTabs) {
    Session session;
    ShellWindows windows;
    windows.configuracoes = [this](QWidget* parent) { abreConfiguracoes(dm_, parent); };
    TFrmPrincipalORDIXGO principal(session, windows);
    principal.show();
    settleEvents();

    QPointer<TFrmConfig> seen;
    std::vector<QString> tabs;
    QString title;
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<TFrmConfig*>(QApplication::activeModalWidget());
        // With no TFrmConfig as the active modal widget, seen stays null and the title and tab
        // expectations fail.
        if (!seen) return;
        settleEvents();
        tabs = tabCaptions(seen->findChild<QTabWidget*>("pcConfig"));
        title = seen->findChild<QLabel*>("lblTitulo")->text();
        pressKey(seen, Qt::Key_Escape);
    });
    principal.findChild<QPushButton*>("btnConfiguracoes")->click();
    settleEvents();

    EXPECT_EQ(title, QString::fromUtf8("   CONFIGURAÇÕES"));
    EXPECT_EQ(tabs, (std::vector<QString>{QString::fromUtf8("Geral"), QString::fromUtf8("Receita de Dedução"),
                                          QString::fromUtf8("Tipo de Extra-Orçamentária"),
                                          QString::fromUtf8("Responsáveis"), QString::fromUtf8("Restos à Pagar"),
                                          QString::fromUtf8("Liquidação de Restos Processados")}));
    // QPointer clears itself when its object is deleted, so null here means closing also destroyed
    // the window.
    EXPECT_TRUE(seen.isNull());  // destroyed once closed
    EXPECT_TRUE(messenger_.shown.empty());
}

TEST_F(FrmConfigTest, CodesTypedInTheGridsAndChosenWithF3AreSaved) {
    auto window = openWindow();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Configurações"));
    auto* ug = window->findChild<QTableView*>("grdUg");
    auto* unidades = window->findChild<QTableView*>("grdUniExec");
    ASSERT_EQ(ug->model()->rowCount(), 2);
    EXPECT_EQ(ug->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Cod.NORVA");
    // The entities come by name: the council first, with its unit.
    EXPECT_EQ(ug->model()->index(0, 1).data().toString(), "CAMARA");
    ASSERT_EQ(unidades->model()->rowCount(), 1);

    // Row 0 is CAMARA (entity 2), so 21 is stored for entity 2 while entity 1 keeps 10.
    typeInto(ug, 0, 2, "21");
    EXPECT_EQ(stored("select empresa, codaudesp from tabempresa order by 1"), "1|10\n2|21\n");
    // Typing 10, a code entity 1 already holds, is refused with one message, and the cell reverts
    // to 21.
    typeInto(ug, 0, 2, "10");  // the prefeitura's
    EXPECT_EQ(messenger_.shown.size(), 1u);
    EXPECT_EQ(ug->model()->index(0, 2).data().toString(), "21");

    std::vector<std::string> listas;
    // Replaces the list dialog: it records which list was requested and always answers "3".
    window->setPicker([&listas](QWidget*, const std::string& lista) -> std::optional<std::string> {
        listas.push_back(lista);
        return std::string("3");
    });
    unidades->setFocus();
    unidades->setCurrentIndex(unidades->model()->index(0, 0));
    // F3 on the unit grid asks for list "04", then writes the answer into tabunidade.codtce and
    // into column 3 of the grid.
    pressKey(unidades, Qt::Key_F3);
    EXPECT_EQ(listas, (std::vector<std::string>{"04"}));
    EXPECT_EQ(stored("select codlo, codtce from tabunidade"), "0101001|3\n");
    EXPECT_EQ(unidades->model()->index(0, 3).data().toString(), "3");

    // Moving to the prefeitura shows its units: none.
    ug->setCurrentIndex(ug->model()->index(1, 0));
    settleEvents();
    EXPECT_EQ(unidades->model()->rowCount(), 0);
}

TEST_F(FrmConfigTest, TheMunicipalityChosenIsSavedWhenTheWindowCloses) {
    auto window = openWindow();
    auto* municipio = window->findChild<QComboBox*>("cbMunicipio");
    ASSERT_EQ(municipio->count(), 2);  // one item per municipality, not per organ
    EXPECT_EQ(municipio->currentText(), "SANTA LUZIA");
    municipio->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it to stand for the user's
    // choice.
    emit municipio->activated(1);
    // The choice is written only on close: afterwards cadcli holds 0988, the second item's code.
    window->findChild<QPushButton*>("btnSair")->click();
    settleEvents();
    EXPECT_EQ(stored("select cod_munic from cadcli"), "0988\n");
}

TEST_F(FrmConfigTest, ConfigurarAutomaticoTwiceGivesEachAccountItsOwnSubtypeOnce) {
    // The prefeitura's consignations, each with a commitment on an expense line of its own.
    std::int64_t n = 0;
    // For each n from 1 to 6: extra n with its own balco_tce, desdis ficha 100+n pointing to it
    // through ficha_extra, and a despes commitment of 10 on that ficha. For example, n=1 gives
    // extra 1, ficha 101 and pkemp 101.
    for (const char* balco : {"218810101", "218810102", "218810104", "218810108", "218810199", "218810103"}) {
        ++n;
        exec("insert into extra (empresa, extra, balco, balco_tce) values (1, ?, '218800', ?)", {n, std::string(balco)});
        exec("insert into desdis (ficha, empresa, poder, orgao, unidade, extra, ficha_extra) values (?, 1, '01', '01', "
             "'001', 'N', ?)",
             {100 + n, n});
        exec("insert into despes (pkemp, ficha, vadem) values (?, ?, 10)", {100 + n, 100 + n});
    }
    auto window = openWindow();
    auto* grid = window->findChild<QTableView*>("grdExtra");
    ASSERT_EQ(grid->model()->rowCount(), 6);
    // Columns are extra|tipo_tce|subtipo_tce|seq_tce; each of the six accounts carries a different
    // subtype.
    const std::string esperado =
        "1|01|002|001\n2|01|001|001\n3|01|003|001\n4|01|004|001\n5|01|005|000\n6|01|006|000\n";
    // Both runs must leave identical rows, so a second run gives no account a further subtype.
    for (int vez = 0; vez < 2; ++vez) {
        window->findChild<QPushButton*>("btnConfigurarAutomatico")->click();
        settleEvents();
        EXPECT_EQ(stored("select extra, tipo_tce, subtipo_tce, seq_tce from extra order by extra"), esperado);
        EXPECT_EQ(messenger_.shown.back().text, "Configuração Automática efetuada com sucesso!!!");
    }
    // Exactly one message per run, with no warnings in between.
    EXPECT_EQ(messenger_.shown.size(), 2u);
    // Row 5, column 5 shows "006", so the grid reloads after the run.
    EXPECT_EQ(grid->model()->index(5, 5).data().toString(), "006");
}

TEST_F(FrmConfigTest, AResponsiblePersonIsCheckedAndSavedFromTheForm) {
    auto window = openWindow();
    auto* paginas = window->findChild<QTabWidget*>("pcResponsaveis");
    // Index 1 is the list page; the form page, index 0, is shown only while inserting.
    EXPECT_EQ(paginas->currentIndex(), 1);  // the list
    auto* nome = window->findChild<QLineEdit*>("edNome");
    EXPECT_FALSE(nome->isEnabled());

    // Type index 3 is "4 - Contador", which requires CRC, so the first confirm is refused and
    // nothing is written.
    preencheResponsavel(*window, 3, "ANA D'ARC");  // 4 - Contador
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_TRUE(nome->isEnabled());
    EXPECT_FALSE(window->findChild<QLineEdit*>("edCodigo")->isEnabled());
    window->findChild<QCheckBox*>("chkRespLiq")->setChecked(true);

    window->findChild<QPushButton*>("btnConfirmar")->click();
    settleEvents();
    ASSERT_EQ(messenger_.shown.size(), 1u);
    EXPECT_EQ(messenger_.shown[0].text,
              "Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!");
    EXPECT_EQ(stored("select count(*) from responsaveis"), "0\n");

    auto* crc = window->findChild<QLineEdit*>("edCRC");
    crc->setText("GO-012345");
    emit crc->textEdited(crc->text());
    // Index 8 is saved as uf_crc GO, the same index the helper uses for estado.
    window->findChild<QComboBox*>("cbUFCRC")->setCurrentIndex(8);
    window->findChild<QPushButton*>("btnConfirmar")->click();
    settleEvents();
    EXPECT_EQ(messenger_.shown.back().text, "Registro gravado com Sucesso!!!");
    // codigo is 1 because entity 1 had no persons. resp_emp is N and resp_liq is S because only
    // chkRespLiq was checked.
    EXPECT_EQ(stored("select empresa, codigo, nome, tipo_resp, escolaridade, data_fim, provimento, estado, resp_emp, "
                     "resp_liq, uf_crc from responsaveis"),
              "1|1|ANA D'ARC|4 - Contador|6|31/12/2020|1 - Efetivo Cargo|GO|N|S|GO\n");
    // After saving, the window returns to the list and disables the form again.
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_FALSE(nome->isEnabled());
    EXPECT_EQ(window->findChild<QTableView*>("grdResp")->model()->rowCount(), 1);
}

TEST_F(FrmConfigTest, ANewPersonTakesTheEntitysHighestCodePlusOne) {
    // Codes 1, 2 and 7 exist, so the new persons get 8 and then 9: the highest code plus one, with
    // gaps such as 3 left unused.
    for (std::int64_t codigo : {1, 2, 7}) {
        exec("insert into responsaveis (empresa, codigo, nome) values (1, ?, ?)",
             {codigo, "P" + std::to_string(codigo)});
    }
    auto window = openWindow();
    for (const char* nome : {"ANA", "BIA"}) {
        preencheResponsavel(*window, 4, nome);  // 5 - Controle Interno
        window->findChild<QPushButton*>("btnConfirmar")->click();
        settleEvents();
        EXPECT_EQ(messenger_.shown.back().text, "Registro gravado com Sucesso!!!");
    }
    EXPECT_EQ(stored("select codigo, nome from responsaveis order by codigo"),
              "1|P1\n2|P2\n7|P7\n8|ANA\n9|BIA\n");
    EXPECT_EQ(window->findChild<QTableView*>("grdResp")->model()->rowCount(), 5);
}

}  // namespace
}  // namespace lurpa::ui
