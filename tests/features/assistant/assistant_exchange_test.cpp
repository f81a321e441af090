/*
 * Follows a user's message through the assistant: the exchange adds it to the chat, stores the
 * chat, asks the model, runs the tools the model calls, stores their results and asks again until
 * an answer needs no tools or the turn limit is reached. The fixture replaces the model, the chat
 * storage and the mail with recording fakes, so a test can count the calls and saves and compare
 * the messages. The rule running through the tests is that what is shown is also stored step by
 * step, so a failure or a closed dialog loses as little as possible.
 */
#include "features/assistant/presentation/assistant_exchange.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/supabase/supabase_client.h"
#include "core/supabase/supabase_errors.h"
#include "features/assistant/data/assistant_repository.h"
#include "features/assistant/data/chats_repository.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_lists.h"
#include "features/invoices/data/invoice_mail.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/assistant/assistant_fakes.h"
#include "support/fake_platform.h"
#include "support/fake_supabase.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::runEventsUntil;

namespace {

using namespace merivane::testing;

// The dialog as the exchange sees it: redraws and scrolls counted, every question recorded and
// answered by `onConfirm`.
class FakeView : public AssistantView {
public:
    int changes = 0;
    int scrolls = 0;
    QList<ToolAction> asked;
    // A test that does not care about questions gets a yes; the others replace this function,
    // which may also have side effects such as closing the dialog.
    std::function<ConfirmAnswer()> onConfirm = [] { return ConfirmAnswer::yes; };

    void assistantChanged() override { ++changes; }
    void scrollToEnd() override { ++scrolls; }
    // The action is taken by value because a coroutine can outlive the caller's object. It is
    // recorded before the answer is produced, so the list is right even when onConfirm destroys
    // the dialog.
    QCoro::Task<ConfirmAnswer> confirmAction(ToolAction action) override
    {
        asked << action;
        co_return onConfirm();
    }
};

// Builds the surroundings of an office user with two client companies, of which alfa is selected.
// The clock and the preferences are fixed too, so that neither the date nor the settings of the
// machine reach a test.
std::vector<Override> overridesWith(std::shared_ptr<AssistantRepository> model, std::shared_ptr<ChatsRepository> chats,
                                    const merivane::testing::TemporaryPreferences& prefs,
                                    std::shared_ptr<InvoiceMail> mail)
{
    return {
        backendProvider.overrideWithValue(Backend::local),
        sharedPreferencesProvider.overrideWithValue(prefs.store()),
        currentUserProvider.overrideWithValue(accountant()),
        companiesRepositoryProvider.overrideWith([](Ref& ref) -> std::shared_ptr<CompaniesRepository> {
            // The repository is created inside the factory so that a second container, as in the
            // demo model test, gets its own. The dispose callback holds a shared pointer, which
            // keeps the repository alive until the container is done with it.
            auto repository = std::make_shared<LocalCompaniesRepository>(
                QList<Company> {companyWith(QStringLiteral("alfa"), QStringLiteral("Alfa Sh.p.k.")),
                                companyWith(QStringLiteral("beta"), QStringLiteral("Beta"))});
            ref.onDispose([repository]() { repository->dispose(); });
            return repository;
        }),
        clockProvider.overrideWithValue(std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 5), QTime(10, 30), Qt::LocalTime))),
        urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(std::make_shared<merivane::testing::FakeUrlLauncher>())),
        invoiceMailProvider.overrideWithValue(std::move(mail)),
        merivane::testing::selectedCompanyAt(QStringLiteral("alfa")),
        assistantRepositoryProvider.overrideWithValue(std::move(model)),
        chatsRepositoryProvider.overrideWithValue(std::move(chats)),
    };
}

