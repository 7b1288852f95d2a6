/*
 * Wraps Firebird's OO API so the rest of the program sees Attachment, Transaction, Statement,
 * plain Values and DbError. An Attachment opens or creates a database through the dispatcher with
 * a built DPB and starts transactions from a TPB. Each SQL call goes through run or Statement into
 * runPrepared, which builds an InputMessage typed after the given values, decodes the output
 * buffer through an OutputLayout and hands each row to a RowSink. Every API call runs inside
 * guarded, which turns FbException into DbError. Transactions and statements keep raw pointers to
 * the attachment and transaction that made them, so they must not outlive them.
 */
#include "db/firebird.h"

#include <algorithm>
#include <optional>

#include <firebird/Interface.h>
#include <ibase.h>

#include <cstring>

#include "base/platform/system.h"
#include "db/embedded_engine.h"

namespace lurpa::db {

using namespace Firebird;

namespace {

constexpr unsigned kCharsetUtf8 = 4;
constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;

IMaster* master() {
    // The comma expression runs preparaMotorEmbutido before the first fb_get_master_interface, and
    // the function-local static makes that happen once, on whichever call to master() comes first.
    static IMaster* m = (preparaMotorEmbutido(), fb_get_master_interface());
    return m;
}

IUtil* util() { return master()->getUtilInterface(); }

// The engine's words for a database file it cannot use are English and technical; the two a
// clerk meets on a workstation get the program's: a file cut short or damaged (the engine
// cannot read its pages) and a file another program keeps open for itself.
std::optional<std::string> textoDoArquivo(const ISC_STATUS* v) {
    // Only a status that starts with an I/O error code followed by two string arguments qualifies;
    // the slots after each isc_arg_string hold pointers to the operation name and the file name,
    // read below.
    if (v[0] != isc_arg_gds || v[1] != isc_io_error || v[2] != isc_arg_string || v[4] != isc_arg_string) return {};
    const std::string operacao = reinterpret_cast<const char*>(v[3]);
    const std::string arquivo = reinterpret_cast<const char*>(v[5]);
    if (operacao == "read")
        return "A base de dados \"" + arquivo + "\" parece danificada ou incompleta: não foi possível ler os seus "
               "dados. Restaure a cópia de segurança da base de dados.";
    // Any other operation name, or any other status shape, falls back to the engine's own
    // formatted text.
    if (operacao == "lock")
        return "Outro programa está usando a base de dados \"" + arquivo + "\" e não permite que ela seja aberta "
               "ao mesmo tempo. Feche o outro programa e tente novamente.";
    return {};
}

// Firebird's status as our exception: its formatted text and SQL code.
[[noreturn]] void rethrow(const FbException& e) {
    // formatStatus writes at most this many bytes, so a very long status is cut short rather than
    // overflowing.
    char text[2048];
    util()->formatStatus(text, sizeof text, e.getStatus());
    std::vector<std::intptr_t> codes;
    const ISC_STATUS* v = e.getStatus()->getErrors();
    // Reads the vector as kind/value pairs up to isc_arg_end and keeps the value that follows each
    // isc_arg_gds, so DbError::lockTimedOut and updateConflict can test for codes anywhere in the
    // chain.
    for (const ISC_STATUS* p = v; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        if (kind == isc_arg_gds) codes.push_back(*p);
        ++p;
    }
    // The clerk-facing text from textoDoArquivo wins when it applies; the SQL code is always
    // derived from the whole status vector.
    throw DbError(textoDoArquivo(v).value_or(text), static_cast<int>(isc_sqlcode(v)), std::move(codes));
}

// Runs fn with a throwing status wrapper, turning Firebird exceptions into DbError.
template <typename Fn>
auto guarded(Fn&& fn) {
    // The status comes from master(), so the embedded engine is prepared even if this is the first
    // call into the library.
    ThrowStatusWrapper status(master()->getStatus());
    struct Disposer {
        ThrowStatusWrapper& s;
        // Disposes the status on every exit, including the DbError thrown by rethrow, which is why
        // it is a destructor rather than a call after fn.
        ~Disposer() { s.dispose(); }
    } disposer{status};
    try {
        return fn(&status);
    } catch (const FbException& e) {
        // rethrow never returns, so the deduced return type of guarded comes only from fn.
        rethrow(e);
    }
}

// Releases an interface quietly (destructors must not throw).
template <typename T>
void releaseQuietly(T*& ptr) {
    if (ptr) ptr->release();
    // Nulling the pointer lets a destructor run after an explicit release without releasing twice.
    ptr = nullptr;
}

int bytesPerChar(unsigned charset) {
    // Gives the bytes one character takes for the charset: 4 for UTF8, 3 for UNICODE_FSS and 1
    // otherwise; a CHAR(10) in UTF8 is reported with length 40, and 40 / 4 gives back 10
    // characters.
    return charset == kCharsetUtf8 ? 4 : (charset == 3 /* UNICODE_FSS */ ? 3 : 1);
}

// Keeps the first n code points of a UTF-8 text (CHAR columns come padded to their byte size).
std::string firstCodePoints(const char* data, std::size_t bytes, std::size_t n) {
    std::size_t pos = 0, count = 0;
    while (pos < bytes && count < n) {
        const auto c = static_cast<unsigned char>(data[pos]);
        // The lead byte gives the sequence length (110xxxxx 2, 1110xxxx 3, 11110xxx 4); a byte
        // matching none of these, such as a stray continuation byte, counts as one character of
        // one byte.
        pos += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        ++count;
    }
    // For CHAR(3) UTF8 holding "ção" padded to 12 bytes, the loop stops at pos 5 after three code
    // points, dropping the padding; min keeps a sequence cut by the end of the buffer inside the
    // data.
    return std::string(data, std::min(pos, bytes));
}

std::string readBlob(ThrowStatusWrapper* st, IAttachment* att, ITransaction* tra, ISC_QUAD id) {
    IBlob* blob = att->openBlob(st, tra, &id, 0, nullptr);
    std::string out;
    char buf[16384];
    try {
        for (;;) {
            unsigned got = 0;
            // RESULT_SEGMENT means the segment was larger than the buffer and more of it follows;
            // both it and RESULT_OK append what was read, and any other result (no more data) ends
            // the loop.
            const int rc = blob->getSegment(st, sizeof buf, buf, &got);
            if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT) {
                out.append(buf, got);
                continue;
            }
            break;
        }
        // A successful close also releases the blob in the OO API, so only the failure path below
        // calls release.
        blob->close(st);
    } catch (...) {
        blob->release();
        throw;
    }
    return out;
}

Date decodeDate(ISC_DATE d) {
    unsigned y = 0, m = 0, day = 0;
    util()->decodeDate(d, &y, &m, &day);
    return Date{static_cast<int>(y), static_cast<int>(m), static_cast<int>(day)};
}

Time decodeTime(ISC_TIME t) {
    unsigned h = 0, mi = 0, s = 0, frac = 0;
    util()->decodeTime(t, &h, &mi, &s, &frac);
    // frac is in the engine's ten-thousandths of a second, the same unit encodeTime takes back
    // from Time::tenThousandths.
    return Time{static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s), static_cast<int>(frac)};
}

