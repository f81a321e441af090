#pragma once
// Stand-ins for the assistant's tests: a scripted model, a chat store that counts and fails saves,
// a mail service that counts, and the small values they are fed with.
#include "features/assistant/data/assistant_repository.h"
#include "features/assistant/data/chats_repository.h"
#include "features/auth/domain/app_user.h"
#include "features/companies/domain/company.h"
#include "features/invoices/data/invoice_mail.h"
#include "support/test_support.h"

#include <coroutine>
#include <functional>

namespace merivane::testing {

// Holds whoever awaits it until released. GCC 12 awaits a copy of a named awaiter, so the copies
// share what they hold.
class Gate {
public:
    bool await_ready() const noexcept { return state_->open; }
    void await_suspend(std::coroutine_handle<> waiting) { state_->waiting = waiting; }
    void await_resume() const noexcept {}
    void release()
    {
        state_->open = true;
        if (auto waiting = std::exchange(state_->waiting, nullptr))
            waiting.resume();
    }

private:
    struct State {
        bool open = false;
        std::coroutine_handle<> waiting;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The model: answers each call with the next scripted reply (the last one again when the script
// runs out) or throws the scripted error; records every call.
class ScriptedModel : public AssistantRepository {
public:
    using Step = std::function<AssistantReply()>;
    QList<Step> script;
    QList<QList<ChatMessage>> calls;
    QStringList clients;
    Gate* gate = nullptr;

    QCoro::Task<AssistantReply> send(QList<ChatMessage> messages, QString selectedClient) override
    {
        calls << messages;
        clients << selectedClient;
        const Step step = script.value(calls.size() - 1, script.isEmpty() ? Step() : script.last());
        if (gate)
            co_await *gate;
        if (!step)
            co_return AssistantReply {};
        co_return step();
    }
};

inline AssistantReply textReply(const QString& text, std::optional<qint64> used = {}, std::optional<qint64> limit = {})
{
    AssistantReply reply;
    reply.parts = {TextPart {text}};
    reply.used = used;
    reply.limit = limit;
    return reply;
}

inline AssistantReply toolReply(QList<ToolCallPart> calls)
{
    AssistantReply reply;
    for (const ToolCallPart& call : calls)
        reply.parts << call;
    reply.stopReason = QStringLiteral("tool_use");
    return reply;
}

// The demo store, counting saves and failing as many of the next ones as asked.
class RecordingChats : public ChatsRepository {
public:
    LocalChatsRepository inner;
    int saves = 0;
    int failNextSaves = 0;

    Stream<QList<Chat>> watch() override { return inner.watch(); }
    QCoro::Task<> save(Chat chat) override
    {
        ++saves;
        if (failNextSaves > 0) {
            --failNextSaves;
            fail(QStringLiteral("The connection was lost"));
        }
        auto saving = inner.save(chat);
        co_await saving;
    }
    QCoro::Task<> delete_(QString id) override { return inner.delete_(id); }
    void dispose() override { inner.dispose(); }

    QList<Chat> stored() { return await(firstValueOf(inner.watch())); }
};

// A mail service that must not be reached in these tests.
class RecordingMail : public InvoiceMail {
public:
    int sent = 0;
    QCoro::Task<> send(QString, QString, QString, QByteArray, QString, QString) override
    {
        ++sent;
        co_return;
    }
};

inline Company companyWith(const QString& id, const QString& name)
{
    Company company;
    company.id = id;
    company.firmId = QStringLiteral("firm-1");
    company.name = name;
    company.nui = QStringLiteral("810000001");
    company.isVatRegistered = true;
    return company;
}

inline AppUserPtr accountant()
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.name = QStringLiteral("Arta");
    user.teamId = QStringLiteral("firm-1");
    return std::make_shared<const AppUser>(user);
}

inline ToolCallPart call(const QString& id, const QString& name, Row input = Row::object())
{
    return ToolCallPart {id, name, std::move(input)};
}

} // namespace merivane::testing
