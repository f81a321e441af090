// The books page and the produce dialog driven as a user would, over the demo backend: the list
// with its search and kind filter, download and delete, and producing books from the registered
// invoices or from an uploaded list.
#include "features/books/presentation/books_screen.h"

#include "core/data/local_entity_repository.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/snack_bar.h"
#include "features/books/domain/atk_book_codec.h"
#include "features/books/presentation/produce_book_dialog.h"
#include "features/firm/data/firm_lists.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/page_fixture.h"
#include "support/deletion_question.h"
#include "support/failing_repository.h"
#include "support/external_readers.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

using merivane::testing::pythonWith;

namespace {

// The page and the codec share this fixed time. The day matters, since the dialog preselects the
// month before it, March, and several tests build on that choice by toggling further months.
const QDateTime booksNow(QDate(2025, 4, 10), QTime(9, 0));

Company company(const char* id, const char* name, bool vat)
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.firmId = QStringLiteral("firm-1");
    c.name = QString::fromUtf8(name);
    c.isVatRegistered = vat;
    return c;
}

// The id comes from the same function the application uses, for example "alfa:sales:2025-T1", so a
// seeded book is overwritten when that book is produced again. Passing no creation time gives a
// book without a production date, and the row count of 0 lets a test tell a seeded book from one
// produced with invoices.
AtkBook book(const char* companyId, const char* name, BookKind kind, const char* period, std::optional<QDateTime> createdAt,
             bool vat = true)
{
    AtkBook b;
    b.companyId = QString::fromLatin1(companyId);
    b.companyName = QString::fromUtf8(name);
    b.kind = kind;
    b.period = QString::fromLatin1(period);
    b.id = AtkBook::idFor(b.companyId, kind, b.period);
    b.rows = {{QStringLiteral("Nr")}, {QStringLiteral("a")}, {QStringLiteral("b")}};
    b.rowsCount = 0;
    b.total = 12.5;
    b.vat = vat;
    b.createdAt = std::move(createdAt);
    return b;
}

InvoiceLine line(double net)
{
    InvoiceLine l;
    l.quantity = 1;
    l.unitPrice = net;
    l.vatRate = VatRate::standard;
    return l;
}

// The invoice is for "alfa" with one line of 100 net, so tests vary only the kind and the date,
// which together decide the book it lands in.
Invoice invoice(const char* id, InvoiceKind kind, QDate date)
{
    Invoice i;
    i.id = QString::fromLatin1(id);
    i.companyId = QStringLiteral("alfa");
    i.kind = kind;
    i.number = i.id;
    i.date = QDateTime(date, QTime(10, 0));
    i.dueDate = i.date;
    i.status = InvoiceStatus::issued;
    i.lines = {line(100)};
    return i;
}

// The books table that records whether a delete carried the company; its writes can fail.
class RecordingBooks : public FailingRepository<AtkBook> {
public:
    using FailingRepository<AtkBook>::FailingRepository;
    // Entries show which call was used: "unscoped:" before the id for a plain delete, "company|id"
    // for one that names the company.
    QStringList deletes;
    QCoro::Task<> delete_(QString id) override
    {
        deletes << QStringLiteral("unscoped:") + id;
        auto writing = FailingRepository<AtkBook>::delete_(id);
        co_await std::move(writing);
    }
    QCoro::Task<> deleteIn(QString companyId, QString id) override
    {
        // The entry is made before the write is attempted, so a delete that then fails is recorded
        // too.
        deletes << companyId + QLatin1Char('|') + id;
        auto writing = FailingRepository<AtkBook>::deleteIn(companyId, id);
        co_await std::move(writing);
    }
};

