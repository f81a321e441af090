// The office's view of a large office: the closing board and the profiles of every client for 300
// clients with 300,000 invoices, 3,000 employees and 36,000 payslips.
#include "core/async/stream.h"
#include "features/firm/data/firm_lists.h"

#include "office_data.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace merivane;
using merivane::bench::Office;

namespace {

// Two benchmarks share one office, which is made on the first call of office() and kept for the
// rest of the run. The first builds the closing board directly from the office's lists. The second
// goes through a provider container: it subscribes to every client's profile, then pushes changed
// invoice lists through a stream and waits until each one has arrived.
constexpr int clients = 300;

const Office& office()
{
    static const Office made = [] {
        bench::OfficeShape shape;
        shape.clients = clients;
        shape.invoicesPerClient = 1000;
        shape.employeesPerClient = 10;
        shape.payslipMonths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        shape.periods = {QStringLiteral("2025-05"), QStringLiteral("2025-06")};
        // This closing is a template: makeOffice copies it to every seventh client for June 2025,
        // 43 of the 300, and the others get none.
        shape.closing.booksDone = true;
        return bench::makeOffice(shape);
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
    // Invoices come from the stream while the other inputs are fixed values, so the invoice list
    // is the only input that changes during the run.
    ProviderContainer container({firmCompaniesProvider.overrideWithValue(o.companies),
                                 firmInvoicesProvider.overrideWith([invoices](Ref&) { return invoices.stream(); }),
                                 firmEmployeesProvider.overrideWithValue(o.employees),
                                 firmRentsProvider.overrideWithValue({}), firmDevicesProvider.overrideWithValue({})});
    // Declared before the subscriptions whose callbacks add to it by reference, so it is destroyed
    // after them.
    long long traits = 0;
    std::vector<ProviderSubscription> subscriptions;
    for (const Company& company : o.companies)
        subscriptions.push_back(container.listen(clientProfileProvider(company.id),
                                                 [&traits](const ClientProfile& p) { traits += p.traits.size(); }));
    QList<Invoice> fewer = o.invoices;
    fewer.removeLast();
    bool full = false;
    for (auto _ : state) {
        // The two lists alternate, the full one first, and differ by one invoice. The size check
        // below relies on this: sending the same list twice would end the wait at once, on the old
        // value.
        full = !full;
        invoices.add(full ? o.invoices : fewer);
        const auto delivered = [&] {
            const auto value = container.read(firmInvoicesProvider);
            const auto* list = value.valueOrNull();
            return list && list->size() == (full ? o.invoices.size() : fewer.size());
        };
        // Events are processed until the container holds a list of the wanted size; no list at all
        // counts as not delivered.
        while (!delivered())
            QCoreApplication::processEvents();
        container.flush();
    }
    benchmark::DoNotOptimize(traits);
}
BENCHMARK(BM_ProfilesOf300ClientsAfterAnInvoiceChange)->Unit(benchmark::kMillisecond);
