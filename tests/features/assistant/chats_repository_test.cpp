/*
 * Drives the hosted and the local chat stores through watch, save and delete_ and checks the lists
 * that come back. The hosted tests put a real SupabaseClient in front of a FakeSupabase, so they
 * can compare both the stored rows and the requests sent. A task is finished with await, while the
 * lists of a stream are waited for by running events with runEventsUntil or drainEvents. The last
 * test reads the repository through a ProviderContainer and checks which changes of user lead to a
 * new one.
 */
#include "features/assistant/data/chats_repository.h"

#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"
#include "features/auth/data/auth_providers.h"
#include "support/fake_supabase.h"
#include "support/local_zone.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;
using merivane::testing::FakeSupabase;
using merivane::testing::runEventsUntil;

namespace {

// This is local time, so the instant it stands for depends on the zone in force: under the
// fixture's zone 14:07 is 13:07 UTC, the hour the save test expects in the stored row.
const QDateTime march5(QDate(2026, 3, 5), QTime(14, 7), Qt::LocalTime);

// The title is derived from the id, so "c1" gives "Biseda c1". The chat holds one user message
// with one text part, which is enough to tell two versions of a chat apart by their text.
Chat chatWith(const QString& id, const QDateTime& updatedAt, const QString& text = QStringLiteral("Përshëndetje"))
{
    return Chat {id, QStringLiteral("Biseda ") + id, {ChatMessage {ChatRole::user, {TextPart {text}}, std::nullopt}}, updatedAt};
}

// A new object is made on each call, so two users with the same id still differ when their
// pointers are compared. The provider test relies on this to notice that a renamed user has
// arrived.
AppUserPtr userWith(const QString& id, const QString& name)
{
    AppUser user;
    user.id = id;
    user.name = name;
    return std::make_shared<const AppUser>(user);
}

QStringList idsOf(const QList<Chat>& chats)
{
    QStringList ids;
    for (const Chat& chat : chats)
        ids << chat.id;
    return ids;
}

// Collects every list a stream delivers.
struct Lists {
    // Declared before the subscription, so the list exists before listening starts and is
    // destroyed after the subscription.
    QList<QList<Chat>> received;
    Subscription subscription;
    // The listener captures this, so a Lists object must stay where it was built; a copy or a move
    // would leave the callback filling the old one.
    explicit Lists(const Stream<QList<Chat>>& stream)
        : subscription(stream.listen([this](const QList<Chat>& list) { received << list; }))
    {
    }
};

class HostedChatsTest : public ::testing::Test {
protected:
    // The first member, so the zone is set before the others are built and is given up after them.
    const merivane::testing::LocalZone zone {"Europe/Belgrade"}; // UTC+1 in March
    FakeSupabase service;
    std::shared_ptr<SupabaseClient> client = std::make_shared<SupabaseClient>(service.settings());
    std::optional<QString> signedIn = QStringLiteral("u1");
    // The signed-in user is asked for through a callback, so a test can reset signedIn and the
    // same repository sees it. The clock is fixed, which makes the time of a save predictable.
    SupabaseChatsRepository repository {client, QStringLiteral("firm-1"), [this]() { return signedIn; },
                                        std::make_shared<FixedClock>(march5)};

    HostedChatsTest()
    {
        // The columns are in the same order as in the row text that the save test compares.
        service.defineTable(QStringLiteral("assistant_chats"),
                            {"id", "firm_id", "user_id", "title", "messages", "updated_at"});
    }
    // Runs before the members are destroyed, so the client and the service still exist while the
    // repository shuts down.
    ~HostedChatsTest() override { repository.dispose(); }

    // Writes straight into the fake's table, so a row can belong to another user and keep its own
    // updatedAt, which a save through the repository would not allow.
    void putChat(const QString& id, const QString& userId, const QDateTime& updatedAt)
    {
        Row row = chatWith(id, updatedAt).toJson();
        row["user_id"] = userId.toStdString();
        row["firm_id"] = "firm-1";
        service.putRow(QStringLiteral("assistant_chats"), row);
    }

