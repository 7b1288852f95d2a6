#pragma once
// A thin RAII layer over the Firebird OO API. An attachment opens a database by its path:
// a bare file path is the embedded engine, "host:path" and "host/port:path" a server.
// Every value goes in as a positional parameter ("?"), never pasted into the SQL text.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/dataset.h"
#include "db/sql.h"
#include "db/value.h"

namespace lurpa::db {

// A database error carrying Firebird's own message text (several lines joined by "\n")
// and its SQL code. The error translation matches fragments of what() .
class DbError : public std::runtime_error {
public:
    DbError(const std::string& message, int sqlCode, std::vector<std::intptr_t> gdsCodes = {})
        : std::runtime_error(message), sqlCode_(sqlCode), gdsCodes_(std::move(gdsCodes)) {}
    int sqlCode() const { return sqlCode_; }
    const std::vector<std::intptr_t>& gdsCodes() const { return gdsCodes_; }
    // The statement waited for rows another transaction holds until its lock timeout.
    bool lockTimedOut() const;
    // The rows changed under the statement: another transaction changed them and committed.
    bool updateConflict() const;

private:
    int sqlCode_;
    std::vector<std::intptr_t> gdsCodes_;
};

struct ConnectionParams {
    std::string database;                // "/path/TAVU2018.FDB", "host:C:\\x.FDB", "host/3051:/x.fdb"
    std::string user;
    std::string password;
    std::string charset = "UTF8";        // the connection's lc_ctype: the program works in UTF-8
    // Pages of the engine's page cache asked for the database (isc_dpb_num_buffers); 0 leaves
    // the engine's own setting. A classic-mode server gives each attachment the cache it asks
    // for; the embedded engine in super-server mode keeps its configured one.
    int cachePages = 0;
    // Seconds a connection to a server may take before it is given up (isc_dpb_connect_timeout);
    // 0 leaves the client's own setting.
    int connectTimeoutSeconds = 0;
};


// Sees every statement the layer executes, on the thread that executes it, just before it
// runs: the text and the parameters of that execution (a prepared Statement once per
// execution). It exists for measuring and tracing, e.g. to replay a run's queries alone.
// None is installed by default, and then the layer pays one test per execution. Install or
// clear it while no statement runs; an empty function clears it.
using StatementObserver = std::function<void(const std::string& sql, const Params& params)>;
void setStatementObserver(StatementObserver observer);

class Attachment;
class Transaction;

// A statement prepared once and executed many times, with other parameters each time, in the
// transaction that prepared it (bulk loads). It must not outlive that transaction.
class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    std::int64_t execute(const Params& params = {});
    DataSet query(const Params& params = {});

private:
    friend class Transaction;
    struct Impl;
    explicit Statement(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

class Transaction {
public:
    Transaction(Transaction&&) noexcept;
    Transaction& operator=(Transaction&&) noexcept;
    ~Transaction();  // rolls back when neither committed nor rolled back

    DataSet query(const std::string& sql, const Params& params);
    DataSet query(const Sql& sql) { return query(sql.text(), sql.params()); }
    // Runs a statement that returns no rows; answers the number of rows it touched.
    std::int64_t execute(const std::string& sql, const Params& params);
    std::int64_t execute(const Sql& sql) { return execute(sql.text(), sql.params()); }
    // Reads the rows one by one without keeping them: calls onRow for each.
    void forEach(const std::string& sql, const Params& params,
                 const std::function<void(const std::vector<Column>&, const std::vector<Value>&)>& onRow);

    Statement prepare(const std::string& sql);

    void commit();
    void rollback();
    bool active() const;

private:
    friend class Attachment;
    struct Impl;
    explicit Transaction(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

class Attachment {
public:
    Attachment(Attachment&&) noexcept;
    Attachment& operator=(Attachment&&) noexcept;
    ~Attachment();

    static Attachment open(const ConnectionParams& params);
    // Creates a new database file with the given default character set (the product uses WIN1252).
    // Without forced writes the engine does not flush every commit to disk: scratch databases
    // (tests, the demo) build many times faster, at the price of durability on a crash.
    static Attachment create(const ConnectionParams& params, const std::string& defaultCharset = "WIN1252",
                             int pageSize = 8192, bool forcedWrites = true);

    // Read-committed, waiting on locks, as the product's connections; with a lock timeout, a
    // statement waits that many seconds at most for rows another transaction holds.
    Transaction begin(int lockTimeoutSeconds = 0);
    // Read-only, one consistent picture of the database for the transaction's whole life
    // (a generation run reads everything through one).
    Transaction beginSnapshot();

    // One statement in a transaction of its own, committed on success.
    DataSet query(const std::string& sql, const Params& params = {});
    std::int64_t execute(const std::string& sql, const Params& params = {});

    const std::string& database() const;
    // Cancels the statement running on this attachment, from any other thread: it ends with
    // the engine's "operation was cancelled" error. Nothing happens when none is running.
    void cancelOperation() noexcept;
    // Ends the connection from any other thread, whatever runs on it: the call waiting on a
    // server that no longer answers returns with an error. The attachment is unusable after.
    void abort() noexcept;
    void detach();
    void dropDatabase();

private:
    struct Impl;
    explicit Attachment(std::unique_ptr<Impl> impl);
    Transaction start(const std::vector<unsigned char>& tpb);
    std::unique_ptr<Impl> impl_;
};

}  // namespace lurpa::db
