#include "app/app_exception.h"

#include "base/cancelled.h"

namespace lurpa {
namespace {

struct ErrorHandling {
    ErrorLookup* lookup = nullptr;
    ErrorActions actions;
};

ErrorHandling& handling() {
    static ErrorHandling h;
    return h;
}

std::vector<ErrorBox> boxesFor(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const RunCancelled&) {
        return {};  // the user's own cancel: the run has already stopped
    } catch (const std::exception& e) {
        return translateUncaughtError(errorKindOf(e), e.what(), runningUnderDebugger());
    } catch (...) {
        return translateUncaughtError(ErrorKind::Other, "", runningUnderDebugger());
    }
}

}  // namespace

void verificaAppException(ErrorLookup* lookup, ErrorActions actions) {
    handling().lookup = lookup;
    handling().actions = std::move(actions);
}

bool Tratar_Erro(const std::string& msg) {
    try {
        showErrorBoxes(translateDatabaseMessage(msg, handling().lookup), handling().actions);
    } catch (...) {
        // The translation runs inside the data sets' error handlers: it must never raise there.
    }
    return true;
}

void AppException(std::exception_ptr error) {
    try {
        showErrorBoxes(boxesFor(error), handling().actions);
    } catch (...) {
        // A failed reconnection reaches the handler in turn, but only once: reconnecting again
        // while the server is away would chain boxes without end.
        try {
            showErrorBoxes(boxesFor(std::current_exception()), {});
        } catch (...) {
            // Nothing is left to tell the user with.
        }
    }
}

}  // namespace lurpa
