/*
 * Decides which addresses are passed to the desktop. open() puts an address through isOpenableUrl,
 * which accepts a few schemes and compares file addresses with the temporary folder given at
 * construction. openSavedFile() skips that check and asks only that the path is an existing file.
 * Both end in systemOpen_, which a caller can replace.
 */
#include "core/platform/url_launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace merivane {

namespace {
Q_LOGGING_CATEGORY(lcUrlLauncher, "merivane.urls")

bool isInsideFolder(const QString& localPath, const QString& folder)
{
    const QString file = QFileInfo(localPath).canonicalFilePath(); // empty for a file that does not exist
    // The root is resolved as well, since a temporary folder reached through a link would
    // otherwise never match the resolved file path.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (file.isEmpty() || root.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // The added slash keeps sibling folders out: with the root /tmp/app, the file /tmp/app2/x
    // begins with the root's text but not with /tmp/app/.
    return file.startsWith(root + u'/');
}
} // namespace

bool isOpenableUrl(const QUrl& url, const QString& temporaryFolder)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().trimmed().isEmpty();
    // A host in a file address points to another machine, so it is refused. An empty
    // temporaryFolder, which appTemporaryFolder gives when it has no valid folder, refuses every
    // file address.
    if (scheme == QLatin1String("file"))
        return url.host().isEmpty() && !temporaryFolder.isEmpty() && isInsideFolder(url.toLocalFile(), temporaryFolder);
    return false;
}

DesktopUrlLauncher::DesktopUrlLauncher(QString temporaryFolder, SystemOpen systemOpen)
    : temporaryFolder_(std::move(temporaryFolder))
    , systemOpen_(systemOpen ? std::move(systemOpen) : SystemOpen(&QDesktopServices::openUrl))
{
}

bool DesktopUrlLauncher::open(const QUrl& url)
{
    if (!isOpenableUrl(url, temporaryFolder_)) {
        qCWarning(lcUrlLauncher) << "an address was not opened; its scheme:"
                                 << (url.scheme().isEmpty() ? QStringLiteral("(none)") : url.scheme().left(20));
        return false;
    }
    return systemOpen_(url);
}

const Provider<std::shared_ptr<UrlLauncher>> urlLauncherProvider =
    Provider<std::shared_ptr<UrlLauncher>>("urlLauncherProvider", [](Ref&) -> std::shared_ptr<UrlLauncher> {
        return std::make_shared<DesktopUrlLauncher>(appTemporaryFolder());
    }).keepAlive();

bool DesktopUrlLauncher::openSavedFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    return systemOpen_(QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
}

} // namespace merivane
