#include "app/session_links.h"

#include "core/l10n/widget_l10n.h"
#include "core/supabase/auth_client.h"
#include "core/widgets/snack_bar.h"
#include "features/auth/actions/auth_controller.h"
#include "routing/deep_links.h"

#include <QLoggingCategory>
#include <QWidget>

namespace merivane {

namespace {

Q_LOGGING_CATEGORY(lcSessionLinks, "merivane.links")

QCoro::Task<> takeUpSessionLink(std::shared_ptr<AuthClient> auth, QUrl link, QPointer<QWidget> window)
{
    bool offline = false;
    try {
        co_await auth->handleLink(link);
        co_return;
    } catch (const SupabaseAuthError& e) {
        offline = e.status() == 0;
    } catch (const std::exception&) {
    }
    // The link itself carries a code, so only its path goes to the log.
    qCWarning(lcSessionLinks) << "a sign-in link could not be used:" << link.path();
    if (!window)
        co_return;
    const auto l10n = l10nFor(window);
    // Without a connection the link may work later; otherwise it was used, has expired or was
    // asked for on another device, and only a new mail helps.
    showSnackBar(window, offline ? authErrorMessage(*l10n, std::make_exception_ptr(AuthException(AuthFailure::network)))
                                 : l10n->translate("SessionLinks", "This link can no longer be used. Request a new one."));
}

} // namespace

void handSessionLinksTo(DeepLinks& links, std::shared_ptr<AuthClient> auth, QPointer<QWidget> window)
{
    QObject::connect(&links, &DeepLinks::sessionLinkOpened, &links, [auth, window](const QUrl& link) {
        takeUpSessionLink(auth, link, window);
    });
}

} // namespace merivane
