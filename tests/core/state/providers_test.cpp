/*
 * Checks the state layer: providers describe values, and a container holds the state made from
 * them and tells listeners of changes. Watching one provider inside another's function makes a
 * dependency; after a change a read gives the new value at once, while listeners are checked after
 * events are handled. State that nobody listens to is disposed unless it is kept alive. The
 * provider constants are shared by the tests, so runs are counted in globals that are set back
 * before use.
 */
#include "core/state/providers.h"
#include "support/test_support.h"

#include <QCoro/QCoroTimer>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace merivane;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;

namespace {

class Counter : public Notifier<int> {
public:
    int build() override { return 0; }
    void set(int v) { setState(v); }
};

struct Calls {
    int doubled = 0;
    int unrelated = 0;
    int disposed = 0;
};
// Global because the provider functions below capture nothing; SetUp() clears it so that counts do
// not carry over between tests.
Calls calls;

const NotifierProvider<Counter> counterProvider("counterProvider");
const NotifierProvider<Counter> otherCounterProvider("otherCounterProvider");
const Provider<int> doubledProvider("doubledProvider", [](Ref& ref) {
    ++calls.doubled;
    return ref.watch(counterProvider) * 2;
});
// Depends on a different counter, so its number of runs shows whether a change to counterProvider
// spreads too far.
const Provider<int> unrelatedProvider("unrelatedProvider", [](Ref& ref) {
    ++calls.unrelated;
    return ref.watch(otherCounterProvider) + 100;
});
const Provider<int> resourceProvider("resourceProvider", [](Ref& ref) {
    ref.onDispose([] { ++calls.disposed; });
    return 1;
});
// The return type is spelled out because a lambda that just throws is deduced as void, which does
// not fit Provider<int>.
const Provider<int> failingProvider("failingProvider", [](Ref&) -> int { throw AppException(QStringLiteral("broken")); });
const ProviderFamily<QString, QString> greetingProvider("greetingProvider",
                                                        [](Ref&, const QString& name) { return "hello " + name; });

class RecordingObserver : public ProviderObserver {
public:
    // Joins name and message into one string, such as "failingProvider: broken". Comparing the
    // whole list then also shows that a failure was reported once.
    void providerDidFail(const QString& name, std::exception_ptr error) override
    {
        failures << name + ": " + errorMessageOf(error);
    }
    QStringList failures;
};

class StateTest : public ::testing::Test {
protected:
    void SetUp() override { calls = {}; }
};

} // namespace

TEST_F(StateTest, DependantRecomputesWhenWatchedProviderChangesAndOnlyThen)
{
    ProviderContainer container;
    QList<int> seen;
    // The object returned by listen() keeps the provider in use while it lives, so it has to be
    // held in a variable even though nothing reads it.
    auto sub = container.listen(doubledProvider, [&](const int& v) { seen << v; });
    auto other = container.listen(unrelatedProvider, [](const int&) {});
    EXPECT_EQ(calls.doubled, 1);

    container.notifier(counterProvider).set(3);
    // The read recomputes at once, 3 * 2 = 6. The count of 2 further down, one run from listen()
    // and one from here, shows that telling the listener caused no further run.
    EXPECT_EQ(container.read(doubledProvider), 6) << "a read after a change sees the new value at once";
    drainEvents();
    // The list holds the change alone: the initial 0 was not sent to the listener.
    EXPECT_EQ(seen, QList<int> {6});
    EXPECT_EQ(calls.doubled, 2);

    container.notifier(counterProvider).set(3); // same value: nothing changes
    container.notifier(otherCounterProvider).set(1); // not watched by doubledProvider
    drainEvents();
    EXPECT_EQ(calls.doubled, 2);
    EXPECT_EQ(seen, QList<int> {6});
    // One run came from listen() and one from set(1) on the other counter; the change to
    // counterProvider added none.
    EXPECT_EQ(calls.unrelated, 2);
}

