// The documents page driven offscreen over the in-memory store: uploads with their messages and
// progress, folders, search, the row actions, downloads and opening a file.
#include "core/async/errors.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/documents/data/documents_repository.h"
#include "features/documents/presentation/document_actions.h"
#include "features/documents/presentation/documents_screen.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/page_fixture.h"
#include "support/fake_platform.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The same fixed moment serves the store's clock and the page window.
const QDateTime now(QDate(2026, 3, 14), QTime(10, 30));

// The demo store, with an upload that fails on request and a count of record writes.
class CountingDocuments : public LocalDocumentsRepository {
public:
    using LocalDocumentsRepository::LocalDocumentsRepository;
    int failingUpload = 0; // 1-based; 0: none fails
    // Counts attempts, so an upload that is made to fail is included, as are the uploads done by
    // seed().
    int uploads = 0;
    // Counts updates that come through this override. The tests' own preparations call
    // LocalDocumentsRepository::update directly and so leave the count to the page.
    int updates = 0;
    std::function<void(const DocumentUpload&)> onUpload; // called as each upload starts

    QCoro::Task<BusinessDocument> upload(DocumentUpload upload) override
    {
        // Runs before the count and before the failure, so a test sees the page as it is at the
        // moment the upload starts.
        if (onUpload)
            onUpload(upload);
        // The count goes up first, so 3 fails the third call, and 0 matches none because the count
        // is then at least 1. The base store is not reached, so nothing of the failing file is
        // kept.
        if (++uploads == failingUpload)
            fail(QStringLiteral("disk full"));
        auto storing = LocalDocumentsRepository::upload(std::move(upload));
        co_return co_await std::move(storing);
    }
    QCoro::Task<> update(BusinessDocument document) override
    {
        ++updates;
        auto storing = LocalDocumentsRepository::update(std::move(document));
        co_await std::move(storing);
    }
};

// Answers the file dialogs without showing any. An empty answer is what a cancelled picker gives,
// and it is the default until a test sets one.
class PickedFiles : public FileDialogs {
public:
    QStringList answer;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override { co_return QString(); }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return QString(); }
    QCoro::Task<QStringList> chooseFilesToOpen(QWidget*, QString) override
    {
        QStringList chosen = answer;
        co_return chosen;
    }
};

// Members are destroyed in reverse order, so the window goes before the store and both go before
// the temporary folders their files lie in. The screen pointer refers to the page shown in the
// window and is valid once open() has run.
class DocumentsPage : public ::testing::Test {
protected:
    QTemporaryDir sources;
    QTemporaryDir temporary;
    TemporaryDownloads downloads;
    std::shared_ptr<CountingDocuments> store;
    std::shared_ptr<PickedFiles> dialogs = std::make_shared<PickedFiles>();
    std::shared_ptr<FakeUrlLauncher> launcher = std::make_shared<FakeUrlLauncher>();
    std::unique_ptr<PageWindow> window;
    DocumentsScreen* screen = nullptr;

    // The store exists before the page does, so a test can seed documents first and then open the
    // page on them.
    void SetUp() override { store = std::make_shared<CountingDocuments>(std::make_shared<FixedClock>(now), temporary.path()); }
    void TearDown() override
    {
        // A test that stops early can leave its dialog open. It is rejected and the pending events
        // are run while the window and the store are still there.
        if (QDialog* dialog = openDialog())
            dialog->reject();
        drainEvents();
    }