// The columns of a result: names (aliases) and types.
std::vector<Column> describe(ThrowStatusWrapper* st, IMessageMetadata* meta) {
    std::vector<Column> cols;
    const unsigned n = meta->getCount(st);
    cols.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        Column c;
        // The alias is used, so a column renamed with AS appears under its new name.
        c.name = meta->getAlias(st, i);
        c.sqlType = static_cast<int>(meta->getType(st, i));
        c.scale = meta->getScale(st, i);
        const unsigned type = meta->getType(st, i);
        if (type == SQL_TEXT || type == SQL_VARYING) {
            // Only CHAR and VARCHAR get a character length; it is the byte length divided by
            // bytesPerChar of the column's charset.
            c.charLength = static_cast<int>(meta->getLength(st, i)) / bytesPerChar(meta->getCharSet(st, i));
        }
        cols.push_back(std::move(c));
    }
    return cols;
}

// How to read each output column out of the message buffer.
struct OutputLayout {
    struct Slot {
        unsigned type, offset, nullOffset, length, charset, subType;
        int scale;
        std::size_t charLength;
    };
    std::vector<Slot> slots;
    // Sized to the whole output message; fetchNext and execute write each row here, and read
    // decodes it from the offsets kept in slots.
    std::vector<unsigned char> buffer;

    OutputLayout(ThrowStatusWrapper* st, IMessageMetadata* meta) {
        const unsigned n = meta->getCount(st);
        for (unsigned i = 0; i < n; ++i) {
            Slot s{};
            s.type = meta->getType(st, i);
            s.offset = meta->getOffset(st, i);
            s.nullOffset = meta->getNullOffset(st, i);
            s.length = meta->getLength(st, i);
            s.charset = meta->getCharSet(st, i);
            s.subType = static_cast<unsigned>(meta->getSubType(st, i));
            s.scale = meta->getScale(st, i);
            // Same division as describe, kept per slot so SQL_TEXT can trim padded UTF-8 to the
            // declared character count.
            s.charLength = s.length / static_cast<unsigned>(bytesPerChar(s.charset));
            slots.push_back(s);
        }
        buffer.resize(meta->getMessageLength(st));
    }

