#include "features/auth/presentation/session_end_watcher.h"

#include "core/state/providers.h"
#include "core/widgets/session_end.h"
#include "features/auth/data/auth_providers.h"

#include <QWidget>

namespace merivane {

SessionEndWatcher::SessionEndWatcher(QWidget* window, ProviderContainer& container)
    : QObject(window)
    , window_(window)
{
    setObjectName(QStringLiteral("sessionEndWatcher"));
    const AppUserPtr user = container.read(currentUserProvider);
    userId_ = user ? user->id : QString();
    subscription_ = container.listen(currentUserProvider, [this](const AppUserPtr& now) {
        const QString id = now ? now->id : QString();
        const bool ended = !userId_.isEmpty() && id != userId_;
        userId_ = id;
        // From the event loop, not inside the provider's update: closing a dialog runs its owners'
        // code, which may read providers again.
        if (ended)
            QMetaObject::invokeMethod(this, [this] { closeWindowsBut(window_); }, Qt::QueuedConnection);
    });
}

} // namespace merivane
