// The network module: Qt Network's HTTP and Qt WebSockets behind the function table of network_api.h.
#include "core/supabase/network_api.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>

namespace merivane {
namespace {

class QtHttpConnections : public HttpConnections {
public:
    // Sends one request and waits for its reply to finish. An HTTP error such as 404 is still an
    // answer, returned with status, headers and body; only a reply without a status takes the
    // failure path.
    QCoro::Task<WireAnswer> send(WireRequest request) override
    {
        QNetworkRequest networkRequest(request.url);
        networkRequest.setTransferTimeout(request.timeoutMs);
        // Redirects are not followed: a 302 comes back to the caller with its own status and
        // headers.
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        for (const auto& [name, value] : request.headers)
            networkRequest.setRawHeader(name, value);
        // Uses deleteLater because the coroutine can resume while the reply is still delivering
        // its finished signal.
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
            network_.sendCustomRequest(networkRequest, request.method, request.body), [](QNetworkReply* r) { r->deleteLater(); });
        co_await reply.get();

        WireAnswer answer;
        // Without an HTTP answer the attribute is an invalid variant, which toInt turns into 0.
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (answer.status == 0) {
            // Qt reports an expired transfer timeout as OperationCanceledError, so both codes
            // count as timed out.
            answer.timedOut = reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError;
            answer.errorText = reply->errorString();
            co_return answer;
        }
        for (const auto& pair : reply->rawHeaderPairs())
            answer.headers.append(pair);
        answer.body = reply->readAll();
        co_return answer;
    }

private:
    QNetworkAccessManager network_;
};

class QtTextSocket : public TextSocket {
public:
    explicit QtTextSocket(TextSocketEvents events)
        : events_(std::move(events))
    {
        QObject::connect(&socket_, &QWebSocket::connected, &socket_, [this] { events_.connected(); });
        QObject::connect(&socket_, &QWebSocket::disconnected, &socket_, [this] { events_.disconnected(); });
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, &socket_, [this](const QString& text) { events_.text(text); });
    }
    // Destroying an open QWebSocket can still emit disconnected. Cutting the connections first
    // keeps the callbacks from running during destruction.
    ~QtTextSocket() override { socket_.disconnect(); }

    void open(const QUrl& url) override { socket_.open(url); }
    void close() override { socket_.close(); }
    void abort() override { socket_.abort(); }
    bool isConnected() const override { return socket_.state() == QAbstractSocket::ConnectedState; }
    // Not the opposite of isConnected: while the socket is connecting or closing, both return
    // false.
    bool isUnconnected() const override { return socket_.state() == QAbstractSocket::UnconnectedState; }
    void sendText(const QString& text) override { socket_.sendTextMessage(text); }

private:
    TextSocketEvents events_;
    QWebSocket socket_;
};

std::unique_ptr<HttpConnections> newHttpConnections() { return std::make_unique<QtHttpConnections>(); }

std::unique_ptr<TextSocket> newTextSocket(TextSocketEvents events) { return std::make_unique<QtTextSocket>(std::move(events)); }

const NetworkApi api {NetworkApi::currentVersion, &newHttpConnections, &newTextSocket};

} // namespace
} // namespace merivane

// Unmangled and exported, so that a lookup of MERIVANE_NETWORK_ENTRY finds it.
extern "C" __attribute__((visibility("default"))) const merivane::NetworkApi* merivane_network_api() { return &merivane::api; }
