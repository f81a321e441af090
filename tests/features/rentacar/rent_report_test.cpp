/*
 * Checks the monthly rental report: which cars belong to a month, on how many local days each was
 * out, and the table of days, utilisation, revenue, kilometres, depreciation and result. carsOf
 * picks the cars, table turns them and the rentals into numbers, and withPercents then replaces
 * the utilisation fractions with text for display. The moment handed to table and utilization
 * decides how far a month counts: a running month through that day, a past month to its end. A
 * time zone is pinned just where UTC times must fall on other local days.
 */
#include "features/rentacar/domain/rent_report.h"
#include "support/local_zone.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Noon as the default hour keeps a bare date away from midnight, where the local day changes.
QDateTime reportAt(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// The purchase date stays unset, and carsOf treats such a car as already owned, as the Seat shows
// in February 2026.
FixedAsset reportCar(const char* id, const char* name)
{
    FixedAsset vehicle;
    vehicle.id = QString::fromUtf8(id);
    vehicle.name = QString::fromUtf8(name);
    vehicle.category = AssetCategory::vehicles;
    vehicle.usefulLifeYears = 0; // no depreciation unless a test sets it
    return vehicle;
}

// Without a return time the days are counted to the due day, even for a closed rental, as the case
// of a whole month and beyond shows.
VehicleRental reportRental(const char* carId, RentalStatus status, QDateTime picked, QDateTime due,
                     std::optional<QDateTime> returned = std::nullopt)
{
    VehicleRental r;
    r.assetId = QString::fromUtf8(carId);
    r.status = status;
    r.pickedAt = picked;
    r.dueAt = due;
    r.returnedAt = returned;
    return r;
}

// The values are filled in by position, so their order must follow the fields of AppL10nLike. The
// first two come back as the title and subtitle of the table.
AppL10nLike labels()
{
    return AppL10nLike {"Reports · June 2026", "Utilization", "Vehicle", "Rented days", "Utilization", "Revenue", "Kilometres",
                        "Depreciation", "Result", "Totals"};
}

} // namespace

TEST(RentReport, DaysInTheMonth)
{
    struct Case {
        int year;
        int month;
        int days;
    };
    // Century years are leap years only when divisible by 400, so 2000 has 29 days in February and
    // 2100 has 28.
    for (const Case& c : {Case {2028, 2, 29}, Case {2100, 2, 28}, Case {2000, 2, 29}, Case {2026, 4, 30}, Case {2026, 12, 31}}) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.month).toStdString());
        EXPECT_EQ(RentReport::daysIn(c.year, c.month), c.days);
    }
}

