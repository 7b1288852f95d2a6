/*
 * Implements the editable data set: each row read by the query is kept in rows_ with its current
 * and original values, a status and the sequence number of its first change, while visible_ maps
 * the filtered view onto rows_ and cursor_ indexes visible_. Edits go through buffer_: edit and
 * append fill it, setValue and setText change it, post folds it into rows_ and logs the change,
 * and cancel drops it. Deleting a row that was read moves its original values to deleted_.
 * applyUpdates collects the log, sorts it by sequence, runs one parameterized statement per change
 * in a single transaction and lets merge clear what was written. refreshRecord reads one row again
 * through the stored query, narrowed by key.
 */
#include "db/editable_dataset.h"

#include <ibase.h>

#include <algorithm>
#include <stdexcept>

#include "base/utf8.h"

namespace lurpa::db {
namespace {

// The platform's message for a row that an UPDATE or DELETE no longer finds.
constexpr const char* kRowNotFound = "Registro não encontrado ou alterado por outro usuário";

bool sameName(std::string_view a, std::string_view b) {
    return equalsIgnoringAsciiCase(a, b);
}

// A column name as an identifier: quoted, so that names as the database spells them always
// match (the names come from the query's description, never from a user).
std::string quoted(const std::string& name) {
    // Every embedded double quote is doubled, so a"b becomes "a""b".
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

// Only spaces count as blank, and empty text is blank too, because find_first_not_of then returns
// npos.
bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

Value integerFrom(const std::string& text) {
    const auto parsed = Decimal::parse(text);
    // The text passes only when rescaling to zero decimals leaves it equal: "4.0" gives 4, while
    // "4.5" differs from its rescaled value whichever way it rounds, so it throws.
    if (!parsed || !(parsed->rescaled(0) == *parsed)) {
        throw std::invalid_argument("'" + text + "' não é um número inteiro válido");
    }
    return parsed->toInt64();
}

}  // namespace

// One logged change as applyUpdates sees it: store is read for edits and inserts, deleted for
// deletions, and the other index stays 0; seq sets the order of writing.
struct EditableDataSet::Pending {
    ChangeKind kind;
    std::uint64_t seq;
    std::size_t store = 0;  // rows_ index (edits, inserts)
    std::size_t deleted = 0;  // deleted_ index (deletions)
};

Field Record::operator[](std::string_view column) const {
    for (std::size_t i = 0; i < columns_->size(); ++i) {
        // Linear search; the first column whose name matches without regard to case wins.
        if (sameName((*columns_)[i].name, column)) return Field((*values_)[i], (*columns_)[i]);
    }
    throw std::out_of_range("Campo não encontrado: " + std::string(column));
}

EditableDataSet::EditableDataSet(std::string name, std::optional<WriteBack> writeBack)
    : name_(std::move(name)), writeBack_(std::move(writeBack)) {}

void EditableDataSet::open(Attachment& db) { load(db.query(query_.text(), query_.params())); }

void EditableDataSet::load(DataSet rows) {
    columns_ = rows.columns();
    rows_.clear();
    deleted_.clear();
    rows_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<Value> values(columns_.size());
        for (std::size_t c = 0; c < columns_.size(); ++c) values[c] = rows.value(i, c);
        // values and original start as equal copies, so the row counts as Unchanged until a post
        // makes them differ.
        rows_.push_back(Rec{values, values, Status::Unchanged, 0});
    }
    buffer_.clear();
    state_ = DataSetState::Browse;
    rebuildVisible(rows_.size());
    // rebuildVisible with rows_.size() leaves the cursor at 0; moving it to size() first makes
    // moveTo(0) a real move, so afterScroll runs whenever there is at least one row. With no rows,
    // target and cursor are both 0 and afterScroll does not run.
    cursor_ = size();
    moveTo(0);
}

void EditableDataSet::close() {
    columns_.clear();
    rows_.clear();
    deleted_.clear();
    visible_.clear();
    buffer_.clear();
    cursor_ = 0;
    state_ = DataSetState::Inactive;
}

int EditableDataSet::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (sameName(columns_[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

std::size_t EditableDataSet::column(std::string_view name) const {
    const int i = indexOf(name);
    if (i < 0) throw std::out_of_range("Campo não encontrado: " + std::string(name) + " (" + name_ + ")");
    return static_cast<std::size_t>(i);
}

Record EditableDataSet::record(std::size_t row) const {
    // row is a visible index, translated through visible_ into rows_.
    if (row >= visible_.size()) throw std::out_of_range(name_ + ": linha inexistente");
    return Record(columns_, rows_[visible_[row]].values);
}

Record EditableDataSet::current() const {
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return Record(columns_, buffer_);
    if (cursor_ >= visible_.size()) throw std::logic_error(name_ + ": não há registro corrente");
    return record(cursor_);
}

std::size_t EditableDataSet::currentStore() const {
    // rows_.size() stands for "no current row", since no stored row has that index.
    return cursor_ < visible_.size() ? visible_[cursor_] : rows_.size();
}

// Puts the cursor on keepStore, a rows_ index, when the filter shows it. For example, with five
// rows, rows 1 and 3 hidden and keepStore 4, visible_ becomes [0, 2, 4] and the cursor 2. Passing
// rows_.size() matches nothing, so the cursor goes to 0.
void EditableDataSet::rebuildVisible(std::size_t keepStore) {
    visible_.clear();
    cursor_ = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (filter_ && !filter_(Record(columns_, rows_[i].values))) continue;
        if (i == keepStore) cursor_ = visible_.size();
        visible_.push_back(i);
    }
    // A hidden keepStore, or an empty view, puts the cursor on 0.
    if (cursor_ >= visible_.size() || visible_[cursor_] != keepStore) cursor_ = 0;
}

void EditableDataSet::moveTo(std::size_t row) {
    if (!active()) return;
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) post();
    if (state_ != DataSetState::Browse) return;  // the post was refused
    // The row is clamped to the last visible one: with five visible rows, moveTo(9) lands on 4.
    const std::size_t target = visible_.empty() ? 0 : std::min(row, visible_.size() - 1);
    const bool moved = target != cursor_;
    cursor_ = target;
    if (moved && hooks.afterScroll) hooks.afterScroll(*this);
}

void EditableDataSet::setFilter(Filter filter) {
    filter_ = std::move(filter);
    if (!active()) return;
    // The pending edit is posted before the rows are shown again, so that the buffer does not
    // drift from the row it was taken from.
    if (state_ != DataSetState::Browse) post();
    rebuildVisible(rows_.size());
    cursor_ = size();
    moveTo(0);
}

void EditableDataSet::requireWritable() const {
    if (!writeBack_) throw std::logic_error(name_ + " é somente leitura");
}

void EditableDataSet::edit() {
    requireWritable();
    // Calling edit while already editing or inserting keeps the current buffer.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
    if (state_ != DataSetState::Browse) return;
    if (hooks.beforeEdit && !hooks.beforeEdit(*this)) return;
    if (visible_.empty()) return;
    // The buffer is a copy; the row in rows_ changes only on post.
    buffer_ = rows_[visible_[cursor_]].values;
    state_ = DataSetState::Edit;
}

void EditableDataSet::append() {
    requireWritable();
    if (state_ == DataSetState::Inactive) return;
    if (state_ != DataSetState::Browse) post();
    if (state_ != DataSetState::Browse) return;
    if (hooks.beforeInsert && !hooks.beforeInsert(*this)) return;
    // The new row lives only in the buffer, one null per column, until post appends it to rows_.
    buffer_.assign(columns_.size(), Null{});
    state_ = DataSetState::Insert;
}

void EditableDataSet::setValue(std::string_view name, Value value) {
    // The column is looked up first, so an unknown name throws before any change of state.
    const std::size_t col = column(name);
    if (state_ == DataSetState::Browse) edit();
    // Reached when edit was vetoed by beforeEdit or found no row to edit.
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) {
        throw std::logic_error(name_ + ": não está em modo de edição ou inserção");
    }
    buffer_[col] = std::move(value);
}

void EditableDataSet::setText(std::string_view name, const std::string& text) {
    const Column& c = columns_[column(name)];
    // Blank text in a non-text column becomes null; in CHAR or VARCHAR it falls to the default
    // branch, where only empty text is null and "  " is kept as it is.
    if (isBlank(text) && c.sqlType != SQL_TEXT && c.sqlType != SQL_VARYING) {
        setValue(name, Null{});
        return;
    }
    switch (c.sqlType) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            if (c.scale == 0) {
                setValue(name, integerFrom(text));
                return;
            }
            // An integer column with a negative scale holds a decimal, so it is read as a number
            // like the floating types.
            [[fallthrough]];
        case SQL_DOUBLE:
        case SQL_FLOAT: {
            const auto parsed = Decimal::parse(text);
            if (!parsed) throw std::invalid_argument("'" + text + "' não é um número válido");
            // The value is rescaled to the column's decimals: with scale -2, "3.5" is stored as
            // 3.50.
            setValue(name, c.scale < 0 ? parsed->rescaled(-c.scale) : *parsed);
            return;
        }
        case SQL_TYPE_DATE:
        case SQL_TIMESTAMP: {
            Date d;
            if (!parseDate(text, d)) throw std::invalid_argument("'" + text + "' não é uma data válida");
            if (c.sqlType == SQL_TYPE_DATE) setValue(name, d);
            else setValue(name, Timestamp{d, {}});
            return;
        }
        default:
            setValue(name, text.empty() ? Value(Null{}) : Value(text));
    }
}

