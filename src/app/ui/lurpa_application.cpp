/*
 * Passes any exception that escapes delivery of an event to the application's exception handler
 * instead of letting it leave the event loop; that event is then answered as not handled.
 */
#include "app/ui/lurpa_application.h"

#include "app/app_exception.h"

namespace lurpa::ui {

LurpaApplication::LurpaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool LurpaApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
}

}  // namespace lurpa::ui
