// The office dashboard of a large office: for 1,000 clients, what the page derives again while the
// user types into the client search: the closing board, every client's profile, the chip counts
// and the cards that match.
#include "features/firm/data/firm_lists.h"
#include "features/firm/domain/office_dashboard.h"

#include "office_data.h"

#include <benchmark/benchmark.h>

using namespace merivane;
using merivane::bench::Office;

namespace {

constexpr int clients = 1000;

const Office& office()
{
    static const Office made = [] {
        bench::OfficeShape shape;
        shape.clients = clients;
        shape.employeesPerClient = 5;
        shape.payslipMonths = {6};
        shape.everyOtherClientPaid = true;
        shape.periods = {QStringLiteral("2025-06")};
        shape.closing.stage = ClosingStage::review;
        return bench::makeOffice(shape);
    }();
    return made;
}

} // namespace

// One keystroke: the board again, the profiles (kept by their providers), the chips and the cards.
static void BM_OfficeDashboardPerKeystrokeOf1000Clients(benchmark::State& state)
{
    const Office& o = office();
    ProviderContainer container({firmCompaniesProvider.overrideWithValue(o.companies), firmInvoicesProvider.overrideWithValue({}),
                                 firmEmployeesProvider.overrideWithValue(o.employees), firmRentsProvider.overrideWithValue({}),
                                 firmDevicesProvider.overrideWithValue({})});
    const QStringList typed {QStringLiteral("k"), QStringLiteral("kl"), QStringLiteral("kli"), QStringLiteral("klienti 9"),
                             QStringLiteral("8100009")};
    qsizetype shownCount = 0;
    int turn = 0;
    for (auto _ : state) {
        const ClosingBoard board =
            ClosingBoard::build(o.books, o.closings, o.companies, o.declarations, o.employees, o.payslips, QStringLiteral("2025-06"));
        long long traits = 0;
        for (const CompanyClosing& entry : board.companies)
            traits += container.read(clientProfileProvider(entry.company.id)).traits.size();
        const ShownClients shown =
            shownClientsOf(board.companies, QStringLiteral("client-0"), {typed[turn++ % typed.size()], std::nullopt});
        shownCount += shown.clients.size();
        benchmark::DoNotOptimize(traits);
    }
    benchmark::DoNotOptimize(shownCount);
}
BENCHMARK(BM_OfficeDashboardPerKeystrokeOf1000Clients)->Unit(benchmark::kMillisecond);

// The search and the chip counts alone, over a board already built.
static void BM_ClientSearchOf1000Clients(benchmark::State& state)
{
    const Office& o = office();
    const ClosingBoard board =
        ClosingBoard::build(o.books, o.closings, o.companies, o.declarations, o.employees, o.payslips, QStringLiteral("2025-06"));
    for (auto _ : state) {
        const ShownClients shown = shownClientsOf(board.companies, QStringLiteral("client-0"), {QStringLiteral("klienti 9"), std::nullopt});
        benchmark::DoNotOptimize(shown.clients.size());
    }
}
BENCHMARK(BM_ClientSearchOf1000Clients)->Unit(benchmark::kMicrosecond);