void EditableDataSet::post() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    if (hooks.beforePost && !hooks.beforePost(*this)) return;
    if (state_ == DataSetState::Insert) {
        // An inserted row has an all-null original and takes the next sequence number;
        // rebuildVisible then puts the cursor on it when the filter shows it.
        rows_.push_back(Rec{buffer_, std::vector<Value>(columns_.size()), Status::Inserted, nextSeq_++});
        const std::size_t store = rows_.size() - 1;
        rebuildVisible(store);
        // A new row hidden by the filter leaves the cursor where the filter puts it.
    } else {
        Rec& rec = rows_[visible_[cursor_]];
        // An unchanged buffer logs nothing.
        if (rec.values != buffer_) {
            rec.values = buffer_;
            // Only the first change takes a sequence number, so a row edited many times keeps its
            // first place in the writing order. An Inserted row stays Inserted: later edits fold
            // into its INSERT.
            if (rec.status == Status::Unchanged) {
                rec.status = Status::Modified;
                rec.changeSeq = nextSeq_++;
            } else if (rec.status == Status::Modified && rec.values == rec.original) {
                rec.status = Status::Unchanged;  // edited back to what the database holds
                rec.changeSeq = 0;
            }
        }
    }
    buffer_.clear();
    state_ = DataSetState::Browse;
    if (hooks.afterPost) hooks.afterPost(*this);
}