TEST(RentReport, RentedDaysCountTheLocalDaysACarWasOut)
{
    const FixedAsset golf = reportCar("golf", "Golf");
    struct Case {
        const char* name;
        VehicleRental rental;
        int year;
        int month;
        // Last day of the month to count, itself included: a rental from 1 to 20 May counted
        // through 10 gives 10 days.
        int through;
        int days;
    };
    // Pickup and return days both count in full, whatever the hour: 29 and 30 June make 2 days, 1
    // to 3 July make 3. The return on the 3rd ends the count, not the due day on the 2nd.
    const VehicleRental acrossJuly = reportRental("golf", RentalStatus::closed, reportAt(2026, 6, 29, 18), reportAt(2026, 7, 2, 18), reportAt(2026, 7, 3, 9));
    const VehicleRental acrossApril = reportRental("golf", RentalStatus::closed, reportAt(2026, 3, 30, 9), reportAt(2026, 4, 2, 9), reportAt(2026, 4, 2, 9));
    // Never returned, yet it gives only 3, 4 and 5 May: an open rental does not go on filling days
    // after its due day.
    const VehicleRental pastDue = reportRental("golf", RentalStatus::open, reportAt(2026, 5, 3, 9), reportAt(2026, 5, 5, 9));
    for (const Case& c : {
             Case {"June end of a rental into July", acrossJuly, 2026, 6, 30, 2},
             Case {"its July days", acrossJuly, 2026, 7, 31, 3},
             Case {"March end of a rental into April", acrossApril, 2026, 3, 31, 2},
             Case {"its April days", acrossApril, 2026, 4, 30, 2},
             Case {"counted only through the given day", reportRental("golf", RentalStatus::open, reportAt(2026, 5, 1, 8), reportAt(2026, 5, 20, 8)),
                   2026, 5, 10, 10},
             Case {"an open rental past due counts through its due day", pastDue, 2026, 5, 31, 3},
             Case {"a reservation is not out", reportRental("golf", RentalStatus::reserved, reportAt(2026, 5, 3), reportAt(2026, 5, 5)), 2026, 5, 31, 0},
             Case {"a cancelled rental is not out", reportRental("golf", RentalStatus::cancelled, reportAt(2026, 5, 3), reportAt(2026, 5, 5)), 2026, 5,
                   31, 0},
             Case {"another car's rental", reportRental("polo", RentalStatus::closed, reportAt(2026, 5, 3), reportAt(2026, 5, 5)), 2026, 5, 31, 0},
             Case {"a whole month and beyond", reportRental("golf", RentalStatus::closed, reportAt(2026, 1, 20), reportAt(2026, 4, 2)), 2026, 2, 28, 28},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RentReport::rentedDays(golf, {c.rental}, c.year, c.month, c.through), c.days);
    }
    // One rental ends on the day the next begins. Adding up lengths would give 4 + 3 = 7, but 4
    // May is one day of use, so the car was out on 6 days.
    const QList<VehicleRental> overlapping {
        reportRental("golf", RentalStatus::closed, reportAt(2026, 5, 1), reportAt(2026, 5, 4)),
        reportRental("golf", RentalStatus::closed, reportAt(2026, 5, 4), reportAt(2026, 5, 6)),
    };
    EXPECT_EQ(RentReport::rentedDays(golf, overlapping, 2026, 5, 31), 6) << "a day taken twice counts once";
}

