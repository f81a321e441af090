/*
 * Sends a conversation to the server function "assistant" and turns its JSON answer into an
 * AssistantReply, or gives a fixed text on the demo backend. The hosted path builds the request
 * from ChatMessage::toApi, awaits the function and hands the response to assistantReplyOf, which
 * throws for a refusal before it reads any content. Content blocks become typed parts, while the
 * untouched list is kept beside them as raw. The provider at the end picks the implementation from
 * the configured backend.
 */
#include "features/assistant/data/assistant_repository.h"

#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"

#include <QTimer>

#include <QCoro/QCoroTimer>

#include <cmath>
#include <limits>

namespace merivane {

namespace {

// Tolerates a map that is no object, so callers can look up keys in whatever the server sent and
// only test the type of the result.
const Row& member(const Row& map, const char* key)
{
    // The static null lets a missing key be returned by reference too. A found value refers into
    // map, so it must not outlive it.
    static const Row null;
    if (!map.is_object())
        return null;
    const auto it = map.find(key);
    return it == map.end() ? null : *it;
}

// A count the server sent, cut to a whole number; none when it is no number.
std::optional<qint64> countOf(const Row& value)
{
    // A count past the signed range is no count the service keeps: read as none, not wrapped round.
    if (value.is_number_unsigned())
        return value.get<quint64>() <= quint64(std::numeric_limits<qint64>::max()) ? std::optional<qint64>(value.get<qint64>()) : std::nullopt;
    // This test is also true for unsigned numbers, so the range check above has to come first.
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // NaN and infinities give none, and the bound lies below the signed 64-bit maximum of
        // about 9.2e18, so the cast cannot overflow. 12.9 is read as 12.
        if (std::isfinite(d) && std::abs(d) < 4.6e18)
            return static_cast<qint64>(std::trunc(d));
    }
    return std::nullopt;
}

[[noreturn]] void failBlock(const char* key)
{
    throw CodecError(QStringLiteral("assistant"), QStringLiteral("content"),
                     QStringLiteral("tool_use block without a text \"%1\"").arg(QLatin1String(key)));
}

// The id is what a later tool result refers to and the name says which tool to run, so a block
// lacking either is refused. An input that is no object only becomes an empty one.
ChatPart toolCallOf(const Row& block)
{
    const Row& id = member(block, "id");
    const Row& name = member(block, "name");
    if (!id.is_string())
        failBlock("id");
    if (!name.is_string())
        failBlock("name");
    const Row& input = member(block, "input");
    return ToolCallPart {qstringOf(id.get<std::string>()), qstringOf(name.get<std::string>()),
                         input.is_object() ? input : Row::object()};
}

// Keeps the order of the blocks. Blocks of another type, or that are no objects, are skipped here
// but remain in the reply's raw list.
QList<ChatPart> partsOf(const Row& content)
{
    QList<ChatPart> parts;
    if (!content.is_array())
        return parts;
    for (const Row& block : content) {
        const Row& type = member(block, "type");
        if (type == "tool_use") {
            parts.append(toolCallOf(block));
        } else if (type == "text") {
            const Row& text = member(block, "text");
            parts.append(TextPart {text.is_string() ? qstringOf(text.get<std::string>()) : QString()});
        }
    }
    return parts;
}

} // namespace

AssistantException::AssistantException(const QString& error, bool isQuota, std::optional<qint64> used,
                                       std::optional<qint64> limit)
    : AppException(error)
    , error_(error)
    , isQuota_(isQuota)
    , used_(used)
    , limit_(limit)
{
}

// A status of 400 or more and a non-null "error" each count as a refusal on their own. Status 200
// with {"error": "quota", "used": 50, "limit": 50} therefore throws with isQuota true and both
// counts set.
AssistantReply assistantReplyOf(const FunctionResponse& response)
{
    Row data = response.json();
    // Must happen before the lookups below, which keep references into data. A body that is no
    // object then reads as one with no keys.
    if (!data.is_object())
        data = Row::object();
    const Row& error = member(data, "error");
    if (response.status >= 400 || !error.is_null()) {
        QString text;
        if (error.is_string())
            text = qstringOf(error.get<std::string>());
        else if (!error.is_null())
            text = qstringOf(error.dump());
        else
            text = QStringLiteral("HTTP %1").arg(response.status);
        throw AssistantException(text, response.status == 429 || text == u"quota", countOf(member(data, "used")),
                                 countOf(member(data, "limit")));
    }
    AssistantReply reply;
    const Row& content = member(data, "content");
    reply.parts = partsOf(content);
    // Kept whole because ChatMessage::toApi sends a message's raw list in place of its parts,
    // which brings back blocks that partsOf dropped.
    if (content.is_array())
        reply.raw = content;
    const Row& stopReason = member(data, "stop_reason");
    if (stopReason.is_string())
        reply.stopReason = qstringOf(stopReason.get<std::string>());
    reply.used = countOf(member(data, "used"));
    reply.limit = countOf(member(data, "limit"));
    return reply;
}

SupabaseAssistantRepository::SupabaseAssistantRepository(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

QCoro::Task<AssistantReply> SupabaseAssistantRepository::send(QList<ChatMessage> messages, QString selectedClient)
{
    // The local copy keeps the client alive across the co_await, even if the repository is
    // released meanwhile.
    auto client = client_;
    Row apiMessages = Row::array();
    for (const ChatMessage& message : messages)
        apiMessages.push_back(message.toApi());
    Row body {{"messages", std::move(apiMessages)}, {"selected_client", selectedClient.toStdString()}};
    const FunctionResponse response = co_await client->invokeFunction(QStringLiteral("assistant"), std::move(body));
    co_return assistantReplyOf(response);
}

QString LocalAssistantRepository::demoText()
{
    return QStringLiteral("Kontabilisti punon në versionin online, me llogarinë e zyrës. Këtu është demonstrimi pa model.");
}

QCoro::Task<AssistantReply> LocalAssistantRepository::send(QList<ChatMessage>, QString)
{
    // The timer lives in the coroutine's frame, so the pause needs no member and calls may
    // overlap.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(replyDelayMs);
    co_await timer;
    AssistantReply reply;
    reply.parts = {TextPart {demoText()}};
    co_return reply;
}

const Provider<std::shared_ptr<AssistantRepository>> assistantRepositoryProvider =
    Provider<std::shared_ptr<AssistantRepository>>("assistantRepositoryProvider",
                                                   [](Ref& ref) -> std::shared_ptr<AssistantRepository> {
                                                       // Watching the backend makes the repository anew
                                                       // when the configuration changes.
                                                       if (isHosted(ref.watch(backendProvider)))
                                                           return std::make_shared<SupabaseAssistantRepository>(
                                                               ref.watch(supabaseClientProvider));
                                                       return std::make_shared<LocalAssistantRepository>();
                                                   })
        .keepAlive();

} // namespace merivane
