// The items list, the stock list workbook over a large catalogue and book, and the stock card of a
// busy item.
#include "core/utils/xlsx_writer.h"
#include "features/stock/domain/stock_list.h"
#include "features/items/presentation/items_screen.h"

#include <QListView>
#include <QPixmap>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Each field follows from the index alone, so repeated runs get identical items. The ids run from
// item-0 to item-(count - 1), the same form that book() writes into its lines; the two must stay
// alike for lines to find their items.
QList<Item> catalogue(int count)
{
    QList<Item> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        Item item;
        item.id = QStringLiteral("item-%1").arg(i);
        // Zero-padded to six digits: index 42 gives A000042, and text order equals numeric order
        // for up to a million items.
        item.code = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
        item.name = QStringLiteral("Artikulli %1").arg(i);
        // The prefix 38 and eleven padded digits make a barcode of 13 characters.
        item.barcodes = {{QStringLiteral("38%1").arg(i, 11, 10, QLatin1Char('0')), 1}};
        item.tracksStock = true;
        item.stock = i % 50;
        item.purchasePrice = 0.5 + i % 17;
        item.salePrice = 0.9 + i % 23;
        item.vatRate = i % 3 == 0 ? VatRate::reduced : VatRate::standard;
        items.append(item);
    }
    return items;
}

// `count` documents of five lines over `items` items, one in three a purchase.
QList<Invoice> book(int count, int items)
{
    QList<Invoice> invoices;
    invoices.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QStringLiteral("inv-%1").arg(i);
        invoice.number = QStringLiteral("F-%1").arg(i, 6, 10, QLatin1Char('0'));
        invoice.kind = i % 3 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        invoice.partnerName = QStringLiteral("Partneri %1").arg(i % 300);
        // The dates wrap after 800 days, so the list as a whole is not in date order: document 799
        // falls on 10 March 2026 and document 800 is back on 1 January 2024.
        invoice.date = QDateTime(QDate(2024, 1, 1).addDays(i % 800), QTime(0, 0));
        invoice.status = InvoiceStatus::issued;
        for (int l = 0; l < 5; ++l) {
            InvoiceLine line;
            // Each document takes the next five items and wraps at the end of the catalogue: with
            // 20,000 items, document 4,000 starts at item-0 again, and 100,000 documents touch
            // every item 25 times. `items` must not be zero, as it is the divisor.
            line.itemId = QStringLiteral("item-%1").arg((i * 5 + l) % items);
            line.quantity = 1 + l;
            line.unitPrice = 1.25 + l;
            invoice.lines.append(line);
        }
        invoices.append(invoice);
    }
    return invoices;
}

} // namespace

static void BM_StockListOf20000ItemsOver100000Invoices(benchmark::State& state)
{
    const QList<Item> items = catalogue(20000);
    const QList<Invoice> invoices = book(100000, 20000);
    const Company company;
    for (auto _ : state) {
        // Both the making of the sheet and its packing into a workbook are timed; the inputs are
        // made before the loop.
        const QByteArray bytes = buildXlsx({StockList::sheet(company, invoices, items)});
        benchmark::DoNotOptimize(bytes.size());
        state.counters["bytes"] = double(bytes.size());
    }
}
BENCHMARK(BM_StockListOf20000ItemsOver100000Invoices)->Unit(benchmark::kMillisecond);

// 2,000 documents of five lines of one item: 10,000 moves.
static void BM_StockCardOfAnItemWith10000Moves(benchmark::State& state)
{
    const QList<Item> items = catalogue(1);
    // With one item the remainder is always 0, so every line falls on item-0, the id of the only
    // item in the catalogue.
    const QList<Invoice> invoices = book(2000, 1);
    const AppL10nSq sq;
    // A fixed moment keeps the runs alike, and it lies after the last date that book() gives.
    const QDateTime now(QDate(2026, 4, 10), QTime(12, 0));
    for (auto _ : state) {
        const ItemCard card = StockCard::of(items.first(), invoices, now);
        const ReportTable table = StockCard::table(sq, items.first(), card);
        benchmark::DoNotOptimize(table.rows.size());
    }
}
BENCHMARK(BM_StockCardOfAnItemWith10000Moves)->Unit(benchmark::kMillisecond);

// What a new list of 20,000 items costs the items page: ordering, the model and painting the view.
static void BM_ItemsListOf20000Items(benchmark::State& state)
{
    const QList<Item> items = catalogue(20000);
    const auto l10n = std::make_shared<const AppL10nSq>();
    ItemListModel model;
    QListView view;
    view.setModel(&model);
    view.setUniformItemSizes(true);
    // A view does not take ownership of its delegate, so the view is passed as its parent to have
    // it deleted.
    view.setItemDelegate(new ItemCardDelegate(QStringLiteral("Kartela"), QStringLiteral("Hap"), &view));
    view.resize(1180, 900);
    for (auto _ : state) {
        model.setRows(listedItems(items), l10n);
        // Grabbing renders the view into a pixmap without a window on the screen.
        const QPixmap shown = view.grab();
        benchmark::DoNotOptimize(shown.width());
    }
}
BENCHMARK(BM_ItemsListOf20000Items)->Unit(benchmark::kMillisecond);
