/*
 * Builds the HTTP requests for the files of one storage bucket and turns the answers into bytes, a
 * signed address or an exception. The public methods are plain functions, not coroutines: they
 * check the path and fill in the request during the call, so a bad path throws there, before a
 * task exists. The request and the client pointer are then handed by value to a coroutine, so the
 * caller's path and bytes need not outlive the wait and the client stays alive during it. Each
 * request goes out through sendChecked, which turns an unsuccessful status into a storage error.
 */
#include "core/supabase/storage_bucket.h"

#include "core/supabase/supabase_client.h"
#include "core/supabase/supabase_errors.h"
#include "core/supabase/supabase_transport.h"

#include <nlohmann/json.hpp>

namespace merivane {

namespace {
constexpr int transferTimeoutMs = 120000; // files are larger than rows; the timeout counts idle time

// Encodes "/" as well, so the text stays one path segment: "a/b" becomes "a%2Fb". The encoded form
// is pure ASCII, which makes the Latin-1 conversion lossless.
QString segment(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The prefix goes in unencoded and must end with "/". For example "object/sign/", "docs" and
// "c-1/a b.pdf" give "/storage/v1/object/sign/docs/c-1/a%20b.pdf". Throws for a path that
// encodedObjectPath refuses.
QString objectAddress(const QString& prefix, const QString& bucket, const QString& path)
{
    return QStringLiteral("/storage/v1/") + prefix + segment(bucket) + QLatin1Char('/') + encodedObjectPath(path);
}

QCoro::Task<HttpResponse> sendChecked(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    HttpResponse response = co_await client->transport()->send(std::move(request));
    if (!response.isSuccess())
        throwStorageError(response.status, response.body);
    co_return response;
}

// Drops the answer's body, since success is all the caller needs to know; remove() uses it too.
QCoro::Task<> sendUpload(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    co_await sendChecked(std::move(client), std::move(request));
}

QCoro::Task<QByteArray> sendDownload(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    const HttpResponse response = co_await sendChecked(std::move(client), std::move(request));
    co_return response.body;
}

QCoro::Task<QUrl> sendSign(std::shared_ptr<SupabaseClient> client, HttpRequest request)
{
    // The client is copied here, not moved, because its transport is needed again to build the
    // address.
    const HttpResponse response = co_await sendChecked(client, std::move(request));
    // With exceptions off, invalid JSON parses to a discarded value. That is not an object, so it
    // ends in the same exception as a missing or non-string "signedURL".
    const auto answer = nlohmann::ordered_json::parse(response.body.constBegin(), response.body.constEnd(), nullptr, false);
    const auto signedUrl = answer.is_object() ? answer.find("signedURL") : answer.end();
    if (!answer.is_object() || signedUrl == answer.end() || !signedUrl->is_string())
        throw SupabaseHttpException(response.status, QStringLiteral("The storage service sent no signed address"));
    // The answer is relative to the storage service: "/object/sign/<bucket>/<path>?token=...".
    co_return client->transport()->urlOf(QStringLiteral("/storage/v1")
                                         + QString::fromStdString(signedUrl->get<std::string>()));
}
} // namespace

QString encodedObjectPath(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QStringList encoded;
    for (const QString& part : parts) {
        // Splitting keeps empty parts, so an empty path, a leading or trailing "/" and a doubled
        // "/" are all refused. Dots within a longer name pass, as in "a..b.pdf".
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            fail(QStringLiteral("Invalid file path in storage: \"%1\"").arg(path));
        encoded.append(segment(part));
    }
    return encoded.join(QLatin1Char('/'));
}

StorageBucket::StorageBucket(std::shared_ptr<SupabaseClient> client, QString bucket)
    : client_(std::move(client))
    , bucket_(std::move(bucket))
{
}

QCoro::Task<> StorageBucket::upload(const QString& path, const QByteArray& bytes, UploadOptions options) const
{
    HttpRequest request;
    request.method = "POST";
    request.path = objectAddress(QStringLiteral("object/"), bucket_, path);
    request.headers = {{"Content-Type", options.contentType.toUtf8()},
                       {"Cache-Control", "max-age=" + QByteArray::number(options.cacheControlSeconds)},
                       {"x-upsert", options.upsert ? "true" : "false"}};
    request.body = bytes;
    request.timeoutMs = transferTimeoutMs;
    return sendUpload(client_, std::move(request));
}

QCoro::Task<QByteArray> StorageBucket::download(const QString& path) const
{
    HttpRequest request;
    request.path = objectAddress(QStringLiteral("object/"), bucket_, path);
    // Replaces the JSON Accept header that the transport adds to requests without one of their
    // own.
    request.headers = {{"Accept", "*/*"}};
    request.timeoutMs = transferTimeoutMs;
    return sendDownload(client_, std::move(request));
}

QCoro::Task<QUrl> StorageBucket::createSignedUrl(const QString& path, int expiresInSeconds) const
{
    HttpRequest request;
    request.method = "POST";
    request.path = objectAddress(QStringLiteral("object/sign/"), bucket_, path);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = jsonBody({{"expiresIn", expiresInSeconds}});
    return sendSign(client_, std::move(request));
}

QCoro::Task<> StorageBucket::remove(const QStringList& paths) const
{
    nlohmann::ordered_json prefixes = nlohmann::ordered_json::array();
    // The paths travel in the JSON body, so they are sent as they are; percent-encoding them would
    // name different files. One invalid path throws before anything is sent, so no file of the
    // list is removed.
    for (const QString& path : paths) {
        encodedObjectPath(path); // the same checks as every other path
        prefixes.push_back(path.toStdString());
    }
    HttpRequest request;
    request.method = "DELETE";
    request.path = QStringLiteral("/storage/v1/object/") + segment(bucket_);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = jsonBody({{"prefixes", prefixes}});
    return sendUpload(client_, std::move(request));
}

} // namespace merivane
