/*
 * Pins the rules behind creating and editing a rental: the proposed pickup, when a rental begins
 * as a reservation, how the return follows a moved pickup, which cars are offered and which
 * existing rental blocks a period. Functions that depend on the current time get it as an
 * argument, so the tests measure against one fixed moment and give the same result on any day. Two
 * helpers build the times in March 2026 and the rentals placed on them.
 */
#include "features/rentacar/domain/rental_editing.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::rental_editing;

namespace {

// Seven minutes past the quarter hour, so rounding down to 14:00 shows, and a pickup at 14:00
// today already lies in the past.
const QDateTime now(QDate(2026, 3, 10), QTime(14, 7));

QDateTime marchAt(int day, int hour, int minute = 0) { return QDateTime(QDate(2026, 3, day), QTime(hour, minute)); }

VehicleRental rentalOf(const char* id, const char* car, RentalStatus status, QDateTime from, QDateTime to,
                       std::optional<QDateTime> returned = std::nullopt)
{
    VehicleRental r;
    r.id = QString::fromLatin1(id);
    r.number = QStringLiteral("QV-2026-%1").arg(QString::fromLatin1(id));
    r.assetId = QString::fromLatin1(car);
    r.status = status;
    r.pickedAt = from;
    r.dueAt = to;
    r.returnedAt = returned;
    return r;
}

} // namespace

TEST(RentalEditing, StartOfANewRental)
{
    // Without a chosen day the pickup is the current time rounded down to the quarter hour: 14:07
    // gives 14:00, and 09:59:30 gives 09:45 with the seconds dropped. A chosen day starts at 10:00
    // whatever the time is now.
    EXPECT_EQ(defaultPickup(now, std::nullopt), marchAt(10, 14, 0));
    EXPECT_EQ(defaultPickup(QDateTime(QDate(2026, 3, 10), QTime(9, 59, 30)), std::nullopt), marchAt(10, 9, 45));
    EXPECT_EQ(defaultPickup(now, QDate(2026, 3, 14)), marchAt(14, 10));
    EXPECT_FALSE(startsAsReservation(false, marchAt(10, 14), now));
    // The limit is two hours, and the limit itself still counts as starting now: a pickup at 16:07
    // is no reservation, one at 16:08 is. A first argument of true makes it a reservation
    // regardless of the time.
    EXPECT_FALSE(startsAsReservation(false, now.addSecs(2 * 3600), now));
    EXPECT_TRUE(startsAsReservation(false, now.addSecs(2 * 3600 + 60), now));
    EXPECT_TRUE(startsAsReservation(true, marchAt(10, 14), now));
}

