// The SEF log of a busy till's quarter: 20,000 coupons as the PDF and as the CSV file.
#include "features/fiscal/documents/fiscal_log_pdf.h"
#include "features/fiscal/domain/fiscal_log.h"

#include "bench_till.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// The coupon list is made once and serves both benchmarks, each of which turns it into a log table
// for the same till and period. One renders the table as a PDF together with an empty table of
// device changes, the other writes it as CSV. Making the table is part of both figures. The bytes
// counter holds the size of the last file made.
const QList<FiscalCoupon>& quarter()
{
    static const QList<FiscalCoupon> made = [] {
        QList<FiscalCoupon> coupons;
        coupons.reserve(20000);
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
        for (int i = 0; i < 20000; ++i) {
            FiscalCoupon c;
            c.id = QStringLiteral("2f1c0d7e-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
            c.companyId = QStringLiteral("c1");
            c.deviceId = QStringLiteral("d1");
            c.couponId = 1000 + i;
            // The daily number wraps by count and not by date: coupon 219 gets 220 and coupon 220
            // starts again at 1.
            c.dailyNo = 1 + i % 220;
            // Steps of 388 seconds put about 222 coupons on a day, and 20,000 of them span a
            // little under 90 days.
            c.issuedAt = start.addSecs(qint64(i) * 388);
            c.type = i % 50 == 0 ? QStringLiteral("cancel") : QStringLiteral("sale");
            // A cancellation refers to the coupon just before it: at i = 50 coupon 1050 names
            // 1049. The first one names 999, which comes before the list starts.
            c.referenceNo = i % 50 == 0 ? 999 + i : 0;
            c.total = 450 + i % 9000;
            // The total includes the tax, so the 18% share is 18 parts of 118.
            c.totalTax = c.total * 18 / 118;
            c.status = QStringLiteral("fiscalized");
            c.transactionNo = QStringLiteral("TX-%1").arg(i);
            c.verificationNo = QStringLiteral("NUIKF-%1").arg(i);
            coupons.append(c);
        }
        return coupons;
    }();
    return made;
}

const FiscalLogPeriod firstQuarter = FiscalLogPeriod::ofDays(QDate(2026, 1, 1), QDate(2026, 3, 31));

void BM_SefLogPdfOfAQuarter(benchmark::State& state)
{
    const FiscalDevice device = bench::benchTill();
    qint64 bytes = 0;
    for (auto _ : state) {
        const ReportTable coupons = FiscalLog::logTable(quarter(), QStringLiteral("Dardania"), device, {device}, firstQuarter);
        const QByteArray pdf = FiscalLogPdf::log(coupons, FiscalLog::deviceChangesTable({}));
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["bytes"] = double(bytes);
}
// A single iteration is fixed here, so the library does not repeat the run to settle on a count.
BENCHMARK(BM_SefLogPdfOfAQuarter)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SefLogCsvOfAQuarter(benchmark::State& state)
{
    const FiscalDevice device = bench::benchTill();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray csv = FiscalLog::logTable(quarter(), QStringLiteral("Dardania"), device, {device}, firstQuarter).toCsv();
        bytes = csv.size();
        benchmark::DoNotOptimize(csv);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SefLogCsvOfAQuarter)->Unit(benchmark::kMillisecond);

} // namespace
