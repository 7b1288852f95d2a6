#pragma once
// The desktop's application object: an error that escapes an event handler reaches the
// application's exception handler, which shows its translation; the program goes on with the
// next event.

#include <QApplication>

namespace lurpa::ui {

class LurpaApplication final : public QApplication {
    Q_OBJECT
public:
    LurpaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace lurpa::ui