TEST_F(StateTest, UnwatchedProviderIsDisposedAndReleasesItsResources)
{
    ProviderContainer container;
    {
        auto sub = container.listen(resourceProvider, [](const int&) {});
        drainEvents();
        EXPECT_EQ(calls.disposed, 0);
        EXPECT_TRUE(container.isAlive(resourceProvider.def()));
    }
    // The inner block has ended the one subscription. Disposal may wait for a later turn, so
    // events are handled before the count is checked.
    drainEvents();
    EXPECT_EQ(calls.disposed, 1);
    EXPECT_FALSE(container.isAlive(resourceProvider.def()));
}

TEST_F(StateTest, KeptAliveProviderSurvivesWithoutWatchers)
{
    static const Provider<int> keptProvider = Provider<int>("keptProvider", [](Ref& ref) {
        ref.onDispose([] { ++calls.disposed; });
        return 1;
    }).keepAlive();
    {
        ProviderContainer container;
        EXPECT_EQ(container.read(keptProvider), 1);
        drainEvents();
        EXPECT_TRUE(container.isAlive(keptProvider.def()));
        EXPECT_EQ(calls.disposed, 0);
    }
    // Nothing was disposed while the container lived, so this one count comes from its
    // destruction.
    EXPECT_EQ(calls.disposed, 1) << "the container disposes everything when it ends";
}

TEST_F(StateTest, OverrideReplacesAProviderInOneContainerOnly)
{
    // The override swaps the notifier but not what depends on it: doubledProvider still runs its
    // own function, now over 21, and gives 42.
    ProviderContainer overridden({counterProvider.overrideWith([] {
        struct Fixed : Counter {
            int build() override { return 21; }
        };
        return std::make_shared<Fixed>();
    })});
    ProviderContainer plain;
    EXPECT_EQ(overridden.read(doubledProvider), 42);
    EXPECT_EQ(plain.read(doubledProvider), 0);

    // The given value takes the place of the function's result, which would be 0 with the counter
    // at its start.
    ProviderContainer byValue({doubledProvider.overrideWithValue(5)});
    EXPECT_EQ(byValue.read(doubledProvider), 5);
}

TEST_F(StateTest, ThrowingProviderBecomesAnErrorAndReachesTheObserver)
{
    auto observer = std::make_shared<RecordingObserver>();
    ProviderContainer container({}, {observer});
    // The same failure goes two ways: it is thrown to the reader and reported to the observer
    // under the provider's name.
    EXPECT_THROW(container.read(failingProvider), AppException);
    EXPECT_EQ(observer->failures, QStringList {"failingProvider: broken"});
}

TEST_F(StateTest, FamilyKeepsOneStatePerArgument)
{
    ProviderContainer container;
    EXPECT_EQ(container.read(greetingProvider("ana")), "hello ana");
    EXPECT_EQ(container.read(greetingProvider("ben")), "hello ben");
    // Separate calls with the same argument must compare equal; otherwise code that writes
    // greetingProvider(name) anew in each build would reach a different state each time.
    EXPECT_EQ(greetingProvider("ana"), greetingProvider("ana"));
    EXPECT_FALSE(greetingProvider("ana") == greetingProvider("ben"));
}

