// The cards screen over fixed company lists, with a router that records where rows lead and file
// dialogs that answer for the user.
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/report_grid.h"
#include "core/widgets/snack_bar.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/reports/presentation/cards_screen.h"
#include "features/items/data/item_repositories.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/pdf_probe.h"
#include "support/test_support.h"
#include "support/external_readers.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

using merivane::testing::pythonWith;

namespace {

// Answers every save dialog with a path in a temporary folder (or fails, when told to).
class SaveInto : public FileDialogs {
public:
    // The folder and the files in it are deleted with this object, so read an exported file while
    // the page helper is still alive.
    QTemporaryDir dir;
    // Filled before a failure is thrown, so an attempt that fails is recorded as well.
    QStringList proposed;
    bool fails = false;
    // The co_return makes this a coroutine, so the exception is stored in the task and reaches the
    // caller when it awaits the result, not at the call itself.
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString proposedName, QString) override
    {
        proposed.append(proposedName);
        if (fails)
            throw std::runtime_error("disk full");
        QString chosen = dir.filePath(proposedName);
        co_return chosen;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return QString(); }
};

// The order is day, month, year, the reverse of QDate's own. The hour of 10 is used when a test
// does not care about the time.
QDateTime day(int d, int m, int y, int hour = 10)
{
    return QDateTime(QDate(y, m, d), QTime(hour, 0));
}

// Names are read as UTF-8 because they hold letters such as "ë"; ids go through fromLatin1 and
// should stay ASCII.
Partner partner(const char* id, const char* name, PartnerKind kind, bool archived = false)
{
    Partner p;
    p.id = QString::fromLatin1(id);
    p.name = QString::fromUtf8(name);
    p.kind = kind;
    p.isArchived = archived;
    return p;
}

// Stock tracking is switched on for each item made here, so a negative stock counts as a shortage.
Item item(const char* id, const char* code, const char* name, double stock)
{
    Item i;
    i.id = QString::fromLatin1(id);
    i.code = QString::fromLatin1(code);
    i.name = QString::fromUtf8(name);
    i.stock = stock;
    i.tracksStock = true;
    return i;
}

// The number is the id in capitals, so "f-1" is shown as "F-1" while links still use the
// lower-case id. Invoices start as issued and without payments; a test adds those afterwards.
Invoice invoice(const char* id, InvoiceKind kind, const char* partnerId, const char* partnerName, QDateTime date,
                QList<InvoiceLine> lines)
{
    Invoice i;
    i.id = QString::fromLatin1(id);
    i.number = QString::fromLatin1(id).toUpper();
    i.kind = kind;
    i.partnerId = QString::fromLatin1(partnerId);
    i.partnerName = QString::fromUtf8(partnerName);
    i.date = date;
    i.status = InvoiceStatus::issued;
    i.lines = std::move(lines);
    return i;
}

// The zero VAT rate keeps net and gross equal, so expected totals are plain quantity times price.
// A null itemId makes a line that belongs to no item.
InvoiceLine line(const char* itemId, double quantity, double price)
{
    InvoiceLine l;
    if (itemId)
        l.itemId = QString::fromLatin1(itemId);
    l.description = QStringLiteral("Malli");
    l.quantity = quantity;
    l.unitPrice = price;
    l.vatRate = VatRate::zero;
    return l;
}

// Makes a balanced entry of two lines: the first account is debited and the second credited with
// the same amount.
JournalEntry numberedEntry(QDateTime date, const char* debit, const char* credit, double amount, int number)
{
    JournalEntry e;
    e.date = date;
    e.description = QStringLiteral("Regjistrim");
    e.number = number;
    e.lines = {{QString::fromLatin1(debit), amount, 0, {}, std::nullopt}, {QString::fromLatin1(credit), 0, amount, {}, std::nullopt}};
    return e;
}

