// The 80 mm receipt: one long receipt of 300 items, and a till's busy day of 1,000 receipts of 10
// items (the emblem is read once per run, so only the first receipt pays for it).
#include "features/fiscal/documents/fiscal_receipt_pdf.h"

#include "bench_till.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Both benchmarks build receipt PDFs for one made-up shop and till, from coupons that receiptOf
// derives from an item count and a number. The coupons are ready before the timed loop, so only
// the PDF building is measured. One case stresses the length of a single receipt, the other the
// number of short ones.
Company shop()
{
    Company c;
    c.name = QStringLiteral("Ornelis SH.P.K.");
    c.tradeName = QStringLiteral("Market Ornelis");
    c.nui = QStringLiteral("811234567");
    c.fiscalNumber = QStringLiteral("600123456");
    c.vatNumber = QStringLiteral("330123456");
    c.address = QStringLiteral("Rr. Nëna Terezë 12");
    c.city = QStringLiteral("Prishtinë");
    return c;
}

FiscalCoupon receiptOf(int items, int number)
{
    FiscalCoupon c;
    c.id = QStringLiteral("cp-%1").arg(number);
    c.couponId = 1000 + number;
    // Stays within 1 to 999: receipt 998 gets 999 and receipt 999 starts again at 1.
    c.dailyNo = 1 + number % 999;
    c.verificationNo = QStringLiteral("NUIKF-%1").arg(number);
    // At 30 seconds apart, receipt 999 is issued at 16:19:30, so the whole day of 1,000 stays on
    // one date.
    c.issuedAt = QDateTime(QDate(2026, 3, 5), QTime(8, 0)).addSecs(number * 30);
    qint64 total = 0;
    for (int i = 0; i < items; ++i) {
        FiscalItem item;
        item.name = QStringLiteral("Artikull %1").arg(i + 1);
        item.quantity = 1 + i % 3;
        item.price = 12500 + 100 * i;
        // The price is in hundredths of the total's unit: item 1 has quantity 2 and price 12600,
        // which gives 252. Prices are multiples of 100, so the division leaves no remainder.
        item.total = qint64(item.quantity) * item.price / 100;
        item.taxRate = i % 4 == 0 ? QStringLiteral("D") : QStringLiteral("E");
        total += item.total;
        c.items.append(item);
    }
    c.total = total;
    c.totalTax = total * 18 / 118;
    // Taken as the difference, so that net and tax add up to the total despite the integer
    // division above: ten items total 2462, with 375 tax and 2087 net.
    c.totalNoTax = total - c.totalTax;
    c.taxGroups = {{QStringLiteral("E"), c.totalNoTax, c.totalTax}};
    c.payments = {{1, total}};
    c.qrCode = QStringLiteral("https://suf.atk-ks.org/verify?iic=%1&tin=811234567&crtd=2026-03-05T08:00:00").arg(number);
    c.transactionNo = QStringLiteral("TX-%1").arg(number);
    c.status = QStringLiteral("fiscalized");
    return c;
}

void BM_ReceiptOf300Items(benchmark::State& state)
{
    const Company company = shop();
    const FiscalDevice device = bench::benchTill();
    const FiscalCoupon coupon = receiptOf(300, 1);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = FiscalReceiptPdf::build(company, true, coupon, device);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["bytes_per_pdf"] = double(bytes);
}
BENCHMARK(BM_ReceiptOf300Items)->Unit(benchmark::kMillisecond);

void BM_ThousandReceiptsOf10Items(benchmark::State& state)
{
    const Company company = shop();
    const FiscalDevice device = bench::benchTill();
    QList<FiscalCoupon> day;
    for (int i = 0; i < 1000; ++i)
        day.append(receiptOf(10, i));
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const FiscalCoupon& coupon : day) {
            const QByteArray pdf = FiscalReceiptPdf::build(company, false, coupon, device);
            // Overwritten by each receipt, so the counter shows the size of the last PDF and not
            // the sum for the day.
            bytes = pdf.size();
            benchmark::DoNotOptimize(pdf);
        }
    }
    // Counting receipts as items makes the library report receipts per second as well as the time
    // of the whole day.
    state.SetItemsProcessed(state.iterations() * day.size());
    state.counters["bytes_per_pdf"] = double(bytes);
}
BENCHMARK(BM_ThousandReceiptsOf10Items)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
