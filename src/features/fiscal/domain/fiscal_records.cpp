#include "features/fiscal/domain/fiscal_records.h"

namespace merivane {

QString FiscalDevice::sefIdentifier() const
{
    return QStringLiteral("%1-%2-%3").arg(branchId).arg(businessId).arg(posId);
}

QString taxLetterOf(VatRate rate)
{
    switch (rate) {
    case VatRate::standard:
        return QStringLiteral("E");
    case VatRate::reduced:
        return QStringLiteral("D");
    case VatRate::zero:
        return QStringLiteral("C");
    case VatRate::exempt:
        break;
    }
    return QStringLiteral("A");
}

} // namespace merivane
