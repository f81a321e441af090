// What one build of the company dashboard derives for a large company: 100,000 invoices of 10
// lines and 250,000 journal entries of 4 lines (1,000,000 lines): the two runs of the book checks
// (the Today row and the card), the figures (six months from the books, last month's VAT return,
// open documents, stock, deadlines) and the comparisons.
#include "features/dashboard/domain/dashboard_figures.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Holds all that one build needs except the issues, which the benchmark works out in each pass.
// The journal is kept beside the inputs because the checks read its entries, while the inputs
// carry only the balances made from them.
struct LargeCompany {
    DashboardInputs inputs;
    QList<JournalEntry> journal;

    LargeCompany()
    {
        inputs.company.id = "c1";
        inputs.company.nui = "811111111";
        inputs.company.fiscalNumber = "600000001";
        inputs.company.vatNumber = "330000001";
        inputs.company.taxRegime = TaxRegime::real;
        inputs.now = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
        for (int n = 0; n < 100'000; ++n) {
            Invoice invoice;
            invoice.id = QStringLiteral("i-%1").arg(n);
            invoice.kind = n % 3 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
            invoice.number = QStringLiteral("S-%1").arg(n);
            invoice.date = QDateTime(QDate(2025, 1, 1).addDays(n % 700), QTime(9, 0));
            invoice.dueDate = invoice.date.addDays(30);
            // Four and three share no factor, so both kinds occur paid and open: invoice 0 is a
            // paid purchase, 3 an open one, 4 a paid sale and 1 an open one.
            invoice.status = n % 4 == 0 ? InvoiceStatus::paid : InvoiceStatus::issued;
            for (int l = 0; l < 10; ++l) {
                InvoiceLine line;
                line.quantity = 1 + l;
                line.unitPrice = 3.5 + (n % 17);
                invoice.lines.append(line);
            }
            inputs.invoices.append(invoice);
        }
        const QStringList accounts {"1100", "7000", "5100", "2000"};
        for (int n = 0; n < 250'000; ++n) {
            JournalEntry entry;
            entry.date = QDateTime(QDate(2025, 1, 1).addDays(n % 700), QTime(12, 0));
            const double amount = 10.0 + n % 300;
            // The entry balances by construction: entry 0 has 10 and 5 on each side.
            entry.lines = {JournalLine {"1100", amount, 0, {}, {}}, JournalLine {"7000", 0, amount, {}, {}},
                           JournalLine {"5100", amount / 2, 0, {}, {}}, JournalLine {"2000", 0, amount / 2, {}, {}}};
            journal.append(entry);
        }
        // Has to follow the loop that fills the journal. Making the balances here keeps this step
        // out of the timed loop.
        inputs.balances = Balances(journal);
        for (int n = 0; n < 2'000; ++n) {
            Item item;
            item.tracksStock = true;
            // Runs from -5 to 44, so negative, zero and positive stock all occur: item 0 has -5,
            // item 5 has 0.
            item.stock = n % 50 - 5;
            item.purchasePrice = 1.25 + n % 40;
            inputs.items.append(item);
        }
    }
};

void BM_DashboardBuildOnALargeCompany(benchmark::State& state)
{
    static const LargeCompany large;
    for (auto _ : state) {
        // The shared company is const and the issues must be written, so each pass works on its
        // own copy. QList members share their data when copied, so this does not duplicate their
        // elements.
        DashboardInputs inputs = large.inputs;
        // Both runs assign to the same field, so the second result replaces the first, which
        // counts only for its time. The figures are derived afterwards because they take the
        // inputs with the issues filled in.
        for (int run = 0; run < 2; ++run)
            inputs.issues = ComplianceChecks::run({}, inputs.company, {}, inputs.invoices, large.journal, {}, {}, {}, {}, inputs.now);
        const DashboardFigures figures = dashboardFiguresOf(inputs);
        benchmark::DoNotOptimize(compare(figures.revenue, figures.lastRevenue));
        benchmark::DoNotOptimize(figures.deadlines.size());
    }
}
BENCHMARK(BM_DashboardBuildOnALargeCompany)->Unit(benchmark::kMillisecond);

} // namespace
