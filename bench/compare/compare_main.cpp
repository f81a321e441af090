// Side-by-side figures for the heavy paths: each row of the table is measured against a reference
// in the same run, and the ratio is what counts (the machine may be shared). The spreadsheet, CSV
// and PDF rows run every side in fresh processes (this program with a child command, or Python):
// several that each do the work once, the two sides taking turns, whose median is the figure (cold,
// as a user meets it), and one more of each that does it three times for the best of three. Balances
// and journal watches are measured in this process.
//
//   merivane_compare            prints the table
//   merivane_compare <command>  one child measurement (used by the table)
#include "core/data/local_entity_repository.h"
#include "core/pdf/pdf_document.h"
#include "core/pdf/pdf_table.h"
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "core/utils/zip_archive.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/domain/balances.h"
#include "ledger/bench_journal.h"
#include "xlsx/bench_sheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#ifdef MERIVANE_BENCH_LIBXLSXWRITER
#include <xlsxwriter.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstring>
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

// How many times a child does its work: MERIVANE_COMPARE_RUNS, 1 unless set (bench/compare/measure.py
// reads the same variable).
int childRuns()
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("MERIVANE_COMPARE_RUNS", &ok);
    return ok && runs > 0 ? runs : 1;
}

// Runs `work` childRuns() times; prints the time of the first run (cold: the first in a fresh
// process), the best time of all in milliseconds, and the peak growth of the first run in KiB. What
// `work` returns is held until its time is taken, so the peak includes it.
template <class Work>
int measureChild(Work work)
{
    resetPeak();
    const qint64 base = statusKib("VmRSS");
    double cold = 0;
    double best = 1e300;
    qint64 peak = 0;
    for (int run = 0, runs = childRuns(); run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        {
            [[maybe_unused]] auto kept = work();
            const double ms = timer.nsecsElapsed() / 1e6;
            best = std::min(best, ms);
            if (run == 0) {
                cold = ms;
                peak = statusKib("VmHWM") - base;
            }
        }
    }
    std::printf("%.1f %.1f %lld\n", cold, best, static_cast<long long>(peak));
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

XlsxSheet listedSheet()
{
    XlsxSheet sheet {QStringLiteral("Të dhënat"), {}, 1, {}, {}};
    sheet.rows.reserve(rowCount + 1);
    for (int r = 0; r <= rowCount; ++r) {
        // Each row holds its cells and no spare room, as a row made of its known columns does.
        XlsxRow row;
        row.reserve(columnCount);
        sheetRowAt(r, row);
        sheet.rows.append(std::move(row));
    }
    return sheet;
}

#ifdef MERIVANE_BENCH_LIBXLSXWRITER
// libxlsxwriter given the same cells as they are made: in its default mode (shared strings, the
// whole sheet kept until it is closed) or in its constant-memory mode (each row written out to a
// temporary file as soon as the next begins, texts in their cells), the two its documentation
// offers for large sheets.
void writeWithLibxlsxwriter(const QString& path, bool constantMemory)
{
    const QByteArray file = path.toUtf8();
    lxw_workbook_options options {};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* workbook = workbook_new_opt(file.constData(), &options);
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

void writeStreamed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    writeStreamedXlsx({streamedSheet()}, file);
}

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

// ---- the PDF documents (bench/compare/reportlab_pdf.py builds the same ones) --------------------

// A 10,000-row, 13-column report on landscape pages: the head again on every page, "n/N" below.
PdfDocument reportDocument()
{
    PdfDocument doc(PdfPageSetup::a4(true));
    doc.setTitle(QStringLiteral("Kartela"));
    doc.setFooter(QStringLiteral("Merivane · gjeneruar më 14.12.2026 10:00"), PdfTextStyle {}.withSize(7.5));
    PdfTable table;
    table.style = PdfTextStyle {}.withSize(8.5);
    table.repeatHead = true;
    for (int c = 0; c < 13; ++c)
        table.columns.push_back(PdfColumn {c < 3 ? 24.0 : 13.0, 0, c < 3 ? PdfAlign::left : PdfAlign::right});
    PdfTableRow head;
    for (int c = 0; c < 13; ++c)
        head.cells.push_back(QStringLiteral("Kol. %1").arg(c + 1));
    head.bold = true;
    head.bottomRule = PdfLine {0.8, Qt::black};
    table.head = head;
    table.rows.reserve(10000);
    for (int r = 0; r < 10000; ++r) {
        PdfTableRow row;
        row.cells.reserve(13);
        row.cells.push_back(QStringLiteral("%1.03.2026").arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
        row.cells.push_back(QStringLiteral("Partneri %1 SH.P.K.").arg(r % 97));
        row.cells.push_back(QStringLiteral("Fatura F-%1").arg(r));
        for (int c = 3; c < 13; ++c)
            row.cells.push_back(QStringLiteral("%1,%2 €").arg(r * c % 1000).arg(c * 7 % 100, 2, 10, QLatin1Char('0')));
        row.bottomRule = PdfLine {0.4, Qt::black};
        table.rows.push_back(std::move(row));
    }
    doc.addTable(table);
    return doc;
}

// A one-page invoice: the logo beside the title, seller and buyer, twelve lines and the totals,
// and the QR code that verifies it.
PdfDocument invoiceDocument(const QByteArray& logo)
{
    const PdfTextStyle text;
    PdfDocument doc;
    doc.setTitle(QStringLiteral("Fatura F-2026-0042"));
    doc.setFooter(QStringLiteral("Merivane"), PdfTextStyle {}.withSize(7.5));
    auto title = std::make_shared<PdfStack>(std::vector<PdfBlockPtr> {pdfText(QStringLiteral("FATURË"), text.withSize(18).bold(), PdfAlign::right),
        pdfText(QStringLiteral("F-2026-0042"), PdfTextStyle {PdfFamily::mono}, PdfAlign::right)});
    doc.add(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell> {{std::make_shared<PdfImage>(logo, QSizeF(120, 48))}, {title}}));
    doc.addGap(16);
    const auto party = [&](const char* role, const char* name, const char* line) {
        return std::make_shared<PdfStack>(std::vector<PdfBlockPtr> {pdfText(QString::fromUtf8(role), text.bold()),
            pdfText(QString::fromUtf8(name), text), pdfText(QString::fromUtf8(line), text)});
    };
    doc.add(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell> {{party("Shitësi", "Dardania Tregti SH.P.K.", "NUI 811000001 · Prishtinë")},
        {party("Blerësi", "Alfa Trade SH.P.K.", "NUI 811234567 · Prizren")}}));
    doc.addGap(16);
    PdfTable lines;
    lines.style = text;
    lines.columns = {{40}, {8, 0, PdfAlign::right}, {11, 0, PdfAlign::right}, {9, 0, PdfAlign::right}, {11, 0, PdfAlign::right}};
    PdfTableRow head;
    head.cells = {QStringLiteral("Përshkrimi"), QStringLiteral("Sasia"), QStringLiteral("Çmimi"), QStringLiteral("TVSH"), QStringLiteral("Totali")};
    head.bold = true;
    head.bottomRule = PdfLine {0.8, Qt::black};
    lines.head = head;
    for (int l = 0; l < 12; ++l) {
        PdfTableRow row;
        row.cells = {QStringLiteral("Artikulli %1 me përshkrim").arg(l + 1), QString::number(l + 1), QStringLiteral("%1,00 €").arg(l * 3 + 10),
            QStringLiteral("18%"), QStringLiteral("%1,00 €").arg((l + 1) * (l * 3 + 10))};
        row.bottomRule = PdfLine {0.4, Qt::black};
        lines.rows.push_back(std::move(row));
    }
    const std::pair<const char*, const char*> totals[] = {{"Pa TVSH", "1.040,00 €"}, {"TVSH", "187,20 €"}, {"Gjithsej", "1.227,20 €"}};
    for (const auto& [label, amount] : totals) {
        PdfTableRow row;
        row.cells = {QString(), QString(), QString(), QString::fromUtf8(label), QString::fromUtf8(amount)};
        row.bold = QByteArray(label) == "Gjithsej";
        lines.rows.push_back(std::move(row));
    }
    doc.addTable(lines);
    doc.addGap(16);
    doc.add(std::make_shared<PdfQrCode>(QStringLiteral("https://example.com/verify?iic=0F3A2C9D1B7E4A6C8D0E2F4A6B8C0D2E&tin=811000001"
                                                       "&crtd=2026-03-05T10:00:00+01:00&ord=42&prc=1227.20"),
        90));
    return doc;
}

