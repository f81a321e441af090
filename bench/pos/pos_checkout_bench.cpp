// What a till pays for numbering a sale and for finding what a sale still has to return, over a
// company with a long history of invoices.
#include "features/invoices/domain/pos_checkout_rules.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

QList<Invoice> tillSales(int count)
{
    QList<Invoice> sales;
    sales.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice sale;
        sale.id = QString::number(i);
        sale.number = QStringLiteral("POS-2026-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        sales.append(sale);
    }
    return sales;
}

// Every tenth invoice returns two units of one line of the sale under test.
QList<Invoice> historyWithReturns(int count, const Invoice& sale)
{
    QList<Invoice> invoices = tillSales(count);
    for (int i = 0; i < count; i += 10) {
        InvoiceLine line;
        line.itemId = QStringLiteral("item-%1").arg(i % 20);
        line.quantity = -2;
        invoices[i].returnOf = sale.id;
        invoices[i].status = (i / 10) % 7 == 0 ? InvoiceStatus::cancelled : InvoiceStatus::paid;
        invoices[i].lines = {line};
    }
    return invoices;
}

} // namespace

static void BM_PosNextNumber(benchmark::State& state)
{
    const QList<Invoice> sales = tillSales(static_cast<int>(state.range(0)));
    const QDateTime at(QDate(2026, 12, 14), QTime(12, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(pos_checkout::nextNumber(sales, at, pos_checkout::salePrefix));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PosNextNumber)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_PosReturnable(benchmark::State& state)
{
    Invoice sale;
    sale.id = QStringLiteral("sale");
    for (int i = 0; i < 20; ++i) {
        InvoiceLine line;
        line.id = QString::number(i);
        line.itemId = QStringLiteral("item-%1").arg(i);
        line.quantity = 1000;
        sale.lines.append(line);
    }
    const QList<Invoice> invoices = historyWithReturns(static_cast<int>(state.range(0)), sale);
    for (auto _ : state)
        benchmark::DoNotOptimize(pos_checkout::returnable(sale, invoices));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PosReturnable)->Arg(100000)->Unit(benchmark::kMillisecond);
