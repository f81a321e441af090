#pragma once
// Links into the application ("merivane://capture/<token>", "merivane://ftesa/<token>", the
// password-recovery link) opened by the platform: the operating system hands them to the program,
// and they become a navigation of the router, where the redirect rules apply as to any other.
#include "core/state/providers.h"

#include <QObject>
#include <QUrl>

#include <optional>

namespace merivane {

// The scheme the platform registers for the application's links.
inline const QString appLinkScheme = QStringLiteral("merivane");

// The location inside the application that a link names: its host and path, with its query.
// None for a link of another scheme, and for a link that carries a sign-in session (a password
// recovery or e-mail confirmation): the hosted client takes that session up, and the redirect
// rules then lead the user on.
std::optional<QString> locationOfLink(const QUrl& link);
// Whether a link carries a sign-in session for the hosted client to take up.
bool carriesSession(const QUrl& link);

class DeepLinks : public QObject {
    Q_OBJECT
public:
    using Navigate = std::function<void(const QString& location)>;
    explicit DeepLinks(Navigate navigate, QObject* parent = nullptr);

    // Opens a link as if the platform had handed it over.
    void open(const QUrl& link);

Q_SIGNALS:
    // A link with a sign-in session arrived; the hosted auth client takes the session from it.
    void sessionLinkOpened(const QUrl& link);

protected:
    // The platform delivers links to the running program as file-open events of the application.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Navigate navigate_;
};

// The application's link handler, installed on the application object and navigating its router.
extern const Provider<std::shared_ptr<DeepLinks>> deepLinksProvider;

} // namespace merivane
