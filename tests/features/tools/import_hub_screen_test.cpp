// The import hub with the demo backend: what a staged file shows, which files a run imports and
// how each ends, retries that store nothing twice, the drafts of read invoices, and the tiles.
#include "core/async/stream.h"
#include "core/data/local_entity_repository.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "core/utils/xlsx_writer.h"
#include "core/widgets/app_card.h"
#include "features/assets/data/assets_repositories.h"
#include "features/assets/domain/fixed_asset_codec.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/invoices/data/invoice_reader.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/data/partner_repositories.h"
#include "features/payroll/domain/payroll_codecs.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "features/tools/presentation/import_hub_screen.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "core/data/change_set_committer.h"
#include "support/failing_repository.h"
#include "support/faulty_committer.h"

#include <QComboBox>
#include <QFile>
#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QDateTime importNow(QDate(2026, 5, 20), QTime(9, 0));
const QString clientA = QStringLiteral("klient-a");
const QString clientB = QStringLiteral("klient-b");

// The VAT flag decides which choice a book file starts with: withVat for a registered client,
// withoutVat for the other.
Company company(const QString& id, const char* name, bool vatRegistered = true)
{
    Company c;
    c.id = id;
    c.name = QString::fromUtf8(name);
    c.isVatRegistered = vatRegistered;
    return c;
}

// Answers each call with the next scripted answer (which may throw) and records what was sent.
class ScriptedReader : public InvoiceReader {
public:
    // Taken by position, so the answers must stand in the order in which the files are read. A
    // read beyond the last answer gets an empty function, and calling that throws
    // std::bad_function_call.
    QList<std::function<InvoiceDraft()>> answers;
    // Filled before the read waits or answers, so a read that ends in an exception is recorded
    // too.
    QList<std::pair<QString, InvoiceKind>> sent;
    // When set, every read waits for it to finish.
    std::optional<QFuture<void>> gate;
    // The parameters are taken by value and therefore live in the coroutine's own frame, where
    // they outlast the wait on the gate.
    QCoro::Task<InvoiceDraft> read(QString, QString fileName, InvoiceKind kind, QString, QByteArray) override
    {
        sent.append({fileName, kind});
        if (gate) {
            // The copy shares its state with the promise, so it finishes with it, and it stays
            // valid if the gate member is set to something else during the wait.
            QFuture<void> waiting = *gate;
            co_await waiting;
        }
        // The position is worked out after the wait, so it belongs to this call only while reads
        // come one after another. A test that uses the gate must not have two reads waiting at
        // once.
        const std::function<InvoiceDraft()> answer = answers.value(sent.size() - 1);
        co_return answer();
    }
};

// Partner and number are the two texts that a read file's line repeats, as in "Read: Furnitori Një
// A-17."
InvoiceDraft draftFrom(const char* partner, const char* number)
{
    InvoiceDraft draft;
    draft.partner = DraftPartner {QString::fromUtf8(partner)};
    draft.number = QString::fromUtf8(number);
    draft.grossTotal = 11.8;
    return draft;
}

