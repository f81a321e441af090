// The sales journal over a large year of sales: the invoice list's journal tab recomputes it on
// every change of the company's invoices.
#include "features/invoices/domain/sales_journal.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

QList<Invoice> salesOf(int count, int linesEach)
{
    const VatRate rates[] = {VatRate::standard, VatRate::reduced, VatRate::zero, VatRate::exempt};
    QList<Invoice> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QString::number(i);
        invoice.status = i % 20 == 0 ? InvoiceStatus::draft : InvoiceStatus::issued;
        // The dates run through the 365 days of 2026 again and again: 100,000 sales put 273 or 274
        // on each day, at hours from 8 to 19.
        invoice.date = QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(8 + i % 12, 0));
        for (int j = 0; j < linesEach; ++j) {
            InvoiceLine line;
            line.quantity = 1 + j;
            line.unitPrice = 0.125 + i % 97 + j * 3.3;
            // Adding i shifts the rate a sale starts with: sale 0 begins at standard, sale 1 at
            // reduced. With four lines or more each sale holds all four rates.
            line.vatRate = rates[(i + j) % 4];
            invoice.lines.append(line);
        }
        Payment payment;
        payment.amount = (i % 3) * 40.0;
        // Amounts repeat every three sales and methods every two, so six sales in a row pair each
        // of 0, 40 and 80 with both methods.
        payment.method = i % 2 ? QStringLiteral("cash") : QStringLiteral("bank");
        invoice.payments.append(payment);
        all.append(invoice);
    }
    return all;
}

} // namespace

// 100,000 sales of 10 lines each.
static void BM_SalesJournalRows(benchmark::State& state)
{
    const QList<Invoice> all = salesOf(static_cast<int>(state.range(0)), 10);
    for (auto _ : state) {
        const QList<SalesJournalRow> rows = SalesJournal::rows(all);
        // The rates are gathered from the rows just made, so each round times both steps.
        benchmark::DoNotOptimize(SalesJournal::ratesIn(rows).size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SalesJournalRows)->Arg(100000)->Unit(benchmark::kMillisecond);
