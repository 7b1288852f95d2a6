#include "db/tdm.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "base/funcoes.h"
#include "db/ini.h"
#include "db/paths.h"
#include "db/pcasp.h"
#include "db/server_watch.h"

namespace lurpa::db {
namespace {

constexpr const char* kPcaspFile = "TCE_PCASP.FDB";

// The credentials the accounting product's databases accept, unless the workstation sets
// others (ISC_USER / ISC_PASSWORD, the Firebird standard, or the INI file).
constexpr const char* kDefaultUser = "TAVUUSER";
constexpr const char* kDefaultPassword = "tavu";

// A count of section TAVU of the INI: a whole number not below 0, else `padrao`.
int contagem(const IniFile& ini, const char* chave, int padrao) {
    const std::string value = ini.read("TAVU", chave);
    try {
        const int n = value.empty() ? padrao : std::stoi(value);
        return n >= 0 ? n : padrao;
    } catch (const std::exception&) {
        return padrao;
    }
}

// The page cache a run asks of the engine, in pages (8 KiB in the product's databases): a
// month's generation reads the year's entries and movements several times. A classic-mode
// server gives the run's attachment that cache; the embedded engine in super-server mode keeps
// its configured one (2048 pages). The INI key "Cache_Paginas" changes it; 0 leaves the
// engine's own setting.
int cachePages(const IniFile& ini) { return contagem(ini, "Cache_Paginas", 4096); }

// Seconds a database server may stay silent before it is taken as lost: the connection's
// timeout, and the watch over a run (server_watch.h). The INI key "Tempo_Limite_Servidor"
// changes it; 0 leaves the client's own connection timeout and sets no watch.
int serverTimeout(const IniFile& ini) { return contagem(ini, "Tempo_Limite_Servidor", 30); }

// A batch's deliveries at once on a server: each is a connection reading its own snapshot
// and writing its files; beyond four the server's disk, not the cores, sets the pace.
constexpr int kMaximoDeGeracoesSimultaneas = 4;

int geracoesPadrao() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaximoDeGeracoesSimultaneas);
}

TDM* g_dm = nullptr;

}  // namespace

ConnectionParams productCredentials(const std::string& database) {
    return ConnectionParams{database, kDefaultUser, kDefaultPassword, "UTF8"};
}

namespace {

std::string firstNonEmpty(std::initializer_list<std::string> values) {
    for (const auto& v : values) {
        if (!v.empty()) return v;
    }
    return {};
}

// Where a packaged installation keeps the INI, the program's own folder being the system's
// folder of executables.
constexpr const char* kSystemIniFolder = "/etc/lurpago";

std::filesystem::path resolveIniFile() {
    const std::string folder = camIniUsuario("TAVU.INI", false);
    if (auto found = findFileIgnoringCase(pathFromUtf8(folder), "tavu.ini")) return *found;
    if (auto found = findFileIgnoringCase(kSystemIniFolder, "tavu.ini")) return *found;
    return pathFromUtf8(folder + "tavu.ini");
}

}  // namespace

TDM& DM() {
    if (!g_dm) throw std::logic_error("O módulo de dados não foi criado");
    return *g_dm;
}

void setDM(TDM* dm) { g_dm = dm; }

TDM::TDM(std::filesystem::path iniFile) : iniFile_(iniFile.empty() ? resolveIniFile() : std::move(iniFile)) {}

TDM::~TDM() = default;

ConnectionParams TDM::connectionParams(const std::string& database) const {
    const IniFile ini = IniFile::load(iniFile_);
    ConnectionParams p;
    p.database = database;
    p.user = firstNonEmpty({GetEnvVarValue("ISC_USER"), ini.read("TAVU", "Usuario"), kDefaultUser});
    p.password = firstNonEmpty({GetEnvVarValue("ISC_PASSWORD"), ini.read("TAVU", "Senha"), kDefaultPassword});
    p.cachePages = cachePages(ini);
    p.connectTimeoutSeconds = serverTimeout(ini);
    return p;
}

std::string TDM::databasePath() const {
    const IniFile ini = IniFile::load(iniFile_);
    const std::string ano = ini.read("TAVU", "Ano").substr(0, 4);
    return CaminhoDB("B", ini) + "TAVU" + ano + ".FDB";
}

std::string TDM::pcaspDatabasePath() const { return CaminhoDB("TB", iniFile_) + kPcaspFile; }

Attachment& TDM::Conexao() {
    if (!conexao_) conexao_ = std::make_unique<Attachment>(Attachment::open(connectionParams(databasePath())));
    return *conexao_;
}

void TDM::cancelaConsulta() noexcept {
    if (conexao_) conexao_->cancelOperation();
}

std::unique_ptr<VigiaDoServidor> TDM::vigiaDoServidor() {
    const IniFile ini = IniFile::load(iniFile_);
    const int limite = serverTimeout(ini);
    if (ini.read("TAVU", "Servidor").empty() || limite == 0) return nullptr;  // the embedded engine
    return std::make_unique<VigiaDoServidor>(Conexao(), connectionParams(databasePath()), std::chrono::seconds(limite));
}

