#pragma once
// SummaryInvoice: one invoice that gathers a customer's till sales of a period (the fiscal
// receipts already issued for them), with their lines merged. The sales were paid, each with its own
// payment in the books: the summary carries no payment and owes nothing of its own.
#include "features/invoices/domain/invoice.h"

#include <QDate>

namespace merivane {

class SummaryInvoice {
public:
    // The positions in `invoices` of the customer's sales made at a till (a shift, a cashier, a
    // "POS-" number, or a cash sale) in force between local midnight of `from` and 23:59:59 of
    // `to`, oldest first (of one moment, in the list's order): not drafts or cancelled, not
    // returns, summary invoices or delivery notes, not gathered by a summary already. No invoice
    // is copied: a till's month holds tens of thousands of sales.
    static QList<qsizetype> candidatePositions(const QList<Invoice>& invoices, QDate from, const QString& partnerId, QDate to);
    // The same sales themselves.
    static QList<Invoice> candidates(const QList<Invoice>& invoices, QDate from, const QString& partnerId, QDate to);
    // The lines of the sources (those of `invoices` at `positions`, in that order) merged by item (or
    // description when there is none), unit price, discount, VAT rate and price with VAT included
    // (a till's), in the order their keys first appear; each merged line has a new id and keeps the
    // price with VAT included, so it charges what was paid.
    static QList<InvoiceLine> aggregate(const QList<Invoice>& invoices, const QList<qsizetype>& positions);
    static QList<InvoiceLine> aggregate(const QList<Invoice>& sources);
    // The summary invoice of the sources, dated `to`, made at `now`: settled by its sources, with no
    // payment of its own.
    static Invoice build(const QList<Invoice>& invoices, const QList<qsizetype>& positions, QDate from, const QString& id,
                         const QString& number, const QString& partnerId, const QString& partnerName, QDate to, const QDateTime& now);
    static Invoice build(const QList<Invoice>& sources, QDate from, const QString& id, const QString& number,
                         const QString& partnerId, const QString& partnerName, QDate to, const QDateTime& now);
};

// The next free number of a new document among `invoices`: the type's prefix (for a local sale the
// company's prefix, "F-" when it is empty), the year, "-" and one more than the largest number of
// that kind, type and year, at least three digits. Numbers run per kind, type and year, never per
// prefix: after OLD-2027-005 a company renamed to NEW- goes on with NEW-2027-006. The till's own
// series stay out of the count: its sales ("POS-"), its returns ("KTH-") and any return.
// A number counts for the year when one of its digit groups before the last is the year, or its
// only digit group is; its value is its last group.
QString nextDocumentNumber(const QList<Invoice>& invoices, InvoiceKind kind, const QString& companyPrefix,
                           std::optional<DocType> type, int year);

} // namespace merivane
