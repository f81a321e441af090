// What an item list of 100,000 rows costs to parse once it is read, and what the expiry alerts cost
// over 100,000 purchases of 10 lines (the expiry card computes them on every build).
#include "features/stock/domain/expiry.h"
#include "features/items/domain/item_import.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Times parsing an imported item table and computing expiry alerts over a book of invoices, each
// at several sizes. The rows and invoices are derived from their index alone, so every run works
// on the same data. The size comes in through `state.range(0)`, sets how much is generated before
// the loop, and is reported afterwards so that the library can fit the times to a growth curve.
ImportedTable itemList(int rows)
{
    ImportedTable table;
    table.headers = {QStringLiteral("Emri"), QStringLiteral("Kodi"), QString::fromUtf8("Njësia"), QStringLiteral("Çmimi i blerjes"),
                     QStringLiteral("Çmimi i shitjes"), QStringLiteral("TVSH %"), QStringLiteral("Stoku"), QStringLiteral("Kategoria")};
    // Cells follow the order of the headers and mix decimal commas, a thousands dot, a percent
    // sign and blanks. Row 5 reads copë, 5,05, 1.005,50, 18 %, an empty stock and Grupi 5 after
    // its name and code.
    for (int i = 0; i < rows; ++i)
        table.rows.append({QStringLiteral("Artikull %1").arg(i), QStringLiteral("K-%1").arg(i), i % 7 == 0 ? QString::fromUtf8("shërbim") : QStringLiteral("copë"),
                           QStringLiteral("%1,%2").arg(i % 900).arg(i % 100, 2, 10, QLatin1Char('0')),
                           QStringLiteral("1.%1,50").arg(i % 1000, 3, 10, QLatin1Char('0')), i % 3 == 0 ? QStringLiteral("8") : QStringLiteral("18 %"),
                           i % 5 == 0 ? QString() : QString::number(i % 250), QStringLiteral("Grupi %1").arg(i % 12)});
    return table;
}

QList<Invoice> purchases(int count, QDate today)
{
    QList<Invoice> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QString::number(i);
        invoice.kind = i % 3 == 0 ? InvoiceKind::sale : InvoiceKind::purchase;
        // Of every 33 invoices 22 are purchases, and 2 of those, at 11 and 22, are drafts, which
        // leaves 20 issued purchases.
        invoice.status = i % 11 == 0 ? InvoiceStatus::draft : InvoiceStatus::issued;
        invoice.number = QStringLiteral("F-%1").arg(i);
        for (int j = 0; j < 10; ++j) {
            InvoiceLine line;
            line.id = QString::number(j);
            line.quantity = 1 + j;
            line.unitPrice = 2.5;
            if (j % 2 == 0)
                line.expiryDate = today.addDays((i * 7 + j * 13) % 720 - 120);
            invoice.lines.append(line);
        }
        all.append(invoice);
    }
    return all;
}

} // namespace

static void BM_ItemImportParse(benchmark::State& state)
{
    const ImportedTable table = itemList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ParsedImport<Item> parsed = ItemImport::parse(table, QStringLiteral("c1"));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ItemImportParse)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

static void BM_ExpiryAlerts(benchmark::State& state)
{
    // A fixed day, used both to generate the dates and to compute the alerts, keeps the share of
    // expired lines the same whenever this runs.
    const QDate today(2026, 6, 1);
    const QList<Invoice> invoices = purchases(static_cast<int>(state.range(0)), today);
    for (auto _ : state) {
        QList<ExpiringBatch> alerts = Expiry::alerts(invoices, today);
        benchmark::DoNotOptimize(alerts);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExpiryAlerts)->Arg(10'000)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