TEST(RentReport, TableRowsAndTotalsOfAMonth)
{
    FixedAsset golf = reportCar("golf", "Golf");
    golf.plate = QStringLiteral("01-234-KS");
    golf.cost = 12000;
    golf.usefulLifeYears = 5;
    golf.purchaseDate = QDate(2025, 1, 10); // 200.00 a month
    // Over 60 months its cost would come to 100.00 a month; being disposed of brings that to 0.0
    // in the row below. The table lists the cars it is given, and choosing them is left to carsOf.
    FixedAsset polo = reportCar("polo", "Polo");
    polo.cost = 6000;
    polo.usefulLifeYears = 5;
    polo.purchaseDate = QDate(2025, 1, 10);
    polo.isDisposed = true; // sold in July: still listed for June, without depreciation
    const FixedAsset fiat = reportCar("fiat", "Fiat");

    // Billed days and rented days differ: 1 June 9:00 to 4 June 9:00 is charged as 3 days but
    // touches 4 calendar days.
    VehicleRental june = reportRental("golf", RentalStatus::closed, reportAt(2026, 6, 1, 9), reportAt(2026, 6, 4, 9), reportAt(2026, 6, 4, 9));
    june.dailyRate = 33.33; // 3 days: 99.99
    june.discountPercent = 10; // 10.00 off
    june.extras = 15;
    june.deposit = 150; // never revenue
    june.kmOut = 45000;
    june.kmIn = 45420;
    // Split between two months: its days on 29 and 30 June count in June, while its revenue and
    // kilometres wait for the return in July.
    VehicleRental backInJuly = reportRental("golf", RentalStatus::closed, reportAt(2026, 6, 29, 18), reportAt(2026, 7, 3, 9), reportAt(2026, 7, 3, 9));
    backInJuly.dailyRate = 40;
    backInJuly.kmOut = 46000;
    backInJuly.kmIn = 46800;
    // The reading at return is lower than the one at pickup, so the row must show 0 km and not
    // -200.
    VehicleRental misread = reportRental("polo", RentalStatus::closed, reportAt(2026, 6, 10, 9), reportAt(2026, 6, 12, 9), reportAt(2026, 6, 12, 9));
    misread.dailyRate = 25.005; // 2 days: 50.01
    misread.kmOut = 52100;
    misread.kmIn = 51900;
    VehicleRental stillOut = reportRental("polo", RentalStatus::open, reportAt(2026, 6, 20, 9), reportAt(2026, 6, 22, 9));
    stillOut.dailyRate = 500; // not returned: no revenue yet

    // By 5 August June is over, so all 30 days count for each car.
    const ReportTable table = RentReport::table(labels(), {golf, polo, fiat}, {june, backInJuly, misread, stillOut}, 2026, 6,
                                                reportAt(2026, 8, 5));

    EXPECT_EQ(table.title, "Reports · June 2026");
    EXPECT_EQ(table.subtitle, "Utilization");
    const QList<ReportColumn> columns {
        {"Vehicle", ColumnKind::text, 28.0},       {"Rented days", ColumnKind::number, std::nullopt},
        {"Utilization", ColumnKind::number, std::nullopt}, {"Revenue", ColumnKind::money, std::nullopt},
        {"Km", ColumnKind::number, std::nullopt},  {"Depreciation", ColumnKind::money, std::nullopt},
        {"Result", ColumnKind::money, std::nullopt},
    };
    EXPECT_EQ(table.columns, columns);

    // Golf: 4 days from the first rental and 2 from the second make 6 of 30. Revenue is 99.99 -
    // 10.00 + 15 = 104.99, with the discount of 9.999 rounded to cents, and less 200.00
    // depreciation the result is -95.01. Polo: 3 days from each of its rentals, but money from the
    // returned one alone.
    const QList<ReportRow> rows {
        {QStringLiteral("Golf · 01-234-KS"), qint64(6), 6 / 30.0, 104.99, qint64(420), 200.0, -95.01},
        {QStringLiteral("Polo"), qint64(6), 6 / 30.0, 50.01, qint64(0), 0.0, 50.01},
        {QStringLiteral("Fiat"), qint64(0), 0.0, 0.0, qint64(0), 0.0, 0.0},
    };
    EXPECT_EQ(table.rows, rows);
    // Utilisation is taken over all car days, 12 of 3 × 30, so the idle Fiat lowers it. Result:
    // -95.01 + 50.01 = -45.00.
    const ReportRow total {QStringLiteral("Totals"), qint64(12), 12 / 90.0, 155.0, qint64(420), 200.0, -45.0};
    EXPECT_EQ(table.total, total);

    // The first rental ended in June and adds nothing here. The second gives 1, 2 and 3 July as
    // rented days and its whole price, 4 days at 40, although two of its days lie in June.
    const ReportTable july = RentReport::table(labels(), {golf}, {june, backInJuly}, 2026, 7, reportAt(2026, 8, 5));
    EXPECT_EQ(july.rows[0][1], ReportCell(qint64(3)));
    EXPECT_EQ(july.rows[0][3], ReportCell(160.0)) << "revenue counts in the month of the return";
    EXPECT_EQ(july.rows[0][4], ReportCell(qint64(800)));
}

TEST(RentReport, TheCurrentMonthCountsThroughToday)
{
    // The third car is never rented, so it shows up only in the number of car days that the totals
    // divide by.
    const QList<FixedAsset> cars {reportCar("a", "A"), reportCar("b", "B"), reportCar("c", "C")};
    const QList<VehicleRental> rentals {
        reportRental("a", RentalStatus::open, reportAt(2026, 6, 1, 8), reportAt(2026, 6, 12, 8)),
        reportRental("b", RentalStatus::open, reportAt(2026, 6, 4, 8), reportAt(2026, 6, 9, 8)),
    };
    // On the 6th each car has 6 days to count: the first was out on all 6, the second on the 4th,
    // 5th and 6th. In total that is 9 of 18 car days, or 0.5.
    const QDateTime sixth = reportAt(2026, 6, 6, 10);
    const ReportTable table = RentReport::table(labels(), cars, rentals, 2026, 6, sixth);
    EXPECT_EQ(table.rows[0][2], ReportCell(1.0));
    EXPECT_EQ(table.rows[1][2], ReportCell(0.5));
    EXPECT_EQ(table.total->at(1), ReportCell(qint64(9)));
    EXPECT_EQ(table.total->at(2), ReportCell(0.5));
    EXPECT_DOUBLE_EQ(RentReport::utilization(cars, rentals, 2026, 6, sixth), 0.5);
    // Seen from July the rentals count to their due days, 12 and 6 days, out of 3 × 30.
    EXPECT_DOUBLE_EQ(RentReport::utilization(cars, rentals, 2026, 6, reportAt(2026, 7, 1)), 18 / 90.0) << "a past month counts whole";
}