TEST_F(StateTest, CopiesOfAProviderAreOneProviderHoweverEarlyTheyAreTaken)
{
    // A provider's definition is made on its first use. Copies and moves taken before that must
    // still be one provider, with one state per container, and keep being kept alive when asked.
    using Handles = std::pair<NotifierProvider<Counter>, NotifierProvider<Counter>>;
    struct Case {
        const char* how;
        std::function<Handles()> make;
        bool keptAlive;
    };
    const Case cases[] = {
        {"copied", [] {
             const NotifierProvider<Counter> provider("copied");
             const NotifierProvider<Counter> copy = provider;
             return Handles {provider, copy};
         }, false},
        {"moved, then copied", [] {
             NotifierProvider<Counter> provider("moved");
             // From here on the moved provider stands for the original, which is not used again.
             const NotifierProvider<Counter> moved = std::move(provider);
             const NotifierProvider<Counter> copy = moved;
             return Handles {moved, copy};
         }, false},
        {"kept alive as it is made", [] {
             const NotifierProvider<Counter> provider = NotifierProvider<Counter>("keptAsMade").keepAlive();
             const NotifierProvider<Counter> copy = provider;
             return Handles {provider, copy};
         }, true},
        {"kept alive through a named provider", [] {
             const NotifierProvider<Counter> provider("keptByName");
             // The mark must belong to the definition that both handles share, because the state
             // is made through the first handle and its life is checked through the second.
             const NotifierProvider<Counter> kept = provider.keepAlive();
             return Handles {provider, kept};
         }, true},
        {"without a name", [] {
             // Even with no name given, name() must return something, as the loop below asks of
             // each case.
             const NotifierProvider<Counter> provider;
             const NotifierProvider<Counter> copy = provider;
             return Handles {provider, copy};
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const auto [first, second] = c.make();
        EXPECT_TRUE(first == second);
        EXPECT_FALSE(first.name().isEmpty());
        ProviderContainer container;
        // The value is set through one handle and read through the other; two separate states
        // would give 0 from build() instead of 7.
        container.notifier(first).set(7);
        EXPECT_EQ(container.read(second), 7);
        drainEvents();
        // Nothing listens to the provider here, so once events are handled its state lives on just
        // where keepAlive() was asked for.
        EXPECT_EQ(container.isAlive(second.def()), c.keptAlive);
    }
}

namespace {
int futureRuns = 0;
// Ref is taken by value because the coroutine outlives the call that starts it; a reference
// parameter could dangle after the co_await.
const FutureProvider<int> loadedProvider("loadedProvider", [](Ref ref) -> QCoro::Task<int> {
    ++futureRuns;
    // The watch comes before the suspension, so the dependency is known while the load is still
    // pending, and base is the counter as it was at the start.
    const int base = ref.watch(counterProvider);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0)); // finish on a later turn, as real loads do
    co_return base + 10;
});
} // namespace

TEST_F(StateTest, FutureProviderLoadsThenKeepsThePreviousValueWhileReloading)
{
    // SetUp() clears calls but not this count, so the test does it here.
    futureRuns = 0;
    ProviderContainer container;
    QList<AsyncValue<int>> seen;
    auto sub = container.listen(loadedProvider, [&](const AsyncValue<int>& v) { seen << v; });
    EXPECT_TRUE(container.read(loadedProvider).isFirstLoad());
    ASSERT_TRUE(runEventsUntil([&] { return container.read(loadedProvider).hasValue(); }));
    EXPECT_EQ(container.read(loadedProvider).requireValue(), 10);

    // The change to 5 starts a second load that ends with 5 + 10 = 15. Until then the state is
    // loading and still carries the 10 of the first load.
    container.notifier(counterProvider).set(5);
    const AsyncValue<int> reloading = container.read(loadedProvider);
    EXPECT_TRUE(reloading.isLoading());
    ASSERT_TRUE(reloading.hasValue()) << "the previous value is kept while reloading";
    EXPECT_EQ(*reloading.valueOrNull(), 10);
    ASSERT_TRUE(runEventsUntil([&] { return !container.read(loadedProvider).isLoading(); }));
    EXPECT_EQ(container.read(loadedProvider).requireValue(), 15);
    EXPECT_EQ(futureRuns, 2);
}

namespace {
struct Feed {
    StreamController<int> controller = StreamController<int>::broadcast();
};
// The provider function captures nothing, so it reaches the running test's stream through this
// pointer. It must be set before the provider is first used.
Feed* feed = nullptr;
const StreamProvider<int> feedProvider("feedProvider", [](Ref&) { return feed->controller.stream(); });
} // namespace

