#pragma once
// The messenger of the desktop: every box is a QMessageBox with the program's Portuguese
// button texts, over the active window. Boxes asked for from another thread are shown on
// the user-interface thread, the asking thread waiting for the answer.

#include "base/messenger.h"

namespace lurpa::ui {

class QtMessenger final : public Messenger {
public:
    MsgAnswer show(const MessageBox& box) override;
};

}  // namespace lurpa::ui