int TDM::tempoLimiteDeEspera() const { return serverTimeout(IniFile::load(iniFile_)); }

int TDM::geracoesSimultaneas() const {
    const IniFile ini = IniFile::load(iniFile_);
    if (ini.read("TAVU", "Servidor").empty()) return 1;  // the embedded engine: one after another
    return std::clamp(contagem(ini, "Geracoes_Simultaneas", geracoesPadrao()), 1, kMaximoDeGeracoesSimultaneas);
}

void TDM::reconectar() {
    auto fresh = std::make_unique<Attachment>(Attachment::open(connectionParams(databasePath())));
    conexao_ = std::move(fresh);
}

DataSet TDM::queryPCASP(const std::string& sql, const Params& params) {
    if (!StatusConexao(*this, kPcaspFile, "TD")) {
        throw FatalError("Erro na Base de Dados", std::string("Base de Dados do PCASP (") + kPcaspFile +
                                                      ") não encontrada na pasta TABDEF!!! O Sistema será finalizado.");
    }
    Attachment conexaoPCASP = Attachment::open(connectionParams(pcaspDatabasePath()));
    DataSet rows = conexaoPCASP.query(sql, params);
    conexaoPCASP.detach();
    return rows;
}

const DataSet& TDM::qrCliente() {
    if (!cliente_) reabrirCliente();
    return *cliente_;
}

void TDM::reabrirCliente() { cliente_ = Conexao().query("select * from cadcli"); }

std::string TDM::cliente(std::string_view column) {
    const DataSet& rows = qrCliente();
    return rows.empty() ? std::string() : rows[0][column].asString();
}

DataSet TDM::CdsAux(const std::string& sql, const Params& params) { return Conexao().query(sql, params); }

IPCASP& TDM::PCASP_OBJ() {
    if (!pcasp_) throw std::logic_error("O serviço do plano de contas não foi criado");
    return *pcasp_;
}

// The product's INI file names every folder and the year: without it, or without its [TAVU]
// section, nothing else can be found, and that is what the user must be told.
void TDM::checaIni() const {
    std::error_code erro;
    const std::string nome = utf8FromPath(iniFile_);
    if (!std::filesystem::is_regular_file(iniFile_, erro))
        throw FatalError("", "Arquivo INI \"" + nome + "\" não encontrado!!!");
    std::ifstream in(iniFile_, std::ios::binary);
    if (!in) throw FatalError("", "Arquivo INI \"" + nome + "\" não pode ser lido!!!");
    const IniFile ini = IniFile::load(iniFile_);
    if (!ini.hasSection("TAVU") || ini.read("TAVU", "Ano").empty())
        throw FatalError("", "Arquivo INI \"" + nome + "\" inválido: informe o exercício (Ano) na seção [TAVU]!!!");
}

// A database holds one fiscal year: the INI's year and the database's must agree, or every
// file would be written with another year's data.
void TDM::checaExercicio() {
    const std::string anoIni = IniFile::load(iniFile_).read("TAVU", "Ano").substr(0, 4);
    const std::string anoBase = cliente("MEXER");
    if (!anoBase.empty() && anoBase != anoIni)
        throw FatalError("", "A base de dados \"" + databasePath() + "\" é do exercício " + anoBase +
                                 ", mas o arquivo INI indica o exercício " + anoIni + "!!!\r"
                                 "Corrija o Ano no arquivo INI ou a base de dados.");
}

void TDM::startUp() {
    checaIni();
    try {
        Conexao();
    } catch (const std::exception& e) {  // most often a wrong folder or server in the INI file
        throw FatalError("", "Erro ao Conectar!!!\rNão foi possível abrir a base de dados \"" + databasePath() +
                                 "\".\rConfira no arquivo INI \"" + utf8FromPath(iniFile_) +
                                 "\" a pasta da base de dados (Caminho_Base_Dados) e o servidor (Servidor).\rErro: " +
                                 e.what());
    }
    reabrirCliente();
    checaExercicio();
    pcasp_ = std::make_shared<TPCASP>(cliente("EST"), cliente("MEXER"), std::make_shared<TPCASPDataTAVU>(*this));
}

std::string TDM::CaptionForm() { return "LURPA GO (" + GetBuildInfo("") + ")"; }

// The INI file's "DLL" key names the client library of the product's own driver layer; this
// program is linked with the Firebird client, so the key has no effect here.
bool StatusConexao(const TDM& dm, const std::string& caminho, const std::string& tipo) {
    std::string kind = tipo;
    if (auto d = kind.find_first_of("dD"); d != std::string::npos) kind[d] = 'B';
    try {
        const std::string path = CaminhoDB(kind, dm.iniFile()) + caminho;
        Attachment test = Attachment::open(dm.connectionParams(path));
        test.detach();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace lurpa::db
