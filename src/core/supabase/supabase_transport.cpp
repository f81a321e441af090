#include "core/supabase/supabase_transport.h"

#include "core/supabase/supabase_errors.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace merivane {

namespace {
const QByteArray clientInfo = QByteArrayLiteral("merivane/0.1");

QByteArray encodedQuery(const QList<std::pair<QString, QString>>& query)
{
    // Every character outside the unreserved set is percent-encoded, so a value can never end its
    // parameter or start another one ("&", "=", "+" and "%" included).
    QByteArray out;
    for (const auto& [name, value] : query) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

bool hasHeader(const HeaderList& headers, const QByteArray& name)
{
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

QByteArray HttpResponse::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

SupabaseTransport::SupabaseTransport(BackendSettings settings)
    : settings_(std::move(settings))
    , network_(std::make_unique<QNetworkAccessManager>())
{
}

SupabaseTransport::~SupabaseTransport() = default;

QString SupabaseTransport::bearerToken() const
{
    const QString token = tokenSource_ ? tokenSource_->accessToken() : QString();
    return token.isEmpty() ? settings_.publishableKey : token;
}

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
    auto source = tokenSource_;
    const QString userToken = source ? source->accessToken() : QString();
    const QString token = userToken.isEmpty() ? settings_.publishableKey : userToken;
    HttpResponse response = co_await sendOnce(request, token);
    // Only a user's token can expire; a 401 for the publishable key alone is the answer itself.
    if (response.status != 401 || !source || userToken.isEmpty())
        co_return response;
    const bool refreshed = co_await source->refreshAccessToken();
    const QString fresh = source->accessToken();
    if (refreshed && !fresh.isEmpty() && fresh != userToken)
        response = co_await sendOnce(std::move(request), fresh);
    co_return response;
}

QCoro::Task<HttpResponse> SupabaseTransport::sendOnce(HttpRequest request, QString token)
{
    auto self = shared_from_this();
    QUrl url = urlOf(request.path);
    if (!request.query.isEmpty())
        url.setQuery(QString::fromLatin1(encodedQuery(request.query)), QUrl::StrictMode);
    QNetworkRequest networkRequest(url);
    networkRequest.setTransferTimeout(request.timeoutMs);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setRawHeader("apikey", settings_.publishableKey.toUtf8());
    networkRequest.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    networkRequest.setRawHeader("X-Client-Info", clientInfo);
    if (!hasHeader(request.headers, "Accept"))
        networkRequest.setRawHeader("Accept", "application/json");
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);

    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        network_->sendCustomRequest(networkRequest, request.method, request.body),
        [](QNetworkReply* r) { r->deleteLater(); });
    co_await reply.get();

    HttpResponse response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (response.status == 0) {
        // No HTTP answer at all. The message names the address, never the headers (they hold tokens).
        const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError
            || reply->error() == QNetworkReply::TimeoutError;
        const QString where = url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        throw SupabaseHttpException(0,
                                    timedOut ? QStringLiteral("The request to %1 timed out").arg(where)
                                             : QStringLiteral("The request to %1 failed: %2").arg(where, reply->errorString()),
                                    timedOut);
    }
    for (const auto& pair : reply->rawHeaderPairs())
        response.headers.append(pair);
    response.body = reply->readAll();
    co_return response;
}

} // namespace merivane
