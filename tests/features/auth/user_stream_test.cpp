/*
 * Checks that a stream of users replays its latest value to a new listener, ends its listeners on
 * close, and drives the current-user provider. Each test adds users or starts listening, drains
 * the event loop, and then compares what arrived. A null user counts as an event of its own, so
 * adding one is different from adding nothing.
 */
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/user_stream.h"
#include "support/fake_auth_repository.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {
AppUserPtr userNamed(const QString& name)
{
    AppUser user;
    user.id = name;
    user.name = name;
    return std::make_shared<const AppUser>(user);
}

// Writes a null user as "-", so it stays visible in the comparison: arta followed by null reads
// {"arta", "-"}.
QStringList namesOf(const QList<AppUserPtr>& users)
{
    QStringList names;
    for (const auto& user : users)
        names << (user ? user->name : QStringLiteral("-"));
    return names;
}
} // namespace

TEST(UserStream, NewListenerGetsTheLatestUserBeforeAnyLaterOne)
{
    UserStream users;
    QList<AppUserPtr> early;
    auto first = users.stream().listen([&](const AppUserPtr& u) { early << u; });
    drainEvents();
    EXPECT_TRUE(early.isEmpty()) << "nothing is known before the first user";

    users.add(userNamed("arta"));
    QList<AppUserPtr> late;
    auto second = users.stream().listen([&](const AppUserPtr& u) { late << u; });
    users.add(nullptr); // added in the same turn as the listening began
    drainEvents();
    // The early listener got both users as they were added. The late one got arta as the replayed
    // value and then null, in that order and with no repeat.
    EXPECT_EQ(namesOf(early), (QStringList {"arta", "-"}));
    EXPECT_EQ(namesOf(late), (QStringList {"arta", "-"}));
}

TEST(UserStream, ClosingEndsEveryListenerAndLaterOnesGetTheLastUser)
{
    UserStream users;
    users.add(userNamed("arta"));
    bool done = false;
    auto sub = users.stream().listen([](const AppUserPtr&) {}, {}, [&] { done = true; });
    users.close();
    // Added after the close, so it must not replace arta as the value that later listeners get.
    users.add(userNamed("late"));
    QList<AppUserPtr> after;
    bool afterDone = false;
    auto sub2 = users.stream().listen([&](const AppUserPtr& u) { after << u; }, {}, [&] { afterDone = true; });
    drainEvents();
    EXPECT_TRUE(done);
    EXPECT_TRUE(afterDone);
    EXPECT_EQ(namesOf(after), QStringList {"arta"});
}

TEST(AuthProviders, CurrentUserFollowsTheRepositoryAndTheRepositoryIsDisposedWithTheScope)
{
    auto repository = std::make_shared<merivane::testing::FakeAuthRepository>();
    {
        // The test and the container share the fake, so the test can push users into it and still
        // read its calls once the container is gone.
        ProviderContainer container({authRepositoryProvider.overrideWith([repository](Ref& ref) {
            ref.onDispose([repository] { repository->dispose(); });
            return std::shared_ptr<AuthRepository>(repository);
        })});
        EXPECT_TRUE(container.read(authStateChangesProvider).isFirstLoad());
        EXPECT_EQ(container.read(currentUserProvider), nullptr);
        drainEvents();
        EXPECT_FALSE(container.read(authStateChangesProvider).isLoading());

        repository->users.add(repository->user);
        drainEvents();
        EXPECT_EQ(container.read(currentUserProvider), repository->user);
        repository->users.add(nullptr);
        drainEvents();
        EXPECT_EQ(container.read(currentUserProvider), nullptr);
    }
    // Leaving the inner block destroyed the container, which ran the onDispose callback.
    EXPECT_TRUE(repository->calls.contains("dispose"));
}
