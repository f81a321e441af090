#pragma once
// Links into the application that carry a sign-in session (the link of a password-reset mail) go
// to the hosted sign-in, which trades their authorisation code for a session; the redirect rules
// then lead the user on (to the new-password page after a recovery).
#include <QPointer>

#include <memory>

class QWidget;

namespace merivane {

class AuthClient;
class DeepLinks;

// From now on every session link that `links` reports is handed to `auth`. A link that cannot be
// used (expired, already used, opened on another device) is told in a snack bar over `window`.
void handSessionLinksTo(DeepLinks& links, std::shared_ptr<AuthClient> auth, QPointer<QWidget> window);

} // namespace merivane
