#pragma once
// One turn of the AI model: the whole conversation goes to the backend's server function
// "assistant", which holds the model key and the tool definitions and answers with the model's
// content blocks. The application never talks to the model itself. The demo answers with a fixed
// text instead.
#include "core/async/errors.h"
#include "core/state/providers.h"
#include "features/assistant/domain/chat.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;
struct FunctionResponse;

// The model's answer of one call.
struct AssistantReply {
    QList<ChatPart> parts;  // text and tool-call parts, in the order of the blocks
    std::optional<Row> raw; // the answer's "content" list as received; none when it was no list
    QString stopReason = QStringLiteral("end_turn"); // "tool_use": the model waits for tool results
    // The user's messages of this month and his monthly allowance, when the server sent them.
    std::optional<qint64> used;
    std::optional<qint64> limit;
};

// A call that the server refused or could not serve.
class AssistantException : public AppException {
public:
    AssistantException(const QString& error, bool isQuota, std::optional<qint64> used, std::optional<qint64> limit);
    // The server's error text, else "HTTP <status>".
    const QString& error() const { return error_; }
    // The monthly message allowance is used up.
    bool isQuota() const { return isQuota_; }
    std::optional<qint64> used() const { return used_; }
    std::optional<qint64> limit() const { return limit_; }

private:
    QString error_;
    bool isQuota_;
    std::optional<qint64> used_;
    std::optional<qint64> limit_;
};

class AssistantRepository {
public:
    virtual ~AssistantRepository() = default;
    // Sends every message, oldest first, with the name of the client company the user works on (or
    // the empty text). Fails with AssistantException, or with the transport's own error.
    virtual QCoro::Task<AssistantReply> send(QList<ChatMessage> messages, QString selectedClient) = 0;
};

// The reply of the server function, or AssistantException for a refusal; a "tool_use" block
// without text "id" and "name" is a CodecError.
AssistantReply assistantReplyOf(const FunctionResponse& response);

class SupabaseAssistantRepository : public AssistantRepository {
public:
    explicit SupabaseAssistantRepository(std::shared_ptr<SupabaseClient> client);
    QCoro::Task<AssistantReply> send(QList<ChatMessage> messages, QString selectedClient) override;

private:
    std::shared_ptr<SupabaseClient> client_;
};

// The demo: a fixed Albanian text after a short pause, never a tool call.
class LocalAssistantRepository : public AssistantRepository {
public:
    static constexpr int replyDelayMs = 300;
    static QString demoText();
    QCoro::Task<AssistantReply> send(QList<ChatMessage> messages, QString selectedClient) override;
};

extern const Provider<std::shared_ptr<AssistantRepository>> assistantRepositoryProvider;

} // namespace merivane