TEST_F(StateTest, StreamProviderFollowsTheStreamAndKeepsItsValueAfterAnError)
{
    // Declared before the container so that it is destroyed after it: the provider lets go of the
    // stream while the controller still exists.
    Feed f;
    feed = &f;
    auto observer = std::make_shared<RecordingObserver>();
    ProviderContainer container({}, {observer});
    // Listening runs the provider, which gets it onto the stream before the first value is added.
    auto sub = container.listen(feedProvider, [](const AsyncValue<int>&) {});
    f.controller.add(1);
    drainEvents();
    EXPECT_EQ(container.read(feedProvider).requireValue(), 1);
    f.controller.addError(std::make_exception_ptr(AppException(QStringLiteral("offline"))));
    drainEvents();
    const auto failed = container.read(feedProvider);
    EXPECT_TRUE(failed.hasError());
    // The error ends neither the value nor the subscription: 1 stays readable beside the error,
    // and the 2 added next clears it.
    EXPECT_EQ(*failed.valueOrNull(), 1);
    EXPECT_EQ(observer->failures, QStringList {"feedProvider: offline"});
    f.controller.add(2);
    drainEvents();
    EXPECT_FALSE(container.read(feedProvider).hasError());
    EXPECT_EQ(container.read(feedProvider).requireValue(), 2);
    feed = nullptr;
}

namespace {
class Saver : public AsyncNotifier<int> {
public:
    QCoro::Task<int> build() override { co_return 1; }
    // The outcome of guard() is both a state and a bool: a throw inside the action becomes an
    // error state and false, a result becomes the new value and true.
    QCoro::Task<bool> save(bool fail)
    {
        auto action = [fail]() -> QCoro::Task<int> {
            if (fail)
                throw AppException(QStringLiteral("not saved"));
            co_return 2;
        };
        // A coroutine lambda reads its captures from the lambda object, so that object must live
        // until the coroutine is done. The action is therefore handed to guard() as a whole and
        // not started here.
        auto saving = guard(std::move(action));
        co_return co_await std::move(saving);
    }
};
const AsyncNotifierProvider<Saver> saverProvider("saverProvider");
} // namespace

TEST_F(StateTest, GuardSetsLoadingThenDataOrErrorAndSaysWhetherItWorked)
{
    auto observer = std::make_shared<RecordingObserver>();
    ProviderContainer container({}, {observer});
    QList<AsyncValue<int>> seen;
    auto sub = container.listen(saverProvider, [&](const AsyncValue<int>& v) { seen << v; });
    // The first load has to be over before save() is called. Its notices are then cleared, so the
    // list holds what the save caused.
    ASSERT_TRUE(runEventsUntil([&] { return container.read(saverProvider).hasValue(); }));
    seen.clear();

    EXPECT_FALSE(merivane::testing::await(container.notifier(saverProvider).save(true)));
    // An ASSERT, because first() and last() need a list that is not empty. The ends are checked,
    // loading first and the error last; what lies between is left open.
    ASSERT_GE(seen.size(), 2);
    EXPECT_TRUE(seen.first().isLoading());
    EXPECT_TRUE(seen.last().hasError());
    EXPECT_EQ(seen.last().errorMessage(), "not saved");
    EXPECT_EQ(observer->failures, QStringList {"saverProvider: not saved"});

    EXPECT_TRUE(merivane::testing::await(container.notifier(saverProvider).save(false)));
    // A later success clears the error left by the failed save.
    EXPECT_FALSE(container.read(saverProvider).hasError());
    EXPECT_EQ(container.read(saverProvider).requireValue(), 2);
}

TEST(AsyncValue, WhenPrefersErrorOverDataOverLoading)
{
    // Each function returns its own word, so the result names the one that when() chose.
    auto pick = [](const AsyncValue<int>& v) {
        return v.when([](int) { return QString("data"); }, [](std::exception_ptr) { return QString("error"); },
                      [] { return QString("loading"); });
    };
    const auto data = AsyncValue<int>::data(1);
    const auto error = AsyncValue<int>::error(std::make_exception_ptr(AppException(QStringLiteral("e"))));
    EXPECT_EQ(pick(AsyncValue<int>::loading()), "loading");
    EXPECT_EQ(pick(data), "data");
    // This value has an error and also the earlier 1, and the error wins. In the next check
    // loading carries the same 1 and the data wins, so a reload does not hide what is already
    // there.
    EXPECT_EQ(pick(error.copyWithPrevious(data)), "error");
    EXPECT_EQ(pick(AsyncValue<int>::loading().copyWithPrevious(data)), "data");
}