// The logo both sides place on the invoice: a 600 × 240 PNG.
void writeLogo(const QString& path)
{
    QImage logo(600, 240, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 160));
    if (!logo.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
}

int runChild(const QString& command, const QString& path, const QStringList& rest)
{
    if (command == QLatin1String("pdf-table"))
        return measureChild([&] {
            writeFile(path, reportDocument().render());
            return 0;
        });
    if (command == QLatin1String("pdf-invoice"))
        return measureChild([&] {
            writeFile(path, invoiceDocument(fileBytes(rest.value(0))).render());
            return 0;
        });
    if (command == QLatin1String("make-inputs")) {
        writeLogo(path + QStringLiteral("/logo.png"));
#ifdef MERIVANE_BENCH_LIBXLSXWRITER
        writeWithLibxlsxwriter(path + QStringLiteral("/lxw.xlsx"), false);
#else
        writeFile(path + QStringLiteral("/lxw.xlsx"), buildXlsx({listedSheet()}));
#endif
        writeFile(path + QStringLiteral("/big.csv"), csvOf());
        return 0;
    }
    // The floor of reading a workbook: its sheet inflated whole, then one pass over the bytes.
    if (command == QLatin1String("read-floor"))
        return measureChild([&] {
            ZipReader zip(fileBytes(path), TableReadLimits {});
            QByteArray sheet;
            zip.read(QStringLiteral("xl/worksheets/sheet1.xml"), [&](const QByteArray& chunk) { sheet.append(chunk); });
            qsizetype tags = 0;
            for (const char* at = sheet.constData(), *end = at + sheet.size(); (at = static_cast<const char*>(std::memchr(at, '<', end - at))); ++at)
                ++tags;
            return tags;
        });
    if (command == QLatin1String("read-xlsx"))
        return measureChild([&] { return readTable(fileBytes(path), QStringLiteral("big.xlsx")); });
    if (command == QLatin1String("read-csv"))
        return measureChild([&] { return readTable(fileBytes(path), QStringLiteral("big.csv")); });
    // The exports' path: the rows listed first, then the workbook made in memory and saved.
    if (command == QLatin1String("write-xlsx"))
        return measureChild([&] {
            writeFile(path, buildXlsx({listedSheet()}));
            return 0;
        });
    if (command == QLatin1String("write-xlsx-streamed"))
        return measureChild([&] {
            writeStreamed(path);
            return 0;
        });
#ifdef MERIVANE_BENCH_LIBXLSXWRITER
    if (command == QLatin1String("write-libxlsxwriter"))
        return measureChild([&] {
            writeWithLibxlsxwriter(path, false);
            return 0;
        });
    if (command == QLatin1String("write-libxlsxwriter-constant-memory"))
        return measureChild([&] {
            writeWithLibxlsxwriter(path, true);
            return 0;
        });
#endif
    std::fprintf(stderr, "unknown command %s\n", qPrintable(command));
    return 2;
}