// No hook runs, and the row in rows_ is left untouched.
void EditableDataSet::cancel() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    buffer_.clear();
    state_ = DataSetState::Browse;
}

void EditableDataSet::remove() {
    requireWritable();
    // An unposted insert is simply dropped, since it exists only in the buffer.
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (state_ == DataSetState::Edit) cancel();
    if (state_ != DataSetState::Browse || visible_.empty()) return;
    if (hooks.beforeDelete && !hooks.beforeDelete(*this)) return;
    const std::size_t store = visible_[cursor_];
    Rec& rec = rows_[store];
    if (rec.status != Status::Inserted) {
        // The deletion is logged with the original values so that its WHERE matches what the
        // database holds. A modified row keeps its sequence number, which keeps its place in the
        // order of writing. An Inserted row is not logged at all, because the database never held
        // it.
        deleted_.push_back(Deleted{rec.original, rec.status == Status::Modified ? rec.changeSeq : nextSeq_++});
    }
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(store));
    const std::size_t row = cursor_;
    rebuildVisible(rows_.size());
    // The cursor keeps its visible index, clamped: deleting the last of three visible rows at
    // cursor 2 leaves it on 1. afterScroll does not run.
    cursor_ = visible_.empty() ? 0 : std::min(row, visible_.size() - 1);
}

std::size_t EditableDataSet::changeCount() const {
    std::size_t n = deleted_.size();
    // Each modified or inserted row counts once, as does each deletion.
    for (const Rec& r : rows_) n += r.status != Status::Unchanged;
    return n;
}

void EditableDataSet::cancelUpdates() {
    if (!active()) return;
    cancel();
    std::vector<Rec> kept;
    for (Rec& r : rows_) {
        if (r.status == Status::Inserted) continue;
        r.values = r.original;
        r.status = Status::Unchanged;
        r.changeSeq = 0;
        kept.push_back(std::move(r));
    }
    // Deleted rows come back at the end: their place in the query's order is not kept.
    for (Deleted& d : deleted_) kept.push_back(Rec{d.original, d.original, Status::Unchanged, 0});
    deleted_.clear();
    rows_ = std::move(kept);
    rebuildVisible(rows_.size());
}

