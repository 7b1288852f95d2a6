/*
 * Drives the generation window through its named controls. Each test creates an installation with
 * the client and entities, opens the window over a data module, picks the kind, month, entity and
 * folder, clicks buttons and pumps events until the run ends. Generator functions defined here are
 * handed over with `setGeradores`: they write one-record files and pause on the atomics
 * `g_chegou`/`g_libera` or on a procedure that loops until a sequence changes, so a run can be
 * caught midway and cancelled, closed, destroyed or signalled. A recording messenger captures
 * every box. The last group runs every monthly generator over the demo installation.
 */
#include "export/ui/frm_gera_ordix.h"
#include "export/ui/frm_comparacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "app/ui/desktop_signals.h"
#include "app/ui/frm_principal_ordixgo.h"
#include "app/ui/header_band.h"
#include "db/paths.h"
#include "db/tdm.h"
#include "demo.h"
#include "export/engine/folder_lock.h"
#include "export/engine/last_generation.h"
#include "export/engine/test_layout.h"
#include "export/generator_table.h"
#include "reports/ui/pdf_file.h"
#include "support/recording_messenger.h"
#include "support/tavu_installation.h"
#include "support/temp_dir.h"
#include "support/ui/pdf_text.h"
#include "support/ui/qt_events.h"

namespace lurpa::ui {
namespace {

namespace fs = std::filesystem;
using test::settleEvents;

// The controls a run disables, by name.
const char* const kControlesDaGeracao[] = {"cbTipo", "cbMes", "cbEntidade", "edCaminho", "btnCaminho",
                                          "btnConfirmar", "btnSair", "btnImprimir"};

// Events until the condition holds. The deadline only keeps a hung run from hanging the suite.
template <typename Condition>
bool processEventsUntil(Condition done) {
    // The loop polls every 2 ms and keeps processing events, so queued signals from the run thread
    // reach the window while the test waits.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    settleEvents();
    // `done` is asked again after settling, so a deadline that expired just as the condition came
    // true still reports success.
    return done();
}

// The window over a data module, with the helpers every test needs.
class GenerationWindow {
public:
    explicit GenerationWindow(db::TDM& dm) : window_(std::make_unique<TFrmGeraOrdix>(dm)) {
        // The window is shown before any check, since visibility, focus and pop-up tests need a
        // visible window.
        window_->show();
        settleEvents();
    }

    TFrmGeraOrdix& operator*() { return *window_; }
    TFrmGeraOrdix* operator->() { return window_.get(); }
    // Resetting the pointer runs the window's destructor, possibly while a run is still working,
    // as the destruction test needs.
    void destroy() { window_.reset(); }

    template <typename T = QWidget>
    T* get(const char* name) {
        // A missing control records a failure that names it.
        auto* w = window_->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // An index of -1 leaves a combo box with no current item, which is how the refusal cases leave
    // a choice empty.
    void escolhe(int tipo, int mes, int entidade, const std::string& caminho) {
        get<QComboBox>("cbTipo")->setCurrentIndex(tipo);
        get<QComboBox>("cbMes")->setCurrentIndex(mes);
        get<QComboBox>("cbEntidade")->setCurrentIndex(entidade);
        get<QLineEdit>("edCaminho")->setText(QString::fromStdString(caminho));
    }
    void escolheEntidade(const QString& numero) {
        auto* combo = get<QComboBox>("cbEntidade");
        // The entity is picked by its "NNNN-" prefix because the list is ordered by name, not by
        // number.
        combo->setCurrentIndex(combo->findText(numero + "-", Qt::MatchStartsWith));
    }
    void click(const char* button) { get<QAbstractButton>(button)->click(); }
    bool waitForRun() {
        return processEventsUntil([this] { return !window_->running(); });
    }
    QString currentTab() { return get<QTabWidget>("pcGeracao")->currentWidget()->objectName(); }
    std::vector<bool> enabled() {
        std::vector<bool> out;
        // Values come in the order of `kControlesDaGeracao`, so two snapshots compare control by
        // control.
        for (const char* name : kControlesDaGeracao) out.push_back(get(name)->isEnabled());
        return out;
    }
    // This reads a column from either the tree widget (`lvArquivos`) or the table (`grdLog`),
    // whichever exists under that name. Any other name gives an empty list.
    QStringList column(const char* list, int column) {
        QStringList out;
        if (auto* tree = window_->findChild<QTreeWidget*>(list)) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(column);
        } else if (auto* grid = window_->findChild<QTableWidget*>(list)) {
            for (int i = 0; i < grid->rowCount(); ++i) out << grid->item(i, column)->text();
        }
        return out;
    }

private:
    std::unique_ptr<TFrmGeraOrdix> window_;
};

// ---- a small database: the choices, and runs over the tests' own generators ----

std::atomic<bool> g_chegou{false};
// The generator busy-waits on this while the test thread processes events, so it runs on another
// thread. That is why both flags are atomics.
std::atomic<bool> g_libera{false};

// Writes a line, then waits for the test before writing the next one.
void geradorQueEspera(exporter::Geracao& g) {
    g.arq.Criar_Arquivo(test::kLayoutDeTeste, "AAA.TXT");
    g.arq.grava(test::kRegistroDeTeste, {"a"});
    // After this point the first record is written and the file is open, which is the moment the
    // tests act on.
    g_chegou = true;
    while (!g_libera) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    g.arq.grava(test::kRegistroDeTeste, {"b"});
    g.arq.Fechar_Arquivo();
}

// Its query reads until the sequence changes (outside every transaction) or it is cancelled.
constexpr const char* kLeituraDemorada =
    "create procedure espera_liberacao returns (n integer) as begin "
    "  while (gen_id(g_libera, 0) = 0) do n = 0; "
    "  n = 1; suspend; "
    "end";

void geradorQueLeDevagar(exporter::Geracao& g) {
    g.arq.Criar_Arquivo(test::kLayoutDeTeste, "LLL.TXT");
    // The procedure returns its single row only after `g_libera` is set, so until then the run
    // sits inside this query.
    for (const db::Row r : g.db.SQL(db::Sql("select n from espera_liberacao")))
        g.arq.grava(test::kRegistroDeTeste, {r["N"].asString()});
    g.arq.Fechar_Arquivo();
}

void geradorComErro(exporter::Geracao& g) {
    g.arq.Criar_Arquivo(test::kLayoutDeTeste, "EEE.TXT");
    // Logging an "E" entry before writing makes the run finish with an error while the file is
    // still built.
    g.loga("M.EEE.0001", "Erro de teste", "E", "o problema", "a solução");
    g.arq.grava(test::kRegistroDeTeste, {"a"});
    g.arq.Fechar_Arquivo();
}

void geradorQueFalha(exporter::Geracao& g) {
    g.arq.Criar_Arquivo(test::kLayoutDeTeste, "FFF.TXT");
    // The exception is thrown after the file is opened. The window's handler shows it with the
    // prefix "Data ou Número Inválido." and the exception's own text.
    throw std::invalid_argument("não é número");
}

// The generator reads this when it runs, so two runs in one test can write different records.
std::string g_texto;

// One line holding g_texto.
void geradorDoTexto(exporter::Geracao& g) {
    g.arq.Criar_Arquivo(test::kLayoutDeTeste, "AAA.TXT");
    g.arq.grava(test::kRegistroDeTeste, {g_texto});
    g.arq.Fechar_Arquivo();
}

class GenerationWindowTest : public ::testing::Test {
protected:
    GenerationWindowTest() : dm_(tavu_.iniFile()) {
        // The flags are globals that outlive each test, so they start cleared every time.
        g_chegou = g_libera = false;
        fs::create_directories(saida_);
        tavu_.db().execute("insert into cadcli (mexer, est, cod_munic) values ('2018', 'GO', '52001')");
        tavu_.db().execute(
            "insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'prefeitura municipal', 1, 101)");
        tavu_.db().execute(
            "insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'câmara de vereadores', 2, 102)");
        // Entity 3 is marked incorporated and must not appear in the window's entity list.
        tavu_.db().execute(
            "insert into tabempresa (empresa, nome, tipo, codaudesp, incorporado) values (3, 'absorvida', 2, 103, 'S')");
        // Started after the inserts so the data module sees the client and entities.
        dm_.startUp();
    }