// A router whose pages are empty labels, so that opening one leaves nothing to look at but
// location(). Each page carries the name of its AppRoute. A page the hub should newly open needs
// an entry in the list here, or the router has nothing to go to.
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/importo");
    config.routes.push_back(RouteNode::page(QStringLiteral("/importo"), toName(AppRoute::importHub), [](const RouterState&) { return new QLabel; }));
    const QList<std::pair<QString, AppRoute>> pages {
        {"/items", AppRoute::items},         {"/partners", AppRoute::partners},     {"/payroll", AppRoute::payroll},
        {"/rent", AppRoute::rent},           {"/assets", AppRoute::assets},         {"/companies/new", AppRoute::companyNew},
        {"/bank", AppRoute::bank},           {"/purchases/new", AppRoute::purchaseNew}, {"/sales/new", AppRoute::saleNew},
        {"/foto-ne-excel", AppRoute::photoToExcel}};
    for (const auto& [path, route] : pages)
        config.routes.push_back(RouteNode::page(path, toName(route), [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

// Copies up to the terminating zero, so this fits only content without zero bytes. UTF-16 text and
// workbooks have to be put into a PickedFile directly.
PickedFile csv(const char* name, const char* text) { return PickedFile {QString::fromUtf8(name), QByteArray(text)}; }

// A file of tests/features/tools/fixtures, written by the script there.
PickedFile fixture(const char* name)
{
    // The directory is a string macro that the build has to define. A file that cannot be opened
    // fails the test under its name, but the function still returns, with empty bytes: gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    QFile file(QStringLiteral(MERIVANE_TOOLS_FIXTURES) + u'/' + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return PickedFile {QString::fromUtf8(name), file.readAll()};
}

// isCash matters to the statement import: an account without it is preferred, and the cash account
// is used when the client has no other.
BankAccount accountOf(const char* id, const QString& companyId, const char* name, bool isCash)
{
    BankAccount account;
    account.id = QString::fromUtf8(id);
    account.companyId = companyId;
    account.name = QString::fromUtf8(name);
    account.isCash = isCash;
    return account;
}

// The decimal sign is a comma, which is why the columns are parted by semicolons. The heading is
// not counted, so tests expect 5 rows and 5 stored items.
const char* const fiveItems = "Emri;Çmimi;Kodi\nKafe;1,20;K1\nÇaj;0,90;K2\nUjë;0,50;K3\nLëng;1,10;K4\nSallatë;3,50;K5\n";

// Drives the screen in a window with scripted reading and a recording router. A test first sets
// extra, selected and width, which open() reads once, and then calls open(); add(), run() and the
// lookups all need the screen it creates. add() and run() wait for the screen's task and then for
// pending events, so that a test sees the finished rows.
class ImportHub : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedReader> reader = std::make_shared<ScriptedReader>();
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::vector<Override> extra;
    // The company selected in the application, which the hub takes as its client until
    // chooseClient() is called. Empty means that none is selected, and then a run does nothing
    // until a client is chosen.
    std::optional<QString> selected = clientA;
    int width = 1200;
    std::unique_ptr<PageWindow> window;
    // Null until open(), and replaced together with the window when a test opens again.
    ImportHubScreen* screen = nullptr;
    // Filled by the hook that open() installs, in the order in which the hub asked for the
    // dialogs.
    QList<HubDialog> dialogs;

    void open()
    {
        std::vector<Override> overrides {invoiceReaderProvider.overrideWithValue(std::shared_ptr<InvoiceReader>(reader)),
                                         goRouterProvider.overrideWithValue(router),
                                         firmCompaniesProvider.overrideWithValue(QList<Company> {
                                             company(clientA, "Alfa Sh.p.k."), company(clientB, "Beta B.I.", false)})};
        overrides.insert(overrides.end(), extra.begin(), extra.end());
        window = std::make_unique<PageWindow>(selected, importNow, width, overrides);
        screen = window->show(new ImportHubScreen);
        screen->setDialogHook([this](HubDialog dialog) { dialogs.append(dialog); });
    }
    void add(QList<PickedFile> files)
    {
        await(screen->addFiles(std::move(files)));
        drainEvents();
    }
    void run()
    {
        await(screen->run());
        drainEvents();
    }
    QPushButton* button(const char* name) const { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Looked up afresh on each call, since a change to the list may replace the row widgets. Their
    // order is taken to be that of files(), so lineOf(2) belongs to files().at(2).
    QList<QWidget*> rows() const { return screen->findChildren<QWidget*>(QStringLiteral("stagedFile")); }
    QString lineOf(int row) const { return rows().at(row)->findChild<QLabel*>(QStringLiteral("fileLine"))->text(); }
    // Takes the first value of the repository's stream, which is a snapshot of the client's rows:
    // call it again after a run. The row type follows from the provider passed in.
    template <class T>
    QList<T> stored(const Provider<std::shared_ptr<EntityRepository<T>>>& repository, const QString& companyId)
    {
        return await(firstValueOf(window->container.read(repository)->watch(companyId)));
    }
};

} // namespace

TEST_F(ImportHub, StagesFilesWithTheirKindSizeAndRowsAndMarksTheUnknownOnes)
{
    open();
    EXPECT_TRUE(screen->findChild<QWidget*>(QStringLiteral("uploadBox"))->isVisible());
    // A file that arrived already refused: it has no bytes, only a failure and its text, which the
    // row shows where others show a size.
    PickedFile tooLarge {QStringLiteral("arkivi.xlsx"), {}, PickedFileFailure::tooLarge, QStringLiteral("arkivi.xlsx is larger than 50 MB.")};
    add({csv("artikuj.csv", fiveItems), csv("lista.csv", "Kolona A;Kolona B\n1;2\n"), PickedFile {QStringLiteral("IMG_7.jpg"), QByteArray(3000, 'x')},
         tooLarge, PickedFile {QStringLiteral("LSH mars.xlsx"), QByteArray("not a workbook")},
         PickedFile {QStringLiteral("stoku.xlsx"), QByteArray("not a workbook")}});

    ASSERT_EQ(screen->files().size(), 6);
    // The last two files hold the same bytes, which are no workbook, so only their names can part
    // them: "LSH mars.xlsx" is taken for a sales book, while "stoku.xlsx" stays unknown.
    const QList<ImportKind> kinds {ImportKind::items, ImportKind::unknown, ImportKind::purchaseInvoice, ImportKind::unknown,
                                   ImportKind::salesBook, ImportKind::unknown};
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(toName(screen->files().at(i).kind), toName(kinds.at(i))) << i;
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("fileCount"))->text(), QStringLiteral("6 files"));
    // The five item rows take fewer than a hundred bytes, which shows as 0 KB. The 3000 bytes of
    // the image show as 3 KB, so the size is not simply cut down: 3000 / 1024 is about 2.93 and
    // would give 2.
    EXPECT_EQ(lineOf(0), QStringLiteral("0 KB · 5 rows"));
    EXPECT_EQ(lineOf(2), QStringLiteral("3 KB"));
    EXPECT_EQ(lineOf(3), QStringLiteral("arkivi.xlsx is larger than 50 MB."));
    EXPECT_FALSE(screen->files().at(4).table) << "a damaged workbook has no table";
    EXPECT_TRUE(screen->files().at(4).tableError);

    // The unknown file's kind menu is framed in the error colour and offers "unknown" only while it is.
    auto* menu = rows().at(1)->findChild<QComboBox*>(QStringLiteral("kindMenu"));
    EXPECT_TRUE(menu->property("unknownKind").toBool());
    // Nine kinds to pick from, plus the entry for the unrecognised type.
    EXPECT_EQ(menu->count(), 10);
    EXPECT_EQ(menu->currentText(), QStringLiteral("Type not recognised: pick it"));
    // The signal is emitted by hand because QComboBox sends activated only when a user picks an
    // entry, not when the index is set by code.
    menu->activated(menu->findData(QStringLiteral("partners")));
    drainEvents();
    // Looked up again because the row may have been rebuilt when the kind changed, and the earlier
    // pointer with it.
    auto* changed = rows().at(1)->findChild<QComboBox*>(QStringLiteral("kindMenu"));
    EXPECT_FALSE(changed->property("unknownKind").toBool());
    EXPECT_EQ(changed->count(), 9);
    EXPECT_EQ(screen->files().at(1).kind, ImportKind::partners);

    // A book file asks about VAT; the choice follows the client's registration until the user picks.
    EXPECT_TRUE(rows().at(4)->findChild<QPushButton*>(QStringLiteral("withVat"))->isChecked());
    screen->chooseClient(clientB);
    drainEvents();
    EXPECT_TRUE(rows().at(4)->findChild<QPushButton*>(QStringLiteral("withoutVat"))->isChecked());
}

