// What a keystroke in the start page's search costs: the companies that are not archived sorted by
// name, then the ones whose name or NUI contains the typed text.
#include "features/companies/domain/company_cards.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

QList<Company> companies(int count)
{
    const char* stems[] = {"Dardania", "Iliria", "Kosova", "Rugova", "Sharri", "Ereniku", "Drini", "Ibri"};
    QList<Company> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Company c;
        c.id = QStringLiteral("c-%1").arg(i);
        c.firmId = QStringLiteral("firm-1");
        c.name = QStringLiteral("%1 %2 SH.P.K.").arg(QString::fromLatin1(stems[i % 8])).arg(count - i);
        c.nui = QStringLiteral("81%1").arg(i, 7, 10, QLatin1Char('0'));
        c.isArchived = i % 40 == 0;
        all.append(c);
    }
    return all;
}

void BM_StartPageKeystroke(benchmark::State& state)
{
    const QList<Company> all = companies(int(state.range(0)));
    const QString queries[] = {QStringLiteral("d"), QStringLiteral("dr"), QStringLiteral("dri"), QStringLiteral("8100012")};
    int turn = 0;
    for (auto _ : state) {
        const QList<Company> shown = shownCompanies(all);
        benchmark::DoNotOptimize(companiesMatching(shown, queries[turn++ % 4]));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartPageKeystroke)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
