/*
 * Drives the assistant dialog as a user would, by clicks and keys on its widgets, with the model,
 * chat store and PDF service replaced by fakes. The fixture wires the fakes into a provider
 * container, attaches it to a window and waits for the companies; a test then fills the fakes,
 * opens the dialog and acts. Effects arrive through the event loop, so the tests run events until
 * a condition holds before they check. Results are read from the widgets, from the exchange's
 * state and from what the fakes recorded.
 */
#include "features/assistant/presentation/assistant_panel.h"

#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/app_card.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/assistant/assistant_fakes.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/shell/presentation/shell_neighbours.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/deletion_question.h"
#include "support/fake_pdf_service.h"
#include "support/selected_company.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Every page is a blank label, since the tests look only at the location. The detail route is a
// child of the sales route, so "/sales/inv-9" matches it with "inv-9" as its invoiceId.
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/");
    const auto page = [](const RouterState&) { return new QLabel; };
    config.routes.push_back(RouteNode::page(QStringLiteral("/"), QStringLiteral("home"), page));
    config.routes.push_back(RouteNode::page(QStringLiteral("/sales"), QStringLiteral("sales"), page,
                                            {RouteNode::page(QStringLiteral(":invoiceId"), QStringLiteral("saleDetail"), page)}));
    config.routes.push_back(RouteNode::page(QStringLiteral("/librat-atk"), QStringLiteral("books"), page));
    config.routes.push_back(RouteNode::page(QStringLiteral("/deklarimet"), QStringLiteral("declarations"), page));
    return std::make_shared<GoRouter>(config);
}

// The time of day is the same for every chat, so two chats differ in age only by `day`.
Chat chatOf(const QString& id, const QString& title, QList<ChatMessage> messages, QDate day)
{
    return Chat {id, title, std::move(messages), QDateTime(day, QTime(9, 15))};
}

ChatMessage userText(const QString& text)
{
    return ChatMessage {ChatRole::user, {TextPart {text}}, std::nullopt};
}

// Member order matters. The container takes the fakes declared above it, and the window, which is
// given a pointer to the container, comes after it and so is destroyed first.
class AssistantPanelTest : public ::testing::Test {
protected:
    TemporaryPreferences prefs;
    std::shared_ptr<ScriptedModel> model = std::make_shared<ScriptedModel>();
    std::shared_ptr<RecordingChats> chats = std::make_shared<RecordingChats>();
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::shared_ptr<test::FakePdfService> pdf = std::make_shared<test::FakePdfService>();
    // The container gets the same shared objects the fixture holds, so a test can script the model
    // or read the PDFs after the dialog is built. Language and clock are fixed because the tests
    // compare English texts and whole dates.
    ProviderContainer container {{
        backendProvider.overrideWithValue(Backend::local),
        sharedPreferencesProvider.overrideWithValue(prefs.store()),
        currentUserProvider.overrideWithValue(accountant()),
        companiesRepositoryProvider.overrideWith([](Ref& ref) -> std::shared_ptr<CompaniesRepository> {
            // Built inside the override rather than as a member, so the provider's own disposal
            // also disposes the repository; the captured pointer keeps it alive until then.
            auto repository = std::make_shared<LocalCompaniesRepository>(
                QList<Company> {companyWith(QStringLiteral("alfa"), QStringLiteral("Alfa")), companyWith(QStringLiteral("beta"), QStringLiteral("Beta"))});
            ref.onDispose([repository]() { repository->dispose(); });
            return repository;
        }),
        fixedClockAt(QDateTime(QDate(2026, 3, 5), QTime(10, 30))),
        selectedCompanyAt(QStringLiteral("alfa")),
        appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en"))),
        goRouterProvider.overrideWithValue(router),
        pdfServiceProvider.overrideWithValue(std::shared_ptr<PdfService>(pdf)),
        assistantRepositoryProvider.overrideWithValue(std::shared_ptr<AssistantRepository>(model)),
        chatsRepositoryProvider.overrideWithValue(std::shared_ptr<ChatsRepository>(chats)),
    }};
    // The callback does nothing; the subscription is held so that the stream has a listener for as
    // long as the fixture lives.
    ProviderSubscription companies = container.listen(companiesStreamProvider, [](const auto&) {});
    QWidget window;
    AssistantFab* fab = nullptr;

