/*
 * Routes each box to the calling thread's messenger while a MensageiroDaThread lives, else to the
 * process's messenger, else to a console one that prints the box and answers on its own. The
 * shortcut functions only build a MessageBox and pass it to whichever messenger() picks at call
 * time.
 */
#include "base/messenger.h"

#include <iostream>

namespace lurpa {
namespace {

// Without a window: boxes go to standard error and questions take their default answer.
class ConsoleMessenger final : public Messenger {
public:
    MsgAnswer show(const MessageBox& box) override {
        std::string text = box.text;
        for (char& c : text) {
            // A bare CR would send a terminal's cursor back to the start of the line, and the rest
            // of the text would overwrite it.
            if (c == '\r') c = '\n';  // the boxes break lines with CR
        }
        std::cerr << (box.title.empty() ? "" : box.title + ": ") << text << '\n';
        // With no one to ask, a question gets the answer that commits to nothing: No, or Cancel.
        switch (box.buttons) {
            case MsgButtons::YesNo:
            case MsgButtons::YesNoCancel: return MsgAnswer::No;
            case MsgButtons::OkCancel: return MsgAnswer::Cancel;
            case MsgButtons::Ok: break;
        }
        return MsgAnswer::Ok;
    }
};

ConsoleMessenger g_console;
Messenger* g_current = &g_console;
thread_local Messenger* t_current = nullptr;

// The standard dialogs' Portuguese titles.
std::string titleOf(MsgKind kind) {
    switch (kind) {
        case MsgKind::Warning: return "Aviso";
        case MsgKind::Error: return "Erro";
        case MsgKind::Information: return "Informação";
        case MsgKind::Confirmation: return "Confirme";
        case MsgKind::Plain: break;
    }
    return "";
}

}  // namespace

Messenger& messenger() { return t_current ? *t_current : *g_current; }
// A null pointer restores the console messenger, so messenger() always has one to return.
void setMessenger(Messenger* m) { g_current = m ? m : &g_console; }

// Guards nest. Each one saves the messenger in force and restores it when destroyed, so guards
// must end in reverse order on the thread that made them.
MensageiroDaThread::MensageiroDaThread(Messenger& m) : anterior_(t_current) { t_current = &m; }
MensageiroDaThread::~MensageiroDaThread() { t_current = anterior_; }

MsgAnswer uniMENSAGEM(const std::string& msg, MsgKind tipo, MsgButtons botao) {
    return messenger().show({titleOf(tipo), msg, tipo, botao});
}

MsgAnswer uniShowMessage(const std::string& msg, MsgKind tipo, MsgButtons botao) {
    return uniMENSAGEM(msg, tipo, botao);
}

void showMessage(const std::string& msg) { messenger().show({"", msg, MsgKind::Plain, MsgButtons::Ok}); }

}  // namespace lurpa
