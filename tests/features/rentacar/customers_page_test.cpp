/*
 * Tests the page that lists a rental company's customers. Its rows are drawn from two sources,
 * stored partners and the names on stored rentals, and carry a rental count, a last date and
 * revenue. The tests store records through RentWindow, open the page with openPage() and wait for
 * the model, then check rows, delegate texts, search and the click that starts a reservation.
 */
#include "core/widgets/empty_state.h"
#include "core/widgets/text_form_field.h"
#include "features/rentacar/presentation/customers_page.h"
#include "features/rentacar/presentation/rental_editor.h"
#include "rent_fixture.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::test;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

// The car is due three days after pickup, and a closed rental comes back exactly then, so it earns
// 3 x 30 = 90. An empty partnerId stands for a customer known only by the name on the contract.
VehicleRental rentalOf(const char* id, const char* partnerId, const char* name, QDate pickup, RentalStatus status)
{
    VehicleRental r;
    r.id = QString::fromLatin1(id);
    r.companyId = QStringLiteral("c1");
    r.number = QStringLiteral("QV-2026-%1").arg(QString::fromLatin1(id));
    r.assetId = QStringLiteral("car-1");
    r.partnerId = QString::fromLatin1(partnerId);
    r.partnerName = QString::fromUtf8(name);
    r.pickedAt = QDateTime(pickup, QTime(9, 0));
    r.dueAt = r.pickedAt.addDays(3);
    r.dailyRate = 30;
    r.status = status;
    if (status == RentalStatus::closed)
        r.returnedAt = r.dueAt;
    return r;
}

// Records may be stored before or after this call. The page follows the store, so callers wait for
// the row count they expect.
CustomersPage* openPage(RentWindow& w)
{
    auto* page = new CustomersPage(&w.window);
    w.window.layout()->addWidget(page);
    page->buildNow();
    drainEvents();
    return page;
}

} // namespace

