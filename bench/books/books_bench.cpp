// The VAT sales book of a large month: 50,000 sales of 5 lines each to a few hundred partners,
// built as a sheet, then written as XLSX and as CSV (file sizes in the counters).
#include "features/books/data/book_service.h"
#include "features/books/domain/atk_books.h"
#include "features/books/domain/book_import.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Sales refer to partners and items only by id, so the two maps have to hold the ids that the
// sales use.
struct Month {
    ItemsById items;
    PartnersById partners;
    QList<Invoice> sales;
};

// Built on the first call and shared by the benchmarks below, which fetch it before their loops.
// It is constant, so no benchmark can change the data of the next.
const Month& month()
{
    static const Month data = [] {
        Month m;
        const VatRate rates[] = {VatRate::standard, VatRate::reduced, VatRate::zero, VatRate::exempt};
        for (int p = 0; p < 400; ++p) {
            Partner partner;
            partner.id = QStringLiteral("p-%1").arg(p);
            partner.name = QStringLiteral("Blerësi %1").arg(p);
            // Every fourth partner has an empty nui; the others get 81 and seven digits, so
            // partner 5 has 810000005.
            partner.nui = p % 4 == 0 ? QString() : QStringLiteral("81%1").arg(p, 7, 10, QLatin1Char('0'));
            // Every tenth partner is from another country, and those divisible by 20 also lack a
            // nui, so the combinations occur together.
            partner.country = p % 10 == 0 ? QStringLiteral("Shqipëri") : QStringLiteral("Kosovë");
            m.partners.insert(partner.id, partner);
        }
        for (int i = 0; i < 200; ++i) {
            Item item;
            item.id = QStringLiteral("it-%1").arg(i);
            item.isService = i % 5 == 0;
            m.items.insert(item.id, item);
        }
        m.sales.reserve(50000);
        for (int i = 0; i < 50000; ++i) {
            Invoice sale;
            sale.number = QStringLiteral("F-2025-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
            sale.partnerId = QStringLiteral("p-%1").arg(i % 400);
            sale.partnerName = QStringLiteral("Blerësi %1").arg(i % 400);
            // Day 31 is reached, so the month set here must be one with 31 days.
            sale.date = QDateTime(QDate(2025, 5, 1 + i % 31), QTime(9, 0));
            sale.status = InvoiceStatus::issued;
            for (int j = 0; j < 5; ++j) {
                InvoiceLine line;
                // Five neighbouring items, wrapping at the end: sale 198 uses items 198, 199, 0, 1
                // and 2. The 200 must not exceed the number of items created above.
                line.itemId = QStringLiteral("it-%1").arg((i + j) % 200);
                line.quantity = 1 + j;
                line.unitPrice = 0.125 + i % 97 + j * 3.3;
                // Five lines in a row cover all four rates, the first and the last sharing one. As
                // 200 is divisible by 4, an item has the same rate in every sale; another item
                // count could break that.
                line.vatRate = rates[(i + j) % 4];
                sale.lines.append(line);
            }
            m.sales.append(sale);
        }
        return m;
    }();
    return data;
}

void BM_VatSalesBookSheetOf50000Sales(benchmark::State& state)
{
    const Month& m = month();
    for (auto _ : state)
        benchmark::DoNotOptimize(AtkBooks::salesBook(m.items, m.partners, {}, m.sales));
}
BENCHMARK(BM_VatSalesBookSheetOf50000Sales)->Unit(benchmark::kMillisecond);

void BM_VatSalesBookXlsxOf50000Sales(benchmark::State& state)
{
    const Month& m = month();
    // The sheet is built before the loop, so only writing the workbook is timed.
    const XlsxSheet sheet = AtkBooks::salesBook(m.items, m.partners, {}, m.sales);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray file = buildXlsx({sheet});
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_VatSalesBookXlsxOf50000Sales)->Unit(benchmark::kMillisecond);

void BM_VatSalesBookCsvOf50000Sales(benchmark::State& state)
{
    const Month& m = month();
    const XlsxSheet sheet = AtkBooks::salesBook(m.items, m.partners, {}, m.sales);
    qsizetype bytes = 0;
    for (auto _ : state) {
        // The conversion to UTF-8 is timed too, since the size reported is that of the encoded
        // file.
        const QByteArray file = AtkBooks::toCsv(sheet).toUtf8();
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_VatSalesBookCsvOf50000Sales)->Unit(benchmark::kMillisecond);

// Reading a 50,000-row sales book file back into invoices: the workbook read and the parse.
void BM_BookImportOf50000RowFile(benchmark::State& state)
{
    const Month& m = month();
    // The file to import is the sales book of the same month, so writing and reading meet in one
    // format; producing it is not timed.
    const QByteArray file = buildXlsx({AtkBooks::salesBook(m.items, m.partners, {}, m.sales)});
    const QDateTime now(QDate(2025, 6, 1), QTime(9, 0));
    qsizetype invoices = 0;
    for (auto _ : state) {
        const ImportedTable table = readTable(file, QStringLiteral("lsh.xlsx"));
        const BookImportResult result = BookImport::parse(table, QStringLiteral("c1"), {}, {}, BookKind::sales, true, now);
        // Reported as a counter and not checked: a figure that changes between runs shows that the
        // import reads a different number of invoices.
        invoices = result.invoices.size();
        benchmark::DoNotOptimize(result.invoices.constData());
    }
    state.counters["invoices"] = double(invoices);
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_BookImportOf50000RowFile)->Unit(benchmark::kMillisecond);

// Twelve monthly sales books of a client with 100,000 invoices (two months of the benchmark
// month's sales spread over the year): each month's invoices chosen, then its sheet built.
void BM_TwelveMonthlyBooksOf100000Invoices(benchmark::State& state)
{
    const Month& m = month();
    QList<Invoice> year;
    year.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        // The index wraps after 50,000, so each sale is copied twice with a new date: sale 0
        // appears on 1 January and, as invoice 50,000, on 27 December. The numbers therefore occur
        // in pairs.
        Invoice invoice = m.sales.at(i % m.sales.size());
        invoice.date = QDateTime(QDate(2025, 1, 1).addDays(i % 365), QTime(9, 0));
        year.append(std::move(invoice));
    }
    Company company;
    company.id = QStringLiteral("c1");
    for (auto _ : state) {
        // Inside this loop the name month hides the function month(), which is why the data was
        // fetched into m beforehand.
        for (int month = 1; month <= 12; ++month) {
            const BookPeriod period = BookService::periodOf(2025, month, false);
            // Choosing the invoices is timed as well: each of the twelve months goes through all
            // 100,000 and copies those that fall in it. January, with 274 invoices a day, gets
            // 8,494.
            QList<Invoice> inPeriod;
            for (const Invoice& invoice : year)
                if (period.contains(invoice.date))
                    inPeriod.append(invoice);
            benchmark::DoNotOptimize(BookService::sheetFor(company, inPeriod, m.items, BookKind::sales, m.partners));
        }
    }
}
BENCHMARK(BM_TwelveMonthlyBooksOf100000Invoices)->Unit(benchmark::kMillisecond);

} // namespace
