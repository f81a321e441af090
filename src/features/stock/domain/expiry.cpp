#include "features/stock/domain/expiry.h"

#include <algorithm>

namespace merivane {

QString ExpiringBatch::key() const { return invoice.id + QLatin1Char(':') + line.id; }

QList<ExpiringBatch> Expiry::alerts(const QList<Invoice>& invoices, QDate today)
{
    // The lots are found and ordered as small places first; each batch, which carries a copy of its
    // whole invoice, is made once, in its final place.
    struct Place {
        qsizetype invoice;
        qsizetype line;
        int daysLeft;
    };
    std::vector<Place> places;
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        const Invoice& invoice = invoices.at(i);
        if (invoice.kind != InvoiceKind::purchase || invoice.status == InvoiceStatus::draft
            || invoice.status == InvoiceStatus::cancelled)
            continue;
        for (qsizetype j = 0; j < invoice.lines.size(); ++j) {
            const std::optional<QDate>& expiry = invoice.lines.at(j).expiryDate;
            if (!expiry)
                continue;
            // Calendar days, not spans of 24 hours: a span across the spring clock change is an
            // hour short and would count a day too few.
            const qint64 days = today.daysTo(*expiry);
            if (days <= horizonDays)
                places.push_back(Place {i, j, int(days)});
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.daysLeft < b.daysLeft; });
    QList<ExpiringBatch> batches;
    batches.reserve(qsizetype(places.size()));
    for (const Place& place : places) {
        const Invoice& invoice = invoices.at(place.invoice);
        batches.append(ExpiringBatch {invoice, invoice.lines.at(place.line), place.daysLeft});
    }
    return batches;
}

} // namespace merivane
