/*
 * Shows real QMessageBoxes through QtMessenger and presses a button on each. A zero timer queued
 * before show() fires inside the box's modal loop; it reads the active modal widget, records
 * title, text, icon and sorted button texts, then clicks the chosen button so show() returns its
 * answer.
 */
#include "app/ui/qt_messenger.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace lurpa::ui {
namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Shows the box and, once it is up, notes what it shows and presses `press`.
MsgAnswer showAndPress(const MessageBox& box, QMessageBox::StandardButton press, SeenBox& seen) {
    // seen is captured by reference; this is safe because the timer fires before show() returns.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT here returns only from the lambda; the box then stays open.
        ASSERT_NE(shown, nullptr);
        seen = {shown->windowTitle(), shown->text(), shown->icon(), {}};
        for (QAbstractButton* b : shown->buttons()) seen.buttons << b->text();
        // Sorted so the check does not depend on platform button order.
        seen.buttons.sort();
        shown->button(press)->click();
    });
    return QtMessenger().show(box);
}

TEST(QtMessenger, QuestionUsesTheProgramsButtonTextsAndAnswers) {
    SeenBox seen;
    const MsgAnswer answer = showAndPress(
        {"Atenção", "Deseja realmente finalizar o Módulo NORVA?", MsgKind::Confirmation, MsgButtons::YesNo},
        QMessageBox::No, seen);
    EXPECT_EQ(answer, MsgAnswer::No);
    EXPECT_EQ(seen.title, "Atenção");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // Yes and No carry Portuguese texts with & mnemonics.
    EXPECT_EQ(seen.buttons, QStringList({"&Não", "&Sim"}));
}

TEST(QtMessenger, CarriageReturnsBreakLinesAndPlainBoxesTakeTheProgramsTitle) {
    SeenBox seen;
    const MsgAnswer answer =
        showAndPress({"", "Erro ao Conectar!!!\rErro: x", MsgKind::Plain, MsgButtons::OkCancel}, QMessageBox::Cancel,
                     seen);
    EXPECT_EQ(answer, MsgAnswer::Cancel);
    // An empty title is replaced by the program's own title, and \r becomes \n in the text.
    EXPECT_EQ(seen.title, "LURPA GO");
    EXPECT_EQ(seen.text, "Erro ao Conectar!!!\nErro: x");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList({"Cancelar", "Ok"}));
}

TEST(QtMessenger, KindsShowTheirIcons) {
    // Warning maps to Warning, Error to Critical and Information to Information.
    const std::pair<MsgKind, QMessageBox::Icon> kinds[] = {{MsgKind::Warning, QMessageBox::Warning},
                                                           {MsgKind::Error, QMessageBox::Critical},
                                                           {MsgKind::Information, QMessageBox::Information}};
    for (const auto& [kind, icon] : kinds) {
        SeenBox seen;
        EXPECT_EQ(showAndPress({"Aviso", "texto", kind, MsgButtons::Ok}, QMessageBox::Ok, seen), MsgAnswer::Ok);
        EXPECT_EQ(seen.icon, icon);
    }
}

}  // namespace
}  // namespace lurpa::ui
