#pragma once
// An editable data set: rows read by one query, kept in memory with their original values, a
// cursor, an edit buffer and a change log (edits, inserts, deletions), and the write-back of
// the logged changes to one named table. The configuration window and the registers edit the
// accounting database through it.
//
// Reading and moving
//   EditableDataSet cds("CdsUg", WriteBack{"TABEMPRESA", {}, {"CODAUDESP"}, {}});
//   cds.setQuery(db::Sql("select a.empresa, a.nome, a.codaudesp from tabempresa a order by 2"));
//   cds.open(conexao);                         // runs the query; cursor on the first row
//   cds.moveTo(2);                             // afterScroll runs when the row changes
//   cds.current()["NOME"].asString();          // the current row (the edit buffer while editing)
//   cds.record(i)["CODAUDESP"].asInt();        // any visible row
//   cds.setFilter([](const Record& r) { return r["EMPRESA"].asInt() == 1; });
//
// Changing (each step runs its hook; a before-hook answering false aborts the step silently)
//   cds.edit();  cds.setText("CODAUDESP", "4");  cds.post();     // Edit -> Browse, logged
//   cds.append();  cds.setValue("CODIGO", std::int64_t{1});  cds.post();
//   cds.remove();                                              // deletes the current row
//   cds.cancel();                                              // drops the edit buffer
//
// Writing back
//   int refused = cds.applyUpdates(conexao);                   // one transaction
// Every logged change becomes one statement on WriteBack::table, every value a parameter:
//   UPDATE T SET <written columns that changed> = ? WHERE <identifying columns> = ? ...
//   INSERT INTO T (<written columns that are not null>) VALUES (?, ...)
//   DELETE FROM T WHERE <identifying columns> = ? ...
// The identifying columns are matched on their original values, a null one with IS NULL. A
// row the database refuses (its statement fails, or an UPDATE/DELETE finds no row) is
// reported to onRefused with the database's message and stays in the log; the others are
// written. OnRefusal::CommitTheRest commits them (the log keeps only the refused rows);
// OnRefusal::RollBackAll rolls everything back when one row was refused, and the whole log
// stays. Any other failure (the transaction cannot start or commit) throws db::DbError with
// the log untouched.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/dataset.h"
#include "db/firebird.h"
#include "db/sql.h"

namespace lurpa::db {

// Where the changes of a data set go. Column names compare without regard to letter case.
struct WriteBack {
    std::string table;                    // the table (or updatable view) that receives them
    std::vector<std::string> key;         // identifying columns; empty: every column read
                                          // except those of notWritten (blobs never match)
    std::vector<std::string> written;     // the columns an UPDATE or INSERT sets; empty:
                                          // every column read except those of notWritten
    std::vector<std::string> notWritten;  // read only: never set, never matched
};

enum class ChangeKind { Edit, Insert, Delete };
enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class OnRefusal { CommitTheRest, RollBackAll };

// One row's fields by column name (letter case ignored). Valid until the data set changes.
class Record {
public:
    Record(const std::vector<Column>& columns, const std::vector<Value>& values)
        : columns_(&columns), values_(&values) {}
    Field operator[](std::string_view column) const;  // throws std::out_of_range when unknown
    const std::vector<Value>& values() const { return *values_; }

private:
    const std::vector<Column>* columns_;
    const std::vector<Value>* values_;
};

class EditableDataSet {
public:
    using Filter = std::function<bool(const Record&)>;

    // What the owner does around the data set's steps. A before-hook answering false aborts
    // the step without a message; an empty hook lets it go on.
    struct Hooks {
        std::function<bool(EditableDataSet&)> beforeInsert;
        std::function<bool(EditableDataSet&)> beforeDelete;
        std::function<bool(EditableDataSet&)> beforeEdit;
        std::function<bool(EditableDataSet&)> beforePost;
        std::function<void(EditableDataSet&)> afterPost;
        std::function<void(EditableDataSet&)> afterScroll;
        // A logged change the database refused, with the database's message.
        std::function<void(EditableDataSet&, ChangeKind, const std::string& message)> onRefused;
    };

    // writeBack empty: a read-only data set (edit, append and remove throw std::logic_error).
    explicit EditableDataSet(std::string name, std::optional<WriteBack> writeBack = {});

    const std::string& name() const { return name_; }
    Hooks hooks;

