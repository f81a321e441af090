/*
 * Covers the arithmetic and state questions of a rental and its conversion to and from a stored
 * row. Small builders make a rental from a status and two moments, or a minimal row as JSON to
 * which a case adds its own columns. The first three tests ask the rental itself for days, amounts
 * and states; the last sends one through the codec and back, then reads rows with missing, odd or
 * broken columns.
 */
#include "features/rentacar/domain/vehicle_rental_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
// Gives local time, which is why the codec test converts to UTC before it compares.
QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

VehicleRental rental(RentalStatus status, QDateTime picked, QDateTime due)
{
    VehicleRental r;
    r.id = QStringLiteral("r1");
    r.companyId = QStringLiteral("c1");
    r.number = QStringLiteral("QV-2026-00001");
    r.assetId = QStringLiteral("car-1");
    r.status = status;
    r.pickedAt = picked;
    r.dueAt = due;
    return r;
}

// Builds a row with just the id, the company, the car and the two dates, then puts the extra
// columns before the closing brace. The joining comma is added only when there are some, since
// JSON allows none before a brace. Pass the columns without a leading comma.
Row rowWith(const char* columns)
{
    return Row::parse(std::string(R"({"id":"r1","company_id":"c1","asset_id":"car-1","picked_at":"2026-03-01T09:00:00Z",)"
                                  R"("due_at":"2026-03-04T09:00:00Z")")
                      + (*columns ? "," : "") + columns + "}");
}
} // namespace

TEST(VehicleRental, CountsStartedDaysOfTwentyFourHours)
{
    const QDateTime pickup = at(2026, 3, 1, 10);
    struct Case {
        const char* name;
        QDateTime to;
        int days;
    };
    // Time over a full day starts a new one, but only from a whole minute on: 24 hours and 59
    // seconds is still 1 day. The result is never below 1, even for an end before the pickup, and
    // it stops at 100000, as three hundred years would be over 109,000 days.
    for (const Case& c : {Case {"exactly a day", at(2026, 3, 2, 10), 1}, Case {"a minute over", at(2026, 3, 2, 10, 1), 2},
                          Case {"seconds over do not count", at(2026, 3, 2, 10, 0, 59), 1}, Case {"same moment", pickup, 1},
                          Case {"before the pickup", at(2026, 2, 27), 1}, Case {"three hundred years", at(2326, 3, 1, 10), 100000}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VehicleRental::daysBetween(pickup, c.to), c.days);
    }
}

TEST(VehicleRental, AmountsRoundAfterEveryStepAndLeaveTheDepositOut)
{
    VehicleRental r = rental(RentalStatus::open, at(2026, 3, 1, 10), at(2026, 3, 4, 10));
    r.dailyRate = 33.33;
    r.discountPercent = 10;
    r.deposit = 150;
    r.extras = 15;
    r.extrasItems = {{"Karrige fëmijësh", 6}, {"GPS", 4.5}};
    // Three days at 33,33 make 99,99. Ten per cent of that is 9,999, rounded to 10,00 before it is
    // used further. The extras are 15 + 6 + 4,50 = 25,50, so the total is 99,99 - 10,00 + 25,50 =
    // 115,49, and the deposit of 150 appears nowhere in it.
    EXPECT_EQ(r.days(), 3);
    EXPECT_DOUBLE_EQ(r.rentalAmount(), 99.99);
    EXPECT_DOUBLE_EQ(r.discount(), 10.00);
    EXPECT_DOUBLE_EQ(r.extrasTotal(), 25.50);
    EXPECT_DOUBLE_EQ(r.total(), 115.49);

    // From 1 March 10:00 to 5 March 11:00 is four days and an hour, so five are counted. The
    // planned days still run to the due date.
    const VehicleRental back = r.copyWith({.returnedAt = at(2026, 3, 5, 11), .status = RentalStatus::closed});
    EXPECT_EQ(back.days(), 5) << "counted to the return once the car is back";
    EXPECT_EQ(back.plannedDays(), 3);
    EXPECT_EQ(back.copyWith({}).returnedAt, back.returnedAt) << "copyWith never clears";
}

