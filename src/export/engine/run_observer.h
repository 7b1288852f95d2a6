#pragma once
// What the export engine tells whoever watches a run (the generation window, the command
// line, the tests). The engine never touches a widget; every call comes from the run's thread.

#include <string>
#include <string_view>

namespace lurpa::exporter {

// The state picture of a file row.
enum class FileState {
    DadosIncorretos = 0,    // errors
    ComSucesso = 1,
    SendoPreenchido = 2,    // the file being written
    NenhumaInformacao = 3,  // the file holds only its trailer
    ComAdvertencia = 4,     // warnings
};

// The legend of a state picture, as the window shows it.
constexpr std::string_view legenda(FileState state) {
    switch (state) {
        case FileState::DadosIncorretos: return "Dados incorretos";
        case FileState::ComSucesso: return "Com Sucesso";
        case FileState::SendoPreenchido: return "Sendo Preenchido";
        case FileState::NenhumaInformacao: return "Nenhuma Informação";
        case FileState::ComAdvertencia: return "Com Advertência";
    }
    return {};
}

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
    // A query of the run reads the database; `text` says what for ("Lendo os dados do arquivo
    // \"REC0318.txt\"..."). No line is written until queryFinished, which follows every
    // queryStarted, also when the query fails or is cancelled.
    virtual void queryStarted(const std::string& /*text*/) {}
    virtual void queryFinished() {}
    virtual void errorCounter(const std::string&) {}   // "3 Erros Encontrados."
    virtual void logEntryAdded(const LogEntry&) {}
    virtual void showLogTab() {}                       // the "Log de Erros" tab is to be shown
    // A small wait window with `text` ("Aguarde...\rCompactando arquivos") while the archive
    // is written, closed by waitFinished.
    virtual void waitStarted(const std::string& /*text*/) {}
    virtual void waitFinished() {}
    // Every file of the run is written; its final message follows (and then the archive).
    virtual void filesDone() {}
};

}  // namespace lurpa::exporter
