/*
 * Checks how ItemCodec turns stored rows into items and back. Rows are built from JSON text
 * holding the required keys plus the columns under test. Reading covers defaults, stored values
 * and rejected ones; a filled item is then written out, compared as text and read again.
 */
#include "features/items/domain/item_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
// The comma goes in only when there are extra columns, as JSON allows none before the closing
// brace.
Row withKeys(const char* columns)
{
    return Row::parse(std::string(R"({"id":"i1","company_id":"c1","name":"Miell 25 kg")") + (*columns ? "," : "") + columns + "}");
}
} // namespace

TEST(ItemCodec, ARowWithOnlyItsKeysReadsTheDefaults)
{
    const Item item = ItemCodec().fromRow(withKeys(""));
    // Comparing with a default Item ties the codec's defaults to those of the struct; the literal
    // checks below then keep both from changing together unnoticed.
    EXPECT_EQ(item, (Item {.id = "i1", .companyId = "c1", .name = "Miell 25 kg"}));
    EXPECT_EQ(item.unit, QStringLiteral("copë"));
    EXPECT_EQ(item.vatRate, VatRate::standard);
    EXPECT_EQ(item.revenueAccount, QStringLiteral("7000"));
    EXPECT_EQ(item.expenseAccount, QStringLiteral("5000"));
    EXPECT_FALSE(item.isService || item.tracksStock || item.isArchived);
}

TEST(ItemCodec, ColumnsAreReadAsStored)
{
    struct Case {
        const char* name;
        const char* columns;
        std::function<void(const Item&)> check;
    };
    // A missing part of a barcode gets its own default: no quantity reads as 1, no code as empty
    // text, and the entry stays in the list.
    for (const Case& c : {
             Case {"reduced VAT", R"("vat_rate":"reduced")", [](const Item& i) { EXPECT_EQ(i.vatRate, VatRate::reduced); }},
             Case {"a barcode without its quantity counts one", R"("barcodes":[{"code":"3800123456789"}])",
                   [](const Item& i) { EXPECT_EQ(i.barcodes, (QList<ItemBarcode> {{"3800123456789", 1}})); }},
             Case {"a pack without its code", R"("barcodes":[{"qty":6}])",
                   [](const Item& i) { EXPECT_EQ(i.barcodes, (QList<ItemBarcode> {{"", 6}})); }},
             Case {"stock in fractions", R"("tracks_stock":true,"stock":12.5)", [](const Item& i) { EXPECT_EQ(i.stock, 12.5); }},
         }) {
        SCOPED_TRACE(c.name);
        c.check(ItemCodec().fromRow(withKeys(c.columns)));
    }
    // A column that is present but of the wrong type or with an unknown name must throw. Falling
    // back to the default would turn a price stored as the text "1,50" into another price without
    // a word.
    for (const char* broken : {R"("vat_rate":"super")", R"("sale_price":"1,50")", R"("barcodes":["380"])", R"("is_service":"no")"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(ItemCodec().fromRow(withKeys(broken)), CodecError);
    }
}

TEST(ItemCodec, AnItemTravelsBothWays)
{
    // Most fields differ from their defaults, so a column dropped in either direction breaks the
    // final comparison. The stock is negative to show that the sign survives.
    Item item {.id = "i1", .companyId = "c1", .name = "Ujë 0,5 L", .code = "A-17", .unit = "shishe", .salePrice = 0.678,
               .purchasePrice = 0.31, .vatRate = VatRate::reduced, .tracksStock = true, .stock = -2, .isArchived = true,
               .category = "Pije freskuese", .station = "bar", .barcodes = {{"3800123456789", 1}, {"3800123456796", 6}},
               .atkUnit = "COP", .atkCategory = "PU"};
    const Row row = ItemCodec().toRow(item);
    // The comparison is on exact text, so it also fixes the column order and the number form, such
    // as -2.0 for a stock of -2.
    EXPECT_EQ(row.dump(), R"({"id":"i1","company_id":"c1","name":"Ujë 0,5 L","code":"A-17","unit":"shishe","sale_price":0.678,)"
                          R"("purchase_price":0.31,"vat_rate":"reduced","is_service":false,"tracks_stock":true,"stock":-2.0,)"
                          R"("revenue_account":"7000","expense_account":"5000","is_archived":true,"category":"Pije freskuese",)"
                          R"("station":"bar","barcodes":[{"code":"3800123456789","qty":1.0},{"code":"3800123456796","qty":6.0}],)"
                          R"("atk_unit":"COP","atk_category":"PU"})");
    EXPECT_EQ(ItemCodec().fromRow(row), item);
}
