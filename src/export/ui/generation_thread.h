#pragma once
// A generation run on a thread of its own, so that the generation window stays responsive.
// What the run reports reaches the window as signals queued to the window's thread; the
// boxes the run shows go through the process's messenger, which shows them on the
// user-interface thread while the run waits for the answer.

#include <QString>
#include <QThread>
#include <atomic>
#include <exception>
#include <vector>

#include "export/engine/generation_choices.h"
#include "export/generator_table.h"
#include "export/engine/run_observer.h"
#include "export/engine/tdmarqs.h"

Q_DECLARE_METATYPE(lurpa::exporter::FileRow)
Q_DECLARE_METATYPE(lurpa::exporter::LogEntry)

namespace lurpa::db {
class TDM;
}

namespace lurpa::ui {

class GenerationThread final : public QThread, private exporter::RunObserver {
    Q_OBJECT
public:
    // The run over the given generators (the kind's own table, or a test's).
    GenerationThread(db::TDM& dm, exporter::EscolhasDeGeracao escolhas, bool zipar,
                     std::vector<exporter::GeneratorEntry> geradores, QObject* parent = nullptr);
    ~GenerationThread() override;

    // Asks the run to stop at its next file operation, interrupting the query it waits for;
    // from any thread.
    void cancelar();

    // How the run ended, and the error that ended it (null when none); read after finished().
    exporter::RunOutcome outcome() const { return outcome_; }
    std::exception_ptr error() const { return error_; }

signals:
    void listCleared();
    void fileAdded(const lurpa::exporter::FileRow& row);
    void fileCompleted(const lurpa::exporter::FileRow& row);
    void totalProgressed(int position, int total);
    void partialProgressed(int position, int total);
    void currentFileChanged(const QString& text);
    void currentRecordChanged(const QString& text);
    void readingStarted(const QString& text);
    void readingFinished();
    void errorCounterChanged(const QString& text);
    void entryLogged(const lurpa::exporter::LogEntry& entry);
    void logTabRequested();
    void waitShown(const QString& text);
    void waitClosed();
    void filesWritten();

protected:
    void run() override;

private:
    // What the engine reports, on the run's thread.
    void fileListCleared() override;
    void fileCreated(const exporter::FileRow& row) override { emit fileAdded(row); }
    void fileFinished(const exporter::FileRow& row) override { emit fileCompleted(row); }
    void totalProgress(int position, int total) override { emit totalProgressed(position, total); }
    void partialProgress(int position, int total) override { emit partialProgressed(position, total); }
    void currentFile(const std::string& text) override { emit currentFileChanged(QString::fromStdString(text)); }
    void currentRecord(const std::string& text) override {
        emit currentRecordChanged(QString::fromStdString(text));
    }
    void errorCounter(const std::string& text) override { emit errorCounterChanged(QString::fromStdString(text)); }
    void queryStarted(const std::string& text) override;
    void queryFinished() override;
    void logEntryAdded(const exporter::LogEntry& entry) override { emit entryLogged(entry); }
    void showLogTab() override { emit logTabRequested(); }
    void waitStarted(const std::string& text) override { emit waitShown(QString::fromStdString(text)); }
    void waitFinished() override { emit waitClosed(); }
    void filesDone() override { emit filesWritten(); }

    db::TDM& dm_;
    exporter::EscolhasDeGeracao escolhas_;
    bool zipar_;
    std::vector<exporter::GeneratorEntry> geradores_;
    exporter::TDMArqs arqs_;
    std::atomic<bool> cancelRequested_{false};
    std::atomic<bool> querying_{false};
    exporter::RunOutcome outcome_ = exporter::RunOutcome::Failed;
    std::exception_ptr error_;
};

}  // namespace lurpa::ui
