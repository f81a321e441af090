/*
 * Sends the HTTP requests of the backend's client and adds the headers that they share. send()
 * picks the token, the signed-in user's or else the publishable key, and sendOnce() builds the
 * address and headers, passes the request to the network module and waits. After a 401 for a
 * user's token, send() asks the token source for a new one and repeats the request at most once.
 * Any HTTP answer, errors included, is returned for the caller to judge; only the lack of one
 * makes sendOnce() throw.
 */
#include "core/supabase/supabase_transport.h"

#include "core/platform/program_modules.h"
#include "core/supabase/network_api.h"
#include "core/supabase/supabase_errors.h"

#include <QUrl>

namespace merivane {

namespace {
const QByteArray clientInfo = QByteArrayLiteral("merivane/0.1");

QByteArray encodedQuery(const QList<std::pair<QString, QString>>& query)
{
    // Every character outside the unreserved set is percent-encoded, so a value can never end its
    // parameter or start another one ("&", "=", "+" and "%" included).
    QByteArray out;
    // Order and repeated names are kept, so one column can carry two filters. For example
    // ("select", "*") and ("id", "eq.1&x") give "select=%2A&id=eq.1%26x".
    for (const auto& [name, value] : query) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

// HTTP header names are case-insensitive, so "accept" counts as "Accept".
bool hasHeader(const HeaderList& headers, const QByteArray& name)
{
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

const NetworkApi& networkApi()
{
    return requiredModule<NetworkApi>(QStringLiteral("MerivaneNetwork"), MERIVANE_NETWORK_ENTRY);
}

const KeychainApi& keychainApi()
{
    return requiredModule<KeychainApi>(QStringLiteral("MerivaneKeychain"), MERIVANE_KEYCHAIN_ENTRY);
}

// Returns the first match when a header occurs more than once, and an empty value when it is
// absent.
QByteArray HttpResponse::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

SupabaseTransport::SupabaseTransport(BackendSettings settings)
    : settings_(std::move(settings))
{
}

SupabaseTransport::~SupabaseTransport() = default;

QString SupabaseTransport::bearerToken() const
{
    const QString token = tokenSource_ ? tokenSource_->accessToken() : QString();
    return token.isEmpty() ? settings_.publishableKey : token;
}

// The path must already be percent-encoded and start with "/"; trailing slashes of the base are
// cut so that joining the two does not double them. A query inside the path, as in a signed
// address, is kept.
QUrl SupabaseTransport::urlOf(const QString& encodedPath) const
{
    QString base = settings_.projectUrl.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + encodedPath, QUrl::StrictMode);
}

QCoro::Task<HttpResponse> SupabaseTransport::send(HttpRequest request)
{
    auto self = shared_from_this(); // the transport outlives every request it sends
    // Holding the source itself means that the refresh goes to the one that supplied the token,
    // even if another is set during the wait.
    auto source = tokenSource_;
    const QString userToken = source ? source->accessToken() : QString();
    const QString token = userToken.isEmpty() ? settings_.publishableKey : userToken;
    // The request is copied for the first attempt, because a retry needs its body again; the
    // second attempt may move it.
    HttpResponse response = co_await sendOnce(request, token);
    // Only a user's token can expire; a 401 for the publishable key alone is the answer itself.
    if (response.status != 401 || !source || userToken.isEmpty())
        co_return response;
    const bool refreshed = co_await source->refreshAccessToken();
    const QString fresh = source->accessToken();
    // An unchanged token would only be refused again, so the first 401 is returned instead. If
    // token A is refused and the refresh gives B, the answer to B is final, even another 401.
    if (refreshed && !fresh.isEmpty() && fresh != userToken)
        response = co_await sendOnce(std::move(request), fresh);
    co_return response;
}

QCoro::Task<HttpResponse> SupabaseTransport::sendOnce(HttpRequest request, QString token)
{
    auto self = shared_from_this();
    QUrl url = urlOf(request.path);
    // Set only when there are parameters, so that a query already in the path is not wiped.
    if (!request.query.isEmpty())
        url.setQuery(QString::fromLatin1(encodedQuery(request.query)), QUrl::StrictMode);
    // Only the body is moved out of the request; its headers are still read below.
    WireRequest wire {request.method, url, {}, std::move(request.body), request.timeoutMs};
    // The publishable key goes along on every request, also when Authorization carries a user's
    // token.
    wire.headers.append({QByteArrayLiteral("apikey"), settings_.publishableKey.toUtf8()});
    wire.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8()});
    wire.headers.append({QByteArrayLiteral("X-Client-Info"), clientInfo});
    if (!hasHeader(request.headers, "Accept"))
        wire.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    wire.headers.append(request.headers);
    // The connections are made for the first request and reused by later ones.
    if (!network_)
        network_ = networkApi().newHttpConnections();
    auto sending = network_->send(std::move(wire));
    WireAnswer answer = co_await std::move(sending);
    if (answer.status == 0) {
        // No HTTP answer at all. The message names the address, never the headers (they hold tokens).
        const QString where = url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        // Address and error text are inserted in a single arg() call, so percent sequences in the
        // address are not taken for place markers.
        throw SupabaseHttpException(0,
                                    answer.timedOut ? QStringLiteral("The request to %1 timed out").arg(where)
                                                    : QStringLiteral("The request to %1 failed: %2").arg(where, answer.errorText),
                                    answer.timedOut);
    }
    co_return HttpResponse {answer.status, std::move(answer.headers), std::move(answer.body)};
}

} // namespace merivane
