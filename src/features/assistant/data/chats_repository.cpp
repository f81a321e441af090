/*
 * Keeps the assistant's chats in a hosted table or, on the demo backend, in a hash in memory, and
 * offers both as a live list. Hosted writes signal a refresh stream that is handed to the live
 * query as its reason to read again; demo writes send the whole sorted list to the watchers. The
 * hosted store asks for the signed-in user's id at the time of each operation. The providers at
 * the end choose the store, replace it when the owner or backend changes and close its stream on
 * disposal.
 */
#include "features/assistant/data/chats_repository.h"

#include "core/config/backend.h"
#include "core/supabase/auth_client.h"
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "features/auth/data/auth_providers.h"

#include <algorithm>

namespace merivane {

namespace {

const QString chatsTable = QStringLiteral("assistant_chats");

// Who the chats belong to: the signed-in user and his office. The store is made again only when
// these change, not on every new user value (a renamed user keeps the demo's chats of the run).
struct ChatsOwner {
    QString userId;
    QString firmId;
    bool operator==(const ChatsOwner&) const = default;
};

// Reduces the user to the two ids that matter, which can be compared with ==. A user without a
// team gets an empty firmId; no user at all gives none.
const Provider<std::optional<ChatsOwner>> chatsOwnerProvider =
    Provider<std::optional<ChatsOwner>>("chatsOwnerProvider", [](Ref& ref) -> std::optional<ChatsOwner> {
        const AppUserPtr user = ref.watch(currentUserProvider);
        if (!user)
            return std::nullopt;
        return ChatsOwner {user->id, user->teamId.value_or(QString())};
    });

QList<Chat> newestFirst(QList<Chat> chats)
{
    // Works on the by-value copy. The sort is stable, so chats with equal times stay in the order
    // they came in.
    std::stable_sort(chats.begin(), chats.end(), [](const Chat& a, const Chat& b) { return a.updatedAt > b.updatedAt; });
    return chats;
}

} // namespace

SupabaseChatsRepository::SupabaseChatsRepository(std::shared_ptr<SupabaseClient> client, QString firmId,
                                                 AuthUserIdSource authUserId, std::shared_ptr<const Clock> clock,
                                                 StreamController<Void> refresh)
    : client_(std::move(client))
    , firmId_(std::move(firmId))
    , authUserId_(std::move(authUserId))
    , clock_(std::move(clock))
    , refresh_(std::move(refresh))
{
}

// The first list and later ones come from the same fetch, which reads the user id anew each time
// instead of keeping the one from when watching began.
Stream<QList<Chat>> SupabaseChatsRepository::watch()
{
    auto client = client_;
    auto authUserId = authUserId_;
    auto clock = clock_;
    auto fetch = [client, authUserId, clock]() -> QCoro::Task<QList<Chat>> {
        // Without a signed-in user there is nobody whose chats could be listed.
        const std::optional<QString> userId = authUserId();
        if (!userId)
            co_return QList<Chat> {};
        TableQuery query = client->from(chatsTable);
        query.select(QStringLiteral("id, title, messages, updated_at"))
            .eq(QStringLiteral("user_id"), jsonOf(*userId))
            .order(QStringLiteral("updated_at"), OrderOptions {.ascending = false, .nullsFirst = false})
            .limit(listLimit);
        const QList<Row> rows = co_await query.fetch();
        // Taken once for each fetch, so all rows without a readable time get the same fallback.
        const QDateTime now = clock->now();
        QList<Chat> chats;
        chats.reserve(rows.size());
        for (const Row& row : rows)
            chats.append(Chat::fromJson(row, now));
        co_return chats;
    };
    WatchQueryOptions options;
    options.refresh = refresh_.stream();
    // Unlike the id in fetch, this filter is fixed when watch() is called. A change of owner is
    // covered by chatsRepositoryProvider, which builds a new repository.
    if (const std::optional<QString> userId = authUserId_()) {
        options.filterColumn = QStringLiteral("user_id");
        options.filterValue = jsonOf(*userId);
    }
    return watchQuery<QList<Chat>>(client_, fetch, {chatsTable}, std::move(options));
}

ChatsSignedOutError::ChatsSignedOutError(Action action)
    : AppException(action == Action::save ? QStringLiteral("No user is signed in, so the conversation cannot be saved")
                                          : QStringLiteral("No user is signed in, so the conversation cannot be deleted"))
    , action_(action)
{
}

// An empty id counts as signed out too. Callers ask before they send anything, so a failure here
// leaves the table untouched.
QString SupabaseChatsRepository::requireUserId(ChatsSignedOutError::Action action) const
{
    const std::optional<QString> userId = authUserId_();
    if (!userId || userId->isEmpty())
        throw ChatsSignedOutError(action);
    return *userId;
}

QCoro::Task<> SupabaseChatsRepository::save(Chat chat)
{
    // Copies are taken before the co_await so that nothing after it reads a member; the repository
    // may have been replaced by then.
    auto client = client_;
    auto refresh = refresh_;
    // The user and office come from this repository and the time from its clock. The chat's own
    // updatedAt is not written.
    Row row {{"id", chat.id.toStdString()},
             {"firm_id", firmId_.toStdString()},
             {"user_id", requireUserId(ChatsSignedOutError::Action::save).toStdString()},
             {"title", chat.title.toStdString()},
             {"messages", messagesToJson(chat.messages)},
             {"updated_at", chatTimeText(clock_->now()).toStdString()}};
    co_await client->from(chatsTable).upsert(row);
    // dispose() can close the stream while the request is under way, and then nobody is left to be
    // told.
    if (!refresh.isClosed())
        refresh.add(Void {});
}

QCoro::Task<> SupabaseChatsRepository::delete_(QString id)
{
    auto client = client_;
    auto refresh = refresh_;
    TableQuery query = client->from(chatsTable);
    // Both conditions must hold for a row to be deleted, so an id that belongs to another user's
    // chat matches nothing.
    query.eq(QStringLiteral("id"), jsonOf(id)).eq(QStringLiteral("user_id"), jsonOf(requireUserId(ChatsSignedOutError::Action::delete_)));
    co_await query.delete_();
    if (!refresh.isClosed())
        refresh.add(Void {});
}

LocalChatsRepository::LocalChatsRepository()
    : chats_(std::make_shared<QHash<QString, Chat>>())
    , changes_(StreamController<QList<Chat>>::broadcast())
{
}

QList<Chat> LocalChatsRepository::sorted() const
{
    return newestFirst(chats_->values());
}

// Each listener gets its own controller, fed from the shared broadcast. The list is read when
// listening starts, not when watch() is called, so saves made in between are included.
Stream<QList<Chat>> LocalChatsRepository::watch()
{
    auto chats = chats_;
    auto changes = changes_;
    return Stream<QList<Chat>>([chats, changes](StreamListener<QList<Chat>> listener) {
        StreamController<QList<Chat>> out;
        Subscription subscription = out.stream().listen(std::move(listener));
        // Errors and the end of the stream are passed on as well, so dispose() closing changes_
        // also ends the stream of each watcher.
        auto forwarded = std::make_shared<Subscription>(changes.stream().listen(
            [out](const QList<Chat>& list) mutable { out.add(list); },
            [out](std::exception_ptr error) mutable { out.addError(error); }, [out]() mutable { out.close(); }));
        out.setOnCancel([forwarded]() { forwarded->cancel(); });
        // Added last, once the listener and the forwarding are in place, so the listener gets the
        // current list and no later change falls into a gap.
        out.add(newestFirst(chats->values()));
        return subscription;
    });
}

QCoro::Task<> LocalChatsRepository::save(Chat chat)
{
    // Replaces a chat with the same id and keeps its updatedAt as given, where the hosted store
    // writes the clock's time. The chat's place in the list therefore depends on the caller
    // setting that time.
    chats_->insert(chat.id, chat);
    changes_.add(sorted());
    co_return;
}

QCoro::Task<> LocalChatsRepository::delete_(QString id)
{
    chats_->remove(id);
    changes_.add(sorted());
    co_return;
}

const Provider<std::shared_ptr<ChatsRepository>> chatsRepositoryProvider =
    Provider<std::shared_ptr<ChatsRepository>>("chatsRepositoryProvider", [](Ref& ref) {
        // Watched before the backend is chosen, so a change of owner also gives the demo a new,
        // empty store.
        const std::optional<ChatsOwner> owner = ref.watch(chatsOwnerProvider);
        std::shared_ptr<ChatsRepository> repository;
        if (isHosted(ref.watch(backendProvider))) {
            const std::shared_ptr<AuthClient> auth = ref.watch(authClientProvider);
            // The weak pointer keeps the repository from prolonging the auth client's life. Once
            // the client is gone, the source answers as if nobody were signed in.
            std::weak_ptr<AuthClient> weakAuth = auth;
            AuthUserIdSource authUserId = [weakAuth]() -> std::optional<QString> {
                const auto client = weakAuth.lock();
                if (!client || !client->currentSession())
                    return std::nullopt;
                return client->currentSession()->user.id;
            };
            const QString firmId = owner ? owner->firmId : QString();
            // The clock is read, not watched, so a new clock alone does not rebuild the store.
            repository = std::make_shared<SupabaseChatsRepository>(ref.watch(supabaseClientProvider), firmId,
                                                                   std::move(authUserId), ref.read(clockProvider));
        } else {
            repository = std::make_shared<LocalChatsRepository>();
        }
        // Closes the store's stream when the provider is rebuilt or disposed.
        ref.onDispose([repository]() { repository->dispose(); });
        return repository;
    }).keepAlive();

// Watches the repository provider, so a replaced store is followed by a subscription to the new
// one's list.
const StreamProvider<QList<Chat>> chatsProvider = StreamProvider<QList<Chat>>(
    "chatsProvider", [](Ref& ref) { return ref.watch(chatsRepositoryProvider)->watch(); });

} // namespace merivane