    AssistantPanelTest()
    {
        // Done before the button is made as the window's child, so the container is already in
        // place when the button's constructor runs.
        setProviderContainer(&window, &container);
        fab = new AssistantFab(true, &window);
        // Without this wait a test could open the dialog while the list of companies is still
        // empty.
        EXPECT_TRUE(runEventsUntil([this]() { return container.read(firmCompaniesProvider).size() == 2; }));
    }
    // Runs before any member is destroyed, so what closing the dialog leaves in the event queue is
    // handled while window, container and fakes still exist.
    ~AssistantPanelTest() override
    {
        if (AssistantDialog* open = dialog())
            open->reject();
        drainEvents();
    }

    // Opens the assistant with the shell's button, over a window of `width` on `location`.
    AssistantPanel* open(int width, const QString& location = QStringLiteral("/"))
    {
        // Route and size are set before the click, so the dialog opens with both in place. The
        // height of 800 is what the expected heights in the tests rest on, such as 640 for the
        // history sheet.
        router->go(location);
        window.resize(width, 800);
        window.show();
        fab->button()->click();
        EXPECT_TRUE(runEventsUntil([this] { return dialog() && dialog()->isVisible(); }));
        AssistantDialog* shown = dialog();
        // ASSERT_TRUE can't be used in a function that returns a value, so a failed opening gives
        // null and the caller's own ASSERT_TRUE ends the test.
        if (!shown)
            return nullptr;
        drainEvents();
        return shown->panel();
    }
    // The dialog on screen (a closed one waits for deletion, hidden).
    AssistantDialog* dialog() const
    {
        for (AssistantDialog* shown : window.findChildren<AssistantDialog*>())
            if (shown->isVisible())
                return shown;
        return nullptr;
    }
    // Looks at visibility, not existence: a barrier that is hidden but still a child of the window
    // counts as gone.
    bool barrierShown() const
    {
        for (QWidget* barrier : window.findChildren<QWidget*>(QStringLiteral("assistantBarrier")))
            if (barrier->isVisible())
                return true;
        return false;
    }

    // Matches on object name and type together and gives null when either differs, so renaming a
    // widget in the panel means changing the name here too.
    template <class W>
    W* part(AssistantPanel* panel, const char* name) const
    {
        return panel->findChild<W*>(QString::fromLatin1(name));
    }
    QLabel* error(AssistantPanel* panel) const { return part<QLabel>(panel, "assistantError"); }
    // Takes the first stacked widget found in the panel, with the welcome view as its page 0. A
    // further stacked widget in the panel, or a new page order, would change what this reads.
    bool showsWelcome(AssistantPanel* panel) const { return panel->findChild<QStackedWidget*>()->currentIndex() == 0; }

    // Sends one key event per character, so the field's own key handling takes part; sendAndWait
    // sets the text in one go instead.
    void type(AssistantPanel* panel, const QString& text)
    {
        panel->input()->setFocus();
        QTest::keyClicks(panel->input(), text);
    }
    // The wait ends as soon as busy is false, so it relies on the click having set it. A model
    // held by a closed gate would keep it from ending, so gated tests click the send button
    // themselves.
    void sendAndWait(AssistantPanel* panel, const QString& text)
    {
        panel->input()->setPlainText(text);
        part<QToolButton>(panel, "assistantSend")->click();
        EXPECT_TRUE(runEventsUntil([panel] { return !panel->exchange()->state().busy; }));
        drainEvents();
    }

    // Top to bottom, so index 0 is the uppermost entry; findChildren promises no such order.
    // Visibility is judged relative to `in`, and comparing y() works because the entries share one
    // parent.
    QList<QWidget*> entries(QWidget* in) const
    {
        QList<QWidget*> shown;
        for (QWidget* entry : in->findChildren<QWidget*>(QStringLiteral("chatEntry")))
            if (entry->isVisibleTo(in))
                shown << entry;
        std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return shown;
    }

