// Writes PNGs of the assistant dialog over an empty window, for looking at it in both themes, all
// three languages and the three layouts: the welcome view, a conversation with tool cards and an
// error line, the question before a tool acts, and the history sheet of narrower windows.
//
//   merivane_assistant_preview --scene welcome|conversation|confirm|sheet --out shot.png
//                              [--size 1280x800] [--theme dark|light] [--lang sq|en|sr]
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "features/assistant/data/assistant_repository.h"
#include "features/assistant/data/chats_repository.h"
#include "features/assistant/presentation/assistant_panel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QPixmap>

#include <cstdio>

using namespace merivane;

namespace {

// Refuses every message, so the error line shows.
class RefusingModel : public AssistantRepository {
public:
    // The co_return after the throw is never reached, but it makes this function a coroutine: the
    // exception is then kept in the task and thrown to whoever awaits it, not to the caller of
    // send.
    QCoro::Task<AssistantReply> send(QList<ChatMessage>, QString) override
    {
        throw AssistantException(QStringLiteral("quota"), true, 300, 300);
        co_return AssistantReply {};
    }
};

// Builds the conversation in the language of `t`: a request, two tool calls with their results, a
// written answer, then a third call that ends on its result.
Chat sampleChat(const AppL10n& t)
{
    const auto user = [](const QString& text) { return ChatMessage {ChatRole::user, {TextPart {text}}, std::nullopt}; };
    const auto assistant = [](const QString& text) { return ChatMessage {ChatRole::assistant, {TextPart {text}}, std::nullopt}; };
    Chat chat;
    chat.id = QStringLiteral("sample");
    chat.title = t.translate("Main", "Invoice for Blerja");
    chat.updatedAt = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
    // A call and its result are paired by id: the assistant's message carries t1 and t2, and the
    // user message after it answers both. The last field of a result is true for t2, which holds
    // an error, and false for the ones that succeeded. Keep the ids and the order in step when
    // adding a call.
    chat.messages = {
        user(t.translate("Main", "Create an invoice from Alfa for Blerja Sh.p.k., consulting, 100 €")),
        ChatMessage {ChatRole::assistant, {ToolCallPart {"t1", "create_invoice", Row::object()}, ToolCallPart {"t2", "send_invoice_email", Row::object()}},
                     std::nullopt},
        ChatMessage {ChatRole::user,
                     {ToolResultPart {"t1", "create_invoice",
                                      Row {{"invoice_id", "inv-1"}, {"company_id", "alfa"}, {"number", "F-2026-0042"}, {"customer", "Blerja Sh.p.k."},
                                           {"proforma", false}, {"gross", "118,00 €"}},
                                      false},
                      ToolResultPart {"t2", "send_invoice_email", Row {{"error", "the user declined"}}, true}},
                     std::nullopt},
        assistant(t.translate("Main", "Invoice F-2026-0042 is created: 100.00 € net and 18.00 € VAT, 118.00 € in all. Payment is due on 04.04.2026. "
                         "I did not e-mail it, as you asked.")),
        ChatMessage {ChatRole::assistant, {ToolCallPart {"t3", "produce_atk_book", Row::object()}}, std::nullopt},
        ChatMessage {ChatRole::user,
                     {ToolResultPart {"t3", "produce_atk_book",
                                      Row::parse(R"({"client": "Alfa", "books": [{"kind": "sales", "period": "2026-02", "rows": 12, "total": "1.180,00 €"},
                                                    {"kind": "purchases", "period": "2026-02", "rows": 3, "total": "472,00 €"}]})"),
                                      false}},
                     std::nullopt},
    };
    return chat;
}

// Gives posted events, layout and painting a fixed number of turns, since there is no single
// condition to wait for. Each step in main that changes what is on screen is followed by it.
void settle()
{
    for (int i = 0; i < 60; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::sendPostedEvents();
    }
}

} // namespace