// Saves into a folder of the test, or answers a path that cannot be written; opens `openPath`.
class TestFiles : public FileDialogs {
public:
    QTemporaryDir dir;
    QString openPath;
    bool unwritable = false;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString proposedName, QString) override
    {
        // The folder "missing" is never created inside the temporary one, so a path through it
        // can't be opened for writing. That gives a real file error without depending on
        // permissions.
        QString path = unwritable ? dir.filePath(QStringLiteral("missing/") + proposedName) : dir.filePath(proposedName);
        co_return path;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override
    {
        // The path is read at the moment of the click, so one test can offer a broken file first
        // and a good one next by changing the field in between.
        QString path = openPath;
        co_return path;
    }
};

// The repository and file dialogs live in the fixture, outside the page, so a test can read what
// was stored, change when writes fail and swap answers while the page is open. The page is
// declared after them and is therefore destroyed before them. The screen pointer is null until
// open() has run.
class BooksPageTest : public ::testing::Test {
protected:
    TemporaryPreferences prefs;
    std::shared_ptr<RecordingBooks> books = std::make_shared<RecordingBooks>(
        std::make_shared<LocalEntityRepository<AtkBook>>(std::make_shared<AtkBookCodec>(std::make_shared<FixedClock>(booksNow))));
    std::shared_ptr<TestFiles> files = std::make_shared<TestFiles>();
    std::unique_ptr<PageWindow> page;
    BooksScreen* screen = nullptr;

    void open(int width = 1300, QList<AtkBook> initial = {})
    {
        // Books are seeded before the page exists, through the same repository that the page will
        // use. Tests therefore set the failing write relative to the writes counted so far, not as
        // an absolute number.
        for (const AtkBook& b : initial)
            await(books->upsert(b));
        page = std::make_unique<PageWindow>(
            std::nullopt, booksNow, width,
            std::vector<Override> {
                sharedPreferencesProvider.overrideWithValue(prefs.store()),
                firmCompaniesProvider.overrideWithValue(QList<Company> {company("beta", "Beta Tregti", false), company("alfa", "Alfa Sh.p.k.", true)}),
                booksRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<AtkBook>>(books)),
                fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(files)),
            });
        screen = page->show(new BooksScreen);
        const qsizetype count = initial.size();
        // Loading is asynchronous, so this waits for the seeded number of rows. The result is
        // dropped: if the rows never come, the test's own expectations report it.
        runEventsUntil([this, count] { return screen->model()->rowCount() == count; });
    }

    QStringList shownIds() const
    {
        QStringList ids;
        for (const AtkBook& b : screen->model()->rows())
            ids << b.id;
        return ids;
    }

    // Reads the repository, not the table on screen, so a test can tell what was really kept from
    // what is shown. It covers the two companies the page is given.
    QList<AtkBook> stored() { return await(firstValueOf(books->watchMany({"alfa", "beta"}))); }

    ProduceBookForm* openDialog()
    {
        QTest::mouseClick(screen->findChild<QPushButton*>("produceBook"), Qt::LeftButton);
        ProduceBookForm* form = nullptr;
        // The dialog may appear before the form can be found in it, so both are awaited together.
        // The full name is needed because this method hides the helper of the same name. If no
        // form turns up the result is null, which callers must check.
        runEventsUntil([&] { return merivane::testing::openDialog() && (form = merivane::testing::openDialog()->findChild<ProduceBookForm*>()); });
        // Callers look up buttons and labels straight after this returns, so the form is told to
        // build before it is handed out.
        if (form)
            form->buildNow();
        return form;
    }

    // Goes through the container of the open page, so open() must come first; before that the page
    // pointer is null.
    void store(const Invoice& i) { await(page->container.read(invoicesRepositoryProvider)->upsert(i)); }

    QString snack() const { return currentSnackBarText(screen); }
};

} // namespace