    // Presses a card button of the open conversation.
    void press(AssistantPanel* panel, CardAction action)
    {
        // The card buttons are not child widgets but places worked out by the delegate. So each
        // row's rectangle is taken from the view, the delegate is asked where its buttons lie, and
        // the first one with the wanted action is clicked. Row numbers of rows() and of the view's
        // model must agree.
        MessageList* list = panel->messageList();
        const QList<MessageRow>& rows = list->messages()->rows();
        for (int row = 0; row < rows.size(); ++row) {
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            for (const MessageView::ButtonPlace& place : list->delegate()->buttonsOf(rect, rows[row])) {
                if (place.action == action) {
                    // The click goes to the viewport because visualRect is given in viewport
                    // coordinates.
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.rect.center());
                    return;
                }
            }
        }
        // Records a failure but lets the test go on, so the waits that follow it will fail as
        // well.
        ADD_FAILURE() << "no such button";
    }

    // The card comes from a stored tool result, so no model call is needed. `answer` is the JSON
    // that create_invoice is taken to have returned, and its fields, such as company_id, are what
    // the card's buttons work with.
    Chat invoiceChat(const char* answer)
    {
        return chatOf(QStringLiteral("c-inv"), QStringLiteral("Fatura"),
                      {userText(QStringLiteral("Krijo faturë")),
                       ChatMessage {ChatRole::user, {ToolResultPart {"t1", "create_invoice", Row::parse(answer), false}}, std::nullopt}},
                      QDate(2026, 3, 5));
    }
};

} // namespace

TEST_F(AssistantPanelTest, TheButtonOpensTheDialogKnowingWhetherItStandsOverAClientPage)
{
    AssistantPanel* panel = open(1280, QStringLiteral("/sales"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->exchange()->isOnClientPage());
    EXPECT_TRUE(barrierShown());
    EXPECT_TRUE(showsWelcome(panel)) << "every opening starts on the welcome view";
    part<QToolButton>(panel, "assistantClose")->click();
    EXPECT_TRUE(runEventsUntil([this] { return !dialog(); }));
    // Waited for separately, as the barrier is a widget of its own and may vanish later than the
    // dialog.
    EXPECT_TRUE(runEventsUntil([this] { return !barrierShown(); }));

    panel = open(1280, QStringLiteral("/"));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->exchange()->isOnClientPage());
}

TEST_F(AssistantPanelTest, LayoutFollowsTheWindowWidth)
{
    struct Case {
        int width;
        bool sidePanel;
        QSize size; // empty: the whole window
    };
    // At 1280 the dialog has its full 1120 × 760 with the side panel. At 880 it is 848 wide, 32
    // less than the window, and the history button replaces the panel. At 700 it fills the window:
    // QSize() counts as empty, so the window's size is expected.
    for (const Case& c : {Case {1280, true, QSize(1120, 760)}, Case {880, false, QSize(848, 760)}, Case {700, false, QSize()}}) {
        SCOPED_TRACE(c.width);
        AssistantPanel* panel = open(c.width);
        ASSERT_TRUE(panel);
        EXPECT_EQ(part<QWidget>(panel, "assistantSidePanel")->isVisible(), c.sidePanel);
        EXPECT_EQ(part<QToolButton>(panel, "assistantHistoryButton")->isVisible(), !c.sidePanel);
        EXPECT_EQ(dialog()->size(), c.size.isEmpty() ? window.size() : c.size);
        // Closed in every round, because dialog() returns the first visible one and the next width
        // must not find this one.
        dialog()->reject();
        EXPECT_TRUE(runEventsUntil([this] { return !dialog(); }));
    }
}

TEST_F(AssistantPanelTest, AWelcomeCardPutsItsPromptIntoTheInputWithoutSending)
{
    AssistantPanel* panel = open(1280);
    ASSERT_TRUE(panel);
    auto* card = part<AppCard>(panel, "welcomePrompt2");
    ASSERT_TRUE(card);
    QTest::mouseClick(card, Qt::LeftButton);
    const QString prompt = "Make a pro-forma from [client] for [customer], [service], [amount] € ";
    EXPECT_EQ(panel->input()->toPlainText(), prompt);
    // The cursor stands after the trailing space, ready for the user to type on.
    EXPECT_EQ(panel->input()->textCursor().position(), prompt.size());
    // Lets a send that was only queued reach the model before the check that there was none.
    drainEvents();
    EXPECT_TRUE(model->calls.isEmpty());
}

