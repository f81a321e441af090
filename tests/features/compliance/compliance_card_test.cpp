/*
 * Shows ComplianceCard in a test window whose data, language, clock and router are fixed, and
 * reads the result back from its labels and from the router's location. CardPage does the set-up:
 * a test gives it a company and some books, the card works out its findings, and heading, chips
 * and rows are compared. The last tests need no window; they call the text, legal reference and
 * route functions for the issue kinds directly.
 */
#include "features/compliance/presentation/compliance_card.h"
#include "features/compliance/presentation/compliance_texts.h"

#include "core/widgets/app_card.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/assets/data/assets_repositories.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/data/partner_repositories.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/test_support.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

// Has its id numbers filled in, so the company itself adds no finding and the counts in the tests
// come only from the books passed with it.
Company checkedCompany()
{
    Company company;
    company.id = "c1";
    company.nui = "811111111";
    company.fiscalNumber = "600000001";
    company.vatNumber = "330000001";
    company.taxRegime = TaxRegime::real;
    return company;
}

// The difference goes on the debit side: 2.50 gives a debit of 102.50 against a credit of 100.00.
// An entry made this way yields one finding of error severity.
JournalEntry entryOffBy(const QString& description, double difference)
{
    JournalEntry entry;
    entry.description = description;
    entry.lines = {JournalLine {"5300", 100.00 + difference, 0, {}, {}}, JournalLine {"2000", 0, 100.00, {}, {}}};
    return entry;
}

// An asset bought long ago with no month posted: one depreciation note.
FixedAsset assetBehind()
{
    // No posted month is set, so with the window's clock at 10 March 2026 the months since January
    // 2025 are open.
    FixedAsset asset;
    asset.cost = 1000;
    asset.purchaseDate = QDate(2025, 1, 1);
    return asset;
}

