// The network module: Qt Network's HTTP, Qt WebSockets and the keychain behind the function table of
// network_api.h.
#include "core/supabase/network_api.h"

#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>
#include <qt6keychain/keychain.h>

namespace merivane {
namespace {

class QtHttpConnections : public HttpConnections {
public:
    QCoro::Task<WireAnswer> send(WireRequest request) override
    {
        QNetworkRequest networkRequest(request.url);
        networkRequest.setTransferTimeout(request.timeoutMs);
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        for (const auto& [name, value] : request.headers)
            networkRequest.setRawHeader(name, value);
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
            network_.sendCustomRequest(networkRequest, request.method, request.body), [](QNetworkReply* r) { r->deleteLater(); });
        co_await reply.get();

        WireAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (answer.status == 0) {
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
    ~QtTextSocket() override { socket_.disconnect(); }

    void open(const QUrl& url) override { socket_.open(url); }
    void close() override { socket_.close(); }
    void abort() override { socket_.abort(); }
    bool isConnected() const override { return socket_.state() == QAbstractSocket::ConnectedState; }
    bool isUnconnected() const override { return socket_.state() == QAbstractSocket::UnconnectedState; }
    void sendText(const QString& text) override { socket_.sendTextMessage(text); }

private:
    TextSocketEvents events_;
    QWebSocket socket_;
};

std::unique_ptr<HttpConnections> newHttpConnections() { return std::make_unique<QtHttpConnections>(); }

std::unique_ptr<TextSocket> newTextSocket(TextSocketEvents events) { return std::make_unique<QtTextSocket>(std::move(events)); }

QKeychain::Job* jobFor(KeychainAction action, const QString& service, const QString& text)
{
    switch (action) {
    case KeychainAction::read:
        return new QKeychain::ReadPasswordJob(service);
    case KeychainAction::write: {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setTextData(text);
        return job;
    }
    case KeychainAction::remove:
        break;
    }
    return new QKeychain::DeletePasswordJob(service);
}

// Runs one keychain job to its end and releases it; the job is started here.
QCoro::Task<KeychainOutcome> runKeychainJob(KeychainAction action, QString service, QString key, QString text)
{
    QKeychain::Job* job = jobFor(action, service, text);
    job->setKey(key);
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    KeychainOutcome outcome;
    outcome.result = job->error() == QKeychain::NoError   ? KeychainOutcome::Result::done
        : job->error() == QKeychain::EntryNotFound         ? KeychainOutcome::Result::notFound
                                                           : KeychainOutcome::Result::failed;
    outcome.errorText = job->errorString();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
        outcome.text = read->textData();
    job->deleteLater();
    co_return outcome;
}

const NetworkApi api {NetworkApi::currentVersion, &newHttpConnections, &newTextSocket, &runKeychainJob};

} // namespace
} // namespace merivane

extern "C" __attribute__((visibility("default"))) const merivane::NetworkApi* merivane_network_api() { return &merivane::api; }
