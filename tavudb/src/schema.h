#pragma once
// Creates the databases of the model: the accounting database of a fiscal year and the
// reference database of the chart of accounts, with every table, view and procedure and no
// rows. They are scratch databases for tests, the demo and benchmarks: created without
// forced writes, so a crash of the machine may lose them.

#include "db/firebird.h"

namespace lurpa::tavudb {

// A new database at params.database with nothing in it, of the product's kind: WIN1252,
// dialect 3. The two below start from it.
db::Attachment createEmptyDatabase(const db::ConnectionParams& params);

// A new TAVU<year>.FDB at params.database; answers the open attachment.
db::Attachment createAccountingDatabase(const db::ConnectionParams& params);

// A new TCE_PCASP.FDB at params.database; answers the open attachment.
db::Attachment createReferenceDatabase(const db::ConnectionParams& params);

}  // namespace lurpa::tavudb
