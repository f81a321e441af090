/*
 * Checks how a spreadsheet table becomes fixed assets. Columns are found by their headers or,
 * without a name header, by position; cells are then read as dates, numbers and categories in
 * several notations. Blank cells are filled from the rest of the row: the category from the name,
 * the account from the category, and the useful life from the rate or the category. Rows that
 * cannot make an asset are left out and counted.
 */
#include "features/assets/domain/asset_import.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

QList<QString> texts(std::initializer_list<const char*> cells)
{
    QList<QString> list;
    for (const char* cell : cells)
        list.append(QString::fromUtf8(cell));
    return list;
}

// The cells passed to onlyAsset follow this order, so a column moved here moves the meaning of
// those rows too.
const QList<QString> englishHeaders = texts({"Asset", "Purchase date", "Cost", "Useful life", "Category", "Rate", "Account", "Residual"});

// One row under the English headers: name, date, cost, life, category, rate, account, residual.
FixedAsset onlyAsset(std::initializer_list<const char*> row)
{
    const AssetImport::Result result = AssetImport::parse({englishHeaders, {texts(row)}}, QStringLiteral("co"));
    // A skipped row is reported here, and value(0) then returns a default asset instead of reading
    // outside an empty list.
    EXPECT_EQ(result.skipped, 0);
    return result.assets.value(0);
}

} // namespace