TEST_F(BooksPageTest, SearchAndKindFilterChooseTheBooksNewestFirst)
{
    open(1300, {book("alfa", "Alfa Sh.p.k.", BookKind::sales, "2025-T1", QDateTime(QDate(2025, 4, 1), QTime(8, 0))),
                book("beta", "Beta Tregti", BookKind::sales, "2024-12", std::nullopt, false),
                book("alfa", "Alfa Sh.p.k.", BookKind::purchases, "2025-03", QDateTime(QDate(2025, 4, 2), QTime(8, 0)))});
    // Newest first goes by production time, not by period: 2 April comes before 1 April, and the
    // book without a time goes last.
    EXPECT_EQ(shownIds(), (QStringList {"alfa:purchases:2025-03", "alfa:sales:2025-T1", "beta:sales:2024-12"}));
    // The production date is joined to the source; a book without one shows the source alone, with
    // no leftover separator.
    EXPECT_EQ(screen->model()->index(0, BooksTableModel::Produced).data().toString(), "02.04.2025 · from invoices");
    EXPECT_EQ(screen->model()->index(2, BooksTableModel::Produced).data().toString(), "from invoices");
    EXPECT_EQ(screen->model()->index(0, BooksTableModel::Total).data().toString(), QString::fromUtf8("12,50\u00a0€"));
    EXPECT_EQ(screen->model()->headerData(BooksTableModel::Kind, Qt::Horizontal).toString(), "BOOK");

    auto* search = screen->findChild<QLineEdit*>("search");
    // The typed text is in lower case while the period is "2025-T1", and "BETA" below has to find
    // "Beta Tregti": the search ignores case and covers both period and company.
    QTest::keyClicks(search, "2025-t1");
    EXPECT_EQ(shownIds(), QStringList {"alfa:sales:2025-T1"});
    search->clear();
    QTest::keyClicks(search, "BETA");
    EXPECT_EQ(shownIds(), QStringList {"beta:sales:2024-12"});
    search->clear();

    auto* kind = screen->findChild<QComboBox*>("kindFilter");
    // The entry is found by its data, not its label, so the test doesn't depend on the wording or
    // position of the filter's choices.
    kind->setCurrentIndex(kind->findData("sales"));
    EXPECT_EQ(shownIds(), (QStringList {"alfa:sales:2025-T1", "beta:sales:2024-12"}));
    // The kind filter still stands at sales here, so search and filter apply together.
    QTest::keyClicks(search, "gamma");
    EXPECT_TRUE(shownIds().isEmpty());
    auto* body = screen->findChild<QStackedWidget*>();
    ASSERT_NE(body, nullptr);
    // Looking inside the current page of the stack proves that the empty state is the one
    // displayed, not merely present on a hidden page. It must appear although three books are
    // stored, because the narrowed list is what counts.
    EXPECT_NE(body->currentWidget()->findChild<EmptyState*>("noBooks"), nullptr);
    EXPECT_EQ(body->currentWidget()->findChild<EmptyState*>("noBooks")->title(), "No books for the office's clients yet.") << "the page lists every client's books";
}

TEST_F(BooksPageTest, TheTableScrollsSidewaysOnlyBelowItsNarrowestWidth)
{
    for (const int width : {1300, 600}) {
        SCOPED_TRACE(width);
        open(width, {book("alfa", "Alfa Sh.p.k.", BookKind::sales, "2025-T1", booksNow)});
        QTableView* view = screen->view();
        // This is the sum of the column widths. In a wide window it must equal the visible width,
        // leaving neither a gap nor a scroll range; in the 600 window the columns stop shrinking
        // at 760 or more and the rest is reached by scrolling.
        const int length = view->horizontalHeader()->length();
        if (width > 800) {
            EXPECT_EQ(length, view->viewport()->width());
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
        } else {
            EXPECT_GE(length, 760);
            EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
        }
        // The page is closed before the repository is replaced, since it was built with the old
        // one. The next width then starts from an empty table and a new window.
        page.reset();
        books = std::make_shared<RecordingBooks>(
            std::make_shared<LocalEntityRepository<AtkBook>>(std::make_shared<AtkBookCodec>(std::make_shared<FixedClock>(booksNow))));
    }
}