// ---- the table -----------------------------------------------------------------------------------

// One side's figures: the time and peak memory growth of a cold run (the medians of the cold
// processes), and the best time of three runs in one process.
struct Figure {
    double ms = 0;
    double bestMs = 0;
    double mib = 0;
};

// A program and its arguments that measure one side.
struct Side {
    QString program;
    QStringList arguments;
};

std::optional<Figure> runOnce(const Side& side, int runs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MERIVANE_COMPARE_RUNS"), QString::number(runs));
    process.setProcessEnvironment(environment);
    const QString& program = side.program;
    process.start(program, side.arguments);
    if (!process.waitForFinished(600'000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return std::nullopt;
    }
    const QList<QByteArray> parts = process.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (parts.size() != 3)
        return std::nullopt;
    return Figure {parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble() / 1024};
}

// How many fresh processes each side runs once for its cold figures.
constexpr int coldProcesses = 5;

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Both sides of a row: coldProcesses rounds of one fresh process each, the side that goes first
// changing every round so that a burst of load falls on both alike; the medians of their time and
// memory; then one process of each doing the work three times, for the best of three.
std::pair<std::optional<Figure>, std::optional<Figure>> measurePair(const Side& ours, const Side& theirs)
{
    const Side* sides[2] = {&ours, &theirs};
    QList<double> ms[2], mib[2];
    bool failed[2] = {false, false};
    for (int round = 0; round < coldProcesses; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const int side = (round + turn) % 2;
            if (failed[side])
                continue;
            if (const auto figure = runOnce(*sides[side], 1)) {
                ms[side].append(figure->ms);
                mib[side].append(figure->mib);
            } else {
                failed[side] = true;
            }
        }
    }
    std::optional<Figure> figures[2];
    for (int side = 0; side < 2; ++side) {
        if (failed[side])
            continue;
        const auto best = runOnce(*sides[side], 3);
        if (!best)
            continue;
        figures[side] = Figure {medianOf(ms[side]), best->bestMs, medianOf(mib[side])};
    }
    return {figures[0], figures[1]};
}

