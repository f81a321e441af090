// One rebuild of the reports screen's figures over a large company: the four statements, the
// corporate-tax summary, the trial balance, the open items and five own forms.
#include "features/reports/domain/reports_figures.h"
#include "features/reports/domain/statement_form.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Generates a two-year journal, an invoice list and five statement forms, then times one full pass
// over all the figures drawn from them. The journal is turned into `Balances` once, before the
// loop, and the statements, tax summary and trial balance all read that one object. The open items
// come from the invoices alone. The forms are evaluated last, because they need the amounts map
// computed earlier in the same pass.
QList<JournalEntry> journalOf(int entries)
{
    static const char* const pairs[][2] = {{"1200", "7000"}, {"1100", "1200"}, {"5300", "1100"}, {"5200", "2200"},
                                           {"1300", "2000"}, {"5000", "1300"}, {"5950", "1100"}, {"0500", "2000"},
                                           {"2300", "1100"}, {"1100", "3000"}};
    QList<JournalEntry> journal;
    journal.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        JournalEntry entry;
        entry.id = QStringLiteral("je-%1").arg(i);
        entry.companyId = QStringLiteral("c1");
        // 730 is a multiple of 10, so a given day always gets the same account pair: entries 0,
        // 730 and 1460 all fall on 1 January 2024 and all use the first pair.
        entry.date = QDateTime(QDate(2024, 1, 1).addDays(i % 730), QTime(9, 0));
        // The modulus has to match the number of rows in `pairs`; with fewer rows the index would
        // run past the end of the array.
        const auto& pair = pairs[i % 10];
        const double amount = 10 + (i % 997) * 0.37;
        entry.lines = {{QString::fromLatin1(pair[0]), amount, 0, {}, std::nullopt}, {QString::fromLatin1(pair[1]), 0, amount, {}, std::nullopt}};
        journal.append(entry);
    }
    return journal;
}

QList<Invoice> invoicesOf(int count)
{
    QList<Invoice> invoices;
    invoices.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QStringLiteral("inv-%1").arg(i);
        invoice.kind = i % 3 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        // Kind and status cycle independently and repeat every 12 invoices: of those, 4 are
        // purchases with 1 paid, and 8 are sales with 2 paid. Both calls to `openItemsOf`
        // therefore meet paid and unpaid invoices of their kind.
        invoice.status = i % 4 == 0 ? InvoiceStatus::paid : InvoiceStatus::issued;
        invoice.number = QStringLiteral("F-%1").arg(i);
        invoice.dueDate = QDateTime(QDate(2025, 1, 1).addDays(i % 365), QTime(0, 0));
        InvoiceLine line;
        line.quantity = 1 + i % 5;
        // Prices run from 10 to 160. With quantities from 1 to 5 the line values repeat only after
        // 505 invoices.
        line.unitPrice = 10 + (i % 101) * 1.5;
        invoice.lines = {line};
        invoices.append(invoice);
    }
    return invoices;
}

QList<StatementForm> formsOf(const AppL10n& l10n, const Balances& balances, const Period& period)
{
    QList<StatementForm> forms;
    // "is" is listed twice, which makes five forms out of four statements.
    const char* const bases[] = {"is", "bs", "cf", "eq", "is"};
    for (const char* base : bases)
        forms.append(formFromBuiltIn(l10n, QString::fromLatin1(base),
                                     builtInLinesOf(statementLinesOf(QString::fromLatin1(base), balances, period)), QStringLiteral("F")));
    return forms;
}

} // namespace

// 500,000 entries of two lines (1,000,000 journal lines), 50,000 invoices, five forms.
static void BM_ReportsScreenFiguresOverAMillionLines(benchmark::State& state)
{
    const Balances balances(journalOf(500000));
    const QList<Invoice> invoices = invoicesOf(50000);
    const Period year {QDate(2025, 1, 1), QDate(2025, 12, 31)};
    const auto l10n = lookupAppL10n(QStringLiteral("en"));
    const QList<StatementForm> forms = formsOf(*l10n, balances, year);
    for (auto _ : state) {
        // Adds up result sizes only, so that every statement and form evaluation feeds a value the
        // compiler has to keep.
        qsizetype figures = 0;
        for (const QString& base : {QStringLiteral("is"), QStringLiteral("bs"), QStringLiteral("cf"), QStringLiteral("eq")})
            figures += statementLinesOf(base, balances, year).size();
        const CorporateTaxSummary tax = FinancialStatements::corporateTax(balances, 2025);
        const TrialBalance trial = trialBalanceOf(balances, year.to);
        const OpenItems receivables = openItemsOf(invoices, InvoiceKind::sale);
        const OpenItems payables = openItemsOf(invoices, InvoiceKind::purchase);
        // Computed once per pass and shared by the five forms, so adding a form adds only its
        // evaluation.
        const StatementAmountMap amounts = statementAmounts(balances, year);
        for (const StatementForm& form : forms)
            figures += form.evaluate(amounts).size();
        benchmark::DoNotOptimize(figures);
        benchmark::DoNotOptimize(tax.tax);
        benchmark::DoNotOptimize(trial.totalDebit);
        // Summing the two totals keeps both open-item computations alive with a single call.
        benchmark::DoNotOptimize(receivables.total + payables.total);
    }
}
BENCHMARK(BM_ReportsScreenFiguresOverAMillionLines)->Unit(benchmark::kMillisecond);