    template <typename T>
    T at(unsigned offset) const {
        T v;
        // memcpy avoids unaligned reads, since offsets in the message are only as aligned as the
        // engine laid them out.
        std::memcpy(&v, buffer.data() + offset, sizeof v);
        return v;
    }

    Value scaled(std::int64_t v, int scale) const {
        // A negative scale becomes a Decimal: NUMERIC(15,2) storing 12345 with scale -2 gives
        // fromUnits(12345, 2), that is 123.45; scale 0 stays a plain int64.
        if (scale < 0) return Decimal::fromUnits(v, -scale);
        return v;
    }

    Value read(ThrowStatusWrapper* st, IAttachment* att, ITransaction* tra, const Slot& s) const {
        // The null indicator is a 16-bit flag; any nonzero value means NULL and the data bytes are
        // not looked at.
        if (at<std::int16_t>(s.nullOffset) != 0) return Null{};
        const char* data = reinterpret_cast<const char*>(buffer.data() + s.offset);
        switch (s.type) {
            case SQL_TEXT:
                // Without a text charset the full fixed length comes back, padding included, since
                // there is no way to tell characters from bytes.
                if (s.charset == kCharsetOctets || s.charset == kCharsetNone) return std::string(data, s.length);
                return firstCodePoints(data, s.length, s.charLength);
            case SQL_VARYING: {
                // A VARCHAR starts with a 16-bit byte count; the text follows it.
                const auto len = at<std::uint16_t>(s.offset);
                return std::string(data + sizeof(std::uint16_t), len);
            }
            case SQL_SHORT: return scaled(at<std::int16_t>(s.offset), s.scale);
            case SQL_LONG: return scaled(at<std::int32_t>(s.offset), s.scale);
            case SQL_INT64: return scaled(at<std::int64_t>(s.offset), s.scale);
            case SQL_FLOAT: return static_cast<double>(at<float>(s.offset));
            case SQL_DOUBLE:
            case SQL_D_FLOAT: return at<double>(s.offset);
            case SQL_TYPE_DATE: return decodeDate(at<ISC_DATE>(s.offset));
            case SQL_TYPE_TIME: return decodeTime(at<ISC_TIME>(s.offset));
            case SQL_TIMESTAMP: {
                const auto ts = at<ISC_TIMESTAMP>(s.offset);
                return Timestamp{decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time)};
            }
            // Booleans come back as the integers 0 and 1, since Value has no boolean alternative
            // in this code.
            case SQL_BOOLEAN: return static_cast<std::int64_t>(at<FB_BOOLEAN>(s.offset) ? 1 : 0);
            // The whole blob is read into a string while the row is decoded, which needs the
            // attachment and transaction that produced the row.
            case SQL_BLOB: return readBlob(st, att, tra, at<ISC_QUAD>(s.offset));
            case SQL_NULL: return Null{};
            // -804 is the SQL code this layer also uses for a wrong parameter count.
            default: throw DbError("Tipo de coluna não suportado: " + std::to_string(s.type), -804);
        }
    }

    std::vector<Value> row(ThrowStatusWrapper* st, IAttachment* att, ITransaction* tra) const {
        std::vector<Value> values;
        values.reserve(slots.size());
        // One Value per output column, in column order.
        for (const auto& s : slots) values.push_back(read(st, att, tra, s));
        return values;
    }
};

// The input message: each parameter typed after the value given, Firebird converts it to
// the parameter's own type.
class InputMessage {
public:
    InputMessage(ThrowStatusWrapper* st, IStatement* stmt, const Params& params) {
        IMessageMetadata* declared = stmt->getInputMetadata(st);
        const unsigned n = declared->getCount(st);
        // The count is checked before any builder work; the declared metadata is released on this
        // path because no other object owns it yet.
        if (n != params.size()) {
            declared->release();
            throw DbError("O comando espera " + std::to_string(n) + " parâmetro(s) e recebeu " +
                              std::to_string(params.size()),
                          -804);
        }
        if (n == 0) {
            // With no parameters the declared metadata is kept as is and buffer_ stays empty, so
            // data() answers nullptr.
            meta_ = declared;
            return;
        }
        // The builder starts from the declared metadata and each parameter is retyped after its
        // value; the engine then converts from that type to the parameter's own.
        IMetadataBuilder* builder = declared->getBuilder(st);
        declared->release();
        for (unsigned i = 0; i < n; ++i) describeParam(st, builder, i, params[i]);
        // Offsets and message length are only known from the built metadata, so the buffer is
        // sized and filled after this.
        meta_ = builder->getMetadata(st);
        builder->release();
        // Zero-filled so unused bytes, such as the tail of a short VARCHAR, are defined.
        buffer_.assign(meta_->getMessageLength(st), 0);
        for (unsigned i = 0; i < n; ++i) fill(st, i, params[i]);
    }
    ~InputMessage() { releaseQuietly(meta_); }
    InputMessage(const InputMessage&) = delete;
    InputMessage& operator=(const InputMessage&) = delete;

