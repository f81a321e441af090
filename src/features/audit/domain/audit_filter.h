#pragma once
// What the audit screen shows of a loaded log: the start of a span, the entries that pass the
// action filter and the search, and where an entry leads.
#include "features/audit/domain/audit_entry.h"

#include <QMap>

namespace merivane {

enum class AuditSpan { week, month, year, all };
QString toName(AuditSpan span);

// The first moment of the span: 7 or 30 days of 24 hours before now, local midnight of 1 January,
// or none for all time.
std::optional<QDateTime> auditSince(AuditSpan span, const QDateTime& now);

// The entries whose action is `action` (none: any) and whose label, actor e-mail or full summary
// holds the search (already trimmed), case ignored; in the given order.
QList<AuditEntry> shownAuditEntries(const QList<AuditEntry>& entries, const std::optional<QString>& action,
                                    const QString& search);

// The page a tapped entry opens: a route name and its path parameters; none for tables without a page.
struct AuditDestination {
    QString route;
    QMap<QString, QString> path;
    bool operator==(const AuditDestination&) const = default;
};
std::optional<AuditDestination> auditDestination(const AuditEntry& entry);

} // namespace merivane