TEST_F(ImportHub, CountsFilesInEveryLanguage)
{
    struct Case {
        const char* language;
        qsizetype count;
        const char* text;
    };
    // 21 is where the plural rules part: Serbian counts it like 1, whereas English and Albanian
    // keep the singular for 1 alone.
    for (const Case& c : {Case {"en", 1, "1 file"}, Case {"en", 2, "2 files"}, Case {"en", 21, "21 files"}, Case {"sq", 1, "1 skedar"},
                          Case {"sq", 21, "21 skedarë"}, Case {"sq", 31, "31 skedarë"}, Case {"sr", 1, "1 datoteka"},
                          Case {"sr", 21, "21 datoteka"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        EXPECT_EQ(stagedFileCount(*lookupAppL10n(QString::fromLatin1(c.language)), c.count), QString::fromUtf8(c.text));
    }
}

TEST_F(ImportHub, StartsOnlyWithAClientAndAFileLeftAndNotWhileRunning)
{
    QPromise<void> gate;
    // A started but unfinished promise keeps the read suspended, which holds the hub in the middle
    // of a run until gate.finish() below.
    gate.start();
    reader->gate = gate.future();
    reader->answers = {[] { return draftFrom("Furnitori", "A-1"); }};
    selected = std::nullopt;
    open();
    add({PickedFile {QStringLiteral("IMG_1.jpg"), QByteArray("a")}});
    EXPECT_FALSE(button("startImports")->isEnabled()) << "no client chosen or selected";
    await(screen->run());
    EXPECT_TRUE(reader->sent.isEmpty()) << "a run without a client does nothing";

    screen->chooseClient(clientB);
    drainEvents();
    EXPECT_TRUE(button("startImports")->isEnabled());
    // Not awaited yet. A QCoro task starts at once and runs up to its first wait, here the closed
    // gate, so the lines below meet a hub that is busy. The task is kept in order to be awaited
    // after the gate opens.
    QCoro::Task<> running = screen->run();
    drainEvents();
    ASSERT_TRUE(screen->isBusy());
    EXPECT_FALSE(button("startImports")->isEnabled());
    EXPECT_FALSE(button("addFiles")->isEnabled());
    EXPECT_FALSE(button("cancelFiles")->isEnabled());
    // These three calls go past the disabled buttons straight to the screen, so they test that the
    // screen itself refuses changes during a run.
    screen->removeFile(0);
    screen->clearFiles();
    await(screen->addFiles({csv("artikuj.csv", fiveItems)}));
    EXPECT_EQ(screen->files().size(), 1) << "the list stays as it is while files import";
    // The gate has to open before the task is awaited; the other way round, the test would wait
    // for a read that only it can release.
    gate.finish();
    await(std::move(running));
    drainEvents();
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(screen->files().first().done);
    EXPECT_EQ(window->container.read(pendingDraftProvider)->companyId, clientB) << "into the chosen client, not the selected company";
    EXPECT_FALSE(button("startImports")->isEnabled()) << "every file is done";
}

TEST_F(ImportHub, ImportsEachKindThroughItsImporterAndReportsEachFile)
{
    open();
    // Four files whose kind is recognised and one, "lista.csv", whose kind is not. The unknown one
    // is not left out of the run: it fails with its own message, and the other four keep their
    // results.
    add({csv("artikuj.csv", fiveItems), csv("partneret.csv", "Emri;NUI;Telefoni\nBerisha Sh.p.k.;810000111;044111222\nKrasniqi;;\n"),
         csv("puntoret.csv", "Emri;Numri personal;Paga bruto\nArta Gashi;1234567890;800\n"),
         csv("asetet.csv", "Aseti;Data e blerjes;Kosto;Jetëgjatësia\nLaptop;01.03.2026;1200;3\n"), csv("lista.csv", "Kolona A\n1\n")});
    run();

    EXPECT_EQ(lineOf(0), QStringLiteral("5 rows imported"));
    EXPECT_EQ(lineOf(1), QStringLiteral("2 rows imported"));
    EXPECT_EQ(lineOf(2), QStringLiteral("1 row imported"));
    EXPECT_EQ(lineOf(3), QStringLiteral("1 row imported"));
    EXPECT_EQ(lineOf(4), QStringLiteral("The file could not be read. Exception: Type not recognised: pick it"));
    EXPECT_EQ(stored(itemsRepositoryProvider, clientA).size(), 5);
    EXPECT_EQ(stored(partnersRepositoryProvider, clientA).size(), 2);
    EXPECT_EQ(stored(employeesRepositoryProvider, clientA).size(), 1);
    EXPECT_EQ(stored(assetsRepositoryProvider, clientA).size(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(screen->files().at(i).done) << i;
    EXPECT_FALSE(screen->files().at(4).done);

    // Only the failed file is tried again, once its kind is chosen; done files are never imported twice.
    screen->setKind(4, ImportKind::items);
    run();
    EXPECT_TRUE(screen->files().at(4).done);
    // Five rows from the first run, and the single row of "lista.csv", which can be read as an
    // item once its kind is set.
    EXPECT_EQ(stored(itemsRepositoryProvider, clientA).size(), 6);
    EXPECT_EQ(stored(partnersRepositoryProvider, clientA).size(), 2);
}

TEST_F(ImportHub, ABankStatementGoesIntoTheFirstBankAccountElseTheCashAccount)
{
    open();
    // The only account of this client is a cash account, so the statement has to fall back on it.
    await(window->container.read(bankAccountsRepositoryProvider)->upsert(accountOf("arka", clientA, "Arka", true)));
    // The x under Debit is no amount. The line is still imported, with 120,50 standing under
    // Shuma.
    const char* statement = "Data;Nr;Përshkrimi;Ref;Debit;Shuma\n02.05.2026;1;Pagesa nga Berisha;R1;x;120,50\n";
    add({csv("ekstrakt.csv", statement)});
    run();
    EXPECT_EQ(lineOf(0), QStringLiteral("Statement imported into Arka: 1 line stored."));
    EXPECT_EQ(stored(bankTransactionsRepositoryProvider, clientA).size(), 1);

    // A client without any account: the hub's own failure.
    screen->clearFiles();
    // The account stored above belongs to client A, so client B has nowhere to put the statement.
    screen->chooseClient(clientB);
    add({csv("ekstrakt.csv", statement)});
    run();
    EXPECT_EQ(lineOf(0), QStringLiteral("The file could not be read. Exception: The client has no bank account yet; add one under Bank & cash."));
    EXPECT_FALSE(screen->files().first().done);
}

TEST_F(ImportHub, ABookSkipsTheNumbersTheClientAlreadyHasOfItsOwnKind)
{
    open();
    Invoice sale;
    sale.id = QStringLiteral("s1");
    sale.companyId = clientA;
    sale.kind = InvoiceKind::sale;
    sale.number = QStringLiteral("F-1");
    Invoice purchase;
    purchase.id = QStringLiteral("p1");
    purchase.companyId = clientA;
    purchase.kind = InvoiceKind::purchase;
    // A purchase carries two numbers, the client's own B-F-2 and the supplier's F-2. The purchase
    // book is matched against the supplier's, so its F-2 is a repeat, while its F-1 is new
    // although a sale F-1 exists.
    purchase.number = QStringLiteral("B-F-2");
    purchase.supplierNumber = QStringLiteral("F-2");
    await(window->container.read(invoicesRepositoryProvider)->upsert(sale));
    await(window->container.read(invoicesRepositoryProvider)->upsert(purchase));

    add({csv("LSH maj.csv", "Data;Numri i faturës;Emri i blerësit;NUI;Gjithsej\n02.05.2026;F-1;Blerësi;810000001;118\n"
                            "03.05.2026;F-2;Blerësi;810000001;236\n04.05.2026;F-3;Blerësi;810000001;59\n"),
         csv("LBL maj.csv", "Data;Nr. i faturës;Emri i shitësit;Numri fiskal;Blerjet 18%\n02.05.2026;F-1;Furnitori;600000001;100\n"
                            "03.05.2026;F-2;Furnitori;600000001;50\n")});
    run();
    // The sales book knows the sale F-1 (not the supplier's F-2); the purchase book the supplier's F-2.
    EXPECT_EQ(lineOf(0), QStringLiteral("2 invoices from the book, 1 new partner, 1 line skipped (totals, repeats)."));
    EXPECT_EQ(lineOf(1), QStringLiteral("1 invoice from the book, 1 new partner, 1 line skipped (totals, repeats)."));
    // Two invoices stored beforehand, two new sales (F-2 and F-3) and one new purchase (F-1) make
    // 5. The buyer is named on three lines and the supplier on two, yet each becomes one partner.
    EXPECT_EQ(stored(invoicesRepositoryProvider, clientA).size(), 5);
    EXPECT_EQ(stored(partnersRepositoryProvider, clientA).size(), 2);
}

// The item list as openpyxl writes it, the partner list as LibreOffice saves it, a sales book that
// LibreOffice exported as CSV and a statement written by Python's csv module, in one run.
TEST_F(ImportHub, ImportsTheFilesOtherProgramsWrite)
{
    open();
    // The cash account is stored first and also comes first by id and name, so the statement
    // landing in bek shows that the kind of account decides.
    await(window->container.read(bankAccountsRepositoryProvider)->upsert(accountOf("arka", clientA, "Arka", true)));
    await(window->container.read(bankAccountsRepositoryProvider)->upsert(accountOf("bek", clientA, "Banka Ekonomike", false)));
    add({fixture("artikujt_openpyxl.xlsx"), fixture("partneret_libreoffice.xlsx"), fixture("LSH_maj_2026_libreoffice.csv"),
         fixture("ekstrakt_banka.csv")});
    const QList<ImportKind> kinds {ImportKind::items, ImportKind::partners, ImportKind::salesBook, ImportKind::bankStatement};
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(toName(screen->files().at(i).kind), toName(kinds.at(i))) << i;
    // The files are imported in the order in which they were staged. The sales book relies on
    // this, since its buyer has to be known from the partner list by then.
    run();
    EXPECT_EQ(lineOf(0), QStringLiteral("3 rows imported"));
    EXPECT_EQ(lineOf(1), QStringLiteral("2 rows imported"));
    // The book's buyer came in with the partner list just before: no new partner, the total line skipped.
    EXPECT_EQ(lineOf(2), QStringLiteral("2 invoices from the book, 0 new partners, 1 line skipped (totals, repeats)."));
    EXPECT_EQ(lineOf(3), QStringLiteral("Statement imported into Banka Ekonomike: 3 lines stored."));
    double total = 0;
    for (const BankTransaction& line : stored(bankTransactionsRepositoryProvider, clientA)) {
        EXPECT_EQ(line.bankAccountId, QStringLiteral("bek"));
        total += line.amount;
    }
    EXPECT_NEAR(total, -234.50, 0.005);

    // A workbook of items taken for a statement has no line to read: nothing is imported, and the
    // hub does not say it was.
    add({PickedFile {QStringLiteral("ekstrakt.xlsx"), fixture("artikujt_openpyxl.xlsx").bytes}});
    // Position 4, because the four imported files are still in the list. They are done, so this
    // run touches only the new one.
    screen->setKind(4, ImportKind::bankStatement);
    run();
    EXPECT_FALSE(screen->files().at(4).done);
    EXPECT_TRUE(lineOf(4).contains(QStringLiteral("No line of the statement could be read; nothing was imported."))) << lineOf(4).toStdString();
}

// What Kosovo banks export: a workbook with debit, credit and balance columns, text saved as UTF-16
// with dates as 14/04/2026. Each is imported with its count; imported again, nothing is added.
TEST_F(ImportHub, ImportsStatementWorkbooksAndUtf16TextAndTellsStoredAndSkippedLines)
{
    open();
    await(window->container.read(bankAccountsRepositoryProvider)->upsert(accountOf("bek", clientA, "Banka Ekonomike", false)));
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Ekstrakti");
    sheet.rows = {{QStringLiteral("Data"), QStringLiteral("Përshkrimi"), QStringLiteral("Debi"), QStringLiteral("Kredi"), QStringLiteral("Gjendja")},
                  {QStringLiteral("14.04.2026"), QStringLiteral("Komision"), 3.75, std::monostate {}, 996.25},
                  {QStringLiteral("15.04.2026"), QStringLiteral("Pagesë F-7"), std::monostate {}, 2480.0, 3476.25},
                  {QStringLiteral("pa datë"), QStringLiteral("x"), 1.0, std::monostate {}, 1.0}};
    // The byte order mark has to be asked for; without this flag the encoder writes the text
    // alone, and nothing in front of it tells the encoding.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray text = utf16.encode(QString::fromUtf8("Data;Përshkrimi;Shuma\r\n16/04/2026;Qiraja;-450,00\r\n"));
    add({PickedFile {QStringLiteral("ekstrakt_prill.xlsx"), buildXlsx({sheet})}, PickedFile {QStringLiteral("ekstrakt_unicode.csv"), text}});
    screen->setKind(0, ImportKind::bankStatement);
    screen->setKind(1, ImportKind::bankStatement);
    run();
    EXPECT_EQ(lineOf(0), QStringLiteral("Statement imported into Banka Ekonomike: 2 lines stored; 1 skipped (line 4: its date cannot be read)."));
    EXPECT_EQ(lineOf(1), QStringLiteral("Statement imported into Banka Ekonomike: 1 line stored."));
    double total = 0;
    for (const BankTransaction& line : stored(bankTransactionsRepositoryProvider, clientA))
        total += line.amount;
    // -3.75 + 2480 - 450 = 2026.25. The undated row would change this sum if it were stored.
    EXPECT_NEAR(total, -3.75 + 2480 - 450, 0.005);

    // The workbook is staged anew here, not retried, so its lines have to be recognised from what
    // is already stored.
    screen->clearFiles();
    add({PickedFile {QStringLiteral("ekstrakt_prill.xlsx"), buildXlsx({sheet})}});
    screen->setKind(0, ImportKind::bankStatement);
    run();
    EXPECT_EQ(lineOf(0), QStringLiteral("Nothing new in Banka Ekonomike: 0 lines stored; 2 were stored before; 1 skipped (line 4: its date cannot be read)."));
    // Still two lines from the workbook and one from the text file.
    EXPECT_EQ(stored(bankTransactionsRepositoryProvider, clientA).size(), 3);
}

// A statement of 700 lines is two bulk writes. The service fails at each in turn: the line says how
// many lines are kept, never the service's text, and running the file again stores what is missing.
TEST_F(ImportHub, AStatementImportFailedAtAnyChunkTellsWhatWasKeptAndTheRetryCompletesIt)
{
    QByteArray text = "Data;Përshkrimi;Shuma\n";
    // The lines differ in payment number and amount, so no two of them can be taken for the same
    // one. The day is 1 + i % 28, which stays between 1 and 28 and is a valid date.
    for (int i = 0; i < 700; ++i)
        text += QStringLiteral("%1.5.2026;Pagesa %2;%3,00\n").arg(1 + i % 28).arg(i).arg(10 + i).toUtf8();
    // Each chunk of 500 lines is one change set; the one numbered `failing` is not stored.
    for (int failing = 1; failing <= 2; ++failing) {
        SCOPED_TRACE(failing);
        auto committer = std::make_shared<FaultyCommitter>();
        extra = {changeSetCommitterProvider.overrideWithValue(std::static_pointer_cast<ChangeSetCommitter>(committer))};
        // Each pass opens a window with a store of its own. Otherwise the second pass would find
        // all 700 lines of the first one already there.
        open();
        await(window->container.read(bankAccountsRepositoryProvider)->upsert(accountOf("bek", clientA, "Banka Ekonomike", false)));
        // One entry is used per change set. For failing == 2 the list is none, beforeApplying: the
        // first 500 lines are stored and the remaining 200 are not. The second run() finds no
        // entry left and goes through. The list is filled after the account is stored, so that the
        // faults meet the statement.
        for (int stored = 1; stored < failing; ++stored)
            committer->faults << SetFault::none;
        committer->faults << SetFault::beforeApplying;
        add({PickedFile {QStringLiteral("ekstrakt_maj.csv"), text}});
        run();
        EXPECT_FALSE(screen->files().first().done);
        EXPECT_FALSE(lineOf(0).contains(QStringLiteral("service unavailable"))) << lineOf(0).toStdString();
        EXPECT_TRUE(lineOf(0).contains(failing == 1 ? QStringLiteral("Nothing was stored") : QStringLiteral("500 of 700 lines are stored")))
            << lineOf(0).toStdString();
        run();
        EXPECT_TRUE(screen->files().first().done);
        EXPECT_EQ(stored(bankTransactionsRepositoryProvider, clientA).size(), 700);
        if (failing == 2) {
            // Only the 200 lines of the failed set are new; the 500 of the first are recognised
            // and counted apart.
            EXPECT_EQ(lineOf(0), QStringLiteral("Statement imported into Banka Ekonomike: 200 lines stored; 500 were stored before."));
        }
    }
}

// The controllers of employees and assets answer false and keep their failure: the file must not
// be reported as imported, or it would never be tried again.
TEST_F(ImportHub, AFileWhoseControllerAnswersFalseFailsWithTheControllersError)
{
    auto assets = std::make_shared<FailingRepository<FixedAsset>>(std::make_shared<LocalEntityRepository<FixedAsset>>(std::make_shared<FixedAssetCodec>()));
    // The first write already fails, so neither list can store anything. The repository underneath
    // is a working one, which lets the test read back that it stayed empty.
    assets->failFromWrite = 1;
    auto employees = std::make_shared<FailingRepository<Employee>>(std::make_shared<LocalEntityRepository<Employee>>(std::make_shared<EmployeeCodec>()));
    employees->failFromWrite = 1;
    // The conversion to the interface type is written out because the provider holds a pointer to
    // EntityRepository, not to the failing wrapper.
    extra = {assetsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<FixedAsset>>(assets)),
             employeesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Employee>>(employees))};
    open();
    add({csv("asetet.csv", "Aseti;Data e blerjes;Kosto;Jetëgjatësia\nLaptop;01.03.2026;1200;3\n"),
         csv("puntoret.csv", "Emri;Numri personal;Paga bruto\nArta Gashi;1234567890;800\n")});
    run();
    const QString unstored = QStringLiteral("The file could not be read. Nothing was stored. You can do it again: nothing is stored twice.");
    EXPECT_EQ(lineOf(0), unstored);
    EXPECT_EQ(lineOf(1), unstored);
    EXPECT_TRUE(stored(assetsRepositoryProvider, clientA).isEmpty());
    EXPECT_FALSE(screen->files().at(0).done);
    EXPECT_FALSE(screen->files().at(1).done);
    EXPECT_TRUE(button("startImports")->isEnabled()) << "both can be tried again";
}

// Each list the hub imports is one change set: failed before it was applied, or applied with its
// reply lost, and the file run again, the client's books hold what one clean import leaves: no
// row missing, none twice, and the file told in counts as then.
TEST_F(ImportHub, AListFailedAndRunAgainIsStoredOnce)
{
    using merivane::testing::SetFault;
    struct Kind {
        const char* name;
        PickedFile file;
        ImportKind kind;
    };
    // Some rows carry no NUI or personal number (Krasniqi, Besa Hoti), so a repeat of them cannot
    // be noticed by that number alone.
    const QList<Kind> kinds {
        {"items", csv("artikuj.csv", fiveItems), ImportKind::items},
        {"partners", csv("partneret.csv", "Emri;NUI;Telefoni\nBerisha Sh.p.k.;810000111;044111222\nKrasniqi;;\n"), ImportKind::partners},
        {"sales book",
         csv("libri.csv", "Data;Numri i faturës;Emri i blerësit;NUI;Gjithsej\n02.05.2026;F-101;Berisha Sh.p.k.;810111222;118\n"
                          "05.05.2026;F-102;Krasniqi;;59\n"),
         ImportKind::salesBook},
        {"employees", csv("puntoret.csv", "Emri;Numri personal;Paga bruto\nArta Gashi;1234567890;800\nBesa Hoti;;650\n"), ImportKind::employees},
        {"assets", csv("asetet.csv", "Aseti;Data e blerjes;Kosto;Jetëgjatësia\nLaptop;01.03.2026;1200;3\nPrinter;01.04.2026;300;3\n"),
         ImportKind::assets},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // Set by the pass without a fault, which has to stay first in the loop below: both faulty
        // passes are compared with what it left behind.
        QList<qsizetype> clean;
        QString cleanLine;
        for (const std::optional<SetFault> fault : {std::optional<SetFault>(), std::optional(SetFault::beforeApplying), std::optional(SetFault::replyLost)}) {
            SCOPED_TRACE(!fault ? "clean" : fault == SetFault::replyLost ? "applied, reply lost" : "failed before applying");
            auto committer = std::make_shared<merivane::testing::FaultyCommitter>();
            extra = {changeSetCommitterProvider.overrideWithValue(std::static_pointer_cast<ChangeSetCommitter>(committer))};
            // The old window goes before open() builds the next one. The assignment in open()
            // alone would destroy it only after the new one had been constructed.
            window.reset();
            open();
            add({k.file});
            screen->setKind(0, k.kind);
            if (fault)
                committer->faults = {*fault};
            run();
            if (fault) {
                EXPECT_FALSE(screen->files().at(0).done);
                EXPECT_FALSE(lineOf(0).contains(QStringLiteral("service unavailable"))) << lineOf(0).toStdString();
                // The single fault is used up, so this run succeeds. After replyLost the rows are
                // in the store already, and writing them again must add none.
                run();
            }
            ASSERT_TRUE(screen->files().at(0).done) << lineOf(0).toStdString();
            // All five lists are counted, not only that of the kind under test, because one file
            // can fill several: a sales book stores invoices and the partners they name.
            const QList<qsizetype> counts {stored(itemsRepositoryProvider, clientA).size(), stored(partnersRepositoryProvider, clientA).size(),
                                           stored(invoicesRepositoryProvider, clientA).size(), stored(employeesRepositoryProvider, clientA).size(),
                                           stored(assetsRepositoryProvider, clientA).size()};
            if (!fault) {
                clean = counts;
                cleanLine = lineOf(0);
                // This holds for the sales book as well. Were its partners and invoices written
                // separately, the single fault could hit one and leave the other stored.
                EXPECT_EQ(committer->sets, 1) << "one list, one change set";
                continue;
            }
            EXPECT_EQ(counts, clean);
            // The line has to match too, so rows that were stored before the reply was lost are
            // still told as imported, not as repeats.
            EXPECT_EQ(lineOf(0), cleanLine);
        }
    }
}

// A list is stored whole or not at all, and a retry parses nothing anew: the rows keep the ids of
// the first attempt, so a list whose reply was lost is not stored a second time.
TEST_F(ImportHub, ARetriedFileStoresTheSameRowsAgainAndDuplicatesNothing)
{
    auto items = std::make_shared<FailingRepository<Item>>(std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>()));
    // The failure comes in the middle of the five rows. A list written row by row would leave two
    // of them behind.
    items->failFromWrite = 3;
    extra = {itemsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Item>>(items))};
    open();
    add({csv("artikuj.csv", fiveItems)});
    run();
    EXPECT_EQ(lineOf(0), QStringLiteral("The file could not be read. Nothing was stored. You can do it again: nothing is stored twice."));
    EXPECT_TRUE(stored(itemsRepositoryProvider, clientA).isEmpty()) << "no row of a list half stored";

    // Zero turns the failure off. The file stays staged, so the next run is a retry and not a new
    // import.
    items->failFromWrite = 0;
    run();
    EXPECT_EQ(lineOf(0), QStringLiteral("5 rows imported"));
    EXPECT_EQ(stored(itemsRepositoryProvider, clientA).size(), 5);

    // Another client is another import: parsed again, for that client.
    screen->clearFiles();
    add({csv("artikuj.csv", fiveItems)});
    // The client is chosen after the file was added, so what counts is the client at the time of
    // the run.
    screen->chooseClient(clientB);
    run();
    EXPECT_EQ(stored(itemsRepositoryProvider, clientB).size(), 5);
}