// Prepares the theme, language and stored chats, opens the dialog on them, brings it to the chosen
// scene and saves one widget as an image. The order matters: the chats are saved before the dialog
// is created, and the grab comes last.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    // Every option has a default, so a run without arguments writes the dark Albanian welcome view
    // to assistant.png.
    parser.addOption({QStringLiteral("scene"), QStringLiteral("welcome, conversation, confirm or sheet"), QStringLiteral("name"), QStringLiteral("welcome")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("PNG file to write"), QStringLiteral("file"), QStringLiteral("assistant.png")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size WxH"), QStringLiteral("size"), QStringLiteral("1280x800")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("dark or light"), QStringLiteral("mode"), QStringLiteral("dark")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("sq, en or sr"), QStringLiteral("code"), QStringLiteral("sq")});
    parser.process(app);
    registerAppFonts();
    // Only the exact word "light" gives the light theme; other values fall back to dark.
    applyAppTheme(parser.value(QStringLiteral("theme")) == QLatin1String("light") ? Brightness::light : Brightness::dark);
    const auto l10n = lookupAppL10n(parser.value(QStringLiteral("lang")));
    const QString scene = parser.value(QStringLiteral("scene"));

    auto chats = std::make_shared<LocalChatsRepository>();
    const Chat sample = sampleChat(*l10n);
    QCoro::waitFor(chats->save(sample));
    // A second chat with the same messages, under its own id and dated three days earlier, so the
    // history has more than one entry.
    Chat older = sample;
    older.id = QStringLiteral("older");
    older.title = l10n->translate("Main", "VAT due date for February");
    older.updatedAt = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    QCoro::waitFor(chats->save(older));
    // The container is declared before the window and so is destroyed after it, which keeps the
    // providers alive for as long as the widgets that use them. The clock stands at the sample
    // chat's own time, so the picture doesn't depend on the day of the run.
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                 appL10nProvider.overrideWithValue(l10n),
                                 clockProvider.overrideWithValue(std::make_shared<const FixedClock>(QDateTime(QDate(2026, 3, 5), QTime(14, 7)))),
                                 chatsRepositoryProvider.overrideWithValue(std::shared_ptr<ChatsRepository>(chats)),
                                 assistantRepositoryProvider.overrideWithValue(std::shared_ptr<AssistantRepository>(std::make_shared<RefusingModel>()))});
    QWidget window;
    setProviderContainer(&window, &container);
    // "1280x800" splits into 1280 and 800. A part that is missing or not a number is read as 0.
    const QStringList size = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.setAutoFillBackground(true);
    window.show();
    auto exchange = std::make_shared<AssistantExchange>(container, false);
    // The window is the dialog's parent and deletes it, so main never does.
    auto* dialog = new AssistantDialog(&window, exchange);
    dialog->show();
    settle();
    // Every scene but the welcome view starts from this conversation. A name that is not known
    // also ends here and gives the same picture as "conversation".
    if (scene != QLatin1String("welcome")) {
        exchange->openChat(sample);
        settle();
        // The model refuses this message, which brings up the error line under the sample chat.
        QCoro::waitFor(exchange->send(l10n->translate("Main", "E-mail it")));
        settle();
    }
    // The whole dialog is the picture unless a scene below finds a narrower widget to show.
    QWidget* grabbed = dialog;
    if (scene == QLatin1String("confirm")) {
        ToolAction action;
        action.kind = ToolActionKind::createInvoice;
        action.client = QStringLiteral("Alfa Sh.p.k.");
        action.customer = QStringLiteral("Blerja Sh.p.k.");
        action.isNewCustomer = true;
        action.number = QStringLiteral("F-2026-0043");
        // The gross is set by hand to agree with the line below: 2 × 100 is 200 net, and 18% VAT
        // adds 36, which makes 236.
        action.gross = 236;
        InvoiceLine line;
        line.description = l10n->translate("Main", "Consulting");
        line.quantity = 2;
        line.unitPrice = 100;
        action.lines = {line};
        // Nobody answers the question in this run, so the task is left pending with an empty
        // handler; waiting for it here would keep main from reaching the grab.
        QCoro::connect(exchange->confirm(action), &app, [](ConfirmAnswer) {});
        settle();
        // The box is looked up by its object name, so the two must stay the same; if it isn't
        // found, the dialog is saved instead.
        if (auto* box = dialog->findChild<QDialog*>(QStringLiteral("assistantConfirm")))
            grabbed = box;
    } else if (scene == QLatin1String("sheet")) {
        dialog->panel()->openHistorySheet();
        settle();
        if (dialog->panel()->historySheet())
            grabbed = dialog->panel()->historySheet();
    }
    settle();
    const QString out = parser.value(QStringLiteral("out"));
    // The image has the size of the grabbed widget, not that of --size, and is written as PNG
    // whatever the file's extension. A failed save ends with exit code 1, so a script can notice
    // it.
    if (!grabbed->grab().save(out, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}
