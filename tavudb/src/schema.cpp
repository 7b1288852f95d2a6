/*
 * Creates the model's databases. createEmptyDatabase makes a WIN1252 database with 8192-byte pages
 * and forced writes off. The other two run compiled-in scripts on it, the procedures script only
 * after the schema script that it builds on.
 */
#include "schema.h"

#include "db/script.h"
#include "sql_scripts.h"

namespace lurpa::tavudb {

db::Attachment createEmptyDatabase(const db::ConnectionParams& params) {
    return db::Attachment::create(params, "WIN1252", 8192, /*forcedWrites=*/false);
}

db::Attachment createAccountingDatabase(const db::ConnectionParams& params) {
    db::Attachment attachment = createEmptyDatabase(params);
    db::executeScript(attachment, sql::schema.text());
    db::executeScript(attachment, sql::procedures.text());
    return attachment;
}

db::Attachment createReferenceDatabase(const db::ConnectionParams& params) {
    db::Attachment attachment = createEmptyDatabase(params);
    db::executeScript(attachment, sql::reference.text());
    return attachment;
}

}  // namespace lurpa::tavudb
