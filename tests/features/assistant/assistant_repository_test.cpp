/*
 * Checks how the two assistant repositories turn an answer into an AssistantReply, or a refusal
 * into an AssistantException. The hosted tests put a fake service behind a SupabaseClient: its
 * "assistant" function records the body of a request and returns a prepared reply, so encoding,
 * status handling and decoding are exercised together. A test sets the reply with answer() before
 * it calls send(), and then looks at the result or at the recorded bodies. The local repository
 * needs no service, only an event loop that runs until its timer fires.
 */
#include "features/assistant/data/assistant_repository.h"

#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;
using merivane::testing::FakeReply;
using merivane::testing::FakeSupabase;
using merivane::testing::RecordedRequest;
using merivane::testing::runEventsUntil;

namespace {

class HostedAssistantTest : public ::testing::Test {
protected:
    FakeSupabase service;
    // Members are built in the order they are declared, so the service has to stand above the
    // repository, whose client is made from the service's settings.
    SupabaseAssistantRepository repository {std::make_shared<SupabaseClient>(service.settings())};
    QList<Row> bodies;

    void answer(FakeReply reply)
    {
        // The reply is copied into the handler, but the fixture is captured by pointer so that the
        // body lands in bodies. Tests call answer() several times and rely on the newest handler
        // taking the place of the one before.
        service.setFunction(QStringLiteral("assistant"), [this, reply](const RecordedRequest& request) {
            bodies << request.json();
            return reply;
        });
    }

    AssistantReply send(const QList<ChatMessage>& messages = {}, const QString& client = {})
    {
        // An exception thrown inside the coroutine comes out of this call, which failureOf and
        // EXPECT_THROW depend on.
        return await(repository.send(messages, client));
    }

    // The failure of a call as one line: error, quota flag, used and limit ("-" when absent).
    QString failureOf(FakeReply reply)
    {
        answer(std::move(reply));
        try {
            send();
        } catch (const AssistantException& e) {
            // An absent count must stay different from a count of 0, so it is written as "-".
            const auto count = [](std::optional<qint64> n) { return n ? QString::number(*n) : QStringLiteral("-"); };
            // One arg() call with four strings fills the places in a single pass, so a percent
            // sign in the error text is not taken for another place.
            return QStringLiteral("%1|%2|%3|%4").arg(e.error(), QString::fromLatin1(e.isQuota() ? "quota" : "-"), count(e.used()), count(e.limit()));
        }
        return QStringLiteral("answered");
    }
};

} // namespace

TEST_F(HostedAssistantTest, SendsTheConversationAndTheClientInThatOrder)
{
    answer(FakeReply::json(200, Row {{"content", Row::array()}}));
    // The assistant message has both a part and raw blocks. The raw blocks win: "Po" is sent and
    // "ignored" must not appear.
    const QList<ChatMessage> messages {
        ChatMessage {ChatRole::user, {TextPart {"Gjej Alfën"}}, std::nullopt},
        ChatMessage {ChatRole::assistant, {TextPart {"ignored"}}, Row::parse(R"([{"type":"text","text":"Po"}])")},
        ChatMessage {ChatRole::user, {ToolResultPart {"t1", "find_client", Row {{"error", "unknown page"}}, true}}, std::nullopt},
    };
    send(messages, QStringLiteral("Alfa Sh.p.k."));
    ASSERT_EQ(bodies.size(), 1);
    // Comparing the text also pins the key order, messages before selected_client. The tool result
    // goes out as a string: the object with error "unknown page" becomes "error: unknown page" and
    // a newline.
    EXPECT_EQ(bodies.first().dump(),
              R"({"messages":[{"role":"user","content":[{"type":"text","text":"Gjej Alfën"}]},)"
              R"({"role":"assistant","content":[{"type":"text","text":"Po"}]},)"
              R"({"role":"user","content":[{"type":"tool_result","tool_use_id":"t1","content":"error: unknown page\n","is_error":true}]}],)"
              R"("selected_client":"Alfa Sh.p.k."})");
}