    // The file of remembered choices sits next to the ini file. Refused runs must leave it absent.
    fs::path lembradas() const { return exporter::arquivoUltimaGeracao(tavu_.iniFile()); }
    std::vector<std::string> textos() const {
        std::vector<std::string> out;
        for (const auto& box : messenger_.shown) out.push_back(box.text);
        return out;
    }

    test::TavuInstallation tavu_;
    const fs::path saida_ = tavu_.folder() / "saida";
    db::TDM dm_;
    test::RecordingMessenger messenger_;
};

TEST_F(GenerationWindowTest, ShowsTheEntitiesNotIncorporatedByNameAndStartsEmptyWithoutRememberedChoices) {
    GenerationWindow w(dm_);
    const auto* entidade = w.get<QComboBox>("cbEntidade");
    QStringList itens;
    for (int i = 0; i < entidade->count(); ++i) itens << entidade->itemText(i);
    // Only the two entities not incorporated appear, with upper-case names, ordered by name:
    // CÂMARA before PREFEITURA.
    EXPECT_EQ(itens, QStringList({"0002-CÂMARA DE VEREADORES", "0001-PREFEITURA MUNICIPAL"}));

    for (const char* combo : {"cbTipo", "cbMes", "cbEntidade"}) EXPECT_EQ(w.get<QComboBox>(combo)->currentIndex(), -1);
    EXPECT_FALSE(w.get("cbMes")->isEnabled());
    EXPECT_EQ(w.currentTab(), "tsGeracao");
    EXPECT_EQ(w.get<QLabel>("lblErros")->text(), "...");
    EXPECT_TRUE(w.get<QCheckBox>("chkZip")->isChecked());
    EXPECT_FALSE(w.get("btnCancelar")->isEnabled());
    EXPECT_EQ(w.get<QTreeWidget>("lvArquivos")->headerItem()->text(4), "Status");
    EXPECT_EQ(w.get<QTableWidget>("grdLog")->horizontalHeaderItem(1)->text(), "Descrição");
}

TEST_F(GenerationWindowTest, OpensWithTheRememberedChoicesAndTheMonthOnlyForKindsThatHaveOne) {
    struct Caso {
        int tipo;
        bool mesHabilitado;
    };
    // Kinds 1 and 2 have a month and kind 0 does not. Each case writes kind `c.tipo`, month index
    // 4, entity index 1 and a path, then opens a new window.
    for (const Caso c : {Caso{2, true}, Caso{1, true}, Caso{0, false}}) {
        exporter::gravaUltimaGeracao(lembradas(), {c.tipo, 4, 1, "/dados/txt/"});
        GenerationWindow w(dm_);
        EXPECT_EQ(w.get<QComboBox>("cbTipo")->currentIndex(), c.tipo);
        // Month index 4 is the fifth month, shown as "05 - MAIO". Entity index 1 is the second in
        // the name-sorted list, PREFEITURA.
        EXPECT_EQ(w.get<QComboBox>("cbMes")->currentText(), "05 - MAIO");
        EXPECT_EQ(w.get<QComboBox>("cbEntidade")->currentText(), "0001-PREFEITURA MUNICIPAL");
        EXPECT_EQ(w.get<QLineEdit>("edCaminho")->text(), "/dados/txt/");
        EXPECT_EQ(w.get("cbMes")->isEnabled(), c.mesHabilitado) << c.tipo;
        // Moving to a kind with the opposite month rule: kind 0 goes to 1, and the others go to 0.
        w.get<QComboBox>("cbTipo")->setCurrentIndex(c.tipo == 0 ? 1 : 0);  // changing the kind
        EXPECT_EQ(w.get("cbMes")->isEnabled(), !c.mesHabilitado) << c.tipo;
    }
}

// `foco` is the object name the window must leave focused, and `mensagem` the exact text of the
// single box.
struct RecusaCase {
    const char* name;
    int tipo, mes, entidade;
    const char* caminho;  // "saida" is the test's folder, "nao_existe" a missing one beside it
    const char* mensagem;
    const char* foco;
};

class ConfirmRefusalTest : public GenerationWindowTest, public ::testing::WithParamInterface<RecusaCase> {};

TEST_P(ConfirmRefusalTest, ShowsTheMessageFocusesTheFieldAndDoesNothingElse) {
    const RecusaCase& c = GetParam();
    GenerationWindow w(dm_);
    // Only these two names are resolved under the installation folder. Any other text, blanks
    // included, reaches the path field as typed.
    const std::string caminho = std::string(c.caminho) == "saida" || std::string(c.caminho) == "nao_existe"
                                    ? db::utf8FromPath(tavu_.folder() / c.caminho)
                                    : c.caminho;
    w.escolhe(c.tipo, c.mes, c.entidade, caminho);
    // The snapshot lets the test show that a refused confirmation changes no enabled state.
    const std::vector<bool> antes = w.enabled();
    w.click("btnConfirmar");

    ASSERT_EQ(messenger_.shown.size(), 1u);
    EXPECT_EQ(messenger_.shown[0].text, c.mensagem);
    EXPECT_EQ(messenger_.shown[0].kind, MsgKind::Plain);
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_EQ(w->focusWidget()->objectName(), c.foco);
    EXPECT_FALSE(w->running());
    EXPECT_EQ(w.enabled(), antes);
    // A refused run must not write the remembered choices.
    EXPECT_FALSE(fs::exists(lembradas()));
}

// Each case fills every earlier check so only the named one fails. "FolhaSemMes" has an entity and
// a path, yet the missing month is reported. "CaminhoEmBranco" shows that spaces alone count as a
// blank path.
INSTANTIATE_TEST_SUITE_P(
    EmOrdem, ConfirmRefusalTest,
    ::testing::Values(
        RecusaCase{"NadaEscolhido", -1, -1, -1, "", "Informe o \"Tipo de Geração\"!!!", "cbTipo"},
        RecusaCase{"MensalSemMes", 1, -1, -1, "", "Informe o \"Mês de Referência\"!!!", "cbMes"},
        RecusaCase{"FolhaSemMes", 2, -1, 1, "saida", "Informe o \"Mês de Referência\"!!!", "cbMes"},
        RecusaCase{"LoaSemEntidade", 0, -1, -1, "", "Informe a Entidade!!!", "cbEntidade"},
        RecusaCase{"CaminhoEmBranco", 0, -1, 1, "   ", "Informe o caminho de Geração dos Arquivos!!!", "edCaminho"},
        RecusaCase{"CaminhoInexistente", 1, 2, 0, "nao_existe", "Caminho selecionado não é válido!!!", "edCaminho"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenerationWindowTest, CancelStopsTheRunSilentlyAndRestoresEveryControl) {
    GenerationWindow w(dm_);
    w->setGeradores({{"AAA", &geradorQueEspera, &test::kLayoutDeTeste}});
    // Kind 1 with month index 2 and entity index 1 is the March run of entity 1, which is why the
    // archive would be named "_1_03".
    w.escolhe(1, 2, 1, db::utf8FromPath(saida_));
    const std::vector<bool> antes = w.enabled();
    w.click("btnConfirmar");

    // While the run works, only "Cancelar" is enabled among the choices and buttons.
    EXPECT_TRUE(w->running());
    EXPECT_EQ(w.enabled(), std::vector<bool>(std::size(kControlesDaGeracao), false));
    EXPECT_TRUE(w.get("btnCancelar")->isEnabled());
    // Without waiting for the first record, the cancel could land before the file exists and the
    // removal would not be exercised.
    ASSERT_TRUE(processEventsUntil([] { return g_chegou.load(); }));

    w.click("btnCancelar");
    // The cancellation box appears at the click itself, while the generator is still held on
    // `g_libera`.
    EXPECT_EQ(textos(), std::vector<std::string>{"Operação Cancelada pelo Usuário!!!"});
    // The generator is released only now. The run can end only after it returns, and that ending
    // must add no further box.
    g_libera = true;
    ASSERT_TRUE(w.waitForRun());

    EXPECT_EQ(textos(), std::vector<std::string>{"Operação Cancelada pelo Usuário!!!"});  // no final message
    EXPECT_EQ(w.enabled(), antes);
    EXPECT_FALSE(w.get("btnCancelar")->isEnabled());
    EXPECT_EQ(w.column("lvArquivos", 0), QStringList{"AAA.TXT"});
    // The line-count column stays empty for a file that was cut short.
    EXPECT_EQ(w.column("lvArquivos", 1), QStringList{""});
    EXPECT_EQ(w.column("lvArquivos", 4), QStringList{"REMOVIDO: GERAÇÃO CANCELADA"});
    EXPECT_FALSE(fs::exists(saida_ / "AAA.TXT"));  // the file cut short is no part of a delivery
    EXPECT_FALSE(fs::exists(saida_ / "NORVA_MENSAL_1_03.zip"));
}

class SlowQueryTest : public GenerationWindowTest {
protected:
    SlowQueryTest() {
        // The sequence and the procedure are created for each test, since every test has a fresh
        // installation.
        tavu_.db().execute("create sequence g_libera");
        tavu_.db().execute(kLeituraDemorada);
    }
    // A query left waiting would hang the data module.
    ~SlowQueryTest() override { tavu_.db().execute("set generator g_libera to 1"); }

    // Starts the run and waits until the window shows the query reading.
    void iniciaLeitura(GenerationWindow& w) {
        w->setGeradores({{"LLL", &geradorQueLeDevagar, &test::kLayoutDeTeste}});
        w.escolhe(1, 2, 1, db::utf8FromPath(saida_));
        w.click("btnConfirmar");
        auto* parcial = w.get<QProgressBar>("pbParcial");
        auto* registro = w.get<QLabel>("lblRegistroAtual");
        // The bar is busy during the run's checks too, before the file's own query starts.
        ASSERT_TRUE(processEventsUntil([&] { return parcial->maximum() == 0 && registro->text().contains("LLL.TXT"); }))
            << "the bar must be busy reading the file";
        EXPECT_EQ(w.get<QLabel>("lblRegistroAtual")->text(), "Lendo os dados do arquivo \"LLL.TXT\"...");
        EXPECT_EQ(w.get<QLabel>("lblArquivoAtual")->text(), "Gerando o Arquivo \"LLL.TXT\" ");
        EXPECT_TRUE(kTempo.match(w.get<QLabel>("lblTempo")->text()).hasMatch()) << w.get<QLabel>("lblTempo")->text().toStdString();
    }

    // Hours are unbounded, while minutes and seconds must be two digits from 00 to 59.
    const QRegularExpression kTempo{"^Tempo decorrido: [0-9]+:[0-5][0-9]:[0-5][0-9]$"};
};

// The query reads until it is cancelled: the engine's loop is kept short.
TEST_F(SlowQueryTest, AQueryShowsABusyBarAndWhatItReadsAndCancelInterruptsIt) {
    GenerationWindow w(dm_);
    iniciaLeitura(w);
    w.click("btnCancelar");  // the query is interrupted: the run ends without its release
    ASSERT_TRUE(w.waitForRun());
    EXPECT_EQ(textos(), std::vector<std::string>{"Operação Cancelada pelo Usuário!!!"});
    EXPECT_EQ(w.get<QLabel>("lblArquivoAtual")->text(), "Operação Cancelada pelo Usuário!!!");
    EXPECT_EQ(w.get<QLabel>("lblRegistroAtual")->text(), "Registro Atual");
    // A non-zero maximum shows the bar has left its busy state after the cancellation.
    EXPECT_NE(w.get<QProgressBar>("pbParcial")->maximum(), 0);
    EXPECT_FALSE(fs::exists(saida_ / "NORVA_MENSAL_1_03.zip"));
}

TEST_F(GenerationWindowTest, AfterARunThePanesShowHowItEndedAndTheTimeItTook) {
    GenerationWindow w(dm_);
    w->setGeradores({{"EEE", &geradorComErro, &test::kLayoutDeTeste}});
    w.escolhe(1, 2, 1, db::utf8FromPath(saida_));
    w.click("btnConfirmar");
    ASSERT_TRUE(w.waitForRun());
    EXPECT_EQ(w.get<QLabel>("lblArquivoAtual")->text(), "Arquivos gerados com Erro!!!");
    EXPECT_EQ(w.get<QLabel>("lblRegistroAtual")->text(), "Registro Atual");
    auto* parcial = w.get<QProgressBar>("pbParcial");
    // The bar ends full, and the non-zero maximum rules out a bar still busy at 0/0.
    EXPECT_EQ(parcial->value(), parcial->maximum());
    EXPECT_GT(parcial->maximum(), 0);
    // The run is short, so the elapsed time must stay under one minute.
    EXPECT_TRUE(QRegularExpression("^Tempo decorrido: 0:00:[0-5][0-9]$")
                    .match(w.get<QLabel>("lblTempo")->text()).hasMatch())
        << w.get<QLabel>("lblTempo")->text().toStdString();
}

TEST_F(GenerationWindowTest, ARunThatReplacedAnEarlierDeliveryOffersTheComparisonWithIt) {
    GenerationWindow w(dm_);
    w->setGeradores({{"AAA", &geradorDoTexto, &test::kLayoutDeTeste}});
    w.escolhe(1, 2, 1, db::utf8FromPath(saida_));
    g_texto = "a";
    w.click("btnConfirmar");
    ASSERT_TRUE(w.waitForRun());
    // The first run into an empty folder has nothing to compare with.
    EXPECT_FALSE(w.get("btnComparar")->isVisible());

    g_texto = "b";
    // The second run writes "b" into the same folder, replacing the "a" of the first.
    w.click("btnConfirmar");
    ASSERT_TRUE(w.waitForRun());
    EXPECT_TRUE(w.get("btnComparar")->isVisible());
    EXPECT_EQ(w.get<QPushButton>("btnComparar")->text(), "Comparar com a geração anterior");
    // The record type "10", the text and the sequence "000001" show that only the text changed
    // between the two runs.
    EXPECT_EQ(comparacaoComAnterior(saida_, {"AAA.TXT"}).toStdString(),
              "AAA.TXT: 1 registro alterado\n"
              "1 arquivo comparado: 0 iguais, 1 alterado.\n"
              "\n"
              "AAA.TXT\n"
              "  registro 10 alterado na linha 1\n"
              "    Linha: \"10a 000001\" → \"10b 000001\"\n");
}

void geradorSemErros(exporter::Geracao& g) {
    g.arq.Criar_Arquivo(test::kLayoutDeTeste, "OOO.TXT");
    g.arq.grava(test::kRegistroDeTeste, {"a"});
    g.arq.Fechar_Arquivo();
}

// The final box waits for its OK longer than the run took, while the window's events go on.
class SlowOkMessenger final : public Messenger {
public:
    // It installs itself as the process's messenger and restores the previous one when destroyed.
    // In its test it is declared after the window, so it is destroyed first.
    SlowOkMessenger() : antes_(messenger()) { setMessenger(this); }
    ~SlowOkMessenger() override { setMessenger(&antes_); }
    MsgAnswer show(const MessageBox& box) override {
        textos.push_back(box.text);
        mostrada = true;
        // The 2.2 s wait is longer than the run. A clock that stopped only when the box was
        // answered would read 0:00:02, not the expected 0:00:00.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
        return MsgAnswer::Ok;
    }
    // This is written on the thread that shows the box and read only after `waitForRun`.
    // `mostrada` is the atomic the test polls meanwhile.
    std::vector<std::string> textos;  // read once the run is over
    std::atomic<bool> mostrada{false};

private:
    Messenger& antes_;
};

TEST_F(GenerationWindowTest, TheClockStopsWhenTheFilesAreWrittenNotWhenTheFinalBoxIsAnswered) {
    GenerationWindow w(dm_);
    w->setGeradores({{"OOO", &geradorSemErros, &test::kLayoutDeTeste}});
    w.escolhe(1, 2, 1, db::utf8FromPath(saida_));
    // Without the archive, the run's only work is writing the file, which keeps it well under one
    // second.
    w.get<QCheckBox>("chkZip")->setChecked(false);
    SlowOkMessenger devagar;
    w.click("btnConfirmar");
    ASSERT_TRUE(processEventsUntil([&] { return devagar.mostrada.load(); }));
    EXPECT_EQ(w.get<QLabel>("lblArquivoAtual")->text(), "Arquivos gerados.");  // while the box waits
    ASSERT_TRUE(w.waitForRun());
    EXPECT_EQ(devagar.textos, std::vector<std::string>{"Arquivos gerados com Sucesso!!!"});
    EXPECT_EQ(w.get<QLabel>("lblTempo")->text(), "Tempo decorrido: 0:00:00");
    EXPECT_EQ(w.column("lvArquivos", 4), QStringList{"Com Sucesso"});
}

TEST_F(GenerationWindowTest, AFailureReachesTheExceptionHandlerAfterTheControlsAreRestored) {
    GenerationWindow w(dm_);
    w->setGeradores({{"FFF", &geradorQueFalha, &test::kLayoutDeTeste}});
    // Entity index 0 here is 0002-CÂMARA, the first in the name-sorted list.
    w.escolhe(0, -1, 0, db::utf8FromPath(saida_));  // LOA: the month stays disabled
    const std::vector<bool> antes = w.enabled();
    w.click("btnConfirmar");
    ASSERT_TRUE(w.waitForRun());

    ASSERT_EQ(messenger_.shown.size(), 1u);
    // `rfind` at position 0 returning 0 means the text starts with that prefix.
    EXPECT_EQ(messenger_.shown[0].text.rfind("Data ou Número Inválido.", 0), 0u) << messenger_.shown[0].text;
    EXPECT_NE(messenger_.shown[0].text.find("não é número"), std::string::npos);
    EXPECT_EQ(w.enabled(), antes);
    EXPECT_FALSE(w.get("cbMes")->isEnabled());
    EXPECT_EQ(w.currentTab(), "tsGeracao");
}

const MessageBox kPerguntaDeSaida{"Atenção",
                                  "A geração dos arquivos está em andamento.\rDeseja cancelá-la e sair?",
                                  MsgKind::Confirmation, MsgButtons::YesNo};

// The `ASSERT_EQ` ends only this helper on failure, and the calling test goes on.
void esperaPergunta(const std::vector<MessageBox>& shown, std::size_t n) {
    ASSERT_EQ(shown.size(), n);
    for (const MessageBox& box : shown) {
        EXPECT_EQ(box.title, kPerguntaDeSaida.title);
        EXPECT_EQ(box.text, kPerguntaDeSaida.text);
        EXPECT_EQ(box.kind, kPerguntaDeSaida.kind);
        EXPECT_EQ(box.buttons, kPerguntaDeSaida.buttons);
    }
}

TEST_F(GenerationWindowTest, ClosingTheWindowWhileItRunsAsksAndCancelsOnlyOnYes) {
    GenerationWindow w(dm_);
    w->setGeradores({{"AAA", &geradorQueEspera, &test::kLayoutDeTeste}});
    w.escolhe(1, 2, 1, db::utf8FromPath(saida_));
    const std::vector<bool> antes = w.enabled();
    w.click("btnConfirmar");
    ASSERT_TRUE(processEventsUntil([] { return g_chegou.load(); }));

    // Answering "No" must leave the window open and the run working.
    messenger_.answers = {MsgAnswer::No};
    w->close();
    esperaPergunta(messenger_.shown, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->running());

    messenger_.answers = {MsgAnswer::Yes};
    // Without the release, the window would wait forever for a generator held on `g_libera`.
    QTimer::singleShot(0, [] { g_libera = true; });  // once the window waits for the run
    w->close();
    esperaPergunta(messenger_.shown, 2);  // no final message
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->running());
    EXPECT_EQ(w.enabled(), antes);
    // The file cut short is removed, as with a cancellation from the button.
    EXPECT_FALSE(fs::exists(saida_ / "AAA.TXT"));
    EXPECT_FALSE(fs::exists(saida_ / "NORVA_MENSAL_1_03.zip"));
}

TEST_F(GenerationWindowTest, DestroyingTheWindowWhileItRunsStopsTheRunFirst) {
    GenerationWindow w(dm_);
    w->setGeradores({{"AAA", &geradorQueEspera, &test::kLayoutDeTeste}});
    w.escolhe(1, 2, 1, db::utf8FromPath(saida_));
    w.click("btnConfirmar");
    ASSERT_TRUE(processEventsUntil([] { return g_chegou.load(); }));

    QTimer::singleShot(0, [] { g_libera = true; });  // once the window waits for the run
    // Destroying the window asks nothing and shows no box, yet it still removes the unfinished
    // file.
    w.destroy();  // the program ends
    EXPECT_TRUE(messenger_.shown.empty());
    EXPECT_FALSE(fs::exists(saida_ / "AAA.TXT"));
}

class FakeSession final : public DesktopSession {
public:
    void startUp() override {}
    // These are fixed answers so the main window can start without a real session.
    std::string exercicio() override { return "2018"; }
    std::string caption() override { return "LURPA GO"; }
};

// Every way out of the generation window that the main window offers, during a run.
TEST_F(GenerationWindowTest, LeavingFromTheMainWindowDuringARunAsksFirst) {
    FakeSession session;
    ShellWindows windows;
    windows.gerarTxt = [this] {
        auto* w = new TFrmGeraOrdix(dm_);
        w->setGeradores({{"AAA", &geradorQueEspera, &test::kLayoutDeTeste}});
        return w;
    };
    // A second kind of child window, so clicking "Anexos" tries to replace the generation window.
    windows.anexos = [] { return new QWidget; };
    TFrmPrincipalORDIXGO principal(session, windows);
    principal.show();
    settleEvents();
    const auto click = [&](const char* name) {
        principal.findChild<QAbstractButton*>(name)->click();
        settleEvents();
    };
    click("btnGerarTXT");
    // The `QPointer` becomes null when the window is deleted, and the check after the "Yes" relies
    // on that.
    QPointer<TFrmGeraOrdix> geracao = qobject_cast<TFrmGeraOrdix*>(principal.childWindow());
    ASSERT_TRUE(geracao);
    geracao->findChild<QComboBox*>("cbTipo")->setCurrentIndex(1);
    geracao->findChild<QComboBox*>("cbMes")->setCurrentIndex(2);
    geracao->findChild<QComboBox*>("cbEntidade")->setCurrentIndex(1);
    geracao->findChild<QLineEdit*>("edCaminho")->setText(QString::fromStdString(db::utf8FromPath(saida_)));
    geracao->findChild<QAbstractButton*>("btnConfirmar")->click();
    ASSERT_TRUE(processEventsUntil([] { return g_chegou.load(); }));

    // "No" keeps the run and the window, whichever way was tried.
    messenger_.answers = {MsgAnswer::No, MsgAnswer::No, MsgAnswer::No};
    click("btnAnexos");
    principal.findChild<HeaderBand*>()->sairButton()->click();
    principal.close();
    esperaPergunta(messenger_.shown, 3);
    ASSERT_TRUE(geracao);
    EXPECT_EQ(principal.childWindow(), geracao.data());
    EXPECT_TRUE(geracao->running());
    EXPECT_TRUE(principal.isVisible());

    // "Yes" cancels the run, and the new window replaces it.
    messenger_.answers = {MsgAnswer::Yes};
    QTimer::singleShot(0, [] { g_libera = true; });
    // Reopening the generation window is itself a way out. With "Yes" the running window is
    // cancelled and deleted, and a new one takes its place.
    click("btnGerarTXT");
    esperaPergunta(messenger_.shown, 4);
    EXPECT_FALSE(geracao);
    ASSERT_NE(principal.childWindow(), nullptr);
    EXPECT_FALSE(qobject_cast<TFrmGeraOrdix*>(principal.childWindow())->running());
    EXPECT_FALSE(fs::exists(saida_ / "AAA.TXT"));
}

// The desktop program wired as runDesktop wires it, a run reading slowly, and the signal sent
// to the process: the run is cancelled as its cancel does, and the program ends. It runs in a
// process of its own, where the signal reaches whichever thread does not block it; it exits
// 130 when everything ended as it should, and otherwise says what did not.
[[noreturn]] void sinalDuranteUmaExecucao(platform::PedidoDeFim pedido) {
    // Only threads started after the signals' piece leave the signals to it.
    if (std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator{}) != 1) {
        // `_Exit` ends the child at once, without destructors or test teardown, so only the exit
        // code reports.
        std::fprintf(stderr, "threads before the signals' piece: the test cannot tell\n");
        std::_Exit(1);
    }
    cli::Interrupcao sinais;
    std::string falha;
    {
        // The installation, data module and windows live in this block and are destroyed before
        // the signal flag is read and the process exits.
        test::TavuInstallation tavu;
        const fs::path saida = tavu.folder() / "saida";
        fs::create_directories(saida);
        tavu.db().execute("insert into cadcli (mexer, est, cod_munic) values ('2018', 'GO', '52001')");
        tavu.db().execute("insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'prefeitura', 1, 101)");
        tavu.db().execute("create sequence g_libera");
        tavu.db().execute(kLeituraDemorada);
        db::TDM dm(tavu.iniFile());
        dm.startUp();
        test::RecordingMessenger messenger;
        FakeSession session;
        ShellWindows windows;
        windows.gerarTxt = [&dm] {
            auto* w = new TFrmGeraOrdix(dm);
            w->setGeradores({{"LLL", &geradorQueLeDevagar, &test::kLayoutDeTeste}});
            return w;
        };
        TFrmPrincipalORDIXGO principal(session, windows);
        const FimPorSinal fimPorSinal(sinais, principal);
        principal.show();
        settleEvents();
        principal.findChild<QAbstractButton*>("btnGerarTXT")->click();
        settleEvents();
        auto* geracao = qobject_cast<TFrmGeraOrdix*>(principal.childWindow());
        geracao->findChild<QComboBox*>("cbTipo")->setCurrentIndex(1);
        geracao->findChild<QComboBox*>("cbMes")->setCurrentIndex(2);
        // This installation has a single entity, so index 0 is entity 1. Month index 2 makes the
        // archive that must not exist "_1_03".
        geracao->findChild<QComboBox*>("cbEntidade")->setCurrentIndex(0);
        geracao->findChild<QLineEdit*>("edCaminho")->setText(QString::fromStdString(db::utf8FromPath(saida)));
        geracao->findChild<QAbstractButton*>("btnConfirmar")->click();
        // Its file is created: its query reads until it is cancelled.
        if (!processEventsUntil([&] { return fs::exists(saida / "LLL.TXT"); })) falha += "the run did not start; ";

        // The timer ends the event loop after one minute and records why.
        QTimer limite;  // a program that ignores the signal fails the test instead of hanging it
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [&falha] {
            falha += "the program did not end; ";
            QCoreApplication::exit();
        });
        limite.start(std::chrono::minutes(1));
        platform::pedeFim(pedido);
        QApplication::exec();  // until the main window closes
        if (principal.isVisible() || principal.childWindow()) falha += "the windows are still there; ";
        if (!messenger.shown.empty()) falha += "a box was shown: " + messenger.shown[0].text + "; ";
        if (fs::exists(saida / "NORVA_MENSAL_1_03.zip")) falha += "an archive was made; ";
        // Obtaining the lock shows the cancelled run released the output folder.
        if (!exporter::FolderLock(saida).obtido()) falha += "the folder is still locked; ";
        // Setting the sequence ends the procedure's loop in case a query is still running.
        tavu.db().execute("set generator g_libera to 1");  // a query left reading would hang the engine
    }
    if (!sinais.interrompido()) falha += "the signal was not taken; ";
    if (!falha.empty()) {
        std::fprintf(stderr, "%s\n", falha.c_str());
        std::_Exit(1);
    }
    std::_Exit(cli::kSaidaInterrompida);
}

TEST(FimPorSinalDeathTest, SigtermOrSigintDuringARunCancelsItAndEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no thread of other tests
    // Both kinds of end request are tried, each in its own child process. The trace labels a
    // failure with the request's number.
    for (auto pedido : {platform::PedidoDeFim::Termino, platform::PedidoDeFim::Interrupcao}) {
        SCOPED_TRACE(static_cast<int>(pedido));
        // The empty pattern accepts any standard error output, so only the exit code decides.
        EXPECT_EXIT(sinalDuranteUmaExecucao(pedido), ::testing::ExitedWithCode(cli::kSaidaInterrompida), "");
    }
}

TEST_F(GenerationWindowTest, ThePrintedLogNamesTheRunThatProducedItNotTheCurrentChoices) {
    GenerationWindow w(dm_);
    w->setGeradores({{"EEE", &geradorComErro, &test::kLayoutDeTeste}});
    // This run is March (month index 2) for PREFEITURA (entity index 1).
    w.escolhe(1, 2, 1, db::utf8FromPath(saida_));
    w.click("btnConfirmar");
    ASSERT_TRUE(w.waitForRun());
    // Month index 10 is NOVEMBRO and entity index 0 is CÂMARA. Neither may appear in the report of
    // the earlier run.
    w.escolhe(1, 10, 0, db::utf8FromPath(saida_));  // other choices after the run

    const fs::path pdf = saida_ / "erros.pdf";
    reports::ui::writePdfFile(w->relatorioDeErros(), pdf);
    const std::string texto = test::pdfText(pdf);
    EXPECT_NE(texto.find("0001-PREFEITURA MUNICIPAL"), std::string::npos) << texto;
    EXPECT_NE(texto.find("03 - MARÇO"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("CÂMARA"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("NOVEMBRO"), std::string::npos) << texto;
    EXPECT_NE(texto.find("M.EEE.0001"), std::string::npos) << texto;
}

TEST_F(GenerationWindowTest, SairClosesTheWindowWhenNoRunWorks) {
    GenerationWindow w(dm_);
    // No run is working, so "Sair" closes without asking.
    w.click("btnSair");
    EXPECT_FALSE(w->isVisible());
}

// Esc is "Sair", but on an open drop-down list it closes the list only and the choices stay;
// tried in the main window, where the program opens the generation window.
TEST_F(GenerationWindowTest, EscClosesAnOpenDropDownOnlyAndOtherwiseTheWindow) {
    FakeSession session;
    ShellWindows windows;
    windows.gerarTxt = [this] { return new TFrmGeraOrdix(dm_); };
    TFrmPrincipalORDIXGO principal(session, windows);
    principal.show();
    settleEvents();
    principal.findChild<QAbstractButton*>("btnGerarTXT")->click();
    settleEvents();
    QPointer<QWidget> geracao = principal.childWindow();
    ASSERT_TRUE(geracao);
    // Each combo box is opened with a choice already made, to show that Esc does not undo it.
    for (const char* name : {"cbTipo", "cbMes"}) {
        auto* combo = geracao->findChild<QComboBox*>(name);
        combo->setCurrentIndex(1);
        combo->setFocus();
        combo->showPopup();
        settleEvents();
        QWidget* lista = QApplication::activePopupWidget();
        ASSERT_NE(lista, nullptr) << name;
        // Esc goes to the focused widget if there is one, and otherwise to the open list itself.
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : lista, Qt::Key_Escape);
        settleEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        ASSERT_TRUE(geracao) << name;
        EXPECT_EQ(combo->currentIndex(), 1) << name;
    }
    // With no list open, the same key closes the generation window, and the main window no longer
    // has a child.
    QTest::keyClick(geracao->findChild<QComboBox*>("cbMes"), Qt::Key_Escape);
    settleEvents();
    EXPECT_EQ(principal.childWindow(), nullptr);
}

// The folder picker lists the dates in Portuguese ("13/12/2026"), not the machine's "13 Dec".
TEST_F(GenerationWindowTest, TheFolderPickerShowsDatesInPortuguese) {
    // The subfolder gives the dialog at least one row whose date can be read.
    fs::create_directories(saida_ / "anterior");
    GenerationWindow w(dm_);
    w.get<QLineEdit>("edCaminho")->setText(QString::fromStdString(db::utf8FromPath(saida_)));
    QString data;
    // `click` blocks inside the modal dialog's own event loop, so this zero-delay timer runs while
    // the dialog is open and must close it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* lista = dialog->findChild<QTreeView*>();
        ASSERT_NE(lista, nullptr);
        processEventsUntil([&] { return lista->model()->rowCount(lista->rootIndex()) > 0; });
        // Column 3 of the dialog's file-system view is the modification date.
        data = lista->model()->index(0, 3, lista->rootIndex()).data().toString();
        dialog->reject();
    });
    w.click("btnCaminho");
    EXPECT_TRUE(QRegularExpression("^[0-3][0-9]/[01][0-9]/20[0-9][0-9] [0-2][0-9]:[0-5][0-9]$").match(data).hasMatch())
        << data.toStdString();
}

