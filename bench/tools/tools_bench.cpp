// The photo-to-spreadsheet workbook of 5,000 lines read from 500 invoices of ten lines.
#include "features/tools/domain/photo_sheet.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// The content depends on the indexes alone. Suppliers repeat after 40 invoices: invoices 0 and 40
// both come from Furnitori 0 with the number 810000000, while the file name and invoice number
// stay unique.
QList<ReadPhoto> readPhotos(int invoices, int lines)
{
    QList<ReadPhoto> files;
    for (int i = 0; i < invoices; ++i) {
        ReadPhoto file;
        file.fileName = QStringLiteral("IMG_%1.jpg").arg(4000 + i);
        file.draft.partner = DraftPartner {QStringLiteral("Furnitori %1 Sh.p.k.").arg(i % 40), QStringLiteral("81%1").arg(i % 40, 7, 10, QLatin1Char('0'))};
        file.draft.number = QStringLiteral("F-%1").arg(i);
        file.draft.date = QDateTime(QDate(2026, 1, 1).addDays(i % 300), QTime(0, 0));
        // Every invoice has the same articles, since their names come from the line index. Of ten
        // lines, 0, 3, 6 and 9 have the reduced rate, so both rates occur in each invoice.
        for (int l = 0; l < lines; ++l)
            file.draft.lines.append(DraftLine {QStringLiteral("Artikulli %1").arg(l), 1.0 + l, QString::fromUtf8("copë"), 2.35 + l,
                                               0, l % 3 == 0 ? VatRate::reduced : VatRate::standard});
        files.append(file);
    }
    return files;
}

} // namespace

static void BM_PhotoSheetWorkbookOf5000Rows(benchmark::State& state)
{
    const QList<ReadPhoto> files = readPhotos(500, 10);
    for (auto _ : state) {
        // Laying out the sheet and packing the workbook are timed together.
        const QByteArray bytes = buildXlsx({PhotoSheet::sheetOf(files, true)});
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_PhotoSheetWorkbookOf5000Rows)->Unit(benchmark::kMillisecond);
