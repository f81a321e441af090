#include "support/test_support.h"

#include <QCoreApplication>

namespace merivane::testing {

bool runEventsUntil(const std::function<bool()>& done, int maxTurns)
{
    for (int i = 0; i < maxTurns; ++i) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }
    return done();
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

TemporaryPreferences::TemporaryPreferences()
    : store_(PreferencesStore::open(dir_.filePath(QStringLiteral("preferences.json"))))
{
}

QString TemporaryPreferences::path() const
{
    return dir_.filePath(QStringLiteral("preferences.json"));
}

} // namespace merivane::testing
