#include "features/fiscal/data/local_fiscal_service.h"

#include "core/async/stream.h"
#include "core/utils/formats.h"
#include "features/fiscal/domain/coupon_lines.h"

#include <cmath>

namespace merivane {

namespace {

// A till that was never registered in this run still issues coupons; only its id is used.
FiscalDevice fallbackDevice(const QString& companyId)
{
    FiscalDevice device;
    device.id = QStringLiteral("fd-") + companyId;
    device.companyId = companyId;
    device.businessId = LocalFiscalService::demoBusinessId;
    device.applicationId = 0;
    device.status = QStringLiteral("active");
    return device;
}

// The demo's QR text: Base64 of "demo-<number>-<total in cents>", marked as a demo after the code.
QString demoQrOf(const Invoice& invoice, qint64 total)
{
    const QString content = QStringLiteral("demo-") + invoice.number + u'-' + QString::number(total);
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

QCoro::Task<QString> LocalFiscalService::issue(Invoice invoice, QString type, QString paymentType,
                                               std::optional<QList<FiscalPayment>> payments, qint64 referenceNo)
{
    const FiscalDevice device = registered_.value(invoice.companyId, fallbackDevice(invoice.companyId));
    const qint64 n = ++counter_;
    FiscalCoupon coupon;
    coupon.id = newId();
    coupon.companyId = invoice.companyId;
    coupon.deviceId = device.id;
    coupon.invoiceId = invoice.id;
    coupon.couponId = n;
    coupon.dailyNo = n - 1000;
    coupon.type = type;
    coupon.referenceNo = referenceNo;
    coupon.verificationNo = QStringLiteral("DEMO") + QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
    coupon.issuedAt = clock_->now();
    coupon.total = centsOf(invoice.gross());
    coupon.totalTax = centsOf(invoice.vat());
    coupon.totalNoTax = centsOf(invoice.net());
    coupon.totalDiscount = couponDiscount(invoice.lines);
    coupon.taxGroups = couponTaxGroups(invoice.lines);
    coupon.items = couponItems(invoice.lines);
    coupon.payments = payments ? *payments : QList<FiscalPayment> {{paymentTypeCodeOf(paymentType), coupon.total}};
    coupon.qrCode = demoQrOf(invoice, coupon.total);
    coupon.transactionNo = QString::number(n + 100000);
    coupon.status = QStringLiteral("fiscalized");
    auto coupons = coupons_;
    co_await coupons->upsert(coupon);
    co_return coupon.id;
}

QCoro::Task<QString> LocalFiscalService::fiscalize(Invoice invoice, QString paymentType,
                                                   std::optional<QList<FiscalPayment>> payments)
{
    co_return co_await issue(std::move(invoice), QStringLiteral("sale"), std::move(paymentType), std::move(payments), 0);
}

QCoro::Task<QString> LocalFiscalService::cancel(Invoice invoice, QString)
{
    co_return co_await issue(std::move(invoice), QStringLiteral("cancel"), QStringLiteral("cash"), std::nullopt, 0);
}

QCoro::Task<QString> LocalFiscalService::refund(Invoice returnInvoice, Invoice saleInvoice, QString paymentType)
{
    auto coupons = coupons_;
    Stream<QList<FiscalCoupon>> stored = coupons->watch(saleInvoice.companyId);
    const QList<FiscalCoupon> current = co_await firstValueOf(std::move(stored));
    qint64 reference = 0;
    for (const FiscalCoupon& coupon : current) {
        if (coupon.invoiceId == saleInvoice.id && !coupon.isCancel()) {
            reference = coupon.couponId;
            break;
        }
    }
    for (InvoiceLine& line : returnInvoice.lines)
        line.quantity = std::abs(line.quantity);
    co_return co_await issue(std::move(returnInvoice), QStringLiteral("return"), std::move(paymentType), std::nullopt,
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
    registered_.insert(request.companyId, device);
    auto devices = devices_;
    co_await devices->upsert(device);
}

} // namespace merivane
