/*
 * Checks the card that lists purchased lots close to their expiry date. The fixture opens the card
 * in a window with its own provider container and a clock fixed at 1 June 2026; the tests then
 * store purchases through the repository and wait until the card has picked them up. Lots are
 * built from a number of days relative to that date, so the expected texts stay the same on
 * whatever day the tests run. A tick is stored in the preferences under a key made of invoice and
 * line id, and the tests look for rows by the same key.
 */
#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_service.h"
#include "core/widgets/app_pill.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/stock/presentation/expiry_card.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

const QDate today(2026, 6, 1);

// daysLeft counts from today: 0 expires today and a negative number has already expired. Without a
// batch the row's detail line starts directly with the quantity.
InvoiceLine lot(const QString& id, int daysLeft, double quantity = 4, const char* batch = "")
{
    InvoiceLine line;
    line.id = id;
    line.description = QStringLiteral("Amoxicillin ") + id;
    line.quantity = quantity;
    line.unit = QStringLiteral("kuti");
    line.batch = QString::fromUtf8(batch);
    line.expiryDate = today.addDays(daysLeft);
    return line;
}

// The id turns up again in several places: "p1" gives the number F-p1, the first half of the lot
// key p1:l1 and the location /blerjet/p1. The company is the one that open() selects by default.
Invoice purchaseOf(const char* id, QList<InvoiceLine> lines)
{
    Invoice invoice;
    invoice.id = id;
    invoice.companyId = "c1";
    invoice.kind = InvoiceKind::purchase;
    invoice.status = InvoiceStatus::issued;
    invoice.number = QStringLiteral("F-") + QString::fromLatin1(id);
    invoice.partnerName = QStringLiteral("Pharma Import");
    invoice.lines = std::move(lines);
    return invoice;
}

// The card in a window under its own container: demo backend, company "c1" (or none), 1 June 2026,
// Albanian texts, preferences in a temporary folder and a router that records where a tap went.
class ExpiryCardTest : public ::testing::Test {
protected:
    // Must run first in each test, since the other helpers use the container, the window and the
    // card made here.
    void open(std::optional<QString> company = QStringLiteral("c1"))
    {
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/");
        config.routes = {RouteNode::page(QStringLiteral("/"), QStringLiteral("home"), [](const RouterState&) { return new QLabel("home"); }),
                         RouteNode::page(QStringLiteral("/blerjet/:invoiceId"), QStringLiteral("purchaseDetail"),
                                         [](const RouterState&) { return new QLabel("purchase"); })};
        router = std::make_shared<GoRouter>(config);
        container = std::make_unique<ProviderContainer>(std::vector<Override> {
            backendProvider.overrideWithValue(Backend::local), selectedCompanyAt(company),
            fixedClockAt(QDateTime(today, QTime(9, 30))), appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("sq"))),
            sharedPreferencesProvider.overrideWithValue(prefs.store()), goRouterProvider.overrideWithValue(router)});
        window = std::make_unique<QWidget>();
        // The window gets its container before a card is put inside, so it is in place when the
        // card builds itself.
        setProviderContainer(window.get(), container.get());
        // A layout created with the window as parent installs itself there and belongs to it;
        // showCard relies on finding it.
        new QVBoxLayout(window.get());
        window->resize(900, 1200);
        card = showCard();
    }
    // Separate from open() so that a test can put a second card over the same container and
    // preferences, as if the page were opened again. The layout hands the card to the window,
    // which then owns it.
    ExpiryCard* showCard()
    {
        auto* shown = new ExpiryCard;
        window->layout()->addWidget(shown);
        window->show();
        shown->buildNow();
        drainEvents();
        return shown;
    }
    // The card is not told about the purchase. The tests store it after the card is open and wait,
    // which shows that the card follows the repository by itself.
    void store(const Invoice& invoice) { await(container->read(invoicesRepositoryProvider)->upsert(invoice)); }
    // Counts only rows that are not hidden within the window, in the order in which they are
    // found. Without an argument it looks at the current card.
    QList<QWidget*> rows(ExpiryCard* of = nullptr) const
    {
        QList<QWidget*> found;
        for (QWidget* row : (of ? of : card)->findChildren<QWidget*>(QStringLiteral("expiryRow")))
            if (row->isVisibleTo(window.get()))
                found.append(row);
        return found;
    }
    // An empty text means that the card has no title at all, which is what is expected without a
    // company.
    QString heading() const
    {
        auto* title = card->findChild<QLabel*>(QStringLiteral("sectionTitle"));
        return title ? title->text() : QString();
    }
    QWidget* rowOf(const QString& key) const
    {
        for (QWidget* row : rows())
            if (row->property("lotKey").toString() == key)
                return row;
        return nullptr;
    }

    // Members are destroyed from the last to the first: the window goes with its card before the
    // container, and the container before the router and the preferences it was given.
    TemporaryPreferences prefs;
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<ProviderContainer> container;
    std::unique_ptr<QWidget> window;
    ExpiryCard* card = nullptr;
};

} // namespace

