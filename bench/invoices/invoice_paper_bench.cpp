// What drawing the on-screen invoice paper costs: the editor's live preview draws it again after
// every keystroke, at the largest scale on a wide window.
#include "features/invoices/presentation/widgets/invoice_paper.h"

#include "bench_invoice_lines.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

Invoice invoiceWith(int lineCount)
{
    Invoice invoice;
    invoice.kind = InvoiceKind::sale;
    invoice.number = QStringLiteral("F-2027-0200");
    invoice.partnerName = QStringLiteral("Alfa Trade SH.P.K.");
    invoice.date = QDateTime(QDate(2027, 6, 14), QTime(9, 30));
    invoice.dueDate = invoice.date.addDays(30);
    for (int i = 0; i < lineCount; ++i)
        invoice.lines.append(bench::invoiceLineNumber(i));
    return invoice;
}

void BM_InvoicePaperPaint(benchmark::State& state)
{
    Company company;
    company.name = QStringLiteral("Dardania Tregti SH.P.K.");
    company.isVatRegistered = true;
    company.vatNumber = QStringLiteral("330123456");
    InvoicePaper paper(invoiceWith(int(state.range(0))), company, std::nullopt, std::nullopt);
    for (auto _ : state) {
        QImage page = paper.render(1.4);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_InvoicePaperPaint)->Arg(8)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
