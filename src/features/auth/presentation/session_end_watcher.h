#pragma once
// SessionEndWatcher: on every sign-out (the user's own, the automatic one, or a session the service
// ended) and on a change of user, closes every window of the program but the main one, without
// saving: no dialog, sheet, menu, picker or preview of the last user stays on screen or in memory.
#include "core/state/provider_container.h"

#include <QObject>
#include <QString>

class QWidget;

namespace merivane {

class SessionEndWatcher : public QObject {
    Q_OBJECT
public:
    // Watches the signed-in user of `container`; `window` is the main window, which stays.
    SessionEndWatcher(QWidget* window, ProviderContainer& container);

private:
    QWidget* window_;
    QString userId_;
    ProviderSubscription subscription_;
};

} // namespace merivane
