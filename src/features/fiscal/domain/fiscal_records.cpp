/*
 * Derives the authority's codes from the program's own values: a till's identifier, the tax letter
 * and the payment type.
 */
#include "features/fiscal/domain/fiscal_records.h"

namespace merivane {

QString FiscalDevice::sefIdentifier() const
{
    // Branch comes first, then business: branch 2, business 123 and till 5 give "2-123-5".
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

// The comparison is exact, so "Card" would count as 1.
int paymentTypeCodeOf(const QString& method)
{
    if (method == QLatin1String("card"))
        return 2;
    if (method == QLatin1String("voucher"))
        return 3;
    if (method == QLatin1String("cheque"))
        return 4;
    if (method == QLatin1String("bank") || method == QLatin1String("other"))
        return 6;
    return 1;
}

} // namespace merivane
