/*
 * Checks how FleetStatus::of turns a list of vehicles and a list of rentals into one ordered
 * status per car at a given moment. The helpers build bare cars and rentals around one fixed day,
 * so results do not depend on the real clock. A rental finds its car through assetId, which must
 * equal the car's id. The tests look at the order, rank and state of the result, and at which
 * rental a car gets as open or next.
 */
#include "features/rentacar/domain/fleet_status.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

const QDate today(2026, 5, 14);
const QDateTime noon(today, QTime(12, 0));

// Offsets count from 14 May 2026: on(-1, 9) is 13 May at 09:00, and on(0, 23, 30) is 14 May at
// 23:30.
QDateTime on(int dayOffset, int h, int min = 0)
{
    return QDateTime(today.addDays(dayOffset), QTime(h, min));
}

FixedAsset car(const char* id, const char* name, AssetCategory category = AssetCategory::vehicles)
{
    FixedAsset vehicle;
    vehicle.id = QString::fromUtf8(id);
    vehicle.name = QString::fromUtf8(name);
    vehicle.category = category;
    return vehicle;
}

VehicleRental rental(const char* id, const char* carId, RentalStatus status, QDateTime picked, QDateTime due)
{
    VehicleRental r;
    r.id = QString::fromUtf8(id);
    r.assetId = QString::fromUtf8(carId);
    r.status = status;
    r.pickedAt = picked;
    r.dueAt = due;
    return r;
}

QStringList idsOf(const QList<FleetStatus>& fleet)
{
    QStringList ids;
    for (const FleetStatus& status : fleet)
        ids.append(status.vehicle.id);
    return ids;
}

} // namespace

// Rank 0 comes first. Rank and state are separate: due-today and out are both in state out, but
// rank 1 and 4, because only the first is due back today.
TEST(FleetStatus, OrdersTheFleetByWhatNeedsAttention)
{
    FixedAsset inService = car("service", "Astra");
    // The last service day still counts as in service, so a date equal to today is enough.
    inService.serviceUntil = today;
    FixedAsset sold = car("sold", "Corsa");
    sold.isDisposed = true;
    // Nine vehicles give seven statuses: the sold car is left out in spite of its open rental r8,
    // and the laptop because its category is not vehicles.
    const QList<FixedAsset> vehicles {inService,
                                      car("out", "Passat"),
                                      car("free-later", "Clio"),
                                      car("due-today", "Octavia"),
                                      car("idle", "Yaris"),
                                      car("pickup-today", "Fabia"),
                                      car("overdue", "Megane"),
                                      sold,
                                      car("laptop", "Laptop", AssetCategory::equipment)};
    // r1 was due on 13 May at 09:00, before noon of the 14th, so its car is overdue; r2 is due at
    // 18:00 and still on time.
    const QList<VehicleRental> rentals {
        rental("r1", "overdue", RentalStatus::open, on(-4, 9), on(-1, 9)),
        rental("r2", "due-today", RentalStatus::open, on(-2, 9), on(0, 18)),
        rental("r3", "pickup-today", RentalStatus::reserved, on(0, 17), on(3, 17)),
        rental("r4", "free-later", RentalStatus::reserved, on(1, 9), on(3, 9)),
        rental("r5", "out", RentalStatus::open, on(-1, 9), on(2, 9)),
        rental("r6", "idle", RentalStatus::closed, on(-9, 9), on(-7, 9)),
        rental("r7", "idle", RentalStatus::cancelled, on(-1, 9), on(1, 9)),
        rental("r8", "sold", RentalStatus::open, on(-3, 9), on(-2, 9)),
    };

    const QList<FleetStatus> fleet = FleetStatus::of(vehicles, rentals, noon);

    struct Expected {
        const char* id;
        int rank;
        VehicleState state;
    };
    // free-later and idle share rank 3, so their titles decide: Clio comes before Yaris.
    const QList<Expected> expected {
        {"overdue", 0, VehicleState::overdue},    {"due-today", 1, VehicleState::out}, {"pickup-today", 2, VehicleState::reserved},
        {"free-later", 3, VehicleState::free},    {"idle", 3, VehicleState::free},     {"out", 4, VehicleState::out},
        {"service", 5, VehicleState::service},
    };
    // This has to stop the test, because the loop and the fixed indexes below would read past the
    // end of a shorter list.
    ASSERT_EQ(fleet.size(), expected.size()) << idsOf(fleet).join(u',').toStdString();
    for (qsizetype i = 0; i < fleet.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(fleet[i].vehicle.id, expected[i].id);
        EXPECT_EQ(fleet[i].rank(), expected[i].rank);
        EXPECT_EQ(fleet[i].state(), expected[i].state);
        EXPECT_EQ(fleet[i].at, noon);
    }
    EXPECT_TRUE(fleet[0].isOverdue());
    EXPECT_FALSE(fleet[0].dueToday()) << "an overdue car is not also due today";
    EXPECT_TRUE(fleet[1].dueToday());
    EXPECT_TRUE(fleet[6].inService());
    EXPECT_EQ(fleet[3].next->id, "r4") << "a car reserved from tomorrow is free but knows its reservation";
    EXPECT_FALSE(fleet[4].open) << "closed and cancelled rentals are neither open nor next";
    EXPECT_FALSE(fleet[4].next);
}

