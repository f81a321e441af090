// Side-by-side figures for the heavy paths: each row of the table is measured against a reference
// in the same run, and the ratio is what counts (the machine may be shared). The spreadsheet and
// CSV rows run every side in a fresh process of its own (this program with a child command, or
// Python), which reports the best time of three runs and how much its peak resident memory grew
// during the first. Balances and journal watches are measured in this process.
//
//   merivane_compare            prints the table
//   merivane_compare <command>  one child measurement (used by the table)
#include "core/data/local_entity_repository.h"
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "features/ledger/data/journal_entry_codec.h"
#include "features/ledger/domain/balances.h"
#include "ledger/bench_journal.h"
#include "xlsx/bench_sheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#ifdef MERIVANE_BENCH_LIBXLSXWRITER
#include <xlsxwriter.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

using namespace merivane;
using merivane::bench::journalOf;
using merivane::bench::saleEntryNumber;
using merivane::bench::sheetRowAt;

namespace {

constexpr int rowCount = bench::sheetRows;
constexpr int columnCount = bench::sheetColumns;

// ---- measuring a child ---------------------------------------------------------------------------

qint64 statusKib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Runs `work` three times; prints the best time in milliseconds and the peak growth of the first
// run in KiB. What `work` returns is held until its time is taken, so the peak includes it.
template <class Work>
int measureChild(Work work)
{
    resetPeak();
    const qint64 base = statusKib("VmRSS");
    double best = 1e300;
    qint64 peak = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        {
            [[maybe_unused]] auto kept = work();
            best = std::min(best, timer.nsecsElapsed() / 1e6);
            if (run == 0)
                peak = statusKib("VmHWM") - base;
        }
    }
    std::printf("%.1f %lld\n", best, static_cast<long long>(peak));
    return 0;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

XlsxSheetStream streamedSheet()
{
    auto next = std::make_shared<int>(0);
    return {QStringLiteral("Të dhënat"), 1, {}, {}, [next](XlsxRow& row) {
                if (*next > rowCount)
                    return false;
                sheetRowAt((*next)++, row);
                return true;
            }};
}

#ifdef MERIVANE_BENCH_LIBXLSXWRITER
// libxlsxwriter in its default mode (shared strings, the whole sheet kept until it is closed),
// given the same cells as they are made.
void writeWithLibxlsxwriter(const QString& path)
{
    const QByteArray file = path.toUtf8();
    lxw_workbook* workbook = workbook_new(file.constData());
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, "Data");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* twoDecimals = workbook_add_format(workbook);
    format_set_num_format(twoDecimals, "0.00");
    XlsxRow row;
    for (int r = 0; r <= rowCount; ++r) {
        sheetRowAt(r, row);
        for (int c = 0; c < columnCount; ++c) {
            const XlsxCell& cell = row.at(c);
            if (const auto* text = std::get_if<QString>(&cell))
                worksheet_write_string(worksheet, lxw_row_t(r), lxw_col_t(c), text->toUtf8().constData(), r == 0 ? bold : nullptr);
            else if (const auto* whole = std::get_if<qint64>(&cell))
                worksheet_write_number(worksheet, lxw_row_t(r), lxw_col_t(c), double(*whole), twoDecimals);
            else if (const auto* real = std::get_if<double>(&cell))
                worksheet_write_number(worksheet, lxw_row_t(r), lxw_col_t(c), *real, twoDecimals);
        }
    }
    if (workbook_close(workbook) != LXW_NO_ERROR)
        qFatal("libxlsxwriter could not write %s", qPrintable(path));
}
#endif

QByteArray csvOf()
{
    QByteArray out;
    XlsxRow row;
    for (int r = 0; r <= rowCount; ++r) {
        sheetRowAt(r, row);
        for (int c = 0; c < columnCount; ++c) {
            if (c > 0)
                out.append(',');
            const XlsxCell& cell = row.at(c);
            if (const auto* text = std::get_if<QString>(&cell))
                out.append(text->toUtf8());
            else if (const auto* whole = std::get_if<qint64>(&cell))
                out.append(QByteArray::number(*whole));
            else
                out.append(shortestDecimal(std::get<double>(cell)).toLatin1());
        }
        out.append("\r\n");
    }
    return out;
}

int runChild(const QString& command, const QString& path)
{
    if (command == QLatin1String("make-inputs")) {
#ifdef MERIVANE_BENCH_LIBXLSXWRITER
        writeWithLibxlsxwriter(path + QStringLiteral("/lxw.xlsx"));
#else
        writeFile(path + QStringLiteral("/lxw.xlsx"), buildStreamedXlsx({streamedSheet()}));
#endif
        writeFile(path + QStringLiteral("/big.csv"), csvOf());
        return 0;
    }
    if (command == QLatin1String("read-xlsx"))
        return measureChild([&] { return readTable(fileBytes(path), QStringLiteral("big.xlsx")); });
    if (command == QLatin1String("read-csv"))
        return measureChild([&] { return readTable(fileBytes(path), QStringLiteral("big.csv")); });
    if (command == QLatin1String("write-xlsx"))
        return measureChild([&] {
            writeFile(path, buildStreamedXlsx({streamedSheet()}));
            return 0;
        });
#ifdef MERIVANE_BENCH_LIBXLSXWRITER
    if (command == QLatin1String("write-libxlsxwriter"))
        return measureChild([&] {
            writeWithLibxlsxwriter(path);
            return 0;
        });
#endif
    std::fprintf(stderr, "unknown command %s\n", qPrintable(command));
    return 2;
}

