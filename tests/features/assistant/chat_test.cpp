/*
 * Fixes the forms an assistant conversation takes: the stored row, the message sent to the model's
 * service, the indented text of a tool result, and the title. A stored row passes through
 * `Chat::fromJson` and back through `toJson`, while `toApi` builds the request from the same
 * messages and writes tool results in the form `encodeResult` produces. Reading fills in many
 * absent values but throws a `CodecError` for those with the wrong shape. The last test covers
 * tool calls left without results, which `notRunResults` answers.
 */
#include "features/assistant/domain/chat.h"

#include "support/local_zone.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Reading and copying take the present moment as an argument. A fixed value lets the tests compare
// fallback times exactly, without a clock.
const QDateTime now(QDate(2026, 3, 5), QTime(9, 30), Qt::LocalTime);

Row parse(const char* json)
{
    return Row::parse(json);
}

// Returns the error's message, or "read" when nothing was thrown. No expected error equals "read",
// so a row that is accepted by mistake fails its comparison. Exceptions of other types pass
// through and fail the test.
QString readFailure(const Row& json)
{
    try {
        Chat::fromJson(json, now);
    } catch (const CodecError& e) {
        return e.message();
    }
    return QStringLiteral("read");
}

} // namespace

// Each entry is a key, a colon, a space and the value. A nested map or list starts on the next
// line, two spaces deeper, and leaves the space after its key's colon in place. A list item is a
// dash alone on its line with the value deeper still: {"items": [{"a": 1}]} gives "items: ", then
// "  -", then "    a: 1". Text is neither quoted nor escaped, and empty containers leave only
// their key.
TEST(ChatEncoding, WritesResultsAsIndentedLines)
{
    struct Case { const char* name; const char* result; const char* text; };
    const Case cases[] = {
        {"one error", R"({"error": "unknown page"})", "error: unknown page\n"},
        {"empty map", R"({})", ""},
        {"list of maps", R"({"n": 2, "items": [{"a": 1}]})", "n: 2\nitems: \n  -\n    a: 1\n"},
        {"scalars by kind", R"({"real": 2.5, "whole": 3, "negative": -0.75, "yes": true, "no": false, "none": null})",
         "real: 2.5\nwhole: 3\nnegative: -0.75\nyes: true\nno: false\nnone: null\n"},
        {"text as written", R"({"client": "Alfa: \"Sh.p.k.\"", "empty": ""})", "client: Alfa: \"Sh.p.k.\"\nempty: \n"},
        {"nested map and list of scalars", R"({"client": {"name": "Alfa", "ids": ["1", 2]}})",
         "client: \n  name: Alfa\n  ids: \n    -\n      1\n    -\n      2\n"},
        {"empty nested values", R"({"matches": [], "totals": {}})", "matches: \ntotals: \n"},
        {"list in a list", R"({"rows": [[1, "a"]]})", "rows: \n  -\n    -\n      1\n    -\n      a\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeResult(parse(c.result)), QString::fromUtf8(c.text));
    }
    // "z" stands before "a" in the input and must stay there; sorting the keys would turn the two
    // lines round.
    EXPECT_EQ(encodeResult(parse(R"({"z": 1, "a": 2})")), "z: 1\na: 2\n") << "entries keep their order";
}