// The pending slot holds one draft; each read invoice file keeps its own, so both stay openable.
TEST_F(ImportHub, EveryReadInvoiceKeepsItsOwnDraftToOpen)
{
    // One answer per file, in staging order. The last throws, which must spoil neither of the two
    // drafts read before it.
    reader->answers = {[] { return draftFrom("Furnitori Një", "A-17"); }, [] { return draftFrom("Blerësi", "S-3"); },
                       []() -> InvoiceDraft { throw InvoiceReadException(QStringLiteral("quota"), 50, 50); }};
    open();
    add({PickedFile {QStringLiteral("IMG_1.jpg"), QByteArray("a")}, PickedFile {QStringLiteral("shitja 3.pdf"), QByteArray("b")},
         PickedFile {QStringLiteral("IMG_2.png"), QByteArray("c")}});
    run();
    ASSERT_EQ(reader->sent.size(), 3);
    // No kind is set by hand: "IMG_1.jpg" is staged as a purchase and "shitja 3.pdf" as a sale,
    // and that is the kind the reader is asked for.
    EXPECT_EQ(reader->sent.at(0).second, InvoiceKind::purchase);
    EXPECT_EQ(reader->sent.at(1).second, InvoiceKind::sale);
    EXPECT_EQ(lineOf(0), QStringLiteral("Read: Furnitori Një A-17. Open the draft to check and save."));
    EXPECT_EQ(lineOf(1), QStringLiteral("Read: Blerësi S-3. Open the draft to check and save."));
    EXPECT_EQ(lineOf(2), QStringLiteral("The file could not be read. This month's 50 document reads are used up. The quota renews on the 1st."));
    // A function and not a value, because the slot changes as drafts are opened and has to be read
    // afresh each time.
    const auto held = [&] { return window->container.read(pendingDraftProvider); };
    ASSERT_TRUE(held());
    EXPECT_EQ(held()->draft.number, QStringLiteral("S-3")) << "a failed read leaves the last draft in the slot";
    EXPECT_TRUE(button("openLastDraft")->isVisible());

    // The draft of the first file was pushed out of the slot by the second. Opening it must put
    // A-17 back, with its kind and company, for the editor to find.
    QTest::mouseClick(rows().at(0)->findChild<QPushButton*>(QStringLiteral("openDraft")), Qt::LeftButton);
    // The page may open only after the click has returned, so events are processed until the
    // router has moved.
    ASSERT_TRUE(runEventsUntil([&] { return router->location() == QLatin1String("/purchases/new"); }));
    EXPECT_EQ(held()->draft.number, QStringLiteral("A-17"));
    EXPECT_EQ(held()->kind, InvoiceKind::purchase);
    EXPECT_EQ(held()->companyId, clientA);
}

