#pragma once
// The repositories of fiscal devices and coupons, the selected company's live lists, its till and
// the coupons of one invoice.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/fiscal/domain/fiscal_records.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<FiscalDevice>>> fiscalDevicesRepositoryProvider;
extern const Provider<std::shared_ptr<EntityRepository<FiscalCoupon>>> fiscalCouponsRepositoryProvider;

// One empty list while no company is selected.
extern const StreamProvider<QList<FiscalDevice>> fiscalDevicesStreamProvider;
extern const StreamProvider<QList<FiscalCoupon>> fiscalCouponsStreamProvider;

// The first device of the last delivered list, whatever its status; none before a list arrives.
extern const Provider<std::optional<FiscalDevice>> fiscalDeviceProvider;
// The coupons of one invoice, oldest first, from the last delivered list of coupons.
extern const Family<Provider<QList<FiscalCoupon>>, QString> invoiceCouponsProvider;

} // namespace merivane
