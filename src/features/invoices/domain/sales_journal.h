#pragma once
// SalesJournal: the day-by-day summary of a company's sales (documents, net and VAT per rate, gross,
// cash and other payments) that the invoice list shows in its journal tab. Computed, never stored.
#include "core/l10n/app_l10n.h"
#include "core/utils/report_table.h"
#include "features/invoices/domain/invoice.h"

#include <QDateTime>
#include <QList>

#include <utility>

namespace merivane {

// Amounts per VAT rate, in the order in which the rates first appeared.
struct RateAmounts {
    QList<std::pair<VatRate, double>> entries;

    bool contains(VatRate rate) const;
    double at(VatRate rate) const; // 0 for a rate that is not present
    // Adds to the rate's amount (appending the rate when new) and rounds the sum to cents.
    void add(VatRate rate, double amount);

    bool operator==(const RateAmounts&) const = default;
};

// One day of the journal.
struct SalesJournalRow {
    QDateTime date; // the day, at local midnight
    int documents = 0;
    RateAmounts net;
    RateAmounts vat;
    double gross = 0;
    double cash = 0; // payments of the day's documents made in cash, whenever they were made
    double bank = 0; // all their other payments

    bool operator==(const SalesJournalRow&) const = default;
};

namespace SalesJournal {

// A sale that counts for tax (see countsForTax).
bool counts(const Invoice& invoice);
// One row per local day of the counted documents, newest day first.
QList<SalesJournalRow> rows(const QList<Invoice>& invoices);
// The rates, in picker order, whose net is not zero in some row: the journal's rate columns.
QList<VatRate> ratesIn(const QList<SalesJournalRow>& rows);
// The journal as a table (on screen and in its workbook): the day, the documents, the net of each
// rate in use, the VAT of 18 % and 8 % when in use, gross, cash, bank and unpaid, with a total row.
ReportTable table(const AppL10n& l10n, const QList<SalesJournalRow>& rows);

} // namespace SalesJournal

} // namespace merivane