TEST_F(ImportHub, TheLastDraftButtonOpensTheDraftReadLastInTheDraftsCompany)
{
    QTemporaryDir scratch;
    // Opening the draft changes the selected company. The preferences used meanwhile live in a
    // temporary directory that is removed at the end of the test.
    extra = {sharedPreferencesProvider.overrideWithValue(PreferencesStore::open(scratch.filePath(QStringLiteral("preferences.json"))))};
    reader->answers = {[] { return draftFrom("Blerësi", "S-9"); }};
    open();
    // From here the hub's client and the selected company differ: the draft is read for client B
    // while client A is still selected.
    screen->chooseClient(clientB);
    add({PickedFile {QStringLiteral("sale.png"), QByteArray("a")}});
    run();
    // Takes the draft out of the pending slot, so the button has to bring it back from what the
    // hub itself keeps.
    window->container.notifier(pendingDraftProvider).take();
    QTest::mouseClick(button("openLastDraft"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return router->location() == QLatin1String("/sales/new"); }));
    EXPECT_EQ(window->container.read(pendingDraftProvider)->draft.number, QStringLiteral("S-9"));
    EXPECT_EQ(window->container.read(selectedCompanyIdProvider), std::optional<QString>(clientB))
        << "the editor takes drafts of the selected company only";
}

