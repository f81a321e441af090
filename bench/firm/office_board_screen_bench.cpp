// The office board of 300 clients with a year of their documents (invoices, books, declarations,
// employees and their payslips): from the lists in memory to the page's first painted frame.
#include "features/firm/data/firm_lists.h"
#include "features/firm/presentation/firm_dashboard_screen.h"
#include "features/firm/data/firm_settings_repository.h"
#include "page_window.h"

#include "office_data.h"

#include <benchmark/benchmark.h>

using namespace merivane;
using merivane::bench::Office;

namespace {

// Each round opens a new page window over the same office and times it until the dashboard shows
// the clients. The office is made once, and its lists enter the page as provider overrides, so no
// round depends on stored data for them. Taking down the previous window happens with the timer
// paused. The counters report how many clients the last board held and how many invoices lay
// behind it.
const Office& office()
{
    static const Office made = [] {
        bench::OfficeShape shape;
        shape.clients = 300;
        shape.invoicesPerClient = 300;
        shape.employeesPerClient = 8;
        shape.payslipMonths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // Padding to two digits turns March into 2025-03, the same form as the period 2025-06 that
        // makeOffice gives the closings.
        for (int month = 1; month <= 12; ++month)
            shape.periods.append(QStringLiteral("2025-%1").arg(month, 2, 10, QLatin1Char('0')));
        shape.closing.booksDone = true;
        return bench::makeOffice(shape);
    }();
    return made;
}

void BM_OfficeBoardFirstFrameOf300Clients(benchmark::State& state)
{
    // Fetching the office before the loop keeps the cost of making it out of the measured time.
    const Office& o = office();
    qsizetype shown = 0;
    std::unique_ptr<bench::PageWindow> page;
    // The office has no company of its own.
    const std::optional<QString> noOffice;
    for (auto _ : state) {
        state.PauseTiming(); // the last round's window and container are taken down outside the figure
        page.reset();
        state.ResumeTiming();
        // The moment is fixed at 14 July 2025, so the page does not depend on the day the
        // benchmark is run.
        page = std::make_unique<bench::PageWindow>(std::nullopt, QDateTime(QDate(2025, 7, 14), QTime(12, 0)),
            std::vector<Override> {companiesStreamProvider.overrideWithValue(o.companies), firmCompaniesProvider.overrideWithValue(o.companies),
                officeCompanyIdProvider.overrideWithValue(noOffice), firmClosingsProvider.overrideWithValue(o.closings),
                firmBooksProvider.overrideWithValue(o.books), firmDeclarationsProvider.overrideWithValue(o.declarations),
                firmEmployeesProvider.overrideWithValue(o.employees), firmPayslipsProvider.overrideWithValue(o.payslips),
                firmInvoicesProvider.overrideWithValue(o.invoices), firmRentsProvider.overrideWithValue({}),
                firmDevicesProvider.overrideWithValue({}), firmTaxAgreementsProvider.overrideWithValue({})});
        auto* screen = page->show(new FirmDashboardScreen);
        // A frame counts only once the board holds all the clients; an earlier, emptier one would
        // make the figure too small.
        if (!page->paintWhen([&] { return screen->board().companies.size() >= o.companies.size(); })) {
            state.SkipWithError("the board never showed the office's clients");
            // SkipWithError only marks the run as failed and does not leave the loop, so the break
            // is needed.
            break;
        }
        shown = screen->board().companies.size();
    }
    state.counters["clients"] = double(shown);
    state.counters["invoices"] = double(o.invoices.size());
}
BENCHMARK(BM_OfficeBoardFirstFrameOf300Clients)->Unit(benchmark::kMillisecond);

} // namespace
