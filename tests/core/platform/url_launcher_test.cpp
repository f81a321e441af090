/*
 * Checks which addresses the launcher passes to the desktop and which it refuses. A small fixture
 * gives it a temporary folder and a callback that records addresses instead of opening them, so a
 * test sees both the returned answer and whether anything was handed on. The last test looks at
 * the folder the app uses for its own temporary files.
 */
#include "core/platform/url_launcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Members are built in the order they are declared, and the launcher takes the folder's path, so
// the folder must stay above it. The callback holds this, so a Launcher has to remain where it was
// made.
struct Launcher {
    QTemporaryDir folder;
    QList<QUrl> handedOn;
    DesktopUrlLauncher launcher {folder.path(), [this](const QUrl& url) {
                                     handedOn.append(url);
                                     // The callback reports success each time, so a false from
                                     // open() in these tests means that the launcher refused.
                                     return true;
                                 }};

    QString write(const QString& name)
    {
        QFile file(QDir(folder.path()).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.7");
        return file.fileName();
    }
};

} // namespace

TEST(UrlLauncher, OpensWebAndMailAddressesAndTheAppsOwnTemporaryFilesOnly)
{
    Launcher l;
    const QString own = l.write("Fatura 12.pdf");
    QTemporaryDir elsewhere;
    QFile outside(QDir(elsewhere.path()).filePath("x.pdf"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    // Both temporary folders share a parent, so going up from one and down into the other by name
    // reaches x.pdf. The check that follows proves the path exists, so the refusal expected below
    // is not just the answer for a missing file.
    const QString escaping = l.folder.path() + "/../" + QFileInfo(elsewhere.path()).fileName() + "/x.pdf";
    ASSERT_TRUE(QFile::exists(escaping));
    struct Case {
        const char* name;
        QUrl url;
        bool opens;
    };
    // A path with .. is refused even where, once cleaned, it names a file of the folder. Being in
    // the folder is not enough either: a missing file and the folder itself are refused.
    const Case cases[] = {
        {"https page", QUrl("https://example.org/a"), true},
        {"http page", QUrl("http://example.org/a?b=c"), true},
        {"mail", QUrl("mailto:a@b.cc"), true},
        {"system file", QUrl("file:///etc/passwd"), false},
        {"script", QUrl("javascript:alert(1)"), false},
        {"network share", QUrl("smb://x/y"), false},
        {"empty", QUrl(""), false},
        {"https without host", QUrl("https:///a"), false},
        {"own temporary file", QUrl::fromLocalFile(own), true},
        {"own file through ..", QUrl::fromLocalFile(l.folder.path() + "/sub/../Fatura 12.pdf"), false},
        {"leaving the folder through ..", QUrl::fromLocalFile(escaping), false},
        {"missing file in the folder", QUrl::fromLocalFile(l.folder.path() + "/none.pdf"), false},
        {"the folder itself", QUrl::fromLocalFile(l.folder.path()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        l.handedOn.clear();
        EXPECT_EQ(l.launcher.open(c.url), c.opens);
        EXPECT_EQ(l.handedOn.size(), c.opens ? 1 : 0);
    }
}

TEST(UrlLauncher, RefusesALinkInsideTheFolderThatPointsOutOfIt)
{
    Launcher l;
    QTemporaryDir elsewhere;
    QFile target(QDir(elsewhere.path()).filePath("secret.txt"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    // The link's own path lies in the folder and only its target is outside, so comparing paths as
    // text would not notice.
    const QString link = QDir(l.folder.path()).filePath("innocent.pdf");
    ASSERT_TRUE(QFile::link(target.fileName(), link));
    EXPECT_FALSE(l.launcher.open(QUrl::fromLocalFile(link)));
    EXPECT_TRUE(l.handedOn.isEmpty());
}

TEST(UrlLauncher, TheAppsTemporaryFolderIsOneFolderOfThisRunThatOnlyTheUserReads)
{
    const QString folder = appTemporaryFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(appTemporaryFolder(), folder);
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_FALSE(info.permission(QFileDevice::ReadOther));
    EXPECT_FALSE(info.permission(QFileDevice::WriteOther));
}
