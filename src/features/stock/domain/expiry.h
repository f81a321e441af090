#pragma once
// Expiry: the lots bought that expire within 90 days or have expired already, from the expiry
// dates on purchase lines, for the pharmacy's shelf checks.
#include "features/invoices/domain/invoice.h"

#include <QDate>
#include <QList>

namespace merivane {

// One lot to watch: a purchase line with an expiry date, and the calendar days until that date
// (negative once expired).
struct ExpiringBatch {
    Invoice invoice;
    InvoiceLine line;
    int daysLeft = 0;

    // "<invoice id>:<line id>": the lot in the set of checked lots.
    QString key() const;

    bool operator==(const ExpiringBatch&) const = default;
};

class Expiry {
public:
    // How far ahead lots are listed, in days.
    static constexpr int horizonDays = 90;

    // The lines of issued (not draft, not cancelled) purchases whose expiry date is at most 90
    // calendar days after `today`, the expired ones included, longest expired first.
    static QList<ExpiringBatch> alerts(const QList<Invoice>& invoices, QDate today);
};

} // namespace merivane
