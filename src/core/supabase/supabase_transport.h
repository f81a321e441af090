#pragma once
// SupabaseTransport: sends one HTTP request to the hosted project with the headers every service of
// it expects (the publishable key, the signed-in user's access token), a timeout, and one retry
// after a token refresh when the service says the token has expired.
#include "core/config/app_config.h"

#include <QCoro/QCoroTask>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>

namespace merivane {

class HttpConnections;

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";
    QString path;                               // below the project address, percent-encoded: "/rest/v1/invoices"
    QList<std::pair<QString, QString>> query;   // decoded names and values, encoded when sent
    HeaderList headers;                         // beside the ones the transport adds
    QByteArray body;
    int timeoutMs = 30000;
};

struct HttpResponse {
    int status = 0;
    HeaderList headers;
    QByteArray body;
    QByteArray header(const QByteArray& name) const; // case-insensitive; empty when absent
    bool isSuccess() const { return status >= 200 && status < 300; }
};

// Where the transport gets the signed-in user's access token. The authentication side implements
// it; without one (or with an empty token) requests carry the publishable key alone.
class AccessTokenSource {
public:
    virtual ~AccessTokenSource() = default;
    // The current access token, or empty when nobody is signed in.
    virtual QString accessToken() const = 0;
    // Asked when the service rejected the current token (HTTP 401). Returns whether a fresh token is
    // now available; the request is then sent once more with it.
    virtual QCoro::Task<bool> refreshAccessToken() = 0;
};

class SupabaseTransport : public std::enable_shared_from_this<SupabaseTransport> {
public:
    explicit SupabaseTransport(BackendSettings settings);
    ~SupabaseTransport();

    const BackendSettings& settings() const { return settings_; }
    void setAccessTokenSource(std::shared_ptr<AccessTokenSource> source) { tokenSource_ = std::move(source); }
    std::shared_ptr<AccessTokenSource> accessTokenSource() const { return tokenSource_; }
    // The token requests are authorised with: the user's access token, else the publishable key.
    QString bearerToken() const;

    // Sends the request; never throws for an HTTP error status (the caller reads the response),
    // throws SupabaseHttpException when no answer came (connection refused or dropped, timeout).
    QCoro::Task<HttpResponse> send(HttpRequest request);

    // The full address of a path below the project (used for signed addresses and the realtime socket).
    QUrl urlOf(const QString& encodedPath) const;

private:
    QCoro::Task<HttpResponse> sendOnce(HttpRequest request, QString token);

    BackendSettings settings_;
    std::unique_ptr<HttpConnections> network_; // made by the network module at the first request
    std::shared_ptr<AccessTokenSource> tokenSource_;
};

} // namespace merivane
