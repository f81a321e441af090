/*
 * Decides what the audit screen shows of entries already loaded and where a tapped one leads.
 * auditSince() gives the lower time bound that the repository query uses, while
 * shownAuditEntries() narrows the loaded entries in memory. auditDestination() maps a table name
 * to a route. The functions hold no state, so the same inputs give the same result.
 */
#include "features/audit/domain/audit_filter.h"

#include "core/utils/formats.h"

namespace merivane {

QString toName(AuditSpan span)
{
    switch (span) {
    case AuditSpan::week: return QStringLiteral("week");
    case AuditSpan::month: return QStringLiteral("month");
    case AuditSpan::year: return QStringLiteral("year");
    case AuditSpan::all: return QStringLiteral("all");
    }
    return QStringLiteral("month");
}

std::optional<QDateTime> auditSince(AuditSpan span, const QDateTime& now)
{
    switch (span) {
    // Seconds count elapsed time, so the clock reading can shift: if clocks went forward within
    // the week, a now of 12:00 gives 11:00 seven days earlier.
    case AuditSpan::week: return now.addSecs(-7 * 24 * 3600);
    case AuditSpan::month: return now.addSecs(-30 * 24 * 3600);
    // The year is taken in local time: at UTC+1, 23:30 UTC on 31 December already belongs to the
    // new year.
    case AuditSpan::year: return localMidnight(QDate(now.toLocalTime().date().year(), 1, 1));
    case AuditSpan::all: return std::nullopt;
    }
    return std::nullopt;
}

QList<AuditEntry> shownAuditEntries(const QList<AuditEntry>& entries, const std::optional<QString>& action,
                                    const QString& search)
{
    const QString needle = search.toLower();
    QList<AuditEntry> shown;
    for (const AuditEntry& entry : entries) {
        if (action && entry.action != *action)
            continue;
        // The summary is built last, and only when label and actor miss, because it compares both
        // images of the entry. Up to 99 changes are searched, so a match may lie beyond the four a
        // row displays.
        if (!needle.isEmpty() && !entry.label.contains(needle, Qt::CaseInsensitive) && !entry.actorEmail.contains(needle, Qt::CaseInsensitive)
            && !entry.summary(99).contains(needle, Qt::CaseInsensitive))
            continue;
        shown.append(entry);
    }
    return shown;
}

std::optional<AuditDestination> auditDestination(const AuditEntry& entry)
{
    const QString& table = entry.tableName;
    if (table == QLatin1String("invoices")) {
        // A deleted invoice keeps its kind only in the row before the change.
        const auto kindIn = [](const std::optional<Row>& row) -> std::optional<std::string> {
            if (!row)
                return std::nullopt;
            const auto it = row->find("kind");
            if (it == row->end() || !it->is_string())
                return std::nullopt;
            return it->get<std::string>();
        };
        // The row after the change wins, so an invoice whose kind was edited opens by its current
        // one. If neither image holds a text kind, the sale page is used.
        std::optional<std::string> kind = kindIn(entry.after);
        if (!kind)
            kind = kindIn(entry.before);
        const bool purchase = kind && *kind == "purchase";
        return AuditDestination {purchase ? QStringLiteral("purchaseDetail") : QStringLiteral("saleDetail"),
                                 {{QStringLiteral("invoiceId"), entry.rowId}}};
    }
    // From here on the routes are whole pages without path parameters, so the entry's row id is
    // not passed on.
    if (table == QLatin1String("items"))
        return AuditDestination {QStringLiteral("items"), {}};
    if (table == QLatin1String("partners"))
        return AuditDestination {QStringLiteral("partners"), {}};
    if (table == QLatin1String("employees") || table == QLatin1String("payslips"))
        return AuditDestination {QStringLiteral("payroll"), {}};
    if (table == QLatin1String("journal_entries"))
        return AuditDestination {QStringLiteral("ledger"), {}};
    return std::nullopt;
}

} // namespace merivane
