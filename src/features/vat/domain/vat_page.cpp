/*
 * Date and threshold rules for the VAT page, all static and without stored state. A quarter is
 * passed around as its first day, from which its end, label and invoices are derived.
 */
#include "features/vat/domain/vat_page.h"

#include "core/utils/formats.h"
#include "features/law/domain/filing_calendar.h"

namespace merivane {

namespace {

QString bookPrefix(BookKind kind)
{
    return kind == BookKind::sales ? QStringLiteral("Libri-i-Shitjes-") : QStringLiteral("Libri-i-Blerjes-");
}

} // namespace

QDate VatPage::openingMonth(QDate today) { return QDate(today.year(), today.month(), 1).addMonths(-1); }

QDate VatPage::lastQuarter(QDate today)
{
    // Quarters counted from 0: August gives (8 - 1) / 3 = 2, so the last complete one starts in
    // month 2 * 3 - 2 = 4, April.
    const int q0 = (today.month() - 1) / 3;
    return q0 != 0 ? QDate(today.year(), q0 * 3 - 2, 1) : QDate(today.year() - 1, 10, 1);
}

// The day is set to 20 before the month is added, so 31 January gives 20 February without any
// clamping.
QDate VatPage::dueDate(QDate month) { return filingDueDate(QDate(month.year(), month.month(), 20).addMonths(1)); }

QString VatPage::quarterText(QDate first)
{
    return QStringLiteral("T%1-%2").arg((first.month() - 1) / 3 + 1).arg(first.year());
}

QDate VatPage::quarterEnd(QDate first) { return first.addMonths(3).addDays(-1); }

double VatPage::turnover(const QList<Invoice>& invoices, int year)
{
    double sum = 0;
    for (const Invoice& invoice : invoices)
        if (invoice.kind == InvoiceKind::sale && invoice.date.date().year() == year && countsForTax(invoice))
            sum += invoice.net();
    return cents(sum);
}

// The half cent absorbs rounding noise in the double: 30000.00 does not oblige, 30000.01 does.
bool VatPage::mustRegister(double turnover) { return turnover > 30000 + 0.005; }

QList<Invoice> VatPage::inQuarter(const QList<Invoice>& invoices, QDate first, InvoiceKind kind)
{
    const QDate last = quarterEnd(first);
    QList<Invoice> chosen;
    for (const Invoice& invoice : invoices) {
        // Compared as a date without the time, so an invoice late on the quarter's last day is
        // included.
        const QDate day = invoice.date.date();
        if (invoice.kind == kind && day >= first && day <= last && countsForTax(invoice))
            chosen.append(invoice);
    }
    return chosen;
}

QString VatPage::monthBookName(BookKind kind, QDate month)
{
    return bookPrefix(kind) + QStringLiteral("%1-%2").arg(month.year()).arg(month.month(), 2, 10, QLatin1Char('0'));
}

QString VatPage::quarterBookName(BookKind kind, QDate first) { return bookPrefix(kind) + quarterText(first); }

} // namespace merivane
