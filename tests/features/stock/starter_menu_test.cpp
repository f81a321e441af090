/*
 * Checks the ready-made menu of items for a company: which names it holds, how ids and codes are
 * numbered, and that prices are stored without VAT.
 */
#include "features/items/domain/starter_menu.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
QList<Item> menu()
{
    // The id maker receives the row index and puts it into the id, which lets the tests see which
    // row an item came from.
    return StarterMenu::items(QStringLiteral("c1"), [](int i) { return QStringLiteral("i-menu-%1").arg(i); });
}

// The pointer leads into the given list, so the list must outlive it. The tests keep the menu in a
// variable for that reason.
const Item* named(const QList<Item>& items, const QString& name)
{
    for (const Item& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}
} // namespace

TEST(StarterMenu, LeavesOutTheSeedsOwnNamesAndKeepsTheRowNumbers)
{
    const QList<Item> items = menu();
    ASSERT_EQ(items.size(), 52);
    EXPECT_EQ(items.first().name, QStringLiteral("Makiato e madhe"));
    // Index 2 goes with code M003, so codes count from one. Rows left out still use up their
    // numbers, which is why 52 items reach M065.
    EXPECT_EQ(items.first().id, QStringLiteral("i-menu-2"));
    EXPECT_EQ(items.first().code, QStringLiteral("M003"));
    EXPECT_EQ(items.last().name, QStringLiteral("Cheesecake"));
    EXPECT_EQ(items.last().code, QStringLiteral("M065"));
    EXPECT_EQ(named(items, "Espresso"), nullptr);
    EXPECT_EQ(named(items, "Birra e vendit 0,5 L"), nullptr);
    EXPECT_NE(named(items, "Trileçe"), nullptr);
    for (const Item& item : items) {
        EXPECT_EQ(item.companyId, QStringLiteral("c1"));
        EXPECT_EQ(item.unit, QStringLiteral("copë"));
        EXPECT_EQ(item.vatRate, VatRate::standard);
        EXPECT_FALSE(item.isService || item.tracksStock);
        EXPECT_FALSE(item.station.isEmpty());
    }
}

TEST(StarterMenu, SalePricesAreNetOfVatToFourDecimals)
{
    const QList<Item> items = menu();
    struct Case {
        const char* name;
        double net;
    };
    // Each value is a round price divided by 1.18: 1.30 gives 1.101694..., stored as 1.1017, and
    // 3.00 gives 2.5424. The narrow tolerance below would reject an unrounded quotient.
    for (const Case& c : {Case {"Makiato e madhe", 1.1017}, Case {"Cheesecake", 2.5424}, Case {"Ujë mineral", 0.8475},
                          Case {"Kafe e tretshme", 1.2712}, Case {"Pjatë e përzier", 10.1695}, Case {"Tonik", 1.2712}}) {
        SCOPED_TRACE(c.name);
        const Item* item = named(items, QString::fromUtf8(c.name));
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->salePrice, c.net, 1e-9);
    }
    EXPECT_NEAR(named(items, "Kroasan")->salePrice, 1.0169, 1e-9);
}
