/*
 * Receives links with the application's own scheme and sends each one of two ways. A link that
 * carries a sign-in result is emitted as a signal and never reaches the router; any other becomes
 * a location and goes to the navigate function. Links come in through open, either directly or
 * from the event filter, which catches the file-open events of the platform.
 */
#include "routing/deep_links.h"

#include "routing/app_router.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QUrlQuery>

namespace merivane {

namespace {
// Parameters with which the hosted backend hands a session (or its failure) back to the program.
const QStringList sessionParameters {QStringLiteral("code"), QStringLiteral("access_token"),
                                     QStringLiteral("refresh_token"), QStringLiteral("token_hash"),
                                     QStringLiteral("error"), QStringLiteral("error_code")};
} // namespace

bool carriesSession(const QUrl& link)
{
    const QUrlQuery query(link.query());
    // Session values may stand after "#" as well as after "?", so the fragment is parsed as a
    // query too.
    const QUrlQuery fragment(link.fragment());
    for (const QString& name : sessionParameters) {
        // The name alone decides, even with an empty value, so a page's own query must not use
        // names such as "code" or "error".
        if (query.hasQueryItem(name) || fragment.hasQueryItem(name))
            return true;
    }
    return false;
}

std::optional<QString> locationOfLink(const QUrl& link)
{
    if (!link.isValid() || link.scheme().compare(appLinkScheme, Qt::CaseInsensitive) != 0 || carriesSession(link))
        return std::nullopt;
    QString path = link.path(QUrl::FullyEncoded);
    if (!link.host().isEmpty())
        path.prepend(QLatin1Char('/') + link.host(QUrl::FullyEncoded));
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    const QString query = link.query(QUrl::FullyEncoded);
    return query.isEmpty() ? path : path + QLatin1Char('?') + query;
}

DeepLinks::DeepLinks(Navigate navigate, QObject* parent)
    : QObject(parent)
    , navigate_(std::move(navigate))
{
}

void DeepLinks::open(const QUrl& link)
{
    if (link.scheme().compare(appLinkScheme, Qt::CaseInsensitive) != 0)
        return;
    if (carriesSession(link)) {
        Q_EMIT sessionLinkOpened(link);
        return;
    }
    if (const auto location = locationOfLink(link))
        navigate_(*location);
}

bool DeepLinks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        const QUrl link = static_cast<QFileOpenEvent*>(event)->url();
        if (link.scheme().compare(appLinkScheme, Qt::CaseInsensitive) == 0) {
            open(link);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

const Provider<std::shared_ptr<DeepLinks>> deepLinksProvider =
    Provider<std::shared_ptr<DeepLinks>>("deepLinksProvider", [](Ref& ref) {
        auto reader = std::make_shared<Ref>(ref);
        auto links = std::make_shared<DeepLinks>([reader](const QString& location) {
            // The router is looked up when a link arrives, so making this provider does not build
            // it.
            if (auto router = reader->read(goRouterProvider))
                router->go(location);
        });
        if (auto* app = QCoreApplication::instance())
            app->installEventFilter(links.get());
        return links;
    }).keepAlive();

} // namespace merivane
