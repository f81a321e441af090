/*
 * Checks how invoice lines become the contents of a fiscal coupon: items, tax groups, the total
 * discount and the payment code. Totals, tax and discount are whole cents, while item prices are
 * ten-thousandths of a euro. The expected figures depend on where rounding happens, so the cases
 * pick amounts that do not come out even.
 */
#include "features/invoices/domain/coupon_lines.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
InvoiceLine couponLine(double quantity, double price, VatRate rate = VatRate::standard, double discount = 0,
                   const QString& description = QStringLiteral("Kafe"))
{
    InvoiceLine line;
    line.description = description;
    line.quantity = quantity;
    line.unitPrice = price;
    line.vatRate = rate;
    line.discountPercent = discount;
    return line;
}
} // namespace

TEST(CouponLines, ItemTotalsAreNetPlusVatAndPricesAreTenThousandthsPerUnit)
{
    struct Case {
        const char* name;
        InvoiceLine line;
        double quantity;
        qint64 total;
        qint64 price;
        const char* unit;
        const char* letter;
    };
    // 60 × 14.00 is 840.00, with 8 % VAT 907.20, so 90720 cents; a sixtieth of that is 15.12,
    // written as 151200.
    InvoiceLine flour = couponLine(60, 14.00, VatRate::reduced);
    flour.unit = QStringLiteral("thes");
    // 25.00 and 4.50 VAT give 2950 cents; for a quantity of 1 the price is the same amount in
    // finer units, 295000.
    InvoiceLine transport = couponLine(1, 25.00);
    transport.unit = QStringLiteral("rrugë");
    const Case cases[] = {
        // net 0.30, VAT 0.054 → 0.05: 35 cents, 35 / 3 per unit
        {"3 × 0.10 at 18 %", couponLine(3, 0.10), 3, 35, 1167, "CP", "E"},
        {"60 sacks at 8 %", flour, 60, 90720, 151200, "PK", "D"},
        {"one trip at 18 %", transport, 1, 2950, 295000, "UDH", "E"},
        {"nothing sold", couponLine(0, 5.00), 0, 0, 0, "CP", "E"},
        {"exempt", couponLine(2, 1.25, VatRate::exempt), 2, 250, 12500, "CP", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<FiscalItem> items = couponItems({c.line});
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].quantity, c.quantity);
        EXPECT_EQ(items[0].total, c.total);
        // The price is derived from the rounded total, not from the line's own price. With
        // quantity 0 it is expected to be 0 rather than the result of a division by zero.
        EXPECT_EQ(items[0].price, c.price);
        EXPECT_EQ(items[0].unit, QString::fromLatin1(c.unit));
        EXPECT_EQ(items[0].taxRate, QString::fromLatin1(c.letter));
        EXPECT_EQ(items[0].type, "TT");
    }
}

TEST(CouponLines, SameLinesMergeInTheOrderOfTheirFirstLine)
{
    // The first and third lines merge although another stands between them, and the merged item
    // keeps the first one's place.
    const QList<FiscalItem> items = couponItems({couponLine(1, 2.00), couponLine(2, 1.00, VatRate::standard, 0, "Ujë"),
                                                 couponLine(2, 2.00), couponLine(1, 2.00, VatRate::standard, 10)});
    ASSERT_EQ(items.size(), 3) << "a line that differs only in its discount stays apart";
    EXPECT_EQ(items[0].name, "Kafe");
    EXPECT_EQ(items[0].quantity, 3);
    // 2.00 + 0.36 VAT and 4.00 + 0.72 VAT, added up.
    EXPECT_EQ(items[0].total, 236 + 472);
    EXPECT_EQ(items[1].name, QStringLiteral("Ujë"));
    EXPECT_EQ(items[2].total, 212); // 1.80 net + 0.32 VAT
}

TEST(CouponLines, TaxGroupsFollowTheLettersFirstAppearanceAndDiscountIsRoundedOnce)
{
    // The reduced lines are 840.00 and 10.00 net: 850.00 with 68.00 VAT in one group, although the
    // standard line stands between them.
    const QList<InvoiceLine> lines {couponLine(60, 14.00, VatRate::reduced), couponLine(1, 25.00), couponLine(1, 10.00, VatRate::reduced)};
    const QList<FiscalTaxGroup> groups = couponTaxGroups(lines);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0], (FiscalTaxGroup {"D", 85000, 6800}));
    EXPECT_EQ(groups[1], (FiscalTaxGroup {"E", 2500, 450}));

    // Three lines of 0.333… cents of discount each: one cent together, none when rounded per line.
    const InvoiceLine tiny = couponLine(1, 0.0282485875706, VatRate::standard, 10);
    // The discount includes VAT: 0.02825 × 1.18 is 0.0333, and 10 % of that is a third of a cent.
    EXPECT_EQ(couponDiscount({tiny, tiny, tiny}), 1);
    // 25 % of 20.00 is 5.00, with 18 % VAT 5.90.
    EXPECT_EQ(couponDiscount({couponLine(2, 10.00, VatRate::standard, 25)}), 590);
}

TEST(CouponLines, PaymentTypeCodesOfMethods)
{
    // Bank and other share code 6. An unknown method or an empty one is not an error but takes the
    // code of cash.
    const std::pair<const char*, int> cases[] = {{"cash", 1}, {"card", 2}, {"voucher", 3}, {"cheque", 4},
                                                  {"bank", 6}, {"other", 6}, {"giftcard", 1}, {"", 1}};
    for (const auto& [method, code] : cases) {
        SCOPED_TRACE(method);
        EXPECT_EQ(paymentTypeCodeOf(QString::fromLatin1(method)), code);
    }
}
