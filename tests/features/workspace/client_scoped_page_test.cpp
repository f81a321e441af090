/*
 * Checks how a page that works on one client gets that client: first the search behind the
 * chooser, then the page wrapper that shows the chooser, swaps in the inner page once a client is
 * picked, and goes back on request. The search is tested as a plain function over a list. The page
 * is driven with real key and mouse events in a window whose providers are overridden, and its
 * choice is read back from the selected company provider.
 */
#include "core/preferences/preferences_providers.h"
#include "features/ledger/page_fixture.h"
#include "features/workspace/presentation/client_scoped_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {
Company clientNamed(const char* id, const char* name, const char* nui)
{
    Company company;
    company.id = QString::fromLatin1(id);
    company.name = QString::fromUtf8(name);
    company.nui = QString::fromLatin1(nui);
    return company;
}

QStringList idsOf(const QList<Company>& companies)
{
    QStringList ids;
    for (const Company& company : companies)
        ids << company.id;
    return ids;
}
} // namespace

TEST(ClientMatches, FindsByNameIgnoringCaseOrByPartOfTheNuiAtMostEight)
{
    QList<Company> companies {clientNamed("a", "Alfa Market", "810000001"), clientNamed("b", "Beta Shpk", "810000222"),
                              clientNamed("c", "ALFABET", "811111111")};
    EXPECT_EQ(idsOf(clientMatches(companies, "  aLfA ")), (QStringList {"a", "c"}));
    EXPECT_EQ(idsOf(clientMatches(companies, "0222")), (QStringList {"b"}));
    EXPECT_EQ(idsOf(clientMatches(companies, "")), (QStringList {"a", "b", "c"}));
    EXPECT_TRUE(clientMatches(companies, "gamma").isEmpty());
    // Ten more clients match "xen" while eight may come back, so the limit is what decides the
    // size here.
    for (int i = 0; i < 10; ++i)
        companies.append(clientNamed("x", "Xeni", "900000000"));
    EXPECT_EQ(clientMatches(companies, "xen").size(), 8);
}

TEST(ClientScopedPage, AsksForTheClientFirstAndComesBackToTheChooserOnChange)
{
    TemporaryPreferences preferences;
    // Company b is selected from the start, so the later value a can only have come from the
    // search.
    std::vector<Override> overrides = pageOverrides(QStringLiteral("b"), QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    overrides.push_back(sharedPreferencesProvider.overrideWithValue(preferences.store()));
    overrides.push_back(companiesStreamProvider.overrideWithValue(
        {clientNamed("a", "Alfa Market", "810000001"), clientNamed("b", "Beta Shpk", "810000222")}));
    // The container is declared before the window, so it is destroyed after the window and the
    // page in it, which use it.
    ProviderContainer container(overrides);
    QWidget window;
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    auto* inner = new QLabel(QStringLiteral("statements"));
    auto* page = new ClientScopedPage(QStringLiteral("Depreciation"), QStringLiteral("Straight-line"), inner);
    layout->addWidget(page);
    window.resize(1200, 800);
    window.show();
    page->buildNow();
    drainEvents();
    EXPECT_FALSE(page->isPageShown()) << "the chooser comes first although a company is selected";
    EXPECT_EQ(page->findChild<QLabel*>("pageTitle")->text(), "Depreciation");

    auto* search = page->findChild<QLineEdit*>("clientSearch");
    QTest::keyClicks(search, "ALFA");
    QTest::keyClick(search, Qt::Key_Return);
    // Return picks a match without a click in the list; "ALFA" fits one of the two clients, so the
    // pick is not in doubt.
    ASSERT_TRUE(runEventsUntil([&] { return page->isPageShown(); }));
    EXPECT_EQ(container.read(selectedCompanyIdProvider), std::optional<QString>("a"));
    EXPECT_EQ(page->findChild<QComboBox*>("clientChoice")->currentText(), "Alfa Market");

    QTest::mouseClick(page->findChild<QPushButton*>("change"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return !page->isPageShown(); }));
    EXPECT_EQ(page->findChild<QLineEdit*>("clientSearch")->text(), "ALFA") << "the search text is kept";
}