TEST_F(ImportHub, TilesOpenTheirPagesAndDialogs)
{
    open();
    const QList<std::pair<const char*, const char*>> routes {
        {"items", "/items"},       {"partners", "/partners"},           {"payroll", "/payroll"},    {"rent", "/rent"},
        {"assets", "/assets"},     {"companyNew", "/companies/new"},    {"bank", "/bank"},          {"purchaseNew", "/purchases/new"},
        {"saleNew", "/sales/new"}, {"photoToExcel", "/foto-ne-excel"}};
    // The locations all differ, so a tile that did nothing would leave the router at the previous
    // one and fail. The screen sits in the test's window and not in the router, so it stays there
    // to be clicked again.
    for (const auto& [tile, location] : routes) {
        SCOPED_TRACE(tile);
        auto* card = screen->findChild<AppCard*>(QStringLiteral("tile_") + QString::fromLatin1(tile));
        ASSERT_TRUE(card);
        QTest::mouseClick(card, Qt::LeftButton);
        drainEvents();
        EXPECT_EQ(router->location(), QString::fromLatin1(location));
    }
    for (const char* tile : {"purchaseBook", "salesBook", "produceBook", "newDeclaration"})
        QTest::mouseClick(screen->findChild<AppCard*>(QStringLiteral("tile_") + QString::fromLatin1(tile)), Qt::LeftButton);
    // The three book tiles ask for the same dialog, hence produceBook three times. The order is
    // that of the clicks.
    EXPECT_EQ(dialogs, (QList<HubDialog> {HubDialog::produceBook, HubDialog::produceBook, HubDialog::produceBook, HubDialog::newDeclaration}));
}

TEST_F(ImportHub, TilesTakeOneTwoOrThreeColumnsByWidth)
{
    // 999 and 1000 lie on either side of the step from two columns to three.
    for (const auto& [pixels, columns] : QList<std::pair<int, int>> {{599, 1}, {999, 2}, {1000, 3}, {1280, 3}})
        EXPECT_EQ(ImportHubScreen::tileColumnsFor(pixels), columns) << pixels;
    // Must be set before open(), which passes it to the window once. Later changes go through
    // resize().
    width = 599;
    open();
    EXPECT_EQ(screen->tileColumns(), 1);
    window->window.resize(999, 900);
    // The columns follow the resize event, so it has to be handled before they are counted.
    drainEvents();
    EXPECT_EQ(screen->tileColumns(), 2);
    window->window.resize(1000, 900);
    drainEvents();
    EXPECT_EQ(screen->tileColumns(), 3);
}
