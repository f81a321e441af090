// A long conversation with the assistant: 500 messages, a third of them tool results of 200 invoice
// rows each. Reading the stored row, encoding every result and building what is sent to the model
// happen on the UI thread at every step of the conversation.
#include "features/assistant/domain/chat.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// The values are derived from i so the rows differ: net is 100 + i and vat is 18 % of it, so row
// 50 holds 150 and 27. The gross text is the same in all 200 rows and does not follow net.
Row largeResult(int call)
{
    Row invoices = Row::array();
    for (int i = 0; i < 200; ++i) {
        invoices.push_back(Row {{"number", QStringLiteral("F-%1-%2").arg(call).arg(i).toStdString()},
                                {"customer", "Alfa Sh.p.k."},
                                {"date", "05.03.2026"},
                                {"net", 100.0 + i},
                                {"vat", 18.0 + i * 0.18},
                                {"gross", "1.234,56 €"},
                                {"paid", i % 2 == 0},
                                {"lines", Row::array({Row {{"item", "Shërbim"}, {"quantity", 2}}})}});
    }
    // The count is written by hand and must be changed together with the loop bound above.
    return Row {{"client", "Alfa Sh.p.k."}, {"count", 200}, {"invoices", std::move(invoices)}};
}

// Builds the conversation on the first call and returns the same row afterwards, so the benchmarks
// read identical data. They call it before their timed loops, which keeps the building out of the
// figures.
const Row& storedChat()
{
    static const Row stored = [] {
        Chat chat;
        chat.id = QStringLiteral("c1");
        chat.title = QStringLiteral("Faturat e marsit");
        chat.updatedAt = QDateTime(QDate(2026, 3, 5), QTime(14, 7), Qt::UTC);
        for (int i = 0; i < 500; ++i) {
            // Three messages in a row share a call number: question, tool call, result. Messages
            // 3, 4 and 5 all belong to toolu_1. Since 500 is not a multiple of 3, the last message
            // (499) is a call without a result, which leaves 167 calls and 166 results.
            const int call = i / 3;
            const QString id = QStringLiteral("toolu_%1").arg(call);
            if (i % 3 == 0) {
                chat.messages.append(ChatMessage {ChatRole::user, {TextPart {"Më trego faturat e Alfës për mars"}}, std::nullopt});
            } else if (i % 3 == 1) {
                const Row input {{"client", "Alfa"}, {"month", "2026-03"}};
                // The raw form repeats the text and the call of the parts below, under the same
                // id; a change to one belongs in the other too.
                const Row raw = Row::array({Row {{"type", "text"}, {"text", "Po i kërkoj."}},
                                            Row {{"type", "tool_use"}, {"id", id.toStdString()}, {"name", "list_invoices"}, {"input", input}}});
                chat.messages.append(ChatMessage {ChatRole::assistant,
                                                  {TextPart {"Po i kërkoj."}, ToolCallPart {id, "list_invoices", input}}, raw});
            } else {
                // Results are stored under the user role, so a user message here is either a
                // question or a result.
                chat.messages.append(ChatMessage {ChatRole::user, {ToolResultPart {id, "list_invoices", largeResult(call), false}},
                                                  std::nullopt});
            }
        }
        // Writing to text and parsing it again gives the row as it would come out of storage, not
        // the values toJson() happened to build.
        return Row::parse(chat.toJson().dump());
    }();
    return stored;
}

} // namespace

static void BM_ReadChatOf500Messages(benchmark::State& state)
{
    const Row& stored = storedChat();
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(Chat::fromJson(stored, now));
}
BENCHMARK(BM_ReadChatOf500Messages)->Unit(benchmark::kMillisecond);

static void BM_EncodeToolResultsOf500Messages(benchmark::State& state)
{
    // Decoded once outside the loop, so only the encoding of the results is measured.
    const Chat chat = Chat::fromJson(storedChat(), QDateTime::currentDateTime());
    for (auto _ : state) {
        // The summed length depends on every encoded result, so handing it to DoNotOptimize keeps
        // the encoding from being optimised away.
        qsizetype length = 0;
        for (const ChatMessage& message : chat.messages)
            for (const ToolResultPart& result : message.toolResults())
                length += encodeResult(result.result).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_EncodeToolResultsOf500Messages)->Unit(benchmark::kMillisecond);

static void BM_ToApiOf500Messages(benchmark::State& state)
{
    const Chat chat = Chat::fromJson(storedChat(), QDateTime::currentDateTime());
    for (auto _ : state) {
        // A fresh array per pass, so growing and freeing it counts towards the time.
        Row sent = Row::array();
        for (const ChatMessage& message : chat.messages)
            sent.push_back(message.toApi());
        benchmark::DoNotOptimize(sent);
    }
}
BENCHMARK(BM_ToApiOf500Messages)->Unit(benchmark::kMillisecond);

static void BM_WriteChatOf500Messages(benchmark::State& state)
{
    const Chat chat = Chat::fromJson(storedChat(), QDateTime::currentDateTime());
    for (auto _ : state)
        benchmark::DoNotOptimize(chat.toJson().dump());
}
BENCHMARK(BM_WriteChatOf500Messages)->Unit(benchmark::kMillisecond);