    IMessageMetadata* meta() const { return meta_; }
    void* data() { return buffer_.empty() ? nullptr : buffer_.data(); }

private:
    static bool fitsInt64(const Decimal& d) {
        return d.units() >= INT64_MIN && d.units() <= INT64_MAX;
    }

    // Its choices must stay in step with fill: each alternative declared here is written there in
    // the same form.
    static void describeParam(ThrowStatusWrapper* st, IMetadataBuilder* b, unsigned i, const Value& v) {
        struct Visitor {
            ThrowStatusWrapper* st;
            IMetadataBuilder* b;
            unsigned i;
            void text(std::size_t bytes) const {
                b->setType(st, i, SQL_VARYING);
                // At least one byte is declared, so an empty string or a NULL still gets a
                // VARCHAR(1).
                b->setLength(st, i, static_cast<unsigned>(std::max<std::size_t>(bytes, 1)));
                b->setCharSet(st, i, kCharsetUtf8);
            }
            // A NULL is declared as one-byte text; its null flag set in fill is what the engine
            // reads.
            void operator()(Null) const { text(1); }
            void operator()(std::int64_t) const {
                b->setType(st, i, SQL_INT64);
                b->setLength(st, i, sizeof(std::int64_t));
                b->setScale(st, i, 0);
            }
            void operator()(const Decimal& d) const {
                // A Decimal too large for int64 goes as its fixed-point text with '.' and the
                // engine converts it; the declared length is that text's byte count.
                if (!fitsInt64(d)) return text(d.toFixed('.').size());
                b->setType(st, i, SQL_INT64);
                b->setLength(st, i, sizeof(std::int64_t));
                // A Decimal 123.45 with scale 2 and units 12345 is sent as INT64 12345 with scale
                // -2.
                b->setScale(st, i, -d.scale());
            }
            void operator()(double) const {
                b->setType(st, i, SQL_DOUBLE);
                b->setLength(st, i, sizeof(double));
            }
            void operator()(const std::string& s) const { text(s.size()); }
            void operator()(const Date&) const {
                b->setType(st, i, SQL_TYPE_DATE);
                b->setLength(st, i, sizeof(ISC_DATE));
            }
            void operator()(const Time&) const {
                b->setType(st, i, SQL_TYPE_TIME);
                b->setLength(st, i, sizeof(ISC_TIME));
            }
            void operator()(const Timestamp&) const {
                b->setType(st, i, SQL_TIMESTAMP);
                b->setLength(st, i, sizeof(ISC_TIMESTAMP));
            }
        };
        std::visit(Visitor{st, b, i}, v);
    }

    template <typename T>
    void put(unsigned offset, const T& v) {
        std::memcpy(buffer_.data() + offset, &v, sizeof v);
    }

    void putText(unsigned offset, const std::string& s) {
        // The 16-bit length prefix matches the VARYING layout; the text's bytes follow it, in the
        // space declared by describeParam from the same size.
        const auto len = static_cast<std::uint16_t>(s.size());
        put(offset, len);
        std::memcpy(buffer_.data() + offset + sizeof len, s.data(), s.size());
    }

    static ISC_DATE encodeDate(const Date& d) {
        return util()->encodeDate(static_cast<unsigned>(d.year), static_cast<unsigned>(d.month),
                                  static_cast<unsigned>(d.day));
    }
    static ISC_TIME encodeTime(const Time& t) {
        return util()->encodeTime(static_cast<unsigned>(t.hour), static_cast<unsigned>(t.minute),
                                  static_cast<unsigned>(t.second), static_cast<unsigned>(t.tenThousandths));
    }

