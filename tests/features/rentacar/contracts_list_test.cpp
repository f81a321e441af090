/*
 * Tests the rental contracts at three levels. The rent_contracts functions filter, count, search
 * and sort plain lists; ContractDelegate turns one contract into a details line and a set of
 * buttons; ContractsList joins both over the store behind RentWindow. The list tests store
 * records, wait for the model to follow, and then act through the filters, the search field or
 * clicks on a row.
 */
#include "core/widgets/empty_state.h"
#include "core/widgets/text_form_field.h"
#include "features/rentacar/domain/rent_contracts.h"
#include "features/rentacar/presentation/contracts_list.h"
#include "rent_fixture.h"

#include <QLabel>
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

QDateTime march(int day, int hour = 10) { return QDateTime(QDate(2026, 3, day), QTime(hour, 0)); }

// The car is due back two days after pickup. pickupDay must stay at 29 or below, or the due date
// falls outside March and is invalid.
VehicleRental rental(const char* id, RentalStatus status, int pickupDay, const char* car = "car-1", const char* who = "Arben Gashi")
{
    VehicleRental r;
    r.id = QString::fromLatin1(id);
    r.companyId = QStringLiteral("c1");
    r.number = QStringLiteral("QV-2026-%1").arg(QString::fromLatin1(id));
    r.assetId = QString::fromLatin1(car);
    r.partnerName = QString::fromUtf8(who);
    r.status = status;
    r.pickedAt = march(pickupDay);
    r.dueAt = march(pickupDay + 2);
    r.dailyRate = 30;
    return r;
}

// Keeps the order of the rows, so one comparison checks both the filter and the sorting.
QStringList ids(const QList<rent_contracts::Contract>& rows)
{
    QStringList out;
    for (const auto& c : rows)
        out << c.rental.id;
    return out;
}

// Lays the buttons out in a made-up row 900 wide. Only their actions and order matter here, not
// their rectangles.
QList<ContractAction> actionsOf(const ContractDelegate& d, const rent_contracts::Contract& c)
{
    QList<ContractAction> actions;
    for (const auto& b : d.buttonsOf(c, QRect(0, 0, 900, d.rowHeight())))
        actions << b.action;
    return actions;
}

} // namespace

TEST(RentContracts, FiltersCountSearchAndOrder)
{
    // Rental 6 names car-9, which is left out of this map on purpose: it must still be listed and
    // found, with no car attached.
    QHash<QString, FixedAsset> cars{{QStringLiteral("car-1"), rentCar("car-1", "VW Golf")}, {QStringLiteral("car-2"), rentCar("car-2", "Škoda Octavia")}};
    cars[QStringLiteral("car-2")].plate = QStringLiteral("02-XY-77");
    const QList<VehicleRental> rentals{rental("1", RentalStatus::reserved, 20), rental("2", RentalStatus::open, 8, "car-2"),
                                       rental("3", RentalStatus::reserved, 12), rental("4", RentalStatus::closed, 1),
                                       rental("5", RentalStatus::closed, 5), rental("6", RentalStatus::cancelled, 3, "car-9", "Besa Krasniqi")};
    struct Count {
        const char* filter;
        int count;
    };
    // "live" is reserved and open together, 2 + 1 = 3. "closed" counts 2, although the closed list
    // below has three rows, because a cancelled rental is listed there but not counted.
    for (const Count& c : {Count{"live", 3}, Count{"reserved", 2}, Count{"open", 1}, Count{"closed", 2}})
        EXPECT_EQ(rent_contracts::countFor(rentals, QString::fromLatin1(c.filter)), c.count) << c.filter;

    // Live contracts run forward by pickup day: 8, 12, 20.
    EXPECT_EQ(ids(rent_contracts::shown(rentals, cars, QStringLiteral("live"), {})), (QStringList{"2", "3", "1"})) << "soonest pickup first";
    // Closed ones run backward: 5, 3, 1, with the cancelled rental in its place by date.
    EXPECT_EQ(ids(rent_contracts::shown(rentals, cars, QStringLiteral("closed"), {})), (QStringList{"5", "6", "4"}))
        << "newest first, cancelled ones listed";
    EXPECT_EQ(ids(rent_contracts::shown(rentals, cars, QStringLiteral("live"), QStringLiteral("  02-xy "))), QStringList{"2"})
        << "a lower-case search finds the plate, blanks ignored";
    // The search also matches the car's name, the customer's name and the contract number,
    // whatever the case.
    EXPECT_EQ(ids(rent_contracts::shown(rentals, cars, QStringLiteral("live"), QStringLiteral("octavia"))), QStringList{"2"});
    EXPECT_EQ(ids(rent_contracts::shown(rentals, cars, QStringLiteral("closed"), QStringLiteral("besa"))), QStringList{"6"});
    EXPECT_EQ(ids(rent_contracts::shown(rentals, cars, QStringLiteral("closed"), QStringLiteral("qv-2026-4"))), QStringList{"4"});
    const auto unknown = rent_contracts::shown(rentals, cars, QStringLiteral("closed"), QStringLiteral("besa"));
    EXPECT_FALSE(unknown.first().car.has_value());
}

