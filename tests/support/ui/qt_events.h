#pragma once
// Lets the events a test caused run to the end: queued calls and deferred deletions.

#include <QCoreApplication>
#include <QEvent>

namespace lurpa::test {

inline void settleEvents() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace lurpa::test
