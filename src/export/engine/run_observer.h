#pragma once
// What the export engine tells whoever watches a run (the generation window, the command
// line, the tests). The engine never touches a widget; every call comes from the run's thread.

#include <string>

namespace lurpa::exporter {

// The state picture of a file row, with the legend the window shows.
enum class FileState {
    DadosIncorretos = 0,    // "Dados incorretos"
    ComSucesso = 1,         // "Com Sucesso"
    SendoPreenchido = 2,    // "Sendo Preenchido"
    NenhumaInformacao = 3,  // "Nenhuma Informação"
    ComAdvertencia = 4,     // "Com Advertência"
};

// One row of the file list: "Arquivo", "Linhas", "Data", "Tamanho", "Status".
struct FileRow {
    std::string arquivo;
    std::string linhas;
    std::string data;
    std::string tamanho;
    std::string status;
    FileState state = FileState::SendoPreenchido;
};

struct LogEntry {
    std::string erro;       // e.g. "I.0001", "M.EMP.0001"
    std::string descricao;
    std::string tipo;       // "A" warning; anything else an error
    std::string arquivo;
    std::string problema;
    std::string solucao;
    int linha = 0;
};

class RunObserver {
public:
    virtual ~RunObserver() = default;
    virtual void fileListCleared() {}
    virtual void fileCreated(const FileRow&) {}   // a new last row, state "Sendo Preenchido"
    virtual void fileFinished(const FileRow&) {}  // the last row completed
    virtual void totalProgress(int /*position*/, int /*total*/) {}
    virtual void partialProgress(int /*position*/, int /*total*/) {}
    virtual void currentFile(const std::string&) {}    // "Arquivo Atual"
    virtual void currentRecord(const std::string&) {}  // "Registro Atual"
    virtual void errorCounter(const std::string&) {}   // "3 Erros Encontrados."
    virtual void logEntryAdded(const LogEntry&) {}
    virtual void showLogTab() {}                       // the "Log de Erros" tab is to be shown
    // A small wait window with `text` ("Aguarde...\rCompactando arquivos") while the archive
    // is written, closed by waitFinished.
    virtual void waitStarted(const std::string& /*text*/) {}
    virtual void waitFinished() {}
};

}  // namespace lurpa::exporter