    // A task that goes through gives "succeeded", so a missing failure shows up as a readable
    // difference in the comparison with the expected message.
    QString failureOf(QCoro::Task<> task)
    {
        try {
            await(std::move(task));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("succeeded");
    }
};

} // namespace

TEST_F(HostedChatsTest, ListsTheFiftyLatestChatsOfTheSignedInUserOnly)
{
    // The chats are one minute apart, from c0 at 14:07 back to c50 at 13:17, one more than the
    // limit of 50.
    for (int i = 0; i < 51; ++i)
        putChat(QStringLiteral("c%1").arg(i), QStringLiteral("u1"), march5.addSecs(-60 * i));
    // Newer than the other 51, so it would head the list if the user filter were missing.
    putChat(QStringLiteral("theirs"), QStringLiteral("u2"), march5.addDays(1));

    Lists lists(repository.watch());
    ASSERT_TRUE(runEventsUntil([&]() { return !lists.received.isEmpty(); }));
    const QList<Chat> chats = lists.received.last();
    ASSERT_EQ(chats.size(), 50);
    EXPECT_EQ(chats.first().id, "c0");
    EXPECT_EQ(chats.last().id, "c49") << "the oldest of 51 is left out";
    EXPECT_FALSE(idsOf(chats).contains("theirs"));
    EXPECT_EQ(chats.first().updatedAt, march5);

    const auto fetch = service.requests().last();
    EXPECT_EQ(fetch.queryValue("select"), "id,title,messages,updated_at");
    EXPECT_EQ(fetch.queryValue("user_id"), "eq.u1");
    EXPECT_EQ(fetch.queryValue("order"), "updated_at.desc.nullslast");
    EXPECT_EQ(fetch.queryValue("limit"), "50");
}

TEST_F(HostedChatsTest, SavesAsTheSignedInUserAtTheClocksTimeInUtcThenRefreshes)
{
    // The first, empty list is waited for before saving, so a second list can be put down to the
    // save.
    Lists lists(repository.watch());
    ASSERT_TRUE(runEventsUntil([&]() { return lists.received.size() == 1; }));
    EXPECT_TRUE(lists.received.last().isEmpty());

    // Dated 2 March on purpose: the stored row must carry the clock's 5 March instead.
    Chat chat = chatWith(QStringLiteral("c1"), march5.addDays(-3));
    await(repository.save(chat));
    const QList<Row> rows = service.rows(QStringLiteral("assistant_chats"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().dump(),
              R"({"id":"c1","firm_id":"firm-1","user_id":"u1","title":"Biseda c1","messages":)"
                  + messagesToJson(chat.messages).dump() + R"(,"updated_at":"2026-03-05T13:07:00.000Z"})");

    ASSERT_TRUE(runEventsUntil([&]() { return lists.received.size() == 2; }));
    ASSERT_EQ(lists.received.last().size(), 1);
    EXPECT_EQ(lists.received.last().first(), chat.copyWith(chat.messages, march5)) << "read back as 14:07 local time";
}

TEST_F(HostedChatsTest, DeletesOnlyTheSignedInUsersChat)
{
    putChat(QStringLiteral("c1"), QStringLiteral("u1"), march5);
    putChat(QStringLiteral("c2"), QStringLiteral("u2"), march5);
    Lists lists(repository.watch());
    ASSERT_TRUE(runEventsUntil([&]() { return lists.received.size() == 1; }));

    await(repository.delete_(QStringLiteral("c1")));
    // Looked at before more events are run, because the refresh that follows the delete reads the
    // list again and would then be the last request.
    const auto request = service.requests().last();
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.queryValue("id"), "eq.c1");
    EXPECT_EQ(request.queryValue("user_id"), "eq.u1");
    ASSERT_TRUE(runEventsUntil([&]() { return lists.received.size() == 2; }));
    EXPECT_TRUE(lists.received.last().isEmpty());

    // The filter on u1 matches no row here, and the call still ends without an exception. The one
    // row left is c2, as c1 is already gone.
    await(repository.delete_(QStringLiteral("c2")));
    EXPECT_EQ(service.rows(QStringLiteral("assistant_chats")).size(), 1) << "another user's chat stays";
}

TEST_F(HostedChatsTest, WithoutASignedInUserNothingIsWrittenOrListed)
{
    putChat(QStringLiteral("c1"), QStringLiteral("u1"), march5);
    signedIn.reset();
    // The counts below then cover just the calls made without a user.
    service.clearRequests();
    EXPECT_EQ(failureOf(repository.save(chatWith(QStringLiteral("c2"), march5))),
              "No user is signed in, so the conversation cannot be saved");
    EXPECT_EQ(failureOf(repository.delete_(QStringLiteral("c1"))), "No user is signed in, so the conversation cannot be deleted");
    EXPECT_EQ(service.count("POST", "/rest/v1/assistant_chats") + service.count("DELETE", "/rest/v1/assistant_chats"), 0);

    // The watcher gets an empty list although c1 is stored, and gets it without a GET.
    Lists lists(repository.watch());
    ASSERT_TRUE(runEventsUntil([&]() { return lists.received.size() == 1; }));
    EXPECT_TRUE(lists.received.last().isEmpty());
    EXPECT_EQ(service.count("GET", "/rest/v1/assistant_chats"), 0);
}

TEST_F(HostedChatsTest, AnUnreadableRowIsAnErrorOfTheList)
{
    // The row belongs to u1, so it passes the user filter and reaches the reader, where the plain
    // string in place of a message map makes it fail.
    service.putRow(QStringLiteral("assistant_chats"),
                   Row {{"id", "c1"}, {"user_id", "u1"}, {"messages", Row::array({"not a message"})}});
    QString error;
    auto subscription = repository.watch().listen([](const QList<Chat>&) {},
                                                  [&](std::exception_ptr e) { error = errorMessageOf(e); });
    ASSERT_TRUE(runEventsUntil([&]() { return !error.isEmpty(); }));
    EXPECT_EQ(error, "assistant_chats.messages: a message is not a map");
}

TEST(LocalChatsRepository, KeepsOneEntryPerIdNewestFirstAndEmitsOnEveryChange)
{
    LocalChatsRepository repository;
    Lists lists(repository.watch());
    drainEvents();
    ASSERT_EQ(lists.received.size(), 1);
    EXPECT_TRUE(lists.received.last().isEmpty()) << "the current list comes at once";

    await(repository.save(chatWith(QStringLiteral("a"), march5)));
    await(repository.save(chatWith(QStringLiteral("b"), march5.addSecs(60))));
    // The second save of "a" replaces the first and, at 14:09 against 14:08 for "b", puts it in
    // front. Three saves and the starting list make the four lists expected.
    await(repository.save(chatWith(QStringLiteral("a"), march5.addSecs(120), QStringLiteral("E dyta"))));
    drainEvents();
    ASSERT_EQ(lists.received.size(), 4);
    EXPECT_EQ(idsOf(lists.received.last()), (QStringList {"a", "b"}));
    EXPECT_EQ(lists.received.last().first().messages.first().text(), "E dyta");

    await(repository.delete_(QStringLiteral("nothing")));
    drainEvents();
    ASSERT_EQ(lists.received.size(), 5);
    EXPECT_EQ(lists.received.last(), lists.received[3]) << "deleting an unknown id emits the unchanged list";

    Lists later(repository.watch());
    // The delete is awaited before the new watcher's lists are drained, yet it must receive both:
    // the one with "a" and "b", then the one without "a".
    await(repository.delete_(QStringLiteral("a")));
    drainEvents();
    ASSERT_EQ(later.received.size(), 2);
    EXPECT_EQ(idsOf(later.received.first()), (QStringList {"a", "b"})) << "a new watcher starts from the current list";
    EXPECT_EQ(idsOf(later.received.last()), (QStringList {"b"}));
    repository.dispose();
}

TEST(ChatsRepositoryProvider, IsMadeAgainForAnotherUserOnly)
{
    StreamController<AppUserPtr> users;
    // The lambda holds a copy of the controller while users are added through the original, so the
    // two have to share one stream.
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                 authStateChangesProvider.overrideWith([users](Ref&) { return users.stream(); })});
    const auto arta = userWith(QStringLiteral("u1"), QStringLiteral("Arta"));
    users.add(arta);
    ASSERT_TRUE(runEventsUntil([&]() { return container.read(currentUserProvider) == arta; }));
    const auto first = container.read(chatsRepositoryProvider);
    // Gives the first store some content, so an empty list from the second one proves that they
    // are separate.
    await(first->save(chatWith(QStringLiteral("c1"), march5)));

    const auto renamed = userWith(QStringLiteral("u1"), QStringLiteral("Arta B."));
    users.add(renamed);
    // Waits for the new user object itself; reading the repository earlier would pass without the
    // change having arrived.
    ASSERT_TRUE(runEventsUntil([&]() { return container.read(currentUserProvider) == renamed; }));
    EXPECT_EQ(container.read(chatsRepositoryProvider), first) << "the same user keeps his store";

    const auto other = userWith(QStringLiteral("u2"), QStringLiteral("Besa"));
    users.add(other);
    ASSERT_TRUE(runEventsUntil([&]() { return container.read(currentUserProvider) == other; }));
    const auto second = container.read(chatsRepositoryProvider);
    EXPECT_NE(second, first);
    Lists lists(second->watch());
    drainEvents();
    ASSERT_EQ(lists.received.size(), 1);
    EXPECT_TRUE(lists.received.last().isEmpty()) << "another user never sees the first one's chats";
}
