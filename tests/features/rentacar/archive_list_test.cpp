/*
 * Checks the list of sold cars: an empty state until a disposed asset is stored, then one card per
 * car with price, result and facts. The list reads from the store behind RentWindow, so the test
 * stores cars built by sold() and waits for the cards to appear. labels() then collects their
 * texts for comparison.
 */
#include "core/widgets/empty_state.h"
#include "features/rentacar/presentation/archive_list.h"
#include "rent_fixture.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::test;

namespace {

// price and soldOn may be empty, as for a car whose sale was recorded without a date.
FixedAsset sold(const char* id, double cost, double accumulated, std::optional<double> price, std::optional<QDate> soldOn)
{
    FixedAsset car = rentCar(id);
    car.cost = cost;
    car.accumulated = accumulated;
    car.isDisposed = true;
    car.soldPrice = price;
    car.soldOn = soldOn;
    car.soldTo = QStringLiteral("Auto Shala");
    return car;
}

// Texts come in the order of the widget tree, which here is the order of the cards. No-break
// spaces become plain ones so the expected strings can be typed normally.
QStringList labels(QWidget* list, const char* name)
{
    QStringList texts;
    for (QLabel* label : list->findChildren<QLabel*>(QString::fromLatin1(name)))
        texts << label->text().replace(QChar(0xa0), QLatin1Char(' '));
    return texts;
}

} // namespace

TEST(ArchiveList, ShowsEachSoldCarWithItsResultInGoldOrInTheErrorColour)
{
    Company company = rentCompany();
    // Makes the result count the price without its 18 % VAT: 11.800 / 1,18 is 10.000, and 10.000 /
    // 1,18 is 8.474,58, which less 12.000 gives -3.525,42.
    company.isVatRegistered = true;
    RentWindow w(company);
    auto* list = new ArchiveList(&w.window);
    w.window.layout()->addWidget(list);
    list->buildNow();
    merivane::testing::drainEvents();
    ASSERT_TRUE(list->findChild<EmptyState*>(QStringLiteral("archiveEmpty")));
    EXPECT_EQ(list->findChild<EmptyState*>()->title(), QStringLiteral("Nothing sold yet"));

    w.store(sold("car-1", 18000, 8000, 11800, QDate(2026, 3, 3)));
    w.store(sold("car-2", 20000, 8000, 10000, std::nullopt));
    ASSERT_TRUE(merivane::testing::runEventsUntil([&] { return list->findChildren<QWidget*>(QStringLiteral("archiveCard")).size() == 2; }));
    EXPECT_FALSE(list->findChild<EmptyState*>(QStringLiteral("archiveEmpty")));
    EXPECT_EQ(labels(list, "archivePrice"), (QStringList{"11.800,00 €", "10.000,00 €"}));
    // VAT-registered: 10.000 of revenue against 10.000 of book value, and 8.474,58 against 12.000.
    EXPECT_EQ(labels(list, "archiveResult"), (QStringList{"Result of the sale +0,00 €", "Result of the sale -3.525,42 €"}));
    const QList<QLabel*> results = list->findChildren<QLabel*>(QStringLiteral("archiveResult"));
    // A result of exactly zero counts as a gain and gets the gold colour.
    EXPECT_TRUE(results[0]->property("gain").toBool());
    EXPECT_TRUE(results[0]->styleSheet().contains(QStringLiteral("#e6b422")));
    EXPECT_FALSE(results[1]->property("gain").toBool());
    const QStringList facts = labels(list, "archiveFacts");
    EXPECT_EQ(facts[0], QStringLiteral("Sold 03.03.2026 to Auto Shala · Purchase date 01.03.2024 · Cost 18.000,00 € · Accumulated "
                                       "8.000,00 € · Book value 10.000,00 € · 0 days · Earned 0,00 €"));
    EXPECT_FALSE(facts[1].startsWith(QStringLiteral("Sold"))) << "no sale date, no sale fact";
}
