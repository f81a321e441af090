#include "core/platform/downloads_saver.h"

#include "core/async/errors.h"
#include "core/utils/download_kind.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

namespace merivane {

namespace {

// The n-th candidate: "x.pdf", "x (1).pdf", "x (2).pdf"; for a name without extension "x (1)".
QString candidateName(const QString& fileName, int n)
{
    if (n == 0)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    const QString suffix = dot > 0 ? fileName.mid(dot) : QString();
    return QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
}

// QtConcurrent passes only QException subclasses across threads, so the worker answers a value.
struct WriteOutcome {
    QString path;
    QString error;
};

WriteOutcome writeOutcome(const QString& folder, const QString& fileName, const QByteArray& bytes)
{
    try {
        return {writeNewFile(folder, fileName, bytes), {}};
    } catch (...) {
        return {{}, errorMessageOf(std::current_exception())};
    }
}

} // namespace

QString downloadFileName(const QString& baseName, const QString& extension)
{
    const qsizetype cut = std::max(baseName.lastIndexOf(u'/'), baseName.lastIndexOf(u'\\'));
    const QString name = safeFileName(baseName.mid(cut + 1));
    QString cleanExtension;
    for (const QChar ch : extension) {
        if (ch.isLetterOrNumber() && ch.unicode() < 128)
            cleanExtension.append(ch);
    }
    return cleanExtension.isEmpty() ? name : name + u'.' + cleanExtension;
}

QString writeNewFile(const QString& folder, const QString& fileName, const QByteArray& bytes)
{
    if (!QDir().mkpath(folder))
        throw AppException(QStringLiteral("the folder %1 cannot be created").arg(folder));
    const QDir dir(folder);
    for (int n = 0; n < 10000; ++n) {
        const QString path = dir.filePath(candidateName(fileName, n));
        // Claiming the name with an exclusive create means a file of that name is never
        // overwritten, even one that another program writes at this moment.
        QFile claim(path);
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path))
                continue;
            throw AppException(claim.errorString());
        }
        claim.close();
        // The bytes go through QSaveFile, which renames a finished copy over the claimed empty file,
        // so a failed write never leaves half a file behind.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            const QString error = file.errorString();
            QFile::remove(path);
            throw AppException(error);
        }
        return path;
    }
    throw AppException(QStringLiteral("no free file name for %1").arg(fileName));
}

FolderDownloadsSaver::FolderDownloadsSaver(QString folder)
    : folder_(std::move(folder))
{
}

QCoro::Task<QString> FolderDownloadsSaver::save(QByteArray bytes, QString baseName, QString extension)
{
    const QString fileName = downloadFileName(baseName, extension);
    auto writing = QtConcurrent::run(&writeOutcome, folder_, fileName, bytes);
    const WriteOutcome outcome = co_await std::move(writing);
    if (!outcome.error.isEmpty())
        throw AppException(outcome.error);
    co_return outcome.path;
}

const Provider<std::shared_ptr<DownloadsSaver>> downloadsSaverProvider =
    Provider<std::shared_ptr<DownloadsSaver>>("downloadsSaverProvider", [](Ref&) -> std::shared_ptr<DownloadsSaver> {
        return std::make_shared<FolderDownloadsSaver>(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    }).keepAlive();

} // namespace merivane
