// The client directory page of an office with 5,000 companies and 300,000 invoices: from the lists
// in memory to the page's first painted frame (the rows, their open invoices and client traits).
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/firm/data/firm_lists.h"
#include "features/companies/presentation/companies_screen.h"
#include "page_window.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

constexpr int companyCount = 5000;
constexpr int invoiceCount = 300'000;

// The list is made once, on the first call, and later calls return the same object, so the
// repeated runs of the benchmark function do not build it again.
const QList<Company>& companies()
{
    static const QList<Company> made = [] {
        const char* stems[] = {"Dardania", "Iliria", "Kosova", "Rugova", "Sharri", "Ereniku", "Drini", "Ibri"};
        const QStringList forms {QStringLiteral("SH.P.K."), QStringLiteral("B.I."), QStringLiteral("SH.A."), QStringLiteral("O.P.")};
        QList<Company> all;
        for (int i = 0; i < companyCount; ++i) {
            Company c;
            c.id = QStringLiteral("c-%1").arg(i);
            c.firmId = QStringLiteral("firm-1");
            // The number counts down while the index goes up, so the list does not arrive in name
            // order: index 0 gives "Dardania 5000" and index 8 "Dardania 4992".
            c.name = QStringLiteral("%1 %2").arg(QString::fromLatin1(stems[i % 8])).arg(companyCount - i);
            c.nui = QStringLiteral("81%1").arg(i, 7, 10, QLatin1Char('0'));
            c.legalForm = forms.at(i % forms.size());
            c.isVatRegistered = i % 3 != 0;
            all.append(c);
        }
        // One more company, the office's own, so the list holds 5,001; its id must stay equal to
        // the value given to officeCompanyIdProvider below.
        Company own;
        own.id = QStringLiteral("own");
        own.firmId = QStringLiteral("firm-1");
        own.name = QStringLiteral("Zyra");
        all.append(own);
        return all;
    }();
    return made;
}

const QList<Invoice>& invoices()
{
    static const QList<Invoice> made = [] {
        const InvoiceStatus statuses[] = {InvoiceStatus::issued, InvoiceStatus::partiallyPaid, InvoiceStatus::draft, InvoiceStatus::paid};
        QList<Invoice> all;
        all.reserve(invoiceCount);
        for (int i = 0; i < invoiceCount; ++i) {
            Invoice invoice;
            invoice.id = QStringLiteral("i-%1").arg(i);
            // The product reaches 2,375,692,081 at the last index, more than a 32-bit int holds,
            // hence the qint64. As 7919 and 5000 share no factor, each run of 5,000 invoices meets
            // every company once, which gives each one 60; invoice 1 goes to c-2919.
            invoice.companyId = QStringLiteral("c-%1").arg((qint64(i) * 7919) % companyCount);
            invoice.number = QStringLiteral("F-%1").arg(i);
            // 5,000 is a multiple of 4, so invoices 1, 5001 and 10001 of c-2919 are all partly
            // paid: the 60 invoices of one company share one status.
            invoice.status = statuses[i % 4];
            invoice.lines = {InvoiceLine {{}, {}, QStringLiteral("Shërbim"), 1, QStringLiteral("copë"), 100.0 + i % 50}};
            all.append(invoice);
        }
        return all;
    }();
    return made;
}

// The signed-in user's teamId matches the firmId of the companies above.
AppUserPtr officeUser()
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.email = QStringLiteral("arta@example.com");
    user.teamId = QStringLiteral("firm-1");
    return std::make_shared<const AppUser>(user);
}

void BM_ClientDirectoryFirstFrameOf5000Companies(benchmark::State& state)
{
    const QList<Company>& all = companies();
    const QList<Invoice>& office = invoices();
    // Declared outside the loop so that a page outlives its round and can be taken down while the
    // timer is paused.
    std::unique_ptr<bench::PageWindow> page;
    qsizetype rows = 0;
    for (auto _ : state) {
        // The last round's window and container are taken down outside the figure, their deferred
        // deletions too: left pending, they would be done inside the next round's figure.
        state.PauseTiming();
        page.reset();
        // processEvents does not carry out deferred deletions by itself, so they are sent
        // explicitly first, for every receiver.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // From here the figure includes making the repository, the overrides, the window and the
        // screen.
        page = std::make_unique<bench::PageWindow>(QStringLiteral("c-0"), QDateTime(QDate(2025, 7, 14), QTime(10, 0)),
            std::vector<Override> {currentUserProvider.overrideWithValue(officeUser()),
                companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(std::make_shared<LocalCompaniesRepository>(all))),
                companiesStreamProvider.overrideWithValue(all), officeCompanyIdProvider.overrideWithValue(QStringLiteral("own")),
                firmInvoicesProvider.overrideWithValue(office)});
        auto* screen = page->show(new CompaniesScreen);
        // SkipWithError does not leave the loop by itself, so the break must follow it.
        if (!page->paintWhen([&] { return screen->model()->rowCount() > 0; })) {
            state.SkipWithError("the directory never showed its rows");
            break;
        }
        rows = screen->model()->rowCount();
    }
    state.counters["rows"] = double(rows);
}
// Several rounds, not the one or two that half a second allows: one round's figure swings with the
// machine's other work.
BENCHMARK(BM_ClientDirectoryFirstFrameOf5000Companies)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