TEST_F(GenerationWindowTest, ImprimirPreviewsTheLogMaximisedAtActualSize) {
    GenerationWindow w(dm_);
    bool visto = false;
    // The same pattern applies: the preview dialog is modal, so the check runs from a timer inside
    // its loop and rejects it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        visto = true;
        EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_DOUBLE_EQ(preview->zoomFactor(), 1.0);
        // The log is empty because no run was made, and it still prints one blank page.
        EXPECT_EQ(preview->pageCount(), 1);  // an empty log prints a blank page
        dialog->reject();
    });
    w.click("btnImprimir");
    EXPECT_TRUE(visto);
}

// ---- whole runs on the demo installation ----

struct DemoCase {
    const char* name;
    // The statements are run on the demo database before the data module opens it.
    std::vector<const char*> sql;  // what spoils the demo
    const char* mensagem;
    MsgKind kind;
    const char* aba;
    bool todosOsArquivos;  // every file built, or none (a refused run)
    // `erros` holds the codes expected in the log grid, in order. `contador` is the expected error
    // label, and `zip` says whether the archive must exist.
    std::vector<QString> erros;
    const char* contador;
    bool zip;
};

// The monthly files built.
int arquivosConstruidos() {
    int n = 0;
    // Only the monthly generators marked to be built are counted.
    for (const auto& g : exporter::geradoresDoTipo(exporter::TipoEntrega::MENSAL)) n += g.gerar ? 1 : 0;
    return n;
}