TEST_F(HostedAssistantTest, ReadsPartsRawBlocksStopReasonAndCounts)
{
    const Row content = Row::parse(R"([{"type": "text", "text": "Po e kërkoj"}, {"type": "thinking", "thinking": "..."},
        {"type": "tool_use", "id": "t1", "name": "find_client", "input": {"query": "Alfa"}}])");
    // The count 12.7 is read as 12: the fraction is cut off, as rounding would give 13.
    answer(FakeReply::json(200, Row {{"content", content}, {"stop_reason", "tool_use"}, {"used", 12.7}, {"limit", 300}}));
    const AssistantReply reply = send();
    // The thinking block has no part of its own, so two parts come from three blocks.
    EXPECT_EQ(reply.parts, (QList<ChatPart> {TextPart {"Po e kërkoj"}, ToolCallPart {"t1", "find_client", Row {{"query", "Alfa"}}}}));
    EXPECT_EQ(reply.raw, std::optional<Row>(content)) << "the raw blocks keep the block of another type";
    EXPECT_EQ(reply.stopReason, "tool_use");
    EXPECT_EQ(reply.used, std::optional<qint64>(12));
    EXPECT_EQ(reply.limit, std::optional<qint64>(300));

    answer(FakeReply::json(200, Row {{"used", "12"}, {"content", Row::parse(R"([{"type": "tool_use", "id": "t2", "name": "open_page"}])")}}));
    const AssistantReply bare = send();
    EXPECT_EQ(bare.stopReason, "end_turn");
    EXPECT_EQ(bare.used, std::nullopt) << "a count sent as text is no count";
    // A tool call without input gets an empty object, not null.
    EXPECT_EQ(bare.parts, (QList<ChatPart> {ToolCallPart {"t2", "open_page", Row::object()}}));

    answer(FakeReply::json(200, Row::object()));
    const AssistantReply empty = send();
    EXPECT_TRUE(empty.parts.isEmpty());
    // Missing content leaves raw unset, which is not the same as an empty list of blocks.
    EXPECT_EQ(empty.raw, std::nullopt);

    answer(FakeReply::json(200, Row {{"content", Row::parse(R"([{"type": "tool_use", "name": "open_page"}])")}}));
    EXPECT_THROW(send(), CodecError) << "a tool call without its id cannot be answered";
}

TEST_F(HostedAssistantTest, RefusalsCarryTheErrorTheQuotaAndTheCounts)
{
    struct Case { const char* name; FakeReply reply; const char* failure; };
    // A quota is recognised by the error "quota", even with status 200, or by status 429 whatever
    // the text says. Without a usable error the text becomes "HTTP" and the status.
    // 18446744073709551615 does not fit a qint64 and is dropped, while 9223372036854775807, the
    // largest that fits, is kept.
    const Case cases[] = {
        {"quota beside status 200", FakeReply::json(200, Row {{"error", "quota"}, {"used", 300}, {"limit", 300}}), "quota|quota|300|300"},
        {"status 429", FakeReply::json(429, Row {{"error", "Too many"}, {"used", 300.0}}), "Too many|quota|300|-"},
        {"no body", FakeReply {502, {}, {}}, "HTTP 502|-|-|-"},
        {"body that is no object", FakeReply {503, "<html>busy</html>", "text/html"}, "HTTP 503|-|-|-"},
        {"missing model key",
         FakeReply::json(500, Row {{"error", "ANTHROPIC_API_KEY is not set"}}), "ANTHROPIC_API_KEY is not set|-|-|-"},
        {"error that is no text", FakeReply::json(400, Row {{"error", Row {{"code", 7}}}}), R"({"code":7}|-|-|-)"},
        {"a null error with a failing status", FakeReply::json(500, Row {{"error", nullptr}}), "HTTP 500|-|-|-"},
        {"counts past the signed range",
         FakeReply::json(429, Row::parse(R"({"error": "quota", "used": 18446744073709551615, "limit": 9223372036854775807})")),
         "quota|quota|-|9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf(c.reply), QString::fromUtf8(c.failure));
    }
    EXPECT_EQ(failureOf(FakeReply::json(200, Row {{"error", nullptr}, {"content", Row::array()}})), "answered")
        << "a null error is no error";
}

TEST(LocalAssistantRepository, AnswersTheFixedAlbanianTextWhenItsTimerFires)
{
    LocalAssistantRepository repository;
    std::optional<AssistantReply> reply;
    // The lambda takes pointers as parameters instead of capturing: the closure is a temporary
    // that is gone after this statement, while parameters live on in the coroutine's frame.
    auto task = [](LocalAssistantRepository* r, std::optional<AssistantReply>* out) -> QCoro::Task<> {
        const QList<ChatMessage> messages {ChatMessage {ChatRole::user, {TextPart {"Bëj një faturë"}}, std::nullopt}};
        auto sending = r->send(messages, QString());
        *out = co_await sending;
    }(&repository, &reply);
    drainEvents();
    EXPECT_FALSE(reply.has_value()) << "the reply waits for its timer";
    ASSERT_TRUE(runEventsUntil([&]() { return reply.has_value(); }));
    EXPECT_EQ(reply->parts, (QList<ChatPart> {TextPart {LocalAssistantRepository::demoText()}}));
    EXPECT_EQ(reply->stopReason, "end_turn");
    EXPECT_EQ(reply->raw, std::nullopt);
    EXPECT_EQ(reply->used, std::nullopt);
}
