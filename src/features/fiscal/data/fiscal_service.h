#pragma once
// FiscalService: the one way the application issues, cancels and returns fiscal coupons and
// registers tills. The hosted service calls the backend's "fiscalize" and "fiscal-onboard"
// functions, which talk to the tax authority and store the coupon and device rows themselves; the
// demo service (local_fiscal_service.h) computes and stores them in memory.
#include "core/async/errors.h"
#include "core/data/row.h"
#include "core/state/providers.h"
#include "features/fiscal/domain/fiscal_records.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;

// A fiscal call that failed; its text form is the server's message as it stands.
class FiscalException : public AppException {
public:
    explicit FiscalException(const QString& error)
        : AppException(error)
    {
    }
    QString error() const { return message(); }
};

// What registering a till sends. Without a private key the server makes the key itself
// ("generate"); with one it takes the key and certificate that the authority's tool exported.
struct FiscalOnboarding {
    std::optional<int> applicationId;
    int branchId = 1;
    std::optional<QString> certificatePem;
    QString companyId;
    QString environment = QStringLiteral("test"); // "test" or "prod"
    QString fiscalizationNo;
    QString location;
    QString operatorId;
    int posId = 1;
    std::optional<QString> privateKeyPem;
};

class FiscalService {
public:
    virtual ~FiscalService() = default;
    // Each of the three gives the id of the stored coupon (not its number at the authority).
    // Without payments the sale is paid whole by paymentType. A cancellation takes the sale's
    // document; a return names the invoice of the sale it returns.
    virtual QCoro::Task<QString> fiscalize(CouponDocument sale, QString paymentType,
                                           std::optional<QList<FiscalPayment>> payments = std::nullopt) = 0;
    virtual QCoro::Task<QString> cancel(CouponDocument sale, QString reason) = 0;
    virtual QCoro::Task<QString> refund(CouponDocument returned, QString saleInvoiceId, QString paymentType) = 0;
    // Reports a stored coupon to the authority again; its new status arrives with the coupon rows.
    virtual QCoro::Task<> retry(FiscalCoupon coupon) = 0;
    // The authority's record of the coupon: "BusinessName", "BusinessID", "CouponID", "Total",
    // "TotalTax" (cents) and "Time" (seconds since 1970 UTC); an empty object when it has none.
    virtual QCoro::Task<Row> verifyAtAtk(FiscalCoupon coupon) = 0;
    virtual QCoro::Task<> onboard(FiscalOnboarding request) = 0;
};

class SupabaseFiscalService : public FiscalService {
public:
    explicit SupabaseFiscalService(std::shared_ptr<SupabaseClient> client);

    QCoro::Task<QString> fiscalize(CouponDocument sale, QString paymentType,
                                   std::optional<QList<FiscalPayment>> payments = std::nullopt) override;
    QCoro::Task<QString> cancel(CouponDocument sale, QString reason) override;
    QCoro::Task<QString> refund(CouponDocument returned, QString saleInvoiceId, QString paymentType) override;
    QCoro::Task<> retry(FiscalCoupon coupon) override;
    QCoro::Task<Row> verifyAtAtk(FiscalCoupon coupon) override;
    QCoro::Task<> onboard(FiscalOnboarding request) override;

    // The failure an answer of `status` describes, or none. Below 400 an answer fails only when
    // "ok" is false, or when it carries an "error" with neither "ok" true nor a "coupon_id".
    static std::optional<QString> failureOf(int status, const Row& answer);

private:
    // Calls the function and gives its answer as an object, or throws FiscalException with the
    // server's message. A body is never logged: onboarding may carry a private key.
    QCoro::Task<Row> call(QString function, Row body);
    QCoro::Task<QString> couponIdOf(QString function, Row body);

    std::shared_ptr<SupabaseClient> client_;
};

// The hosted service on the hosted backend, the demo service otherwise; kept for the run.
extern const Provider<std::shared_ptr<FiscalService>> fiscalServiceProvider;

} // namespace merivane
