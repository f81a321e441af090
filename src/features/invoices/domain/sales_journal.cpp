/*
 * Condenses invoices into one row per local day and lays those rows out as a table. rows groups
 * the counted invoices by day, rowOf adds up each group, and table asks ratesIn which rates
 * deserve columns. The headings, the cells of each row and the totals are matched by position
 * alone, so a column added or moved in one place must be changed in the others as well.
 */
#include "features/invoices/domain/sales_journal.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/return_credit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace merivane {

bool RateAmounts::contains(VatRate rate) const
{
    return std::any_of(entries.begin(), entries.end(), [rate](const auto& entry) { return entry.first == rate; });
}

double RateAmounts::at(VatRate rate) const
{
    for (const auto& [r, amount] : entries)
        if (r == rate)
            return amount;
    return 0;
}

void RateAmounts::add(VatRate rate, double amount)
{
    for (auto& entry : entries) {
        if (entry.first == rate) {
            // Rounding at every addition means that parts below half a cent vanish instead of
            // building up: adding 0.004 three times leaves 0, not 0.01.
            entry.second = cents(entry.second + amount);
            return;
        }
    }
    entries.append({rate, cents(amount)});
}

namespace SalesJournal {

namespace {

SalesJournalRow rowOf(const QDate& day, const std::vector<const Invoice*>& documents)
{
    SalesJournalRow row;
    row.date = day.startOfDay();
    row.documents = int(documents.size());
    double gross = 0;
    double cash = 0;
    double bank = 0;
    for (const Invoice* invoice : documents) {
        for (const RateTotals& totals : invoice->byRate()) {
            row.net.add(totals.rate, totals.net);
            row.vat.add(totals.rate, totals.vat);
        }
        gross += invoice->gross();
        // A payment belongs to its document's day, even when it came in days later.
        for (const Payment& payment : invoice->payments)
            if (!isReturnCredit(payment)) // a return settled against the sale moved no money
                (payment.isCash() ? cash : bank) += payment.amount;
    }
    // These three are rounded once, after the whole day is summed, unlike the amounts per rate,
    // which are rounded at each addition.
    row.gross = cents(gross);
    row.cash = cents(cash);
    row.bank = cents(bank);
    return row;
}

} // namespace

bool counts(const Invoice& invoice)
{
    return invoice.kind == InvoiceKind::sale && countsForTax(invoice);
}

QList<SalesJournalRow> rows(const QList<Invoice>& invoices)
{
    // Newest day first; within a day the documents keep the order of the list.
    std::map<QDate, std::vector<const Invoice*>, std::greater<>> days;
    // The map holds pointers into the caller's list, which stays unchanged until the rows are
    // built. The day is taken in local time: a document dated 22:30 UTC falls on the next day
    // where clocks are two hours ahead.
    for (const Invoice& invoice : invoices)
        if (counts(invoice))
            days[invoice.date.toLocalTime().date()].push_back(&invoice);

    QList<SalesJournalRow> result;
    result.reserve(qsizetype(days.size()));
    for (const auto& [day, documents] : days)
        result.append(rowOf(day, documents));
    return result;
}

QList<VatRate> ratesIn(const QList<SalesJournalRow>& rows)
{
    QList<VatRate> rates;
    // This fixed order decides the column order, whatever order the rates first appeared in on
    // each day.
    for (VatRate rate : {VatRate::standard, VatRate::reduced, VatRate::zero, VatRate::exempt}) {
        const bool present = std::any_of(rows.begin(), rows.end(), [rate](const SalesJournalRow& row) {
            // The absolute value keeps a rate whose day is negative because of returns. Each day
            // is tested by itself, so 50 on one day and -50 on another still give the rate a
            // column although its total is 0.
            return std::abs(row.net.at(rate)) >= 0.005;
        });
        if (present)
            rates.append(rate);
    }
    return rates;
}

ReportTable table(const AppL10n& l10n, const QList<SalesJournalRow>& rows)
{
    const QList<VatRate> rates = ratesIn(rows);
    QList<VatRate> taxed;
    // Only these two rates get a VAT column; zero and exempt show their net alone.
    for (VatRate rate : rates)
        if (rate == VatRate::standard || rate == VatRate::reduced)
            taxed.append(rate);

    ReportTable journal;
    journal.title = l10n.translate("SalesJournal", "Sales journal");
    journal.columns.append({l10n.translate("SalesJournal", "Date"), ColumnKind::date, 12});
    journal.columns.append({l10n.translate("SalesJournal", "Documents"), ColumnKind::number, 8});
    for (VatRate rate : rates)
        journal.columns.append({l10n.translate("SalesJournal", "Net") + QLatin1Char(' ') + labelOf(rate), ColumnKind::money, std::nullopt});
    for (VatRate rate : taxed)
        journal.columns.append({l10n.translate("SalesJournal", "VAT") + QLatin1Char(' ') + labelOf(rate), ColumnKind::money, std::nullopt});
    for (const QString& label : {l10n.translate("SalesJournal", "Total"), l10n.translate("SalesJournal", "Cash"),
                                 l10n.translate("SalesJournal", "Bank"), l10n.translate("SalesJournal", "Unpaid")})
        journal.columns.append({label, ColumnKind::money, std::nullopt});

    // Sums per amount column, in column order after the day and the count.
    QList<double> sums(rates.size() + taxed.size() + 4, 0.0);
    qint64 documents = 0;
    for (const SalesJournalRow& day : rows) {
        ReportRow row {day.date.date(), qint64(day.documents)};
        for (VatRate rate : rates)
            row.append(day.net.at(rate));
        for (VatRate rate : taxed)
            row.append(day.vat.at(rate));
        row.append(day.gross);
        row.append(day.cash);
        row.append(day.bank);
        // What is unpaid follows from the other amounts: gross 118, cash 50 and bank 18 leave 50.
        // Credits are in neither cash nor bank, so a sale of 100 and its return of 30 settled by
        // credit on the same day leave 70.
        row.append(cents(cents(day.gross - day.cash) - day.bank));
        // Cells 0 and 1 hold the day and the count, so sum i belongs to cell i + 2. With standard
        // and exempt in use there are 2 net, 1 VAT and 4 closing amounts, so 7 sums over cells 2
        // to 8. Each of those cells must hold a double, or std::get throws.
        for (int i = 0; i < sums.size(); ++i)
            sums[i] = cents(sums[i] + std::get<double>(row.at(i + 2)));
        documents += day.documents;
        journal.rows.append(row);
    }
    // The label takes the place of the day, so the sums appended next line up with their columns.
    ReportRow total {l10n.translate("SalesJournal", "Total"), documents};
    for (double sum : sums)
        total.append(sum);
    journal.total = total;
    return journal;
}

} // namespace SalesJournal

} // namespace merivane
