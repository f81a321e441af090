/*
 * Checks how fiscal devices and coupons are written to rows and read back, including nested lists,
 * defaults for absent columns and values that must be refused. Coupon tests read through a codec
 * with a fixed clock, because a row without an issue time takes the current one. The sample sale
 * is built so that its totals, tax groups, items and payment agree with one another; a change to
 * one amount needs the others changed too.
 */
#include "features/fiscal/domain/fiscal_codecs.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
const QDateTime readAt(QDate(2026, 12, 14), QTime(9, 15));

FiscalCouponCodec couponCodec()
{
    return FiscalCouponCodec(std::make_shared<FixedClock>(readAt));
}

// The flour sale of the demo till.
FiscalCoupon flourSale()
{
    FiscalCoupon c;
    c.id = QStringLiteral("fc-demo-1");
    c.companyId = QStringLiteral("c1");
    c.deviceId = QStringLiteral("fd-c1");
    c.invoiceId = QStringLiteral("s4");
    c.couponId = 1000;
    c.verificationNo = QStringLiteral("DEMO4K7Q2M9XR3TB");
    c.issuedAt = QDateTime(QDate(2026, 9, 22), QTime(11, 42));
    // The total is net plus tax, 86500 + 7170 = 93670, and the two groups add up to the same
    // parts: 84000 + 2500 net, 6720 + 450 tax.
    c.total = 93670;
    c.totalTax = 7170;
    c.totalNoTax = 86500;
    c.taxGroups = {{"D", 84000, 6720}, {"E", 2500, 450}};
    // Prices are a hundred times finer than totals: 151200 * 60 / 100 = 90720, which is also group
    // D with its tax, 84000 + 6720. The second item, 2950, matches group E in the same way.
    c.items = {{"Miell 25 kg", 151200, "thes", 60, 90720, "D", "TT"}, {"Transport", 295000, "rrugë", 1, 2950, "E", "TT"}};
    c.payments = {{2, 93670}};
    c.qrCode = QStringLiteral("https://sef.example/verify?iic=DEMO");
    c.transactionNo = QStringLiteral("100001000");
    c.status = QStringLiteral("fiscalized");
    return c;
}
} // namespace

TEST(FiscalDeviceCodec, ABareRowIsAPendingTestTillAndTravelsBothWays)
{
    const FiscalDevice bare = FiscalDeviceCodec().fromRow(Row::parse(R"({"id":"fd-1","company_id":"c1"})"));
    // Only the two ids come from the row; comparing with a device built from them alone shows that
    // the codec's defaults are the struct's own.
    EXPECT_EQ(bare, (FiscalDevice {.id = "fd-1", .companyId = "c1"}));
    EXPECT_EQ(bare.environment, QStringLiteral("test"));
    EXPECT_EQ(bare.certificatePem, std::nullopt);
    EXPECT_FALSE(bare.isActive());
    // The parts are branch, business and till number, as the full device below shows with
    // 2-811234567-5; the bare one has branch 1, business 0 and till 1.
    EXPECT_EQ(bare.sefIdentifier(), QStringLiteral("1-0-1"));

    const FiscalDevice till {"fd-c1", "c1", "prod", 811234567, 2, 5, 1234, "Arta", "Prishtinë", "FK-2026-000123", "demo", "active", 41};
    EXPECT_EQ(till.sefIdentifier(), QStringLiteral("2-811234567-5"));
    const Row row = FiscalDeviceCodec().toRow(till);
    // Comparing the dumped text fixes the order of the keys as well as their values.
    EXPECT_EQ(row.dump(), R"({"id":"fd-c1","company_id":"c1","environment":"prod","business_id":811234567,"branch_id":2,)"
                          R"("pos_id":5,"application_id":1234,"operator_id":"Arta","location":"Prishtinë",)"
                          R"("fiscalization_no":"FK-2026-000123","certificate_pem":"demo","status":"active","last_coupon_id":41})");
    EXPECT_EQ(FiscalDeviceCodec().fromRow(row), till);
    EXPECT_TRUE(till.isActive() && till.isProduction());
}

TEST(FiscalCouponCodec, ACouponTravelsBothWaysWithItsLists)
{
    // One time within the day and one local midnight, since the two are written in different forms
    // and both must read back unchanged.
    for (const QDateTime& issuedAt : {QDateTime(QDate(2026, 9, 22), QTime(11, 42)), QDateTime(QDate(2026, 9, 22), QTime(0, 0))}) {
        FiscalCoupon coupon = flourSale();
        coupon.issuedAt = issuedAt;
        const Row row = couponCodec().toRow(coupon);
        // The sale sets sixteen fields, yet the row has 22 columns: those left at their defaults
        // are written too.
        EXPECT_EQ(row.size(), 22u);
        EXPECT_EQ(couponCodec().fromRow(row), coupon);
        if (issuedAt.time() == QTime(0, 0)) {
            EXPECT_EQ(row["issued_at"], "2026-09-22") << "a local midnight is written as the day";
        }
    }
    // Inside the lists the keys are in camel case, such as taxRate, unlike the columns of the row;
    // the quantity is written as a decimal even when whole.
    EXPECT_EQ(couponCodec().toRow(flourSale())["items"][0].dump(),
              R"({"name":"Miell 25 kg","price":151200,"unit":"thes","quantity":60.0,"total":90720,"taxRate":"D","type":"TT"})");
}

