// Exporting a large general-ledger table as CSV, XLSX and PDF, and opening one ledger account of
// 5,000 lines on screen.
#include "core/widgets/report_grid.h"
#include "features/reports/documents/table_pdf.h"
#include "features/reports/domain/card_tables.h"

#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Times writing one large ledger table as CSV, XLSX and PDF, and opening a single account in a
// grid. Both paths start from `cardOf`, which turns generated movements into a statement;
// `ledgerTable` puts twenty such statements into one table. The three exports build that table
// before the timed loop, so they measure only the writing, while the grid benchmark keeps just the
// statement ready and makes its table and widget in every pass.
const AppL10nEn english;

// One account of `lines` lines in 2025.
CardStatement cardOf(int lines)
{
    QList<CardLine> movements;
    movements.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        CardLine line;
        line.date = QDateTime(QDate(2025, 1, 1).addDays(i % 365), QTime(9, 0));
        line.document = QLatin1Char('#') + QString::number(i + 1);
        line.description = QStringLiteral("Regjistrim i muajit · rreshti %1").arg(i);
        (i % 2 ? line.credit : line.debit) = 10 + (i % 97) * 1.37;
        movements.append(line);
    }
    return CardStatement::run(movements, 125.5);
}

// 20 accounts of 999 lines and their opening rows: 20,000 rows.
ReportTable ledgerTable()
{
    QList<LedgerAccount> ledger;
    for (int a = 0; a < 20; ++a)
        ledger.append({Account {QString::number(1000 + a * 100), QStringLiteral("Llogaria %1").arg(a)}, cardOf(999)});
    return generalLedgerTable(english, ledger, QDate(2025, 1, 1), QDate(2025, 12, 31));
}

} // namespace

static void BM_GeneralLedgerTableOf20000RowsAsCsv(benchmark::State& state)
{
    const ReportTable table = ledgerTable();
    for (auto _ : state) {
        const QByteArray bytes = table.toCsv();
        // The counter shows the output size next to the time; each pass overwrites it.
        state.counters["bytes"] = double(bytes.size());
    }
}
BENCHMARK(BM_GeneralLedgerTableOf20000RowsAsCsv)->Unit(benchmark::kMillisecond);

static void BM_GeneralLedgerTableOf20000RowsAsXlsx(benchmark::State& state)
{
    const ReportTable table = ledgerTable();
    for (auto _ : state) {
        const QByteArray bytes = table.toXlsx();
        state.counters["bytes"] = double(bytes.size());
    }
}
BENCHMARK(BM_GeneralLedgerTableOf20000RowsAsXlsx)->Unit(benchmark::kMillisecond);

static void BM_GeneralLedgerTableOf20000RowsAsPdf(benchmark::State& state)
{
    const ReportTable table = ledgerTable();
    Company company;
    company.name = QStringLiteral("Alfa-Beta SH.P.K.");
    for (auto _ : state) {
        auto building = TablePdf::build(table, company, QStringLiteral("Merivane · generated 09.07.2025 16:45"));
        // `build` hands back a task, so the wait has to be inside the loop for the finished PDF to
        // be part of the measured time.
        const QByteArray bytes = QCoro::waitFor(std::move(building));
        state.counters["bytes"] = double(bytes.size());
    }
}
BENCHMARK(BM_GeneralLedgerTableOf20000RowsAsPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// What opening a block does: the account's table, then its grid.
static void BM_OpenALedgerBlockOf5000Lines(benchmark::State& state)
{
    const CardStatement card = cardOf(5000);
    for (auto _ : state) {
        // The grid is destroyed at the end of each pass, so its teardown is timed along with its
        // construction.
        ReportGrid grid(accountCardTable(english, {}, {}, card));
        grid.resize(1200, 14 * 34 + 8);
        benchmark::DoNotOptimize(grid.model()->rowCount());
    }
}
BENCHMARK(BM_OpenALedgerBlockOf5000Lines)->Unit(benchmark::kMillisecond);