// The order of the members matters, since C++ initialises them as declared: the container needs
// the preferences and the three fakes, and the exchange at the end needs the container, the dialog
// and the view. Destruction goes the other way, so the exchange and the subscriptions go before
// the container.
class AssistantExchangeTest : public ::testing::Test {
protected:
    merivane::testing::TemporaryPreferences prefs;
    std::shared_ptr<ScriptedModel> model = std::make_shared<ScriptedModel>();
    std::shared_ptr<RecordingChats> chats = std::make_shared<RecordingChats>();
    std::shared_ptr<RecordingMail> mail = std::make_shared<RecordingMail>();
    ProviderContainer container {overridesWith(model, chats, prefs, mail)};
    // The subscriptions are kept as members so that the listening lasts as long as the test. The
    // callbacks are empty because the tests read the values themselves.
    ProviderSubscription companies = container.listen(companiesStreamProvider, [](const auto&) {});
    ProviderSubscription invoices = container.listen(firmInvoicesProvider, [](const auto&) {});
    // A plain object takes the place of the dialog, whose lifetime is all the exchange needs to
    // follow. Being a unique_ptr, it can be destroyed in the middle of an exchange.
    std::unique_ptr<QObject> dialog = std::make_unique<QObject>();
    FakeView view;
    std::shared_ptr<AssistantExchange> exchange = opened(false);

    AssistantExchangeTest()
    {
        // The companies arrive through a stream, so a message sent at once could find no clients
        // and find_client would have nothing to match. EXPECT is used because the ASSERT macros
        // return from the function and do not compile in a constructor.
        EXPECT_TRUE(runEventsUntil([this]() { return container.read(firmCompaniesProvider).size() == 2; }));
    }

    // Gives a further exchange on the same container and view, the way a dialog opened again
    // shares the stored data but starts with a state of its own.
    std::shared_ptr<AssistantExchange> opened(bool onClientPage)
    {
        auto opening = std::make_shared<AssistantExchange>(container, onClientPage);
        opening->attach(dialog.get(), &view);
        return opening;
    }

    // Waits until the whole exchange is over, tools and saves included, so the lines after it see
    // the final state. A test that wants to look in between calls the exchange's own send.
    void send(const QString& text) { await(exchange->send(text)); }

    const QList<ChatMessage>& shown() const
    {
        // The function returns a reference, so the empty list must outlive the call; without an
        // open chat there is no list in the state to refer to.
        static const QList<ChatMessage> none;
        return exchange->state().chat ? exchange->state().chat->messages : none;
    }
};

} // namespace

TEST_F(AssistantExchangeTest, FirstMessageStartsAChatThatIsStoredAfterEveryStep)
{
    // The script holds one function per model call, and the last one goes on answering when the
    // calls outnumber them. A single entry therefore serves both messages of this test.
    model->script = {[] { return textReply(QStringLiteral("Po, e gjeta.")); }};
    // The spaces around the text are cut off before it becomes a message, and the chat's title is
    // taken from the cut text.
    send(QStringLiteral("  Gjej klientin Alfa  "));

    ASSERT_TRUE(exchange->state().chat);
    const Chat& chat = *exchange->state().chat;
    EXPECT_EQ(chat.title, "Gjej klientin Alfa");
    ASSERT_EQ(chat.messages.size(), 2);
    EXPECT_EQ(chat.messages[0], (ChatMessage {ChatRole::user, {TextPart {"Gjej klientin Alfa"}}, std::nullopt}));
    EXPECT_EQ(chat.messages[1].text(), "Po, e gjeta.");
    EXPECT_FALSE(exchange->state().busy);
    EXPECT_TRUE(exchange->state().error.isEmpty());
    EXPECT_EQ(chats->saves, 2) << "the user's message, then the answer";
    EXPECT_EQ(chats->stored(), QList<Chat> {chat});
    EXPECT_GE(view.scrolls, 2);

    // The next message continues the open chat and sends all of it.
    send(QStringLiteral("Faleminderit"));
    ASSERT_EQ(model->calls.size(), 2);
    // The three messages are the first question, its answer and the new question. The model gets
    // the whole conversation with the call, so nothing may be left out here.
    EXPECT_EQ(model->calls[1].size(), 3);
    EXPECT_EQ(chats->stored().size(), 1);
    EXPECT_EQ(exchange->state().chat->title, "Gjej klientin Alfa");
}

