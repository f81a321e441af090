// The office's view of a large office: the closing board and the profiles of every client for 300
// clients with 300,000 invoices, 3,000 employees and 36,000 payslips.
#include "core/async/stream.h"
#include "features/firm/data/firm_lists.h"
#include "features/firm/domain/closing_board.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int clients = 300;

struct Office {
    QList<Company> companies;
    QList<Invoice> invoices;
    QList<Employee> employees;
    QList<Payslip> payslips;
    QList<AtkBook> books;
    QList<Declaration> declarations;
    QList<PeriodClosing> closings;
};

const Office& office()
{
    static const Office made = [] {
        Office o;
        for (int c = 0; c < clients; ++c) {
            Company company;
            company.id = QStringLiteral("client-%1").arg(c);
            company.name = QStringLiteral("Klienti %1").arg(clients - c);
            company.isVatRegistered = c % 3 != 0;
            o.companies.append(company);
            for (int i = 0; i < 1000; ++i) {
                Invoice invoice;
                invoice.id = QStringLiteral("inv-%1-%2").arg(c).arg(i);
                invoice.companyId = company.id;
                invoice.number = (i % 4 == 0 ? QStringLiteral("POS-%1") : QStringLiteral("F-%1")).arg(i);
                invoice.status = i % 5 == 0 ? InvoiceStatus::draft : InvoiceStatus::issued;
                o.invoices.append(invoice);
            }
            for (int e = 0; e < 10; ++e) {
                Employee employee;
                employee.id = QStringLiteral("emp-%1-%2").arg(c).arg(e);
                employee.companyId = company.id;
                employee.isActive = c % 4 != 0;
                o.employees.append(employee);
                for (int m = 1; m <= 12; ++m) {
                    Payslip payslip;
                    payslip.companyId = company.id;
                    payslip.year = 2025;
                    payslip.month = m;
                    o.payslips.append(payslip);
                }
            }
            for (const char* month : {"2025-05", "2025-06"}) {
                AtkBook book;
                book.companyId = company.id;
                book.period = QString::fromLatin1(month);
                if (c % 2 == 0)
                    o.books.append(book);
                Declaration declaration;
                declaration.companyId = company.id;
                declaration.period = book.period;
                declaration.status = c % 5 == 0 ? DeclarationStatus::submitted : DeclarationStatus::draft;
                o.declarations.append(declaration);
            }
            if (c % 7 == 0) {
                PeriodClosing closing;
                closing.companyId = company.id;
                closing.period = QStringLiteral("2025-06");
                closing.booksDone = true;
                o.closings.append(closing);
            }
        }
        return o;
    }();
    return made;
}

} // namespace

static void BM_ClosingBoardOf300Clients(benchmark::State& state)
{
    const Office& o = office();
    for (auto _ : state) {
        const ClosingBoard board =
            ClosingBoard::build(o.books, o.closings, o.companies, o.declarations, o.employees, o.payslips, "2025-06");
        benchmark::DoNotOptimize(board.done());
    }
}
BENCHMARK(BM_ClosingBoardOf300Clients)->Unit(benchmark::kMillisecond);

// A new list of the office's invoices reaching the profiles of all 300 clients.
static void BM_ProfilesOf300ClientsAfterAnInvoiceChange(benchmark::State& state)
{
    const Office& o = office();
    auto invoices = StreamController<QList<Invoice>>::broadcast();
    ProviderContainer container({firmCompaniesProvider.overrideWithValue(o.companies),
                                 firmInvoicesProvider.overrideWith([invoices](Ref&) { return invoices.stream(); }),
                                 firmEmployeesProvider.overrideWithValue(o.employees),
                                 firmRentsProvider.overrideWithValue({}), firmDevicesProvider.overrideWithValue({})});
    long long traits = 0;
    std::vector<ProviderSubscription> subscriptions;
    for (const Company& company : o.companies)
        subscriptions.push_back(container.listen(clientProfileProvider(company.id),
                                                 [&traits](const ClientProfile& p) { traits += p.traits.size(); }));
    QList<Invoice> fewer = o.invoices;
    fewer.removeLast();
    bool full = false;
    for (auto _ : state) {
        full = !full;
        invoices.add(full ? o.invoices : fewer);
        const auto delivered = [&] {
            const auto value = container.read(firmInvoicesProvider);
            const auto* list = value.valueOrNull();
            return list && list->size() == (full ? o.invoices.size() : fewer.size());
        };
        while (!delivered())
            QCoreApplication::processEvents();
        container.flush();
    }
    benchmark::DoNotOptimize(traits);
}
BENCHMARK(BM_ProfilesOf300ClientsAfterAnInvoiceChange)->Unit(benchmark::kMillisecond);
