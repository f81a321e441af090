/*
 * Words a company's tax position as one line, taking one of two paths by whether the company is
 * registered for VAT. A registered company gets the figures of the month's VAT return, any other
 * its turnover of the year against the threshold. isWarning() and the turnover line test the same
 * yearTurnover() with the same margin, so the flag and the wording change at the same amount.
 * Nothing is kept between calls; the caller passes the invoices and the day.
 */
#include "features/invoices/domain/invoice_alerts.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/vat_return.h"
#include "features/invoices/domain/sales_journal.h"

namespace merivane {

namespace {

const QString minus = QStringLiteral(" \u2212 ");

std::optional<QString> vatLine(const AppL10n& l10n, const QList<Invoice>& invoices, const QDate& date)
{
    const VatReturn vat = VatReturn::forMonth(invoices, QDate(date.year(), date.month(), 1));
    if (vat.sales.isEmpty() && vat.purchases.isEmpty())
        return std::nullopt;
    const double payable = vat.payable();
    // Half a cent of margin keeps rounding residue on the paying side, and the max below stops it
    // printing as a negative amount. A payable of -0.004 reads as 0 to pay, while -12.50 is shown
    // as a credit.
    const bool toPay = payable >= -0.005;
    const QString head = l10n.translate("InvoiceAlerts", "VAT ") + vat.periodLabel() + QStringLiteral(": ");
    const QString amount = formatMoney(toPay ? std::max(payable, 0.0) : vat.creditCarried());
    const QString middle = toPay ? l10n.translate("InvoiceAlerts", " to pay (sales ")
                                 : l10n.translate("InvoiceAlerts", " credit (sales ");
    return head + amount + middle + formatMoney(vat.outputVat) + minus + l10n.translate("InvoiceAlerts", "purchases ")
           + formatMoney(vat.inputVat) + u')';
}

QString turnoverLine(const AppL10n& l10n, double turnover, int year)
{
    const QString t = formatMoney(turnover);
    const QString threshold = formatMoney(vatRegistrationThreshold);
    const QString y = QString::number(year);
    if (turnover >= vatRegistrationThreshold - 0.005) {
        return l10n.translate("InvoiceAlerts", "Turnover %1 is %2: the %3 VAT threshold is passed, registration for VAT is required within 15 days.")
            .arg(y, t, threshold);
    }
    return l10n.translate("InvoiceAlerts", "Turnover %1: %2 of the %3 VAT threshold")
        .arg(y, t, threshold);
}

} // namespace

double InvoiceAlerts::yearTurnover(const QList<Invoice>& invoices, int year)
{
    double sum = 0;
    for (const Invoice& invoice : invoices)
        if (invoice.kind == InvoiceKind::sale && invoice.date.date().year() == year && SalesJournal::counts(invoice))
            sum += invoice.gross();
    // Adding many doubles leaves binary residue, so the sum is brought back to cents before it is
    // compared or shown.
    return cents(sum);
}

bool InvoiceAlerts::isWarning(const Company& company, const QList<Invoice>& invoices, const QDate& date)
{
    return !company.isVatRegistered && yearTurnover(invoices, date.year()) >= vatRegistrationThreshold - 0.005;
}

std::optional<QString> InvoiceAlerts::text(const AppL10n& l10n, const Company& company, const QList<Invoice>& invoices, const QDate& date)
{
    if (company.isVatRegistered)
        return vatLine(l10n, invoices, date);
    return turnoverLine(l10n, yearTurnover(invoices, date.year()), date.year());
}

} // namespace merivane