TEST_F(BooksPageTest, DeleteCarriesTheCompanyAndAFailureIsShown)
{
    // The two books share kind, period and production time and differ only in company, so a delete
    // aimed at the wrong company would show.
    open(1300, {book("alfa", "Alfa Sh.p.k.", BookKind::sales, "2025-T1", booksNow), book("beta", "Beta Tregti", BookKind::sales, "2025-T1", booksNow)});
    // With equal production times the order of the rows isn't something to rely on, so the row is
    // looked up by id.
    const int alfa = int(shownIds().indexOf("alfa:sales:2025-T1"));
    screen->deleteAt(alfa);
    // It asks first, naming the book; "Cancel" keeps it.
    EXPECT_EQ(answerDeletion(false), QStringLiteral("Delete “Sales book · Alfa Sh.p.k. · 2025-T1”?"));
    EXPECT_TRUE(books->deletes.isEmpty());
    screen->deleteAt(alfa);
    ASSERT_TRUE(answerDeletion(true));
    ASSERT_TRUE(runEventsUntil([this] { return screen->model()->rowCount() == 1; }));
    // A single entry with the company in front proves that the scoped delete was used, and that
    // the cancelled attempt before it wrote nothing.
    EXPECT_EQ(books->deletes, QStringList {"alfa|alfa:sales:2025-T1"});
    EXPECT_EQ(shownIds(), QStringList {"beta:sales:2025-T1"});

    // Makes the very next write fail. The book must then remain stored and the message must carry
    // the error's own text.
    books->failFromWrite = books->writes + 1;
    screen->deleteAt(0);
    ASSERT_TRUE(answerDeletion(true));
    ASSERT_TRUE(runEventsUntil([this] { return !snack().isEmpty(); }));
    EXPECT_EQ(snack(), "The book could not be deleted. service unavailable");
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(BooksPageTest, DownloadSavesTheLayoutThatAReaderOpens)
{
    // The name tests how a file name is formed: "Ç" and "ë" turn into an underscore, and the run "
    // & " becomes one underscore rather than three, giving "_el_si_B_rthama".
    AtkBook vat = book("alfa", "Alfa Sh.p.k.", BookKind::sales, "2025-03", booksNow);
    vat.companyName = QString::fromUtf8("Çelësi & Bërthama");
    // Four rows in the VAT shape: two of headings, one with column marks, then the first invoice.
    // The simple book below has one heading row followed directly by data, which is why only the
    // VAT file is expected to have merged cells.
    vat.rows = {{QStringLiteral("Nr.")}, {QString(), QStringLiteral("Data")}, {QStringLiteral("[1]")}, {qint64(1), QStringLiteral("01.03.2025"), QStringLiteral("F-1")}};
    AtkBook simple = book("beta", "Beta Tregti", BookKind::purchases, "2025-T1", QDateTime(QDate(2025, 4, 9), QTime(8, 0)), false);
    simple.rows = {{QStringLiteral("Nr.")}, {qint64(1), QStringLiteral("01.03.2025")}, {qint64(2), QStringLiteral("02.03.2025")}};
    open(1300, {vat, simple});
    const QString python = pythonWith("openpyxl");
    struct Case {
        const char* id;
        const char* file;
        const char* merges;
    };
    for (const Case& c : {Case {"alfa:sales:2025-03", "Libri-i-Shitjes-_el_si_B_rthama-2025-03.xlsx",
                                "A1:A2 A3:F3 B1:C1 D1:F1 G1:L1 M1:R1 S1:W1 X1:X2"},
                          Case {"beta:purchases:2025-T1", "Libri-i-Blerjes-Beta_Tregti-2025-T1.xlsx", ""}}) {
        SCOPED_TRACE(c.id);
        screen->downloadAt(int(shownIds().indexOf(c.id)));
        const QString path = files->dir.filePath(QString::fromUtf8(c.file));
        // The message of the previous file may still be showing in the second pass, so the wait
        // compares the full text with the file name instead of accepting just any message.
        runEventsUntil([&] { return snack() == QStringLiteral("Downloaded ") + QString::fromUtf8(c.file); });
        ASSERT_EQ(snack(), QStringLiteral("Downloaded ") + QString::fromUtf8(c.file));
        ASSERT_TRUE(QFile::exists(path));
        // Without a Python that has openpyxl only the message and the file's existence are
        // checked. Setting the environment variable turns that gap into a failure, for machines
        // where the reader must be present.
        if (python.isEmpty()) {
            if (qEnvironmentVariableIsSet("MERIVANE_REQUIRE_READERS"))
                FAIL() << "openpyxl not found";
            continue;
        }
        // An independent reader opens the file, so a mistake in the writer can't hide behind
        // matching code in the application. The merged ranges are sorted as text before printing,
        // which makes the comparison independent of their order in the file.
        QProcess reader;
        reader.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps({"title": ws.title, "merges": " ".join(sorted(str(r) for r in ws.merged_cells.ranges)),
                  "widths": [ws.column_dimensions[c].width for c in "ABCDEF"], "first": ws["A1"].value,
                  "bold2": bool(ws["B2"].font.b), "rows": ws.max_row}))
)"),
                              path});
        ASSERT_TRUE(reader.waitForFinished(60000));
        ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        const QJsonObject read = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        EXPECT_EQ(read["title"].toString(), "Sheet1");
        EXPECT_EQ(read["merges"].toString(), QString::fromLatin1(c.merges));
        EXPECT_EQ(read["first"].toString(), "Nr.");
        const QVariantList widths = read["widths"].toVariant().toList();
        // The first six widths are the same in both layouts, so one expectation serves both cases.
        EXPECT_EQ(widths, (QVariantList {5.0, 11.0, 16.0, 30.0, 13.0, 12.0}));
        // The second row is a header row only in the VAT layout.
        EXPECT_EQ(read["bold2"].toBool(), QString::fromLatin1(c.merges).size() > 0);
    }

    files->unwritable = true;
    screen->downloadAt(0);
    ASSERT_TRUE(runEventsUntil([this] { return snack().startsWith("The file could not be saved. "); })) << snack().toStdString();
}