TEST(CustomersPage, ShowsTheEmptyStateUntilSomebodyRents)
{
    RentWindow w;
    CustomersPage* page = openPage(w);
    auto* empty = page->findChild<EmptyState*>(QStringLiteral("customersEmpty"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->title(), "No customers yet");
    EXPECT_TRUE(empty->message().isEmpty());
    EXPECT_FALSE(page->findChild<TextFormField*>(QStringLiteral("customerSearch"))->isVisible());

    // No partner is stored and the id is empty: the name on the rental is enough to make a
    // customer.
    w.store(rentalOf("1", "", "Arta Lila", QDate(2026, 3, 2), RentalStatus::closed));
    ASSERT_TRUE(runEventsUntil([&] { return page->model()->rowCount() == 1; }));
    EXPECT_FALSE(empty->isVisible());
    EXPECT_TRUE(page->view()->isVisible());
}

TEST(CustomersPage, CardsCarryIdentityCountsAndRevenue)
{
    RentWindow w;
    w.store(customer("p-1", "Besa Krasniqi", "044 123 456", "1234567890", "B-12"));
    w.store(customer("p-2", "Dita Pa Qira"));
    w.store(rentalOf("1", "p-1", "Besa Krasniqi", QDate(2026, 3, 1), RentalStatus::closed));
    w.store(rentalOf("2", "p-1", "Besa Krasniqi", QDate(2026, 3, 20), RentalStatus::reserved));
    w.store(rentalOf("3", "", "Gent Morina", QDate(2026, 2, 10), RentalStatus::cancelled));
    CustomersPage* page = openPage(w);
    ASSERT_TRUE(runEventsUntil([&] { return page->model()->rowCount() == 3; }));
    const QList<rent_customers::Customer>& rows = page->model()->rows();
    // Sorted by last rental, newest first: 20 March, then 10 February. The customer who never
    // rented comes last.
    EXPECT_EQ(rows[0].name, "Besa Krasniqi");
    EXPECT_EQ(rows[1].name, "Gent Morina");
    EXPECT_EQ(rows[2].name, "Dita Pa Qira");
    const CustomerDelegate* d = page->delegate();
    EXPECT_EQ(d->identityOf(rows[0]), "Personal number 1234567890 · Driver's licence no. B-12 · 044 123 456");
    // The reserved rental counts and gives the last date, although its pickup lies ahead.
    EXPECT_EQ(d->countOf(rows[0]), "2 rentals · Last 20.03.2026");
    // Only the closed rental brings revenue, 3 days at 30. The reserved one adds nothing yet.
    EXPECT_DOUBLE_EQ(rows[0].revenue, 90);
    EXPECT_EQ(d->countOf(rows[1]), "1 rental · Last 10.02.2026");
    EXPECT_EQ(rows[1].revenue, 0) << "a cancelled rental earns nothing";
    // Missing details are left out with their separators, so a customer without any has an empty
    // line.
    EXPECT_EQ(d->identityOf(rows[2]), "");
    EXPECT_EQ(d->countOf(rows[2]), "0 rentals");

    // Only the search field stays when nothing matches.
    QLineEdit* search = page->findChild<TextFormField*>(QStringLiteral("customerSearch"))->input();
    EXPECT_EQ(search->placeholderText(), "Search");
    QTest::keyClicks(search, QStringLiteral("GENT"));
    ASSERT_EQ(page->model()->rowCount(), 1);
    EXPECT_EQ(page->model()->rows()[0].name, "Gent Morina");
    // Typed after the text already there, so the search is now "GENTx" and matches nobody.
    QTest::keyClicks(search, QStringLiteral("x"));
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_FALSE(page->view()->isVisible());
    // The empty state means there are no customers at all, not that a search failed.
    EXPECT_FALSE(page->findChild<EmptyState*>(QStringLiteral("customersEmpty"))->isVisible());
    EXPECT_TRUE(search->isVisible());
}

TEST(CustomersPage, TextsFollowTheLanguage)
{
    struct Case {
        const char* language;
        const char* identity;
        const char* count;
        const char* search;
    };
    for (const Case& c : {Case {"sq", "Nr. personal 1234567890 · Nr. i patentë shoferit B-12", "1 qira · E fundit 01.03.2026", "Kërko"},
                          Case {"sr", "Lični broj 1234567890 · Broj vozačke dozvole B-12", "1 najam · Poslednji 01.03.2026", "Pretraži"}}) {
        // Names the language in a failure message, since both cases run through the same lines.
        SCOPED_TRACE(c.language);
        RentWindow w(rentCompany(), 1280, c.language);
        // The phone is empty here, so the identity line ends after the licence number.
        w.store(customer("p-1", "Besa", "", "1234567890", "B-12"));
        w.store(rentalOf("1", "p-1", "Besa", QDate(2026, 3, 1), RentalStatus::closed));
        CustomersPage* page = openPage(w);
        ASSERT_TRUE(runEventsUntil([&] { return page->model()->rowCount() == 1; }));
        EXPECT_EQ(page->delegate()->identityOf(page->model()->rows()[0]), QString::fromUtf8(c.identity));
        EXPECT_EQ(page->delegate()->countOf(page->model()->rows()[0]), QString::fromUtf8(c.count));
        EXPECT_EQ(page->findChild<TextFormField*>(QStringLiteral("customerSearch"))->input()->placeholderText(), QString::fromUtf8(c.search));
    }
}

TEST(CustomersPage, ACardOpensTheEditorForANewReservation)
{
    RentWindow w;
    w.store(rentCar());
    w.store(customer("p-1", "Besa"));
    CustomersPage* page = openPage(w);
    ASSERT_TRUE(runEventsUntil([&] { return page->model()->rowCount() == 1; }));
    QListView* view = page->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(page->model()->index(0)).center());
    RentalEditor* editor = nullptr;
    // The editor opens in a window of its own and not inside the page, so every visible top-level
    // window is searched. The assignment in the condition keeps the editor for the check below.
    ASSERT_TRUE(runEventsUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && (editor = top->findChild<RentalEditor*>()))
                return true;
        return false;
    }));
    // Coming from a customer card, the editor starts in reservation mode with nothing else
    // clicked.
    EXPECT_TRUE(editor->findChild<QPushButton*>(QStringLiteral("modeReserve"))->isChecked());
}