TEST(FleetStatus, SortsEqualRanksByTitleInCharacterCodes)
{
    FixedAsset plated = car("plated", "A");
    plated.plate = QStringLiteral("01-123-AB");
    const QList<FixedAsset> vehicles {car("b", "b"),     car("skoda", "Škoda"), car("z", "Z"),
                                      car("golf-1", "Golf"), plated,          car("golf-2", "Golf"),
                                      car("a", "A")};
    // Upper case before lower case, Š after Z; "A · 01-123-AB" after "A"; equal titles keep their order.
    EXPECT_EQ(idsOf(FleetStatus::of(vehicles, {}, noon)), (QStringList {"a", "plated", "golf-1", "golf-2", "z", "b", "skoda"}));

    // Enough cars that an unstable sort would not fall back to a stable insertion sort.
    QList<FixedAsset> sameName;
    // Odd numbers are named Golf and even ones Polo, so a stable sort gives 1, 3 and so on to 39,
    // then 0, 2 and so on to 38.
    QStringList inOrder;
    for (int n = 0; n < 40; ++n) {
        sameName.append(car(QByteArray::number(n).constData(), n % 2 ? "Golf" : "Polo"));
        if (n % 2)
            inOrder.append(QString::number(n));
    }
    for (int n = 0; n < 40; n += 2)
        inOrder.append(QString::number(n));
    EXPECT_EQ(idsOf(FleetStatus::of(sameName, {}, noon)), inOrder);
}

// open-2 was picked up on 13 May, after open-1 on 11 May, and also stands later in the list. The
// two reservations for 18 May tie, and the one earlier in the list is taken.
TEST(FleetStatus, PicksTheLastOpenRentalAndTheEarliestReservation)
{
    const QList<VehicleRental> rentals {
        rental("open-1", "car", RentalStatus::open, on(-3, 9), on(2, 9)),
        rental("later", "car", RentalStatus::reserved, on(5, 9), on(6, 9)),
        rental("first-of-two", "car", RentalStatus::reserved, on(4, 9), on(5, 9)),
        rental("second-of-two", "car", RentalStatus::reserved, on(4, 9), on(6, 9)),
        rental("open-2", "car", RentalStatus::open, on(-1, 9), on(3, 9)),
    };
    const QList<FleetStatus> fleet = FleetStatus::of({car("car", "Golf")}, rentals, noon);
    ASSERT_EQ(fleet.size(), 1);
    EXPECT_EQ(fleet[0].open->id, "open-2");
    EXPECT_EQ(fleet[0].next->id, "first-of-two");
}

TEST(FleetStatus, HandoverDueCountsFromTheStartOfThePickupDay)
{
    // Both cars carry the id "service", so the one rental below matches whichever car a case uses.
    FixedAsset inService = car("service", "Golf");
    inService.serviceUntil = today.addDays(2);
    const VehicleRental tonight = rental("r", "service", RentalStatus::reserved, on(0, 23, 30), on(2, 9));
    struct Case {
        const char* name;
        FixedAsset vehicle;
        QDateTime at;
        bool handoverToday;
        VehicleState state;
        int rank;
    };
    // The pickup is at 23:30, yet the car counts as reserved from 00:00 of that day. For the car
    // in service, the state stays service while the rank rises from 5 the day before to 2 on the
    // pickup day, so the handover is not buried at the end of the list.
    for (const Case& c : {
             Case {"the evening before", car("service", "Golf"), on(-1, 23, 59), false, VehicleState::free, 3},
             Case {"midnight of the pickup day", car("service", "Golf"), on(0, 0), true, VehicleState::reserved, 2},
             Case {"in service: state service, rank of the handover", inService, on(0, 8), true, VehicleState::service, 2},
             Case {"in service the day before", inService, on(-1, 8), false, VehicleState::service, 5},
         }) {
        SCOPED_TRACE(c.name);
        const QList<FleetStatus> fleet = FleetStatus::of({c.vehicle}, {tonight}, c.at);
        ASSERT_EQ(fleet.size(), 1);
        EXPECT_EQ(fleet[0].handoverToday(), c.handoverToday);
        EXPECT_EQ(fleet[0].state(), c.state);
        EXPECT_EQ(fleet[0].rank(), c.rank);
    }
}
