/*
 * Checks how a table of text cells becomes items. Most tests build a small table in code, pass it
 * to ItemImport::parse and look at the records and the count of skipped rows. The last one starts
 * from files on disk, which readTable first turns into the same kind of table. looksLike is a
 * separate question, whether the headers suggest an item list, and parse works without its
 * consent.
 */
#include "features/items/domain/item_import.h"
#include "support/test_support.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace merivane;

namespace {

using merivane::testing::u;

QList<QString> texts(std::initializer_list<const char*> cells)
{
    QList<QString> list;
    for (const char* cell : cells)
        list.append(u(cell));
    return list;
}

// Rows may be shorter than the headers; the test of nameless rows depends on that.
ImportedTable table(std::initializer_list<const char*> headers, std::initializer_list<std::initializer_list<const char*>> rows)
{
    ImportedTable t;
    t.headers = texts(headers);
    for (const auto& row : rows)
        t.rows.append(texts(row));
    return t;
}

// The only item parsed from one row under these headers.
Item onlyItem(std::initializer_list<const char*> headers, std::initializer_list<const char*> row)
{
    const ParsedImport<Item> parsed = ItemImport::parse(table(headers, {row}), "c1");
    EXPECT_EQ(parsed.records.size(), 1);
    // value(0) gives a default Item when nothing was parsed, so a failed count above is reported
    // and the test goes on instead of reading past the end.
    return parsed.records.value(0);
}

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(MERIVANE_STOCK_FIXTURES) + u'/' + QString::fromUtf8(name));
    // This has to be EXPECT, because the ASSERT macros return without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace

TEST(ItemImport, RecognisesHeadersInEachLanguage)
{
    // The three lists differ only in their headers and must give equal fields. The cells keep the
    // decimal comma and the unit "filxhan" throughout, so the header language has no say in how a
    // cell is read.
    const Item albanian = onlyItem({"Emri", "Kodi", "Njësia", "Çmimi", "TVSH %", "Stoku", "Kategoria"},
                                   {"Kafe", "K-01", "filxhan", "1,50", "8", "12", "Pije"});
    const Item serbian = onlyItem({"Naziv", "Šifra", "Jedinica", "Prodajna", "PDV", "Zaliha", "Kategorija"},
                                  {"Kafe", "K-01", "filxhan", "1,50", "8", "12", "Pije"});
    const Item english = onlyItem({"Name", "Code", "Unit", "Price", "VAT", "Stock", "Category"},
                                  {"Kafe", "K-01", "filxhan", "1,50", "8", "12", "Pije"});
    for (const Item& item : {albanian, serbian, english}) {
        EXPECT_EQ(item.name, "Kafe");
        EXPECT_EQ(item.code, "K-01");
        EXPECT_EQ(item.unit, "filxhan");
        EXPECT_DOUBLE_EQ(item.salePrice, 1.5);
        EXPECT_EQ(item.vatRate, VatRate::reduced);
        EXPECT_TRUE(item.tracksStock);
        EXPECT_DOUBLE_EQ(item.stock, 12);
        EXPECT_EQ(item.category, "Pije");
    }

    // Recognising a list and choosing columns are separate steps with different words. "Cena"
    // helps the first but fills no price, while "Produkti" fails the first and its column still
    // supplies the name.
    EXPECT_TRUE(ItemImport::looksLike(table({"Name", "Cena"}, {})));
    EXPECT_EQ(onlyItem({"Name", "Cena"}, {"Kafe", "1,50"}).salePrice, 0) << "Cena tells an item list, but is no price column";
    EXPECT_FALSE(ItemImport::looksLike(table({"Produkti", "Çmimi"}, {})));
    EXPECT_EQ(onlyItem({"Produkti", "Çmimi"}, {"Kafe", "1,50"}).name, "Kafe") << "without a name header the first column is the name";
    EXPECT_EQ(onlyItem({"Emri", "Kod"}, {"Kafe", "K-01"}).code, "") << "Kod is too short to be taken for Kodi";
    // A name header alone is not enough, since a list of names and addresses has one too.
    EXPECT_FALSE(ItemImport::looksLike(table({"Emri", "Adresa"}, {})));
}

