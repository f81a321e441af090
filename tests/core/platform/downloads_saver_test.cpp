/*
 * Checks how a suggested name and extension become a file name, and how a saver puts bytes under
 * that name in a folder. The name test calls the function directly; the others go through
 * FolderDownloadsSaver on a temporary folder and look at the files on disk. Saving is
 * asynchronous, so a save is awaited before its path or its failure is examined.
 */
#include "core/platform/downloads_saver.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;

namespace {

// A file that cannot be opened reads as empty, so a missing file shows up as a mismatch with the
// expected bytes.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both paths must exist to be resolved. The file has to lie directly in the folder, once links and
// .. are resolved; a subfolder does not count.
bool isInside(const QString& path, const QString& folder)
{
    return QFileInfo(path).canonicalPath() == QFileInfo(folder).canonicalFilePath();
}

} // namespace

TEST(DownloadsSaver, KeepsOnlyTheLastComponentOfTheNameAndCleansIt)
{
    struct Case {
        const char* baseName;
        const char* extension;
        const char* fileName;
    };
    // In the name both kinds of slash separate components and a colon turns into an underscore:
    // a\b:c leaves b:c, then b_c. The name .. has nothing usable left and becomes export. In the
    // extension the slashes are dropped instead, so p/d\f becomes pdf.
    const Case cases[] = {
        {"../../x", "pdf", "x.pdf"},
        {"a\\b:c", "pdf", "b_c.pdf"},
        {"..\\..\\Windows\\evil", "exe", "evil.exe"},
        {"Fatura 12", "pdf", "Fatura 12.pdf"},
        {"README", "", "README"},
        {"..", "pdf", "export.pdf"},
        {"x", "p/d\\f", "x.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseName);
        EXPECT_EQ(downloadFileName(c.baseName, c.extension), QString::fromUtf8(c.fileName));
    }
}

TEST(DownloadsSaver, WritesIntoTheFolderAndNeverReplacesAFile)
{
    QTemporaryDir folder;
    FolderDownloadsSaver saver(folder.path());
    const QString first = await(saver.save("first", "../../x", "pdf"));
    const QString second = await(saver.save("second", "../../x", "pdf"));
    // The cleaned name decides a clash, not the name asked for: ../../x and x both come down to
    // x.pdf, so this save moves on to (2).
    const QString third = await(saver.save("third", "x", "pdf"));
    EXPECT_EQ(QFileInfo(first).fileName(), "x.pdf");
    EXPECT_EQ(QFileInfo(second).fileName(), "x (1).pdf");
    EXPECT_EQ(QFileInfo(third).fileName(), "x (2).pdf");
    EXPECT_EQ(contentsOf(first), "first");
    EXPECT_EQ(contentsOf(second), "second");
    EXPECT_EQ(contentsOf(third), "third");
    for (const QString& path : {first, second, third})
        EXPECT_TRUE(isInside(path, folder.path())) << path.toStdString();
    const QString odd = await(saver.save("odd", "a\\b:c", "pdf"));
    EXPECT_TRUE(isInside(odd, folder.path()));
    const QString plain = await(saver.save("r", "README", ""));
    const QString plainAgain = await(saver.save("r2", "README", ""));
    // Without an extension the counter goes at the very end of the name.
    EXPECT_EQ(QFileInfo(plainAgain).fileName(), "README (1)");
    EXPECT_EQ(contentsOf(plain), "r");
}

TEST(DownloadsSaver, AFolderThatCannotBeWrittenFailsTheSave)
{
    QTemporaryDir folder;
    QFile blocker(QDir(folder.path()).filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file stands where the folder should be: nothing can be written under it.
    FolderDownloadsSaver saver(blocker.fileName() + "/downloads");
    EXPECT_THROW(await(saver.save("x", "x", "pdf")), std::exception);
}
