#pragma once
// The translation of errors into boxes an accounting clerk can read. Two translations:
// Tratar_Erro's, for the message of a change the database refused, and the application's
// exception handler's, for an error no one caught. Both answer the boxes to show, in order,
// as data; showErrorBoxes shows them and carries out what each asks for afterwards.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "base/messenger.h"

namespace lurpa {

// What the program does once a box has been seen.
enum class ErrorAction {
    None,
    Reconnect,   // close the accounting database's connection and open it again
    EndProgram,  // end the program after the current event
};

struct ErrorBox {
    MessageBox box;
    ErrorAction action = ErrorAction::None;
};

// What the translation reads from the accounting database, on a connection of its own: the
// main one may be the one that just failed. Every call throws on any failure.
class ErrorLookup {
public:
    // The client record's lock: BLOQBANCO "S" while someone keeps the database for maintenance.
    struct Bloqueio {
        std::string BLOQBANCO;
        std::string BLOQNOME;
        std::string BLOQMSG;
    };
    // The accounting product's parameters (CONFIG_TAVU, module "CONTAS") that say how payment
    // discounts are balanced; each the trimmed VALOR, empty when the parameter has no row.
    struct ControleDesconto {
        std::string RECEITA_DETALHE;
        std::string CTA_PAG_DESCO;
    };

    virtual ~ErrorLookup() = default;
    virtual Bloqueio bloqueio() = 0;
    virtual ControleDesconto controleDesconto() = 0;
};

// The boxes of Tratar_Erro for the database's message msg. lookup may be null: the checks
// that need the database then fail quietly, as when the connection cannot be opened.
std::vector<ErrorBox> translateDatabaseMessage(const std::string& msg, ErrorLookup* lookup);

// The kinds of uncaught error that the application's exception handler tells apart.
enum class ErrorKind {
    Database,         // the data layer's errors (db::DbError)
    Conversion,       // a text that is not the number or date it should be
    AccessViolation,  // a memory access fault
    Other,
};

ErrorKind errorKindOf(const std::exception& e);

// The boxes of the application's exception handler for an uncaught error of the given kind.
// underDebugger: whether the process runs under a debugger (access violations show only then).
std::vector<ErrorBox> translateUncaughtError(ErrorKind kind, const std::string& message, bool underDebugger);

// True when a debugger is attached to this process.
bool runningUnderDebugger();

// How the program carries out the actions of the boxes.
struct ErrorActions {
    std::function<void()> reconnect;
    std::function<void()> endProgram;
};

// Shows the boxes through the messenger in order, then carries out their actions in the same
// order: ending the program never cuts a later box short. An action without a callback is
// skipped.
void showErrorBoxes(const std::vector<ErrorBox>& boxes, const ErrorActions& actions);

}  // namespace lurpa