TEST(RentalEditing, MovingThePickupKeepsASpanOfAtLeastAnHour)
{
    struct Case {
        const char* name;
        QDateTime oldPickup, oldDue, pickup, due;
    };
    // The span between the old pickup and the old return is carried over when it is at least an
    // hour. At 59 minutes, or when the return lies before the pickup, a full day takes its place,
    // so the new return still falls after the new pickup.
    const Case cases[] = {
        {"three days move with it", marchAt(10, 10), marchAt(13, 10), marchAt(11, 10), marchAt(14, 10)},
        {"exactly an hour is kept", marchAt(10, 10), marchAt(10, 11), marchAt(12, 9), marchAt(12, 10)},
        {"less than an hour becomes a day", marchAt(10, 10), marchAt(10, 10, 59), marchAt(12, 9), marchAt(13, 9)},
        {"a return before the pickup becomes a day", marchAt(10, 10), marchAt(9, 10), marchAt(12, 9), marchAt(13, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(movedDue(c.oldPickup, c.oldDue, c.pickup), c.due);
    }
}

TEST(RentalEditing, FleetCarsByTitleInCharacterOrder)
{
    auto asset = [](const char* id, const char* name, const char* plate, AssetCategory category, bool disposed = false) {
        FixedAsset a;
        a.id = QString::fromLatin1(id);
        a.name = QString::fromUtf8(name);
        a.plate = QString::fromLatin1(plate);
        a.category = category;
        a.isDisposed = disposed;
        return a;
    };
    // The disposed Audi and the laptop drop out. The rest compare by character code, so S sorts
    // before g and golf comes last, where a dictionary order would put it ahead of Skoda.
    const QList<FixedAsset> cars = rentableCars({asset("1", "golf", "", AssetCategory::vehicles), asset("2", "Skoda", "02-B", AssetCategory::vehicles),
                                                 asset("3", "Audi", "01-A", AssetCategory::vehicles, true),
                                                 asset("4", "Laptop", "", AssetCategory::other), asset("5", "Audi", "", AssetCategory::vehicles)});
    QStringList ids;
    for (const FixedAsset& car : cars)
        ids << car.id;
    EXPECT_EQ(ids, (QStringList{"5", "2", "1"})); // capitals before small letters
}

TEST(RentalEditing, ClashesOnlyWithLiveRentalsOfTheCarThatOverlap)
{
    const QDateTime pickup = marchAt(12, 10), due = marchAt(15, 10);
    struct Case {
        const char* name;
        QList<VehicleRental> rentals;
        QString edited;
        QString expected; // the clashing rental's id; empty: none
    };
    // Periods may touch without clashing: a car back at 10:00 can leave again at 10:00, while a
    // return at 10:01 overlaps by a minute. The rental being edited is left out by its id, since
    // it would otherwise block its own new period.
    const Case cases[] = {
        {"ends exactly at the pickup", {rentalOf("a", "car", RentalStatus::reserved, marchAt(10, 10), marchAt(12, 10))}, {}, {}},
        {"ends a minute later", {rentalOf("a", "car", RentalStatus::reserved, marchAt(10, 10), marchAt(12, 10, 1))}, {}, "a"},
        {"starts exactly at the return", {rentalOf("a", "car", RentalStatus::reserved, marchAt(15, 10), marchAt(16, 10))}, {}, {}},
        {"closed and cancelled never clash",
         {rentalOf("a", "car", RentalStatus::closed, marchAt(11, 10), marchAt(14, 10), marchAt(14, 10)),
          rentalOf("b", "car", RentalStatus::cancelled, marchAt(11, 10), marchAt(14, 10))},
         {},
         {}},
        {"another car", {rentalOf("a", "other", RentalStatus::open, marchAt(11, 10), marchAt(14, 10))}, {}, {}},
        {"the edited rental itself", {rentalOf("a", "car", RentalStatus::reserved, marchAt(11, 10), marchAt(14, 10))}, "a", {}},
        {"of two live rentals the one that overlaps",
         {rentalOf("late", "car", RentalStatus::reserved, marchAt(20, 10), marchAt(22, 10)), rentalOf("b", "car", RentalStatus::reserved, marchAt(14, 10), marchAt(16, 10))},
         {},
         "b"},
        {"an open rental returned early ends at its return",
         {rentalOf("a", "car", RentalStatus::open, marchAt(10, 10), marchAt(14, 10), marchAt(11, 10))},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<VehicleRental> found = clashingRental(c.rentals, QStringLiteral("car"), c.edited, pickup, due, now);
        // The rentals above all have an id, so an empty one here means that no clash was found.
        EXPECT_EQ(found ? found->id : QString(), c.expected);
    }
}

// An overdue car is still out: its rental ends no earlier than now, not at the agreed return
// that has passed, so it cannot be rented again from now on.
TEST(RentalEditing, AnOverdueCarIsNotFree)
{
    const QList<VehicleRental> rentals{rentalOf("late", "car", RentalStatus::open, marchAt(5, 10), marchAt(9, 10))};
    // The rental was due on 9 March, but being open it lasts at least until now, 14:07, seven
    // minutes past the requested start of 14:00. By 17 March the car counts as free again.
    EXPECT_TRUE(clashingRental(rentals, QStringLiteral("car"), {}, marchAt(10, 14), marchAt(11, 14), now));
    EXPECT_FALSE(clashingRental(rentals, QStringLiteral("car"), {}, marchAt(17, 10), marchAt(18, 10), now));
    // A reservation that is late to be picked up holds the car only for its own period.
    const QList<VehicleRental> reserved{rentalOf("r", "car", RentalStatus::reserved, marchAt(5, 10), marchAt(9, 10))};
    EXPECT_FALSE(clashingRental(reserved, QStringLiteral("car"), {}, marchAt(10, 14), marchAt(11, 14), now));
}

TEST(RentalEditing, StoredExtraNamesReadBack)
{
    // The stored text carries quantity and price after the middle dot. The name is what stands
    // before it, and a text without a dot is the name as a whole.
    EXPECT_EQ(extraNameOf(QStringLiteral("Ulëse fëmije · 3 × 2,00 €")), QStringLiteral("Ulëse fëmije"));
    EXPECT_EQ(extraNameOf(QStringLiteral("Zinxhirë")), QStringLiteral("Zinxhirë"));
}