TEST_F(BooksPageTest, QuarterlyRunMakesEachChosenQuarterOnceAndReplacesABookProducedBefore)
{
    open(1300, {book("alfa", "Alfa Sh.p.k.", BookKind::purchases, "2025-T1", QDateTime(QDate(2025, 4, 2), QTime(8, 0)))});
    // The invoices fall into three different quarters. February and August lie in quarters chosen
    // below; May lies in the second, which isn't chosen, so its invoice must not appear in any of
    // the books.
    store(invoice("B-feb", InvoiceKind::purchase, QDate(2025, 2, 3)));
    store(invoice("F-aug", InvoiceKind::sale, QDate(2025, 8, 20)));
    store(invoice("F-may", InvoiceKind::sale, QDate(2025, 5, 20)));
    ProduceBookForm* form = openDialog();
    ASSERT_NE(form, nullptr);
    // The closing month of 10 April 2025 is March.
    EXPECT_EQ(form->months(), QList<int> {3});
    // A month is already chosen at this point, so the missing client alone keeps the button
    // disabled.
    EXPECT_FALSE(form->produceButton()->isEnabled()) << "no client chosen";
    EXPECT_TRUE(form->isSideBySide());
    EXPECT_EQ(form->findChild<QLabel*>("sourceNote")->text(), "Choose the client");

    form->chooseCompany("beta");
    EXPECT_TRUE(form->isQuarterly()) << "a client outside VAT files by quarter";
    form->chooseCompany("alfa");
    EXPECT_FALSE(form->isQuarterly()) << "a VAT-registered client files by month";
    EXPECT_EQ(form->findChild<QLabel*>("sourceNote")->text(), "The invoices on file for the client, in the TVSH layout.");
    // Quarterly is only a default that follows the client's registration; here it is switched on
    // by hand for a client that would file monthly.
    QTest::mouseClick(form->findChild<QPushButton*>("quarterly"), Qt::LeftButton);
    QTest::mouseClick(form->findChild<QPushButton*>("month:2"), Qt::LeftButton);
    QTest::mouseClick(form->findChild<QPushButton*>("month:8"), Qt::LeftButton);
    form->chooseBook("both");
    // Months keep the order in which they were chosen, with the preselected March first. March and
    // February share the first quarter and August is in the third, so three months make two
    // quarters and, with both kinds, four books rather than six.
    EXPECT_EQ(form->months(), (QList<int> {3, 2, 8}));
    ASSERT_TRUE(form->produceButton()->isEnabled());
    QTest::mouseClick(form->produceButton(), Qt::LeftButton);

    ASSERT_TRUE(runEventsUntil([this] { return !merivane::testing::openDialog(); }));
    EXPECT_EQ(snack(), "4 books produced");
    ASSERT_TRUE(runEventsUntil([this] { return screen->model()->rowCount() == 4; }));
    QStringList ids = shownIds();
    // The four books carry the same production time, so the ids are sorted before comparing.
    ids.sort();
    EXPECT_EQ(ids, (QStringList {"alfa:purchases:2025-T1", "alfa:purchases:2025-T3", "alfa:sales:2025-T1", "alfa:sales:2025-T3"}));
    for (const AtkBook& b : screen->model()->rows()) {
        EXPECT_EQ(b.createdAt, booksNow) << "the earlier first-quarter purchase book is replaced";
        // Only two books have a row: February's purchase and August's sale. The other two are
        // produced empty, since a chosen period gets its book even without invoices.
        EXPECT_EQ(b.rowsCount, b.id == "alfa:purchases:2025-T1" || b.id == "alfa:sales:2025-T3" ? 1 : 0) << b.id.toStdString();
    }
}