TEST_F(AssistantExchangeTest, BlanksAndSendsWhileBusyDoNothing)
{
    // Text that is empty after trimming starts no chat at all, so no empty conversation is stored.
    send(QStringLiteral(" \n\t "));
    EXPECT_FALSE(exchange->state().chat);
    EXPECT_TRUE(model->calls.isEmpty());
    EXPECT_EQ(chats->saves, 0);

    // The gate holds back the model's answer, which keeps the exchange busy for as long as the
    // test needs.
    Gate gate;
    model->gate = &gate;
    model->script = {[] { return textReply(QStringLiteral("Po")); }};
    // The task is kept and not awaited, since awaiting it here would block on the closed gate. The
    // loop below runs until the call has reached the model, so the checks see the exchange in the
    // middle of its work.
    QCoro::Task<> first = exchange->send(QStringLiteral("Pyetja e parë"));
    ASSERT_TRUE(runEventsUntil([this]() { return model->calls.size() == 1; }));
    EXPECT_TRUE(exchange->state().busy);
    EXPECT_EQ(shown().size(), 1) << "the user's message shows while the model thinks";

    // This returns at once while the first exchange is still waiting. The second text is dropped
    // and not queued: there is no second call and no message on screen.
    send(QStringLiteral("Pyetja e dytë"));
    EXPECT_EQ(model->calls.size(), 1);
    EXPECT_EQ(shown().size(), 1);

    // The gate has to open before the wait; the other way round the test would hang. The two
    // messages at the end are the first question and its answer.
    gate.release();
    await(std::move(first));
    EXPECT_FALSE(exchange->state().busy);
    EXPECT_EQ(shown().size(), 2);
}

TEST_F(AssistantExchangeTest, AtMostFourModelTurnsRunTheirToolsInOrderAndStoreEachStep)
{
    int turn = 0;
    // The reply asks for tools every time, so the exchange would never end by itself and only the
    // limit stops it. The counter goes into the ids, giving a1 and b1 up to a4 and b4, so a result
    // can be traced to its turn.
    model->script = {[&turn] {
        ++turn;
        return toolReply({call(QStringLiteral("a%1").arg(turn), QStringLiteral("lookup")),
                          call(QStringLiteral("b%1").arg(turn), QStringLiteral("find_client"), Row {{"query", "Beta"}})});
    }};
    send(QStringLiteral("Bëj diçka"));

    EXPECT_EQ(model->calls.size(), AssistantExchange::maxModelTurns) << "no fifth call";
    const QList<ChatMessage> stored = chats->stored().first().messages;
    // One user message, then for each of the four turns the model's answer and a message with the
    // results: 1 + 2 × 4 = 9. The number of saves is the same because each message is stored as
    // soon as it exists.
    ASSERT_EQ(stored.size(), 1 + 2 * 4);
    EXPECT_EQ(chats->saves, 1 + 2 * 4);
    // The fourth turn's results are the last stored message, in the order of the calls.
    const QList<ToolResultPart> last = stored.last().toolResults();
    ASSERT_EQ(last.size(), 2);
    EXPECT_EQ(last[0].toolUseId, "a4");
    // An unknown tool is answered with an error result and does not end the exchange: the model
    // can read it, and the second call of the same turn still runs.
    EXPECT_EQ(last[0].result, (Row {{"error", "unknown tool lookup"}}));
    EXPECT_TRUE(last[0].isError);
    EXPECT_EQ(last[1].toolUseId, "b4");
    EXPECT_EQ(last[1].result["matches"][0]["name"], "Beta");
    // Each call sends what was stored before it: the second call ends with the first results.
    EXPECT_EQ(model->calls[1].last(), stored[2]);
    EXPECT_EQ(shown(), stored);
}

TEST_F(AssistantExchangeTest, ToolUseWithoutAToolCallEndsAfterStoringTheAnswer)
{
    // The stop reason promises tools, but the content has none. There is nothing to answer, and
    // asking again with the same conversation could go on without end, so the exchange stops after
    // one call.
    model->script = {[] {
        AssistantReply reply = textReply(QStringLiteral("Duhet të pyes…"));
        reply.stopReason = QStringLiteral("tool_use");
        return reply;
    }};
    send(QStringLiteral("Krijo faturë"));
    EXPECT_EQ(model->calls.size(), 1);
    ASSERT_EQ(chats->stored().first().messages.size(), 2);
    EXPECT_EQ(chats->stored().first().messages.last().role, ChatRole::assistant);

    // Tool calls with another stop reason are not run either.
    model->script = {[] {
        AssistantReply reply = toolReply({call(QStringLiteral("t1"), QStringLiteral("find_client"))});
        reply.stopReason = QStringLiteral("end_turn");
        return reply;
    }};
    send(QStringLiteral("Prapë"));
    EXPECT_EQ(model->calls.size(), 2);
    // Two messages from before and two new ones: the question and the answer with its unrun call.
    // No message with results is added.
    EXPECT_EQ(chats->stored().first().messages.size(), 4);
}