// Has just the routes that the screen's rows lead to, with blank pages, since the tests look only
// at the resulting location. The invoice routes are children, so ":invoiceId" under "/sales"
// yields paths like "/sales/f-1".
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    const PageBuilder blank = [](const RouterState&) { return new QWidget; };
    config.routes.push_back(RouteNode::page(QStringLiteral("/kartelat"), QStringLiteral("cards"), blank));
    config.routes.push_back(RouteNode::page(QStringLiteral("/sales"), QStringLiteral("sales"), blank,
                                            {RouteNode::page(QStringLiteral(":invoiceId"), QStringLiteral("saleDetail"), blank)}));
    config.routes.push_back(RouteNode::page(QStringLiteral("/purchases"), QStringLiteral("purchases"), blank,
                                            {RouteNode::page(QStringLiteral(":invoiceId"), QStringLiteral("purchaseDetail"), blank)}));
    // A click that leads nowhere leaves the location at this path, which is how the tests
    // recognise it.
    config.initialLocation = QStringLiteral("/kartelat");
    return std::make_shared<GoRouter>(config);
}

struct PageSetup {
    // The clock reads 16:45 on 9 July 2025. It decides which year the default period covers and is
    // printed in the PDF footer.
    QDateTime now = day(9, 7, 2025, 16).addSecs(45 * 60);
    bool withCompany = true;
    QString language = QStringLiteral("en");
};

// Holds a shown cards screen together with its provider container, router and save dialog. Tests
// read the screen through the public members and act on it through the helpers, which find widgets
// by object name, so renaming a widget in the screen breaks them.
class CardsPage {
public:
    explicit CardsPage(std::optional<QString> tab = std::nullopt, std::optional<QString> id = std::nullopt, PageSetup setup = {})
    {
        Company company;
        company.id = QStringLiteral("c1");
        company.name = QStringLiteral("Alfa-Beta SH.P.K.");
        // Two names begin with "=" and "-", characters with which a spreadsheet may start a
        // formula; the export test depends on them. The archived partner is there to show that its
        // id cannot be opened as a card.
        const QList<Partner> partners {partner("P1", "Blerësi A", PartnerKind::customer),
                                       partner("P2", "=HYPERLINK(\"x\")", PartnerKind::customer),
                                       partner("P3", "-Ana", PartnerKind::supplier),
                                       partner("PX", "Arkivuar", PartnerKind::customer, true)};
        // Kafe stands at -2 and is the only shortage; Sheqer stands at 5.
        const QList<Item> items {item("I7", "SH1", "Sheqer", 5), item("I8", "KF", "Kafe", -2)};
        // Three at 10 make 30, of which 10 is paid on 20 June. On the partner card this one
        // invoice gives two movements, the sale and the payment.
        Invoice sold = invoice("f-1", InvoiceKind::sale, "P1", "Blerësi A", day(4, 6, 2025), {line("I7", 3, 10)});
        Payment paid;
        paid.date = day(20, 6, 2025);
        paid.amount = 10;
        paid.reference = QStringLiteral("TRF-88");
        sold.payments = {paid};
        // With the clock in 2025 the default period holds two sales, f-1 and f-2, and one
        // purchase, b-1. The sale f-3 is from 2024 and falls outside it.
        const QList<Invoice> invoices {
            sold,
            invoice("f-2", InvoiceKind::sale, "P2", "=HYPERLINK(\"x\")", day(5, 6, 2025), {line("I8", 2, 4)}),
            invoice("b-1", InvoiceKind::purchase, "P3", "-Ana", day(6, 6, 2025), {line(nullptr, 1, 5)}),
            invoice("f-3", InvoiceKind::sale, "P1", "Blerësi A", day(7, 6, 2024), {line("I7", 1, 10)}),
        };
        // Four accounts move in 2025. Account 5120 is not in the chart, which the search test
        // uses.
        const QList<JournalEntry> journal {numberedEntry(day(1, 3, 2025), "1200", "7000", 100, 1),
                                           numberedEntry(day(2, 3, 2025), "5120", "1100", 7, 2)};
        // The router must exist before the container, because an override below hands it over. The
        // save dialog already does, through its member initialiser.
        router = recordingRouter();
        container = std::make_unique<ProviderContainer>(std::vector<Override> {
            appL10nProvider.overrideWithValue(lookupAppL10n(setup.language)),
            merivane::testing::fixedClockAt(setup.now),
            selectedCompanyProvider.overrideWithValue(setup.withCompany ? std::optional<Company>(company) : std::nullopt),
            journalStreamProvider.overrideWithValue(journal),
            invoicesStreamProvider.overrideWithValue(invoices),
            partnersStreamProvider.overrideWithValue(partners),
            itemsStreamProvider.overrideWithValue(items),
            fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
            goRouterProvider.overrideWithValue(router),
        });
        page = std::make_unique<CardsScreen>(tab, id);
        // The container is attached before the page is built, so that the screen reads the
        // overridden values.
        setProviderContainer(page.get(), container.get());
        page->resize(1300, 900);
        page->show();
        page->buildNow();
        drainEvents();
    }
    // The page goes first because it was given a plain pointer to the container. The last drain
    // then handles leftover events while the router and the dialogs still exist.
    ~CardsPage()
    {
        page.reset();
        container.reset();
        drainEvents();
    }

