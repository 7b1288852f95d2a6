#pragma once
// What the main window needs from the data module: the start-up of its first showing and
// the values it shows. Widget tests supply their own, without a database.

#include <string>

namespace lurpa::ui {

class DesktopSession {
public:
    virtual ~DesktopSession() = default;
    // Connects, reads the client record and creates the chart-of-accounts service. Throws
    // db::FatalError (the box to show before the program ends) on failure.
    virtual void startUp() = 0;
    // The fiscal year in use (MEXER of the client record); valid after startUp.
    virtual std::string exercicio() = 0;
    // The main window's caption: "LURPA GO (" + version + ")".
    virtual std::string caption() = 0;
};

}  // namespace lurpa::ui