TEST(RentReport, WithoutCarsTheTotalsAreZero)
{
    // This rental belongs to a car that is not in the list, so it must not reach the totals. With
    // no cars there are also no car days to divide by, and utilisation has to be 0.
    const QList<VehicleRental> rentals {reportRental("a", RentalStatus::closed, reportAt(2026, 6, 1), reportAt(2026, 6, 3), reportAt(2026, 6, 3))};
    const ReportTable table = RentReport::table(labels(), {}, rentals, 2026, 6, reportAt(2026, 6, 10));
    EXPECT_TRUE(table.rows.isEmpty());
    EXPECT_EQ(table.total, (ReportRow {QStringLiteral("Totals"), qint64(0), 0.0, 0.0, qint64(0), 0.0, 0.0}));
    EXPECT_EQ(RentReport::utilization({}, rentals, 2026, 6, reportAt(2026, 6, 10)), 0.0);
}

// Rows arrive in UTC; the days of a rental are the renter's local days, also across the change to
// summer time (29 March 2026 has 23 hours in Kosovo).
TEST(RentReport, DaysAreLocalDaysAcrossSummerTime)
{
    const merivane::testing::LocalZone zone("Europe/Belgrade");
    const QDateTime picked(QDate(2026, 3, 28), QTime(22, 0), Qt::UTC); // 23:00 on the 28th locally
    const QDateTime returned(QDate(2026, 3, 30), QTime(22, 30), Qt::UTC); // 00:30 on the 31st locally
    // Locally the car was out on 28, 29, 30 and 31 March, 4 days. The UTC dates would give 3, and
    // so would the elapsed 48.5 hours rounded up to whole days.
    const QList<VehicleRental> rentals {reportRental("golf", RentalStatus::closed, picked, returned, returned)};
    EXPECT_EQ(RentReport::rentedDays(reportCar("golf", "Golf"), rentals, 2026, 3, 31), 4);
    const ReportTable april = RentReport::table(labels(), {reportCar("golf", "Golf")}, rentals, 2026, 4, reportAt(2026, 5, 1));
    EXPECT_EQ(april.rows[0][1], ReportCell(qint64(0)));
}

TEST(RentReport, CarsOfAMonthAreTheVehiclesOwnedThenByTitle)
{
    FixedAsset zastava = reportCar("z", "Zastava");
    zastava.purchaseDate = QDate(2020, 1, 1);
    FixedAsset audi = reportCar("a", "Audi");
    audi.purchaseDate = QDate(2026, 3, 31); // bought on the last day of March
    FixedAsset laterBought = reportCar("b", "BMW");
    laterBought.purchaseDate = QDate(2026, 6, 10);
    FixedAsset soldOnTenth = reportCar("s", "Seat");
    soldOnTenth.isDisposed = true;
    soldOnTenth.soldOn = QDate(2026, 3, 10);
    FixedAsset scrapped = reportCar("x", "Škoda");
    scrapped.isDisposed = true; // disposed without a sale date
    FixedAsset printer = reportCar("p", "Printer");
    printer.category = AssetCategory::equipment;

    // Listed out of title order, so the expected ids check the sorting as well as the choice of
    // cars. The scrapped car and the printer appear in none of the months.
    const QList<FixedAsset> assets {zastava, audi, laterBought, soldOnTenth, scrapped, printer};
    const auto idsOf = [&](int year, int month) {
        QStringList ids;
        for (const FixedAsset& c : RentReport::carsOf(assets, year, month))
            ids << c.id;
        return ids;
    };
    // The Seat is listed in the months before its sale too, although it is marked as disposed: its
    // sale date decides, not the flag alone.
    EXPECT_EQ(idsOf(2026, 2), (QStringList {"s", "z"})) << "the Audi was not bought yet";
    EXPECT_EQ(idsOf(2026, 3), (QStringList {"a", "s", "z"})) << "a car sold on the 10th reports its month";
    EXPECT_EQ(idsOf(2026, 4), (QStringList {"a", "z"}));
    EXPECT_EQ(idsOf(2026, 6), (QStringList {"a", "b", "z"}));
}

