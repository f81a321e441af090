// The office dashboard of a large office, 1,000 clients: one key typed into its client search, the
// cards filtered and the page painted; and the search with the chip counts alone.
#include "features/firm/data/firm_settings_repository.h"
#include "features/firm/data/firm_lists.h"
#include "features/firm/domain/office_dashboard.h"
#include "features/firm/presentation/firm_dashboard_screen.h"
#include "page_window.h"

#include "office_data.h"

#include <QKeyEvent>
#include <QLineEdit>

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

// One key typed into the client search of the dashboard showing 1,000 clients, the page painted
// after it: the board stays, the cards and the chip counts follow the search. Typed forward, then
// taken back one key at a time.
static void BM_OfficeDashboardPerKeystrokeOf1000Clients(benchmark::State& state)
{
    const Office& o = office();
    bench::PageWindow page(std::nullopt, QDateTime(QDate(2025, 7, 14), QTime(12, 0)),
        {companiesStreamProvider.overrideWithValue(o.companies), firmCompaniesProvider.overrideWithValue(o.companies),
            officeCompanyIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("client-0"))),
            firmClosingsProvider.overrideWithValue(o.closings), firmBooksProvider.overrideWithValue(o.books),
            firmDeclarationsProvider.overrideWithValue(o.declarations), firmEmployeesProvider.overrideWithValue(o.employees),
            firmPayslipsProvider.overrideWithValue(o.payslips), firmInvoicesProvider.overrideWithValue({}),
            firmRentsProvider.overrideWithValue({}), firmDevicesProvider.overrideWithValue({}),
            firmTaxAgreementsProvider.overrideWithValue({})});
    auto* screen = page.show(new FirmDashboardScreen);
    if (!page.paintWhen([&] { return screen->board().companies.size() >= o.companies.size(); })) {
        state.SkipWithError("the board never showed the office's clients");
        return;
    }
    auto* search = screen->findChild<QLineEdit*>(QStringLiteral("clientSearch"));
    search->setFocus();
    const std::pair<int, QString> keys[] = {{Qt::Key_K, QStringLiteral("k")}, {Qt::Key_L, QStringLiteral("l")},
        {Qt::Key_I, QStringLiteral("i")}, {Qt::Key_9, QStringLiteral("9")}, {Qt::Key_Backspace, QString()},
        {Qt::Key_Backspace, QString()}, {Qt::Key_Backspace, QString()}, {Qt::Key_Backspace, QString()}};
    int turn = 0;
    for (auto _ : state) {
        const auto& [key, text] = keys[turn++ % 8];
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(search, &press);
        page.paint();
    }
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
