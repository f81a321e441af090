/*
 * Turns the event loop by hand so that a test can wait for queued work, and supplies a clock
 * stopped at one moment and a preferences store in a temporary folder. Waiting starts with quick
 * turns and goes on with paced ones under a time limit.
 */
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace merivane::testing {

bool runEventsUntil(const std::function<bool()>& done, int maxTurns)
{
    for (int i = 0; i < maxTurns; ++i) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }
    // Still waiting: something outside this thread (a socket, a worker thread) has not answered yet.
    const QDeadlineTimer limit(std::chrono::seconds(20));
    while (!done()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
        // With nothing queued, processEvents returns at once, so this pause keeps the wait from
        // spinning.
        QThread::msleep(1);
    }
    return true;
}

void drainEvents(int turns)
{
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }
}

Override fixedClockAt(const QDateTime& moment)
{
    return clockProvider.overrideWithValue(std::make_shared<FixedClock>(moment));
}

// The folder is declared before the store, so it exists when this path is built.
TemporaryPreferences::TemporaryPreferences()
    : store_(PreferencesStore::open(dir_.filePath(QStringLiteral("preferences.json"))))
{
}

QString TemporaryPreferences::path() const
{
    return dir_.filePath(QStringLiteral("preferences.json"));
}

} // namespace merivane::testing