    // Signs in user u1 of company c1 and puts the test's store, dialogs, launcher and downloads
    // folder in place of the real ones. It must run before the helpers that use the screen
    // pointer, which is null until then.
    void open(int width = 1200, QList<Invoice> invoices = {})
    {
        auto user = std::make_shared<AppUser>();
        user->id = QStringLiteral("u1");
        user->name = QStringLiteral("Arta Krasniqi");
        window = std::make_unique<PageWindow>(
            QStringLiteral("c1"), now, width,
            std::vector<Override> {documentsRepositoryProvider.overrideWithValue(std::shared_ptr<DocumentsRepository>(store)),
                                   currentUserProvider.overrideWithValue(AppUserPtr(user)),
                                   fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
                                   urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(launcher)), downloads.override(),
                                   invoicesStreamProvider.overrideWithValue(std::move(invoices))});
        screen = window->show(new DocumentsScreen);
        // The folder grid belongs to the top level, so seeing it means the page has loaded and no
        // folder is open.
        ASSERT_TRUE(runEventsUntil([&] { return screen->findChild<QWidget*>(QStringLiteral("folderGrid"))->isVisible(); }));
    }

    // Writing under a name that exists replaces the content, which the test of reading files one
    // at a time relies on to change a file halfway.
    QString source(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(sources.path()).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Goes through the store's own upload, so it adds to the upload count. A note is added
    // afterwards by the base class's update, which keeps the update count at zero for the page's
    // own writes.
    BusinessDocument seed(const QString& name, const QString& folder, const QString& note = {}, const QByteArray& bytes = "x")
    {
        DocumentUpload upload;
        upload.bytes = bytes;
        upload.companyId = QStringLiteral("c1");
        upload.folder = folder;
        upload.name = name;
        upload.mime = mimeOfName(name);
        BusinessDocument document = await(store->upload(upload));
        if (!note.isEmpty()) {
            document.note = note;
            await(store->LocalDocumentsRepository::update(document));
        }
        drainEvents();
        return document;
    }

    // Takes the first list the store sends for company c1, so it reads the state as it is now and
    // not as the page shows it.
    QList<BusinessDocument> stored() { return await(firstValueOf(store->watch(QStringLiteral("c1")))); }

    // Null when the page has no such button, which one test uses to show that a button is absent.
    QPushButton* button(const char* name) { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Waits for the dialog, since it appears some events after the click that asks for it. A
    // failed assertion here leaves this helper and not the test that called it.
    void clickProceed()
    {
        ASSERT_TRUE(runEventsUntil([] { return openDialog() != nullptr; }));
        QTest::mouseClick(openDialog()->findChild<QPushButton*>(QStringLiteral("proceed")), Qt::LeftButton);
        drainEvents();
    }

    void chooseFolder(const QString& key)
    {
        // The name is checked as well as the presence, so another dialog that happens to be open
        // is not taken for the folder choice.
        ASSERT_TRUE(runEventsUntil([] { return openDialog() && openDialog()->objectName() == QLatin1String("chooseFolderDialog"); }));
        QTest::mouseClick(openDialog()->findChild<QPushButton*>(QStringLiteral("folder-") + key), Qt::LeftButton);
        drainEvents();
    }

    QString subtitle() const
    {
        // The header has several labels, and the one with the count is found by " record", which
        // fits both "1 record" and "3 records". The result is empty when no label has it.
        for (QLabel* label : screen->findChild<PageHeader*>(QStringLiteral("header"))->findChildren<QLabel*>())
            if (label->text().contains(QLatin1String(" record")))
                return label->text();
        return {};
    }

    // The row is the position in the list as shown, and the action is found by its object name, so
    // the wording in the menu can change freely. Events are drained at the end so that a dialog or
    // a store write can get going.
    void rowAction(int row, const char* action)
    {
        screen->showRowMenu(row, QPoint(0, 0));
        auto* menu = screen->findChild<QMenu*>(QStringLiteral("rowMenu"));
        ASSERT_NE(menu, nullptr);
        menu->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        menu->close();
        drainEvents();
    }
};

QStringList namesOf(const QList<BusinessDocument>& documents)
{
    QStringList names;
    for (const BusinessDocument& document : documents)
        names.append(document.name);
    return names;
}

} // namespace