TEST(ChatReading, ReadsStoredMessagesLeniently)
{
    // The messages go from sound to bare: a complete answer, one with an unknown role and badly
    // typed extras, one without a role whose parts have odd or missing types, and one without
    // parts. None of them may make the read fail.
    const Row stored = parse(R"({"id": "c1", "messages": [
        {"role": "assistant", "parts": [{"type": "text", "text": "Po"}, {"type": "tool_use", "id": "t1", "name": "find_client"}],
         "raw": [{"type": "text", "text": "Po"}]},
        {"role": "system", "parts": [{"type": "tool_result", "tool_use_id": "t1", "is_error": "true"}], "raw": {"type": "text"}},
        {"parts": [{"type": "image", "text": "foto"}, {"text": "pa lloj"}, {"type": "text"}]},
        {"role": "assistant"}
    ]})");
    const Chat chat = Chat::fromJson(stored, now);
    EXPECT_EQ(chat.id, "c1");
    EXPECT_EQ(chat.title, "") << "no title reads as empty";
    EXPECT_EQ(chat.updatedAt, now) << "no time reads as now";
    ASSERT_EQ(chat.messages.size(), 4);

    const ChatMessage& answer = chat.messages[0];
    EXPECT_EQ(answer.role, ChatRole::assistant);
    ASSERT_EQ(answer.parts.size(), 2);
    // `std::get` throws if the part was read as another kind, so this line checks the kind as well
    // as the content.
    EXPECT_EQ(std::get<ToolCallPart>(answer.parts[1]), (ToolCallPart {"t1", "find_client", Row::object()}))
        << "a missing input is an empty map";
    ASSERT_TRUE(answer.raw.has_value());
    // The raw blocks are kept as a value of their own beside the parts, and they hold just the
    // text here although the parts also have a call.
    EXPECT_EQ(*answer.raw, parse(R"([{"type": "text", "text": "Po"}])"));

    const ChatMessage& results = chat.messages[1];
    EXPECT_EQ(results.role, ChatRole::user) << "any role but assistant is the user";
    // The stored part has neither a name nor a result; they read as empty text and an empty map. A
    // missing call id is not forgiven in this way, because without it the result belongs to no
    // call.
    EXPECT_EQ(results.parts, (QList<ChatPart> {ToolResultPart {"t1", "", Row::object(), false}}))
        << "is_error counts only as the boolean true";
    EXPECT_FALSE(results.raw.has_value()) << "raw that is not a list is dropped";

    EXPECT_EQ(chat.messages[2].role, ChatRole::user);
    EXPECT_EQ(chat.messages[2].parts, (QList<ChatPart> {TextPart {"foto"}, TextPart {"pa lloj"}, TextPart {""}}))
        << "a part of another or no type is a text part";
    EXPECT_TRUE(chat.messages[3].parts.isEmpty());
}

// Covers three spellings of a time: with a UTC mark, without a zone, and unreadable.
TEST(ChatReading, TimesAreInstantsAndAnUnreadableTimeIsNow)
{
    // The expected local hours hold only in a known zone, so the test sets one instead of using
    // the machine's.
    const merivane::testing::LocalZone zone("Europe/Belgrade"); // UTC+1 in March
    // 13:07 UTC is 14:07 in this zone, and the two must compare as the same moment.
    EXPECT_EQ(Chat::fromJson(parse(R"({"id": "c", "updated_at": "2026-03-05T13:07:00.000Z"})"), now).updatedAt,
              QDateTime(QDate(2026, 3, 5), QTime(14, 7), Qt::LocalTime));
    EXPECT_EQ(Chat::fromJson(parse(R"({"id": "c", "updated_at": "2026-03-05T14:07:00"})"), now).updatedAt,
              QDateTime(QDate(2026, 3, 5), QTime(14, 7), Qt::LocalTime))
        << "a time written without a zone still reads as local time";
    // Text that is no date and a value that is no text both fall back to the given moment. A bad
    // time does not cost the user the chat, whereas a bad id fails the read.
    for (const char* bad : {R"({"id": "c", "updated_at": "yesterday"})", R"({"id": "c", "updated_at": 17})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Chat::fromJson(parse(bad), now).updatedAt, now);
    }
    // 14:07 in Belgrade is 13:07 UTC; written without a zone it would read back an hour off.
    EXPECT_EQ(chatTimeText(QDateTime(QDate(2026, 3, 5), QTime(14, 7), Qt::LocalTime)), "2026-03-05T13:07:00.000Z");
    // Going back an hour from midnight also changes the date: 00:00 on 5 March is written as 23:00
    // on 4 March.
    EXPECT_EQ(chatTimeText(QDateTime(QDate(2026, 3, 5), QTime(0, 0), Qt::LocalTime)), "2026-03-04T23:00:00.000Z")
        << "a local midnight is a moment too, not a bare day";
}

// Each message starts with the table and column, so the faulty value can be found from the text
// alone. The last case marks the limit of leniency: an absent "result" reads as an empty map, but
// one that is present and is a list is an error.
TEST(ChatReading, MalformedRowsFailTheirReadNamingTheFault)
{
    struct Case { const char* name; const char* row; const char* error; };
    const Case cases[] = {
        {"id not text", R"({"id": 7})", "assistant_chats.id: not a text: 7"},
        {"messages not a list", R"({"id": "c", "messages": {}})", "assistant_chats.messages: not a list"},
        {"message not a map", R"({"id": "c", "messages": ["hello"]})", "assistant_chats.messages: a message is not a map"},
        {"tool call without id", R"({"id": "c", "messages": [{"parts": [{"type": "tool_use", "name": "open_page"}]}]})",
         "assistant_chats.messages: tool_use part without a text \"id\""},
        {"tool call with a number for its name",
         R"({"id": "c", "messages": [{"parts": [{"type": "tool_use", "id": "t1", "name": 3}]}]})",
         "assistant_chats.messages: tool_use part without a text \"name\""},
        {"tool result without its call's id", R"({"id": "c", "messages": [{"parts": [{"type": "tool_result", "name": "x"}]}]})",
         "assistant_chats.messages: tool_result part without a text \"tool_use_id\""},
        {"result not a map",
         R"({"id": "c", "messages": [{"parts": [{"type": "tool_result", "tool_use_id": "t", "result": [1]}]}]})",
         "assistant_chats.messages: \"result\" is not a map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readFailure(parse(c.row)), QString::fromUtf8(c.error));
    }
}

// Compares the written form piece by piece first and then reads it back, so that a mistake made
// the same way in writing and in reading cannot cancel itself out unnoticed.
TEST(ChatWriting, StoredFormReadsBackTheSameChatKeepingKeyOrder)
{
    const merivane::testing::LocalZone zone("Europe/Belgrade");
    Chat chat;
    chat.id = QStringLiteral("c1");
    chat.title = QStringLiteral("Fatura për Alfën");
    // The 250 milliseconds check that the fraction of a second is stored; without it the time read
    // back would differ from the original.
    chat.updatedAt = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 30, 250), Qt::LocalTime);
    chat.messages = {
        ChatMessage {ChatRole::user, {TextPart {"Bëj një faturë"}}, std::nullopt},
        ChatMessage {ChatRole::assistant, {ToolCallPart {"t1", "create_invoice", parse(R"({"zeta": 1, "alfa": [2.5]})")}},
                     parse(R"([{"type": "tool_use", "id": "t1", "name": "create_invoice", "input": {"zeta": 1, "alfa": [2.5]}}])")},
        ChatMessage {ChatRole::user, {ToolResultPart {"t1", "create_invoice", parse(R"({"number": "F-7", "gross": "118,00 €"})"), true}},
                     std::nullopt},
    };
    const Row json = chat.toJson();
    EXPECT_EQ(json["updated_at"], "2026-03-05T13:07:30.250Z");
    // The first message has no raw blocks, so the key must be left out rather than written as
    // null.
    EXPECT_FALSE(json["messages"][0].contains("raw")) << "no raw key without raw blocks";
    // Compared as dumped text because key order is part of the check: "zeta" was given before
    // "alfa" and must be written first.
    EXPECT_EQ(json["messages"][1]["parts"][0].dump(),
              R"({"type":"tool_use","id":"t1","name":"create_invoice","input":{"zeta":1,"alfa":[2.5]}})");
    EXPECT_EQ(json["messages"][2]["parts"][0].dump(),
              R"({"type":"tool_result","tool_use_id":"t1","name":"create_invoice","result":{"number":"F-7","gross":"118,00 €"},"is_error":true})");
    // Goes through text and a new parse, as a stored row would. The fallback passed in is 09:30,
    // not the chat's 14:07, so equality also shows that the time was read from the row.
    EXPECT_EQ(Chat::fromJson(Row::parse(json.dump()), now), chat);
}

