#pragma once
// The till the fiscal benchmarks print for: device d1 of business 123, branch 2, till 5.
#include "features/fiscal/domain/fiscal_records.h"

namespace merivane::bench {

inline FiscalDevice benchTill()
{
    FiscalDevice d;
    d.id = QStringLiteral("d1");
    d.businessId = 123;
    d.branchId = 2;
    d.posId = 5;
    d.operatorId = QStringLiteral("op-1");
    return d;
}

} // namespace merivane::bench
