/*
 * Pins down how a fixed asset is written to a table row and read back. One fully filled asset goes
 * through toRow and fromRow and must come back equal; the other tests feed hand-written JSON to
 * fromRow to fix its defaults, its refusals and its treatment of time zones. Changing a column
 * name, the column order or a default here means changing what already stored rows read as.
 */
#include "features/assets/domain/fixed_asset_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

Row parsed(const char* json)
{
    return Row::parse(json);
}

} // namespace

TEST(FixedAssetCodec, WritesTheTwentySixColumnsInOrderAndReadsThemBack)
{
    // Apart from isDisposed the fields get a value of their own, so that a column left out or
    // mixed up with another shows in the comparison.
    FixedAsset car;
    car.id = QStringLiteral("a-1");
    car.companyId = QStringLiteral("co-1");
    car.name = QStringLiteral("Kamionetë 2.0");
    car.purchaseDate = QDate(2024, 3, 15);
    car.cost = 18500;
    car.usefulLifeYears = 5;
    car.category = AssetCategory::vehicles;
    car.account = QStringLiteral("0400");
    car.residualValue = 500;
    car.depreciatedThrough = QDate(2024, 5, 1);
    car.accumulated = 900;
    car.plate = QStringLiteral("01-234-KS");
    car.vin = QStringLiteral("WVWZZZ1JZXW000001");
    car.odometer = 45300;
    car.soldOn = QDate(2026, 1, 9);
    car.soldPrice = 12000.5;
    car.soldTo = QStringLiteral("Blerësi SH.P.K.");
    car.note = QStringLiteral("shënim");
    car.vehicleClass = QStringLiteral("B");
    car.dailyRate = 35;
    car.fuelType = QStringLiteral("diesel");
    car.gearbox = QStringLiteral("manual");
    car.seats = 3;
    car.serviceUntil = QDate(2024, 6, 30);
    car.serviceNote = QStringLiteral("servis");

    const FixedAssetCodec codec;
    const Row row = codec.toRow(car);
    // The texts are compared and not the rows, because a row keeps its columns in the order
    // written and the text shows that order. It also shows the number type: amounts are written as
    // 18500.0, whole counts such as the odometer as 45300.
    EXPECT_EQ(row.dump(), parsed(R"({"id":"a-1","company_id":"co-1","name":"Kamionetë 2.0","purchase_date":"2024-03-15",
        "cost":18500.0,"useful_life_years":5,"category":"vehicles","account":"0400","residual_value":500.0,
        "depreciated_through":"2024-05-01","accumulated":900.0,"is_disposed":false,"plate":"01-234-KS",
        "vin":"WVWZZZ1JZXW000001","odometer":45300,"sold_on":"2026-01-09","sold_price":12000.5,
        "sold_to":"Blerësi SH.P.K.","note":"shënim","vehicle_class":"B","daily_rate":35.0,"fuel_type":"diesel",
        "gearbox":"manual","seats":3,"service_until":"2024-06-30","service_note":"servis"})").dump());
    EXPECT_EQ(codec.fromRow(row), car);
    EXPECT_EQ(codec.table(), QStringLiteral("fixed_assets"));
    EXPECT_EQ(codec.id(car), QStringLiteral("a-1"));
    EXPECT_EQ(codec.companyId(car), QStringLiteral("co-1"));

    // The six optional fields are emptied together. An empty one is written as null with its
    // column still present, so an update can clear a value that was stored earlier.
    FixedAsset plain = car;
    plain.depreciatedThrough.reset();
    plain.odometer.reset();
    plain.soldOn.reset();
    plain.soldPrice.reset();
    plain.seats.reset();
    plain.serviceUntil.reset();
    const Row plainRow = codec.toRow(plain);
    for (const char* column : {"depreciated_through", "odometer", "sold_on", "sold_price", "seats", "service_until"})
        EXPECT_TRUE(plainRow.at(column).is_null()) << column;
    EXPECT_EQ(codec.fromRow(plainRow), plain);
}

TEST(FixedAssetCodec, MissingColumnsTakeTheirDefaults)
{
    // Besides the missing columns, this row holds a null life, a category that is one letter short
    // of "vehicles", and whole-number fields written with decimals. None of these may make the row
    // unreadable.
    const FixedAsset asset = FixedAssetCodec().fromRow(parsed(
        R"({"id":"a","company_id":"c","name":"Tavolinë","purchase_date":"2025-01-10","useful_life_years":null,
            "category":"vehicle","odometer":1000.7,"seats":4.0})"));
    // A null counts as missing, so the life falls back to 5 years.
    EXPECT_EQ(asset.usefulLifeYears, 5);
    // An unknown category name becomes other and does not raise an error, so a row with a category
    // this program does not know can still be listed.
    EXPECT_EQ(asset.category, AssetCategory::other);
    EXPECT_EQ(asset.account, QStringLiteral("0300"));
    EXPECT_EQ(asset.cost, 0);
    EXPECT_FALSE(asset.depreciatedThrough.has_value());
    EXPECT_FALSE(asset.isDisposed);
    EXPECT_FALSE(asset.soldPrice.has_value());
    EXPECT_EQ(asset.odometer, 1000) << "the fraction is dropped";
    EXPECT_EQ(asset.seats, 4);
    EXPECT_EQ(asset.plate, QString());
}

TEST(FixedAssetCodec, RowsWithoutTheirKeyColumnsCannotBeRead)
{
    const FixedAssetCodec codec;
    struct Case {
        const char* json;
        const char* column;
    };
    // The first four rows lack a usable purchase date, name or id, for which there is no sensible
    // default. The last shows where defaults end: a missing cost reads as 0, but a cost that is
    // present and not a number is refused, since reading it as 0 would hide a wrong amount.
    const Case cases[] = {
        {R"({"id":"a","company_id":"c","name":"X"})", "purchase_date"},
        {R"({"id":"a","company_id":"c","name":"X","purchase_date":"someday"})", "purchase_date"},
        {R"({"id":"a","company_id":"c","name":7,"purchase_date":"2025-01-01"})", "name"},
        {R"({"company_id":"c","name":"X","purchase_date":"2025-01-01"})", "id"},
        {R"({"id":"a","company_id":"c","name":"X","purchase_date":"2025-01-01","cost":"lots"})", "cost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The exception is caught by hand because its table and column are checked too; they tell
        // which stored value is at fault. Without the failure after the call, a row that was read
        // after all would pass unnoticed.
        try {
            codec.fromRow(parsed(c.json));
            ADD_FAILURE() << "read a row it should refuse";
        } catch (const CodecError& e) {
            EXPECT_EQ(e.table(), QStringLiteral("fixed_assets"));
            EXPECT_EQ(e.column(), QString::fromLatin1(c.column));
        }
    }
}

TEST(FixedAssetCodec, APurchaseMomentWithATimeOfDayReadsAsItsLocalDay)
{
    // Noon local time is turned into UTC text and must come back as the local day. Building the
    // moment from local time keeps the test independent of the machine's time zone; taking the
    // date part of the UTC text would give the day before in a zone 13 hours ahead.
    const QDateTime localNoon(QDate(2025, 6, 2), QTime(12, 0));
    const std::string iso = localNoon.toUTC().toString(Qt::ISODateWithMs).toStdString();
    Row row = parsed(R"({"id":"a","company_id":"c","name":"X"})");
    row["purchase_date"] = iso;
    EXPECT_EQ(FixedAssetCodec().fromRow(row).purchaseDate, QDate(2025, 6, 2));
}