TEST_F(AssistantExchangeTest, TheDemoModelAnswersWithItsFixedText)
{
    // The demo needs a container of its own because the model is fixed by an override. No view is
    // attached to this exchange, and it still has to run to its end.
    ProviderContainer demo {overridesWith(std::make_shared<LocalAssistantRepository>(), chats, prefs, mail)};
    auto demoExchange = std::make_shared<AssistantExchange>(demo, false);
    await(demoExchange->send(QStringLiteral("Si je?")));
    ASSERT_TRUE(demoExchange->state().chat);
    ASSERT_EQ(demoExchange->state().chat->messages.size(), 2);
    EXPECT_EQ(demoExchange->state().chat->messages[1].text(), LocalAssistantRepository::demoText());
    EXPECT_TRUE(demoExchange->state().error.isEmpty());
}

TEST_F(AssistantExchangeTest, ErrorLineTextsByTheKindOfFailure)
{
    const auto en = lookupAppL10n(QStringLiteral("en"));
    struct Case {
        const char* name;
        // An exception pointer can carry any exception type, so one table covers errors that have
        // no common shape, the way a coroutine's catch block hands them over.
        std::exception_ptr error;
        QString text;
    };
    // The kind of exception decides first, then its details. The quota flag wins over the message,
    // and missing figures are shown as 0/0. A missing function is recognised by its text or by the
    // 404 status. An unreachable service is a Supabase error with status 0; the plain runtime
    // error at the end says "Connection refused" too and still gets the general text, so raw
    // messages are not searched or shown to the user.
    const Case cases[] = {
        {"quota without usage", std::make_exception_ptr(AssistantException("quota", true, std::nullopt, std::nullopt)),
         "The monthly message limit is reached (0/0)."},
        {"quota with usage", std::make_exception_ptr(AssistantException("HTTP 429", true, 300, 300)),
         "The monthly message limit is reached (300/300)."},
        {"model key missing", std::make_exception_ptr(AssistantException("Missing ANTHROPIC_API_KEY secret", false, 1, 2)),
         "The model key is not set yet (ANTHROPIC_API_KEY)."},
        {"no such function", std::make_exception_ptr(AssistantException("Requested function was not found", false, {}, {})),
         "The assistant is not set up on this service yet."},
        {"no such function, status only", std::make_exception_ptr(AssistantException("HTTP 404", false, {}, {})),
         "The assistant is not set up on this service yet."},
        {"other refusal", std::make_exception_ptr(AssistantException("HTTP 502", false, std::nullopt, std::nullopt)),
         "The assistant did not answer this time. Try again in a moment."},
        {"service unreachable",
         std::make_exception_ptr(SupabaseHttpException(0, "The request to http://127.0.0.1:1/functions/v1/assistant failed: Connection refused")),
         "The assistant's service cannot be reached. Check the connection and try again."},
        {"unreadable answer", std::make_exception_ptr(CodecError("assistant", "content", "tool_use block without a text \"id\"")),
         "The assistant's answer could not be read. Try again."},
        {"saved while signed out", std::make_exception_ptr(ChatsSignedOutError(ChatsSignedOutError::Action::save)),
         "You are signed out: sign in again to keep this conversation."},
        {"deleted while signed out", std::make_exception_ptr(ChatsSignedOutError(ChatsSignedOutError::Action::delete_)),
         "You are signed out: sign in again to delete this conversation."},
        {"anything else", std::make_exception_ptr(std::runtime_error("Connection refused")), "Something went wrong. Try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(assistantErrorText(c.error, *en), c.text);
    }
    // The text depends on the language passed in, not on the exception, while the figures and the
    // key's name stay as they are.
    EXPECT_EQ(assistantErrorText(cases[0].error, *lookupAppL10n(QStringLiteral("sq"))), "Kufiri mujor i mesazheve u arrit (0/0).");
    EXPECT_EQ(assistantErrorText(cases[2].error, *lookupAppL10n(QStringLiteral("sr"))),
              "Ključ modela još nije postavljen (ANTHROPIC_API_KEY).");
}

TEST_F(AssistantExchangeTest, AFailedTurnKeepsWhatWasStoredTheLastUsageAndTheErrorUntilTheNextStep)
{
    // The first call succeeds and reports 7 of 300 messages used. From the second on the model
    // throws, and that repeats for later calls because it is the last entry.
    model->script = {[] { return textReply(QStringLiteral("Po"), 7, 300); },
                     [] () -> AssistantReply { throw AssistantException("quota", true, std::nullopt, std::nullopt); }};
    send(QStringLiteral("E para"));
    EXPECT_EQ(exchange->state().used, std::optional<qint64>(7));
    // A refused call keeps the figures of the last answer.
    send(QStringLiteral("E dyta"));

    const AssistantState& state = exchange->state();
    EXPECT_EQ(state.error, "Kufiri mujor i mesazheve u arrit (0/0).");
    EXPECT_EQ(state.used, std::optional<qint64>(7));
    EXPECT_EQ(state.limit, std::optional<qint64>(300));
    EXPECT_FALSE(state.busy);
    // Question, answer and second question. The failed turn adds no message of its own; the error
    // is kept beside the chat and is not stored in it.
    ASSERT_EQ(shown().size(), 3) << "the user's message stays";
    EXPECT_EQ(chats->stored().first().messages.size(), 3);

    // A copy is needed, because newChat empties the state that the reference above points into.
    const Chat open = *state.chat;
    exchange->newChat();
    EXPECT_FALSE(exchange->state().chat);
    EXPECT_TRUE(exchange->state().error.isEmpty());

    // This fails again and puts a fresh error in place, so the check after openChat shows that
    // opening a chat clears it and not merely that none was there.
    send(QStringLiteral("E treta"));
    EXPECT_FALSE(exchange->state().error.isEmpty());
    exchange->openChat(open);
    EXPECT_TRUE(exchange->state().error.isEmpty());
    EXPECT_EQ(shown(), open.messages);

    // With a working model the error left by the last failure must not survive a successful send.
    model->script = {[] { return textReply(QStringLiteral("Tani po")); }};
    exchange->newChat();
    send(QStringLiteral("E katërta"));
    EXPECT_TRUE(exchange->state().error.isEmpty());
}

// Storing the chat can fail before the model is asked: the exchange ends there and the message
// stays on screen; the next send stores the chat again, with both messages.
TEST_F(AssistantExchangeTest, AFailedFirstSaveEndsTheExchangeAndTheNextSendStoresTheChat)
{
    model->script = {[] { return textReply(QStringLiteral("Po")); }};
    // Exactly one save fails: the one for the user's message, which comes before the model is
    // asked. Not asking keeps an answer from being produced, and counted, for a chat that is not
    // stored.
    chats->failNextSaves = 1;
    send(QStringLiteral("Përshëndetje"));

    EXPECT_TRUE(model->calls.isEmpty());
    EXPECT_EQ(exchange->state().error, "Diçka nuk shkoi. Provo përsëri.") << "the user reads what happened, in his language";
    EXPECT_FALSE(exchange->state().busy);
    EXPECT_EQ(shown().size(), 1);
    EXPECT_TRUE(chats->stored().isEmpty());

    send(QStringLiteral("Përshëndetje sërish"));
    EXPECT_TRUE(exchange->state().error.isEmpty());
    ASSERT_EQ(chats->stored().size(), 1);
    // Both user messages and the one answer are stored. The title still comes from the first
    // message, although its own save failed.
    EXPECT_EQ(chats->stored().first().messages.size(), 3);
    EXPECT_EQ(chats->stored().first().title, "Përshëndetje");
}

TEST_F(AssistantExchangeTest, TheClientNameIsTheSelectedCompanysOnClientPagesAndForOwners)
{
    model->script = {[] { return textReply(QStringLiteral("Po")); }};
    send(QStringLiteral("Pyetje"));
    // The exchange opened outside a client page passes an empty name on to the model, even though
    // a company is selected.
    EXPECT_EQ(model->clients, QStringList {QString()}) << "office board, not acting as a company";

    // Same container and same selection; only the flag for the client page differs, and that is
    // enough for the name to be sent.
    auto onClientPage = opened(true);
    await(onClientPage->send(QStringLiteral("Pyetje")));
    EXPECT_EQ(model->clients.last(), "Alfa Sh.p.k.");

    // An office user acting as a client's owner: the selected company, wherever the dialog opened.
    container.notifier(actingAsCompanyProvider).enter(QStringLiteral("beta"));
    // The fixture's exchange was opened with the flag off, and now gives a name all the same. It
    // is the selected company's, Alfa, although the company entered is beta: acting as a company
    // only switches the name on, and the selection supplies it.
    EXPECT_EQ(exchange->selectedClientName(), "Alfa Sh.p.k.");
}

TEST_F(AssistantExchangeTest, DeletingTheOpenChatReturnsToTheWelcomeViewAndAnotherLeavesIt)
{
    model->script = {[] { return textReply(QStringLiteral("Po")); }};
    send(QStringLiteral("E para"));
    const QString first = exchange->state().chat->id;
    exchange->newChat();
    send(QStringLiteral("E dyta"));
    const QString second = exchange->state().chat->id;

    // Deleting a chat that is not open must leave the open one untouched, so the ids are compared;
    // only deleting the second one closes the view.
    await(exchange->deleteChat(first));
    ASSERT_TRUE(exchange->state().chat);
    EXPECT_EQ(exchange->state().chat->id, second);
    await(exchange->deleteChat(second));
    EXPECT_FALSE(exchange->state().chat);
    EXPECT_TRUE(chats->stored().isEmpty());
}

// The dialog goes while the model's tools run: the exchange still finishes and stores every step,
// and a tool that would ask the user gets "closed" without asking.
TEST_F(AssistantExchangeTest, ClosingTheDialogWhileToolsRunStillStoresTheirResults)
{
    // The customer and the issued invoice are stored first because the scripted tool calls refer
    // to inv-1, and a tool that cannot find its invoice would fail before it asks anything.
    Partner customer;
    customer.id = QStringLiteral("p1");
    customer.companyId = QStringLiteral("alfa");
    customer.name = QStringLiteral("Blerja");
    customer.kind = PartnerKind::customer;
    customer.phone = QStringLiteral("049 555 666");
    customer.email = QStringLiteral("blerja@example.com");
    await(container.read(partnersRepositoryProvider)->upsert(customer));
    Invoice invoice;
    invoice.id = QStringLiteral("inv-1");
    invoice.companyId = QStringLiteral("alfa");
    invoice.number = QStringLiteral("F-2026-004");
    invoice.partnerId = customer.id;
    invoice.partnerName = customer.name;
    invoice.date = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    invoice.status = InvoiceStatus::issued;
    await(container.read(invoicesRepositoryProvider)->upsert(invoice));
    // The invoice reaches the firm-wide list through a stream, so the script must not start before
    // it is there.
    ASSERT_TRUE(runEventsUntil([this]() { return !container.read(firmInvoicesProvider).valueOr({}).isEmpty(); }));

    // Two tools that need a confirmation are called in one turn: the first is asked while the
    // dialog is open, the second finds it gone. The second entry is the answer the model gives
    // after reading both results.
    model->script = {[] {
                         return toolReply({call(QStringLiteral("t1"), QStringLiteral("whatsapp_invoice"), Row {{"invoice_id", "inv-1"}}),
                                           call(QStringLiteral("t2"), QStringLiteral("send_invoice_email"), Row {{"invoice_id", "inv-1"}})});
                     },
                     [] { return textReply(QStringLiteral("U anulua.")); }};
    // The user closes the dialog while the first tool asks.
    view.onConfirm = [this] {
        // This destroys the object the exchange was attached to while the exchange is waiting for
        // the answer. The view itself is a member of the fixture and stays, so its record can be
        // checked afterwards.
        dialog.reset();
        return ConfirmAnswer::closed;
    };
    send(QStringLiteral("Dërgoja faturën Blerjes"));

    EXPECT_EQ(view.asked.size(), 1) << "nobody is asked once the dialog is gone";
    EXPECT_EQ(mail->sent, 0);
    // The model is called a second time although nobody is watching, so the stored chat ends with
    // an answer and not with open tool calls.
    EXPECT_EQ(model->calls.size(), 2);
    const QList<Chat> stored = chats->stored();
    ASSERT_EQ(stored.size(), 1);
    // Question, tool calls, their results and the closing answer; the results are therefore at
    // index 2.
    ASSERT_EQ(stored.first().messages.size(), 4);
    const QList<ToolResultPart> results = stored.first().messages[2].toolResults();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].result, (Row {{"error", "closed"}}));
    EXPECT_EQ(results[1].result, (Row {{"error", "closed"}}));

    // Opened again, the chat shows the results.
    auto reopened = opened(false);
    reopened->openChat(stored.first());
    EXPECT_EQ(reopened->state().chat->messages, stored.first().messages);
}