TEST(AssetImport, TheTemplateReadsBackAsItsThreeExampleAssets)
{
    // The template is written and read back in memory, so its headers and example cells have to
    // stay readable to the parser that users' files go through.
    const ImportedTable table = readTable(AssetImport::templateXlsx(), AssetImport::templateFileName() + QStringLiteral(".xlsx"));
    EXPECT_EQ(table.headers, texts({"Emri i asetit", "Data e blerjes", "Kosto", "Kategoria", "Norma %", "Llogaria", "Vlera e mbetur"}));
    const AssetImport::Result result = AssetImport::parse(table, QStringLiteral("co-1"));
    EXPECT_EQ(result.skipped, 0);
    ASSERT_EQ(result.assets.size(), 3);

    struct Expected {
        const char* name;
        QDate bought;
        double cost;
        AssetCategory category;
        int years;
        const char* account;
    };
    // The years are those of the categories: 5 for vehicles and equipment, 20 for buildings.
    const Expected expected[] = {
        {"Kamionetë 2.0", QDate(2024, 3, 15), 18500, AssetCategory::vehicles, 5, "0400"},
        {"Laptop 14 inç", QDate(2025, 9, 2), 1200, AssetCategory::equipment, 5, "0500"},
        {"Lokali në Prishtinë", QDate(2020, 1, 1), 120000, AssetCategory::buildings, 20, "0200"},
    };
    for (int i = 0; i < 3; ++i) {
        const FixedAsset& asset = result.assets[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(asset.name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(asset.companyId, QStringLiteral("co-1"));
        EXPECT_EQ(asset.purchaseDate, expected[i].bought);
        EXPECT_DOUBLE_EQ(asset.cost, expected[i].cost);
        EXPECT_EQ(asset.category.name(), expected[i].category.name());
        EXPECT_EQ(asset.usefulLifeYears, expected[i].years);
        EXPECT_EQ(asset.account, QString::fromLatin1(expected[i].account));
        EXPECT_EQ(asset.residualValue, 0);
        // An imported asset starts with no month posted and nothing accumulated.
        EXPECT_FALSE(asset.depreciatedThrough.has_value());
        EXPECT_EQ(asset.accumulated, 0);
        EXPECT_EQ(asset.id.size(), 36);
    }
    // Rows need ids of their own, since assets stored under one id would replace each other.
    EXPECT_NE(result.assets[0].id, result.assets[1].id);
}

TEST(AssetImport, UsefulLifeComesFromTheLifeElseTheRateElseTheCategory)
{
    struct Case {
        const char* name;
        const char* life;
        const char* rate;
        int years;
    };
    // A rate up to 1 is a fraction and a larger one a percentage: "0,2" gives 1 / 0.2 = 5 years,
    // "20" gives 100 / 20 = 5, and "1" means 100 %, one year. Anything above 100 is dropped, and
    // the category's life is used.
    const Case cases[] = {
        {"rate 20", "", "20", 5},
        {"rate 0,2", "", "0,2", 5},
        {"rate 20%", "", "20%", 5},
        {"rate 1 is 100 %", "", "1", 1},
        {"rate 150 is no rate: machinery's 10 years", "", "150", 10},
        {"no life, no rate: machinery's 10 years", "", "", 10},
        {"life 4,5 rounds half up", "4,5", "", 5},
        {"a life wins over a rate", "3", "20", 3},
        {"an absurd life is no life", "1e12", "", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The category cell is blank, so "Makineri" in the name makes this machinery, whose 10
        // years are the last fallback.
        EXPECT_EQ(onlyAsset({"Makineri CNC", "01.02.2024", "5000", c.life, "", c.rate, "", ""}).usefulLifeYears, c.years);
    }
}

TEST(AssetImport, AnEmptyAccountTakesTheCategorysAndLandIsNotDepreciated)
{
    // The date is read day first with a two-digit year, and the amount with a point for thousands
    // and a comma for decimals. The category comes from "Truall" in the name.
    const FixedAsset land = onlyAsset({"Truall në Ferizaj", "15/03/24", "40.000,00", "", "", "", "", ""});
    EXPECT_EQ(land.category, AssetCategory::land);
    EXPECT_EQ(land.account, QStringLiteral("0200"));
    EXPECT_EQ(land.usefulLifeYears, 0);
    EXPECT_EQ(land.purchaseDate, QDate(2024, 3, 15));
    EXPECT_DOUBLE_EQ(land.cost, 40000);

    // A filled account cell wins: 0410 is kept although vehicles have 0400.
    const FixedAsset car = onlyAsset({"Golf", "2024-01-10", "9000", "", "Vetura", "", "0410", "1500"});
    EXPECT_EQ(car.category, AssetCategory::vehicles) << "the category text counts";
    EXPECT_EQ(car.account, QStringLiteral("0410"));
    EXPECT_DOUBLE_EQ(car.residualValue, 1500);

    const FixedAsset desk = onlyAsset({"Tavolinë", "2024-01-10", "600", "5", "", "", "", "-100"});
    EXPECT_EQ(desk.residualValue, 0) << "a negative residual would depreciate more than the cost";
    // With the residual at 0 this is 600 / (5 x 12) = 10 a month; taking -100 as it stands would
    // spread 700 instead.
    EXPECT_DOUBLE_EQ(desk.monthly(), 10);
}

TEST(AssetImport, RowsWithoutNamePositiveCostOrDateAreSkippedAndCounted)
{
    // These rows stop after the cost, and the last one is still imported, so missing trailing
    // cells count as blank. The other six fail one by one: no name, cost zero, cost negative, no
    // date, a day that February lacks, and a cost that is no number.
    const ImportedTable table {englishHeaders,
                               {texts({"", "01.01.2024", "100"}), texts({"Printer", "01.01.2024", "0"}),
                                texts({"Printer", "01.01.2024", "-50"}), texts({"Printer", "", "100"}),
                                texts({"Printer", "31.02.2024", "100"}), texts({"Printer", "01.01.2024", "abc"}),
                                texts({"Printer", "01.01.2024", "100"})}};
    const AssetImport::Result result = AssetImport::parse(table, QStringLiteral("co"));
    EXPECT_EQ(result.skipped, 6);
    ASSERT_EQ(result.assets.size(), 1);
    EXPECT_EQ(result.assets[0].name, QStringLiteral("Printer"));
}

TEST(AssetImport, WithoutANameHeaderColumnsAreTakenByPlace)
{
    // The first row is the table's header row even when it holds an asset; it is not imported.
    const ImportedTable table {texts({"Tavolina", "01.01.2024", "300", "", "", "", ""}),
                               {texts({"Karrige zyre", "05.06.2024", "120,50", "Mobilje", "10", "0510", "20", "99"}),
                                texts({"Frigorifer", "05.06.2024", "800"})}};
    // By place the columns are name, date, cost, category, rate, account and residual. There is no
    // column for a life, and the eighth cell, 99, is ignored.
    const AssetImport::Result result = AssetImport::parse(table, QStringLiteral("co"));
    EXPECT_EQ(result.skipped, 0);
    ASSERT_EQ(result.assets.size(), 2);
    const FixedAsset& chair = result.assets[0];
    EXPECT_EQ(chair.name, QStringLiteral("Karrige zyre"));
    EXPECT_EQ(chair.purchaseDate, QDate(2024, 6, 5));
    EXPECT_DOUBLE_EQ(chair.cost, 120.50);
    EXPECT_EQ(chair.category, AssetCategory::furniture);
    // 100 / 10 = 10 years, where the category alone would give 5.
    EXPECT_EQ(chair.usefulLifeYears, 10) << "from the rate in the fifth column";
    EXPECT_EQ(chair.account, QStringLiteral("0510"));
    EXPECT_DOUBLE_EQ(chair.residualValue, 20);
    // No keyword matches "Frigorifer", so the row gets other and that category's account.
    EXPECT_EQ(result.assets[1].category, AssetCategory::other);
    EXPECT_EQ(result.assets[1].account, QStringLiteral("0300"));
}