TEST_F(BooksPageTest, AnUploadedListFeedsEachMonthOnlyItsOwnRows)
{
    open();
    const QString list = files->dir.filePath("lista.csv");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The row "shenim" has no date. It counts among the rows loaded but belongs to no month,
        // so it must not end up in a book. The enclosing block closes the file, so its content is
        // on disk before the form reads it.
        file.write("Data;Numri;Partneri;NUI;Total\n"
                   "05.01.2025;1;Arta;811111111;118,00\n"
                   "06.02.2025;2;Besa;811111112;236,00\n"
                   "07.02.2025;3;Besa;811111112;11,80\n"
                   "shenim;;;;\n"
                   "08.03.2025;4;Drita;811111113;59,00\n");
    }
    ProduceBookForm* form = openDialog();
    ASSERT_NE(form, nullptr);
    form->chooseCompany("alfa");
    form->chooseBook("sales");
    form->setUploadSource(true);
    // March and the client are already set, so the button waits only for a list.
    EXPECT_FALSE(form->produceButton()->isEnabled()) << "no list loaded";

    files->openPath = files->dir.filePath("broken.xlsx");
    {
        QFile broken(files->openPath);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a workbook");
    }
    auto* box = form->findChild<UploadBox*>("uploadBox");
    // The click asks the test's file dialogs for a path and gets the broken file. The failure must
    // leave the form open with its button still disabled, ready for another attempt.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([form] { return !form->errorText().isEmpty(); }));
    EXPECT_TRUE(form->errorText().startsWith("The file could not be read. ")) << form->errorText().toStdString();
    EXPECT_FALSE(form->produceButton()->isEnabled());

    files->openPath = list;
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([form] { return !form->fileLabel().isEmpty(); }));
    // Four dated rows plus the undated one; the heading line isn't counted.
    EXPECT_EQ(form->fileLabel(), "5 rows");
    // These are added to the preselected March, making three months. With sales alone that means
    // three books.
    for (int month : {1, 2})
        form->toggleMonth(month);
    QTest::mouseClick(form->produceButton(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([this] { return !merivane::testing::openDialog(); }));
    EXPECT_EQ(snack(), "3 books produced");

    // The period is enough as a key because only one company and one kind were produced; a further
    // kind would overwrite entries here.
    QHash<QString, AtkBook> byPeriod;
    for (const AtkBook& b : stored())
        byPeriod.insert(b.period, b);
    ASSERT_EQ(byPeriod.size(), 3);
    struct Expected {
        const char* period;
        int rows;
        double total; // output VAT: each total is gross at 18 %
    };
    // VAT is taken out of the gross total: 118.00 × 18 / 118 = 18.00. February adds 236.00 and
    // 11.80 to 247.80, which holds 37.80, and March's 59.00 holds 9.00.
    for (const Expected& e : {Expected {"2025-01", 1, 18.00}, Expected {"2025-02", 2, 37.80}, Expected {"2025-03", 1, 9.00}}) {
        SCOPED_TRACE(e.period);
        const AtkBook b = byPeriod.value(QString::fromLatin1(e.period));
        EXPECT_EQ(b.rowsCount, e.rows);
        EXPECT_NEAR(b.total, e.total, 0.005);
        EXPECT_EQ(b.source, "upload");
    }
}

