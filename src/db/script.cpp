/*
 * Splits an SQL script into statements and runs them through an Attachment. Scanner moves over
 * quoted texts and comments, so a terminator inside them does not end a statement. A "SET TERM"
 * statement changes the terminator for the rest of the script instead of being kept. executeScript
 * gathers ordinary statements in one open transaction, commits it at COMMIT, before each metadata
 * statement and at the end, and runs each metadata statement in a transaction of its own.
 */
#include "db/script.h"

#include <array>
#include <cctype>
#include <optional>

namespace lurpa::db {

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off the first blank-separated word of text.
std::string_view takeWord(std::string_view& text) {
    // Leading blanks are dropped first, so "  SET TERM ^" yields "SET" and then "TERM".
    text = trimmed(text);
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// "SET TERM <new>" (the current terminator already removed): the new terminator.
std::optional<std::string> newTerminator(std::string_view statement) {
    std::string_view rest = statement;
    // Case-blind: "set term ^" also matches. Extra words or a missing terminator give nothing, so
    // the text stays a statement.
    if (upper(takeWord(rest)) != "SET" || upper(takeWord(rest)) != "TERM") return std::nullopt;
    const std::string_view terminator = takeWord(rest);
    if (terminator.empty() || !trimmed(rest).empty()) return std::nullopt;
    return std::string(terminator);
}

// The first words of statements that change the metadata ("SET GENERATOR", "SET STATISTICS"
// too): they run and commit on their own.
bool changesMetadata(std::string_view keyword) {
    // Only the first word is compared, already in upper case by the caller.
    static constexpr std::array<std::string_view, 9> kKeywords{
        "CREATE", "ALTER", "RECREATE", "DROP", "DECLARE", "COMMENT", "GRANT", "REVOKE", "SET"};
    for (std::string_view k : kKeywords) {
        if (keyword == k) return true;
    }
    return false;
}

// Walks the script, knowing where quoted text and comments are.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // pos_ may pass the end only if advance is bypassed; advance itself stops there.
    bool atEnd() const { return pos_ >= text_.size(); }
    std::size_t pos() const { return pos_; }
    int line() const { return line_; }
    bool startsWith(std::string_view what) const { return text_.substr(pos_, what.size()) == what; }

    void skipBlanksAndComments() {
        while (!atEnd()) {
            if (isBlank(text_[pos_])) {
                advance(1);
            } else if (!skipComment()) {
                return;
            }
        }
    }

    // Moves over one comment, one quoted text or one character.
    void step() {
        // Taking a whole comment or quoted text in one step keeps the caller's terminator check
        // from ever landing inside one.
        if (skipComment()) return;
        const char c = text_[pos_];
        if (c == '\'' || c == '"') {
            advance(1);
            while (!atEnd()) {
                if (text_[pos_] == c) {
                    advance(1);
                    // For 'it''s', the first quote of the pair lands here with another quote next,
                    // and the advance below moves past it so scanning stays inside the text.
                    if (atEnd() || text_[pos_] != c) return;  // a doubled quote stays inside
                }
                advance(1);
            }
            return;
        }
        advance(1);
    }

    void advance(std::size_t count) {
        // The line count follows every newline crossed, comments and quoted texts included.
        for (; count > 0 && !atEnd(); --count, ++pos_) {
            if (text_[pos_] == '\n') ++line_;
        }
    }

private:
    bool skipComment() {
        if (startsWith("--")) {
            while (!atEnd() && text_[pos_] != '\n') advance(1);
            return true;
        }
        if (startsWith("/*")) {
            advance(2);
            while (!atEnd() && !startsWith("*/")) advance(1);
            advance(2);
            return true;
        }
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

// Each statement's line is where its first non-comment character stands. A last statement without
// a terminator runs to the end of the script, and empty pieces such as ";;" are dropped.
std::vector<ScriptStatement> splitScript(std::string_view script) {
    std::vector<ScriptStatement> statements;
    std::string terminator = ";";
    Scanner scan(script);
    while (true) {
        scan.skipBlanksAndComments();
        if (scan.atEnd()) break;
        const std::size_t start = scan.pos();
        const int line = scan.line();
        std::size_t end = script.size();
        while (!scan.atEnd()) {
            if (scan.startsWith(terminator)) {
                end = scan.pos();
                scan.advance(terminator.size());
                break;
            }
            scan.step();
        }
        // Comments inside a statement stay in its text; only blanks at its ends are trimmed.
        const std::string_view text = trimmed(script.substr(start, end - start));
        // "SET TERM ^ ;" ends with the old terminator, leaving "SET TERM ^" here, so "^" ends
        // every later statement.
        if (auto next = newTerminator(text)) {
            terminator = std::move(*next);
        } else if (!text.empty()) {
            statements.push_back({std::string(text), line});
        }
    }
    return statements;
}

void executeScript(Attachment& attachment, std::string_view script) {
    // Only ordinary statements open it; its lifetime spans statements until a commit, rollback or
    // metadata statement.
    std::optional<Transaction> work;  // the statements since the last commit
    const auto commitWork = [&] {
        if (work) work->commit();
        work.reset();
    };
    for (ScriptStatement& statement : splitScript(script)) {
        try {
            std::string_view words = statement.text;
            const std::string keyword = upper(takeWord(words));
            if (keyword == "COMMIT") {
                commitWork();
            } else if (keyword == "ROLLBACK") {
                if (work) work->rollback();
                work.reset();
            } else if (changesMetadata(keyword)) {
                // Pending work is committed before the metadata statement, so earlier data changes
                // are not mixed into its transaction.
                commitWork();
                Transaction ddl = attachment.begin();
                ddl.execute(statement.text);
                ddl.commit();
            } else {
                if (!work) work.emplace(attachment.begin());
                work->execute(statement.text);
            }
        } catch (const DbError& e) {
            // The error carries the statement's text and starting line.
            throw ScriptError(e, std::move(statement));
        }
    }
    // Work left open by a script with no final COMMIT is committed here.
    commitWork();
}

}  // namespace lurpa::db