bool EditableDataSet::inList(const std::vector<std::string>& list, std::size_t col) const {
    return std::any_of(list.begin(), list.end(), [&](const std::string& n) { return sameName(n, columns_[col].name); });
}

// With an explicit key, the named columns are taken in the query's column order. Without one,
// every column read except notWritten and blobs is taken.
std::vector<std::size_t> EditableDataSet::keyColumns() const {
    std::vector<std::size_t> out;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (writeBack_->key.empty()) {
            if (!inList(writeBack_->notWritten, c) && columns_[c].sqlType != SQL_BLOB) out.push_back(c);
        } else if (inList(writeBack_->key, c)) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::size_t> EditableDataSet::writtenColumns() const {
    std::vector<std::size_t> out;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (inList(writeBack_->notWritten, c)) continue;
        if (writeBack_->written.empty() || inList(writeBack_->written, c)) out.push_back(c);
    }
    return out;
}

Sql EditableDataSet::whereOriginal(const std::vector<Value>& original) const {
    return whereOn(keyColumns(), original);
}

// A null original is matched with IS NULL, because "= ?" with a null parameter matches no row. For
// example, the key (EMPRESA, CODAUDESP) with originals (1, null) gives where "EMPRESA" = ? and
// "CODAUDESP" is null, with the single parameter 1.
Sql EditableDataSet::whereOn(const std::vector<std::size_t>& key, const std::vector<Value>& original) const {
    Sql where(" where ");
    bool firstColumn = true;
    for (std::size_t c : key) {
        if (!firstColumn) where += " and ";
        firstColumn = false;
        if (isNull(original[c])) where += quoted(columns_[c].name) + " is null";
        else where += Sql(quoted(columns_[c].name) + " = ?", {original[c]});
    }
    return where;
}

Sql EditableDataSet::statementFor(const Pending& change) const {
    const std::string& table = writeBack_->table;
    if (change.kind == ChangeKind::Delete) {
        return Sql("delete from " + table) + whereOriginal(deleted_[change.deleted].original);
    }
    const Rec& rec = rows_[change.store];
    if (change.kind == ChangeKind::Insert) {
        std::string names, markers;
        Params values;
        for (std::size_t c : writtenColumns()) {
            // Null columns are left out of the INSERT, so the database applies its defaults to
            // them.
            if (isNull(rec.values[c])) continue;
            names += (names.empty() ? "" : ", ") + quoted(columns_[c].name);
            markers += markers.empty() ? "?" : ", ?";
            values.push_back(rec.values[c]);
        }
        return Sql("insert into " + table + " (" + names + ") values (" + markers + ")", values);
    }
    Sql set("update " + table + " set ");
    bool any = false;
    for (std::size_t c : writtenColumns()) {
        if (rec.values[c] == rec.original[c]) continue;
        if (any) set += ", ";
        any = true;
        set += Sql(quoted(columns_[c].name) + " = ?", {rec.values[c]});
    }
    // A modified row whose changes lie only in columns that are not written gives no statement;
    // applyUpdates counts it as written.
    if (!any) return Sql();
    return set + whereOriginal(rec.original);
}

