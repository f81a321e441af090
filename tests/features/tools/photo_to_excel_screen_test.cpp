// The photo-to-spreadsheet page with a scripted invoice reader: what is listed, what is counted,
// where a quota stops, removing rows and the saved workbook.
#include "core/async/errors.h"
#include "core/utils/formats.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "features/invoices/data/invoice_reader.h"
#include "features/ledger/page_fixture.h"
#include "features/tools/presentation/photo_to_excel_screen.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The fixed time given to the page window. Its year is the one expected in the workbook's name,
// artikuj_2026.xlsx.
const QDateTime photoNow(QDate(2026, 5, 20), QTime(9, 0));

// Answers each call with the next scripted answer; an answer may throw.
class ScriptedPhotoReader : public InvoiceReader {
public:
    // Callables and not ready drafts, so that an answer can throw at the moment its file is read.
    QList<std::function<InvoiceDraft()>> answers;
    // File names in the order of the calls; its length also picks the next answer.
    QStringList sent;
    QCoro::Task<InvoiceDraft> read(QString, QString fileName, InvoiceKind kind, QString, QByteArray) override
    {
        EXPECT_EQ(kind, InvoiceKind::purchase);
        sent.append(fileName);
        // The name is already appended, so the first call has size 1 and takes answer 0. A call
        // beyond the script gets an empty function, and calling that throws
        // std::bad_function_call.
        const std::function<InvoiceDraft()> answer = answers.value(sent.size() - 1);
        co_return answer();
    }
};

// Stands in for the save dialog: it picks the proposed name inside the given folder at once, so
// the download runs without a user.
class SaveTo : public FileDialogs {
public:
    QString folder;
    QString proposed;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString proposedName, QString) override
    {
        proposed = proposedName;
        QString path = QDir(folder).filePath(proposedName);
        co_return path;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return QString(); }
};

// Splits the net evenly over lines of quantity 1: withLines(2, 100) gives two lines of 50. The
// gross is the net plus 18 %, here 118.
InvoiceDraft withLines(int count, double net)
{
    InvoiceDraft draft;
    draft.partner = DraftPartner {QStringLiteral("Furnizuesi")};
    draft.number = QStringLiteral("F-1");
    for (int i = 0; i < count; ++i)
        draft.lines.append(DraftLine {QStringLiteral("Artikull %1").arg(i), 1, QStringLiteral("copë"), net / count});
    draft.netTotal = net;
    draft.grossTotal = cents(net * 1.18);
    return draft;
}

// A draft with no lines, which the page still counts as one row.
InvoiceDraft totalsOnly(double net, double gross)
{
    InvoiceDraft draft;
    draft.number = QStringLiteral("F-2");
    draft.netTotal = net;
    draft.grossTotal = gross;
    return draft;
}

// The reader succeeds here but says the picture is no invoice, so the page counts it as not
// recognised without an exception.
InvoiceDraft notAnInvoice()
{
    InvoiceDraft draft;
    draft.isInvoice = false;
    return draft;
}

// The content is a dummy, because the scripted reader ignores the bytes it is given.
PickedFile picked(const char* name)
{
    return PickedFile {QString::fromLatin1(name), QByteArray("bytes")};
}

class PhotoPage : public ::testing::Test {
protected:
    QTemporaryDir downloads;
    std::shared_ptr<ScriptedPhotoReader> reader = std::make_shared<ScriptedPhotoReader>();
    std::shared_ptr<SaveTo> dialogs = std::make_shared<SaveTo>();
    // Declared after the reader and the dialogs, so it is destroyed before the fixture's
    // references to them and before the temporary folder.
    std::unique_ptr<PageWindow> window;
    PhotoToExcelScreen* screen = nullptr;

    void SetUp() override
    {
        dialogs->folder = downloads.path();
        // The overrides are handed over when the window is built, before the page is shown. The
        // fakes are converted to pointers to their base types, while the fixture keeps the
        // concrete ones for scripting and checking.
        window = std::make_unique<PageWindow>(QStringLiteral("c1"), photoNow, 1200,
                                              std::vector<Override> {invoiceReaderProvider.overrideWithValue(std::shared_ptr<InvoiceReader>(reader)),
                                                                     fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs))});
        screen = window->show(new PhotoToExcelScreen);
    }
    // Waits for the whole pass and then lets pending events run, so that a test sees the updated
    // widgets and messages. The answers must be set before this call.
    void read(QList<PickedFile> files)
    {
        await(screen->readFiles(std::move(files)));
        drainEvents();
    }
    // Gives null when the page has no button of that name; the tests use the result directly, so a
    // renamed button crashes them.
    QPushButton* button(const char* name) { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(PhotoPage, ListsTheRecognisedFilesAndCountsTheOthers)
{
    reader->answers = {[] { return withLines(2, 100); }, [] { return notAnInvoice(); }, [] { return totalsOnly(50, 59); }};
    read({picked("1.jpg"), picked("2.png"), picked("3.pdf")});
    // The second file is dropped from the list, so index 1 must hold 3.pdf.
    ASSERT_EQ(screen->files().size(), 2);
    EXPECT_EQ(screen->files().at(0).fileName, QStringLiteral("1.jpg"));
    EXPECT_EQ(screen->files().at(1).fileName, QStringLiteral("3.pdf"));
    EXPECT_EQ(currentSnackBarText(screen), QStringLiteral("2 read, 1 not recognised"));
    // Two files remain; 2 lines plus 1 row for the totals-only draft make 3 rows, and the net sum
    // is 100 + 50 = 150.
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("summary"))->text(), QStringLiteral("2 files · 3 rows"));
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("netSum"))->text(), formatMoney(150));
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(button("addPhotos")->isEnabled());
    EXPECT_TRUE(button("download")->isVisible());
}