TEST(ContractDelegate, TheDetailsLineAndTheButtonsByStatus)
{
    ContractDelegate d(lookupAppL10n(QStringLiteral("en")), rentNow);
    VehicleRental r = rental("1", RentalStatus::closed, 1);
    // Once the car is back, the line shows the real return and not the due date of 3 March. From
    // 10:00 on the 1st to 09:00 on the 4th is 71 hours, shown as 3 days.
    r.returnedAt = march(4, 9);
    r.discountPercent = 10;
    r.pickupPlace = QStringLiteral("Prizren");
    r.deposit = 150;
    // 10700 - 10000 is 700 km driven, 100 more than the limit of 600.
    r.kmOut = 10000;
    r.kmIn = 10700;
    r.kmLimit = 600;
    EXPECT_EQ(d.detailsOf(r).replace(QChar(0xa0), QLatin1Char(' ')),
              QString::fromUtf8("01.03.2026 10:00 → 04.03.2026 09:00 · 3 days · 30,00 €/day · −10 % · Prizren · Deposit 150,00 € · 700 km "
                                "driven · 100 km over the limit"));
    // With 9000 in against 10000 out the distance would be negative, so the whole part about
    // kilometres driven is left out.
    r.kmIn = 9000;
    EXPECT_FALSE(d.detailsOf(r).contains(QStringLiteral("driven"))) << "a reading below the handover";

    const FixedAsset car = rentCar();
    using A = ContractAction;
    EXPECT_EQ(actionsOf(d, {rental("1", RentalStatus::reserved, 12), car}), (QList<A>{A::handOver, A::print, A::more}));
    EXPECT_EQ(actionsOf(d, {rental("1", RentalStatus::open, 9), car}), (QList<A>{A::takeBack, A::print, A::more}));
    EXPECT_EQ(actionsOf(d, {rental("1", RentalStatus::cancelled, 9), car}), (QList<A>{A::print}));
    EXPECT_EQ(actionsOf(d, {rental("1", RentalStatus::closed, 9), car}), (QList<A>{A::print}));
    // The car was deleted: no handover, a disabled PDF button, the menu still there.
    const rent_contracts::Contract orphan{rental("1", RentalStatus::reserved, 12), std::nullopt};
    EXPECT_EQ(actionsOf(d, orphan), (QList<A>{A::print, A::more}));
    // The first button of an orphan is print, as the line above shows.
    EXPECT_FALSE(d.buttonsOf(orphan, QRect(0, 0, 900, 100)).first().enabled);
}

TEST(ContractsList, ShowsTheBarOrTheEmptyStateAndCancelsAtOnce)
{
    RentWindow w;
    auto* list = new ContractsList;
    w.window.layout()->addWidget(list);
    list->buildNow();
    drainEvents();
    EXPECT_TRUE(list->findChild<EmptyState*>(QStringLiteral("contractsEmpty"))->isVisible());
    EXPECT_FALSE(list->findChild<QWidget*>(QStringLiteral("contractsBar"))->isVisible());
    EXPECT_TRUE(list->findChild<QPushButton*>(QStringLiteral("newReservation")));

    w.store(rentCar());
    w.store(rental("1", RentalStatus::reserved, 12));
    w.store(rental("2", RentalStatus::cancelled, 3));
    // Two contracts are stored but one row is expected: the list starts on the live filter, which
    // leaves out the cancelled one.
    ASSERT_TRUE(runEventsUntil([&] { return list->model()->rowCount() == 1; }));
    EXPECT_TRUE(list->findChild<QWidget*>(QStringLiteral("contractsBar"))->isVisible());
    // The cancelled contract does not add to this number, yet it is the row shown after the click
    // on the filter below.
    EXPECT_EQ(list->findChild<QPushButton*>(QStringLiteral("filter-closed"))->text(), QStringLiteral("Closed · 0"));
    EXPECT_EQ(list->findChild<QPushButton*>(QStringLiteral("filter-live"))->text(), QStringLiteral("Open · 1"));

    QLineEdit* search = list->findChild<TextFormField*>(QStringLiteral("contractSearch"))->input();
    QTest::keyClicks(search, QStringLiteral("nobody"));
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_TRUE(list->findChild<QLabel*>(QStringLiteral("noMatch"))->isVisible());
    // The bar must stay when a search finds nothing, or the user could not change the search.
    EXPECT_TRUE(list->findChild<QWidget*>(QStringLiteral("contractsBar"))->isVisible());
    // The query is cleared first, since "nobody" would go on hiding every row under the next
    // filter too.
    list->setQuery(QString());
    list->findChild<QPushButton*>(QStringLiteral("filter-closed"))->click();
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->rows().first().rental.id, QStringLiteral("2"));

    // The contract is built by hand with the id of the stored one. No dialog is answered: the call
    // alone must bring the stored rental to cancelled.
    list->cancel(rent_contracts::Contract{rental("1", RentalStatus::reserved, 12), rentCar()});
    ASSERT_TRUE(runEventsUntil([&] { return w.rental(QStringLiteral("1"))->status == RentalStatus::cancelled; }));
}

TEST(ContractsList, AButtonClickRunsItsAction)
{
    RentWindow w;
    w.store(rentCar());
    w.store(rental("1", RentalStatus::open, 9));
    auto* list = new ContractsList;
    w.window.layout()->addWidget(list);
    list->buildNow();
    ASSERT_TRUE(runEventsUntil([&] { return list->model()->rowCount() == 1; }));
    QList<ContractAction> seen;
    // The handler takes the place of real dialogs here and notes each action together with the
    // contract it came from.
    list->setActionHandler([&](ContractAction action, const rent_contracts::Contract& c, QPoint) {
        seen << action;
        EXPECT_EQ(c.rental.id, QStringLiteral("1"));
    });
    drainEvents();
    // Read after the events are drained, so the view has laid out its row.
    const QRect row = list->view()->visualRect(list->model()->index(0));
    // The buttons belong to the delegate and are not widgets to look up. Asking it for their
    // rectangles within the real row and clicking the centres checks that the places it reports
    // are the ones that react.
    for (const auto& b : list->delegate()->buttonsOf(list->model()->rows().first(), row))
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, b.rect.center());
    EXPECT_EQ(seen, (QList<ContractAction>{ContractAction::takeBack, ContractAction::print, ContractAction::more}));
}
