/*
 * Converts invoice kinds and statuses to fixed names and back. The reverse lookups compare against
 * toName, so each spelling exists once, and the match is exact, including letter case.
 */
#include "features/invoices/domain/invoice_kind.h"

namespace merivane {

QString toName(InvoiceKind kind)
{
    switch (kind) {
    case InvoiceKind::sale:
        return QStringLiteral("sale");
    case InvoiceKind::purchase:
        return QStringLiteral("purchase");
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return {};
}

std::optional<InvoiceKind> invoiceKindFromName(const QString& name)
{
    for (InvoiceKind kind : {InvoiceKind::sale, InvoiceKind::purchase}) {
        if (toName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

QString toName(InvoiceStatus status)
{
    switch (status) {
    case InvoiceStatus::draft:
        return QStringLiteral("draft");
    case InvoiceStatus::issued:
        return QStringLiteral("issued");
    case InvoiceStatus::partiallyPaid:
        return QStringLiteral("partiallyPaid");
    case InvoiceStatus::paid:
        return QStringLiteral("paid");
    case InvoiceStatus::cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

std::optional<InvoiceStatus> invoiceStatusFromName(const QString& name)
{
    // A new status must be added to this list as well as to toName, or its own name would read
    // back as none.
    for (InvoiceStatus status : {InvoiceStatus::draft, InvoiceStatus::issued, InvoiceStatus::partiallyPaid,
                                 InvoiceStatus::paid, InvoiceStatus::cancelled}) {
        if (toName(status) == name)
            return status;
    }
    return std::nullopt;
}

} // namespace merivane
