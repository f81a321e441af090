#pragma once
// The fiscal devices and fiscal coupons the in-memory repositories start with: none unless the
// container is handed some (the demo backend's start-up hands them the demo content). Read once,
// when each repository is built.
#include "core/state/providers.h"
#include "features/fiscal/domain/fiscal_records.h"

namespace merivane {

extern const Provider<QList<FiscalDevice>> fiscalDevicesStartingRowsProvider;
extern const Provider<QList<FiscalCoupon>> fiscalCouponsStartingRowsProvider;

} // namespace merivane