TEST_F(AssistantPanelTest, EnterSendsAndShiftEnterBreaksTheLine)
{
    model->script = {[] { return textReply(QStringLiteral("Po")); }};
    AssistantPanel* panel = open(1280);
    ASSERT_TRUE(panel);
    type(panel, QStringLiteral("Sa"));
    QTest::keyClick(panel->input(), Qt::Key_Return, Qt::ShiftModifier);
    type(panel, QStringLiteral("kemi?"));
    EXPECT_EQ(panel->input()->toPlainText(), "Sa\nkemi?");
    EXPECT_TRUE(model->calls.isEmpty());
    // Measured while the field holds two lines, to compare with its height after sending.
    const int twoLines = panel->input()->height();

    QTest::keyClick(panel->input(), Qt::Key_Return);
    ASSERT_TRUE(runEventsUntil([this] { return model->calls.size() == 1; }));
    EXPECT_EQ(model->calls.first().last().text(), "Sa\nkemi?");
    EXPECT_TRUE(panel->input()->toPlainText().isEmpty());
    EXPECT_LT(panel->input()->height(), twoLines) << "the field shrinks back to one line";
}

TEST_F(AssistantPanelTest, AnExchangeShowsBusyThenUsageAndErrorsUntilANewChat)
{
    Gate gate;
    model->gate = &gate;
    // One step per call: the first send gets a reply with a usage of 7 out of 300, the second
    // throws.
    model->script = {[] { return textReply(QStringLiteral("Po, ja përgjigja."), 7, 300); },
                     []() -> AssistantReply { throw AssistantException("Missing ANTHROPIC_API_KEY", false, std::nullopt, std::nullopt); }};
    AssistantPanel* panel = open(1280);
    ASSERT_TRUE(panel);
    panel->input()->setPlainText(QStringLiteral("Pyetja"));
    part<QToolButton>(panel, "assistantSend")->click();
    // The model records a call before it waits at the gate, so this holds while the reply is still
    // outstanding, and the busy state can be checked without a race.
    ASSERT_TRUE(runEventsUntil([this] { return model->calls.size() == 1; }));
    drainEvents();
    EXPECT_TRUE(part<QWidget>(panel, "assistantBusy")->isVisible());
    EXPECT_FALSE(part<QToolButton>(panel, "assistantSend")->isEnabled());
    EXPECT_FALSE(showsWelcome(panel));
    // Only the user's message so far; the reply makes it two after the release.
    EXPECT_EQ(panel->messageList()->model()->rowCount(), 1);

    gate.release();
    ASSERT_TRUE(runEventsUntil([panel] { return !panel->exchange()->state().busy; }));
    drainEvents();
    EXPECT_FALSE(part<QWidget>(panel, "assistantBusy")->isVisible());
    EXPECT_EQ(part<QLabel>(panel, "assistantUsage")->text(), "7/300 messages this month");
    EXPECT_EQ(panel->messageList()->model()->rowCount(), 2);

    // A released gate stays open and would let the next call through as well; this just takes it
    // out of the way.
    model->gate = nullptr;
    sendAndWait(panel, QStringLiteral("Edhe një"));
    EXPECT_TRUE(error(panel)->isVisible());
    EXPECT_EQ(error(panel)->text(), "The model key is not set yet (ANTHROPIC_API_KEY).");
    // The failed call brought no new counts, so those of the first reply stay.
    EXPECT_EQ(part<QLabel>(panel, "assistantUsage")->text(), "7/300 messages this month");

    part<QPushButton>(panel, "newChat")->click();
    drainEvents();
    EXPECT_TRUE(showsWelcome(panel));
    EXPECT_FALSE(error(panel)->isVisible());
}