QString self;
QString python = QStringLiteral("/usr/bin/python3");
const QString scripts = QStringLiteral(MERIVANE_COMPARE_SCRIPTS);
// What the PDF check found of each pair of documents.
QStringList pdfChecks;

// "412 ms cold (best of three 380 ms)"
QString timesOf(const Figure& figure)
{
    return QStringLiteral("%1 ms cold (best of three %2 ms)").arg(figure.ms, 0, 'f', 0).arg(figure.bestMs, 0, 'f', 0);
}

using Pair = std::pair<std::optional<Figure>, std::optional<Figure>>;

void printRow(const char* work, const Pair& pair, const char* reference, const char* goal)
{
    const auto& [ours, theirs] = pair;
    if (!ours || !theirs) {
        std::printf("| %s | %s | %s | – | %s |\n", work, ours ? "ok" : "failed", theirs ? "ok" : "failed", goal);
        return;
    }
    std::printf("| %s | %s, %.1f MiB | %s %s, %.1f MiB | %.2f time cold (%.2f best of three), %.2f memory | %s |\n", work,
        qPrintable(timesOf(*ours)), ours->mib, reference, qPrintable(timesOf(*theirs)), theirs->mib, ours->ms / theirs->ms,
        ours->bestMs / theirs->bestMs, theirs->mib > 0 ? ours->mib / theirs->mib : 0.0, goal);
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

// A PDF row: the time, memory and file size of each side, and the ratios of time and size.
void printPdfRow(const char* work, const Pair& pair, const QString& ourFile, const QString& theirFile, const char* goal)
{
    const auto& [ours, theirs] = pair;
    const double ourKib = QFileInfo(ourFile).size() / 1024.0;
    const double theirKib = QFileInfo(theirFile).size() / 1024.0;
    if (!ours || !theirs || ourKib <= 0 || theirKib <= 0) {
        std::printf("| %s | %s | %s | – | %s |\n", work, ours ? "ok" : "failed", theirs ? "ok" : "failed", goal);
        return;
    }
    std::printf("| %s | %s, %.1f MiB, file %.0f KiB | reportlab %s, %.1f MiB, file %.0f KiB | %.2f time cold (%.2f best of three), %.2f file | %s |\n",
        work, qPrintable(timesOf(*ours)), ours->mib, ourKib, qPrintable(timesOf(*theirs)), theirs->mib, theirKib, ours->ms / theirs->ms,
        ours->bestMs / theirs->bestMs, ourKib / theirKib, goal);
    std::fflush(stdout);
}

void pdfRows(const QTemporaryDir& dir)
{
    const QString fonts = dir.filePath(QStringLiteral("fonts"));
    const QString script = scripts + QStringLiteral("/reportlab_pdf.py");
    QDir().mkpath(fonts);
    if (QProcess::execute(python, {script, QStringLiteral("fonts"), fonts}) != 0) {
        std::printf("| PDF rows | – | reportlab or fontTools missing (scripts/install-deps) | – | – |\n");
        return;
    }
    const auto file = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const QString logo = file("logo.png");
    printPdfRow("PDF report, 10,000 rows × 13 columns, head on every page, footer n/N",
        measurePair({self, {QStringLiteral("pdf-table"), file("ours-table.pdf")}}, {python, {script, QStringLiteral("table"), fonts, file("theirs-table.pdf")}}),
        file("ours-table.pdf"), file("theirs-table.pdf"),
        "≤ 0.4 time, file ≤ 1.0");
    printPdfRow("PDF one-page invoice with logo and QR code",
        measurePair({self, {QStringLiteral("pdf-invoice"), file("ours-invoice.pdf"), logo}},
            {python, {script, QStringLiteral("invoice"), fonts, logo, file("theirs-invoice.pdf")}}),
        file("ours-invoice.pdf"), file("theirs-invoice.pdf"), "≤ 0.5 time, file ≤ 1.0");
    for (const char* document : {"table", "invoice"}) {
        QProcess check;
        check.start(python, {script, QStringLiteral("check"), file(qPrintable(QStringLiteral("ours-%1.pdf").arg(QLatin1String(document)))),
                                file(qPrintable(QStringLiteral("theirs-%1.pdf").arg(QLatin1String(document))))});
        check.waitForFinished(120'000);
        pdfChecks.append(QStringLiteral("%1: %2").arg(QLatin1String(document == QByteArray("table") ? "report" : "invoice"),
            QString::fromUtf8(check.readAllStandardOutput().trimmed())));
    }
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

// One start: the time from just before the process is started to its first painted frame, the
// peak resident memory then, the resident memory three seconds after the start, and the moments of
// its steps (the program's own code begins, the application is made, the first page is built), in
// milliseconds from the start.
struct StartFigure {
    double ms = 0;
    double mib = 0;
    double settledMib = 0;
    int moved = 0;
    QHash<QString, double> steps;
    double cpuMs = 0; // processor time (user and system) up to the first frame
};

// Starts `program` with the first-frame probe; preferences live in `home`.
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
    if (parts.size() < 4)
        return std::nullopt;
    StartFigure figure {(parts[0].toLongLong() - start) / 1e6, parts[1].toDouble() / 1024, parts[3].toDouble() / 1024, parts[2].toInt(), {}};
    for (const QByteArray& step : parts.mid(4)) {
        const QList<QByteArray> named = step.split('=');
        if (named.size() == 2 && named[0] == "cpu")
            figure.cpuMs = named[1].toLongLong() / 1e6;
        else if (named.size() == 2)
            figure.steps.insert(QString::fromLatin1(named[0]), (named[1].toLongLong() - start) / 1e6);
    }
    return figure;
}

// The medians of five starts of each program, taken in turns (one of each, then again), after one
// start of each that warms the file cache; so a burst of load on the machine falls on both alike.
std::optional<std::pair<StartFigure, StartFigure>> startMedians(const QString& ours, const QString& theirs)
{
    QTemporaryDir home;
    const QString report = home.filePath(QStringLiteral("report"));
    if (!startOnce(ours, home.path(), report) || !startOnce(theirs, home.path(), report))
        return std::nullopt;
    QList<StartFigure> figures[2];
    for (int run = 0; run < 5; ++run) {
        for (int side = 0; side < 2; ++side) {
            const auto figure = startOnce(side == 0 ? ours : theirs, home.path(), report);
            if (!figure)
                return std::nullopt;
            figures[side].append(*figure);
        }
    }
    StartFigure medians[2];
    for (int side = 0; side < 2; ++side) {
        QList<StartFigure>& list = figures[side];
        const auto median = [&list](const std::function<double(const StartFigure&)>& of) {
            QList<double> values;
            for (const StartFigure& f : list)
                values.append(of(f));
            std::sort(values.begin(), values.end());
            return values.at(values.size() / 2);
        };
        StartFigure& m = medians[side];
        m.ms = median([](const StartFigure& f) { return f.ms; });
        m.mib = median([](const StartFigure& f) { return f.mib; });
        m.settledMib = median([](const StartFigure& f) { return f.settledMib; });
        m.cpuMs = median([](const StartFigure& f) { return f.cpuMs; });
        for (const StartFigure& f : list)
            m.moved = std::max(m.moved, f.moved);
        for (const QString& step : list.first().steps.keys())
            m.steps.insert(step, median([&step](const StartFigure& f) { return f.steps.value(step); }));
    }
    return std::pair {medians[0], medians[1]};
}

// The parts of a start: to the program's own code (process start and loading the libraries), the
// application object, the first page built, the first frame painted.
QString splitOf(const StartFigure& f)
{
    const double main = f.steps.value(QStringLiteral("main")), application = f.steps.value(QStringLiteral("application")),
                 built = f.steps.value(QStringLiteral("built"));
    return QStringLiteral("process start %1 ms, application %2 ms, first page built %3 ms, first paint %4 ms")
        .arg(main, 0, 'f', 0)
        .arg(application - main, 0, 'f', 0)
        .arg(built - application, 0, 'f', 0)
        .arg(f.ms - built, 0, 'f', 0);
}

// `program` is the application to start: this build's (the demo backend) unless another is named,
// for example the release build's (the hosted backend, signed out).
void startupRow(const QString& program = QStringLiteral(MERIVANE_COMPARE_APP), const char* backend = "demo backend")
{
    const bool offscreen = qEnvironmentVariable("DISPLAY").isEmpty();
    const auto figures = startMedians(program, QStringLiteral(MERIVANE_COMPARE_MINIMAL_WINDOW));
    const QString work = QStringLiteral("start to first painted frame (%1, %2)")
                             .arg(QLatin1String(backend), offscreen ? QStringLiteral("offscreen") : QStringLiteral("X display"));
    const char* goal = "≤ 1.4 processor time, ≤ 1.4 time, ≤ 1.4 memory after 3 s, and the first frame already in its final layout";
    if (!figures) {
        std::printf("| %s | failed | – | – | %s |\n", qPrintable(work), goal);
        return;
    }
    const auto& [ours, theirs] = *figures;
    std::printf("| %s | %.0f ms (%.0f ms of processor time), %.1f MiB at the first frame, %.1f MiB after 3 s, %d widgets moved after "
                "the first frame (%s) | a minimal Qt Widgets window %.0f ms (%.0f ms of processor time), %.1f MiB, %.1f MiB after 3 s (%s) "
                "| %.2f processor time, %.2f time, %.2f memory after 3 s | %s |\n",
        qPrintable(work), ours.ms, ours.cpuMs, ours.mib, ours.settledMib, ours.moved, qPrintable(splitOf(ours)), theirs.ms, theirs.cpuMs,
        theirs.mib, theirs.settledMib, qPrintable(splitOf(theirs)), theirs.cpuMs > 0 ? ours.cpuMs / theirs.cpuMs : 0.0,
        ours.ms / theirs.ms, theirs.settledMib > 0 ? ours.settledMib / theirs.settledMib : 0.0, goal);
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
    const Side ourRead {self, {QStringLiteral("read-xlsx"), lxw}};
    printRow("read a 100,000 × 10 XLSX (written by libxlsxwriter)",
        measurePair(ourRead, {python, {scripts + QStringLiteral("/openpyxl_read.py"), lxw}}), "openpyxl read-only, values only,",
        "≤ 0.10 time, ≤ 0.5 memory");
    printRow("read the same XLSX against its floor", measurePair(ourRead, {self, {QStringLiteral("read-floor"), lxw}}),
        "the sheet inflated whole, then one pass over its bytes", "≤ 1.5 time");
#ifdef MERIVANE_BENCH_LIBXLSXWRITER
    printRow("write 100,000 × 10 XLSX as the exports do (rows listed first, buildXlsx, saved)",
        measurePair({self, {QStringLiteral("write-xlsx"), dir.filePath(QStringLiteral("ours.xlsx"))}},
            {self, {QStringLiteral("write-libxlsxwriter"), dir.filePath(QStringLiteral("theirs.xlsx"))}}),
        "libxlsxwriter in its default mode, given the cells as they are made,", "≤ 0.8 time, ≤ 0.5 memory");
    printRow("write 100,000 × 10 XLSX streamed to the file (rows made as written)",
        measurePair({self, {QStringLiteral("write-xlsx-streamed"), dir.filePath(QStringLiteral("ours-streamed.xlsx"))}},
            {self, {QStringLiteral("write-libxlsxwriter-constant-memory"), dir.filePath(QStringLiteral("theirs-constant.xlsx"))}}),
        "libxlsxwriter in its constant-memory mode",
        "≤ 0.8 time, ≤ 1.0 memory");
#endif
    printRow("read a 100,000 × 10 CSV",
        measurePair({self, {QStringLiteral("read-csv"), csv}}, {python, {scripts + QStringLiteral("/csv_read.py"), csv}}),
        "Python's csv module (`csv.reader`, file opened with `newline=\"\"`)", "≤ 0.5 time, ≤ 1.0 memory");
    pdfRows(dir);
    startupRow();
    balancesRow();
    watchesRow();
    std::printf("\nEach side does the work once in each of five fresh processes, the two sides taking turns (the one that goes first\n"
                "changing every round); the figure is the median of the five (cold, as a user meets it: a statement, a sheet or a\n"
                "report is made once). One more process of each side does the work three times for the best of three beside it, the\n"
                "second and third runs reusing what the first left in the process (its heap, its fonts). Memory is the median of how\n"
                "much each cold process's peak resident memory grew during the work, the result included. Balances: the best of five;\n"
                "watches: the mean of 200 writes. Start-up: the medians of five starts of each program taken in turns; memory is the\n"
                "whole process's resident memory.\n\n"
                "How each reference is used, and why that is its fastest use:\n"
                "- openpyxl: its read-only mode, values only (`load_workbook(read_only=True)`, `iter_rows(values_only=True)`), which its\n"
                "  documentation gives for large files: the sheet is parsed as it is read (with lxml here) instead of building a cell\n"
                "  object per value.\n"
                "- Python's csv module: `list(csv.reader(file))` over a file opened with `newline=\"\"`, its documented use; the reader is C.\n"
                "- libxlsxwriter: linked into a C++ process and given each cell once, as it is made; in its default mode (its fastest\n"
                "  when memory is no concern) against the exports' path, in its constant-memory mode (its documented mode for large\n"
                "  sheets: one row held, texts in their cells) against our streamed writer.\n"
                "- reportlab (with its C accelerator): one `Table` per page, cut before layout to the rows a page holds, each row's height\n"
                "  given, style commands shared. One long table is split at every page break, each split making a table of every row\n"
                "  still to come (its cost grows with rows × pages); tables of one page are laid out once and never split. Its modules are\n"
                "  imported before the timing and its fonts registered in the first run, as our kit loads its fonts for its first document.\n"
                "  It draws Inter from the same font files, its outlines redrawn as TrueType (the only outlines it embeds). The report's\n"
                "  heads and amounts fit their columns on both sides (our kit would wrap a wider text, making the row taller,\n"
                "  reportlab would draw it over the next cell), so both lay out the same rows on the same pages.\n");
    for (const QString& check : pdfChecks)
        std::printf("- PDF check, %s\n", qPrintable(check));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The PDF kit lays text out with the GUI's fonts; the other children and the table need no GUI.
    const bool pdf = argc >= 2 && QByteArray(argv[1]).startsWith("pdf-");
    if (pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        pdf ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
    self = QCoreApplication::applicationFilePath();
    if (const QString p = qEnvironmentVariable("MERIVANE_COMPARE_PYTHON"); !p.isEmpty())
        python = p;
    const QStringList arguments = app.arguments();
    // "startup" alone measures only the start-up row, the one that changes with every screen;
    // "pdf" only the PDF rows.
    // "startup <program>" measures that build of the application instead (the release build's).
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("startup")) {
        startupRow();
        return 0;
    }
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("startup")) {
        startupRow(arguments.at(2), "the named build");
        return 0;
    }
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("pdf")) {
        QTemporaryDir dir;
        QProcess::execute(self, {QStringLiteral("make-inputs"), dir.path()});
        std::printf("| work | Merivane | reference in the same run | ratio | goal |\n|---|---|---|---|---|\n");
        pdfRows(dir);
        for (const QString& check : pdfChecks)
            std::printf("\nPDF check, %s", qPrintable(check));
        std::printf("\n");
        return 0;
    }
    if (arguments.size() >= 3)
        return runChild(arguments.at(1), arguments.at(2), arguments.mid(3));
    return runTable();
}
