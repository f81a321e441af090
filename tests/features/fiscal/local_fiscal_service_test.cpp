#include "core/config/backend.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/fiscal/data/local_fiscal_service.h"
#include "features/invoices/domain/coupon_lines.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QDateTime saleMoment(QDate(2026, 12, 14), QTime(10, 30));

InvoiceLine lineOf(double quantity, double price, VatRate rate = VatRate::standard)
{
    InvoiceLine line;
    line.description = QStringLiteral("Artikull");
    line.quantity = quantity;
    line.unitPrice = price;
    line.vatRate = rate;
    return line;
}

Invoice saleOf(const QString& id, QList<InvoiceLine> lines)
{
    Invoice invoice;
    invoice.id = id;
    invoice.companyId = QStringLiteral("c1");
    invoice.number = QStringLiteral("F-") + id;
    invoice.date = saleMoment;
    invoice.lines = std::move(lines);
    return invoice;
}

class DemoFiscalServiceTest : public ::testing::Test {
protected:
    ProviderContainer container {{backendProvider.overrideWithValue(Backend::local), fixedClockAt(saleMoment),
                                  selectedCompanyAt(QStringLiteral("c1"))}};
    std::shared_ptr<FiscalService> fiscal = container.read(fiscalServiceProvider);

    FiscalCoupon stored(const QString& id)
    {
        const QList<FiscalCoupon> all = await(firstValueOf(container.read(fiscalCouponsRepositoryProvider)->watch("c1")));
        for (const FiscalCoupon& coupon : all)
            if (coupon.id == id)
                return coupon;
        ADD_FAILURE() << "no coupon " << id.toStdString();
        return {};
    }
};

} // namespace

TEST_F(DemoFiscalServiceTest, ProviderGivesTheDemoServiceOnTheDemoBackend)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<LocalFiscalService>(fiscal));
}

TEST_F(DemoFiscalServiceTest, CouponsAreNumberedForTheRunAndComputedFromTheInvoice)
{
    const Invoice sale = saleOf("s1", {lineOf(3, 0.10), lineOf(60, 14.00, VatRate::reduced)});
    await(fiscal->fiscalize(couponDocumentOf(sale), QStringLiteral("cash")));
    await(fiscal->fiscalize(couponDocumentOf(sale), QStringLiteral("card")));
    const QString third = await(fiscal->fiscalize(couponDocumentOf(sale), QStringLiteral("other")));

    const FiscalCoupon coupon = stored(third);
    EXPECT_EQ(coupon.couponId, 1003);
    EXPECT_EQ(coupon.dailyNo, 3);
    EXPECT_EQ(coupon.transactionNo, QStringLiteral("101003"));
    EXPECT_EQ(coupon.verificationNo, "DEMO000000001003");
    EXPECT_EQ(coupon.deviceId, "fd-c1") << "a company without a till registered in this run";
    EXPECT_EQ(coupon.invoiceId, QStringLiteral("s1"));
    EXPECT_EQ(coupon.type, "sale");
    EXPECT_EQ(coupon.status, "fiscalized");
    EXPECT_EQ(coupon.issuedAt, saleMoment);
    EXPECT_EQ(coupon.totalNoTax, 84030);
    EXPECT_EQ(coupon.totalTax, 6725);
    EXPECT_EQ(coupon.total, 90755);
    EXPECT_EQ(coupon.taxGroups, (QList<FiscalTaxGroup> {{"E", 30, 5}, {"D", 84000, 6720}}));
    EXPECT_EQ(coupon.items.size(), 2);
    EXPECT_EQ(coupon.payments, (QList<FiscalPayment> {{6, 90755}})) << "\"other\" is paid whole by type 6";
    EXPECT_EQ(coupon.qrCode, QString::fromLatin1(QByteArray("demo-F-s1-90755").toBase64()) + "|DEMO");
    EXPECT_EQ(stored(await(fiscal->fiscalize(couponDocumentOf(sale), QStringLiteral("cash")))).payments,
              (QList<FiscalPayment> {{1, 90755}}));
    const QList<FiscalPayment> split {{2, 50000}, {1, 40755}};
    EXPECT_EQ(stored(await(fiscal->fiscalize(couponDocumentOf(sale), QStringLiteral("card"), split))).payments, split);
}