TEST_F(BooksPageTest, AFailedRunTellsHowManyBooksWereStoredAndMayRunAgain)
{
    open(700);
    ProduceBookForm* form = openDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isSideBySide()) << "a narrow dialog stacks the source below the choices";
    form->chooseCompany("alfa");
    form->chooseBook("both");
    form->toggleMonth(2);
    // The first write from here succeeds and the second fails. Two months and two kinds ask for
    // four books, so the run stops with one stored, the number the message has to report.
    books->failFromWrite = books->writes + 2;
    QTest::mouseClick(form->produceButton(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([form] { return !form->errorText().isEmpty(); }));
    EXPECT_EQ(form->errorText(), "Producing stopped: service unavailable. Books stored before the error: 1.");
    EXPECT_TRUE(form->produceButton()->isEnabled());
    EXPECT_NE(merivane::testing::openDialog(), nullptr);
    // The book written before the error stays; a failed run isn't rolled back.
    EXPECT_EQ(stored().size(), 1);

    // Zero switches the failure off. The second run goes through all four books again, and the one
    // already stored is replaced under its id, so the message says four and not three.
    books->failFromWrite = 0;
    QTest::mouseClick(form->produceButton(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([this] { return !merivane::testing::openDialog(); }));
    EXPECT_EQ(snack(), "4 books produced");
}

TEST(BooksProducedText, FollowsEachLanguagesPlural)
{
    // English and Albanian need just two forms. Serbian goes by the last digit: 1 takes the
    // singular, 2 to 4 a second form and the rest a third. Numbers ending in 11 to 14 are the
    // exception and take the third, so 21 reads like 1 and 22 like 3, but 11, 12 and 114 read like
    // 5.
    struct Case {
        const char* language;
        int count;
        const char* text;
    };
    for (const Case& c : {Case {"en", 1, "1 book produced"}, Case {"en", 3, "3 books produced"}, Case {"sq", 1, "1 libër u prodhua"},
                          Case {"sq", 4, "4 libra u prodhuan"}, Case {"sr", 1, "1 knjiga napravljena"}, Case {"sr", 3, "3 knjige napravljene"},
                          Case {"sr", 5, "5 knjiga napravljeno"}, Case {"sr", 21, "21 knjiga napravljena"},
                          Case {"sr", 12, "12 knjiga napravljeno"}, Case {"sr", 11, "11 knjiga napravljeno"},
                          Case {"sr", 22, "22 knjige napravljene"}, Case {"sr", 114, "114 knjiga napravljeno"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        EXPECT_EQ(booksProducedText(*lookupAppL10n(QString::fromLatin1(c.language)), c.count), QString::fromUtf8(c.text));
    }
}
