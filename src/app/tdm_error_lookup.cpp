/*
 * Answers the error translation's two reads on the accounting database that the data module points
 * at. Each method opens an attachment of its own from the data module's connection parameters for
 * its database path, runs its queries on it and uses it only within that call. A failure to open
 * or to query is not caught here, so it reaches the caller as an exception.
 */
#include "app/tdm_error_lookup.h"

#include "db/firebird.h"
#include "db/tdm.h"

namespace lurpa {
namespace {

// The first row's column as text; empty when there is no row.
std::string firstRow(const db::DataSet& rows, std::string_view column) {
    return rows.empty() ? "" : rows[0][column].asString();
}

// Both the module and the parameter are bound as query parameters. With no matching row the answer
// is empty, and with several rows only the first counts.
std::string parametroContas(db::Attachment& conexao, const std::string& parametro) {
    const db::DataSet rows =
        conexao.query("SELECT A.* FROM CONFIG_TAVU A WHERE A.modulo = ? AND A.parametro = ? ",
                      {std::string("CONTAS"), parametro});
    return firstRow(rows, "VALOR");
}

}  // namespace

ErrorLookup::Bloqueio TdmErrorLookup::bloqueio() {
    db::Attachment conexao = db::Attachment::open(dm_.connectionParams(dm_.databasePath()));
    const db::DataSet rows = conexao.query("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI");
    // Only the first CADCLI row is read, and all three fields come from that same row. A table
    // with no rows gives three empty strings.
    return {firstRow(rows, "BLOQBANCO"), firstRow(rows, "BLOQNOME"), firstRow(rows, "BLOQMSG")};
}

ErrorLookup::ControleDesconto TdmErrorLookup::controleDesconto() {
    db::Attachment conexao = db::Attachment::open(dm_.connectionParams(dm_.databasePath()));
    // Both parameters are read on the one attachment opened just above.
    return {parametroContas(conexao, "RECEITA_DETALHE"), parametroContas(conexao, "CTA_PAG_DESCO")};
}

}  // namespace lurpa
