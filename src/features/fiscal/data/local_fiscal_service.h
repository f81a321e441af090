#pragma once
// LocalFiscalService: the demo backend's fiscal service. It makes each coupon from the document it
// is given and stores it in the in-memory coupon store, numbering coupons from 1001 for the run, and
// registers a till by storing an active device; nothing reaches a server or the tax authority.
#include "core/config/clock.h"
#include "core/data/entity_repository.h"
#include "features/fiscal/data/fiscal_service.h"

#include <QMap>

namespace merivane {

class LocalFiscalService : public FiscalService {
public:
    // The business number of every demo till.
    static constexpr qint64 demoBusinessId = 810234567;

    LocalFiscalService(std::shared_ptr<EntityRepository<FiscalDevice>> devices,
                       std::shared_ptr<EntityRepository<FiscalCoupon>> coupons, std::shared_ptr<const Clock> clock);

    QCoro::Task<QString> fiscalize(CouponDocument sale, QString paymentType,
                                   std::optional<QList<FiscalPayment>> payments = std::nullopt) override;
    // The reason is not kept on the demo coupon.
    QCoro::Task<QString> cancel(CouponDocument sale, QString reason) override;
    // Refers to the sale's first coupon that is not a cancellation (0 when it has none).
    QCoro::Task<QString> refund(CouponDocument returned, QString saleInvoiceId, QString paymentType) override;
    QCoro::Task<> retry(FiscalCoupon coupon) override;
    QCoro::Task<Row> verifyAtAtk(FiscalCoupon coupon) override;
    QCoro::Task<> onboard(FiscalOnboarding request) override;

private:
    // Numbers, computes and stores one coupon; gives its id.
    QCoro::Task<QString> issue(CouponDocument document, QString type, QString paymentType,
                               std::optional<QList<FiscalPayment>> payments, qint64 referenceNo);

    std::shared_ptr<EntityRepository<FiscalDevice>> devices_;
    std::shared_ptr<EntityRepository<FiscalCoupon>> coupons_;
    std::shared_ptr<const Clock> clock_;
    QMap<QString, FiscalDevice> registered_; // by company id, for this run
    qint64 counter_ = 1000; // the number of the last coupon issued
};

} // namespace merivane
