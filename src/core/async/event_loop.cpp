/*
 * Queues callables on the application object's thread.
 */
#include "core/async/event_loop.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace merivane {

void postToEventLoop(std::function<void()> work)
{
    QObject* context = QCoreApplication::instance();
    Q_ASSERT_X(context, "postToEventLoop", "an application object must exist");
    // Queued even when called from that same thread, so work cannot start before this returns.
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

} // namespace merivane
