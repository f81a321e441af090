// The office dashboard of a large office: for 1,000 clients, what the page derives again while the
// user types into the client search: the closing board, every client's profile, the chip counts
// and the cards that match.
#include "features/firm/data/firm_lists.h"
#include "features/firm/domain/closing_board.h"
#include "features/firm/domain/office_dashboard.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int clients = 1000;

struct Office {
    QList<Company> companies;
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
            company.name = QStringLiteral("Klienti %1 Sh.p.k.").arg(clients - c);
            company.nui = QStringLiteral("81%1").arg(c, 7, 10, QLatin1Char('0'));
            company.isVatRegistered = c % 3 != 0;
            o.companies.append(company);
            for (int e = 0; e < 5; ++e) {
                Employee employee;
                employee.id = QStringLiteral("emp-%1-%2").arg(c).arg(e);
                employee.companyId = company.id;
                employee.isActive = c % 4 != 0;
                o.employees.append(employee);
                Payslip payslip;
                payslip.companyId = company.id;
                payslip.year = 2025;
                payslip.month = 6;
                if (c % 2 == 0)
                    o.payslips.append(payslip);
            }
            AtkBook book;
            book.companyId = company.id;
            book.period = QStringLiteral("2025-06");
            if (c % 2 == 0)
                o.books.append(book);
            Declaration declaration;
            declaration.companyId = company.id;
            declaration.period = book.period;
            declaration.status = c % 5 == 0 ? DeclarationStatus::submitted : DeclarationStatus::draft;
            o.declarations.append(declaration);
            if (c % 7 == 0) {
                PeriodClosing closing;
                closing.companyId = company.id;
                closing.period = QStringLiteral("2025-06");
                closing.stage = ClosingStage::review;
                o.closings.append(closing);
            }
        }
        return o;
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
