// What numbering a new document and gathering a customer's till sales into a summary invoice cost
// over a large book: the next number among 100,000 invoices, and the candidates and merged lines of
// 100,000 till sales.
#include "features/invoices/domain/summary_invoice.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int bookSize = 100000;

QList<Invoice> numberedBook()
{
    QList<Invoice> all;
    all.reserve(bookSize);
    for (int i = 0; i < bookSize; ++i) {
        Invoice invoice;
        invoice.id = QString::number(i);
        invoice.kind = i % 4 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        invoice.status = InvoiceStatus::issued;
        const int year = 2024 + i % 4;
        invoice.number = QStringLiteral("F-%1-%2").arg(year).arg(i / 4 + 1, 3, 10, QLatin1Char('0'));
        invoice.date = QDateTime(QDate(year, 1 + i % 12, 1 + i % 28), QTime(10, 0));
        all.append(invoice);
    }
    return all;
}

// Till sales of one customer over May 2027, each one line of one of twenty items, paid in cash.
QList<Invoice> tillSales()
{
    QList<Invoice> all;
    all.reserve(bookSize);
    for (int i = 0; i < bookSize; ++i) {
        Invoice sale;
        sale.id = QStringLiteral("s-%1").arg(i);
        sale.number = QStringLiteral("POS-2027-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        sale.kind = InvoiceKind::sale;
        sale.status = InvoiceStatus::paid;
        sale.partnerId = i % 10 == 0 ? QStringLiteral("other") : QStringLiteral("P");
        sale.date = QDateTime(QDate(2027, 5, 1 + i % 31), QTime(8 + i % 12, i % 60));
        InvoiceLine line;
        line.id = sale.id + QStringLiteral("-1");
        line.itemId = QStringLiteral("item-%1").arg(i % 20);
        line.description = QStringLiteral("Artikulli %1").arg(i % 20);
        line.quantity = 1 + i % 3;
        line.unitPrice = 2.5 + i % 20;
        line.vatRate = VatRate::standard;
        sale.lines.append(line);
        all.append(sale);
    }
    return all;
}

void BM_NextDocumentNumberAmong100kInvoices(benchmark::State& state)
{
    const QList<Invoice> book = numberedBook();
    for (auto _ : state)
        benchmark::DoNotOptimize(nextDocumentNumber(book, InvoiceKind::sale, QString(), std::nullopt, 2027));
}
BENCHMARK(BM_NextDocumentNumberAmong100kInvoices)->Unit(benchmark::kMillisecond);

void BM_SummaryCandidatesAndLinesOf100kTillSales(benchmark::State& state)
{
    const QList<Invoice> sales = tillSales();
    for (auto _ : state) {
        const QList<qsizetype> sources = SummaryInvoice::candidatePositions(sales, QDate(2027, 5, 1), QStringLiteral("P"), QDate(2027, 5, 31));
        benchmark::DoNotOptimize(SummaryInvoice::aggregate(sales, sources));
    }
}
BENCHMARK(BM_SummaryCandidatesAndLinesOf100kTillSales)->Unit(benchmark::kMillisecond);

} // namespace