TEST_F(ExpiryCardTest, ATickedLotLeavesTheListUntilCheckedLotsAreShown)
{
    open();
    store(purchaseOf("p1", {lot("l1", 10)}));
    ASSERT_TRUE(runEventsUntil([&] { return rows().size() == 1; }));
    EXPECT_EQ(heading(), u("Barna që skadojnë · 1"));
    // With nothing ticked there is nothing to switch to, so the button is missing.
    EXPECT_FALSE(card->findChild<QPushButton*>(QStringLiteral("showChecked")));

    QTest::mouseClick(rows().first()->findChild<QCheckBox*>(QStringLiteral("tick")), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return rows().isEmpty(); }));
    EXPECT_EQ(heading(), u("Barna që skadojnë"));
    auto* none = card->findChild<QWidget*>(QStringLiteral("noExpiring"));
    ASSERT_TRUE(none && none->isVisibleTo(window.get()));
    EXPECT_EQ(none->findChild<QLabel*>(QStringLiteral("noExpiringText"))->text(), u("Asnjë lot nuk skadon në 90 ditët e ardhshme."));
    // The stored key joins invoice and line id, so equal line ids on two purchases stay apart.
    EXPECT_EQ(container->read(preferencesServiceProvider)->readExpiryChecked("c1"), (QSet<QString> {"p1:l1"}));

    auto* flip = card->findChild<QPushButton*>(QStringLiteral("showChecked"));
    ASSERT_TRUE(flip);
    EXPECT_EQ(flip->text(), u("Shfaq të kontrolluarat"));
    QTest::mouseClick(flip, Qt::LeftButton);
    // The ticked lot comes back as a row, now checked and struck through, instead of being lost.
    ASSERT_TRUE(runEventsUntil([&] { return rows().size() == 1; }));
    EXPECT_TRUE(card->showsChecked());
    EXPECT_TRUE(rows().first()->findChild<QCheckBox*>(QStringLiteral("tick"))->isChecked());
    EXPECT_TRUE(rows().first()->findChild<QLabel*>(QStringLiteral("description"))->styleSheet().contains("line-through"));
    EXPECT_EQ(card->findChild<QPushButton*>(QStringLiteral("showChecked"))->text(), u("U kontrollua"));

    // The tick is kept on this computer: a new card lists nothing unchecked.
    delete card;
    card = showCard();
    // Waiting for the button proves that the new card has read its data; an empty list alone would
    // also be true before that.
    ASSERT_TRUE(runEventsUntil([&] { return card->findChild<QPushButton*>(QStringLiteral("showChecked")) != nullptr; }));
    EXPECT_TRUE(rows().isEmpty());

    // Unticking brings the lot back.
    QTest::mouseClick(card->findChild<QPushButton*>(QStringLiteral("showChecked")), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return rows().size() == 1; }));
    QTest::mouseClick(rows().first()->findChild<QCheckBox*>(QStringLiteral("tick")), Qt::LeftButton);
    // The number of rows is 1 before and after this click, so the heading is what shows that the
    // change has arrived.
    ASSERT_TRUE(runEventsUntil([&] { return heading() == u("Barna që skadojnë · 1"); }));
    EXPECT_TRUE(container->read(preferencesServiceProvider)->readExpiryChecked("c1").isEmpty());
}

