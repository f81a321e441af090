#include "features/assistant/domain/chat.h"

namespace merivane {

namespace {

const QString table = QStringLiteral("assistant_chats");

// Names the table and column in each error, whichever nested message or part caused it.
[[noreturn]] void failMessages(const QString& problem)
{
    throw CodecError(table, QStringLiteral("messages"), problem);
}

// The value under `key` of a map, or null when the map lacks it.
const Row& member(const Row& map, const char* key)
{
    // The static null makes a returned reference valid for a missing key. Otherwise the reference
    // points into map, and callers must have checked that map is an object.
    static const Row null;
    const auto it = map.find(key);
    return it == map.end() ? null : *it;
}

// Callers test is_string() first, since get_ref throws on another type.
QString textOf(const Row& value)
{
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// A key that must hold text (the ids a tool part is matched by).
QString requiredTextOf(const Row& part, const char* type, const char* key)
{
    const Row& value = member(part, key);
    if (!value.is_string())
        failMessages(QStringLiteral("%1 part without a text \"%2\"").arg(QLatin1String(type), QLatin1String(key)));
    return textOf(value);
}

// A text key that may be missing (read as empty).
QString optionalTextOf(const Row& part, const char* key)
{
    const Row& value = member(part, key);
    if (value.is_null())
        return {};
    if (!value.is_string())
        failMessages(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
    return textOf(value);
}

// A map key that may be missing (read as an empty map).
Row optionalMapOf(const Row& part, const char* key)
{
    const Row& value = member(part, key);
    if (value.is_null())
        return Row::object();
    if (!value.is_object())
        failMessages(QStringLiteral("\"%1\" is not a map").arg(QLatin1String(key)));
    return value;
}

Row jsonText(const QString& text)
{
    return Row(text.toStdString());
}

// The plain form of a scalar: text as it is, numbers in decimal (an integer without decimals),
// booleans and null by name.
void appendScalar(std::string& out, const Row& value)
{
    if (value.is_string())
        out += value.get_ref<const std::string&>();
    else
        out += value.dump();
}

// Writes an indented outline, two spaces per level, for the model to read. {"items": [{"name":
// "A"}]} gives the line "items: ", then "-" indented by two, then "name: A" indented by four. An
// empty map or list adds no lines of its own.
void encodeInto(std::string& out, const Row& value, int depth)
{
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            out += indent;
            out += key;
            out += ": ";
            if (item.is_object() || item.is_array()) {
                out += '\n';
                encodeInto(out, item, depth + 1);
            } else {
                appendScalar(out, item);
                out += '\n';
            }
        }
    } else if (value.is_array()) {
        for (const Row& item : value) {
            out += indent;
            out += "-\n";
            encodeInto(out, item, depth + 1);
        }
    } else {
        out += indent;
        appendScalar(out, value);
        out += '\n';
    }
}

// The stored form. Its keys must match those chatPartFromJson reads, or saved chats lose content
// or fail to load.
struct PartToJson {
    Row operator()(const TextPart& p) const { return Row {{"type", "text"}, {"text", jsonText(p.text)}}; }
    Row operator()(const ToolCallPart& p) const
    {
        return Row {{"type", "tool_use"}, {"id", jsonText(p.id)}, {"name", jsonText(p.name)}, {"input", p.input}};
    }
    Row operator()(const ToolResultPart& p) const
    {
        return Row {{"type", "tool_result"},
                    {"tool_use_id", jsonText(p.toolUseId)},
                    {"name", jsonText(p.name)},
                    {"result", p.result},
                    {"is_error", p.isError}};
    }
};

// Differs from the stored form only for tool results: the name is left out and the result map is
// sent as outline text under "content".
struct PartToApi {
    Row operator()(const TextPart& p) const { return PartToJson {}(p); }
    Row operator()(const ToolCallPart& p) const { return PartToJson {}(p); }
    Row operator()(const ToolResultPart& p) const
    {
        return Row {{"type", "tool_result"},
                    {"tool_use_id", jsonText(p.toolUseId)},
                    {"content", encodeResult(p.result).toStdString()},
                    {"is_error", p.isError}};
    }
};

} // namespace

QString toName(ChatRole role)
{
    return role == ChatRole::assistant ? QStringLiteral("assistant") : QStringLiteral("user");
}

// Any name other than "assistant" is read as the user, so an unknown role does not fail.
ChatRole chatRoleFromName(const QString& name)
{
    return name == u"assistant" ? ChatRole::assistant : ChatRole::user;
}

Row toJson(const ChatPart& part)
{
    return std::visit(PartToJson {}, part);
}

// A tool part without its ids is an error, because a call and its result could no longer be
// matched. A part of unknown or missing type becomes a text part, empty if it has no "text".
ChatPart chatPartFromJson(const Row& json)
{
    if (!json.is_object())
        failMessages(QStringLiteral("a part is not a map"));
    const Row& type = member(json, "type");
    if (type == "tool_use")
        return ToolCallPart {requiredTextOf(json, "tool_use", "id"), requiredTextOf(json, "tool_use", "name"),
                             optionalMapOf(json, "input")};
    if (type == "tool_result") {
        // Only a boolean true marks an error; a missing key or another type reads as false.
        const Row& isError = member(json, "is_error");
        return ToolResultPart {requiredTextOf(json, "tool_result", "tool_use_id"), optionalTextOf(json, "name"),
                               optionalMapOf(json, "result"), isError.is_boolean() && isError.get<bool>()};
    }
    return TextPart {optionalTextOf(json, "text")};
}

QString encodeResult(const Row& result)
{
    std::string out;
    encodeInto(out, result, 0);
    return QString::fromStdString(out);
}

// Joins the text parts with line breaks and ignores tool parts, so a message that holds only tool
// calls gives an empty text.
QString ChatMessage::text() const
{
    QStringList texts;
    for (const ChatPart& part : parts) {
        if (const auto* text = std::get_if<TextPart>(&part))
            texts << text->text;
    }
    return texts.join(u'\n').trimmed();
}

// Keeps the order of the parts, which notRunResults carries over into its answers.
QList<ToolCallPart> ChatMessage::toolCalls() const
{
    QList<ToolCallPart> calls;
    for (const ChatPart& part : parts) {
        if (const auto* call = std::get_if<ToolCallPart>(&part))
            calls << *call;
    }
    return calls;
}

QString chatTitleOf(const QString& text)
{
    constexpr int titleLength = 44;
    if (text.size() <= titleLength)
        return text;
    // Never cut a character written as two UTF-16 units in half (an emoji, say).
    const int cut = text.at(titleLength - 1).isHighSurrogate() ? titleLength - 1 : titleLength;
    return text.left(cut) + QChar(0x2026);
}

// Answers tool calls that are still open at the end of a conversation, so that each one has a
// result under its id. If the last message calls "a" and "b", the returned message holds two error
// results for "a" and "b". When a user message comes last, or the last one has no calls, there is
// nothing to answer and the result is none.
std::optional<ChatMessage> notRunResults(const QList<ChatMessage>& messages)
{
    if (messages.isEmpty() || messages.last().role != ChatRole::assistant)
        return std::nullopt;
    const QList<ToolCallPart> calls = messages.last().toolCalls();
    if (calls.isEmpty())
        return std::nullopt;
    ChatMessage answer;
    for (const ToolCallPart& call : calls)
        answer.parts.append(ToolResultPart {call.id, call.name, Row {{"error", "not run"}}, true});
    return answer;
}

QList<ToolResultPart> ChatMessage::toolResults() const
{
    QList<ToolResultPart> results;
    for (const ChatPart& part : parts) {
        if (const auto* result = std::get_if<ToolResultPart>(&part))
            results << *result;
    }
    return results;
}

Row ChatMessage::toJson() const
{
    Row partsJson = Row::array();
    for (const ChatPart& part : parts)
        partsJson.push_back(merivane::toJson(part));
    Row json {{"role", toName(role).toStdString()}, {"parts", std::move(partsJson)}};
    // The key is left out when there is no raw list, which fromJson reads back as none.
    if (raw)
        json["raw"] = *raw;
    return json;
}

ChatMessage ChatMessage::fromJson(const Row& json)
{
    if (!json.is_object())
        failMessages(QStringLiteral("a message is not a map"));
    ChatMessage message;
    const Row& role = member(json, "role");
    message.role = role == "assistant" ? ChatRole::assistant : ChatRole::user;
    const Row& parts = member(json, "parts");
    // Missing parts mean an empty message, but parts of another type are an error.
    if (!parts.is_null() && !parts.is_array())
        failMessages(QStringLiteral("\"parts\" is not a list"));
    if (parts.is_array()) {
        message.parts.reserve(static_cast<qsizetype>(parts.size()));
        for (const Row& part : parts)
            message.parts.append(chatPartFromJson(part));
    }
    const Row& raw = member(json, "raw");
    // A raw value that is no list is ignored, since toApi can fall back on the parts.
    if (raw.is_array())
        message.raw = raw;
    return message;
}

// Raw blocks go back exactly as they were received and the parts are then not consulted. Changing
// only the parts of a message that has raw therefore has no effect on what the model sees.
Row ChatMessage::toApi() const
{
    Row content;
    if (raw) {
        content = *raw;
    } else {
        content = Row::array();
        for (const ChatPart& part : parts)
            content.push_back(std::visit(PartToApi {}, part));
    }
    return Row {{"role", toName(role).toStdString()}, {"content", std::move(content)}};
}

// Leaves this chat unchanged and keeps its id and title, so saving the copy replaces the stored
// chat.
Chat Chat::copyWith(QList<ChatMessage> newMessages, const QDateTime& now) const
{
    Chat changed = *this;
    changed.messages = std::move(newMessages);
    changed.updatedAt = now;
    return changed;
}

Row messagesToJson(const QList<ChatMessage>& messages)
{
    Row list = Row::array();
    for (const ChatMessage& message : messages)
        list.push_back(message.toJson());
    return list;
}

// Converts to UTC first and always writes milliseconds: 10:05:07 at UTC+1 becomes
// "T09:05:07.000Z". The fixed width makes texts with four-digit years sort in order of time.
QString chatTimeText(const QDateTime& moment)
{
    const QDateTime utc = moment.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second(), t.msec());
}

