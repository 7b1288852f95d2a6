#include "demo.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/tdm.h"
#include "demo/municipality.h"
#include "demo/subjects.h"
#include "schema.h"
#include "sql_scripts.h"

namespace lurpa::tavudb {

namespace {

namespace fs = std::filesystem;

using Subject = void (*)(demo::DemoContext&);

// The subjects of the accounting database, in the order their rows depend on each other.
constexpr Subject kSubjects[] = {
    demo::addClient,        demo::addEntitiesAndUnits, demo::addResponsibles,
    demo::addExpenseBudget, demo::addRevenueBudget,    demo::addJournal,
    demo::addBankAccounts,  demo::addRevenueEntries,   demo::addCashMovements,
    demo::addFleet,
    demo::addPlanning,
    demo::addCommitments,
    demo::addProcurement,
    demo::addBudgetAmendments, demo::addRegisters,     demo::addCourtLedger,
    demo::addPaymentOrders,
    demo::addAprilJournal,
    demo::addExtraBudget,
    demo::addAnnexes,
    demo::addLargeTown,
    demo::addCashBook,
};

// Per state: whether it uses the standard revenue classification, the standard expense
// classification and the standard chart. Goiás keeps its own.
constexpr const char* kEstados[][4] = {
    {"GO", "N", "N", "N"}, {"SP", "S", "S", "S"}, {"MG", "S", "S", "N"},
    {"TO", "N", "N", "N"}, {"PE", "S", "N", "N"},
};

// The demo's databases are local files, created by the embedded engine as the product's own
// user, so that the program reaches them with its default credentials, locally or through a server.
db::ConnectionParams localDatabase(const fs::path& file) {
    fs::remove(file);
    return db::productCredentials(file.string());
}

// The indexes of the database's own (not those of its keys, which the engine keeps active):
// built once after the load instead of row by row during it. The names come from the
// database's own catalogue, never from outside.
std::vector<std::string> secondaryIndexes(db::Attachment& attachment) {
    std::vector<std::string> names;
    for (const db::Row index : attachment.query(
             "select trim(i.rdb$index_name) from rdb$indices i where coalesce(i.rdb$system_flag, 0) = 0 "
             "and not exists (select 1 from rdb$relation_constraints c where c.rdb$index_name = i.rdb$index_name)")) {
        names.push_back(index[0].asString());
    }
    return names;
}

void setIndexes(db::Attachment& attachment, const std::vector<std::string>& names, const char* state) {
    db::Transaction tx = attachment.begin();
    for (const std::string& name : names) tx.execute("alter index \"" + name + "\" " + state, {});
    tx.commit();
}

// Index selectivity as a database in use has it: without it the optimizer cannot tell a
// selective index from one that reads half a table.
void recomputeIndexStatistics(db::Attachment& attachment) {
    const db::DataSet indexes =
        attachment.query("select trim(rdb$index_name) from rdb$indices where coalesce(rdb$system_flag, 0) = 0");
    db::Transaction tx = attachment.begin();
    for (const db::Row index : indexes) tx.execute("set statistics index \"" + index[0].asString() + "\"", {});
    tx.commit();
}

void buildAccountingDatabase(const fs::path& file, int escala) {
    db::Attachment attachment = createAccountingDatabase(localDatabase(file));
    const std::vector<std::string> indexes = secondaryIndexes(attachment);
    setIndexes(attachment, indexes, "inactive");
    db::Transaction tx = attachment.begin();
    demo::DemoContext ctx{tx, escala};
    for (Subject subject : kSubjects) subject(ctx);
    tx.commit();
    setIndexes(attachment, indexes, "active");
    recomputeIndexStatistics(attachment);
}

void buildReferenceDatabase(const fs::path& file) {
    db::Attachment attachment = createReferenceDatabase(localDatabase(file));
    db::Transaction tx = attachment.begin();
    std::vector<demo::Row> states;
    for (const auto& [uf, receita, despesa, plano] : kEstados) states.push_back({uf, receita, despesa, plano});
    demo::insertRows(tx, "ESTADOS_PCASP",
                     {"UF", "UTILIZA_RECEITA_PADRAO", "UTILIZA_DESPESA_PADRAO", "UTILIZA_PLANO_PADRAO"}, states);
    tx.commit();
}

// Local mode: no server, the installation folder as this machine sees it.
void writeIni(const fs::path& dir) {
    std::string installation = fs::absolute(dir).lexically_normal().string();
    if (installation.empty() || installation.back() != fs::path::preferred_separator) {
        installation += static_cast<char>(fs::path::preferred_separator);
    }
    std::ofstream ini(dir / "TAVU.INI", std::ios::binary | std::ios::trunc);
    ini << "[TAVU]\n"
        << "Ano=" << demo::kAno << "\n"
        << "Servidor=\n"
        << "Caminho_Base_Dados=" << installation << "\n";
    if (!ini.flush()) throw std::runtime_error("cannot write " + (dir / "TAVU.INI").string());
}

// The court's list of municipalities, which the configuration window offers.
void writeMunicipios(const fs::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << sql::municipios.text();
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void buildDemo(const fs::path& dir, int escala) {
    if (escala < 1) throw std::invalid_argument("escala must be 1 or more");
    const std::string year = std::to_string(demo::kAno);
    const fs::path yearFolder = dir / ("ARQ" + year);
    const fs::path tabdef = dir / "TABDEF";
    fs::create_directories(yearFolder);
    fs::create_directories(tabdef);
    buildAccountingDatabase(yearFolder / ("TAVU" + year + ".FDB"), escala);
    buildReferenceDatabase(tabdef / "TCE_PCASP.FDB");
    writeMunicipios(tabdef / "GO_MUNICIPIO_ORGAO.XML");
    writeIni(dir);
}

}  // namespace lurpa::tavudb
