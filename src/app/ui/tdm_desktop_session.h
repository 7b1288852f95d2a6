#pragma once
// The desktop session over the process's data module.

#include "app/ui/desktop_session.h"

namespace lurpa::db {
class TDM;
}

namespace lurpa::ui {

class TdmDesktopSession final : public DesktopSession {
public:
    explicit TdmDesktopSession(db::TDM& dm) : dm_(dm) {}

    void startUp() override;
    std::string exercicio() override;
    std::string caption() override;

private:
    db::TDM& dm_;
};

}  // namespace lurpa::ui
