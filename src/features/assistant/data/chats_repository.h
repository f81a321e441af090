#pragma once
// Where the assistant's conversations are kept: the signed-in user's rows of "assistant_chats" on
// the hosted backend, or memory for the run on the demo backend.
#include "core/async/errors.h"
#include "core/async/stream.h"
#include "core/config/clock.h"
#include "core/state/async_value.h"
#include "core/state/providers.h"
#include "features/assistant/domain/chat.h"

#include <QCoro/QCoroTask>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;

// A conversation saved or deleted while nobody is signed in. The message (for the log) names the
// action; the screen tells the user in his language.
class ChatsSignedOutError : public AppException {
public:
    enum class Action { save, delete_ };
    explicit ChatsSignedOutError(Action action);
    Action action() const { return action_; }

private:
    Action action_;
};

class ChatsRepository {
public:
    virtual ~ChatsRepository() = default;
    // The stored chats, most recently changed first, live.
    virtual Stream<QList<Chat>> watch() = 0;
    // Stores the chat whole under its id (insert or replace).
    virtual QCoro::Task<> save(Chat chat) = 0;
    virtual QCoro::Task<> delete_(QString id) = 0;
    virtual void dispose() = 0;
};

// The id of the user signed in to the hosted client right now, or none.
using AuthUserIdSource = std::function<std::optional<QString>()>;

// The table "assistant_chats", always narrowed to the signed-in user's rows: the list reads only
// his, a save writes his id whatever the chat holds, and a delete matches his id besides the chat's.
// The service's row rules are the real guard; these keep the application from even asking.
class SupabaseChatsRepository : public ChatsRepository {
public:
    static constexpr int listLimit = 50;

    SupabaseChatsRepository(std::shared_ptr<SupabaseClient> client, QString firmId, AuthUserIdSource authUserId,
                            std::shared_ptr<const Clock> clock,
                            StreamController<Void> refresh = StreamController<Void>::broadcast());
    Stream<QList<Chat>> watch() override;
    // Writes the clock's time as the time of last change. Fails when nobody is signed in.
    QCoro::Task<> save(Chat chat) override;
    QCoro::Task<> delete_(QString id) override;
    void dispose() override { refresh_.close(); }

private:
    QString requireUserId(ChatsSignedOutError::Action action) const;

    std::shared_ptr<SupabaseClient> client_;
    QString firmId_;
    AuthUserIdSource authUserId_;
    std::shared_ptr<const Clock> clock_;
    StreamController<Void> refresh_;
};

// The demo store: the chats of this run, in memory.
class LocalChatsRepository : public ChatsRepository {
public:
    LocalChatsRepository();
    // The current list at once, then the list after every save and delete (also one that changed
    // nothing).
    Stream<QList<Chat>> watch() override;
    QCoro::Task<> save(Chat chat) override;
    QCoro::Task<> delete_(QString id) override;
    void dispose() override { changes_.close(); }

private:
    QList<Chat> sorted() const;

    std::shared_ptr<QHash<QString, Chat>> chats_;
    StreamController<QList<Chat>> changes_;
};

// The store of the build's backend for the signed-in user; made again when the user or the backend
// changes.
extern const Provider<std::shared_ptr<ChatsRepository>> chatsRepositoryProvider;
// The signed-in user's chats, live.
extern const StreamProvider<QList<Chat>> chatsProvider;

} // namespace merivane
