// The invoice list page over a large company: its index made when the list changes and one
// keystroke filtering on it, and the sales journal of three years written as a workbook.
#include "core/l10n/app_l10n.h"
#include "features/invoices/domain/invoice_list.h"
#include "features/invoices/domain/sales_journal.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

QList<Invoice> invoicesOf(int count, int days)
{
    QList<Invoice> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QString::number(i);
        invoice.kind = i % 4 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        invoice.number = QStringLiteral("F-2026-%1").arg(i, 5, 10, QLatin1Char('0'));
        invoice.partnerName = QStringLiteral("Partneri %1").arg(i % 700);
        invoice.partnerId = QString::number(i % 700);
        invoice.status = i % 10 == 0 ? InvoiceStatus::draft : InvoiceStatus::issued;
        invoice.date = QDateTime(QDate(2024, 1, 1).addDays(i % days), QTime(8 + i % 12, 0));
        for (int j = 0; j < 4; ++j) {
            InvoiceLine line;
            line.quantity = 1 + j;
            line.unitPrice = 0.125 + i % 97 + j * 3.3;
            line.vatRate = j % 2 ? VatRate::standard : VatRate::reduced;
            invoice.lines.append(line);
        }
        Payment payment;
        payment.amount = (i % 3) * 20.0;
        payment.method = i % 2 ? QStringLiteral("cash") : QStringLiteral("bank");
        invoice.payments.append(payment);
        all.append(invoice);
    }
    return all;
}

} // namespace

// One keystroke of the search with a lowest amount set: the shown rows over the page's index of the
// list, and the header's total.
static void BM_InvoiceListKeystroke(benchmark::State& state)
{
    const InvoiceListIndex index(invoicesOf(int(state.range(0)), 365), InvoiceKind::sale);
    InvoiceListView view;
    view.search = QStringLiteral("partneri 12");
    view.columns.lowest = 30;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.shown(view, QDate(2026, 6, 1))->size());
        benchmark::DoNotOptimize(index.openTotal());
    }
    state.SetItemsProcessed(state.iterations() * index.sorted()->size());
}
BENCHMARK(BM_InvoiceListKeystroke)->Arg(50000)->Unit(benchmark::kMillisecond);

// The page's index of its kind made when the company's list changes: selected, the open total
// summed and the first row put in order (the search keys are folded at the first search).
static void BM_InvoiceListOfKind(benchmark::State& state)
{
    const QList<Invoice> all = invoicesOf(int(state.range(0)), 365);
    for (auto _ : state) {
        const InvoiceListIndex index(all, InvoiceKind::sale);
        benchmark::DoNotOptimize(index.openTotal());
        benchmark::DoNotOptimize(index.sorted()->at(0));
    }
}
BENCHMARK(BM_InvoiceListOfKind)->Arg(50000)->Unit(benchmark::kMillisecond);

// Three years of sales, day rows to workbook bytes.
static void BM_SalesJournalExport(benchmark::State& state)
{
    const QList<Invoice> all = invoicesOf(int(state.range(0)), 3 * 365);
    const AppL10nSq sq;
    for (auto _ : state)
        benchmark::DoNotOptimize(SalesJournal::table(sq, SalesJournal::rows(all)).toXlsx().size());
}
BENCHMARK(BM_SalesJournalExport)->Arg(100000)->Unit(benchmark::kMillisecond);
