// The VAT return and the declaration forms over a large company: a month's return and a quarter's
// presumptive income tax from 200,000 invoices, and the profit forms from 1,000,000 journal lines.
#include "features/declarations/domain/declaration_builder.h"
#include "features/invoices/domain/vat_return.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// The generators derive invoices, journal entries and form inputs from loop indexes, so repeated
// runs measure the same data. Each benchmark prepares its input before the timed loop and builds
// only the return or the forms inside it. The presumptive form is given invoices, while the two
// profit forms share balances made from the journal. Results pass through DoNotOptimize so that
// the compiler cannot drop the work.
QList<Invoice> invoicesOf(int count)
{
    const VatRate rates[] = {VatRate::standard, VatRate::reduced, VatRate::zero, VatRate::exempt};
    QList<Invoice> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QString::number(i);
        invoice.companyId = QStringLiteral("co-1");
        invoice.kind = i % 3 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        invoice.status = i % 25 == 0 ? InvoiceStatus::draft : InvoiceStatus::issued;
        // Both conditions hold only where i % 150 is 3: invoices 3 and 153 qualify, but 53 is a
        // sale. None of these is a draft, since drafts have an i that is a multiple of 25.
        invoice.reverseCharge = invoice.kind == InvoiceKind::purchase && i % 50 == 3;
        // Spread over a year, so a month holds about a twelfth and a quarter a quarter.
        invoice.date = QDateTime(QDate(2025, 1, 1).addDays(i % 365), QTime(9, 0));
        for (int j = 0; j < 5; ++j) {
            InvoiceLine line;
            line.quantity = 1 + j;
            line.unitPrice = 0.125 + i % 97 + j * 3.3;
            // Five lines over four rates give each invoice all four, with the first line's rate
            // used twice: in invoice 100 the first and the fifth line are both standard.
            line.vatRate = rates[(i + j) % 4];
            invoice.lines.append(line);
        }
        all.append(invoice);
    }
    return all;
}

QList<JournalEntry> journalOf(int entries)
{
    static const char* const pairs[][2] = {{"1200", "7000"}, {"1100", "1200"}, {"5300", "1100"}, {"5200", "2200"},
                                           {"2300", "1100"}};
    QList<JournalEntry> journal;
    journal.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        JournalEntry entry;
        entry.id = QStringLiteral("je-%1").arg(i);
        entry.companyId = QStringLiteral("co-1");
        // The 730 days run from 1 January 2024 to 30 December 2025, because 2024 has 366. As 730
        // is a multiple of 5, all entries of one day use the same account pair.
        entry.date = QDateTime(QDate(2024, 1, 1).addDays(i % 730), QTime(9, 0));
        const auto& pair = pairs[i % 5];
        const double amount = 10 + (i % 997) * 0.37;
        // The same amount stands in opposite columns of the two lines, so each entry balances:
        // entry 1 sets 10.37 on 1100 against 10.37 on 1200.
        entry.lines = {{QString::fromLatin1(pair[0]), amount, 0, {}, std::nullopt},
                       {QString::fromLatin1(pair[1]), 0, amount, {}, std::nullopt}};
        journal.append(entry);
    }
    return journal;
}

DeclarationInputs inputsOf(DeclarationType type, int month)
{
    DeclarationInputs in;
    in.company.id = QStringLiteral("co-1");
    in.type = type;
    in.year = 2025;
    in.month = month;
    return in;
}

} // namespace

static void BM_VatReturnOf200000Invoices(benchmark::State& state)
{
    const QList<Invoice> all = invoicesOf(200000);
    // Day offsets 90 to 119 fall in April and hold 548 invoices each, so 16,440 of the 200,000
    // belong to the measured month.
    for (auto _ : state)
        benchmark::DoNotOptimize(VatReturn::forMonth(all, QDate(2025, 4, 1)).payable());
}
BENCHMARK(BM_VatReturnOf200000Invoices)->Unit(benchmark::kMillisecond);

static void BM_PresumptiveIncomeFormOf200000Invoices(benchmark::State& state)
{
    DeclarationInputs in = inputsOf(DeclarationType::il, 5);
    in.invoices = invoicesOf(200000);
    for (auto _ : state)
        benchmark::DoNotOptimize(DeclarationBuilder::build(in).total);
}
BENCHMARK(BM_PresumptiveIncomeFormOf200000Invoices)->Unit(benchmark::kMillisecond);

// 500,000 entries of two lines: 1,000,000 journal lines; the ledger's balances are made once, as
// the caller keeps them for the company.
static void BM_ProfitFormsFromAMillionLines(benchmark::State& state)
{
    DeclarationInputs ql = inputsOf(DeclarationType::ql, 5);
    ql.balances = Balances(journalOf(500000));
    DeclarationInputs cd = inputsOf(DeclarationType::cd, 12);
    cd.balances = ql.balances;
    // One round builds both forms, so the reported time is their sum.
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeclarationBuilder::build(ql).total);
        benchmark::DoNotOptimize(DeclarationBuilder::build(cd).total);
    }
}
BENCHMARK(BM_ProfitFormsFromAMillionLines)->Unit(benchmark::kMillisecond);