TEST(ChatMessages, TextAndToolResultsComeFromTheirParts)
{
    const ToolResultPart first {"t1", "find_client", Row {{"matches", Row::array()}}, false};
    const ToolResultPart second {"t2", "open_page", Row {{"error", "unknown page"}}, true};
    // Text and results alternate, with an empty text between the two results. The joined text has
    // one blank line between its two sentences, loses the spaces in front and the line break at
    // the end, and takes nothing from the tool results.
    const ChatMessage message {ChatRole::assistant, {TextPart {"  Ja klientët:"}, first, TextPart {""}, second, TextPart {"Gati.\n"}},
                               std::nullopt};
    EXPECT_EQ(message.text(), "Ja klientët:\n\nGati.");
    EXPECT_EQ(message.toolResults(), (QList<ToolResultPart> {first, second}));

    Chat chat;
    chat.id = QStringLiteral("c1");
    chat.title = QStringLiteral("Klientët");
    // Set a day back so that the new time after copying can be told from the old one.
    chat.updatedAt = now.addDays(-1);
    // Copying replaces the messages and the time together and carries the id and title over.
    const Chat changed = chat.copyWith({message}, now);
    EXPECT_EQ(changed.id, "c1");
    EXPECT_EQ(changed.title, "Klientët");
    EXPECT_EQ(changed.messages, (QList<ChatMessage> {message}));
    EXPECT_EQ(changed.updatedAt, now);
}