TEST(ItemImport, ReadsVatBandsFromThePercent)
{
    // Only 8 and 0 lead away from the standard rate. Anything else, whether another percent, a
    // fraction, a negative, a word or an empty cell, falls back to standard; "0,18" in particular
    // must not pass for 0 and become exempt.
    const std::pair<const char*, VatRate> cases[] = {{"18", VatRate::standard}, {"18 %", VatRate::standard}, {"8", VatRate::reduced},
                                                     {"0", VatRate::exempt},    {"3", VatRate::standard},    {"0,18", VatRate::standard},
                                                     {"", VatRate::standard},   {"-8", VatRate::standard},   {"pa", VatRate::standard}};
    for (const auto& [cell, rate] : cases) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(onlyItem({"Emri", "TVSH"}, {"Kafe", cell}).vatRate, rate);
    }
}

TEST(ItemImport, UnitsMakeServicesAndStockCellsMakeTracking)
{
    struct Case {
        const char* unit;
        const char* stock;
        bool isService;
        bool tracksStock;
        double stockValue;
        const char* storedUnit;
    };
    // The unit decides whether the item is a service, and a service is never tracked, though the
    // number in its stock cell is kept. For goods, a readable number turns tracking on, even 0,
    // while an empty cell or a word leaves it off. An empty unit becomes "copë".
    const Case cases[] = {
        {"shërbim", "3", true, false, 3, "shërbim"},
        {"Orë", "", true, false, 0, "Orë"},
        {"kg", "2,5", false, true, 2.5, "kg"},
        {"", "0", false, true, 0, "copë"},
        {"copë", "", false, false, 0, "copë"},
        {"copë", "shumë", false, false, 0, "copë"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "/" + c.stock);
        const Item item = onlyItem({"Emri", "Njësia", "Stoku"}, {"Artikull", c.unit, c.stock});
        EXPECT_EQ(item.isService, c.isService);
        EXPECT_EQ(item.tracksStock, c.tracksStock);
        EXPECT_DOUBLE_EQ(item.stock, c.stockValue);
        EXPECT_EQ(item.unit, u(c.storedUnit));
        // Both accounts follow the service flag, so a row's unit also decides where its sales and
        // costs are booked.
        EXPECT_EQ(item.revenueAccount, c.isService ? "7100" : "7000");
        EXPECT_EQ(item.expenseAccount, c.isService ? "5700" : "5000");
    }
}

TEST(ItemImport, ReadsPricesInEitherDecimalConvention)
{
    // Where a cell holds both signs, the one that comes last is the decimal sign: "2.345,75" and
    // "2,345.75" both give 2345.75. A currency sign is ignored, and a cell without a number gives
    // 0.
    const std::pair<const char*, double> cases[] = {{"2.345,75", 2345.75}, {"2,345.75", 2345.75}, {"€ 12,5", 12.5}, {"", 0}, {"falas", 0}};
    for (const auto& [cell, price] : cases) {
        SCOPED_TRACE(cell);
        EXPECT_DOUBLE_EQ(onlyItem({"Emri", "Çmimi"}, {"Kafe", cell}).salePrice, price);
    }
}