TEST_F(PhotoPage, AQuotaStopEndsThePassAndTheFilesAfterItAreNotSent)
{
    // The explicit return type is needed: a lambda that only throws would be deduced as void and
    // would not fit the list of answers.
    reader->answers = {[] { return withLines(1, 10); }, []() -> InvoiceDraft { throw InvoiceReadException(QStringLiteral("quota"), 50, 50); }};
    read({picked("1.jpg"), picked("2.jpg"), picked("3.jpg"), picked("4.jpg"), picked("5.jpg")});
    // The file that met the quota counts as sent; the three after it never reach the reader.
    EXPECT_EQ(reader->sent.size(), 2);
    EXPECT_EQ(screen->files().size(), 1);
    EXPECT_EQ(currentSnackBarText(screen), QStringLiteral("This month's 50 document reads are used up. The quota renews on the 1st."));
    // The quota message is shown first and the count waits behind it. The failing file counts as
    // not recognised, while the three unsent ones are not counted at all.
    EXPECT_EQ(queuedSnackBarTexts(screen), (QStringList {"1 read, 1 not recognised"}));
}

TEST_F(PhotoPage, AFileOverThePickersLimitIsNamedAndNeverSentAndOtherFailuresGoOn)
{
    // The first answer goes to blurred.jpg, not big.jpg, because the oversized file makes no call
    // to the reader.
    reader->answers = {[]() -> InvoiceDraft { throw InvoiceReadException(QStringLiteral("unreadable")); }, [] { return withLines(1, 10); }};
    // The picker has already refused this file: it has no bytes, only a failure and the text the
    // page is expected to show.
    PickedFile big {QStringLiteral("big.jpg"), {}, PickedFileFailure::tooLarge, QStringLiteral("big.jpg is larger than 4 MB.")};
    read({big, picked("blurred.jpg"), picked("ok.jpg")});
    EXPECT_EQ(reader->sent, (QStringList {"blurred.jpg", "ok.jpg"}));
    EXPECT_EQ(screen->files().size(), 1);
    EXPECT_EQ(currentSnackBarText(screen), QStringLiteral("big.jpg is larger than 4 MB."));
    // The two are big.jpg, refused before sending, and blurred.jpg, which the reader could not
    // read.
    EXPECT_EQ(queuedSnackBarTexts(screen), (QStringList {"1 read, 2 not recognised"}));
}

TEST_F(PhotoPage, DownloadsTheYearsWorkbookAndRemovingEveryRowBringsBackTheEmptyState)
{
    reader->answers = {[] { return withLines(2, 100); }, [] { return totalsOnly(50, 59); }};
    read({picked("1.jpg"), picked("2.jpg")});
    QTest::mouseClick(button("download"), Qt::LeftButton);
    // The save runs on after the click, so events are processed until the message changes; only
    // then can the file be expected on disk.
    ASSERT_TRUE(runEventsUntil([&] { return currentSnackBarText(screen).startsWith(QLatin1String("Downloaded")); }));
    EXPECT_EQ(currentSnackBarText(screen), QStringLiteral("Downloaded artikuj_2026.xlsx"));
    EXPECT_TRUE(QFile::exists(QDir(downloads.path()).filePath(QStringLiteral("artikuj_2026.xlsx"))));
    EXPECT_EQ(screen->files().size(), 2) << "the download keeps the list";

    // The button is looked up again on each round, since removing a row can take its button with
    // it. The loop ends only when no button of that name is left.
    while (QPushButton* remove = screen->findChild<QPushButton*>(QStringLiteral("remove"))) {
        QTest::mouseClick(remove, Qt::LeftButton);
        drainEvents();
    }
    EXPECT_TRUE(screen->files().isEmpty());
    EXPECT_TRUE(screen->findChild<EmptyState*>(QStringLiteral("noSheet"))->isVisible());
    EXPECT_FALSE(button("download")->isVisible());
}
