#pragma once
// The codecs of "fiscal_devices" and "fiscal_coupons". Whole-number columns take any number and
// keep its integer part; a coupon's lines, VAT groups and payments travel as JSON lists.
#include "core/config/clock.h"
#include "core/data/entity_codec.h"
#include "features/fiscal/domain/fiscal_records.h"

namespace merivane {

class FiscalDeviceCodec : public EntityCodec<FiscalDevice> {
public:
    QString table() const override { return QStringLiteral("fiscal_devices"); }
    QString id(const FiscalDevice& device) const override { return device.id; }
    QString companyId(const FiscalDevice& device) const override { return device.companyId; }
    FiscalDevice fromRow(const Row& row) const override;
    Row toRow(const FiscalDevice& device) const override;
};

class FiscalCouponCodec : public EntityCodec<FiscalCoupon> {
public:
    // A coupon row without "issued_at" reads as issued at the clock's moment of reading.
    explicit FiscalCouponCodec(std::shared_ptr<const Clock> clock);

    QString table() const override { return QStringLiteral("fiscal_coupons"); }
    QString id(const FiscalCoupon& coupon) const override { return coupon.id; }
    QString companyId(const FiscalCoupon& coupon) const override { return coupon.companyId; }
    FiscalCoupon fromRow(const Row& row) const override;
    Row toRow(const FiscalCoupon& coupon) const override;

private:
    std::shared_ptr<const Clock> clock_;
};

} // namespace merivane
