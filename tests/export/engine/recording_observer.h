/*
 * Implements each RunObserver callback by counting the call or appending its argument, so a test
 * can check what the engine reported and in which order.
 */
#pragma once
// An observer for tests: records what the engine reports about a run.

#include <string>
#include <vector>

#include "export/engine/run_observer.h"

namespace lurpa::test {

class RecordingObserver final : public exporter::RunObserver {
public:
    void fileListCleared() override { ++listCleared; }
    void fileCreated(const exporter::FileRow& row) override { created.push_back(row); }
    void fileFinished(const exporter::FileRow& row) override { finished.push_back(row); }
    void errorCounter(const std::string& text) override { counters.push_back(text); }
    void showLogTab() override { ++logTabShown; }
    void waitStarted(const std::string& text) override { waits.push_back(text); }
    void waitFinished() override { ++waitsFinished; }

    int listCleared = 0;
    int logTabShown = 0;
    int waitsFinished = 0;
    // The rows are stored by value in the order the calls came, so `created[0]` is the first file
    // opened in the run.
    std::vector<exporter::FileRow> created;
    std::vector<exporter::FileRow> finished;
    std::vector<std::string> counters;
    std::vector<std::string> waits;
};

}  // namespace lurpa::test
