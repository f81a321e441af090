#pragma once
// InvoiceKind and InvoiceStatus: what side of a trade a document is on, and where it stands.
#include <QString>

#include <optional>

namespace merivane {

enum class InvoiceKind { sale, purchase };

QString toName(InvoiceKind kind);
// The kind whose name equals `name` exactly, or none.
std::optional<InvoiceKind> invoiceKindFromName(const QString& name);

enum class InvoiceStatus { draft, issued, partiallyPaid, paid, cancelled };

QString toName(InvoiceStatus status);
// The status whose name equals `name` exactly, or none.
std::optional<InvoiceStatus> invoiceStatusFromName(const QString& name);

// Issued and not yet fully paid: the documents that still wait for money.
inline bool isOpen(InvoiceStatus status)
{
    return status == InvoiceStatus::issued || status == InvoiceStatus::partiallyPaid;
}

} // namespace merivane