    void fill(ThrowStatusWrapper* st, unsigned i, const Value& v) {
        const unsigned offset = meta_->getOffset(st, i);
        // The null flag is written before any data; a NULL leaves its data bytes at zero.
        const std::int16_t isNull = db::isNull(v) ? -1 : 0;
        put(meta_->getNullOffset(st, i), isNull);
        if (isNull) return;
        if (auto p = std::get_if<std::int64_t>(&v)) put(offset, *p);
        else if (auto d = std::get_if<Decimal>(&v)) {
            // Decimal is tested with fitsInt64 again so it takes the same branch describeParam
            // chose for its type.
            if (fitsInt64(*d)) put(offset, static_cast<std::int64_t>(d->units()));
            else putText(offset, d->toFixed('.'));
        } else if (auto f = std::get_if<double>(&v)) put(offset, *f);
        else if (auto s = std::get_if<std::string>(&v)) putText(offset, *s);
        else if (auto dt = std::get_if<Date>(&v)) put(offset, encodeDate(*dt));
        else if (auto tm = std::get_if<Time>(&v)) put(offset, encodeTime(*tm));
        else if (auto ts = std::get_if<Timestamp>(&v)) {
            // A timestamp is the encoded date followed by the encoded time in one ISC_TIMESTAMP.
            ISC_TIMESTAMP stamp{encodeDate(ts->date), encodeTime(ts->time)};
            put(offset, stamp);
        }
    }

    IMessageMetadata* meta_ = nullptr;
    std::vector<unsigned char> buffer_;
};

// A prepared statement for one execution, freed on every path.
class PreparedStatement {
public:
    PreparedStatement(ThrowStatusWrapper* st, IAttachment* att, ITransaction* tra, const std::string& sql)
        : stmt_(att->prepare(st, tra, 0, sql.c_str(), SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA)) {}
    ~PreparedStatement() { releaseQuietly(stmt_); }
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;
    IStatement* operator->() const { return stmt_; }
    IStatement* get() const { return stmt_; }

private:
    IStatement* stmt_;
};

class MetadataRef {
public:
    explicit MetadataRef(IMessageMetadata* m) : m_(m) {}
    // Releases the output metadata runPrepared takes, on every path out of it.
    ~MetadataRef() { releaseQuietly(m_); }
    MetadataRef(const MetadataRef&) = delete;
    MetadataRef& operator=(const MetadataRef&) = delete;
    IMessageMetadata* get() const { return m_; }

private:
    IMessageMetadata* m_;
};

