// Opening a long stored conversation in the assistant dialog: 300 messages, a third of them tool
// results drawn as cards, shown and scrolled to the end. Only the rows in view are painted.
#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "features/assistant/data/chats_repository.h"
#include "features/assistant/presentation/assistant_panel.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Messages come in threes that share a tool id: 3, 4 and 5 are the question, the call and the
// result of toolu_1. With 300 messages the last one, 299, is a result, so the end of the list is a
// card and not plain text.
Chat conversationOf(int messages)
{
    Chat chat;
    chat.id = QStringLiteral("c-long");
    chat.title = QStringLiteral("Faturat e marsit");
    chat.updatedAt = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
    for (int i = 0; i < messages; ++i) {
        const QString id = QStringLiteral("toolu_%1").arg(i / 3);
        if (i % 3 == 0) {
            chat.messages.append(ChatMessage {ChatRole::user, {TextPart {QStringLiteral("Krijo faturën %1 për Blerja Sh.p.k., konsulencë, 100 €").arg(i)}},
                                              std::nullopt});
        } else if (i % 3 == 1) {
            const QString text = QStringLiteral("Po e krijoj faturën. Afati i pagesës është 30 ditë dhe TVSH-ja 18 % llogaritet mbi "
                                                "vlerën neto; fatura del në librin e shitjes së muajit kur lëshohet.");
            chat.messages.append(ChatMessage {ChatRole::assistant,
                                              {TextPart {text}, ToolCallPart {id, QStringLiteral("create_invoice"), Row::object()}},
                                              std::nullopt});
        } else {
            // The invoice number is padded to four digits from the message index: message 5 gives
            // F-2026-0005. Only the index-based values differ between cards.
            const Row answer {{"invoice_id", QStringLiteral("inv-%1").arg(i).toStdString()},
                              {"company_id", "alfa"},
                              {"number", QStringLiteral("F-2026-%1").arg(i, 4, 10, QLatin1Char('0')).toStdString()},
                              {"customer", "Blerja Sh.p.k."},
                              {"proforma", false},
                              {"gross", "118,00 €"}};
            chat.messages.append(ChatMessage {ChatRole::user, {ToolResultPart {id, QStringLiteral("create_invoice"), answer, false}},
                                              std::nullopt});
        }
    }
    return chat;
}

} // namespace

// From the welcome view to the last message of the conversation, painted.
static void BM_OpenAConversationOf300MessagesAtItsEnd(benchmark::State& state)
{
    // Declared first so that it is destroyed last: the window keeps a pointer to it and the
    // exchange is built on it.
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                 appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en"))),
                                 chatsRepositoryProvider.overrideWithValue(std::shared_ptr<ChatsRepository>(std::make_shared<LocalChatsRepository>()))});
    QWidget window;
    setProviderContainer(&window, &container);
    window.resize(1280, 800);
    window.show();
    auto exchange = std::make_shared<AssistantExchange>(container, false);
    // Declared after the window, so it is destroyed before it. A Qt parent deletes the children it
    // still has, which must not happen to an object on the stack.
    AssistantDialog dialog(&window, exchange);
    dialog.show();
    // Lets the pending show and layout events run now, so the first timed pass does not pay for
    // them.
    QApplication::processEvents();
    // Built once before the loop; the passes measure opening the conversation, not creating it.
    const Chat chat = conversationOf(300);
    MessageList* list = dialog.panel()->messageList();
    for (auto _ : state) {
        // Starts a new chat first, because from the second pass on the same conversation would
        // already be open when openChat() is called.
        exchange->newChat();
        exchange->openChat(chat);
        list->jumpToEnd();
        // grab() renders the viewport straight away, so the painting falls inside the timed part
        // without a turn of the event loop.
        benchmark::DoNotOptimize(list->viewport()->grab());
        state.PauseTiming();
        // Guards the meaning of the figure: a list that stopped short of its end would have
        // painted other rows. The comparison comes after the grab, so a range that grew during
        // painting would also be noticed, and it runs with the timer paused.
        if (list->verticalScrollBar()->value() != list->verticalScrollBar()->maximum())
            state.SkipWithError("not at the end");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAConversationOf300MessagesAtItsEnd)->Unit(benchmark::kMillisecond);

// Scrolling through the open conversation a screenful at a time.
static void BM_ScrollAConversationOf300Messages(benchmark::State& state)
{
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                 appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en"))),
                                 chatsRepositoryProvider.overrideWithValue(std::shared_ptr<ChatsRepository>(std::make_shared<LocalChatsRepository>()))});
    QWidget window;
    setProviderContainer(&window, &container);
    window.resize(1280, 800);
    window.show();
    auto exchange = std::make_shared<AssistantExchange>(container, false);
    AssistantDialog dialog(&window, exchange);
    dialog.show();
    // Opened once, with its events handled before the loop, so the passes contain only scrolling
    // and painting.
    exchange->openChat(conversationOf(300));
    QApplication::processEvents();
    MessageList* list = dialog.panel()->messageList();
    QScrollBar* bar = list->verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        // Moves on by 600 and wraps round by the remainder: with a maximum of 2,000 the positions
        // are 600, 1200, 1800, 400. The maximum is read again at each step, so a changed range is
        // respected. qMax keeps the divisor at 1 or more when everything fits and the maximum is
        // 0.
        position = (position + 600) % qMax(1, bar->maximum());
        bar->setValue(position);
        benchmark::DoNotOptimize(list->viewport()->grab());
    }
}
BENCHMARK(BM_ScrollAConversationOf300Messages)->Unit(benchmark::kMillisecond);