// A stored chat can end with tool calls that nothing answers (a save failed between the model's
// answer and the results). The model's service refuses such a conversation, so the next send
// answers them first: without this, every later message of the chat fails.
TEST(AssistantExchangeHosted, AnUnansweredToolCallIsAnsweredBeforeTheNextModelCall)
{
    // Uses the hosted repository against a local fake of the service, because the point is the
    // exact JSON that is sent. The handler keeps the request bodies and gives a plain answer
    // without tools, which ends the exchange after one call.
    merivane::testing::FakeSupabase service;
    QList<Row> bodies;
    service.setFunction(QStringLiteral("assistant"), [&bodies](const merivane::testing::RecordedRequest& request) {
        bodies << request.json();
        return merivane::testing::FakeReply::json(
            200, Row::parse(R"({"content":[{"type":"text","text":"Mirë"}],"stop_reason":"end_turn"})"));
    });
    merivane::testing::TemporaryPreferences prefs;
    auto chats = std::make_shared<RecordingChats>();
    ProviderContainer container {overridesWith(
        std::make_shared<SupabaseAssistantRepository>(std::make_shared<SupabaseClient>(service.settings())), chats, prefs,
        std::make_shared<RecordingMail>())};

    // The chat ends with a call to find_client and no result. The assistant message also carries
    // the model's raw content blocks next to the parsed part, as the service returned them.
    Chat stuck;
    stuck.id = QStringLiteral("c1");
    stuck.title = QStringLiteral("Fatura");
    stuck.messages = {
        ChatMessage {ChatRole::user, {TextPart {"Gjej Alfën"}}, std::nullopt},
        ChatMessage {ChatRole::assistant,
                     {ToolCallPart {"t1", "find_client", Row {{"query", "Alfa"}}}},
                     Row::parse(R"([{"type":"tool_use","id":"t1","name":"find_client","input":{"query":"Alfa"}}])")},
    };
    auto exchange = std::make_shared<AssistantExchange>(container, false);
    exchange->openChat(stuck);
    await(exchange->send(QStringLiteral("Vazhdo")));

    EXPECT_TRUE(exchange->state().error.isEmpty()) << exchange->state().error.toStdString();
    // One request is enough: the missing result and the new text go out together, and the model is
    // not asked separately for the old call.
    ASSERT_EQ(bodies.size(), 1);
    const Row& sent = bodies.first()["messages"];
    ASSERT_EQ(sent.size(), 4u);
    // The result has to follow the call directly, in a user message of its own ahead of the new
    // text. It is marked as an error and carries the id t1 of the call it answers.
    EXPECT_EQ(sent[2].dump(),
              R"({"role":"user","content":[{"type":"tool_result","tool_use_id":"t1","content":"error: not run\n","is_error":true}]})");
    EXPECT_EQ(sent[3].dump(), R"({"role":"user","content":[{"type":"text","text":"Vazhdo"}]})");
    const QList<ChatMessage> stored = chats->stored().first().messages;
    // The four messages that were sent plus the new answer. The added result is stored too, so the
    // chat is repaired for good and the next send finds nothing open.
    ASSERT_EQ(stored.size(), 5);
    EXPECT_EQ(stored[2].toolResults(),
              (QList<ToolResultPart> {ToolResultPart {"t1", "find_client", Row {{"error", "not run"}}, true}}));
}
