/*
 * Checks how the costs of an import are worked out and spread over its lines, and how import and
 * export details are read from and written to an invoice's extra JSON. Costs build on one another:
 * the supplier's value and transport give the customs base, duty on top gives the landed cost, and
 * import VAT is taken from that. allocate() turns the landed cost into new unit prices.
 * remembering() must run on the lines as entered, before allocate() replaces their prices.
 */
#include "features/invoices/domain/export_shipment.h"
#include "features/invoices/domain/import_costing.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

InvoiceLine line(const char* id, double quantity, double unitPrice, double discount = 0)
{
    InvoiceLine l;
    l.id = QString::fromLatin1(id);
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    l.discountPercent = discount;
    l.description = QStringLiteral("Mall");
    return l;
}

// Both lines are worth 50.00, together 100.00, so costs fall on them in equal halves although
// their quantities differ.
const QList<InvoiceLine> twoLines{line("a", 10, 5.00), line("b", 5, 10.00)};

ImportCosting transportAndTenPercentDuty()
{
    ImportCosting costing;
    costing.transport = 20;
    costing.dutyPercent = 10;
    return costing;
}

} // namespace

TEST(ImportCosting, CustomsFiguresAndLandedPrices)
{
    // 100.00 and 20 transport make 120.00; 10 % duty is 12.00, which gives 132.00 landed. VAT at
    // the default 18 % is 23.76, and the two together are 155.76.
    const ImportCosting costing = transportAndTenPercentDuty();
    EXPECT_DOUBLE_EQ(costing.supplierValue(twoLines), 100.00);
    EXPECT_DOUBLE_EQ(costing.customsBase(twoLines), 120.00);
    EXPECT_DOUBLE_EQ(costing.duty(twoLines), 12.00);
    EXPECT_DOUBLE_EQ(costing.landedCost(twoLines), 132.00);
    EXPECT_DOUBLE_EQ(costing.vat(twoLines), 23.76);
    EXPECT_DOUBLE_EQ(costing.grossWithVat(twoLines), 155.76);

    // The goods are worth 100.00 and cost 132.00, so each price grows by 1.32: 5.00 becomes 6.60
    // and 10.00 becomes 13.20. Checked back, 10 × 6.60 + 5 × 13.20 is 132.00 again.
    const QList<InvoiceLine> landed = costing.allocate(twoLines);
    ASSERT_EQ(landed.size(), 2);
    EXPECT_DOUBLE_EQ(landed[0].unitPrice, 6.60);
    EXPECT_DOUBLE_EQ(landed[1].unitPrice, 13.20);
    EXPECT_EQ(landed[0].id, QStringLiteral("a"));
    EXPECT_EQ(landed[0].description, QStringLiteral("Mall"));
    EXPECT_DOUBLE_EQ(landed[0].quantity, 10);
}

TEST(ImportCosting, ForeignPricesAreConvertedAtTheRateAndRemembered)
{
    // Entered in the supplier's currency at 0.5 euro per unit; the remembered prices drive the
    // re-pricing, so saving twice does not convert twice.
    ImportCosting costing;
    costing.rate = 0.5;
    costing.afterCosts = 10;
    // Keeps the entered prices by line id, so the ids must stay the same for later calls to find
    // them.
    const ImportCosting remembered = costing.remembering(twoLines);
    EXPECT_EQ(remembered.supplierPrices,
              (QList<SupplierPrice>{{QStringLiteral("a"), 5.00}, {QStringLiteral("b"), 10.00}}));
    EXPECT_DOUBLE_EQ(remembered.supplierValue(twoLines), 50.00);
    EXPECT_DOUBLE_EQ(remembered.landedCost(twoLines), 60.00);

    // 100.00 foreign is 50.00 euro, with 10 costs 60.00; that is 0.6 euro for each foreign unit,
    // so 5.00 becomes 3.00.
    const QList<InvoiceLine> stored = remembered.allocate(twoLines);
    EXPECT_DOUBLE_EQ(stored[0].unitPrice, 3.00);
    EXPECT_DOUBLE_EQ(stored[1].unitPrice, 6.00);
    EXPECT_EQ(remembered.allocate(stored), stored) << "allocating stored lines again changes nothing";
    // The stored lines now hold 3.00 and 6.00. Taken as foreign prices they would give 60.00 ×
    // 0.5, that is 30.00, instead of 50.00.
    EXPECT_DOUBLE_EQ(remembered.supplierValue(stored), 50.00);
}

TEST(ImportCosting, DutyAmountWinsOverPercentWhenAboveZero)
{
    ImportCosting costing = transportAndTenPercentDuty();
    costing.dutyAmount = 7.5;
    EXPECT_DOUBLE_EQ(costing.duty(twoLines), 7.5);
    EXPECT_DOUBLE_EQ(costing.landedCost(twoLines), 127.50);
    // Zero stands for no amount given, so the 10 % of 120.00 applies again.
    costing.dutyAmount = 0;
    EXPECT_DOUBLE_EQ(costing.duty(twoLines), 12.00);
}

TEST(ImportCosting, DiscountGoesIntoTheLandedPrice)
{
    const ImportCosting costing;
    // 2 × 10.00 less 10 % is 18.00, or 9.00 a piece. The discount is then set to 0, as it would
    // otherwise be taken off a second time.
    const QList<InvoiceLine> landed = costing.allocate({line("a", 2, 10.00, 10)});
    EXPECT_DOUBLE_EQ(landed[0].unitPrice, 9.00);
    EXPECT_DOUBLE_EQ(landed[0].discountPercent, 0);
}

