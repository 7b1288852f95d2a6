/*
 * Turns the program's MessageBox requests into modal QMessageBoxes. The kind picks the icon and
 * the button set picks the standard buttons, which then get the program's Portuguese texts. The
 * button pressed maps back to a MsgAnswer. show always runs the box on the application object's
 * thread; a call from another thread is posted there and waits for the answer.
 */
#include "app/ui/qt_messenger.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace lurpa::ui {
namespace {

// The title of a box that names none: the program's own.
const char* const kProgramTitle = "LURPA GO";

// MsgKind::Plain falls out of the switch to a box without an icon.
QMessageBox::Icon iconOf(MsgKind kind) {
    switch (kind) {
        case MsgKind::Warning: return QMessageBox::Warning;
        case MsgKind::Error: return QMessageBox::Critical;
        case MsgKind::Information: return QMessageBox::Information;
        case MsgKind::Confirmation: return QMessageBox::Question;
        case MsgKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

// MsgButtons::Ok falls out of the switch to a single Ok button.
QMessageBox::StandardButtons buttonsOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// The message texts break lines with a carriage return, as the accounting product's do.
QString displayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // CR LF is replaced first so it becomes one line break, not two; a lone CR is replaced after.
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

void useProgramButtonTexts(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Yes, "&Sim"},       {QMessageBox::No, "&Não"},          {QMessageBox::Ok, "Ok"},
        {QMessageBox::Cancel, "Cancelar"}, {QMessageBox::Abort, "&Abortar"},   {QMessageBox::Retry, "&Repetir"},
        {QMessageBox::Ignore, "&Ignorar"}, {QMessageBox::YesToAll, "Sim para &Todos"},
        {QMessageBox::NoToAll, "N&ão para Todos"}, {QMessageBox::Help, "&Ajuda"}, {QMessageBox::Close, "&Fechar"},
    };
    for (const auto& [button, text] : texts) {
        // button returns null for a standard button the box lacks, so only the buttons in use are
        // renamed.
        if (QAbstractButton* b = box.button(button)) b->setText(QString::fromUtf8(text));
    }
}

MsgAnswer answerOf(int button) {
    switch (button) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        // Any other result, Ok included, answers Ok.
        default: return MsgAnswer::Ok;
    }
}

MsgAnswer showHere(const MessageBox& m) {
    const QString title = m.title.empty() ? QString(kProgramTitle) : QString::fromStdString(m.title);
    QMessageBox box(iconOf(m.kind), title, displayText(m.text), buttonsOf(m.buttons), QApplication::activeWindow());
    useProgramButtonTexts(box);
    // Escape on a Yes/No box answers No.
    if (m.buttons == MsgButtons::YesNo) box.setEscapeButton(QMessageBox::No);
    return answerOf(box.exec());
}

}  // namespace

MsgAnswer QtMessenger::show(const MessageBox& box) {
    // A blocking queued call from the user-interface thread to itself would wait forever, so that
    // thread shows the box directly.
    if (QThread::currentThread() == qApp->thread()) return showHere(box);
    MsgAnswer answer = MsgAnswer::Ok;
    // The lambda writes into answer by reference; the blocking connection keeps this thread
    // waiting until it has run.
    QMetaObject::invokeMethod(qApp, [&] { answer = showHere(box); }, Qt::BlockingQueuedConnection);
    return answer;
}

}  // namespace lurpa::ui
