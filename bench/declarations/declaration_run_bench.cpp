// The office's declarations: preparing one form for 300 clients from office-wide lists of 300,000
// invoices and 1,000,000 journal lines (each list split by client once per run), and filtering and
// sorting a list of 10,000 declarations.
#include "features/declarations/domain/declaration_run.h"
#include "features/declarations/domain/declarations_list.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int clients = 300;

// Wraps any index onto the 300 clients, so 301 gives co-1. The companies and all generated records
// take their ids from here, which is what makes them match.
QString clientId(int i)
{
    return QStringLiteral("co-%1").arg(i % clients);
}

QList<Company> companies()
{
    QList<Company> all;
    for (int i = 0; i < clients; ++i) {
        Company c;
        c.id = clientId(i);
        c.name = QStringLiteral("Klienti %1").arg(i);
        c.taxRegime = TaxRegime::real;
        all.append(c);
    }
    return all;
}

QList<Invoice> invoices(int count)
{
    QList<Invoice> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QString::number(i);
        invoice.companyId = clientId(i);
        // Because 300 is a multiple of 3, the kind follows the client: co-0 and co-3 get only
        // purchases, co-1 and co-2 only sales.
        invoice.kind = i % 3 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        invoice.status = InvoiceStatus::issued;
        // Consecutive invoices of one client are 300 days apart modulo 365, so they land on 73
        // different days spaced five apart and reach every month of 2025.
        invoice.date = QDateTime(QDate(2025, 1, 1).addDays(i % 365), QTime(9, 0));
        for (int j = 0; j < 3; ++j) {
            InvoiceLine line;
            line.quantity = 1 + j;
            line.unitPrice = 0.125 + i % 97 + j * 3.3;
            line.vatRate = j == 2 ? VatRate::reduced : VatRate::standard;
            invoice.lines.append(line);
        }
        all.append(invoice);
    }
    return all;
}

// The argument counts lines, not entries: 1,000,000 gives 500,000 entries of two lines. An odd
// count loses its last line.
QList<JournalEntry> journal(int lines)
{
    QList<JournalEntry> all;
    all.reserve(lines / 2);
    for (int i = 0; i < lines / 2; ++i) {
        JournalEntry entry;
        entry.id = QStringLiteral("je-%1").arg(i);
        entry.companyId = clientId(i);
        entry.date = QDateTime(QDate(2025, 1, 1).addDays(i % 365), QTime(9, 0));
        const double amount = 10 + (i % 997) * 0.37;
        entry.lines = {{QStringLiteral("1200"), amount, 0, {}, std::nullopt}, {QStringLiteral("7000"), 0, amount, {}, std::nullopt}};
        all.append(entry);
    }
    return all;
}

void BM_PrepareFormForAllClients(benchmark::State& state)
{
    const QList<Company> office = companies();
    const QList<Invoice> allInvoices = invoices(300'000);
    const QList<JournalEntry> allEntries = journal(1'000'000);
    RunChoice choice;
    // The benchmark argument picks form and month together: 0 is tv for month 6, 1 is ql for month
    // 4. The label below repeats the test, so a further argument must be handled in all three
    // places.
    choice.type = state.range(0) == 0 ? DeclarationType::tv : DeclarationType::ql;
    choice.month = state.range(0) == 0 ? 6 : 4;
    choice.year = 2025;
    const QDateTime now(QDate(2025, 7, 10), QTime(9, 0));
    for (auto _ : state) {
        // Made inside the timed loop so that splitting the lists by client is measured, but
        // outside the client loop so that it happens once per pass and not 300 times.
        const ClientRecords records(allInvoices, {}, {}, {}, allEntries);
        double total = 0;
        for (const Company& company : office)
            total += prepareFor(company, records, choice, now).total;
        benchmark::DoNotOptimize(total);
    }
    state.SetLabel(state.range(0) == 0 ? "TV, 300 clients" : "QL, 300 clients");
}
// The fixed count stops the library from calling the function repeatedly to find one, and each
// call would rebuild the large lists.
BENCHMARK(BM_PrepareFormForAllClients)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FilterAndSortDeclarations(benchmark::State& state)
{
    QList<Declaration> all;
    for (int i = 0; i < 10'000; ++i) {
        Declaration d;
        d.companyId = clientId(i);
        d.companyName = QStringLiteral("Klienti %1").arg(i % clients);
        // Needs at least seven declaration types, since at() does not accept an index past the
        // end.
        d.type = allDeclarationTypes().at(i % 7);
        d.period = QStringLiteral("2025-%1").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        d.id = Declaration::idFor(d.companyId, d.type, d.period);
        if (i % 10 != 0)
            d.createdAt = QDateTime(QDate(2025, 1, 1).addDays(i % 300), QTime(9, 0));
        all.append(d);
    }
    DeclarationFilter filter;
    // Ignoring case, 111 of the 300 client names contain this text: number 1, 10 to 19 and 100 to
    // 199.
    filter.search = QStringLiteral("klienti 1");
    // One pass lists the declarations twice, with the search and with a default filter, so the
    // reported time covers both.
    for (auto _ : state)
        benchmark::DoNotOptimize(listedDeclarations(all, filter).size() + listedDeclarations(all, {}).size());
}
BENCHMARK(BM_FilterAndSortDeclarations)->Unit(benchmark::kMillisecond);

} // namespace