// ---- the table -----------------------------------------------------------------------------------

struct Figure {
    double ms = 0;
    double mib = 0;
};

std::optional<Figure> runMeasured(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(600'000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return std::nullopt;
    }
    const QList<QByteArray> parts = process.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (parts.size() != 2)
        return std::nullopt;
    return Figure {parts[0].toDouble(), parts[1].toDouble() / 1024};
}

QString self;
QString python = QStringLiteral("/usr/bin/python3");
const QString scripts = QStringLiteral(MERIVANE_COMPARE_SCRIPTS);

void printRow(const char* work, std::optional<Figure> ours, const char* reference, std::optional<Figure> theirs, const char* goal)
{
    if (!ours || !theirs) {
        std::printf("| %s | %s | %s | – | %s |\n", work, ours ? "ok" : "failed", theirs ? "ok" : "failed", goal);
        return;
    }
    std::printf("| %s | %.0f ms, %.1f MiB | %s %.0f ms, %.1f MiB | %.2f time, %.2f memory | %s |\n", work, ours->ms, ours->mib,
        reference, theirs->ms, theirs->mib, ours->ms / theirs->ms, theirs->mib > 0 ? ours->mib / theirs->mib : 0.0, goal);
    std::fflush(stdout);
}

double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void balancesRow()
{
    QList<JournalEntry> journal = journalOf(1'000'000);
    const Balances before(journal);
    double sink = 0;
    // The sum alone: net() over balances that already exist.
    const double sum = bestOf(5, [&] { sink += before.net().value(QStringLiteral("1000")); });
    // After a change: a new journal list (one entry changed) becomes new balances, summed again.
    int n = 0;
    const double afterChange = bestOf(5, [&] {
        QList<JournalEntry> changed = journal; // shares the entries, as the stream hands them on
        Balances balances(changed);
        sink += balances.net().value(QStringLiteral("1000"));
        ++n;
    });
    std::printf("| balances after one journal change, 1,000,000 lines | %.1f ms | the sum itself %.1f ms | %.2f | ≤ 1.2 of the sum |\n",
        afterChange, sum, afterChange / sum);
    if (sink == 0.123)
        std::printf("\n");
    std::fflush(stdout);
}

// One write to a journal of 100,000 entries of 50 companies, delivered to the open watches (one per
// company); the mean over many writes.
double writeWithWatches(int watches)
{
    constexpr int tableSize = 100'000;
    constexpr int companies = 50;
    QList<JournalEntry> all;
    all.reserve(tableSize);
    for (int n = 0; n < tableSize; ++n)
        all.append(saleEntryNumber(n, companies));
    LocalEntityRepository<JournalEntry> repo(std::make_shared<JournalEntryCodec>(), all);
    std::vector<Subscription> subscriptions;
    qsizetype seen = 0;
    for (int w = 0; w < watches; ++w)
        subscriptions.push_back(repo.watch(QStringLiteral("co-%1").arg(w % companies))
                                    .listen([&seen](const QList<JournalEntry>& entries) { seen += entries.size(); }));
    { auto stored = repo.upsert(saleEntryNumber(0, companies)); }
    QCoreApplication::processEvents();
    constexpr int writes = 200;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < writes; ++n) {
        auto stored = repo.upsert(saleEntryNumber((n * 7919) % tableSize, companies, 10 + n % 100));
        QCoreApplication::processEvents();
    }
    const double ms = timer.nsecsElapsed() / 1e6 / writes;
    subscriptions.clear();
    repo.dispose();
    QCoreApplication::processEvents();
    return ms;
}

void watchesRow()
{
    const double none = writeWithWatches(0);
    const double one = writeWithWatches(1);
    const double fifty = writeWithWatches(50);
    std::printf("| one journal write with 50 open watches, 100,000 entries | %.2f ms (%.3f ms per watch) | one watch %.2f ms, none %.2f ms | – | ≤ 0.3 ms per watch |\n",
        fifty, (fifty - none) / 50, one, none);
    std::fflush(stdout);
}

// ---- start to first painted frame ---------------------------------------------------------------

struct StartFigure {
    double ms = 0;
    double mib = 0;
    int moved = 0;
};