TEST(ImportCosting, NoLinesGiveNothingToAllocate)
{
    ImportCosting costing = transportAndTenPercentDuty();
    EXPECT_DOUBLE_EQ(costing.supplierValue({}), 0);
    EXPECT_TRUE(costing.allocate({}).isEmpty());
    // Lines without foreign value are only converted at the rate.
    costing.rate = 2;
    // With quantity 0 the goods have no value by which the 20 of transport could be shared, so the
    // price is just 4.00 × 2.
    const QList<InvoiceLine> landed = costing.allocate({line("a", 0, 4.00)});
    EXPECT_DOUBLE_EQ(landed[0].unitPrice, 8.00);
}

TEST(ImportCosting, ReadsLenientlyFromExtra)
{
    struct RateCase {
        const char* name;
        const char* extra;
        double rate;
    };
    // A rate that cannot be read, or is zero, becomes 1 and leaves prices unconverted; a rate of 0
    // would make all goods worthless. Numbers may come as text, but only with a decimal point.
    for (const RateCase& c : {
             RateCase{"missing", R"({})", 1},
             RateCase{"zero", R"({"rate": 0})", 1},
             RateCase{"not a number", R"({"rate": "abc"})", 1},
             RateCase{"decimal comma", R"({"rate": "1,5"})", 1},
             RateCase{"numeric text", R"({"rate": "1.95583"})", 1.95583},
             RateCase{"integer", R"({"rate": 2})", 2},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ImportCosting::fromExtra(nlohmann::ordered_json::parse(c.extra)).rate, c.rate);
    }

    // Each odd value falls back on its own without spoiling the others: an empty date is no date,
    // a time of day is cut off, and true is no amount. The price "x" becomes 0, but its entry for
    // line b stays.
    const ImportCosting costing = ImportCosting::fromExtra(nlohmann::ordered_json::parse(
        R"({"dudNumber": "DUD-9", "dudDate": "", "supplierInvoiceDate": "2026-03-05T10:00:00",
            "transport": true, "importVatRate": "0.08", "supplierPrices": {"a": "7.5", "b": "x", "c": 3}})"));
    EXPECT_EQ(costing.dudNumber, QStringLiteral("DUD-9"));
    EXPECT_EQ(costing.dudDate, std::nullopt);
    EXPECT_EQ(costing.supplierInvoiceDate, QDate(2026, 3, 5));
    EXPECT_DOUBLE_EQ(costing.transport, 0);
    EXPECT_DOUBLE_EQ(costing.importVatRate, 0.08);
    EXPECT_EQ(costing.supplierPrices,
              (QList<SupplierPrice>{{QStringLiteral("a"), 7.5}, {QStringLiteral("b"), 0}, {QStringLiteral("c"), 3}}));

    const ImportCosting empty = ImportCosting::fromExtra(nlohmann::ordered_json::object());
    EXPECT_EQ(empty, ImportCosting{});
}

TEST(ImportCosting, WritesItsKeysInOrderAndReadsThemBack)
{
    ImportCosting costing = transportAndTenPercentDuty().remembering(twoLines);
    costing.dudNumber = QStringLiteral("DUD-1");
    costing.supplierInvoiceDate = QDate(2026, 3, 5);
    const nlohmann::ordered_json extra = costing.toExtra();
    // The exact text is compared, so the order of the keys counts. An unset date is left out, as
    // dudDate is here, while amounts of zero are written.
    EXPECT_EQ(extra.dump(),
              R"({"dudNumber":"DUD-1","supplierInvoiceDate":"2026-03-05","rate":1.0,"transport":20.0,)"
              R"("surcharge":0.0,"dutyPercent":10.0,"dutyAmount":0.0,"excise":0.0,"afterCosts":0.0,)"
              R"("importVatRate":0.18,"supplierPrices":{"a":5.0,"b":10.0}})");
    EXPECT_EQ(ImportCosting::fromExtra(extra), costing);
}

TEST(ExportShipment, ReadsAndWritesItsKeys)
{
    // The rate and created_by keys belong to no field and do not come back in the written text.
    // The missing container is read as empty text and is written all the same.
    const ExportShipment shipment = ExportShipment::fromExtra(nlohmann::ordered_json::parse(
        R"({"dudNumber": "EX-4", "dudDate": "2026-03-05", "netWeight": "120.5", "grossWeight": 130,
            "packages": 2.5, "plate": "01-123-AB", "rate": 1.2, "created_by": "Arta"})"));
    EXPECT_EQ(shipment.dudNumber, QStringLiteral("EX-4"));
    EXPECT_EQ(shipment.dudDate, QDate(2026, 3, 5));
    EXPECT_DOUBLE_EQ(shipment.netWeight, 120.5);
    EXPECT_DOUBLE_EQ(shipment.grossWeight, 130);
    // Half a package is rounded away from zero: 2.5 gives 3, and -2.5 further down gives -3.
    EXPECT_EQ(shipment.packages, 3);
    EXPECT_EQ(shipment.plate, QStringLiteral("01-123-AB"));
    EXPECT_EQ(shipment.container, QString());
    EXPECT_EQ(shipment.toExtra().dump(),
              R"({"dudNumber":"EX-4","dudDate":"2026-03-05","netWeight":120.5,"grossWeight":130.0,)"
              R"("packages":3,"plate":"01-123-AB","container":""})");

    EXPECT_EQ(ExportShipment::fromExtra(nlohmann::ordered_json::parse(R"({"packages": "4"})")).packages, 4);
    EXPECT_EQ(ExportShipment::fromExtra(nlohmann::ordered_json::parse(R"({"packages": -2.5})")).packages, -3);
    EXPECT_FALSE(ExportShipment{}.toExtra().contains("dudDate"));
}
