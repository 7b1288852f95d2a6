#pragma once
// The export module: the state of a generation run and the operations every record
// generator shares — field encoding, the output file, the validation log.
//
// A generator is a function `void CODE(TDMArqs& arqs, const std::string& mes)` that calls
// Criar_Arquivo once, SQL/Consulta for its queries, Ret to encode each field, GravaLinha
// once per record, Log for each inconsistency, and Fechar_Arquivo at the end. Its result
// sets are its own local DataSets.

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/dataset.h"
#include "db/firebird.h"
#include "export/engine/run_observer.h"

namespace lurpa::db {
class TDM;
}

namespace lurpa::exporter {

// Raised by the writer when the user has cancelled: the run stops silently.
struct GeneratorEntry;

class RunCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Operação Cancelada pelo Usuário!!!"; }
};

// How a run ended.
enum class RunOutcome {
    RefusedByPreChecks,  // court codes missing: the log lists them
    RefusedByCheck,      // a blocking check (entity code, type, municipality, sequence numbers)
    Success,             // "Arquivos gerados com Sucesso!!!"
    Errors,              // "Arquivos gerados com Erro!!!"
    Cancelled,           // silent abort
    Failed,              // an unexpected error (database, conversion, disk): rethrown after cleanup
};

class TDMArqs {
public:
    TDMArqs(db::TDM& dm, RunObserver& observer);
    ~TDMArqs();
    TDMArqs(const TDMArqs&) = delete;
    TDMArqs& operator=(const TDMArqs&) = delete;

    // ---- run state ----
    std::string PathTXT;         // output folder, ending with a separator
    std::string Arq;             // the file being written
    std::string TipoArq;         // "LOA", "MENSAL" or "FOLHA"
    std::string Entidade;        // the chosen entity's number
    std::string TodasEntidades;  // the same number; queries pass it as a parameter
    std::string EntidadeTCE;     // court code of the chosen entity
    std::string CodMun;          // the municipality's court code
    std::string Exerc;           // fiscal year, four digits
    std::string DtGeracao;       // today as DDMMYYYY
    std::string NomeZip;
    int Seq = 1;                 // line number of the next line of the current file
    int QtdLinha = 0;
    int QtdErros = 0;
    int ErrosGeral = 0;
    std::string TipoErro;        // "ERRO", "ADVERTENCIA" or empty
    std::atomic<bool> Cancela{false};
    bool zipar = false;
    std::vector<std::string> ListaArq;
    std::vector<LogEntry> CdsLog;

    // ---- encoder ----
    // Encodes one field (types "N", "S", "ND", "V", "DSBarra"). A value too long for its
    // field is cut to the width and reported as an error of the line being built.
    std::string Ret(std::string_view tipo, std::string_view valor, int tamanho);
    static std::string IifStr(bool quest, std::string_view var1, std::string_view var2);
    static std::string Arredonda_ret_String(int decimais, std::string_view valor);

    // ---- writer ----
    void Criar_Arquivo(const std::string& file);
    void GravaLinha(const std::string& linha);
    void Fechar_Arquivo(int tambranco99);
    void Log(const std::string& erro, const std::string& descricao, const std::string& tipo,
             const std::string& arquivo, const std::string& problema, const std::string& solucao, int linha);
    // The master query of a generator (CdsSql): checks cancellation before and after, and
    // sets the partial progress total to its row count.
    db::DataSet SQL(const std::string& s, const db::Params& params = {});
    // Any other query of a generator (CdsSql2..CdsSql6, the scratch query).
    db::DataSet Consulta(const std::string& s, const db::Params& params = {});
    // A statement that writes (qratualiza), committed at once.
    std::int64_t Executa(const std::string& s, const db::Params& params = {});
    void Cancelar() { Cancela = true; }
    // Shows a text in the "Registro Atual" label.
    void RegistroAtual(const std::string& texto);
    // The legal ground of a direct contracting code; `atual` when the code is not listed.
    static std::string Retorna_fundamento_legal(const std::string& cod, const std::string& atual = {});

    // ---- run ----
    // Tipo: "LOA", "MENSAL", "FOLHA"; UG: entity number; Mes: the month item ("03 - MARÇO")
    // or just its two digits.
    RunOutcome Gera_arquivos(const std::string& tipo, const std::string& ug, const std::string& caminho,
                             const std::string& mes, bool zipar);
    // The same run over the given generators instead of the kind's own table.
    RunOutcome Gera_arquivos(const std::string& tipo, const std::string& ug, const std::string& caminho,
                             const std::string& mes, bool zipar, const std::vector<GeneratorEntry>& geradores);

    // How the last run ended (Failed when it ended by an exception).
    RunOutcome UltimoResultado = RunOutcome::Success;

    db::TDM& dm() { return dm_; }
    RunObserver& observer() { return observer_; }

private:
    db::TDM& dm_;
    RunObserver& observer_;
    std::FILE* arquivo_ = nullptr;
    std::filesystem::path caminhoArquivo_;  // the file being written
    FileRow linhaArquivo_;                  // its row in the file list
    struct PendingOverflow {
        std::string tipo;
        std::string valor;
        int tamanho;
    };
    std::vector<PendingOverflow> overflows_;
    int partialPosition_ = 0;
    int partialTotal_ = 0;
    int totalPosition_ = 0;
    int totalTotal_ = 0;
    bool wroteTrailer_ = false;

    std::filesystem::path caminhoNaPasta(const std::string& file) const;
    void logaOverflows();
    void gravaLinhaCp1252(const std::string& bytes);
    void fechaSemTrailer();
    void abandonaArquivo() noexcept;  // after a failure: closes without reporting
    void preencheLinhaDoArquivo();
    void avancaProgressoParcial();
    void verificaCancelamento() const;
    friend class GenerationRun;
};

using Generator = void (*)(TDMArqs& arqs, const std::string& mes);

}  // namespace lurpa::exporter
