#pragma once
// The generation window: the user chooses the kind of delivery, the month, the entity and the
// folder, and confirms; the run writes the court's files on a thread of its own while the
// window shows each file's row, the progress and the error count, and afterwards the
// validation log, which it can print.

#include <QElapsedTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "export/engine/generation_choices.h"
#include "export/generator_table.h"
#include "export/engine/run_observer.h"
#include "export/engine/tdmarqs.h"
#include "reports/layer/report.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QTableWidget;
class QToolButton;
class QTreeWidget;

namespace lurpa::db {
class TDM;
}

namespace lurpa::ui {

class GenerationThread;
class TfrmAguardeVista;

class TFrmGeraOrdix final : public QWidget {
    Q_OBJECT
public:
    explicit TFrmGeraOrdix(db::TDM& dm, QWidget* parent = nullptr);
    // A run still going is cancelled, and the window waits for it to stop.
    ~TFrmGeraOrdix() override;

    // Runs these generators instead of the kind's own (the tests' small runs).
    void setGeradores(std::vector<exporter::GeneratorEntry> geradores) { geradores_ = std::move(geradores); }
    bool running() const { return run_ != nullptr; }

    // Writes the remembered choices (NORVAPARAMS.ini), creating the file when missing.
    void GravaIniGeracao();
    // The printed validation log, headed by the entity's and the month's texts of the run
    // that produced it (of the current choices before any run).
    reports::Report relatorioDeErros() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildGeracaoTab();
    QWidget* buildLogTab();
    QWidget* buildChoices();
    QWidget* buildFileList();
    QWidget* buildProgress();
    QWidget* buildButtons();

    void fillChoices();
    exporter::EscolhasDeGeracao escolhas() const;
    QWidget* campo(exporter::CampoDeGeracao campo) const;
    void escolherPasta();
    void confirmar();
    void cancelar();
    void imprimir();
    void compararComAnterior();
    void disableForRun();
    void startRun(const exporter::EscolhasDeGeracao& escolhas);
    void connectRun();
    void runFinished();
    void abandonRun();
    void restoreControls();
    void showFinalState(exporter::RunOutcome outcome);
    void stopClock();
    void showElapsedTime();
    void showPartialProgress();
    void toFirstLogRow();
    void showLogDetail();

    void addFileRow(const exporter::FileRow& row);
    void completeFileRow(const exporter::FileRow& row);
    void addLogEntry(const exporter::LogEntry& entry);
    void showWait(const QString& text);
    void closeWait();

    db::TDM& dm_;
    QTabWidget* pages_;
    QWidget* tabGeracao_ = nullptr;
    QWidget* tabLog_ = nullptr;
    QComboBox* tipo_ = nullptr;
    QComboBox* mes_ = nullptr;
    QComboBox* entidade_ = nullptr;
    QLineEdit* caminho_ = nullptr;
    QToolButton* btnCaminho_ = nullptr;
    QTreeWidget* arquivos_ = nullptr;
    QLabel* erros_ = nullptr;
    QLabel* arquivoAtual_ = nullptr;
    QLabel* registroAtual_ = nullptr;
    QProgressBar* total_ = nullptr;
    QProgressBar* parcial_ = nullptr;
    QLabel* tempo_ = nullptr;
    QCheckBox* zip_ = nullptr;
    QPushButton* confirmar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* sair_ = nullptr;
    QPushButton* comparar_ = nullptr;  // shown after a run that replaced an earlier delivery
    QPushButton* imprimir_ = nullptr;
    QTableWidget* grade_ = nullptr;
    QPlainTextEdit* detalhe_ = nullptr;
    QPlainTextEdit* solucao_ = nullptr;

    std::vector<exporter::LogEntry> log_;  // the rows of the grid
    // The entity and month of the run that produced the log, for its printed heading.
    std::optional<exporter::CabecalhoDoRelatorio> cabecalhoDoLog_;
    std::optional<std::vector<exporter::GeneratorEntry>> geradores_;
    std::unique_ptr<GenerationThread> run_;
    // The last run's folder and the files it wrote, for the comparison with the earlier delivery.
    std::filesystem::path pastaDoRun_;
    std::set<std::string> arquivosDoRun_;
    std::unique_ptr<TfrmAguardeVista> aguarde_;
    std::vector<std::pair<QWidget*, bool>> enabledBeforeRun_;
    // The run's progress as last reported: a query hides it behind the busy bar for a while.
    int parcialPos_ = 0, parcialTotal_ = 0;
    QString registro_;
    QElapsedTimer elapsed_;
    QTimer* clock_ = nullptr;
    bool shownBefore_ = false;
};

}  // namespace lurpa::ui
