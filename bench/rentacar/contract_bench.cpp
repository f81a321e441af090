// The rental contract: one page, two pages (a closed rental with twelve booked extras and a long
// note), and 500 contracts built one after another, whose resident memory is read after the first
// 50 and after all 500 to show it stays flat.
#include "core/pdf/pdf_document.h"
#include "features/rentacar/documents/rental_contract_pdf.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Reads the memory resident at this moment, in MB, which can fall again after memory is released,
// so two readings can be compared. Gives 0 where /proc/self/status is not available.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

Company company()
{
    Company c;
    c.name = QStringLiteral("Ornelis Rent SH.P.K.");
    c.nui = QStringLiteral("811234567");
    c.vatNumber = QStringLiteral("330123456");
    c.address = QStringLiteral("Rr. Nëna Terezë 12");
    c.city = QStringLiteral("Prishtinë");
    c.phone = QStringLiteral("+383 44 123 456");
    return c;
}

FixedAsset car()
{
    FixedAsset a;
    a.name = QStringLiteral("Škoda Octavia 2.0 TDI");
    a.plate = QStringLiteral("01-234-AB");
    a.vin = QStringLiteral("WF0XXXGCD123456");
    return a;
}

// n sets the number and the length: n = 7 gives QV-2026-00007 and 3 + 2 = 5 days, due on 10 March.
// With long_ the rental also gets the extras, the note and the return, which together lengthen the
// contract.
VehicleRental rental(int n, bool long_)
{
    VehicleRental r;
    r.number = QStringLiteral("QV-2026-%1").arg(n, 5, 10, QLatin1Char('0'));
    r.partnerName = QStringLiteral("Arben Gashi");
    r.idNumber = QStringLiteral("1203456789");
    r.pickedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    r.dueAt = r.pickedAt.addDays(3 + n % 5);
    r.dailyRate = 33.33;
    r.discountPercent = 10;
    r.deposit = 150;
    r.kmOut = 45000;
    if (long_) {
        // Prices rise from 2.5 to 30, adding up to 195 for the twelve extras.
        for (int i = 1; i <= 12; ++i)
            r.extrasItems.append({QStringLiteral("Shtesa e rezervuar %1").arg(i), 2.5 * i});
        r.note = QStringLiteral("Klienti e merr veturën në aeroport dhe e kthen në qendër të qytetit. ").repeated(6);
        // Status, return time and returning mileage are set together so that the closed rental is
        // consistent: back on the due date after 600 km.
        r.status = RentalStatus::closed;
        r.returnedAt = r.dueAt;
        r.kmIn = 45600;
    }
    return r;
}

void BM_RentalContract(benchmark::State& state)
{
    // The argument names the intended number of pages, while the counter below reports the number
    // actually produced.
    const bool long_ = state.range(0) == 2;
    const VehicleRental r = rental(7, long_);
    QByteArray bytes;
    int pages = 0;
    for (auto _ : state) {
        // Company and car are made anew inside the timed loop; that is a handful of strings beside
        // the layout and rendering.
        const PdfDocument doc = RentalContractPdf::document(company(), r, car());
        bytes = doc.render();
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_RentalContract)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RentalContract500InARow(benchmark::State& state)
{
    double after50 = 0, after500 = 0;
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) {
            // Odd numbers give the long contract, so short and long ones alternate and both kinds
            // count towards the memory readings.
            benchmark::DoNotOptimize(RentalContractPdf::build(company(), rental(i, i % 2 == 1), car()));
            // i starts at 0, so at 49 exactly fifty contracts have been built. By then one-time
            // costs such as loading fonts have been paid, and what is added later is growth.
            if (i == 49)
                after50 = residentMb();
        }
        after500 = residentMb();
    }
    state.counters["rss_mb_after_50"] = after50;
    state.counters["rss_mb_after_500"] = after500;
}
// Must stay at one iteration: a second pass would overwrite the first reading with one taken after
// 550 contracts.
BENCHMARK(BM_RentalContract500InARow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