class DemoRunTest : public ::testing::TestWithParam<DemoCase> {
protected:
    DemoRunTest() {
        tavudb::buildDemo(dir_.path());
        fs::create_directories(saida_);
    }

    test::TempDir dir_;
    const fs::path saida_ = dir_.path() / "saida";
    test::RecordingMessenger messenger_;
};

TEST_P(DemoRunTest, FillsTheFileListAndShowsTheLogWhenErrorsWereLogged) {
    const DemoCase& c = GetParam();
    {
        // The database is opened directly and closed at the end of the block, before the data
        // module starts.
        db::Attachment banco = db::Attachment::open(db::productCredentials(
            db::utf8FromPath(dir_.path() / "ARQ2018" / "TAVU2018.FDB")));
        for (const char* sql : c.sql) banco.execute(sql);
    }
    db::TDM dm(dir_.path() / "TAVU.INI");
    dm.startUp();
    GenerationWindow w(dm);
    // Kind 1 with month index 0 is January, which is why the archive is "_01" and the report shows
    // "01 - JANEIRO". The entity is chosen next by its number.
    w.escolhe(1, 0, -1, db::utf8FromPath(saida_) + "/");
    w.escolheEntidade("0001");
    const QString entidade = w.get<QComboBox>("cbEntidade")->currentText();
    w.click("btnConfirmar");
    ASSERT_TRUE(w.waitForRun());

    ASSERT_FALSE(messenger_.shown.empty());
    EXPECT_EQ(messenger_.shown.back().text, c.mensagem);
    EXPECT_EQ(messenger_.shown.back().kind, c.kind);
    EXPECT_EQ(w.currentTab(), c.aba);
    EXPECT_EQ(w.get<QLabel>("lblErros")->text(), c.contador);
    EXPECT_EQ(w.column("grdLog", 0), QStringList(c.erros.begin(), c.erros.end()));

    const QStringList arquivos = w.column("lvArquivos", 0);
    // A run either lists every monthly file it built or, when refused, lists none.
    ASSERT_EQ(arquivos.size(), c.todosOsArquivos ? arquivosConstruidos() : 0);
    if (c.todosOsArquivos) {
        EXPECT_EQ(arquivos.first(), "IDE.TXT");
        for (const QString& linhas : w.column("lvArquivos", 1)) EXPECT_FALSE(linhas.isEmpty());
        // Every built file must show a line count and a size in "Kb".
        for (const QString& tamanho : w.column("lvArquivos", 3)) EXPECT_TRUE(tamanho.endsWith(" Kb")) << tamanho.toStdString();
    }
    // The archive is made only by the clean run. A run with logged errors builds the files but
    // does not archive them.
    EXPECT_EQ(fs::exists(saida_ / "NORVA_MENSAL_1_01.zip"), c.zip);

    // The remembered choices, for the next opening.
    const auto lembradas = exporter::leUltimaGeracao(exporter::arquivoUltimaGeracao(dm.iniFile()));
    ASSERT_TRUE(lembradas);
    EXPECT_EQ(lembradas->tipo, 1);
    EXPECT_EQ(lembradas->mes, 0);
    // The remembered entity is the combo box index, not the entity number.
    EXPECT_EQ(lembradas->entidade, w.get<QComboBox>("cbEntidade")->currentIndex());

    // The log's first row in the panes, and in the printed report under the window's choices.
    if (!c.erros.empty()) {
        EXPECT_FALSE(w.get<QPlainTextEdit>("mmDetalhe")->toPlainText().isEmpty());
        EXPECT_FALSE(w.get<QPlainTextEdit>("mmSolucao")->toPlainText().isEmpty());
        const fs::path pdf = dir_.path() / "erros.pdf";
        reports::ui::writePdfFile(w->relatorioDeErros(), pdf);
        const std::string texto = test::pdfText(pdf);
        EXPECT_NE(texto.find(entidade.toStdString()), std::string::npos) << texto;
        EXPECT_NE(texto.find("01 - JANEIRO"), std::string::npos);
        for (const QString& erro : c.erros) EXPECT_EQ(test::occurrences(texto, erro.toStdString()), 1);
    }
}

// "Limpa" finishes with no log. "SemLinkDoPortal" logs M.ISI.0001 yet builds every file.
// "UnidadeSemCodigo" is refused by I.0003 before any file, with a warning box.
INSTANTIATE_TEST_SUITE_P(
    Demo, DemoRunTest,
    ::testing::Values(
        DemoCase{"Limpa", {}, "Arquivos gerados com Sucesso!!!", MsgKind::Information, "tsGeracao", true, {}, "...",
                 true},
        DemoCase{"SemLinkDoPortal",
                 {"update tabempresa set link_portaltransp = null where empresa = 1"},
                 "Arquivos gerados com Erro!!!",
                 MsgKind::Error,
                 "tsLog",
                 true,
                 {"M.ISI.0001"},
                 "1 Erro Encontrado.",
                 false},
        DemoCase{"UnidadeSemCodigo",
                 {"update tabunidade set codaudesp = null where codlo = (select min(codlo) from tabunidade)"},
                 "Existem inconsistências a serem corrigidas!!!",
                 MsgKind::Warning,
                 "tsLog",
                 false,
                 {"I.0003"},
                 "1 Erro Encontrado.",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lurpa::ui
