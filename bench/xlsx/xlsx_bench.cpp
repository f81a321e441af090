// Writing and reading a 100,000 x 10 sheet (texts, integers and amounts, about a tenth of the
// texts repeated), and the same sheet written by libxlsxwriter for comparison.
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "xlsx/bench_sheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef MERIVANE_BENCH_LIBXLSXWRITER
#include <xlsxwriter.h>
#endif

using namespace merivane;

namespace {

// Built on first use and then shared, so the writers all get identical cells and the making of the
// cells stays out of their loops.
const XlsxSheet& bigSheet()
{
    static const XlsxSheet sheet = [] {
        XlsxSheet s;
        s.name = QStringLiteral("Të dhënat");
        s.headerRows = 1;
        // The bound is inclusive because row 0 is the header: 100,001 rows in all, the last one
        // holding data row 99,999 counted from zero.
        for (int r = 0; r <= bench::sheetRows; ++r) {
            XlsxRow row;
            bench::sheetRowAt(r, row);
            s.rows.append(row);
        }
        return s;
    }();
    return sheet;
}

void BM_XlsxWrite100k(benchmark::State& state)
{
    const XlsxSheet& sheet = bigSheet();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray xlsx = buildXlsx({sheet});
        bytes = xlsx.size();
        benchmark::DoNotOptimize(xlsx.constData());
    }
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_XlsxWrite100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same sheet with its rows made while it is written, straight to a file: nothing but a row and
// the deflater is held.
void BM_XlsxWriteStreamed100k(benchmark::State& state)
{
    const XlsxSheet& sheet = bigSheet();
    QTemporaryDir dir;
    qint64 bytes = 0;
    for (auto _ : state) {
        // The position belongs to one pass, so each file starts again at the header. The callback
        // holds it by reference, so it has to live until the writing is done.
        qsizetype next = 0;
        XlsxSheetStream stream {sheet.name, sheet.headerRows, {}, {}, [&](XlsxRow& row) {
                                    // Returning false tells the writer that there are no more
                                    // rows; until then each call copies one prepared row, the
                                    // header first.
                                    if (next >= sheet.rows.size())
                                        return false;
                                    row = sheet.rows.at(next++);
                                    return true;
                                }};
        // Every pass reuses the path: opening for writing only truncates the file of the pass
        // before, and the directory is removed with `dir`.
        QFile file(dir.filePath(QStringLiteral("streamed.xlsx")));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the file");
            // Reporting the error does not leave the loop by itself.
            break;
        }
        writeStreamedXlsx({stream}, file);
        bytes = file.size();
    }
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_XlsxWriteStreamed100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_XlsxRead100k(benchmark::State& state)
{
    // The workbook is packed once before the loop, so only the reading is timed.
    const QByteArray xlsx = buildXlsx({bigSheet()});
    for (auto _ : state) {
        const ImportedTable table = readTable(xlsx, QStringLiteral("big.xlsx"));
        benchmark::DoNotOptimize(table.rows.size());
    }
}
BENCHMARK(BM_XlsxRead100k)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef MERIVANE_BENCH_LIBXLSXWRITER
// libxlsxwriter writes to a file (through temporary files); its time includes that, ours the
// bytes in memory. Both use shared strings and deflate.
void BM_LibxlsxwriterWrite100k(benchmark::State& state)
{
    const XlsxSheet& sheet = bigSheet();
    QTemporaryDir dir;
    // Kept in a variable of its own because the library takes a plain pointer, which must stay
    // valid while a workbook is being written.
    const QByteArray path = dir.filePath(QStringLiteral("lxw.xlsx")).toUtf8();
    for (auto _ : state) {
        // The worksheet and the format belong to the workbook and are freed when it is closed, so
        // they are made anew in each pass.
        lxw_workbook* workbook = workbook_new(path.constData());
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, "Data");
        lxw_format* twoDecimals = workbook_add_format(workbook);
        format_set_num_format(twoDecimals, "0.00");
        for (int r = 0; r < sheet.rows.size(); ++r) {
            const XlsxRow& row = sheet.rows.at(r);
            for (int c = 0; c < row.size(); ++c) {
                const XlsxCell& cell = row.at(c);
                // The cell's type picks the call, and a cell of another type is left out. Whole
                // numbers go in as doubles, which is exact here: the largest is 99,999 * 5 =
                // 499,995.
                if (const auto* text = std::get_if<QString>(&cell))
                    worksheet_write_string(worksheet, r, c, text->toUtf8().constData(), nullptr);
                else if (const auto* whole = std::get_if<qint64>(&cell))
                    worksheet_write_number(worksheet, r, c, double(*whole), twoDecimals);
                else if (const auto* real = std::get_if<double>(&cell))
                    worksheet_write_number(worksheet, r, c, *real, twoDecimals);
            }
        }
        // Closing is what assembles and writes the file, so it has to stay inside the timed loop.
        workbook_close(workbook);
    }
}
BENCHMARK(BM_LibxlsxwriterWrite100k)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace
