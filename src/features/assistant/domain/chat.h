#pragma once
// A conversation with the assistant: its messages, their parts (texts, the model's tool calls and
// the application's tool results), the JSON form they are stored in, and the form in which each
// message is sent to the model.
#include "core/data/row.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QString>

#include <optional>
#include <variant>

namespace merivane {

// Stored and sent by name; anything but "assistant" reads as `user`.
enum class ChatRole { user, assistant };

QString toName(ChatRole role);
ChatRole chatRoleFromName(const QString& name);

struct TextPart {
    QString text;
    bool operator==(const TextPart&) const = default;
};

// A tool the model asked the application to run; `id` is the model's own.
struct ToolCallPart {
    QString id;
    QString name;
    Row input = Row::object();
    bool operator==(const ToolCallPart&) const = default;
};

// What the application answered to one tool call. The tool's name is kept with the chat but not
// sent to the model, which knows its calls by id.
struct ToolResultPart {
    QString toolUseId;
    QString name;
    Row result = Row::object();
    bool isError = false;
    bool operator==(const ToolResultPart&) const = default;
};

using ChatPart = std::variant<TextPart, ToolCallPart, ToolResultPart>;

// The stored form of a part ({"type": "text" | "tool_use" | "tool_result", ...}).
Row toJson(const ChatPart& part);
// Reads a stored part; a part of an unknown or missing type is a text part. Throws CodecError for a
// part that is not a map and for a tool part without its text ids.
ChatPart chatPartFromJson(const Row& json);

// The text a tool result is sent to the model as: one line per scalar, nested maps and lists
// indented by two blanks per level ({"n": 2, "items": [{"a": 1}]} gives
// "n: 2\nitems: \n  -\n    a: 1\n").
QString encodeResult(const Row& result);

struct ChatMessage {
    ChatRole role = ChatRole::user;
    QList<ChatPart> parts;
    // The model's content blocks exactly as its answer carried them (a JSON list); none on the
    // application's own messages.
    std::optional<Row> raw;

    // The texts of the text parts joined by line ends, trimmed.
    QString text() const;
    QList<ToolResultPart> toolResults() const;
    QList<ToolCallPart> toolCalls() const;

    // {"role", "parts"[, "raw"]}: "raw" only when the message has raw blocks.
    Row toJson() const;
    // Lenient: see chat.cpp. Throws CodecError for a message that is not a map or a malformed part.
    static ChatMessage fromJson(const Row& json);
    // {"role", "content"}: the raw blocks unchanged when there are any, else one block per part.
    Row toApi() const;

    bool operator==(const ChatMessage&) const = default;
};

struct Chat {
    QString id;
    QString title;
    QList<ChatMessage> messages; // oldest first
    QDateTime updatedAt;

    // The same chat with another message list, changed at `now` (the clock's time).
    Chat copyWith(QList<ChatMessage> newMessages, const QDateTime& now) const;

    // {"id", "title", "messages", "updated_at"}; the time as UTC ISO-8601 with "Z".
    Row toJson() const;
    // Lenient: a missing title is empty, missing messages none, and a missing or unreadable time is
    // `now`. Throws CodecError for an id that is not text and for a malformed message.
    static Chat fromJson(const Row& json, const QDateTime& now);

    bool operator==(const Chat&) const = default;
};

// A new chat's title: the first message when it has at most 44 characters, else its first 44
// followed by "…".
QString chatTitleOf(const QString& text);

// When the conversation ends with tool calls that no result answers (a save failed in between,
// or the program stopped there), the user message that answers each of them {"error": "not run"};
// none otherwise. The model's service refuses a conversation with unanswered calls.
std::optional<ChatMessage> notRunResults(const QList<ChatMessage>& messages);

// The list form of messages stored in a chat row's "messages" column.
Row messagesToJson(const QList<ChatMessage>& messages);
// The moment a chat was changed, as stored: UTC ISO-8601 with milliseconds and "Z", whatever the
// local zone (a timestamp column reads a time without a zone as UTC).
QString chatTimeText(const QDateTime& moment);

} // namespace merivane