    // Gives an empty text when no empty state is shown, so a comparison fails cleanly instead of
    // reading through a null pointer.
    QString emptyTitle() const
    {
        auto* empty = page->findChild<EmptyState*>("cardsEmpty");
        return empty ? empty->title() : QString();
    }
    // Reads the CSV button only and takes it as the sign for exporting in general.
    bool canExport() const { return page->findChild<QPushButton*>("exportCsv")->isEnabled(); }
    QComboBox* picker(const char* name) const { return page->findChild<QComboBox*>(name); }
    // Chooses an entry as a user would. setCurrentIndex does not emit activated, which Qt keeps
    // for user choices, so the signal is sent by hand. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    void pick(const char* name, const QString& label)
    {
        QComboBox* combo = picker(name);
        const int index = combo->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // Sends the click signal for the first cell of the row. Row numbers are those of the grid, so
    // on a card row 0 is the opening row.
    void tapRow(int row)
    {
        auto* grid = page->findChild<ReportGrid*>("cardGrid");
        ASSERT_NE(grid, nullptr);
        Q_EMIT grid->rowsView()->clicked(grid->model()->index(row, 0));
    }
    // Saves the current table and gives the file written.
    QString exportAs(DownloadKind kind)
    {
        // The export runs asynchronously, so the count of proposed names is noted first. Waiting
        // for it to grow keeps an earlier export's file from being taken for this one.
        const qsizetype before = dialogs->proposed.size();
        page->exportAs(kind);
        // Waits for the new proposal and for its file on disk. If the wait runs out, the empty
        // path tells the caller that nothing was saved.
        if (!runEventsUntil([&] { return dialogs->proposed.size() > before && QFile::exists(dialogs->dir.filePath(dialogs->proposed.last())); }))
            return {};
        drainEvents();
        return dialogs->dir.filePath(dialogs->proposed.last());
    }

    // Declared first and therefore destroyed last, after the page and the container that use it.
    std::shared_ptr<SaveInto> dialogs = std::make_shared<SaveInto>();
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<ProviderContainer> container;
    std::unique_ptr<CardsScreen> page;
};

// The rows of a file as another program reads them: cells as texts, one row per line.
QList<QStringList> readBack(const QString& python, const QString& path)
{
    // Opens CSV as UTF-8 with an optional byte order mark and semicolons between cells, and
    // anything else as a workbook with a sheet named "Raporti". Numeric cells are printed with %g,
    // so a stored 38.0 comes back as "38", while an amount stored as text would keep its own form.
    const char* script = R"(
import csv, json, sys, openpyxl
path = sys.argv[1]
if path.endswith('.csv'):
    with open(path, encoding='utf-8-sig', newline='') as f:
        rows = [row for row in csv.reader(f, delimiter=';')]
else:
    book = openpyxl.load_workbook(path)
    sheet = book['Raporti']
    text = lambda v: '' if v is None else ('%g' % v if isinstance(v, (int, float)) else str(v))
    rows = [[text(v) for v in r] for r in sheet.iter_rows(values_only=True)]
print(json.dumps(rows))
)";
    QProcess process;
    // Python puts the argument after the script into sys.argv[1], where the script looks for the
    // path.
    process.start(python, {"-c", QString::fromLatin1(script), path});
    // Waits up to a minute. If Python fails or prints nothing, the JSON is empty and so is the
    // result, and the callers' size checks report it.
    process.waitForFinished(60000);
    QList<QStringList> rows;
    const QByteArray out = process.readAllStandardOutput();
    for (const QJsonValue& row : QJsonDocument::fromJson(out).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

} // namespace

TEST(CardsScreen, StartsFromTheQuery)
{
    struct Case {
        const char* tab;
        const char* id;
        CardTab shown;
        const char* title; // the table's title, or the empty state's
    };
    // An unknown tab name falls back to the general ledger. An archived partner or an unknown id
    // is treated like no choice at all, so the tab stays but asks the user to choose.
    for (const Case& c : {
             Case {"item", "I7", CardTab::item, "Item card · Sheqer"},
             Case {"nope", nullptr, CardTab::generalLedger, "General ledger"},
             Case {"partner", "P1", CardTab::partner, "Customer financial card · Blerësi A"},
             Case {"partner", "PX", CardTab::partner, "Choose a customer or supplier"},
             Case {"item", "unknown", CardTab::item, "Choose an item"},
             Case {"account", nullptr, CardTab::account, "Choose an account"},
         }) {
        SCOPED_TRACE(c.tab + std::string(" ") + (c.id ? c.id : ""));
        CardsPage screen(QString::fromLatin1(c.tab), c.id ? std::optional<QString>(QString::fromLatin1(c.id)) : std::nullopt);
        EXPECT_EQ(screen.page->tab(), c.shown);
        EXPECT_EQ(screen.page->preset(), PeriodPreset::thisYear);
        // The title comes from the table if there is one and otherwise from the empty state, so
        // one expected text serves both kinds of case.
        const QString title = screen.page->table() ? screen.page->table()->title : screen.emptyTitle();
        EXPECT_EQ(title, QString::fromUtf8(c.title));
    }
}

// The eight tabs stay on one line at any width: narrower than they are, the line scrolls
// sideways and its last chip comes into view at the end.
TEST(CardsScreen, TheTabsAreOneLineThatScrollsSideways)
{
    CardsPage screen;
    for (const int width : {1300, 900, 500}) {
        SCOPED_TRACE(width);
        screen.page->resize(width, 900);
        drainEvents();
        const QList<QPushButton*> chips = screen.page->findChild<FilterChips*>("cardTabs")->findChildren<QPushButton*>();
        ASSERT_EQ(chips.size(), 8);
        for (QPushButton* chip : chips) {
            EXPECT_TRUE(chip->isVisible()) << chip->text().toStdString();
            // The same y for each chip means that none has wrapped.
            EXPECT_EQ(chip->y(), chips.first()->y()) << chip->text().toStdString() << " wrapped onto another line";
        }
        auto* strip = screen.page->findChild<QScrollArea*>("cardTabStrip");
        ASSERT_NE(strip, nullptr);
        QScrollBar* bar = strip->horizontalScrollBar();
        // Scrolls to the far end, where the last chip should be fully in view at any of the three
        // widths.
        bar->setValue(bar->maximum());
        drainEvents();
        QPushButton* last = screen.page->findChild<FilterChips*>("cardTabs")->chipFor("shortages");
        // The chip's rectangle is translated into viewport coordinates; its own position is
        // relative to its parent and would not show whether it is scrolled into view.
        const QRect shown(last->mapTo(strip->viewport(), QPoint(0, 0)), last->size());
        EXPECT_TRUE(strip->viewport()->rect().contains(shown)) << "the last tab scrolls into view whole";
        // A scroll range is demanded only where the chips need more room than the strip has; a
        // wide window may have none.
        if (strip->viewport()->width() < screen.page->findChild<FilterChips*>("cardTabs")->sizeHint().width()) {
            EXPECT_GT(bar->maximum(), 0);
        }
        // Makes sure that 500 really is too narrow. Otherwise the check above could be skipped at
        // each width and prove nothing.
        if (width == 500) {
            EXPECT_LT(strip->viewport()->width(), screen.page->findChild<FilterChips*>("cardTabs")->sizeHint().width());
        }
    }
}

TEST(CardsScreen, PresetsFollowTheDay)
{
    struct Case {
        QDate today;
        PeriodPreset preset;
        Period period;
    };
    // Presets cover whole calendar units and do not stop at today: 14 February gives 1 January to
    // 31 March, and 3 November gives a month that ends on the 30th.
    for (const Case& c : {
             Case {{2025, 2, 14}, PeriodPreset::thisQuarter, {{2025, 1, 1}, {2025, 3, 31}}},
             Case {{2025, 11, 3}, PeriodPreset::thisQuarter, {{2025, 10, 1}, {2025, 12, 31}}},
             Case {{2025, 11, 3}, PeriodPreset::thisMonth, {{2025, 11, 1}, {2025, 11, 30}}},
             Case {{2025, 11, 3}, PeriodPreset::lastYear, {{2024, 1, 1}, {2024, 12, 31}}},
         }) {
        PageSetup setup;
        // The clock is fixed when the page is made, so each case needs a page of its own.
        setup.now = QDateTime(c.today, QTime(9, 0));
        CardsPage screen({}, {}, setup);
        screen.page->selectPreset(c.preset);
        EXPECT_EQ(screen.page->period(), c.period) << c.today.toString().toStdString();
    }
}

TEST(CardsScreen, CustomChipAppearsAfterAPickAndRestoresIt)
{
    CardsPage screen;
    // Looks the chips up again on each call, so no pointer is kept across a rebuild of the row.
    auto presets = [&] { return screen.page->findChild<FilterChips*>("presets"); };
    EXPECT_EQ(presets()->chipFor("custom"), nullptr);
    const Period picked {{2025, 2, 3}, {2025, 4, 9}};
    screen.page->setCustomPeriod(picked);
    ASSERT_NE(presets()->chipFor("custom"), nullptr);
    EXPECT_EQ(screen.page->findChild<QLabel*>("periodText")->text(), "Period: 03.02.2025 – 09.04.2025");
    presets()->chipFor("year")->click();
    EXPECT_EQ(screen.page->period(), (Period {{2025, 1, 1}, {2025, 12, 31}}));
    // The picked dates outlive the switch to another preset: the chip brings back 3 February to 9
    // April without asking again.
    presets()->chipFor("custom")->click();
    EXPECT_EQ(screen.page->period(), picked);
}

TEST(CardsScreen, GeneralLedgerSearchKeepsCodesAndNames)
{
    CardsPage screen;
    // Reads the codes from the object names; 13 is the length of "accountBlock-". They are sorted
    // so that the order of the widgets does not matter.
    auto blocks = [&] {
        QStringList codes;
        for (QObject* child : screen.page->findChildren<QFrame*>()) {
            if (child->objectName().startsWith("accountBlock-"))
                codes.append(child->objectName().mid(13));
        }
        codes.sort();
        return codes;
    };
    EXPECT_EQ(blocks(), (QStringList {"1100", "1200", "5120", "7000"}));
    QTest::keyClicks(screen.page->findChild<QLineEdit*>("search"), "12");
    drainEvents();
    // "1200" by its code, "5120" (outside the chart, named by its code) by its name.
    EXPECT_EQ(blocks(), (QStringList {"1200", "5120"}));
    // Two accounts remain, each with an opening row and one movement.
    EXPECT_EQ(screen.page->table()->rows.size(), 4);
    // The keys are added to what is already typed, so the search is now "12zzz" and matches no
    // account.
    QTest::keyClicks(screen.page->findChild<QLineEdit*>("search"), "zzz");
    drainEvents();
    EXPECT_EQ(screen.emptyTitle(), "No movement in this period.");
    EXPECT_FALSE(screen.canExport());
}

TEST(CardsScreen, AccountWithoutMovementStillExports)
{
    CardsPage screen(QStringLiteral("account"));
    // No account is chosen yet, so there is nothing to export.
    EXPECT_FALSE(screen.canExport());
    screen.pick("accountPicker", QString::fromUtf8("1100 · ") + KosovoChart::byCode("1100")->name);
    EXPECT_EQ(screen.page->table()->rows.size(), 2); // opening and the payment of 7
    // The journal has no entry for 1300. The page shows the empty text, but the card still counts
    // as a table and can be exported, unlike a ledger search without a match.
    screen.pick("accountPicker", QString::fromUtf8("1300 · ") + KosovoChart::byCode("1300")->name);
    EXPECT_EQ(screen.emptyTitle(), "No movement in this period.");
    EXPECT_TRUE(screen.canExport());
    // The accounts the journal uses come first.
    EXPECT_TRUE(screen.picker("accountPicker")->itemText(0).startsWith("1100"));
}

TEST(CardsScreen, PartnerStaysTheFilterOfTheDetailTabs)
{
    CardsPage screen(QStringLiteral("partner"), QStringLiteral("P1"));
    ASSERT_TRUE(screen.page->table());
    EXPECT_EQ(screen.page->facts().last().label, "They owe us");
    // The partner picked on the card tab carries over as the filter here. Blerësi A has one sale
    // line in 2025; the one from 2024 is outside the period.
    screen.page->selectTab(CardTab::salesDetail);
    EXPECT_EQ(screen.picker("partnerPicker")->currentText(), "Blerësi A");
    EXPECT_EQ(screen.page->table()->rows.size(), 1);
    screen.pick("partnerPicker", "All");
    EXPECT_EQ(screen.page->table()->rows.size(), 2);
    // Partner is now "All", so the item filter works alone: only f-1 sells Sheqer this year.
    screen.pick("itemPicker", "SH1 · Sheqer");
    EXPECT_EQ(screen.page->table()->rows.size(), 1);
}

TEST(CardsScreen, RowsOpenTheirInvoiceOrItem)
{
    CardsPage screen(QStringLiteral("partner"), QStringLiteral("P1"));
    screen.tapRow(0); // the opening row opens nothing
    EXPECT_EQ(screen.router->location(), "/kartelat");
    // Row 2 is the payment, which opens the invoice it belongs to.
    screen.tapRow(2);
    EXPECT_EQ(screen.router->location(), "/sales/f-1");

    screen.page->selectTab(CardTab::shortages);
    // Kafe, at -2, is the only item that is short.
    ASSERT_EQ(screen.page->table()->rows.size(), 1);
    screen.tapRow(0);
    const QString itemCard = screen.router->location();
    // The query is checked piece by piece because the order of its parameters is not the point
    // here.
    EXPECT_TRUE(itemCard.startsWith("/kartelat?") && itemCard.contains("tab=item") && itemCard.contains("id=I8"))
        << itemCard.toStdString();

    // A page of its own brings a fresh router, so the location can only come from this click.
    CardsPage purchases(QStringLiteral("purchasesDetail"));
    purchases.tapRow(0);
    EXPECT_EQ(purchases.router->location(), "/purchases/b-1");
}

TEST(CardsScreen, EmptyStatesAndExportAvailability)
{
    CardsPage screen(QStringLiteral("shortages"));
    screen.page->selectPreset(PeriodPreset::lastYear);
    // The search leaves only Sheqer, which has stock, so the list of shortages is empty.
    QTest::keyClicks(screen.page->findChild<QLineEdit*>("search"), "sheqer");
    drainEvents();
    EXPECT_EQ(screen.emptyTitle(), "Every tracked item is covered: nothing sold beyond what the shelf held.");

    PageSetup noCompany;
    noCompany.withCompany = false;
    CardsPage without(QStringLiteral("partner"), QStringLiteral("P1"), noCompany);
    // The partner card is still shown, as its lists are overridden separately from the company.
    // Only the export is blocked.
    ASSERT_TRUE(without.page->table());
    EXPECT_FALSE(without.canExport());
}

TEST(CardsScreen, ExportsUnderTheCompanyNameAndTabAndPeriod)
{
    CardsPage screen(QStringLiteral("item"), QStringLiteral("I7"));
    screen.page->selectPreset(PeriodPreset::lastYear);
    // Each kind must really produce a file; the names are compared together afterwards, in the
    // order of the exports.
    for (const DownloadKind kind : {DownloadKind::csv, DownloadKind::xlsx, DownloadKind::pdf})
        EXPECT_FALSE(screen.exportAs(kind).isEmpty());
    EXPECT_EQ(screen.dialogs->proposed, (QStringList {"Alfa_Beta_SH_P_K_-item-20240101-20241231.csv",
                                                      "Alfa_Beta_SH_P_K_-item-20240101-20241231.xlsx",
                                                      "Alfa_Beta_SH_P_K_-item-20240101-20241231.pdf"}));
}

TEST(CardsScreen, AFailedSaveIsShown)
{
    CardsPage screen(QStringLiteral("partner"), QStringLiteral("P1"));
    screen.dialogs->fails = true;
    // Calls the page directly, since no file will appear and the helper would wait for one until
    // its time ran out.
    screen.page->exportAs(DownloadKind::csv);
    ASSERT_TRUE(runEventsUntil([&] { return !currentSnackBarText(screen.page.get()).isEmpty(); }));
    EXPECT_TRUE(currentSnackBarText(screen.page.get()).startsWith("The file could not be saved. "));
    // The text of the exception is passed on to the user after the fixed opening sentence.
    EXPECT_TRUE(currentSnackBarText(screen.page.get()).contains("disk full"));
}

// Partner names are outside input: a spreadsheet must not run them as formulas, while amounts stay numbers.
TEST(CardsScreen, FilesHoldTheGridRowsWithTextsNeutralised)
{
    const QString reader = pythonWith("openpyxl");
    if (reader.isEmpty())
        SKIP_WITHOUT_READER("python3 with openpyxl");
    CardsPage screen(QStringLiteral("salesDetail"));
    const QList<QStringList> csv = readBack(reader, screen.exportAs(DownloadKind::csv));
    ASSERT_EQ(csv.size(), 1 + 2 + 1); // labels, two lines, total
    EXPECT_EQ(csv[1][2], "Blerësi A");
    // An apostrophe is put in front of the name so that a spreadsheet reads it as text.
    EXPECT_EQ(csv[2][2], "'=HYPERLINK(\"x\")");
    // 3 × 10 + 2 × 4 = 38 without VAT, written in the CSV with a decimal comma and no apostrophe.
    EXPECT_EQ(csv[3][9], "38,00");

    const QList<QStringList> xlsx = readBack(reader, screen.exportAs(DownloadKind::xlsx));
    ASSERT_GE(xlsx.size(), 4);
    EXPECT_EQ(xlsx.last()[3], "Total");
    // Coming back as "38" and not "38,00" shows that the workbook holds a number.
    EXPECT_EQ(xlsx.last()[9], "38");

    screen.page->selectTab(CardTab::purchasesDetail);
    const QList<QStringList> purchases = readBack(reader, screen.exportAs(DownloadKind::csv));
    EXPECT_EQ(purchases[1][2], "'-Ana");

    screen.page->selectTab(CardTab::partner);
    screen.pick("partnerPicker", "-Ana");
    const QList<QStringList> card = readBack(reader, screen.exportAs(DownloadKind::csv));
    ASSERT_EQ(card.size(), 1 + 2 + 1); // labels, opening, the purchase, total
    // The balance begins with a minus just like the name "-Ana", but it is an amount and gets no
    // apostrophe. The unpaid purchase of 5 leaves -5 on its own row and in the total.
    EXPECT_EQ(card[2][10], "-5,00");
    EXPECT_EQ(card[3][10], "-5,00");
}

TEST(CardsScreen, GeneralLedgerPdfCarriesTheFooter)
{
    if (!merivane::test::PdfProbe::available())
        GTEST_SKIP() << merivane::test::PdfProbe::missingTools().toStdString();
    CardsPage screen;
    const QString path = screen.exportAs(DownloadKind::pdf);
    // If the export failed, the path is empty and opening it fails here, before the probe runs.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const merivane::test::PdfProbe probe(file.readAll());
    EXPECT_TRUE(probe.check().contains("No syntax or stream encoding errors")) << probe.check().toStdString();
    EXPECT_TRUE(probe.info().contains("Pages:"));
    const QString text = probe.text(0, 0, false);
    // The time is the page's fixed clock, so the footer is the same on each run.
    EXPECT_TRUE(text.contains("Merivane · generated 09.07.2025 16:45")) << text.toStdString();
    EXPECT_TRUE(text.contains("GENERAL LEDGER")) << text.toStdString();
    // The description of the journal entries shows that the movements themselves reached the PDF,
    // not just its title and footer.
    EXPECT_TRUE(text.contains("Regjistrim"));
}
