/*
 * Checks that an exception thrown inside an event handler reaches the user as one translated box
 * while the program continues.
 */
#include "app/ui/lurpa_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <stdexcept>

#include "support/recording_messenger.h"

namespace lurpa::ui {
namespace {

class FailingReceiver final : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("disco cheio");
        return QObject::event(e);
    }
};

TEST(LurpaApplication, ErrorEscapingAnEventHandlerIsTranslatedAndTheProgramGoesOn) {
    ASSERT_NE(qobject_cast<LurpaApplication*>(qApp), nullptr);
    test::RecordingMessenger messenger;
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    // sendEvent returns false because the exception was caught before escaping, and its message
    // follows the fixed prefix after a carriage return.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    ASSERT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(messenger.shown[0].text, "O seguinte erro ocorreu...\rErro:disco cheio");
}

}  // namespace
}  // namespace lurpa::ui