// A price column once served both prices: "Çmimi" matched the purchase-price alias "çmimi i
// blerjes" as its beginning, and "Çmimi i blerjes" before the sale price became the sale price.
TEST(ItemImport, EachPriceColumnServesOnePrice)
{
    struct Case {
        const char* name;
        ImportedTable table;
        double purchase;
        double sale;
    };
    // Each pair of columns appears in both orders, so that a match cannot succeed merely by taking
    // the first column that looks like a price.
    const Case cases[] = {
        {"a lone price is the sale price", table({"Emri", "Çmimi"}, {{"Kafe", "1,50"}}), 0, 1.5},
        {"purchase before sale", table({"Emri", "Çmimi i blerjes", "Çmimi i shitjes"}, {{"Kafe", "0,80", "1,50"}}), 0.8, 1.5},
        {"sale before purchase", table({"Emri", "Çmimi i shitjes", "Çmimi i blerjes"}, {{"Kafe", "1,50", "0,80"}}), 0.8, 1.5},
        {"cost and price", table({"Name", "Kosto", "Price"}, {{"Kafe", "0,80", "1,50"}}), 0.8, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedImport<Item> parsed = ItemImport::parse(c.table, "c1");
        ASSERT_EQ(parsed.records.size(), 1);
        EXPECT_DOUBLE_EQ(parsed.records.first().purchasePrice, c.purchase);
        EXPECT_DOUBLE_EQ(parsed.records.first().salePrice, c.sale);
    }
}

TEST(ItemImport, SkipsRowsWithoutANameAndMakesNewItems)
{
    // The second row has a blank name and the third ends before the name column; both count as
    // skipped. That leaves two records out of four rows, with "Çaj" at index 1.
    const ImportedTable list = table({"Kodi", "Emri"}, {{"A", "Kafe"}, {"B", "  "}, {"C"}, {"D", "Çaj"}});
    const ParsedImport<Item> parsed = ItemImport::parse(list, "c1");
    ASSERT_EQ(parsed.records.size(), 2);
    EXPECT_EQ(parsed.skipped, 2);
    EXPECT_EQ(parsed.records.at(1).name, u("Çaj"));
    EXPECT_NE(parsed.records.at(0).id, parsed.records.at(1).id);
    // 36 characters is the length of a UUID in text form without braces.
    EXPECT_EQ(parsed.records.at(0).id.size(), 36);
    EXPECT_EQ(parsed.records.at(0).companyId, "c1");
    EXPECT_NE(ItemImport::parse(list, "c1").records.at(0).id, parsed.records.at(0).id) << "a second import makes new items";
    EXPECT_TRUE(parsed.records.at(0).barcodes.isEmpty());

    // A table with headers and no rows is a valid, empty import, and nothing counts as skipped.
    const ParsedImport<Item> empty = ItemImport::parse(table({"Emri"}, {}), "c1");
    EXPECT_TRUE(empty.records.isEmpty());
    EXPECT_EQ(empty.skipped, 0);
}

// The same list as openpyxl writes it and as LibreOffice saves it, as a workbook and as ";" CSV
// with a decimal point and with a decimal comma, reads to the same items.
TEST(ItemImport, ReadsTheListsOtherProgramsWrite)
{
    // Each file holds four items and one row that is skipped. The checks below are the same for
    // all four files, so a difference between formats shows up under the traced file name.
    for (const char* name : {"items_openpyxl.xlsx", "items_libreoffice.xlsx", "items_libreoffice_point.csv", "items_libreoffice_comma.csv"}) {
        SCOPED_TRACE(name);
        const ImportedTable read = readTable(fixture(name), QString::fromLatin1(name));
        ASSERT_TRUE(ItemImport::looksLike(read));
        const ParsedImport<Item> parsed = ItemImport::parse(read, "c1");
        ASSERT_EQ(parsed.records.size(), 4);
        EXPECT_EQ(parsed.skipped, 1);

        const Item& coffee = parsed.records.at(0);
        EXPECT_EQ(coffee.name, "Kafe espresso");
        EXPECT_EQ(coffee.code, "K-01");
        EXPECT_DOUBLE_EQ(coffee.purchasePrice, 0.8);
        EXPECT_DOUBLE_EQ(coffee.salePrice, 1.5);
        EXPECT_EQ(coffee.vatRate, VatRate::standard);
        EXPECT_TRUE(coffee.tracksStock);
        EXPECT_DOUBLE_EQ(coffee.stock, 120);
        EXPECT_EQ(coffee.category, "Pije");

        const Item& water = parsed.records.at(1);
        EXPECT_EQ(water.name, u("Ujë 0,5 l"));
        EXPECT_EQ(water.code, "3800123456789") << "a long article number stays whole";
        EXPECT_EQ(water.vatRate, VatRate::reduced);
        EXPECT_TRUE(water.tracksStock);
        // A tracked item at 0 differs from the book below, which has no tracking: the stock cell
        // was filled in one and not in the other.
        EXPECT_DOUBLE_EQ(water.stock, 0);

        const Item& service = parsed.records.at(2);
        EXPECT_TRUE(service.isService);
        EXPECT_FALSE(service.tracksStock);
        // The count of 3 is kept although a service is not tracked, as in the test of units above.
        EXPECT_DOUBLE_EQ(service.stock, 3);
        EXPECT_DOUBLE_EQ(service.salePrice, 2345.75);
        EXPECT_DOUBLE_EQ(service.purchasePrice, 0);

        const Item& book = parsed.records.at(3);
        EXPECT_EQ(book.unit, u("copë"));
        EXPECT_EQ(book.vatRate, VatRate::exempt);
        EXPECT_FALSE(book.tracksStock);
        EXPECT_DOUBLE_EQ(book.salePrice, 7.25);
    }
}
