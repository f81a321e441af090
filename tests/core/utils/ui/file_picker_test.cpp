/*
 * Runs file picking and dropping end to end on real files in a temporary folder. The file dialogs
 * are replaced by a fake that answers with paths set by the test, and drags are Qt events sent
 * straight to a widget. Picker joins these by attaching a provider container to its widget, so the
 * code under test gets the fake dialogs and the test's language through that widget. A refused
 * file stays in the result with a failure and a message. Drops are handed on through a callback,
 * so those tests run the event loop until it has been called.
 */
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/utils/ui/file_picker.h"
#include "core/widgets/controls.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::runEventsUntil;

namespace {

// Answers every open dialog with the given paths (none: the user cancels).
class ChoosingFileDialogs : public FileDialogs {
public:
    // Set before the pick. The single-file dialog uses just the first path, the other one returns
    // the whole list.
    QStringList answer;
    // Both open dialogs append here, so the size tells how many were opened and the text shows the
    // patterns they were given.
    QStringList filters;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override { co_return QString(); }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString filter) override
    {
        filters << filter;
        // Emptiness is tested first because constFirst() must not be called on an empty list; the
        // empty string stands for a cancelled dialog.
        co_return answer.isEmpty() ? QString() : answer.constFirst();
    }
    QCoro::Task<QStringList> chooseFilesToOpen(QWidget*, QString filter) override
    {
        filters << filter;
        co_return answer;
    }
};

// Member order matters. The container's initialiser reads dialogs, so dialogs must be declared
// before it. Destruction runs backwards: the widget goes while its container still exists, and the
// folder with its files goes last.
struct Picker {
    QTemporaryDir folder;
    std::shared_ptr<ChoosingFileDialogs> dialogs = std::make_shared<ChoosingFileDialogs>();
    ProviderContainer container;
    QWidget widget;

    explicit Picker(const char* language = "en")
        : container({fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
                     appL10nProvider.overrideWithValue(lookupAppL10n(language))})
    {
        setProviderContainer(&widget, &container);
    }

    // Writes size bytes of 'a' and returns the full path. WriteOnly truncates, so a second call
    // with the same name replaces the file, which is how a test makes a chosen file grow.
    QString file(const QString& name, qint64 size)
    {
        QFile f(QDir(folder.path()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'a'));
        return f.fileName();
    }
};

// The caller owns the result; both users here wrap it in a unique_ptr, which must outlive the
// events pointing to it.
QMimeData* mimeWith(const QList<QUrl>& urls)
{
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

// Sends the enter event and then the drop with the same data. sendEvent returns after delivery and
// the data dies with this function, so a receiver that works on later cannot go back to it.
void drop(QWidget* widget, const QList<QUrl>& urls)
{
    std::unique_ptr<QMimeData> mime(mimeWith(urls));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dropped);
}

} // namespace

TEST(FilePicker, ReadsChosenFilesInOrderAndRefusesOneOverTheLimitByName)
{
    struct Case {
        const char* language;
        const char* message;
    };
    for (const Case& c : {Case {"en", "big.csv is larger than 1 MB."}, Case {"sq", "big.csv është më i madh se 1 MB."},
                          Case {"sr", "big.csv je veći od 1 MB."}}) {
        SCOPED_TRACE(c.language);
        // A new Picker for each language, so filters starts empty and its size of 1 below belongs
        // to a single pick.
        Picker p(c.language);
        p.dialogs->answer = {p.file("small.csv", 10 * 1024), p.file("big.csv", 2 * megabyte)};
        const QList<PickedFile> files = await(FilePicker::pick(&p.widget, {"csv", "xlsx"}, true, megabyte));
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(files[0].name, "small.csv");
        EXPECT_EQ(files[0].bytes.size(), 10 * 1024);
        EXPECT_TRUE(files[0].isRead());
        EXPECT_EQ(files[1].name, "big.csv");
        EXPECT_EQ(files[1].failure, PickedFileFailure::tooLarge);
        EXPECT_TRUE(files[1].bytes.isEmpty());
        EXPECT_EQ(files[1].message, QString::fromUtf8(c.message));
        ASSERT_EQ(p.dialogs->filters.size(), 1);
        EXPECT_TRUE(p.dialogs->filters[0].contains("*.csv *.xlsx"));
    }
}

TEST(FilePicker, AFileOverTheLimitIsNeverRead)
{
    Picker p;
    const QString small = p.file("small.csv", 10 * 1024);
    const QString big = p.file("big.csv", 2 * megabyte);
    QStringList read;
    // Takes the place of the file reader and notes each name it is asked for, so the list proves
    // which files were opened.
    ReadBytes counting = [&read](const QString& path) -> std::optional<QByteArray> {
        read << QFileInfo(path).fileName();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
    };
    const QList<PickedFile> files = await(readPickedFiles({small, big}, megabyte, lookupAppL10n("en"), counting));
    ASSERT_EQ(files.size(), 2);
    // Two results but one read: the 2 MB file was judged by its size, without a call to the
    // reader.
    EXPECT_EQ(read, QStringList {"small.csv"});
    EXPECT_EQ(files[1].failure, PickedFileFailure::tooLarge);
}

