/*
 * Plays the tax authority in memory. Sales, cancellations and returns all end in issue, which
 * takes the next number, fills a coupon from the document and stores it at once as fiscalized. A
 * return first looks through the stored coupons for the number it refers to. Onboarding stores a
 * device and remembers it by company, and issue takes the device id from there. The counter and
 * that map are plain members used without a lock, so the calls belong on one thread.
 */
#include "features/fiscal/data/local_fiscal_service.h"

#include "core/async/stream.h"
#include "core/utils/formats.h"

namespace merivane {

namespace {

// A till that was never registered in this run still issues coupons; only its id is used.
FiscalDevice fallbackDevice(const QString& companyId)
{
    // The id has the same form as the one onboard gives, so coupons issued before and after a
    // registration carry the same device id for a company.
    FiscalDevice device;
    device.id = QStringLiteral("fd-") + companyId;
    device.companyId = companyId;
    device.businessId = LocalFiscalService::demoBusinessId;
    device.applicationId = 0;
    device.status = QStringLiteral("active");
    return device;
}

// The demo's QR text: Base64 of "demo-<number>-<total in cents>", marked as a demo after the code.
QString demoQrOf(const CouponDocument& document)
{
    // Number "7" with a total of 250 cents gives "demo-7-250", so the QR text becomes
    // "ZGVtby03LTI1MA==|DEMO".
    const QString content = QStringLiteral("demo-") + document.number + u'-' + QString::number(document.total);
    return QString::fromLatin1(content.toUtf8().toBase64()) + QStringLiteral("|DEMO");
}

} // namespace

LocalFiscalService::LocalFiscalService(std::shared_ptr<EntityRepository<FiscalDevice>> devices,
                                       std::shared_ptr<EntityRepository<FiscalCoupon>> coupons,
                                       std::shared_ptr<const Clock> clock)
    : devices_(std::move(devices))
    , coupons_(std::move(coupons))
    , clock_(std::move(clock))
{
}

QCoro::Task<QString> LocalFiscalService::issue(CouponDocument document, QString type, QString paymentType,
                                               std::optional<QList<FiscalPayment>> payments, qint64 referenceNo)
{
    const FiscalDevice device = registered_.value(document.companyId, fallbackDevice(document.companyId));
    // Taken before the first co_await, so a second call that starts while this one is storing its
    // coupon gets another number.
    const qint64 n = ++counter_;
    FiscalCoupon coupon;
    coupon.id = newId();
    coupon.companyId = document.companyId;
    coupon.deviceId = device.id;
    coupon.invoiceId = document.invoiceId;
    coupon.couponId = n;
    // The run's first coupon has number 1001, daily number 1, verification number DEMO000000001001
    // and transaction number 101001.
    coupon.dailyNo = n - 1000;
    coupon.type = type;
    coupon.referenceNo = referenceNo;
    coupon.verificationNo = QStringLiteral("DEMO") + QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
    coupon.issuedAt = clock_->now();
    coupon.total = document.total;
    coupon.totalTax = document.totalTax;
    coupon.totalNoTax = document.totalNoTax;
    coupon.totalDiscount = document.totalDiscount;
    coupon.taxGroups = document.taxGroups;
    coupon.items = document.items;
    // A given list is kept as it is, even an empty one; only an absent list becomes a single
    // payment of the full total.
    coupon.payments = payments ? *payments : QList<FiscalPayment> {{paymentTypeCodeOf(paymentType), coupon.total}};
    coupon.qrCode = demoQrOf(document);
    coupon.transactionNo = QString::number(n + 100000);
    coupon.status = QStringLiteral("fiscalized");
    // The local copy keeps the repository alive while the write is suspended; nothing after it
    // touches this object.
    auto coupons = coupons_;
    co_await coupons->upsert(coupon);
    co_return coupon.id;
}

QCoro::Task<QString> LocalFiscalService::fiscalize(CouponDocument sale, QString paymentType,
                                                   std::optional<QList<FiscalPayment>> payments)
{
    co_return co_await issue(std::move(sale), QStringLiteral("sale"), std::move(paymentType), std::move(payments), 0);
}

QCoro::Task<QString> LocalFiscalService::cancel(CouponDocument sale, QString)
{
    co_return co_await issue(std::move(sale), QStringLiteral("cancel"), QStringLiteral("cash"), std::nullopt, 0);
}

QCoro::Task<QString> LocalFiscalService::refund(CouponDocument returned, QString saleInvoiceId, QString paymentType)
{
    auto coupons = coupons_;
    Stream<QList<FiscalCoupon>> stored = coupons->watch(returned.companyId);
    // One snapshot of the company's coupons is enough, and it is read before the return itself is
    // stored.
    const QList<FiscalCoupon> current = co_await firstValueOf(std::move(stored));
    qint64 reference = 0;
    for (const FiscalCoupon& coupon : current) {
        if (coupon.invoiceId == saleInvoiceId && !coupon.isCancel()) {
            reference = coupon.couponId;
            break;
        }
    }
    co_return co_await issue(std::move(returned), QStringLiteral("return"), std::move(paymentType), std::nullopt,
                             reference);
}

QCoro::Task<> LocalFiscalService::retry(FiscalCoupon)
{
    co_return;
}

QCoro::Task<Row> LocalFiscalService::verifyAtAtk(FiscalCoupon coupon)
{
    Row record = Row::object();
    record["BusinessName"] = "Demo";
    record["CouponID"] = coupon.couponId;
    record["Total"] = coupon.total;
    record["TotalTax"] = coupon.totalTax;
    // Whole seconds: the milliseconds are cut off, not rounded.
    record["Time"] = coupon.issuedAt.toMSecsSinceEpoch() / 1000;
    co_return record;
}

QCoro::Task<> LocalFiscalService::onboard(FiscalOnboarding request)
{
    FiscalDevice device;
    device.id = QStringLiteral("fd-") + request.companyId;
    device.companyId = request.companyId;
    device.environment = request.environment;
    device.businessId = demoBusinessId;
    device.branchId = request.branchId;
    device.posId = request.posId;
    device.applicationId = request.applicationId.value_or(1234);
    device.operatorId = request.operatorId;
    device.location = request.location;
    device.fiscalizationNo = request.fiscalizationNo;
    device.certificatePem = QStringLiteral("-----BEGIN CERTIFICATE-----\nDEMO\n-----END CERTIFICATE-----\n");
    device.status = QStringLiteral("active");
    device.lastCouponId = 0;
    // Remembered before the store is awaited, so a coupon issued meanwhile already finds this
    // device. Registering again replaces the entry, and the stored row keeps its id.
    registered_.insert(request.companyId, device);
    auto devices = devices_;
    co_await devices->upsert(device);
}

} // namespace merivane