TEST_F(AssistantPanelTest, TheSidePanelListsChatsOpensAndDeletesThem)
{
    // Saved through `inner`, which leaves the `saves` counter alone. The older chat goes in first,
    // yet the list is expected to show the newer one on top.
    await(chats->inner.save(chatOf("old", "Pyetje e vjetër", {userText("A")}, QDate(2026, 2, 27))));
    await(chats->inner.save(chatOf("new", "Pyetje e re", {userText("B"), userText("C")}, QDate(2026, 3, 4))));
    AssistantPanel* panel = open(1280);
    ASSERT_TRUE(panel);
    QWidget* side = part<QWidget>(panel, "assistantSidePanel");
    ASSERT_TRUE(runEventsUntil([&] { return entries(side).size() == 2; }));
    QList<QWidget*> shown = entries(side);
    EXPECT_EQ(shown[0]->findChild<ElidedLabel*>("chatTitle")->fullText(), "Pyetje e re");
    EXPECT_EQ(shown[0]->findChild<QLabel*>("chatDay")->text(), "04.03.2026");
    EXPECT_EQ(shown[1]->findChild<QLabel*>("chatDay")->text(), "27.02.2026");

    QTest::mouseClick(shown[1], Qt::LeftButton, {}, QPoint(20, 10));
    drainEvents();
    ASSERT_TRUE(panel->exchange()->state().chat);
    EXPECT_EQ(panel->exchange()->state().chat->id, "old");
    EXPECT_EQ(panel->messageList()->model()->rowCount(), 1);
    // Fetched again because the click may have rebuilt the list, and the earlier pointers would
    // then be stale.
    shown = entries(side);
    EXPECT_TRUE(shown[1]->property("open").toBool()) << "the open chat is highlighted";
    EXPECT_FALSE(shown[0]->property("open").toBool());

    // Deleting another chat leaves the open one; deleting the open one returns to the welcome view.
    // Each deletion asks first, naming the chat.
    shown[0]->findChild<QToolButton*>("deleteChat")->click();
    EXPECT_EQ(answerDeletion(true), QStringLiteral("Delete “Pyetje e re”?"));
    ASSERT_TRUE(runEventsUntil([&] { return entries(side).size() == 1; }));
    EXPECT_EQ(panel->exchange()->state().chat->id, "old");
    entries(side)[0]->findChild<QToolButton*>("deleteChat")->click();
    EXPECT_TRUE(answerDeletion(true));
    ASSERT_TRUE(runEventsUntil([&] { return entries(side).isEmpty(); }));
    EXPECT_TRUE(showsWelcome(panel));
    EXPECT_TRUE(chats->stored().isEmpty());
}

TEST_F(AssistantPanelTest, ChoosingAChatInTheHistorySheetClosesItAndShowsTheChatWithoutAnError)
{
    await(chats->inner.save(chatOf("c1", "Pyetje", {userText("A"), userText("B")}, QDate(2026, 3, 4))));
    // The failing send leaves both an error on screen and a chat of its own, which is why the
    // sheet lists two entries later.
    model->script = {[]() -> AssistantReply { throw AssistantException("HTTP 502", false, std::nullopt, std::nullopt); }};
    AssistantPanel* panel = open(880);
    ASSERT_TRUE(panel);
    sendAndWait(panel, QStringLiteral("Diçka"));
    EXPECT_TRUE(error(panel)->isVisible());

    part<QToolButton>(panel, "assistantHistoryButton")->click();
    ASSERT_TRUE(runEventsUntil([panel] { return panel->historySheet() && panel->historySheet()->isVisible(); }));
    HistorySheet* sheet = panel->historySheet();
    EXPECT_EQ(sheet->height(), 640) << "80 % of the window";
    QList<QWidget*> shown;
    // The assignment inside the condition keeps the very list that satisfied it, for the search
    // below.
    ASSERT_TRUE(runEventsUntil([&] { return (shown = entries(sheet)).size() == 2; }));
    // Searched by id, since the chat from the failed send is listed too.
    const auto chosen = std::find_if(shown.cbegin(), shown.cend(), [](QWidget* e) { return e->property("chatId") == "c1"; });
    ASSERT_NE(chosen, shown.cend());
    QTest::mouseClick(*chosen, Qt::LeftButton, {}, QPoint(20, 10));
    // A sheet already deleted and one merely hidden both count as closed, so it is asked for
    // afresh instead of through `sheet`.
    EXPECT_TRUE(runEventsUntil([panel] { return !panel->historySheet() || !panel->historySheet()->isVisible(); }));
    EXPECT_EQ(panel->exchange()->state().chat->id, "c1");
    EXPECT_FALSE(error(panel)->isVisible());
    EXPECT_EQ(panel->messageList()->model()->rowCount(), 2);
}