TEST_F(DocumentsPage, UploadStopsAtTheFirstFailingFileAndCountsTheFilesUploaded)
{
    open();
    // With a folder open the upload goes there and does not ask for one, so no folder dialog has
    // to be answered.
    screen->openFolderWithKey(QStringLiteral("shitje"));
    for (const char* name : {"1.pdf", "2.pdf", "3.pdf", "4.pdf", "5.pdf"})
        dialogs->answer.append(source(QString::fromLatin1(name), "%PDF"));
    store->failingUpload = 3;
    QTest::mouseClick(button("upload"), Qt::LeftButton);
    // The button is also enabled before the upload begins, so the count of 3 is needed to tell
    // that the work has started, and the enabled button that it has ended.
    ASSERT_TRUE(runEventsUntil([&] { return store->uploads == 3 && button("upload")->isEnabled(); }));

    const QList<BusinessDocument> documents = stored();
    EXPECT_EQ(namesOf(documents), (QStringList {"1.pdf", "2.pdf"})) << "later files are not uploaded";
    for (const BusinessDocument& document : documents) {
        EXPECT_EQ(document.folder, QStringLiteral("shitje"));
        EXPECT_EQ(document.mime, QStringLiteral("application/pdf"));
        EXPECT_EQ(document.uploadedBy, std::optional<QString>(QStringLiteral("u1")));
        EXPECT_EQ(document.uploadedByName, QStringLiteral("Arta Krasniqi"));
    }
    // What was kept, not the store's own words.
    EXPECT_EQ(currentSnackBarText(screen), QStringLiteral("Upload failed: 3.pdf was not stored; nothing of it was kept."));
    // The failure is shown first and the count of stored files waits behind it, so the user learns
    // that files 1 and 2 are in place. Files 4 and 5 were not tried.
    EXPECT_EQ(queuedSnackBarTexts(screen), (QStringList {"2 files uploaded"}));
    // A failure must take the progress down as well; left in place, it would show an upload that
    // is no longer running.
    EXPECT_EQ(screen->progress(), std::nullopt);
    EXPECT_FALSE(screen->findChild<QWidget*>(QStringLiteral("progressCard"))->isVisible());
    EXPECT_EQ(screen->model()->rowCount(), 2);
}

// Picked files are read one at a time as their uploads come, not all before the first: the progress
// shows from the first file, and a file changed while an earlier one uploads goes up as it is then.
TEST_F(DocumentsPage, EachPickedFileIsReadWhenItsUploadComes)
{
    open();
    screen->openFolderWithKey(QStringLiteral("tjera"));
    for (const char* name : {"1.pdf", "2.pdf", "3.pdf"})
        dialogs->answer.append(source(QString::fromLatin1(name), "%PDF-old"));
    QList<std::optional<std::pair<int, int>>> progressAtUpload;
    // As the first upload starts, the third file is overwritten on disk. If the page had read the
    // files beforehand, "%PDF-old" would be stored for it.
    store->onUpload = [&](const DocumentUpload& upload) {
        progressAtUpload.append(screen->progress());
        if (upload.name == u"1.pdf")
            source(QStringLiteral("3.pdf"), "%PDF-new");
    };
    QTest::mouseClick(button("upload"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return stored().size() == 3 && button("upload")->isEnabled(); }));
    const QList<BusinessDocument> documents = stored();
    ASSERT_EQ(namesOf(documents), (QStringList {"1.pdf", "2.pdf", "3.pdf"}));
    EXPECT_EQ(await(store->download(documents.at(0))), "%PDF-old");
    EXPECT_EQ(await(store->download(documents.at(2))), "%PDF-new") << "read after the first upload, not before it";
    ASSERT_EQ(progressAtUpload.size(), 3);
    // The pair is files done and files in total. It reads 0 of 3 when the first upload starts, so
    // the progress is visible before any file is finished.
    EXPECT_EQ(progressAtUpload.first(), (std::optional<std::pair<int, int>>(std::pair {0, 3})));
}