TEST(ChatMessages, ToApiSendsRawBlocksUnchangedAndBuildsTheRestFromParts)
{
    const Row raw = parse(R"([{"type": "text", "text": "Po e kërkoj"}, {"type": "tool_use", "id": "t1", "name": "find_client", "input": {"query": "Alfa"}}])");
    // The part's text differs from the raw blocks on purpose, so the output shows which was used.
    // When raw blocks exist, they are sent as they are and the parts are ignored.
    const ChatMessage answer {ChatRole::assistant, {TextPart {"different text"}}, raw};
    EXPECT_EQ(answer.toApi(), (Row {{"role", "assistant"}, {"content", raw}}));

    const ChatMessage results {ChatRole::user,
                               {ToolResultPart {"t1", "find_client", parse(R"({"n": 2, "items": [{"a": 1}]})"), false},
                                ToolResultPart {"t2", "open_page", parse(R"({"error": "unknown page"})"), true}},
                               std::nullopt};
    // The map becomes indented text under "content", and the tool's name, which the stored form
    // keeps, is not sent. The error flag is written even when it is false.
    EXPECT_EQ(results.toApi().dump(),
              R"({"role":"user","content":[)"
              R"({"type":"tool_result","tool_use_id":"t1","content":"n: 2\nitems: \n  -\n    a: 1\n","is_error":false},)"
              R"({"type":"tool_result","tool_use_id":"t2","content":"error: unknown page\n","is_error":true}]})");

    const ChatMessage built {ChatRole::assistant, {TextPart {"Po"}, ToolCallPart {"t3", "open_page", parse(R"({"page": "vat"})")}},
                             std::nullopt};
    // Without raw blocks each part becomes one block, in order, and a call's input stays a map
    // instead of being turned into text.
    EXPECT_EQ(built.toApi().dump(),
              R"({"role":"assistant","content":[{"type":"text","text":"Po"},)"
              R"({"type":"tool_use","id":"t3","name":"open_page","input":{"page":"vat"}}]})");
}

// The limit counts UTF-16 units and leaves out the ellipsis, so a cut title can be 45 units long.
TEST(ChatTitles, AreTheFirstMessageCutAfter44Characters)
{
    const QString exact(44, u'a');
    struct Case {
        const char* name;
        QString text;
        QString title;
    };
    // In the emoji case 43 letters are followed by a pair in units 44 and 45. A cut after 44 would
    // keep half the pair, so the whole character goes and 43 letters and the ellipsis remain.
    const Case cases[] = {
        {"44 characters stay whole", exact, exact},
        {"45 characters give 44 and an ellipsis", exact + u'b', exact + QChar(0x2026)},
        {"a short message", "Sa është TVSH?", "Sa është TVSH?"},
        // An emoji is two UTF-16 units; cutting between them would store a broken character.
        {"a character of two units is not cut in half", QString(43, u'a') + QString::fromUtf8("😀") + "zz",
         QString(43, u'a') + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chatTitleOf(c.text), c.title);
    }
}

// A chat whose last message holds tool calls that nothing answered (a save failed in between) is
// refused by the model's service: each call gets a "not run" result before the next model call.
TEST(ChatMessages, UnansweredToolCallsGetNotRunResults)
{
    // Text stands beside the two calls, so the result also shows that parts which are not calls
    // get no answer.
    const ChatMessage asked {ChatRole::assistant,
                             {TextPart {"Po"}, ToolCallPart {"t1", "find_client", Row::object()}, ToolCallPart {"t2", "open_page", Row::object()}},
                             std::nullopt};
    const ChatMessage user {ChatRole::user, {TextPart {"Gjej Alfën"}}, std::nullopt};
    const std::optional<ChatMessage> answer = notRunResults({user, asked});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->role, ChatRole::user);
    // One result for each call, in call order, with the id and name copied from it so that the
    // service can match them. They are marked as errors because the tools did not run.
    EXPECT_EQ(answer->toolResults(), (QList<ToolResultPart> {ToolResultPart {"t1", "find_client", Row {{"error", "not run"}}, true},
                                                             ToolResultPart {"t2", "open_page", Row {{"error", "not run"}}, true}}));

    // This replies to "t1" alone, yet no message is expected below: calls are answered only while
    // the message holding them is the last one.
    const ChatMessage answered {ChatRole::user, {ToolResultPart {"t1", "find_client", Row::object(), false}}, std::nullopt};
    // Nothing is added for an empty chat, for one ending with the user's message or with results,
    // or for one whose last answer calls no tool.
    EXPECT_FALSE(notRunResults({}));
    EXPECT_FALSE(notRunResults({user}));
    EXPECT_FALSE(notRunResults({user, asked, answered}));
    EXPECT_FALSE(notRunResults({user, ChatMessage {ChatRole::assistant, {TextPart {"Po"}}, std::nullopt}}));
}