TEST(FiscalCouponCodec, ReadsDefaultsAndNumbersOfEitherKind)
{
    // The total arrives as a decimal and the transaction number as an integer; the first must
    // become a whole amount, the second text.
    const FiscalCoupon c = couponCodec().fromRow(Row::parse(R"({"id":"fc-1","company_id":"c1","device_id":"fd-1",
        "total":93670.0,"transaction_no":100001000,"tax_groups":[{"totalForTax":100}],
        "items":[{"name":"Kafe","quantity":2}],"payments":[{}]})"));
    EXPECT_EQ(c.type, QStringLiteral("sale"));
    EXPECT_EQ(c.status, QStringLiteral("offline"));
    EXPECT_TRUE(c.isOffline());
    EXPECT_EQ(c.issuedAt, readAt) << "issued at the moment of reading";
    EXPECT_EQ(c.dailyNo, 1);
    EXPECT_EQ(c.total, 93670);
    EXPECT_EQ(c.transactionNo, QStringLiteral("100001000"));
    EXPECT_EQ(c.invoiceId, std::nullopt);
    // A group without a letter or tax gets "A" and 0.
    EXPECT_EQ(c.taxGroups, (QList<FiscalTaxGroup> {{"A", 100, 0}}));
    EXPECT_EQ(c.items, (QList<FiscalItem> {{"Kafe", 0, "", 2.0, 0, "A", "TT"}}));
    EXPECT_EQ(c.items[0].quantity, 2.0);
    EXPECT_EQ(c.payments, (QList<FiscalPayment> {{1, 0}}));
    // An item without a quantity counts as one piece, not none.
    EXPECT_EQ(couponCodec().fromRow(Row::parse(R"({"id":"f","company_id":"c","device_id":"d","items":[{}]})")).items[0].quantity, 1.0);

    // In turn: no device id, an item that is plain text instead of an object, and a total given as
    // text, which is not converted.
    for (const char* broken : {R"({"id":"f","company_id":"c"})", R"({"id":"f","company_id":"c","device_id":"d","items":["Kafe"]})",
                               R"({"id":"f","company_id":"c","device_id":"d","total":"5"})"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(couponCodec().fromRow(Row::parse(broken)), CodecError);
    }
}

// A transaction number of 1e19 was cast to a 64-bit integer: undefined behaviour, a made-up number.
TEST(FiscalCouponCodec, ATransactionNumberThatIsNoWholeNumberIsAReadErrorNamingTheColumn)
{
    EXPECT_EQ(couponCodec().fromRow(Row::parse(R"({"id":"f","company_id":"c","device_id":"d","transaction_no":"TX-7"})"))
                  .transactionNo,
              QStringLiteral("TX-7"));
    // A decimal without a fraction is accepted and loses its ".0".
    EXPECT_EQ(couponCodec().fromRow(Row::parse(R"({"id":"f","company_id":"c","device_id":"d","transaction_no":42.0})"))
                  .transactionNo,
              QStringLiteral("42"));
    // 1e19 lies beyond the largest signed 64-bit integer, about 9.22e18, and -1e300 far below the
    // smallest; 12.5 has a fraction, and the last two are neither number nor text.
    for (const char* value : {"1e19", "-1e300", "12.5", "true", "{}"}) {
        SCOPED_TRACE(value);
        try {
            // The value is pasted in unquoted so that the parser sees a number, boolean or object,
            // not a string.
            couponCodec().fromRow(Row::parse(std::string(R"({"id":"f","company_id":"c","device_id":"d","transaction_no":)") + value + "}"));
            ADD_FAILURE() << "read";
        } catch (const CodecError& e) {
            EXPECT_EQ(e.column(), QStringLiteral("transaction_no"));
        }
    }
}

TEST(FiscalRecords, TaxLettersOfTheVatTreatments)
{
    // The letters agree with the sample sale, where group E carries 450 on 2500, or 18 percent,
    // and group D 6720 on 84000, or 8 percent.
    EXPECT_EQ(taxLetterOf(VatRate::standard), QStringLiteral("E"));
    EXPECT_EQ(taxLetterOf(VatRate::reduced), QStringLiteral("D"));
    EXPECT_EQ(taxLetterOf(VatRate::zero), QStringLiteral("C"));
    EXPECT_EQ(taxLetterOf(VatRate::exempt), QStringLiteral("A"));
}
