// What it costs to total a company's invoices and derive their status, as the lists, the VAT
// return and the books do on every change.
#include "features/invoices/domain/invoice.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

QList<Invoice> invoices(int count, int linesEach)
{
    const VatRate rates[] = {VatRate::standard, VatRate::reduced, VatRate::zero, VatRate::exempt};
    QList<Invoice> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QString::number(i);
        invoice.status = InvoiceStatus::issued;
        for (int j = 0; j < linesEach; ++j) {
            InvoiceLine line;
            line.quantity = 1 + j;
            line.unitPrice = 0.125 + i % 97 + j * 3.3;
            // Of ten lines, those at j = 0, 3, 6 and 9 carry the discount, so both discounted and
            // full-price lines are totalled.
            line.discountPercent = j % 3 == 0 ? 5 : 0;
            // Ten lines give three each of standard and reduced and two each of zero and exempt,
            // so byRate has four rates to group.
            line.vatRate = rates[j % 4];
            invoice.lines.append(line);
        }
        Payment payment;
        // Payments are 0, 40 or 80. Even at i = 0 the lines come to about 1,096 before discount
        // and VAT, so a payment covers a small part at most.
        payment.amount = (i % 3) * 40.0;
        invoice.payments.append(payment);
        all.append(invoice);
    }
    return all;
}

} // namespace

static void BM_InvoiceTotalsAndStatus(benchmark::State& state)
{
    const QList<Invoice> all = invoices(static_cast<int>(state.range(0)), 10);
    for (auto _ : state) {
        double gross = 0;
        int paid = 0;
        for (const Invoice& invoice : all) {
            gross += invoice.gross();
            paid += invoice.derivedStatus() == InvoiceStatus::paid ? 1 : 0;
            // The result is not used otherwise; this keeps the compiler from dropping the call.
            benchmark::DoNotOptimize(invoice.byRate());
        }
        benchmark::DoNotOptimize(gross);
        benchmark::DoNotOptimize(paid);
    }
    // Counts invoices, not their lines, so the reported rate is invoices per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InvoiceTotalsAndStatus)->Arg(100000)->Unit(benchmark::kMillisecond);