Row Chat::toJson() const
{
    return Row {{"id", id.toStdString()},
                {"title", title.toStdString()},
                {"messages", messagesToJson(messages)},
                {"updated_at", chatTimeText(updatedAt).toStdString()}};
}

// Only the id is required. A null message list reads as an empty chat, while one of another type
// is an error.
Chat Chat::fromJson(const Row& json, const QDateTime& now)
{
    const RowReader reader(json, table);
    Chat chat;
    chat.id = reader.requiredText("id");
    chat.title = reader.text("title");
    const Row& messages = reader.value("messages");
    if (!messages.is_null() && !messages.is_array())
        failMessages(QStringLiteral("not a list"));
    if (messages.is_array()) {
        chat.messages.reserve(static_cast<qsizetype>(messages.size()));
        for (const Row& message : messages)
            chat.messages.append(ChatMessage::fromJson(message));
    }
    // A time that cannot be read is not worth losing the conversation over.
    std::optional<QDateTime> updatedAt;
    try {
        updatedAt = dateOf(reader.value("updated_at"));
    } catch (const CodecError&) {
        updatedAt.reset();
    }
    // Both an absent and an unreadable time fall back to the caller's now, which places such a
    // chat among the most recent.
    chat.updatedAt = updatedAt.value_or(now);
    return chat;
}

} // namespace merivane