TEST_F(DemoFiscalServiceTest, ReturnsReferToTheSalesCouponAndCarryPositiveAmounts)
{
    const Invoice sale = saleOf("s1", {lineOf(4, 25.00, VatRate::reduced)});
    Invoice back = saleOf("r1", {lineOf(-3, 25.00, VatRate::reduced)});
    back.kind = InvoiceKind::sale;

    const FiscalCoupon unreferenced = stored(await(fiscal->refund(returnCouponDocumentOf(back), sale.id, QStringLiteral("cash"))));
    EXPECT_EQ(unreferenced.referenceNo, 0) << "the sale has no coupon yet";

    const qint64 saleNo = stored(await(fiscal->fiscalize(couponDocumentOf(sale), QStringLiteral("cash")))).couponId;
    await(fiscal->cancel(couponDocumentOf(sale), QStringLiteral("gabim")));
    const FiscalCoupon returned = stored(await(fiscal->refund(returnCouponDocumentOf(back), sale.id, QStringLiteral("bank"))));
    EXPECT_EQ(returned.type, "return");
    EXPECT_EQ(returned.referenceNo, saleNo) << "the cancellation coupon is not the reference";
    EXPECT_EQ(returned.invoiceId, QStringLiteral("r1"));
    EXPECT_EQ(returned.total, 8100);
    ASSERT_EQ(returned.items.size(), 1);
    EXPECT_EQ(returned.items[0].quantity, 3);
    EXPECT_EQ(returned.payments, (QList<FiscalPayment> {{6, 8100}}));
}

TEST_F(DemoFiscalServiceTest, CancellationsArePaidCashAndKeepNoReason)
{
    const FiscalCoupon cancel = stored(await(fiscal->cancel(couponDocumentOf(saleOf("s1", {lineOf(1, 10.00)})), QStringLiteral("gabim"))));
    EXPECT_TRUE(cancel.isCancel());
    EXPECT_EQ(cancel.referenceNo, 0);
    EXPECT_EQ(cancel.reason, "");
    EXPECT_EQ(cancel.payments, (QList<FiscalPayment> {{1, 1180}}));
}

TEST_F(DemoFiscalServiceTest, VerifyAnswersFromTheCouponItself)
{
    FiscalCoupon coupon;
    coupon.couponId = 1001;
    coupon.total = 1180;
    coupon.totalTax = 180;
    coupon.issuedAt = QDateTime::fromMSecsSinceEpoch(1500, QTimeZone::utc());
    EXPECT_EQ(await(fiscal->verifyAtAtk(coupon)).dump(),
              R"({"BusinessName":"Demo","CouponID":1001,"Total":1180,"TotalTax":180,"Time":1})");
    EXPECT_NO_THROW(await(fiscal->retry(coupon)));
}

TEST_F(DemoFiscalServiceTest, OnboardingStoresAnActiveTillTheDeviceStreamShows)
{
    auto devices = container.listen(fiscalDevicesStreamProvider, [](const auto&) {});
    FiscalOnboarding request;
    request.companyId = QStringLiteral("c1");
    request.branchId = 2;
    request.posId = 4;
    request.location = QStringLiteral("Pejë");
    request.privateKeyPem = QStringLiteral("KEY");
    await(fiscal->onboard(request));
    ASSERT_TRUE(runEventsUntil([&] { return !container.read(fiscalDevicesStreamProvider).valueOr({}).isEmpty(); }));
    const FiscalDevice device = container.read(fiscalDevicesStreamProvider).valueOr({}).first();
    EXPECT_EQ(device.id, "fd-c1");
    EXPECT_TRUE(device.isActive());
    EXPECT_EQ(device.applicationId, 1234);
    EXPECT_EQ(device.businessId, LocalFiscalService::demoBusinessId);
    EXPECT_EQ(device.sefIdentifier(), QStringLiteral("2-810234567-4"));
    EXPECT_EQ(device.location, QStringLiteral("Pejë"));
    EXPECT_TRUE(device.certificatePem && device.certificatePem->contains("DEMO"));

    // Its coupons come from the registered till.
    EXPECT_EQ(stored(await(fiscal->fiscalize(couponDocumentOf(saleOf("s1", {lineOf(1, 1.00)})), QStringLiteral("cash")))).deviceId, "fd-c1");
}