bool returnsCursor(ThrowStatusWrapper* st, IStatement* stmt) {
    const unsigned type = stmt->getType(st);
    // Only SELECT and SELECT FOR UPDATE open a cursor; other statements run through execute, and
    // if they have output columns they deliver one row.
    return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

using RowSink = std::function<void(const std::vector<Column>&, const std::vector<Value>&)>;

StatementObserver& statementObserver() {
    // Empty until setStatementObserver installs one; a function-local static is created on first
    // use.
    static StatementObserver observer;
    return observer;
}

void notifyObserver(const std::string& sql, const Params& params) {
    // An empty std::function tests false, so with no observer the only cost is this test.
    if (const StatementObserver& observer = statementObserver()) observer(sql, params);
}

// Executes a prepared statement with params in tra, handing each row to sink; answers the
// rows touched.
std::int64_t runPrepared(ThrowStatusWrapper* st, IAttachment* att, ITransaction* tra, IStatement* stmt,
                         const Params& params, const RowSink& sink, std::vector<Column>* columnsOut) {
    // Built first so a wrong parameter count fails before any output metadata is taken.
    InputMessage input(st, stmt, params);
    MetadataRef outMeta(stmt->getOutputMetadata(st));
    const std::vector<Column> columns = describe(st, outMeta.get());
    // Copied out before any row is fetched, so a query that returns no rows still knows its
    // columns.
    if (columnsOut) *columnsOut = columns;
    OutputLayout out(st, outMeta.get());
    if (returnsCursor(st, stmt)) {
        IResultSet* rs = stmt->openCursor(st, tra, input.meta(), input.data(), outMeta.get(), 0);
        try {
            // Each fetch overwrites out.buffer, so each row is decoded and handed to the sink
            // before the next fetch.
            while (rs->fetchNext(st, out.buffer.data()) == IStatus::RESULT_OK) {
                sink(columns, out.row(st, att, tra));
            }
            // A successful close releases the result set; the catch releases it only when
            // fetching, decoding, the sink or close threw.
            rs->close(st);
        } catch (...) {
            rs->release();
            throw;
        }
        // Cursor statements answer 0 rows touched; callers that read use the rows themselves.
        return 0;
    }
    stmt->execute(st, tra, input.meta(), input.data(), outMeta.get(),
                  out.buffer.empty() ? nullptr : out.buffer.data());
    if (!columns.empty()) sink(columns, out.row(st, att, tra));
    // For non-cursor statements this is the engine's count of inserted, updated or deleted
    // records.
    return static_cast<std::int64_t>(stmt->getAffectedRecords(st));
}

std::int64_t run(IAttachment* att, ITransaction* tra, const std::string& sql, const Params& params,
                 const RowSink& sink, std::vector<Column>* columnsOut) {
    // The observer is told before the statement is prepared, so it sees statements whose prepare
    // then fails.
    notifyObserver(sql, params);
    return guarded([&](ThrowStatusWrapper* st) {
        // The statement lives only inside this call and is released by PreparedStatement whether
        // or not it runs.
        PreparedStatement stmt(st, att, tra, sql);
        return runPrepared(st, att, tra, stmt.get(), params, sink, columnsOut);
    });
}

// Gathers the rows a sink receives into a data set (with its columns even when no row came).
class DataSetSink {
public:
    RowSink sink() {
        // The lambda captures this, so the DataSetSink must outlive every call of the sink; in
        // this file it is a local that does.
        return [this](const std::vector<Column>& cols, const std::vector<Value>& row) {
            // The columns come from the first row's call; later rows are only appended.
            if (!started_) {
                result_ = DataSet(cols);
                started_ = true;
            }
            result_.addRow(row);
        };
    }
    DataSet take(std::vector<Column> columns) {
        // With no rows received, the columns given by describe make an empty data set that still
        // has its columns.
        if (!started_) result_ = DataSet(std::move(columns));
        return std::move(result_);
    }

private:
    DataSet result_;
    bool started_ = false;
};

std::vector<unsigned char> readCommittedTpb(int lockTimeoutSeconds) {
    // Read-committed with record versions and waiting on conflicting locks; without a timeout the
    // wait has no limit.
    std::vector<unsigned char> tpb{isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_wait};
    // A timeout of 30 appends isc_tpb_lock_timeout, 4, then 30, 0, 0, 0; zero or negative adds
    // nothing.
    if (lockTimeoutSeconds > 0) {  // a length, then the value, least significant byte first
        const auto segundos = static_cast<unsigned>(lockTimeoutSeconds);
        tpb.insert(tpb.end(), {isc_tpb_lock_timeout, 4, static_cast<unsigned char>(segundos),
                               static_cast<unsigned char>(segundos >> 8), static_cast<unsigned char>(segundos >> 16),
                               static_cast<unsigned char>(segundos >> 24)});
    }
    return tpb;
}

bool temCodigo(const std::vector<std::intptr_t>& codigos, ISC_STATUS codigo) {
    // A linear search over the gds codes collected by rethrow.
    return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

// One picture of the database as it was when the transaction started, whatever is committed
// after; reading only, it locks nothing and no one waits for it.
std::vector<unsigned char> snapshotTpb() {
    return {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
}

}  // namespace

// ---------------------------------------------------------------------------------------

void setStatementObserver(StatementObserver observer) { statementObserver() = std::move(observer); }

// ---------------------------------------------------------------------------------------

struct Statement::Impl {
    // att and tra belong to the Transaction that prepared the statement; only stmt is owned and
    // released here.
    IAttachment* att = nullptr;
    ITransaction* tra = nullptr;
    IStatement* stmt = nullptr;
    std::string sql;  // for the statement observer

    // Releasing after the transaction ended depends on the rule that a Statement must not outlive
    // its transaction.
    ~Impl() { releaseQuietly(stmt); }
};

Statement::Statement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;
Statement::~Statement() = default;

std::int64_t Statement::execute(const Params& params) {
    notifyObserver(impl_->sql, params);
    return guarded([&](ThrowStatusWrapper* st) {
        // Rows are discarded and no columns are collected; the answer is the rows touched, or 0
        // for a cursor.
        return runPrepared(st, impl_->att, impl_->tra, impl_->stmt, params, [](const auto&, const auto&) {}, nullptr);
    });
}

DataSet Statement::query(const Params& params) {
    std::vector<Column> columns;
    DataSetSink rows;
    notifyObserver(impl_->sql, params);
    // Reuses the one prepared statement; runPrepared rebuilds the input message and output layout
    // on every call.
    guarded([&](ThrowStatusWrapper* st) {
        return runPrepared(st, impl_->att, impl_->tra, impl_->stmt, params, rows.sink(), &columns);
    });
    return rows.take(std::move(columns));
}

// ---------------------------------------------------------------------------------------

struct Transaction::Impl {
    IAttachment* att = nullptr;
    ITransaction* tra = nullptr;

    ~Impl() {
        // A null tra means commit or rollback already succeeded, or the object was moved from.
        if (!tra) return;
        CheckStatusWrapper st(master()->getStatus());
        // The status wrapper does not throw, as a destructor must not; a successful rollback also
        // releases the transaction.
        tra->rollback(&st);
        // Only when rollback failed is the interface still held, so it is released here.
        if (st.getState() & IStatus::STATE_ERRORS) tra->release();
        st.dispose();
    }
};

Transaction::Transaction(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Transaction::Transaction(Transaction&&) noexcept = default;
Transaction& Transaction::operator=(Transaction&&) noexcept = default;
Transaction::~Transaction() = default;

// False after a successful commit or rollback and for a moved-from transaction.
bool Transaction::active() const { return impl_ && impl_->tra; }

DataSet Transaction::query(const std::string& sql, const Params& params) {
    std::vector<Column> columns;
    DataSetSink rows;
    run(impl_->att, impl_->tra, sql, params, rows.sink(), &columns);
    return rows.take(std::move(columns));
}

std::int64_t Transaction::execute(const std::string& sql, const Params& params) {
    return run(impl_->att, impl_->tra, sql, params, [](const auto&, const auto&) {}, nullptr);
}

void Transaction::forEach(const std::string& sql, const Params& params, const RowSink& onRow) {
    run(impl_->att, impl_->tra, sql, params, onRow, nullptr);
}

Statement Transaction::prepare(const std::string& sql) {
    auto impl = std::make_unique<Statement::Impl>();
    impl->att = impl_->att;
    // The statement borrows this transaction's pointers, which is why it must not outlive the
    // transaction.
    impl->tra = impl_->tra;
    impl->sql = sql;
    // The Impl is filled before preparing, so if prepare throws it is destroyed with stmt null and
    // nothing is released.
    impl->stmt = guarded([&](ThrowStatusWrapper* st) {
        return impl_->att->prepare(st, impl_->tra, 0, sql.c_str(), SQL_DIALECT_V6,
                                   IStatement::PREPARE_PREFETCH_METADATA);
    });
    return Statement(std::move(impl));
}

void Transaction::commit() {
    guarded([&](ThrowStatusWrapper* st) { impl_->tra->commit(st); });
    // tra is cleared only after commit succeeded; a failed commit leaves it set, so the destructor
    // still rolls back.
    impl_->tra = nullptr;
}

void Transaction::rollback() {
    guarded([&](ThrowStatusWrapper* st) { impl_->tra->rollback(st); });
    // As with commit, a failed rollback leaves tra for the destructor to roll back and release.
    impl_->tra = nullptr;
}

// ---------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------

struct Attachment::Impl {
    std::string database;
    IAttachment* att = nullptr;

    ~Impl() {
        if (!att) return;
        CheckStatusWrapper st(master()->getStatus());
        // Detach failing leaves the attachment held, so it is released; success already ends it.
        att->detach(&st);
        if (st.getState() & IStatus::STATE_ERRORS) att->release();
        st.dispose();
    }
};

namespace {

std::vector<unsigned char> buildDpb(ThrowStatusWrapper* st, const ConnectionParams& p, const std::string* dbCharset,
                                    int pageSize, bool forcedWrites = true) {
    // The engine turns a UTF-8 file name into the system's through the C library's character
    // type locale: a program that never chose one is in the "C" locale, where "instalação"
    // cannot be written.
    platform::nomesDeArquivoEmUtf8();
    IXpbBuilder* dpb = util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
    struct Dispose {
        IXpbBuilder* b;
        ~Dispose() { b->dispose(); }
    } guard{dpb};
    // Every text of the program is UTF-8, file names too: an installation under a folder such as
    // "instalação" must open whatever the machine's code page.
    dpb->insertTag(st, isc_dpb_utf8_filename);
    // Empty user and password are left out of the DPB entirely rather than sent as empty strings.
    if (!p.user.empty()) dpb->insertString(st, isc_dpb_user_name, p.user.c_str());
    if (!p.password.empty()) dpb->insertString(st, isc_dpb_password, p.password.c_str());
    dpb->insertString(st, isc_dpb_lc_ctype, p.charset.c_str());
    if (p.cachePages > 0) dpb->insertInt(st, isc_dpb_num_buffers, p.cachePages);
    if (p.connectTimeoutSeconds > 0) dpb->insertInt(st, isc_dpb_connect_timeout, p.connectTimeoutSeconds);
    // dbCharset is non-null only for create, so page size, dialect 3 and forced writes are set
    // only when a database is made.
    if (dbCharset) {
        dpb->insertString(st, isc_dpb_set_db_charset, dbCharset->c_str());
        dpb->insertInt(st, isc_dpb_page_size, pageSize);
        dpb->insertInt(st, isc_dpb_sql_dialect, 3);
        dpb->insertInt(st, isc_dpb_force_write, forcedWrites ? 1 : 0);
    }
    const unsigned char* buf = dpb->getBuffer(st);
    // The bytes are copied out while the builder is still alive; its buffer goes away when guard
    // disposes it.
    return std::vector<unsigned char>(buf, buf + dpb->getBufferLength(st));
}

}  // namespace

// Both tests look for a gds code anywhere in the status chain collected when the error was thrown.
bool DbError::lockTimedOut() const { return temCodigo(gdsCodes_, isc_lock_timeout); }
bool DbError::updateConflict() const { return temCodigo(gdsCodes_, isc_update_conflict); }

Attachment::Attachment(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Attachment::Attachment(Attachment&&) noexcept = default;
Attachment& Attachment::operator=(Attachment&&) noexcept = default;
Attachment::~Attachment() = default;

Attachment Attachment::open(const ConnectionParams& params) {
    auto impl = std::make_unique<Impl>();
    impl->database = params.database;
    // If attaching throws, impl is destroyed with att null and its destructor does nothing.
    impl->att = guarded([&](ThrowStatusWrapper* st) {
        const auto dpb = buildDpb(st, params, nullptr, 0);
        IProvider* provider = master()->getDispatcher();
        struct Release {
            IProvider* p;
            ~Release() { p->release(); }
        } release{provider};
        return provider->attachDatabase(st, params.database.c_str(), static_cast<unsigned>(dpb.size()), dpb.data());
    });
    return Attachment(std::move(impl));
}

Attachment Attachment::create(const ConnectionParams& params, const std::string& defaultCharset, int pageSize,
                              bool forcedWrites) {
    auto impl = std::make_unique<Impl>();
    impl->database = params.database;
    impl->att = guarded([&](ThrowStatusWrapper* st) {
        // Passing defaultCharset makes buildDpb add the creation-only settings.
        const auto dpb = buildDpb(st, params, &defaultCharset, pageSize, forcedWrites);
        IProvider* provider = master()->getDispatcher();
        struct Release {
            IProvider* p;
            ~Release() { p->release(); }
        } release{provider};
        return provider->createDatabase(st, params.database.c_str(), static_cast<unsigned>(dpb.size()), dpb.data());
    });
    return Attachment(std::move(impl));
}

Transaction Attachment::start(const std::vector<unsigned char>& tpb) {
    auto impl = std::make_unique<Transaction::Impl>();
    impl->att = impl_->att;
    impl->tra = guarded([&](ThrowStatusWrapper* st) {
        // The transaction keeps the attachment's raw pointer, so it must end before the attachment
        // is detached.
        return impl_->att->startTransaction(st, static_cast<unsigned>(tpb.size()), tpb.data());
    });
    return Transaction(std::move(impl));
}

Transaction Attachment::begin(int lockTimeoutSeconds) { return start(readCommittedTpb(lockTimeoutSeconds)); }

Transaction Attachment::beginSnapshot() { return start(snapshotTpb()); }

DataSet Attachment::query(const std::string& sql, const Params& params) {
    // If the query throws, the Transaction destructor rolls the work back; the commit runs only on
    // success.
    Transaction tra = begin();
    DataSet rows = tra.query(sql, params);
    tra.commit();
    return rows;
}

std::int64_t Attachment::execute(const std::string& sql, const Params& params) {
    Transaction tra = begin();
    // Same pattern as query: commit on success, rollback by the destructor on any exception.
    const auto touched = tra.execute(sql, params);
    tra.commit();
    return touched;
}

const std::string& Attachment::database() const { return impl_->database; }

void Attachment::cancelOperation() noexcept {
    if (!impl_ || !impl_->att) return;
    try {
        // fb_cancel_raise ends the running statement with an error; when nothing runs the engine
        // reports an error, which is swallowed.
        guarded([&](ThrowStatusWrapper* st) { impl_->att->cancelOperation(st, fb_cancel_raise); });
    } catch (const std::exception&) {  // nothing was running
    }
}

void Attachment::abort() noexcept {
    if (!impl_ || !impl_->att) return;
    try {
        // fb_cancel_abort ends the connection itself; any error is swallowed to keep the noexcept
        // promise.
        guarded([&](ThrowStatusWrapper* st) { impl_->att->cancelOperation(st, fb_cancel_abort); });
    } catch (const std::exception&) {  // already gone
    }
}

void Attachment::detach() {
    if (!impl_ || !impl_->att) return;
    guarded([&](ThrowStatusWrapper* st) { impl_->att->detach(st); });
    // Cleared only after detach succeeded, so a failure leaves att for the destructor to detach or
    // release.
    impl_->att = nullptr;
}

void Attachment::dropDatabase() {
    guarded([&](ThrowStatusWrapper* st) { impl_->att->dropDatabase(st); });
    // A successful drop also ends the attachment, so nothing is left for the destructor.
    impl_->att = nullptr;
}

}  // namespace lurpa::db