// A car bought in June used to count in March as an idle car, halving March's utilisation.
TEST(RentReport, ACarBoughtLaterDoesNotLowerAPastMonth)
{
    FixedAsset a = reportCar("a", "A");
    a.purchaseDate = QDate(2026, 1, 1);
    FixedAsset b = reportCar("b", "B");
    b.purchaseDate = QDate(2026, 6, 10);
    // The rental covers all 31 days of March. If the second car were counted, the total would be
    // 31 of 62 car days and show 50 %.
    const QList<VehicleRental> rentals {reportRental("a", RentalStatus::closed, reportAt(2026, 2, 27), reportAt(2026, 4, 2), reportAt(2026, 4, 2))};
    const QList<FixedAsset> cars = RentReport::carsOf({a, b}, 2026, 3);
    ASSERT_EQ(cars.size(), 1);
    // The percent step comes last because it turns the fraction into text, while table itself
    // delivers numbers.
    const ReportTable shown = RentReport::withPercents(RentReport::table(labels(), cars, rentals, 2026, 3, reportAt(2026, 7, 1)));
    EXPECT_EQ(shown.total->at(2), ReportCell(QStringLiteral("100 %")));
    EXPECT_EQ(shown.total->at(1), ReportCell(qint64(31)));
}

TEST(RentReport, UtilisationShowsAsWholePercentHalfAwayFromZero)
{
    struct Case {
        double fraction;
        const char* text;
    };
    ReportTable table;
    table.columns = {{"Vehicle"}, {"Days"}, {"Utilization"}};
    // 0.125 is 12.5 percent and must become 13, where rounding halves to even would give 12.
    // 0.0049 is still below half a percent and shows as 0 %, while 0.005 is exactly half and shows
    // as 1 %.
    const QList<Case> cases {{0.456, "46 %"}, {0.125, "13 %"}, {0.0049, "0 %"}, {0.005, "1 %"}, {1.0, "100 %"}, {0.0, "0 %"}};
    for (const Case& c : cases)
        table.rows.append(ReportRow {QStringLiteral("car"), qint64(1), c.fraction});
    // The total is a separate row, so it needs the conversion as well: 33.5 percent becomes 34 %.
    table.total = ReportRow {QStringLiteral("Totals"), qint64(6), 0.335};
    const ReportTable shown = RentReport::withPercents(table);
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].fraction);
        EXPECT_EQ(shown.rows[i][2], ReportCell(QString::fromLatin1(cases[i].text)));
        EXPECT_EQ(shown.rows[i][1], ReportCell(qint64(1))) << "the other cells stay";
    }
    EXPECT_EQ(shown.total->at(2), ReportCell(QStringLiteral("34 %")));

    // Without cars there are no rows to convert, but the total row still exists and must read 0 %.
    const ReportTable empty = RentReport::withPercents(RentReport::table(labels(), {}, {}, 2026, 3, reportAt(2026, 7, 1)));
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_EQ(empty.total->at(2), ReportCell(QStringLiteral("0 %")));
}

// The leading zero gives the names one length, so sorting them as text puts the months in order.
TEST(RentReport, ExportNamesCarryTheYearAndTheMonthInTwoDigits)
{
    EXPECT_EQ(RentReport::fileNameOf(2025, 12), "Rent-2025-12");
    EXPECT_EQ(RentReport::fileNameOf(2026, 1), "Rent-2026-01");
    EXPECT_EQ(RentReport::fileNameOf(2026, 3), "Rent-2026-03");
}
