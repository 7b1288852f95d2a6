#pragma once
// The main data module: the two connections (the accounting database of the year and the
// chart-of-accounts reference database), the client record and the scratch query.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "db/dataset.h"
#include "db/firebird.h"

namespace lurpa::db {

class VigiaDoServidor;

class IPCASP;

// A failure that ends the program: the box to show (title and text) before it ends.
class FatalError : public std::runtime_error {
public:
    FatalError(std::string title, const std::string& text) : std::runtime_error(text), title_(std::move(title)) {}
    const std::string& title() const { return title_; }

private:
    std::string title_;
};

class TDM {
public:
    // iniFile: the accounting product's INI file to use; empty resolves it as the product does
    // (camIniUsuario("TAVU.INI") + "tavu.ini").
    explicit TDM(std::filesystem::path iniFile = {});
    ~TDM();

    const std::filesystem::path& iniFile() const { return iniFile_; }

    // The start-up of the first showing of the main window: connect, read the client record,
    // create the chart-of-accounts service. Throws FatalError with the program's messages.
    void startUp();

    // Conexao: connects on first use (its before-connect step resolves the database).
    Attachment& Conexao();
    // Cancels the statement running on Conexao, from another thread (an interrupted run).
    void cancelaConsulta() noexcept;
    bool conectado() const { return conexao_ != nullptr; }
    // A watch over Conexao while a long piece of work runs on it, when the database is on a
    // server (none for the embedded engine, or when the INI turns it off).
    std::unique_ptr<VigiaDoServidor> vigiaDoServidor();
    // The seconds a statement waits for rows another workstation holds: the INI's
    // Tempo_Limite_Servidor (0: as long as they are held).
    int tempoLimiteDeEspera() const;
    // How many deliveries of a batch run at once, each on a connection of its own: with a
    // server, the INI's Geracoes_Simultaneas (default the machine's cores), at most 4; with
    // the embedded engine, one.
    int geracoesSimultaneas() const;
    // After a lost connection: Conexao opened again (the old attachment is released).
    void reconectar();
    std::string databasePath() const;       // folder "B" + "TAVU" + year + ".FDB"
    std::string pcaspDatabasePath() const;  // folder "TB" + "TCE_PCASP.FDB"

    // ConexaoPCASP: runs one query on the reference database, connecting before and
    // disconnecting after (every query tests the file again; failure is FatalError).
    DataSet queryPCASP(const std::string& sql, const Params& params = {});

    // The client record (select * from cadcli): read by reabrirCliente(), one row.
    const DataSet& qrCliente();
    void reabrirCliente();
    std::string cliente(std::string_view column);  // a column of the client row, as text

    // The scratch query CdsAux: runs sql on Conexao and answers its rows.
    DataSet CdsAux(const std::string& sql, const Params& params = {});

    IPCASP& PCASP_OBJ();

    // "LURPA GO (8.21.25.43)"
    static std::string CaptionForm();

    // The database credentials: ISC_USER / ISC_PASSWORD, else the INI keys "Usuario" /
    // "Senha" of section TAVU, else the product's defaults. Never shown or logged. With them
    // the page cache the run asks for: the key "Cache_Paginas" of section TAVU (pages; 0 for
    // the engine's own setting), 4096 when missing or not a number.
    ConnectionParams connectionParams(const std::string& database) const;

private:
    void checaIni() const;
    void checaExercicio();

    std::filesystem::path iniFile_;
    std::unique_ptr<Attachment> conexao_;
    std::optional<DataSet> cliente_;
    std::shared_ptr<IPCASP> pcasp_;
};

// The accounting product's own credentials, which its databases accept when the workstation
// sets no others; the databases this program creates (the demo, tests) are owned by them.
ConnectionParams productCredentials(const std::string& database);

// The process's data module (created by the CLI or the main window at start-up).
TDM& DM();
void setDM(TDM* dm);

// True when the database file Caminho in the folder of kind Tipo (its first "D" read as "B")
// can be opened and closed.
bool StatusConexao(const TDM& dm, const std::string& caminho, const std::string& tipo);

}  // namespace lurpa::db
