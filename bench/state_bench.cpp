// How much a change costs that reaches many dependants through the provider container.
#include "core/state/providers.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {
// Times one change of a source value that reaches 10 or 1,000 derived values, each with its own
// listener. Every derived value watches the source and adds its own number, and the listeners sum
// what they receive into `seen`.
class Source : public Notifier<int> {
public:
    int build() override { return 0; }
};
const NotifierProvider<Source> sourceProvider("sourceProvider");
const ProviderFamily<int, int> derivedProvider("derivedProvider",
                                               [](Ref& ref, const int& n) { return ref.watch(sourceProvider) + n; });
} // namespace

static void BM_ChangeReachesDependants(benchmark::State& state)
{
    ProviderContainer container;
    std::vector<ProviderSubscription> subscriptions;
    const int dependants = static_cast<int>(state.range(0));
    long long seen = 0;
    for (int i = 0; i < dependants; ++i)
        subscriptions.push_back(container.listen(derivedProvider(i), [&seen](const int& v) { seen += v; }));
    int value = 0;
    for (auto _ : state) {
        // The value grows with each pass, so every call sets a state different from the last one.
        container.notifier(sourceProvider).setState(++value);
        container.flush();
    }
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_ChangeReachesDependants)->Arg(10)->Arg(1000);