TEST_F(DocumentsPage, ACancelledPickerShowsNothingAndTheTopLevelAsksForTheFolder)
{
    open();
    QTest::mouseClick(button("upload"), Qt::LeftButton);
    // At the top level there is no open folder to upload to, so the choice of folder comes before
    // the picker.
    chooseFolder(QStringLiteral("blerje"));
    ASSERT_TRUE(runEventsUntil([&] { return button("upload")->isEnabled(); }));
    EXPECT_TRUE(stored().isEmpty());
    // Cancelling is no failure and no upload of zero files, so there is no message of either kind.
    EXPECT_EQ(currentSnackBarText(screen), QString());
    EXPECT_FALSE(screen->findChild<QWidget*>(QStringLiteral("progressCard"))->isVisible());

    // The same steps with a picked file, to show that the cancelled round has not blocked the next
    // one.
    dialogs->answer = {source(QStringLiteral("Fatura.pdf"), "%PDF")};
    QTest::mouseClick(button("upload"), Qt::LeftButton);
    chooseFolder(QStringLiteral("blerje"));
    ASSERT_TRUE(runEventsUntil([&] { return stored().size() == 1; }));
    EXPECT_EQ(stored().first().folder, QStringLiteral("blerje"));
    EXPECT_EQ(currentSnackBarText(screen), QStringLiteral("1 file uploaded"));
}

