#pragma once
// Every box the program shows goes through one messenger: the windows show it with Qt,
// the command line prints it, and the tests record it to assert the exact texts.

#include <string>

namespace lurpa {

enum class MsgKind { Plain, Warning, Error, Information, Confirmation };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageBox {
    std::string title;  // empty: the application's own title
    std::string text;
    MsgKind kind = MsgKind::Plain;
    MsgButtons buttons = MsgButtons::Ok;
};

class Messenger {
public:
    virtual ~Messenger() = default;
    // Shows the box and answers with the button chosen (Ok for a box with one button).
    virtual MsgAnswer show(const MessageBox& box) = 0;
};

// The messenger in force for the process; the window, the CLI or a test installs one.
Messenger& messenger();
void setMessenger(Messenger* m);

// The messenger of the calling thread while it lives, in place of the process's: the runs of
// a batch made at once on several threads each keep their boxes to their own delivery.
class MensageiroDaThread {
public:
    explicit MensageiroDaThread(Messenger& m);
    ~MensageiroDaThread();
    MensageiroDaThread(const MensageiroDaThread&) = delete;
    MensageiroDaThread& operator=(const MensageiroDaThread&) = delete;

private:
    Messenger* anterior_;
};

// The program's shortcuts: uniMENSAGEM / uniShowMessage show Msg with the standard title
// of its kind; showMessage is the plain box.
MsgAnswer uniMENSAGEM(const std::string& msg, MsgKind tipo, MsgButtons botao = MsgButtons::Ok);
MsgAnswer uniShowMessage(const std::string& msg, MsgKind tipo, MsgButtons botao = MsgButtons::Ok);
void showMessage(const std::string& msg);

}  // namespace lurpa
