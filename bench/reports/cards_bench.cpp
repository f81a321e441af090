// The general ledger over a million journal lines and the item analyses over a large invoice book.
#include "features/reports/domain/cards.h"
#include "features/stock/domain/item_analyses.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// 500,000 entries of two lines on 60 codes: 1,000,000 journal lines over two years.
QList<JournalEntry> journalOnSixtyCodes()
{
    QStringList codes;
    for (int i = 0; i < 60; ++i)
        codes.append(QStringLiteral("%1").arg(1000 + i * 100, 4, 10, QLatin1Char('0')));
    QList<JournalEntry> journal;
    journal.reserve(500000);
    for (int i = 0; i < 500000; ++i) {
        JournalEntry entry;
        // Day offsets run from 0 to 729, that is from 1 January 2024 to 30 December 2025. 2024 has
        // 366 days, so offsets 0 to 365 fall before the year the benchmark asks for and 366 to 729
        // fall inside it.
        entry.date = QDateTime(QDate(2024, 1, 1).addDays(i % 730), QTime(9, 0));
        entry.description = QStringLiteral("Regjistrim");
        entry.number = i + 1;
        const double amount = 10 + (i % 997) * 0.37;
        // Both lines carry the same amount on opposite sides, so each entry balances. The two
        // codes never coincide: that would need 6i + 1 to be a multiple of 60, and 6i + 1 is odd.
        // Entry 0 pairs 1000 with 1100, entry 10 pairs 2000 with 2100.
        entry.lines = {{codes[i % 60], amount, 0, {}, std::nullopt}, {codes[(i * 7 + 1) % 60], 0, amount, {}, std::nullopt}};
        journal.append(entry);
    }
    return journal;
}

struct Book {
    QList<Item> items;
    QList<Invoice> invoices;
};

// 50,000 invoices of 10 lines over 500 items, one in four a purchase.
Book bookOfFiftyThousandInvoices()
{
    Book book;
    for (int i = 0; i < 500; ++i) {
        Item item;
        item.id = QStringLiteral("item-%1").arg(i);
        item.name = QStringLiteral("Artikulli %1").arg(i);
        item.tracksStock = true;
        // Gives stocks from -3 to 3, so negative, zero and positive starting stock all occur; item
        // 3 has 0.
        item.stock = (i % 7) - 3;
        item.purchasePrice = 1 + i % 13;
        book.items.append(item);
    }
    book.invoices.reserve(50000);
    for (int i = 0; i < 50000; ++i) {
        Invoice invoice;
        invoice.id = QStringLiteral("inv-%1").arg(i);
        invoice.kind = i % 4 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        invoice.number = QStringLiteral("F-%1").arg(i, 6, 10, QLatin1Char('0'));
        // 2025 has 365 days, so the whole book lies between `yearStart` and `yearEnd`, both of
        // which occur as invoice dates.
        invoice.date = QDateTime(QDate(2025, 1, 1).addDays(i % 365), QTime(0, 0));
        invoice.status = InvoiceStatus::issued;
        for (int l = 0; l < 10; ++l) {
            InvoiceLine line;
            // The ids are read back from the items built above, so that loop has to run first.
            // Each invoice takes ten neighbouring items and the list wraps every 50 invoices:
            // invoice 1 holds items 10 to 19 and invoice 50 starts again at item 0, which gives
            // 1,000 lines per item.
            line.itemId = book.items[(i * 10 + l) % 500].id;
            line.quantity = 1 + l % 4;
            line.unitPrice = 2.5 + l;
            invoice.lines.append(line);
        }
        book.invoices.append(invoice);
    }
    return book;
}

const QDate yearStart(2025, 1, 1);
const QDate yearEnd(2025, 12, 31);

} // namespace

static void BM_GeneralLedgerOverAMillionLinesOnSixtyCodes(benchmark::State& state)
{
    // Built before the loop, which keeps the cost of generating the journal out of the reported
    // time.
    const QList<JournalEntry> journal = journalOnSixtyCodes();
    for (auto _ : state) {
        const QList<LedgerAccount> ledger = Cards::generalLedger(journal, yearStart, yearEnd);
        benchmark::DoNotOptimize(ledger.size());
    }
}
BENCHMARK(BM_GeneralLedgerOverAMillionLinesOnSixtyCodes)->Unit(benchmark::kMillisecond);

static void BM_ItemCardOverFiftyThousandInvoices(benchmark::State& state)
{
    const Book book = bookOfFiftyThousandInvoices();
    for (auto _ : state) {
        const ItemCard card = ItemCard::of(book.items[17], book.invoices, yearStart, yearEnd);
        benchmark::DoNotOptimize(card.closing);
    }
}
BENCHMARK(BM_ItemCardOverFiftyThousandInvoices)->Unit(benchmark::kMillisecond);

static void BM_ItemMarginsOverFiftyThousandInvoices(benchmark::State& state)
{
    const Book book = bookOfFiftyThousandInvoices();
    for (auto _ : state) {
        const QList<ItemMargin> margins = ItemMargin::compute(book.items, book.invoices, yearStart, yearEnd);
        benchmark::DoNotOptimize(margins.size());
    }
}
BENCHMARK(BM_ItemMarginsOverFiftyThousandInvoices)->Unit(benchmark::kMillisecond);

static void BM_StockShortagesOverFiftyThousandInvoices(benchmark::State& state)
{
    const Book book = bookOfFiftyThousandInvoices();
    for (auto _ : state) {
        const QList<StockShortage> shortages = StockShortage::of(book.items, book.invoices, yearStart, yearEnd);
        benchmark::DoNotOptimize(shortages.size());
    }
}
BENCHMARK(BM_StockShortagesOverFiftyThousandInvoices)->Unit(benchmark::kMillisecond);

static void BM_DetailedSalesOverFiftyThousandInvoices(benchmark::State& state)
{
    const Book book = bookOfFiftyThousandInvoices();
    for (auto _ : state) {
        // Three quarters of the book are sales: 37,500 invoices with 375,000 lines.
        const QList<DetailLine> lines = DetailLine::of(book.invoices, yearStart, yearEnd, InvoiceKind::sale);
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_DetailedSalesOverFiftyThousandInvoices)->Unit(benchmark::kMillisecond);
