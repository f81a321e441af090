#pragma once
// StorageBucket: the files of one bucket of the hosted project's storage service.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace merivane {

class SupabaseClient;

struct UploadOptions {
    QString contentType = QStringLiteral("application/octet-stream");
    int cacheControlSeconds = 3600;
    bool upsert = false; // replace a file already stored under the path
};

class StorageBucket {
public:
    StorageBucket(std::shared_ptr<SupabaseClient> client, QString bucket);

    QCoro::Task<> upload(const QString& path, const QByteArray& bytes, UploadOptions options = {}) const;
    QCoro::Task<QByteArray> download(const QString& path) const;
    // An address that reads the file without signing in, valid for the given number of seconds.
    QCoro::Task<QUrl> createSignedUrl(const QString& path, int expiresInSeconds) const;
    QCoro::Task<> remove(const QStringList& paths) const;

    QString bucket() const { return bucket_; }

private:
    std::shared_ptr<SupabaseClient> client_;
    QString bucket_;
};

// The percent-encoded form of an object path inside a bucket ("c-1/vendim 1.pdf" -> "c-1/vendim%201.pdf").
// Throws AppException for a path with an empty, "." or ".." segment, so a file name can never reach
// another folder or bucket.
QString encodedObjectPath(const QString& path);

} // namespace merivane