TEST(VehicleRental, StateTests)
{
    const QDateTime now = at(2026, 3, 10, 12);
    VehicleRental tonight = rental(RentalStatus::reserved, at(2026, 3, 10, 23), at(2026, 3, 12, 23));
    // Asked at midnight, 23 hours before the pickup: the day decides, not the hour. A pickup on
    // the next day is not due yet.
    EXPECT_TRUE(tonight.handoverDue(at(2026, 3, 10, 0)));
    EXPECT_FALSE(rental(RentalStatus::reserved, at(2026, 3, 11, 8), at(2026, 3, 12)).handoverDue(now));
    EXPECT_TRUE(rental(RentalStatus::open, at(2026, 3, 5), at(2026, 3, 9)).isOverdue(now));
    EXPECT_FALSE(rental(RentalStatus::closed, at(2026, 3, 5), at(2026, 3, 9)).isOverdue(now));
    // The rental holds the car until it is due on 12 March at 23:00, so the morning of that day is
    // taken and the 13th is free.
    EXPECT_TRUE(tonight.occupies(at(2026, 3, 12, 6)));
    EXPECT_FALSE(tonight.occupies(at(2026, 3, 13)));
    EXPECT_FALSE(rental(RentalStatus::cancelled, at(2026, 3, 10), at(2026, 3, 12)).occupies(now));
    EXPECT_TRUE(tonight.isLive());

    struct Km {
        std::optional<int> limit, out, in;
        bool over;
    };
    // The distance is kmIn less kmOut, and it must exceed the limit: 301 is over 300, exactly 300
    // is not. A reading below the first one or a missing value gives false.
    for (const Km& k : {Km {300, 45000, 45301, true}, Km {300, 45000, 45300, false}, Km {300, 45000, 44000, false},
                        Km {std::nullopt, 45000, 99000, false}, Km {300, 45000, std::nullopt, false}}) {
        VehicleRental r = tonight;
        r.kmLimit = k.limit;
        r.kmOut = k.out;
        r.kmIn = k.in;
        EXPECT_EQ(r.overKmLimit(), k.over);
    }
}

TEST(VehicleRentalCodec, RowsTravelBothWaysAndReadTheirDefaults)
{
    VehicleRental r = rental(RentalStatus::closed, at(2026, 3, 1), at(2026, 3, 4, 18));
    r.returnedAt = at(2026, 3, 4, 17, 30);
    r.kmOut = 45300;
    r.kmIn = 45610;
    r.kmLimit = 300;
    r.extrasItems = {{"GPS", 4.5}};
    r.invoiceId = QStringLiteral("s9");
    const Row row = VehicleRentalCodec().toRow(r);
    // Fixes the number of columns written, so adding or dropping one in the codec has to be
    // followed here.
    EXPECT_EQ(row.size(), 34u);
    EXPECT_EQ(row["picked_at"], isoOf(at(2026, 3, 1).toUTC())->toStdString()) << "a midnight pickup is still a UTC moment";
    EXPECT_TRUE(row["partner_id"].is_null()) << "no customer is written as null";
    EXPECT_EQ(VehicleRentalCodec().fromRow(row), r);

    struct Case {
        const char* name;
        const char* columns;
        std::function<void(const VehicleRental&)> check;
    };
    // Each case adds at most one column to the minimal row and checks what is read from it.
    // Fractions of a kilometre are dropped, not rounded: 1000.7 gives 1000. Among the extras the
    // bare 7 is skipped, while an object without a name stays, with an empty name.
    for (const Case& c : {
             Case {"missing status is open", "", [](const VehicleRental& v) { EXPECT_EQ(v.status, RentalStatus::open); }},
             Case {"unknown status is open", R"("status":"archived")", [](const VehicleRental& v) { EXPECT_EQ(v.status, RentalStatus::open); }},
             Case {"null customer reads empty", R"("partner_id":null)", [](const VehicleRental& v) { EXPECT_EQ(v.partnerId, QString()); }},
             Case {"kilometres are cut to whole ones", R"("km_in":1000.7)", [](const VehicleRental& v) { EXPECT_EQ(v.kmIn, 1000); }},
             Case {"defaults", "",
                   [](const VehicleRental& v) {
                       EXPECT_EQ(v.paymentMethod, QStringLiteral("cash"));
                       EXPECT_EQ(v.kmLimit, std::nullopt);
                       EXPECT_EQ(v.returnedAt, std::nullopt);
                       EXPECT_FALSE(v.abroadAllowed);
                   }},
             Case {"extras that are not objects are skipped", R"("extras_items":[{"name":"GPS","amount":4.5},7,{"amount":2}])",
                   [](const VehicleRental& v) { EXPECT_EQ(v.extrasItems, (QList<ExtraLine> {{"GPS", 4.5}, {"", 2}})); }},
         }) {
        SCOPED_TRACE(c.name);
        c.check(VehicleRentalCodec().fromRow(rowWith(c.columns)));
    }
    // Unlike the odd values above, these rows cannot be read at all: the first has no asset_id,
    // the second a pickup that is no ISO date, the third no due date. Each must throw and not fall
    // back to a default.
    for (const char* broken : {R"({"id":"r1","company_id":"c1","picked_at":"2026-03-01","due_at":"2026-03-02"})",
                               R"({"id":"r1","company_id":"c1","asset_id":"a","picked_at":"1 March","due_at":"2026-03-02"})",
                               R"({"id":"r1","company_id":"c1","asset_id":"a","picked_at":"2026-03-01"})"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(VehicleRentalCodec().fromRow(Row::parse(broken)), CodecError);
    }
}