    // The query and its parameters; kept for open() and refreshRecord().
    void setQuery(Sql query) { query_ = std::move(query); }
    const Sql& query() const { return query_; }

    // Runs the query on db (a transaction of its own) and replaces the rows; the change log
    // is emptied and the cursor set on the first row (afterScroll runs).
    void open(Attachment& db);
    // Rows from elsewhere, as open() would keep them.
    void load(DataSet rows);
    void close();
    bool active() const { return state_ != DataSetState::Inactive; }
    DataSetState state() const { return state_; }

    const std::vector<Column>& columns() const { return columns_; }
    int indexOf(std::string_view column) const;  // -1 when there is none

    // Rows seen through the filter, in the query's order (appended rows at the end).
    std::size_t size() const { return visible_.size(); }
    bool empty() const { return visible_.empty(); }
    Record record(std::size_t row) const;
    // The current row: the edit buffer while editing or inserting. Throws std::logic_error
    // when there is no current row.
    Record current() const;
    // The visible index of the current row; size() when there is none.
    std::size_t recNo() const { return cursor_; }

    // Moves the cursor (a pending edit is posted first); afterScroll runs when the row changes.
    void moveTo(std::size_t row);
    void first() { moveTo(0); }

    // Shows only the rows the predicate accepts (empty: every row); the cursor goes to the
    // first of them.
    void setFilter(Filter filter);

    void edit();    // the current row into the edit buffer; nothing on an empty data set
    void append();  // a new row of nulls at the end, in the edit buffer
    void setValue(std::string_view column, Value value);  // the edit buffer; edit() first
                                                          // when browsing
    // The text as the column's type reads it: empty is null; integers, decimals (comma or
    // point), dates "dd/mm/yyyy". Throws std::invalid_argument for a text the type refuses.
    void setText(std::string_view column, const std::string& text);
    void post();    // the edit buffer into the row, logged; afterPost runs
    void cancel();  // the edit buffer dropped
    void remove();  // deletes the current row (logged unless it was never written)

    // Logged changes not yet written (edited, inserted and deleted rows).
    std::size_t changeCount() const;
    bool hasChanges() const { return changeCount() > 0; }
    // Every logged change undone: rows back to their original values, inserts dropped,
    // deletions restored.
    void cancelUpdates();

    // Writes the logged changes back (see the top of this file); answers how many rows the
    // database refused. A pending edit is posted first.
    int applyUpdates(Attachment& db, OnRefusal onRefusal = OnRefusal::CommitTheRest);

    // Reads the current row again from the database and forgets its logged change: the query,
    // narrowed to the row whose primary key (of WriteBack::table, when the query reads all
    // of it; else the identifying columns) holds the current row's original values. A row
    // no longer found is left as it is.
    void refreshRecord(Attachment& db);

private:
    enum class Status { Unchanged, Modified, Inserted };
    struct Rec {
        std::vector<Value> values;
        std::vector<Value> original;
        Status status = Status::Unchanged;
        std::uint64_t changeSeq = 0;  // order of the first change, for applying in order
    };
    struct Deleted {
        std::vector<Value> original;
        std::uint64_t changeSeq;
    };
    struct Pending;

    std::size_t column(std::string_view name) const;  // throws std::out_of_range
    bool inList(const std::vector<std::string>& list, std::size_t col) const;
    std::vector<std::size_t> keyColumns() const;
    std::vector<std::size_t> writtenColumns() const;
    Sql whereOriginal(const std::vector<Value>& original) const;
    Sql whereOn(const std::vector<std::size_t>& key, const std::vector<Value>& original) const;
    Sql statementFor(const Pending& change) const;
    void rebuildVisible(std::size_t keepStore);
    void requireWritable() const;
    std::size_t currentStore() const;
    void merge(const std::vector<const Pending*>& written);

    std::string name_;
    std::optional<WriteBack> writeBack_;
    Sql query_;
    std::vector<Column> columns_;
    std::vector<Rec> rows_;
    std::vector<Deleted> deleted_;
    std::vector<std::size_t> visible_;  // indices into rows_
    Filter filter_;
    std::size_t cursor_ = 0;
    DataSetState state_ = DataSetState::Inactive;
    std::vector<Value> buffer_;
    std::uint64_t nextSeq_ = 1;
};

}  // namespace lurpa::db