// Chosen unread: nothing is read until each file's turn, and what is too large then is refused all the same.
TEST(FilePicker, UnreadFilesAreReadOnlyWhenTheirTurnComes)
{
    Picker p;
    p.dialogs->answer = {p.file("a.pdf", 3), p.file("big.pdf", 2 * megabyte), p.file("grows.pdf", 4)};
    QStringList read;
    ReadBytes counting = [&read](const QString& path) -> std::optional<QByteArray> {
        read << QFileInfo(path).fileName();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
    };
    const QList<PickedFile> files = await(FilePicker::pickUnread(&p.widget, {"pdf"}, true, megabyte));
    ASSERT_EQ(files.size(), 3);
    // Within the limit but not read yet: pending is set, there are no bytes, and isRead() stays
    // false.
    EXPECT_TRUE(files[0].pending);
    EXPECT_FALSE(files[0].isRead());
    EXPECT_TRUE(files[0].bytes.isEmpty());
    EXPECT_EQ(files[1].failure, PickedFileFailure::tooLarge) << "refused by its size before any reading";
    EXPECT_EQ(files[1].message, "big.pdf is larger than 1 MB.");

    const PickedFile first = await(readPendingFile(files[0], lookupAppL10n("en"), counting));
    EXPECT_TRUE(first.isRead());
    EXPECT_EQ(first.bytes, "aaa");
    EXPECT_EQ(read, QStringList {"a.pdf"});
    // A file already refused can be passed on as well: it keeps its failure and the reader is not
    // called.
    EXPECT_EQ(await(readPendingFile(files[1], lookupAppL10n("en"), counting)).failure, PickedFileFailure::tooLarge);
    // Grows from 4 bytes to 2 MB after it was picked, so the size found at picking no longer holds
    // and must be checked again before reading.
    p.file("grows.pdf", 2 * megabyte);
    const PickedFile grown = await(readPendingFile(files[2], lookupAppL10n("en"), counting));
    EXPECT_EQ(grown.failure, PickedFileFailure::tooLarge);
    EXPECT_EQ(grown.message, "grows.pdf is larger than 1 MB.");
    EXPECT_EQ(read, QStringList {"a.pdf"}) << "neither the refused nor the grown file was read";
}

TEST(FilePicker, CancellingTheDialogGivesNothing)
{
    Picker p;
    EXPECT_TRUE(await(FilePicker::pick(&p.widget, {"pdf"}, true)).isEmpty());
    EXPECT_TRUE(await(FilePicker::pick(&p.widget, {"pdf"}, false)).isEmpty());
}

TEST(FilePicker, OneFileAtATimeUsesTheSingleFileDialog)
{
    Picker p;
    // Two paths are on offer, but only the single-file dialog cuts them to the first; a second
    // result would mean the wrong dialog was used.
    p.dialogs->answer = {p.file("a.pdf", 3), p.file("b.pdf", 4)};
    const QList<PickedFile> files = await(FilePicker::pick(&p.widget, {"pdf"}, false));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, "a.pdf");
    EXPECT_EQ(files[0].bytes, "aaa");
}

TEST(FilePicker, ADropTakesLocalFilesOfTheGivenKindsAndNamesTheOthers)
{
    Picker p;
    const QString csv = p.file("bank.CSV", 20);
    const QString exe = p.file("setup.exe", 20);
    // Optional, so that "not called yet" differs from "called with an empty list".
    std::optional<QList<PickedFile>> received;
    FilePicker::acceptDrops(&p.widget, {"csv"}, megabyte, [&received](QList<PickedFile> files) { received = files; });
    // Three addresses give two results: the web address is left out without a word, while
    // setup.exe comes back as refused. The upper-case ending of bank.CSV still matches "csv".
    drop(&p.widget, {QUrl::fromLocalFile(csv), QUrl::fromLocalFile(exe), QUrl("http://example.org/x.csv")});
    ASSERT_TRUE(runEventsUntil([&] { return received.has_value(); }));
    ASSERT_EQ(received->size(), 2);
    EXPECT_EQ((*received)[0].name, "bank.CSV");
    EXPECT_EQ((*received)[0].bytes.size(), 20);
    EXPECT_EQ((*received)[1].name, "setup.exe");
    EXPECT_EQ((*received)[1].failure, PickedFileFailure::refusedKind);
    EXPECT_TRUE((*received)[1].bytes.isEmpty());
    EXPECT_TRUE((*received)[1].message.startsWith("setup.exe"));
}

TEST(FilePicker, ADragOfOnlyWebAddressesIsNotTaken)
{
    Picker p;
    // Fails the test if it is called at all.
    FilePicker::acceptDrops(&p.widget, {"csv"}, megabyte, [](QList<PickedFile>) { ADD_FAILURE() << "nothing to drop"; });
    std::unique_ptr<QMimeData> mime(mimeWith({QUrl("https://example.org/x.csv")}));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.widget, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(UploadBox, ShowsItsHoverLookWhileFilesAreDraggedOverItAndHandsOnTheDrop)
{
    Picker p;
    const QString pdf = p.file("scan.pdf", 5);
    // Owned by p.widget as its child, so it is not deleted here.
    auto* box = new UploadBox("Drop files here", [] {}, AppIcon::cloudUpload, 96, &p.widget);
    QList<PickedFile> received;
    box->setDropHandler({"pdf"}, megabyte, [&received](QList<PickedFile> files) { received = files; });
    EXPECT_TRUE(box->acceptDrops());
    std::unique_ptr<QMimeData> mime(mimeWith({QUrl::fromLocalFile(pdf)}));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(box->isDragActive());
    // Leaving without a drop must end the hover look; the drop below starts a new drag and must
    // end it too, even before the files arrive.
    QDragLeaveEvent leave;
    QApplication::sendEvent(box, &leave);
    EXPECT_FALSE(box->isDragActive());
    drop(box, {QUrl::fromLocalFile(pdf)});
    EXPECT_FALSE(box->isDragActive());
    ASSERT_TRUE(runEventsUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received[0].name, "scan.pdf");
}