// Starts `program` with the first-frame probe; the time runs from just before the start to the first
// painted frame, the memory is the process's peak resident memory then. Preferences live in `home`.
std::optional<StartFigure> startOnce(const QString& program, const QString& home, const QString& report)
{
    QFile::remove(report);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MERIVANE_FIRST_FRAME_REPORT"), report);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    if (environment.value(QStringLiteral("DISPLAY")).isEmpty() && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    const qint64 start = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    process.start(program, {});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return std::nullopt;
    }
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> parts = file.readAll().trimmed().split(' ');
    if (parts.size() != 3)
        return std::nullopt;
    return StartFigure {(parts[0].toLongLong() - start) / 1e6, parts[1].toDouble() / 1024, parts[2].toInt()};
}

// The median of five starts after one start that warms the file cache.
std::optional<StartFigure> startMedian(const QString& program)
{
    QTemporaryDir home;
    const QString report = home.filePath(QStringLiteral("report"));
    if (!startOnce(program, home.path(), report))
        return std::nullopt;
    QList<StartFigure> figures;
    for (int run = 0; run < 5; ++run) {
        const auto figure = startOnce(program, home.path(), report);
        if (!figure)
            return std::nullopt;
        figures.append(*figure);
    }
    std::sort(figures.begin(), figures.end(), [](const StartFigure& a, const StartFigure& b) { return a.ms < b.ms; });
    StartFigure median = figures.at(2);
    for (const StartFigure& f : figures)
        median.moved = std::max(median.moved, f.moved);
    return median;
}

void startupRow()
{
    const bool offscreen = qEnvironmentVariable("DISPLAY").isEmpty();
    const auto ours = startMedian(QStringLiteral(MERIVANE_COMPARE_APP));
    const auto theirs = startMedian(QStringLiteral(MERIVANE_COMPARE_MINIMAL_WINDOW));
    const char* work = offscreen ? "start to first painted frame (demo backend, offscreen)" : "start to first painted frame (demo backend, X display)";
    if (!ours || !theirs) {
        std::printf("| %s | %s | %s | – | ≤ 1.5, and the first frame already in its final layout |\n", work,
            ours ? "ok" : "failed", theirs ? "ok" : "failed");
        return;
    }
    std::printf("| %s | %.0f ms, %.1f MiB, %d widgets moved after the first frame | a minimal Qt Widgets window %.0f ms, %.1f MiB | %.2f | ≤ 1.5, and the first frame already in its final layout |\n",
        work, ours->ms, ours->mib, ours->moved, theirs->ms, theirs->mib, ours->ms / theirs->ms);
    std::fflush(stdout);
}

int runTable()
{
    QTemporaryDir dir;
    if (QProcess::execute(self, {QStringLiteral("make-inputs"), dir.path()}) != 0)
        return 1;
    const QString lxw = dir.filePath(QStringLiteral("lxw.xlsx"));
    const QString csv = dir.filePath(QStringLiteral("big.csv"));
    std::printf("| work | Merivane | reference in the same run | ratio | goal |\n|---|---|---|---|---|\n");
    printRow("read a 100,000 × 10 XLSX (written by libxlsxwriter)", runMeasured(self, {QStringLiteral("read-xlsx"), lxw}),
        "openpyxl read-only", runMeasured(python, {scripts + QStringLiteral("/openpyxl_read.py"), lxw}), "≤ 0.10 time, ≤ 0.5 memory");
#ifdef MERIVANE_BENCH_LIBXLSXWRITER
    printRow("write 100,000 × 10 XLSX (rows made as written, to a file)",
        runMeasured(self, {QStringLiteral("write-xlsx"), dir.filePath(QStringLiteral("ours.xlsx"))}), "libxlsxwriter (default mode)",
        runMeasured(self, {QStringLiteral("write-libxlsxwriter"), dir.filePath(QStringLiteral("theirs.xlsx"))}), "≤ 0.8 time, ≤ 0.5 memory");
#endif
    printRow("read a 100,000 × 10 CSV", runMeasured(self, {QStringLiteral("read-csv"), csv}), "Python's csv module",
        runMeasured(python, {scripts + QStringLiteral("/csv_read.py"), csv}), "≤ 0.5 time, ≤ 1.0 memory");
    startupRow();
    balancesRow();
    watchesRow();
    std::printf("\nTimes are the best of three runs (balances: of five; watches: the mean of 200 writes); memory is how\n"
                "much the peak resident memory of a fresh process grew during the work, the result included.\n"
                "Start-up: the median of five starts; memory is the whole process's peak resident memory at the first frame.\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    self = QCoreApplication::applicationFilePath();
    if (const QString p = qEnvironmentVariable("MERIVANE_COMPARE_PYTHON"); !p.isEmpty())
        python = p;
    const QStringList arguments = app.arguments();
    // "startup" alone measures only the start-up row, the one that changes with every screen.
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("startup")) {
        startupRow();
        return 0;
    }
    if (arguments.size() >= 3)
        return runChild(arguments.at(1), arguments.at(2));
    return runTable();
}
