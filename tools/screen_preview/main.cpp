// Writes a PNG of one bookkeeping page (ledger, operations, mapping, assets, bank, import) on a small
// sample company or on the demo data set, without the shell and without signing in: for looking at a
// page in both themes and in the compact layout. On the bank page --open grabs one of its sheets
// instead; on the import page --staged stages sample files in every state (done, failed, recognised,
// unknown).
//
//   merivane_screen_preview --page ledger|operations|mapping|assets|bank|import --out shot.png
//                           [--size 1280x800] [--theme dark|light] [--lang sq|en|sr] [--tab n] [--demo]
//                           [--open match-in|match-out|add-line|new-account|cash-movement] [--till-movements]
//                           [--staged]
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "features/assets/data/assets_repositories.h"
#include "features/bank/data/bank_repositories.h"
#include "features/bank/presentation/bank_models.h"
#include "features/bank/presentation/bank_screen.h"
#include "features/companies/data/companies_repository.h"
#include "features/demo/data/demo_starting_rows.h"
#include "features/demo/domain/demo_seed.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/domain/operations.h"
#include "features/ledger/domain/posting.h"
#include "features/tools/presentation/import_hub_screen.h"
#include "routing/app_screens.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

using namespace merivane;

namespace {
// The sample journal, assets, account mapping and the company selected without --demo share this
// id. A sample row with another id would belong to a company that is not the selected one.
const QString company = QStringLiteral("sample");

// Replaces the notifier behind selectedCompanyIdProvider, so a page starts with a company already
// chosen. The id comes in through the constructor because main passes either the sample id or the
// id of the demo trading company.
class SampleCompany : public SelectedCompanyId {
public:
    explicit SampleCompany(QString id)
        : id_(std::move(id))
    {
    }
    std::optional<QString> build() override { return id_; }

private:
    QString id_;
};

// Builds a journal entry dated at midnight of the given day. In the sample the opening, manual and
// transfer entries carry the numbers 1, 2 and 3, while the invoice, payment and depreciation
// entries pass 0.
JournalEntry entry(const QString& id, QDate day, const QString& description, JournalSource source, int number,
                   QList<JournalLine> lines)
{
    JournalEntry e;
    e.id = id;
    e.companyId = company;
    e.date = QDateTime(day, QTime(0, 0));
    e.description = description;
    e.source = source;
    e.number = number;
    e.lines = std::move(lines);
    return e;
}

// One side of a line is zero, so an amount is either a debit or a credit. Account codes are read
// as Latin-1, which is enough for plain digits.
JournalLine debit(const char* account, double amount) { return {QString::fromLatin1(account), amount, 0, {}, std::nullopt}; }
JournalLine credit(const char* account, double amount) { return {QString::fromLatin1(account), 0, amount, {}, std::nullopt}; }

// The ledger account is derived from the category, so the two cannot disagree in a sample asset.
// An empty through date goes with an accumulated amount of 0 in the rows below: no depreciation
// has been booked yet.
FixedAsset asset(const char* id, const QString& name, QDate bought, double cost, int years, AssetCategory category,
                 std::optional<QDate> through, double accumulated)
{
    FixedAsset a;
    a.id = QString::fromLatin1(id);
    a.companyId = company;
    a.name = name;
    a.purchaseDate = bought;
    a.cost = cost;
    a.usefulLifeYears = years;
    a.category = category;
    a.account = category.account();
    a.depreciatedThrough = through;
    a.accumulated = accumulated;
    return a;
}

// The entries written out by hand balance and must stay so when amounts change: the sale is 1180 =
// 1000 + 180, the purchase 400 + 72 = 472, with 18% tax in both. The later payment of 1180 brings
// account 1200 back to zero. The latest entry is of 5 March 2026, before the fixed clock of 14
// March.
QList<JournalEntry> sampleJournal()
{
    // The three numbers are account, debit and credit. They are balances, not journal lines;
    // Operations::opening makes the lines from them.
    const QList<OpeningBalance> opening {{QStringLiteral("1000"), 500, 0}, {QStringLiteral("1100"), 12000, 0},
                                         {QStringLiteral("2000"), 0, 3200}};
    return {
        entry(Operations::openingId(company, 2026), QDate(2026, 1, 1), QStringLiteral("Saldot fillestare"), JournalSource::opening, 1,
              Operations::opening(opening)),
        entry(QStringLiteral("je-inv-1"), QDate(2026, 2, 3), QStringLiteral("Fatura 2026-0001 · Rruga Company"),
              JournalSource::saleInvoice, 0, {debit("1200", 1180), credit("7100", 1000), credit("2100", 180)}),
        entry(QStringLiteral("je-inv-2"), QDate(2026, 2, 10), QStringLiteral("Blerje · Furnizuesi Sh.p.k."),
              JournalSource::purchaseInvoice, 0, {debit("5100", 400), debit("1400", 72), credit("2000", 472)}),
        entry(QStringLiteral("je-pay-2"), QDate(2026, 2, 20), QStringLiteral("Pagesë · Rruga Company"), JournalSource::payment, 0,
              {debit("1100", 1180), credit("1200", 1180)}),
        entry(QStringLiteral("je-dep-a1-2026-2"), QDate(2026, 2, 28), QStringLiteral("Zhvlerësimi 2/2026"),
              JournalSource::depreciation, 0, {debit("5800", 20), credit("0900", 20)}),
        entry(QStringLiteral("m1"), QDate(2026, 3, 2), QStringLiteral("Qiraja e marsit"), JournalSource::manual, 2,
              {debit("5300", 350), credit("1000", 350)}),
        entry(QStringLiteral("t1"), QDate(2026, 3, 5), QStringLiteral("Bartja e mjeteve · Arka → Banka"), JournalSource::transfer, 3,
              Operations::transfer(QStringLiteral("1000"), QStringLiteral("1100"), 100)),
    };
}

// The accumulated amounts follow from cost and life. The laptop loses 1200 / 5 / 12 = 20 a month,
// so September to February gives 120, and the journal's depreciation entry for a1 posts the same
// 20. The van loses 308.33 a month after rounding, and 24 months give 7399.92. Land has a life of
// 0 years and no depreciation.
QList<FixedAsset> sampleAssets()
{
    return {
        asset("a1", QStringLiteral("Laptop 14 inç"), QDate(2025, 9, 2), 1200, 5, AssetCategory::equipment, QDate(2026, 2, 1), 120),
        asset("a2", QStringLiteral("Kamionetë 2.0"), QDate(2024, 3, 15), 18500, 5, AssetCategory::vehicles, QDate(2026, 2, 1),
              7399.92),
        asset("a3", QStringLiteral("Lokali në Prishtinë"), QDate(2020, 1, 1), 120000, 20, AssetCategory::buildings, std::nullopt, 0),
        asset("a4", QStringLiteral("Truall"), QDate(2019, 6, 1), 30000, 0, AssetCategory::land, std::nullopt, 0),
    };
}

// Stores the sample rows through the same repositories the pages read. The container is held by
// reference across the suspensions, so it must outlive the task; main makes sure of that by
// turning the event loop until the task has ended.
QCoro::Task<> seed(ProviderContainer& container)
{
    auto journal = container.read(journalRepositoryProvider);
    // The list lives in the coroutine's frame, so e still refers to a live entry when an upsert
    // suspends and resumes.
    const QList<JournalEntry> entries = sampleJournal();
    for (const JournalEntry& e : entries)
        co_await journal->upsert(e);
    auto assets = container.read(assetsRepositoryProvider);
    const QList<FixedAsset> register_ = sampleAssets();
    for (const FixedAsset& a : register_)
        co_await assets->upsert(a);
    auto mappings = container.read(accountMappingRepositoryProvider);
    // One purpose is set by hand and the others keep what AccountMapping starts with. The 1500
    // here differs from the 1200 to which the sample journal posts its customer invoice.
    const CompanyAccountMapping mapping {company, AccountMapping().set(AccountPurpose::receivables, QStringLiteral("1500"))};
    co_await mappings->upsert(mapping);
}

// The returned page is not yet in a window; main hands it to the window's layout, which gives it a
// parent and thereby an owner.
QWidget* pageNamed(const QString& name)
{
    if (name == QLatin1String("operations"))
        return screens::operationsScreen();
    if (name == QLatin1String("mapping"))
        return screens::accountMappingScreen();
    if (name == QLatin1String("assets"))
        return screens::assetsScreen();
    if (name == QLatin1String("welcome"))
        return screens::welcomeScreen();
    if (name == QLatin1String("bank"))
        return screens::bankScreen();
    if (name == QLatin1String("import"))
        return screens::importHubScreen();
    // An unknown name also ends here, so a mistyped --page yields a picture of the ledger and no
    // error.
    return screens::ledgerScreen();
}

// Files in every state: an item list imported and a file of no known kind failed by a first run, then
// a purchase book, an invoice photo and another unknown file staged after it.
void stageSampleFiles(ImportHubScreen& hub)
{
    // Names are decoded as UTF-8, while the content is kept as raw bytes up to the terminating
    // zero.
    const auto file = [](const char* name, const char* text) { return PickedFile {QString::fromUtf8(name), QByteArray(text)}; };
    // This batch has to be added and run before the next one is added. The list uses semicolons
    // between columns because its prices have decimal commas, as in 1,20.
    QCoro::waitFor(hub.addFiles({file("artikujt_mars.csv", "Emri;Çmimi;Kodi\nKafe;1,20;K1\nÇaj;0,90;K2\nUjë;0,50;K3\n"),
                                 file("eksport_2026.csv", "Kolona A;Kolona B\n1;2\n")}));
    // Blocks until the run is over, so both files have reached their final state before more are
    // staged.
    QCoro::waitFor(hub.run());
    // No run follows this batch, so its files stay in the state that staging gave them. The photo
    // is 182000 filler bytes and not a decodable image, so its name and size are what the page has
    // to go by.
    QCoro::waitFor(hub.addFiles({file("LBL_mars_2026.csv", "Data;Nr. i faturës;Emri i shitësit;Numri fiskal;Blerjet 18%\n"
                                                           "02.03.2026;A-1;Furnitori;600000001;100\n"),
                                 PickedFile {QStringLiteral("IMG_20260312_0931.jpg"), QByteArray(182'000, 'x')},
                                 file("tabela.txt", "x;y\n1;2\n")}));
}
// A few till movements for a cash book with rows (the demo till starts without any).
QCoro::Task<> seedTillMovements(ProviderContainer& container, QDate today)
{
    auto movements = container.read(cashMovementsRepositoryProvider);
    // Amounts are positive cents and the kind gives the direction. In order of date the till goes
    // from 500.00 in, through 120.50 out, to 300.00 out, which leaves 79.50 and never drops below
    // zero.
    const struct {
        const char* id;
        int daysAgo;
        const char* kind;
        qint64 amountCents;
        const char* description;
    } rows[] = {{"cm1", 9, "in", 50000, "Nga banka për kusur"}, {"cm2", 6, "out", 12050, "Furnizim zyre"},
                {"cm3", 2, "out", 30000, "Depozitë në bankë"}};
    for (const auto& row : rows) {
        CashMovement movement;
        movement.id = QString::fromLatin1(row.id);
        // The rows go to the demo trading company because main calls this function only together
        // with --demo.
        movement.companyId = DemoSeed::tradingCompanyId();
        // Days are counted back from the clock's day, so the movements stay recent whenever the
        // tool is run. With 14 March as today, cm1 falls on 5 March.
        movement.date = today.addDays(-row.daysAgo).startOfDay();
        movement.kind = QString::fromLatin1(row.kind);
        movement.amountCents = row.amountCents;
        movement.description = QString::fromUtf8(row.description);
        movement.cashier = QStringLiteral("Arta Krasniqi");
        auto storing = movements->upsert(movement);
        co_await std::move(storing);
    }
}

// Opens one sheet of the bank page: the match sheet of the newest line going in or out, or a form.
void openBankSheet(BankScreen& bank, const QString& sheet)
{
    // A name beginning with match- that is not match-in counts as outgoing. An empty or unknown
    // name matches no branch, so no sheet opens and the page itself is grabbed.
    if (sheet.startsWith(QLatin1String("match-"))) {
        const bool incoming = sheet == QLatin1String("match-in");
        // Takes the first unmatched row in the model's own order, so which line is shown depends
        // on how the model sorts. An amount of zero counts as incoming. When no row fits, no sheet
        // opens.
        for (const BankTransaction& line : bank.lineModel()->rows())
            if (!line.isMatched() && (line.amount >= 0) == incoming) {
                bank.openMatchSheet(line);
                return;
            }
    } else if (sheet == QLatin1String("add-line")) {
        bank.openAddLine();
    } else if (sheet == QLatin1String("new-account")) {
        bank.openNewAccount();
    } else if (sheet == QLatin1String("cash-movement")) {
        bank.openCashMovement();
    }
}
} // namespace

// Fills a container first, builds the page on top of it, then grabs. The program does not enter
// app.exec(); the event loop is turned by hand in counted rounds, so each step that starts
// asynchronous work needs rounds after it before its result can be seen. The exit code is 1 when
// the picture cannot be saved.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("page"), QStringLiteral("ledger, operations, mapping, assets, bank, import or welcome"), QStringLiteral("name"),
                      QStringLiteral("ledger")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("PNG file to write"), QStringLiteral("file"), QStringLiteral("page.png")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size WxH"), QStringLiteral("size"), QStringLiteral("1280x800")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("dark or light"), QStringLiteral("mode"), QStringLiteral("dark")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("sq, en or sr"), QStringLiteral("code"), QStringLiteral("sq")});
    parser.addOption({QStringLiteral("tab"), QStringLiteral("Tab to show on a page with tabs"), QStringLiteral("index"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("open"), QStringLiteral("On the bank page: match-in, match-out, add-line, new-account or cash-movement"),
                      QStringLiteral("sheet")});
    parser.addOption({QStringLiteral("till-movements"), QStringLiteral("On the bank page: give the demo till a few movements")});
    parser.addOption({QStringLiteral("demo"), QStringLiteral("Show the demo data set's trading company instead of the sample")});
    parser.addOption({QStringLiteral("staged"), QStringLiteral("On the import page: stage sample files in every state")});
    // Ends the program itself on --help or an unknown option, so the code below runs with a valid
    // command line.
    parser.process(app);
    const bool demo = parser.isSet(QStringLiteral("demo"));
    // The sample has fixed dates and needs a fixed clock for pictures that can be compared between
    // runs. The demo data is shown as of the current day.
    const QDateTime now = demo ? QDateTime::currentDateTime() : QDateTime(QDate(2026, 3, 14), QTime(10, 30));
    const QString shown = demo ? DemoSeed::tradingCompanyId() : company;

    // Fonts and theme are set before the first widget exists. A --theme other than light gives the
    // dark one.
    registerAppFonts();
    applyAppTheme(parser.value(QStringLiteral("theme")) == QLatin1String("light") ? Brightness::light : Brightness::dark);
    // Pages that keep preferences (the welcome journey) write them to a scratch file.
    QTemporaryDir scratch;
    // The overrides must be complete before the container is built, since the vector is moved into
    // it. The demo rows are put in without --demo too; the selected company decides whose rows a
    // page shows.
    std::vector<Override> overrides = demoStartingRows();
    overrides.insert(overrides.end(), {backendProvider.overrideWithValue(Backend::local),
                                       sharedPreferencesProvider.overrideWithValue(PreferencesStore::open(scratch.filePath(QStringLiteral("preferences.json")))),
                                       selectedCompanyIdProvider.overrideWith([shown] { return std::make_shared<SampleCompany>(shown); }),
                                       companiesStreamProvider.overrideWithValue(DemoSeed::companies(now.date())),
                                       clockProvider.overrideWithValue(std::make_shared<const FixedClock>(now)),
                                       appL10nProvider.overrideWithValue(lookupAppL10n(parser.value(QStringLiteral("lang"))))});
    // Declared after the scratch directory and before the window. Locals are destroyed in reverse
    // order, so the widgets go first, then the container, then the directory with the preferences
    // file.
    ProviderContainer container(std::move(overrides));
    // Plain --demo has nothing to store and starts as seeded. Otherwise the flag turns true in the
    // callback of the seeding task. Without --demo the sample is seeded, whether or not
    // --till-movements is given.
    bool seeded = demo && !parser.isSet(QStringLiteral("till-movements"));
    if (!demo)
        QCoro::connect(seed(container), &app, [&seeded] { seeded = true; });
    else if (!seeded)
        QCoro::connect(seedTillMovements(container, now.date()), &app, [&seeded] { seeded = true; });
    // The tasks need the event loop to advance, so it is turned here until the flag is set. The
    // page is built afterwards and finds its rows already stored.
    while (!seeded)
        QApplication::processEvents(QEventLoop::AllEvents, 5);

    QWidget window;
    // Attached before the page joins the window, because the page's widgets look up the container
    // through their window.
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageNamed(parser.value(QStringLiteral("page"))));
    // 1280x800 gives 1280 and 800. A missing or unreadable part becomes 0, and the layout then
    // holds the window at its minimum size.
    const QStringList size = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.setAutoFillBackground(true);
    window.show();
    // Lets providers deliver and layouts settle. A round ends after 5 ms or when no events are
    // left, so an idle page passes through quickly and the whole loop takes about 1.5 s at most,
    // unless a single handler runs longer.
    for (int i = 0; i < 300; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::sendPostedEvents();
    }
    if (auto* hub = window.findChild<ImportHubScreen*>(); hub && parser.isSet(QStringLiteral("staged")))
        stageSampleFiles(*hub);
    // Takes the first tab widget found in the window. Text that is not a number becomes 0, and Qt
    // ignores an index out of range.
    if (auto* tabs = window.findChild<QTabWidget*>())
        tabs->setCurrentIndex(parser.value(QStringLiteral("tab")).toInt());
    QWidget* grabbed = &window;
    // The bank page switches between two views with a yes or no, so --tab 1 shows the second and
    // other values the first.
    if (auto* bank = window.findChild<BankScreen*>()) {
        bank->showTab(parser.value(QStringLiteral("tab")) == QLatin1String("1"));
        openBankSheet(*bank, parser.value(QStringLiteral("open")));
        for (int i = 0; i < 40; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        // A sheet is a dialog with a window of its own and would be missing from a grab of the
        // page. If several dialogs are visible, the last in Qt's list is taken; if none is, the
        // page stays chosen.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && qobject_cast<QDialog*>(top))
                grabbed = top;
    }
    // Gives the page time to repaint after files were staged or the tab was changed.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const QString out = parser.value(QStringLiteral("out"));
    // The format is named, so the file is a PNG whatever ending --out has.
    if (!grabbed->grab().save(out, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}