TEST_F(AssistantPanelTest, OpenOnAnInvoiceCardOfAnotherClientSelectsItThenShowsTheSale)
{
    AssistantPanel* panel = open(1280);
    ASSERT_TRUE(panel);
    // The fixture has "alfa" selected and the card names "beta", so opening the sale must also
    // switch the client.
    panel->exchange()->openChat(invoiceChat(R"({"invoice_id": "inv-9", "company_id": "beta", "number": "F-9", "customer": "Blerja", "gross": "5,00 €"})"));
    drainEvents();
    press(panel, CardAction::open);
    // The panel goes with the dialog, so the checks after this read the router and the container
    // only.
    EXPECT_TRUE(runEventsUntil([this] { return !dialog(); })) << "the dialog is gone";
    EXPECT_TRUE(runEventsUntil([this] { return router->location() == u"/sales/inv-9"; }));
    EXPECT_EQ(container.read(selectedCompanyIdProvider), std::optional<QString>(QStringLiteral("beta")));
}

// The PDF's name is a file name: a stored number such as "../F/12" must not lead the save elsewhere.
TEST_F(AssistantPanelTest, PdfFindsAnInvoiceTheOfficeListHasNotLoadedAndNamesAFile)
{
    Invoice invoice;
    invoice.id = QStringLiteral("inv-1");
    invoice.companyId = QStringLiteral("alfa");
    invoice.number = QStringLiteral("../F/12");
    invoice.date = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    invoice.status = InvoiceStatus::issued;
    // Stored in the repository alone, so the PDF action has to find the invoice there by its id.
    await(container.read(invoicesRepositoryProvider)->upsert(invoice));

    AssistantPanel* panel = open(1280);
    ASSERT_TRUE(panel);
    panel->exchange()->openChat(invoiceChat(R"({"invoice_id": "inv-1", "company_id": "alfa", "number": "../F/12"})"));
    drainEvents();
    press(panel, CardAction::pdf);
    ASSERT_TRUE(runEventsUntil([this] { return pdf->shared.size() == 1; }));
    // Both slashes of "../F/12" become underscores and the dots stay, giving ".._F_12" after the
    // prefix.
    EXPECT_EQ(pdf->shared.first().name, "Fatura-.._F_12");
    EXPECT_TRUE(pdf->shared.first().bytes.startsWith("%PDF"));
    EXPECT_TRUE(dialog()) << "the dialog stays";

    // No invoice has this id, so the user gets a message and the count of shared PDFs stays at
    // one.
    panel->exchange()->openChat(invoiceChat(R"({"invoice_id": "gone", "company_id": "alfa"})"));
    drainEvents();
    press(panel, CardAction::pdf);
    EXPECT_TRUE(runEventsUntil([panel] { return currentSnackBarText(panel) == u"Not done"; }));
    EXPECT_EQ(pdf->shared.size(), 1);
}

TEST_F(AssistantPanelTest, ClosingTheDialogAnswersAnOpenQuestionWithClosed)
{
    AssistantPanel* panel = open(1280);
    ASSERT_TRUE(panel);
    ToolAction action;
    action.kind = ToolActionKind::sendInvoiceEmail;
    // The task is kept in the test and not in the panel, so it can still be awaited once the
    // dialog is gone.
    QCoro::Task<ConfirmAnswer> asking = panel->exchange()->confirm(action);
    ASSERT_TRUE(runEventsUntil([panel] { return panel->findChild<QWidget*>(QStringLiteral("assistantConfirm")) != nullptr; }));
    // Deleted outright instead of rejected, so the answer has to come from the teardown itself;
    // `panel` must not be used after this.
    delete dialog();
    EXPECT_EQ(await(std::move(asking)), ConfirmAnswer::closed);
}