// Every route with a full path, each page a bare label: taps are read from the location.
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/");
    // The home page is added by hand and the loop skips "/", so that path is not registered twice.
    // Routes whose path does not start with a slash are left out as well.
    config.routes.push_back(RouteNode::page("/", "home", [](const RouterState&) { return new QLabel; }));
    for (const AppRoute route : allAppRoutes())
        if (pathOf(route).startsWith('/') && pathOf(route) != "/")
            config.routes.push_back(RouteNode::page(pathOf(route), toName(route), [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

// The router exists before the constructor body runs, and that same object is handed to
// goRouterProvider. A test can therefore tap a row and then ask router for the location it led to.
struct CardPage {
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::unique_ptr<PageWindow> page;
    ComplianceCard* card = nullptr;

    CardPage(std::optional<Company> company, QList<JournalEntry> journal, int limit = 6, QList<FixedAsset> assets = {},
             QList<Invoice> invoices = {}, const char* language = "en")
    {
        // The streams are replaced by plain values, so the card needs no backend. Partners, rents,
        // agreements, employees, payslips and rentals are empty in each test that uses this page.
        std::vector<Override> overrides {selectedCompanyProvider.overrideWithValue(company),
                                         journalStreamProvider.overrideWithValue(journal),
                                         assetsStreamProvider.overrideWithValue(assets),
                                         invoicesStreamProvider.overrideWithValue(invoices),
                                         partnersStreamProvider.overrideWithValue({}),
                                         rentsStreamProvider.overrideWithValue({}),
                                         taxAgreementsStreamProvider.overrideWithValue({}),
                                         employeesStreamProvider.overrideWithValue({}),
                                         payslipsStreamProvider.overrideWithValue({}),
                                         rentalsStreamProvider.overrideWithValue({}),
                                         appL10nProvider.overrideWithValue(lookupAppL10n(QString::fromLatin1(language))),
                                         goRouterProvider.overrideWithValue(router)};
        // The dated fixtures are chosen against this moment: a batch that expired on 1 January
        // 2026 is past, and a sale of 2 March is not in the future.
        page = std::make_unique<PageWindow>(std::nullopt, QDateTime(QDate(2026, 3, 10), QTime(10, 0)), 900, overrides);
        card = page->show(new ComplianceCard(limit));
        // Pending events have to run first, so that the labels are read after the card has
        // settled.
        drainEvents();
    }
    QString heading() const { return card->findChild<QLabel*>("sectionTitle")->text(); }
    // Lists the chips in the order errors, warnings, notes and passes over those that do not
    // exist. A severity without findings thus shows up as a missing entry, not as a zero.
    QStringList chips() const
    {
        QStringList labels;
        for (const char* name : {"errorsChip", "warningsChip", "notesChip"})
            if (const auto* chip = card->findChild<QLabel*>(name))
                labels.append(chip->text());
        return labels;
    }
    // Looks rows up by object name, so the card that says there is nothing to flag is not counted
    // as a finding.
    QList<AppCard*> rows() const { return card->findChildren<AppCard*>("finding"); }
};

} // namespace

TEST(ComplianceCard, HeadingCountsEveryFindingWithAChipPerSeverity)
{
    // Without findings the heading has no number, there are no chips, and a message takes the
    // place of the rows.
    CardPage clean(checkedCompany(), {});
    EXPECT_EQ(clean.heading(), "Checks");
    EXPECT_TRUE(clean.chips().isEmpty());
    EXPECT_TRUE(clean.rows().isEmpty());
    ASSERT_NE(clean.card->findChild<AppCard*>("nothingToFlag"), nullptr);
    EXPECT_EQ(clean.card->findChild<AppCard*>("nothingToFlag")->findChild<QLabel*>("message")->text(),
              "Nothing to flag. The books pass every check in the rule book.");

    // One error and one note. The heading counts both and calls them warnings whatever their
    // severity, yet there is no warnings chip, because neither finding has that severity.
    CardPage mixed(checkedCompany(), {entryOffBy("Qira korrik", 2.50)}, 6, {assetBehind()});
    EXPECT_EQ(mixed.heading(), u("Checks · 2 warnings"));
    EXPECT_EQ(mixed.chips(), (QStringList {"1 errors", "1 notes"}));
    ASSERT_EQ(mixed.rows().size(), 2);
    // The error comes before the note. The amount has a decimal comma and a non-breaking space
    // before the euro sign, so an ordinary space in the expected text would not match.
    EXPECT_EQ(mixed.rows()[0]->findChild<QLabel*>("message")->text(), u("Journal entry \"Qira korrik\" is off by 2,50\u00a0€."));
    EXPECT_EQ(mixed.rows()[0]->findChild<QLabel*>("legalReference")->text(), u("Ligji 06/L-032 për brassovelind: çdo regjistrim balancohet"));
    EXPECT_EQ(mixed.card->findChild<AppCard*>("nothingToFlag"), nullptr);
}

TEST(ComplianceCard, ListsFindingsUpToItsLimit)
{
    QList<JournalEntry> journal;
    // Entry number i is off by i euros, which gives eight separate errors.
    for (int i = 1; i <= 8; ++i)
        journal.append(entryOffBy(QStringLiteral("Entry %1").arg(i), i));
    struct Case {
        int limit;
        qsizetype rows;
    };
    // The limit cuts only the rows: with 6 there are six, with 60 all eight, while heading and
    // chip say 8 both times.
    for (const Case& c : {Case {6, 6}, Case {60, 8}}) {
        SCOPED_TRACE(c.limit);
        CardPage page(checkedCompany(), journal, c.limit);
        EXPECT_EQ(page.heading(), u("Checks · 8 warnings"));
        EXPECT_EQ(page.chips(), QStringList {"8 errors"});
        EXPECT_EQ(page.rows().size(), c.rows);
    }
}

TEST(ComplianceCard, SerbianHeadingCountsOneAndMany)
{
    struct Case {
        int findings;
        const char* heading;
    };
    // The noun follows the last digits, not just the number one: 21 takes the same form as 1,
    // while 3 and 25 take the other.
    for (const Case& c : {Case {1, "Provere · 1 upozorenje"}, Case {3, "Provere · 3 upozorenja"}, Case {21, "Provere · 21 upozorenje"}, Case {25, "Provere · 25 upozorenja"}}) {
        SCOPED_TRACE(c.findings);
        QList<JournalEntry> journal;
        for (int i = 0; i < c.findings; ++i)
            journal.append(entryOffBy("E", 1));
        CardPage page(checkedCompany(), journal, 6, {}, {}, "sr");
        EXPECT_EQ(page.heading(), u(c.heading));
    }
}

TEST(ComplianceCard, TapGoesToThePageWhereTheFindingIsPutRight)
{
    struct Case {
        const char* name;
        QList<JournalEntry> journal;
        QList<Invoice> invoices;
        Company company;
        QString location;
    };
    // The cash payment of 450.00 is above the limit of 300, and a sale that names no partner is
    // still held to it. It has no number gap either, being the only sale.
    Invoice sale;
    sale.number = "S-1";
    sale.status = InvoiceStatus::issued;
    sale.date = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    sale.payments = {Payment {"p", {}, 450.00, "cash", std::nullopt, {}}};
    // A purchase with one line that expired before the window's clock. It is paired with a
    // pharmacy below, since the batch check is about that sector's stock.
    Invoice expiredBatch;
    expiredBatch.kind = InvoiceKind::purchase;
    expiredBatch.status = InvoiceStatus::issued;
    expiredBatch.date = sale.date;
    InvoiceLine line;
    line.expiryDate = QDate(2026, 1, 1);
    expiredBatch.lines = {line};
    Company pharmacy = checkedCompany();
    pharmacy.sector = "pharmacy";
    for (const Case& c : {Case {"a cash sale leads to the purchases", {}, {sale}, checkedCompany(), "/purchases"},
                          Case {"an expired batch leads to the company dashboard", {}, {expiredBatch}, pharmacy, "/klienti"},
                          Case {"an unbalanced entry leads to the ledger", {entryOffBy("E", 1)}, {}, checkedCompany(), "/ledger"}}) {
        SCOPED_TRACE(c.name);
        CardPage page(c.company, c.journal, 6, {}, c.invoices);
        // Exactly one finding is needed: the tap goes to the first row, and indexing an empty list
        // would crash the test instead of failing it.
        ASSERT_EQ(page.rows().size(), 1);
        QTest::mouseClick(page.rows()[0], Qt::LeftButton, {}, page.rows()[0]->rect().center());
        drainEvents();
        EXPECT_EQ(page.router->location(), c.location);
    }
}

TEST(ComplianceCard, TakesNoSpaceWithoutASelectedCompany)
{
    // The journal holds an entry that would be flagged, so the empty result comes from the missing
    // company and not from clean books.
    CardPage page(std::nullopt, {entryOffBy("E", 1)});
    EXPECT_FALSE(page.card->isVisible());
    EXPECT_TRUE(page.card->findings().isEmpty());
}

TEST(ComplianceTexts, DepreciationCountsInSerbian)
{
    const auto sr = lookupAppL10n("sr");
    struct Case {
        qint64 count;
        const char* text;
    };
    // Serbian has three forms. Numbers ending in 1 aside, endings 2 to 4 take "sredstva imaju",
    // except 12 to 14, which join the rest in "sredstava ima". So 23 and 122 go with 3, but 112
    // goes with 12.
    for (const Case& c : {Case {1, "1 sredstvo ima"}, Case {3, "3 sredstva imaju"}, Case {4, "4 sredstva imaju"}, Case {23, "23 sredstva imaju"},
                          Case {5, "5 sredstava ima"}, Case {11, "11 sredstava ima"}, Case {12, "12 sredstava ima"},
                          Case {14, "14 sredstava ima"}, Case {112, "112 sredstava ima"}, Case {122, "122 sredstva imaju"}}) {
        SCOPED_TRACE(c.count);
        const ComplianceIssue issue {IssueKind::depreciationPending, IssueSeverity::info, "", std::nullopt, c.count};
        EXPECT_EQ(issueText(*sr, issue), u(c.text) + " neproknjižene mesece amortizacije.");
    }
    const ComplianceIssue one {IssueKind::depreciationPending, IssueSeverity::info, "", std::nullopt, 1};
    EXPECT_EQ(issueText(*lookupAppL10n("en"), one), "1 asset has months of depreciation not yet posted.");
}

TEST(ComplianceTexts, FillsRefAmountAndCountAsTheyStand)
{
    const auto en = lookupAppL10n("en");
    struct Case {
        const char* name;
        ComplianceIssue issue;
        const char* text;
    };
    // The ref is free text and may itself look like a placeholder. Were the values filled in one
    // after another, "{amount}" inside the ref would be replaced by 5.0; it has to come out as it
    // went in.
    const QList<Case> cases {
        {"an absent amount shows as zero", {IssueKind::vatOnUnregistered, IssueSeverity::error, "S-1", std::nullopt, 0},
         "Invoice S-1 charges 0,00\u00a0€ VAT, but the company is not VAT-registered."},
        {"a ref holding placeholders", {IssueKind::invoiceInFuture, IssueSeverity::warning, "%1 {amount}", 5.0, 0},
         "Invoice %1 {amount} is dated in the future."},
        {"a count", {IssueKind::expiredBatch, IssueSeverity::warning, "", std::nullopt, 3},
         "3 batches are past their expiry date: withdraw them from the shelf and record their destruction."},
        {"the cash rule names 300", {IssueKind::cashOver500, IssueSeverity::warning, "F-1 · Alba", 1234.5, 0},
         "F-1 · Alba: 1.234,50\u00a0€ paid in cash. Payments between businesses above 300 € go through a bank or electronically "
         "(Law 08/L-257, art. 6.9); otherwise the expense is not recognised."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(issueText(*en, c.issue), u(c.text));
    }
}

TEST(ComplianceTexts, EveryKindHasAMessageInEachLanguageALegalReferenceAndAPage)
{
    // Ref, amount and count are the same for each kind, so two messages can differ only by kind or
    // language. A text used twice would make the set smaller than 72.
    QSet<QString> messages;
    for (const IssueKind kind : allIssueKinds()) {
        SCOPED_TRACE(int(kind));
        for (const char* language : {"sq", "en", "sr"}) {
            const QString text = issueText(*lookupAppL10n(language), ComplianceIssue {kind, IssueSeverity::warning, "R", 1.0, 2});
            EXPECT_FALSE(text.isEmpty());
            messages.insert(text);
        }
        EXPECT_TRUE(legalReferenceOf(kind).startsWith("Ligji") || legalReferenceOf(kind).startsWith("UA")
                    || legalReferenceOf(kind).startsWith("Vendimi"));
        // The page must have a full path, as the card goes there with nothing but the route.
        EXPECT_TRUE(pathOf(fixRouteOf(kind)).startsWith('/'));
    }
    // A new kind means raising this number and the one below, and giving it a text in all three
    // languages.
    EXPECT_EQ(allIssueKinds().size(), 24);
    EXPECT_EQ(messages.size(), 24 * 3); // no kind borrows another's text
    EXPECT_EQ(fixRouteOf(IssueKind::presumptiveCorporation), AppRoute::client);
    EXPECT_EQ(fixRouteOf(IssueKind::expiredBatch), AppRoute::client);
    EXPECT_EQ(fixRouteOf(IssueKind::cashOver500), AppRoute::purchases);
}