int EditableDataSet::applyUpdates(Attachment& db, OnRefusal onRefusal) {
    requireWritable();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) post();
    std::vector<Pending> pending;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].status == Status::Modified) pending.push_back({ChangeKind::Edit, rows_[i].changeSeq, i, 0});
        if (rows_[i].status == Status::Inserted) pending.push_back({ChangeKind::Insert, rows_[i].changeSeq, i, 0});
    }
    for (std::size_t i = 0; i < deleted_.size(); ++i) {
        pending.push_back({ChangeKind::Delete, deleted_[i].changeSeq, 0, i});
    }
    if (pending.empty()) return 0;
    // The sequence numbers are distinct, so the changes reach the database in the order they were
    // first made, for example a deletion before an insert that reuses the same key.
    std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) { return a.seq < b.seq; });

    struct Refusal {
        ChangeKind kind;
        std::string message;
    };
    std::vector<Refusal> refused;
    // Points into pending, which lives until merge has used it.
    std::vector<const Pending*> written;
    Transaction tx = db.begin();
    for (const Pending& change : pending) {
        const Sql statement = statementFor(change);
        if (statement.text().empty()) {
            written.push_back(&change);
            continue;
        }
        try {
            const std::int64_t touched = tx.execute(statement);
            // An UPDATE or DELETE that touches no row is refused, as the row was changed or
            // removed by someone else. An INSERT's count is not checked.
            if (touched == 0 && change.kind != ChangeKind::Insert) {
                refused.push_back({change.kind, kRowNotFound});
                continue;
            }
            written.push_back(&change);
        } catch (const DbError& e) {
            refused.push_back({change.kind, e.what()});
        }
    }
    // Under RollBackAll, one refusal undoes everything and empties written, so merge changes
    // nothing and the whole log stays. Otherwise the transaction commits despite refusals.
    if (!refused.empty() && onRefusal == OnRefusal::RollBackAll) {
        tx.rollback();
        written.clear();
    } else {
        tx.commit();
    }
    // merge runs before onRefused, so the hooks see a log that holds only the refused changes.
    merge(written);
    for (const Refusal& r : refused) {
        if (hooks.onRefused) hooks.onRefused(*this, r.kind, r.message);
    }
    return static_cast<int>(refused.size());
}

// The written changes leave the log: their rows now hold what the database holds.
void EditableDataSet::merge(const std::vector<const Pending*>& written) {
    std::vector<std::size_t> deletedDone;
    for (const Pending* p : written) {
        if (p->kind == ChangeKind::Delete) {
            deletedDone.push_back(p->deleted);
            continue;
        }
        Rec& rec = rows_[p->store];
        rec.original = rec.values;
        rec.status = Status::Unchanged;
        rec.changeSeq = 0;
    }
    // Erasing from the highest index down keeps the lower indices valid: [0, 2] erases 2 first,
    // then 0. Store indices stay valid because rows_ is not erased here.
    std::sort(deletedDone.rbegin(), deletedDone.rend());
    for (std::size_t i : deletedDone) deleted_.erase(deleted_.begin() + static_cast<std::ptrdiff_t>(i));
}

void EditableDataSet::refreshRecord(Attachment& db) {
    requireWritable();
    cancel();
    if (visible_.empty()) return;
    Rec& rec = rows_[visible_[cursor_]];
    // An inserted row's original is all null, so its current values are used to find it.
    const std::vector<Value>& match = rec.status == Status::Inserted ? rec.values : rec.original;
    // The table's primary key finds the row even when another user changed its other
    // columns; without one (a view), the identifying columns do.
    std::vector<std::size_t> key;
    // The primary key's columns of the write-back table come from the system tables; trim strips
    // the padding of their CHAR names, and upper(?) matches the table name as the system tables
    // store it.
    const DataSet pk = db.query(
        "select trim(s.rdb$field_name) from rdb$relation_constraints c inner join rdb$index_segments s on "
        "s.rdb$index_name = c.rdb$index_name where c.rdb$relation_name = upper(?) and c.rdb$constraint_type = "
        "'PRIMARY KEY'",
        {writeBack_->table});
    for (std::size_t i = 0; i < pk.size(); ++i) {
        const int c = indexOf(pk[i][0].asString());
        // When any primary key column is not among the query's columns, the whole primary key is
        // dropped and the identifying columns are used instead.
        if (c < 0) {
            key.clear();
            break;
        }
        key.push_back(static_cast<std::size_t>(c));
    }
    if (key.empty()) key = keyColumns();
    // The query is wrapped as a derived table, so that the WHERE applies to its output columns.
    Sql narrowed = Sql("select * from (") + query_ + Sql(") q") + whereOn(key, match);
    const DataSet found = db.query(narrowed.text(), narrowed.params());
    // A row that is gone, or a result of a different shape, leaves the row as it is; otherwise the
    // first row found is taken.
    if (found.empty() || found.columns().size() != columns_.size()) return;
    for (std::size_t c = 0; c < columns_.size(); ++c) rec.values[c] = found.value(0, c);
    rec.original = rec.values;
    // The row leaves the log whatever its status, so even an Inserted row becomes Unchanged.
    rec.status = Status::Unchanged;
    rec.changeSeq = 0;
}

}  // namespace lurpa::db