TEST_F(ExpiryCardTest, CountsEveryUncheckedLotAndListsThirty)
{
    open();
    QList<InvoiceLine> lines;
    // The lots have 0 to 36 days left, all within the 90 days, so only the limit on rows can leave
    // some out.
    for (int i = 0; i < 37; ++i)
        lines.append(lot(QStringLiteral("l%1").arg(i), i));
    store(purchaseOf("p1", lines));
    // The list stops at 30 while the heading goes on counting, so the seven lots left out are not
    // hidden from the user.
    ASSERT_TRUE(runEventsUntil([&] { return rows().size() == 30; }));
    EXPECT_EQ(heading(), u("Barna që skadojnë · 37"));
    EXPECT_EQ(rows().first()->property("lotKey").toString(), "p1:l0") << "soonest first";
}

TEST_F(ExpiryCardTest, RowsTellTheLotAndHowSoonItExpires)
{
    open();
    // The days sit on the edges between the tones: below 0 is danger, 0 and 30 are warning, and 31
    // is the first neutral one.
    store(purchaseOf("p1", {lot("expired", -45, 1.25, "A12"), lot("today", 0), lot("month", 30), lot("later", 31)}));
    ASSERT_TRUE(runEventsUntil([&] { return rows().size() == 4; }));
    struct Case {
        const char* key;
        const char* pill;
        PillTone tone;
        const char* detail;
    };
    const Case cases[] = {
        {"p1:expired", "ka skaduar para 45 ditësh", PillTone::danger, "Lot A12 · 1,25 kuti · F-p1 · Pharma Import"},
        {"p1:today", "skadon sot", PillTone::warning, "4 kuti · F-p1 · Pharma Import"},
        {"p1:month", "skadon pas 30 ditësh", PillTone::warning, "4 kuti · F-p1 · Pharma Import"},
        {"p1:later", "skadon pas 31 ditësh", PillTone::neutral, "4 kuti · F-p1 · Pharma Import"},
    };
    // The cases stand in the expected order of the rows, so one index serves both and the order is
    // checked along the way.
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        QWidget* row = rows().at(i);
        EXPECT_EQ(row->property("lotKey").toString(), c.key) << "in the order of the days left";
        auto* pill = row->findChild<AppPill*>(QStringLiteral("daysPill"));
        EXPECT_EQ(pill->label(), u(c.pill));
        EXPECT_EQ(pill->tone(), c.tone);
        EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("detail"))->text(), u(c.detail));
    }
    // 45 days before 1 June 2026: 31 lead back to 1 May, and 14 more to 17 April.
    EXPECT_EQ(rows().first()->findChild<QLabel*>(QStringLiteral("expiryDate"))->text(), "17.04.2026");

    // A click on the row itself, not on its checkbox, opens the purchase: from the lot p1:today
    // the router goes to the invoice p1.
    QTest::mouseClick(rowOf("p1:today"), Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(router->location(), "/blerjet/p1");
}

TEST_F(ExpiryCardTest, ShowsNothingWithoutACompany)
{
    open(std::nullopt);
    // The same lot gives a row when "c1" is selected, so an empty card here comes from the missing
    // company and not from missing data.
    store(purchaseOf("p1", {lot("l1", 10)}));
    // Nothing is expected to appear, so there is no condition to wait for; the pending events are
    // run to give a wrong row the chance to show.
    drainEvents();
    EXPECT_TRUE(heading().isEmpty());
    EXPECT_TRUE(rows().isEmpty());
}
