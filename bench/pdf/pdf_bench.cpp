// The PDF kit on large and many documents: a 10,000-row table of 13 columns, and 1,000 one-page
// documents built one after another. Reports pages, bytes and the process's peak memory.
#include "core/pdf/pdf_document.h"
#include "features/invoices/documents/invoice_pdf.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Reads the kernel's high-water mark for the whole process, so the figure also includes whatever
// benchmarks ran earlier in the same process. Gives 0 where the status file cannot be opened or
// has no such line.
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report a size of zero, so the content is read in one go instead of relying
    // on the size or on atEnd().
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Builds the whole table in memory and leaves the rendering to the caller, which lets the
// benchmark time render() alone.
PdfDocument tableDocument(int rows)
{
    PdfDocument doc(PdfPageSetup::a4(true));
    doc.setTitle(QStringLiteral("Kartela"));
    doc.setFooter(QStringLiteral("Merivane · gjeneruar më 14.12.2026 10:00"), PdfTextStyle{}.withSize(7.5));
    PdfTable table;
    table.style = PdfTextStyle{}.withSize(8.5);
    for (int c = 0; c < 13; ++c)
        table.columns.push_back(PdfColumn{c < 3 ? 24.0 : 13.0, 0, c < 3 ? PdfAlign::left : PdfAlign::right});
    PdfTableRow head;
    for (int c = 0; c < 13; ++c)
        head.cells.push_back(QStringLiteral("Kolona %1").arg(c + 1));
    head.bold = true;
    head.bottomRule = PdfLine{0.8};
    table.head = head;
    table.rows.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        PdfTableRow row;
        // The remainder keeps the day within 01 to 28, valid in any month: r = 27 gives 28.03.2026
        // and r = 28 starts again at 01.03.2026.
        row.cells.push_back(QStringLiteral("%1.03.2026").arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
        row.cells.push_back(QStringLiteral("Partneri %1 SH.P.K.").arg(r % 97));
        row.cells.push_back(QStringLiteral("Fatura F-%1").arg(r));
        for (int c = 3; c < 13; ++c)
            row.cells.push_back(QStringLiteral("%1,%2 €").arg(r * c).arg(c * 7 % 100, 2, 10, QLatin1Char('0')));
        row.bottomRule = PdfLine{0.4};
        table.rows.push_back(std::move(row));
    }
    doc.addTable(table);
    return doc;
}

void BM_PdfTableOf10000Rows(benchmark::State& state)
{
    // Outside the loop, so filling 130,000 cells is not part of the time.
    const PdfDocument doc = tableDocument(10000);
    QByteArray bytes;
    for (auto _ : state) {
        bytes = doc.render();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pages"] = doc.pageCount();
    state.counters["bytes"] = double(bytes.size());
    state.counters["peak_mb"] = peakMemoryMb();
}
// One iteration is enough for a job this large, and the peak memory then belongs to a single
// rendering.
BENCHMARK(BM_PdfTableOf10000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Pdf1000OnePageDocuments(benchmark::State& state)
{
    qint64 total = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // Each document lives for one turn of the loop and is freed before the next, so a
            // growing peak would point to memory kept elsewhere.
            PdfDocument doc;
            doc.setTitle(QStringLiteral("Fatura %1").arg(i));
            doc.add(pdfText(QStringLiteral("Fatura nr. %1").arg(i), PdfTextStyle{}.withSize(16).bold()));
            doc.add(pdfText(QStringLiteral("Blerësi: Alfa Trade SH.P.K. · NUI 811234567 · Prishtinë"), PdfTextStyle{}));
            // The text changes with i, so each document needs a QR code of its own.
            doc.add(std::make_shared<PdfQrCode>(QStringLiteral("https://example.com/verify?iic=%1").arg(i), 90));
            PdfTable lines;
            lines.columns = {{40}, {10, 0, PdfAlign::right}, {13, 0, PdfAlign::right}};
            for (int l = 0; l < 12; ++l) {
                PdfTableRow row;
                row.cells = {QStringLiteral("Artikulli %1").arg(l), QString::number(l + 1), QStringLiteral("%1,00 €").arg(l * 3)};
                lines.rows.push_back(std::move(row));
            }
            doc.addTable(lines);
            doc.setFooter(QStringLiteral("Merivane"), PdfTextStyle{}.withSize(7.5));
            total += doc.render().size();
        }
    }
    // Dividing by 1,000 gives the size of one document only because the benchmark is fixed to one
    // iteration; with more, total would cover several batches.
    state.counters["bytes_each"] = double(total) / 1000.0;
    state.counters["peak_mb"] = peakMemoryMb();
}
BENCHMARK(BM_Pdf1000OnePageDocuments)->Unit(benchmark::kMillisecond)->Iterations(1);

// Quantities cycle through 1 to 3, prices through 10 to 59 and the two VAT rates alternate, so
// both rates occur in any invoice of two lines or more.
Invoice invoiceOfLines(int count)
{
    Invoice invoice;
    invoice.number = QStringLiteral("F-2026-0042");
    invoice.partnerName = QStringLiteral("Alfa Trade SH.P.K.");
    invoice.date = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    invoice.status = InvoiceStatus::issued;
    for (int i = 0; i < count; ++i) {
        InvoiceLine line;
        line.description = QStringLiteral("Artikulli %1 me përshkrim të gjatë").arg(i + 1);
        line.quantity = i % 3 + 1;
        line.unitPrice = 10 + i % 50;
        line.vatRate = i % 2 ? VatRate::reduced : VatRate::standard;
        invoice.lines.push_back(line);
    }
    return invoice;
}

// The invoice document laid out and painted on this thread (the build does the same on a worker).
void BM_InvoicePdf(benchmark::State& state)
{
    Company company;
    company.name = QStringLiteral("Dardania Tregti SH.P.K.");
    // Made once before the loop; only laying out the document and rendering it are timed.
    const InvoiceSheet sheet(invoiceOfLines(int(state.range(0))), company, std::nullopt, lookupAppL10n("sq"));
    QByteArray bytes;
    int pages = 0;
    for (auto _ : state) {
        const PdfDocument doc = InvoicePdf::document(sheet);
        bytes = doc.render();
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(bytes.size());
}
// Eight lines stand for an everyday invoice, 1,000 for one whose table must break over many pages.
BENCHMARK(BM_InvoicePdf)->Arg(8)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
