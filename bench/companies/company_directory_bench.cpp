// What the client directory costs on a large office: the open invoices of 5,000 companies counted in
// one pass over 300,000 invoices, the rows listed, and the rows a keystroke in the search leaves.
#include "features/firm/domain/company_directory.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int companyCount = 5000;
constexpr int invoiceCount = 300000;

QList<Company> companies()
{
    const char* stems[] = {"Dardania", "Iliria", "Kosova", "Rugova", "Sharri", "Ereniku", "Drini", "Ibri"};
    const QStringList forms {QStringLiteral("SH.P.K."), QStringLiteral("B.I."), QStringLiteral("SH.A."), QStringLiteral("O.P."),
                             QStringLiteral("OJQ")};
    QList<Company> all;
    all.reserve(companyCount + 1);
    for (int i = 0; i < companyCount; ++i) {
        Company c;
        c.id = QStringLiteral("c-%1").arg(i);
        c.firmId = QStringLiteral("firm-1");
        c.name = QStringLiteral("%1 %2").arg(QString::fromLatin1(stems[i % 8])).arg(companyCount - i);
        c.nui = QStringLiteral("81%1").arg(i, 7, 10, QLatin1Char('0'));
        c.legalForm = forms.at(i % forms.size());
        c.isArchived = i % 40 == 0;
        all.append(c);
    }
    Company own;
    own.id = QStringLiteral("own");
    own.name = QStringLiteral("Zyra");
    all.append(own);
    return all;
}

// Invoices spread over the companies: a quarter drafts or paid, the rest issued or partly paid.
QList<Invoice> invoices()
{
    const InvoiceStatus statuses[] = {InvoiceStatus::issued, InvoiceStatus::partiallyPaid, InvoiceStatus::draft, InvoiceStatus::paid};
    QList<Invoice> all;
    all.reserve(invoiceCount);
    for (int i = 0; i < invoiceCount; ++i) {
        Invoice invoice;
        invoice.id = QStringLiteral("i-%1").arg(i);
        invoice.companyId = QStringLiteral("c-%1").arg((qint64(i) * 7919) % companyCount); // 64-bit: i * 7919 outgrows an int
        invoice.status = statuses[i % 4];
        invoice.lines = {InvoiceLine {{}, {}, QStringLiteral("Shërbim"), 1, QStringLiteral("copë"), 100.0 + i % 50}};
        if (invoice.status == InvoiceStatus::partiallyPaid)
            invoice.payments = {Payment {{}, QDateTime(QDate(2026, 1, 10), QTime(9, 0)), 40}};
        all.append(invoice);
    }
    return all;
}

// What the page does when the company or invoice list arrives: the listed companies and the open
// counts of every company.
void BM_DirectoryRowsOnArrival(benchmark::State& state)
{
    const QList<Company> all = companies();
    const QList<Invoice> office = invoices();
    for (auto _ : state) {
        const QList<Company> listed = listedCompanies(all, QStringLiteral("own"));
        const QHash<QString, int> open = openInvoiceCounts(office);
        benchmark::DoNotOptimize(directoryRows(listed, std::nullopt, QString()));
        benchmark::DoNotOptimize(open);
    }
    state.SetItemsProcessed(state.iterations() * invoiceCount);
}
BENCHMARK(BM_DirectoryRowsOnArrival)->Unit(benchmark::kMillisecond);

// One keystroke in the search, with and without the legal-form filter.
void BM_DirectoryKeystroke(benchmark::State& state)
{
    const QList<Company> listed = listedCompanies(companies(), QStringLiteral("own"));
    const QString queries[] = {QStringLiteral("d"), QStringLiteral("dr"), QStringLiteral("dri"), QStringLiteral("8100012")};
    const std::optional<QString> form = state.range(0) ? std::optional(QStringLiteral("B.I.")) : std::nullopt;
    int turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(directoryRows(listed, form, queries[turn++ % 4]));
    state.SetItemsProcessed(state.iterations() * companyCount);
}
BENCHMARK(BM_DirectoryKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