TEST_F(DocumentsPage, FilesDroppedOnTheUploadBoxUploadLikePickedOnes)
{
    open();
    screen->openFolderWithKey(QStringLiteral("tjera"));
    auto* box = screen->findChild<UploadBox*>(QStringLiteral("uploadBox"));
    ASSERT_TRUE(box->isVisible());
    auto mime = std::make_unique<QMimeData>();
    // Dropped files come as local file addresses, unlike the plain paths of the picker. The two
    // types, .png and .csv, show that the media type is worked out per file.
    mime->setUrls({QUrl::fromLocalFile(source(QStringLiteral("a.png"), "png")), QUrl::fromLocalFile(source(QStringLiteral("b.csv"), "1;2"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // The events are sent straight to the box, entering first and then dropping, in the order of a
    // real drag.
    QApplication::sendEvent(box, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
    ASSERT_TRUE(runEventsUntil([&] { return stored().size() == 2 && button("upload")->isEnabled(); }));
    const QList<BusinessDocument> documents = stored();
    EXPECT_EQ(namesOf(documents), (QStringList {"a.png", "b.csv"}));
    EXPECT_EQ(documents.at(0).mime, QStringLiteral("image/png"));
    EXPECT_EQ(documents.at(1).folder, QStringLiteral("tjera"));
    EXPECT_EQ(currentSnackBarText(screen), QStringLiteral("2 files uploaded"));
}

TEST_F(DocumentsPage, NewFolderRefusesABuiltInNameAndTheFirstOwnFolderSortsAfterTheSix)
{
    open();
    // Runs the whole dialog once: open it, type the name, confirm. The outcome differs by name, so
    // it is checked after each call.
    const auto name = [&](const QString& text) {
        QTest::mouseClick(button("newFolder"), Qt::LeftButton);
        ASSERT_TRUE(runEventsUntil([] { return openDialog() != nullptr; }));
        QTest::keyClicks(openDialog()->findChild<TextFormField*>(QStringLiteral("folderName"))->input(), text);
        clickProceed();
    };
    // The key made from this title is shitje, which is built in. The folder on screen is called
    // "Sales invoices", so the clash is one of keys and not of the titles shown.
    name(QStringLiteral("Shitje"));
    EXPECT_EQ(currentSnackBarText(screen), QStringLiteral("A folder with that name already exists."));
    EXPECT_TRUE(await(firstValueOf(store->watchFolders(QStringLiteral("c1")))).isEmpty());

    name(QStringLiteral("Zyra 2024"));
    const QList<DocumentFolder> folders = await(firstValueOf(store->watchFolders(QStringLiteral("c1"))));
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(folders.first().key, QStringLiteral("zyra-2024"));
    EXPECT_EQ(folders.first().title, QStringLiteral("Zyra 2024"));
    // 106 places it after the six built-in folders.
    EXPECT_EQ(folders.first().sort, 106);
    EXPECT_EQ(folders.first().companyId, QStringLiteral("c1"));
    // The card appears on the page through the store's stream, with no reload by the test.
    ASSERT_TRUE(runEventsUntil([&] { return screen->findChild<QWidget*>(QStringLiteral("folder-zyra-2024")) != nullptr; }));
}

TEST_F(DocumentsPage, DeletingAnOwnFolderMovesItsFilesToOtherDocumentsBeforeTheFolderGoes)
{
    // Stored directly, since this test is about deleting a folder and not about making one.
    await(store->addFolder(DocumentFolder {QStringLiteral("f1"), QStringLiteral("c1"), QStringLiteral("zyra"), QStringLiteral("Zyra"), 106}));
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
        seed(QString::fromLatin1(name), QStringLiteral("zyra"));
    seed(QStringLiteral("d.pdf"), QStringLiteral("shitje"));
    open();

    screen->openFolderWithKey(QStringLiteral("shitje"));
    drainEvents();
    // The button is missing altogether, not merely disabled.
    EXPECT_EQ(button("deleteFolder"), nullptr) << "a built-in folder is never deleted";

    screen->openFolderWithKey(QStringLiteral("zyra"));
    drainEvents();
    EXPECT_EQ(subtitle(), QStringLiteral("3 records"));
    QTest::mouseClick(button("deleteFolder"), Qt::LeftButton);
    clickProceed();
    // The page returns to the top level once the folder is deleted, since there is nothing left to
    // show inside it.
    ASSERT_TRUE(runEventsUntil([&] { return screen->openFolder() == std::nullopt; }));
    // One update for each of the three files in the folder; "d.pdf" lies in shitje and is not
    // written.
    EXPECT_EQ(store->updates, 3);
    // The files survive the folder: they end up in tjera, where they are listed, rather than under
    // a key that no longer has a card.
    for (const BusinessDocument& document : stored())
        EXPECT_EQ(document.folder, document.name == QLatin1String("d.pdf") ? QStringLiteral("shitje") : QStringLiteral("tjera"));
    EXPECT_TRUE(await(firstValueOf(store->watchFolders(QStringLiteral("c1")))).isEmpty());
}

TEST_F(DocumentsPage, SearchAtTheTopLevelListsEveryFolderWithPillsAndHidesTheGrid)
{
    seed(QStringLiteral("scan.pdf"), QStringLiteral("tjera"), QStringLiteral("Qiraja e janarit"));
    BusinessDocument linked = seed(QStringLiteral("Fatura 12.pdf"), QStringLiteral("shitje"));
    // The record holds the invoice's id, while the pill shows its number, so "inv-12" has to be
    // looked up among the invoices given to open() to read "F-12".
    linked.linkedInvoiceId = QStringLiteral("inv-12");
    await(store->LocalDocumentsRepository::update(linked));
    seed(QStringLiteral("Kontrata.docx"), QStringLiteral("blerje"));
    Invoice invoice;
    invoice.id = QStringLiteral("inv-12");
    invoice.companyId = QStringLiteral("c1");
    invoice.number = QStringLiteral("F-12");
    open(1200, {invoice});
    EXPECT_EQ(subtitle(), QStringLiteral("3 records · Every file of the business in one place: invoices, contracts, bank statements."));

    auto* search = screen->findChild<QLineEdit*>(QStringLiteral("search"));
    // The word stands in the note of scan.pdf and in no name, so the one row found proves that
    // notes are searched on the page too.
    QTest::keyClicks(search, QStringLiteral("janar"));
    drainEvents();
    EXPECT_FALSE(screen->findChild<QWidget*>(QStringLiteral("folderGrid"))->isVisible());
    ASSERT_EQ(screen->model()->rowCount(), 1);
    EXPECT_EQ(screen->model()->rows().first().name, QStringLiteral("scan.pdf"));
    // Results at the top level come from different folders, so each row says where it lies; the
    // key tjera is shown by its title.
    EXPECT_EQ(screen->model()->index(0).data(DocumentListModel::FolderPillRole).toString(), QStringLiteral("Other documents"));

    search->clear();
    QTest::keyClicks(search, QStringLiteral("fatura"));
    drainEvents();
    ASSERT_EQ(screen->model()->rowCount(), 1);
    EXPECT_EQ(screen->model()->index(0).data(DocumentListModel::InvoicePillRole).toString(), QStringLiteral("Invoice F-12"));
    EXPECT_EQ(screen->model()->index(0).data(DocumentListModel::FolderPillRole).toString(), QStringLiteral("Sales invoices"));

    search->clear();
    QTest::keyClicks(search, QStringLiteral("xyz"));
    drainEvents();
    // An empty search result has its own text and no upload button, because files exist and just
    // do not match.
    EXPECT_EQ(screen->findChild<EmptyState*>(QStringLiteral("noFiles"))->title(), QStringLiteral("No document matches the search."));
    EXPECT_FALSE(button("emptyUpload")->isVisible());

    search->clear();
    drainEvents();
    EXPECT_TRUE(screen->findChild<QWidget*>(QStringLiteral("folderGrid"))->isVisible());

    // Inside a folder the search narrows the listed files and the subtitle counts them; no folder pills.
    screen->openFolderWithKey(QStringLiteral("shitje"));
    QTest::keyClicks(search, QStringLiteral("scan"));
    drainEvents();
    // scan.pdf exists but in tjera, so a search inside shitje must not find it.
    EXPECT_EQ(subtitle(), QStringLiteral("0 records"));
    search->clear();
    drainEvents();
    EXPECT_EQ(subtitle(), QStringLiteral("1 record"));
    // Inside a folder a pill would repeat the same folder on each row, so the role gives an empty
    // text.
    EXPECT_EQ(screen->model()->index(0).data(DocumentListModel::FolderPillRole).toString(), QString());
}

TEST_F(DocumentsPage, RenamingWithAnEmptyNameStoresTheNoteAndMovingToItsOwnFolderStoresNothing)
{
    const BusinessDocument scan = seed(QStringLiteral("scan.pdf"), QStringLiteral("tjera"));
    open();
    screen->openFolderWithKey(QStringLiteral("tjera"));
    drainEvents();

    rowAction(0, "rename");
    ASSERT_TRUE(runEventsUntil([] { return openDialog() != nullptr; }));
    QLineEdit* name = openDialog()->findChild<TextFormField*>(QStringLiteral("fileName"))->input();
    // Empties the field, which the dialog opens with the present name in it.
    name->selectAll();
    name->del();
    openDialog()->findChild<QPlainTextEdit*>(QStringLiteral("note"))->setPlainText(QStringLiteral("Qiraja e janarit"));
    clickProceed();
    ASSERT_TRUE(runEventsUntil([&] { return stored().first().note == QLatin1String("Qiraja e janarit"); }));
    // The empty name is ignored while the note from the same dialog is stored, so one blank field
    // does not throw away the other.
    EXPECT_EQ(stored().first().name, QStringLiteral("scan.pdf"));
    EXPECT_EQ(stored().first().path, scan.path);

    // The rename above already counted as an update, so the move is measured against this value
    // and not against zero.
    const int updates = store->updates;
    rowAction(0, "move");
    chooseFolder(QStringLiteral("tjera"));
    EXPECT_EQ(store->updates, updates) << "its own folder: nothing stored";
    rowAction(0, "move");
    // A move to a different folder is stored, which shows that the skipped one was skipped for its
    // folder and not because moving does nothing.
    chooseFolder(QStringLiteral("mjete"));
    ASSERT_TRUE(runEventsUntil([&] { return stored().first().folder == QLatin1String("mjete"); }));
    EXPECT_EQ(stored().first().path, scan.path) << "moving never moves the file";
}

TEST_F(DocumentsPage, DeletingAFileAsksFirstAndRemovesItsBytes)
{
    const BusinessDocument scan = seed(QStringLiteral("scan.pdf"), QStringLiteral("tjera"));
    open();
    screen->openFolderWithKey(QStringLiteral("tjera"));
    drainEvents();
    rowAction(0, "delete");
    ASSERT_TRUE(runEventsUntil([] { return openDialog() != nullptr; }));
    // Declining the question must leave both the record and the file in place.
    openDialog()->reject();
    drainEvents();
    EXPECT_EQ(stored().size(), 1);

    rowAction(0, "delete");
    clickProceed();
    ASSERT_TRUE(runEventsUntil([&] { return stored().isEmpty(); }));
    // The record and the bytes are held separately, so the bytes are checked by the path noted
    // before the delete.
    EXPECT_FALSE(store->holdsFile(scan.path));
    EXPECT_EQ(currentSnackBarText(screen), QStringLiteral("Deleted"));
    ASSERT_TRUE(runEventsUntil([&] { return screen->model()->rowCount() == 0; }));
    // Without a search the empty list belongs to the folder, and its text invites an upload
    // instead of speaking of a search.
    EXPECT_EQ(screen->findChild<EmptyState*>(QStringLiteral("noFiles"))->title(),
              QStringLiteral("This folder is empty. Upload the invoice, the contract or the bank statement."));
}

// The downloads folder keeps what is there: a second download gets a new name, and a name with
// folders in it stays inside the downloads folder.
TEST_F(DocumentsPage, DownloadsWriteNewFilesWithTheExtensionLowerCased)
{
    open();
    struct Case {
        const char* name;
        const char* written;
    };
    // The order matters: the fourth case repeats the name of the first, whose file is then already
    // there, and so it is written as "Fatura 12 (1).pdf". From "../../x.pdf" only the last part is
    // used.
    for (const Case& c : {Case {"Fatura 12.pdf", "Fatura 12.pdf"}, Case {"SCAN.JPG", "SCAN.jpg"}, Case {"README", "README"},
                          Case {"Fatura 12.pdf", "Fatura 12 (1).pdf"}, Case {"../../x.pdf", "x.pdf"}}) {
        SCOPED_TRACE(c.name);
        // The content names the file it is expected in, so bytes written to the wrong file are
        // noticed even for the two documents of one name.
        const QByteArray bytes = QByteArray("bytes of ") + c.written;
        const BusinessDocument document = seed(QString::fromLatin1(c.name), QStringLiteral("tjera"), {}, bytes);
        await(downloadDocument(screen, document));
        QFile file(QDir(downloads.folder()).filePath(QString::fromLatin1(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }
    // Five downloads leave five files, so none was lost to another of the same name and none was
    // written elsewhere.
    EXPECT_EQ(QDir(downloads.folder()).entryList(QDir::Files).size(), 5);
    QFile first(QDir(downloads.folder()).filePath(QStringLiteral("Fatura 12.pdf")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QByteArray("bytes of Fatura 12.pdf")) << "the first download is unchanged";
}

TEST_F(DocumentsPage, OpeningOnTheDemoStoreHandsTheLauncherAFileOfItsOwnWithTheBytes)
{
    seed(QStringLiteral("Faturë 1.pdf"), QStringLiteral("tjera"), {}, "%PDF-demo");
    open();
    screen->openFolderWithKey(QStringLiteral("tjera"));
    drainEvents();
    rowAction(0, "open");
    ASSERT_TRUE(runEventsUntil([&] { return !launcher->opened.isEmpty(); }));
    const QUrl address = launcher->opened.first();
    ASSERT_TRUE(address.isLocalFile());
    // The file lies in the temporary folder given to the store, so the launched program works on a
    // copy and not on the bytes the store holds.
    EXPECT_TRUE(address.toLocalFile().startsWith(temporary.path() + u'/'));
    QFile file(address.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("%PDF-demo"));

    // The launcher now reports that nothing could open the file, and the user must be told instead
    // of seeing no reaction.
    launcher->answer = false;
    rowAction(0, "open");
    ASSERT_TRUE(runEventsUntil([&] { return currentSnackBarText(screen).startsWith(QLatin1String("Could not open: ")); }));
}
