/*
 * Checks what the assistant puts before the user: cards for tool results, rows of the message
 * list, and the question asked before a tool acts. Cards, rows and question texts come from plain
 * functions whose whole return values are compared, partly in English, Albanian and Serbian, so a
 * changed word or flag fails a case. The list model is then fed growing and shrinking
 * conversations to see which signals it emits. The last test opens real dialogs and runs the event
 * loop until they appear and answer, so it needs a running Qt widget application.
 */
#include "features/assistant/presentation/assistant_views.h"
#include "features/assistant/presentation/message_list.h"

#include "core/utils/formats.h"
#include "features/assistant/presentation/assistant_confirm.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::runEventsUntil;

namespace {

// Every result gets the call id "t1", so the id plays no part in the card comparisons. Only the
// tool name, the JSON and the error flag vary.
ToolResultPart resultOf(const char* tool, const char* json, bool isError = false)
{
    return ToolResultPart {QStringLiteral("t1"), QString::fromLatin1(tool), Row::parse(json), isError};
}

// Callers write `*english()`. The temporary shared pointer lives until the end of the full
// expression, so the reference stays valid during the call it is passed to.
std::shared_ptr<const AppL10n> english()
{
    return lookupAppL10n(QStringLiteral("en"));
}

} // namespace

// A card lists a failure flag, a title, a detail and two button flags. A failed result has no
// detail and no buttons even when its JSON carries a number. Two error texts, "the user declined"
// and "closed", have titles of their own, and another error text is reduced to "Not done". Among
// the successes, invoices set both button flags, books and declarations only the last, and the
// other tools neither.
TEST(ToolCards, ShowTitleDetailAndButtonsByTool)
{
    struct Case {
        const char* name;
        ToolResultPart result;
        ToolCardContent card;
    };
    // The checks after the loop pick rows by position: 0 is the declined invoice and 6 the two
    // books. A row inserted before them shifts those indexes.
    const Case cases[] = {
        {"an error answer draws only its error, whatever the tool",
         resultOf("create_invoice", R"({"error": "the user declined", "number": "F-1"})", true),
         {true, "Not done: you declined it", {}, false, false}},
        {"a dialog closed before the tool asked", resultOf("send_invoice_email", R"({"error": "closed"})", true),
         {true, "Not done: the assistant was closed", {}, false, false}},
        // Written for the model, which explains it in its reply.
        {"an error of the tool itself", resultOf("create_invoice", R"({"error": "client not found; call find_client first"})", true),
         {true, "Not done", {}, false, false}},
        {"invoice", resultOf("create_invoice", R"({"invoice_id": "i1", "number": "F-2026-004", "customer": "Blerja", "proforma": false, "gross": "118,00 €"})"),
         {false, "Invoice created", "F-2026-004 · Blerja · 118,00 €", true, true}},
        {"pro-forma", resultOf("create_invoice", R"({"number": "PF-1", "customer": "Blerja", "proforma": true, "gross": "5,00 €"})"),
         {false, "Pro-forma created", "PF-1 · Blerja · 5,00 €", true, true}},
        {"a missing key reads null", resultOf("create_invoice", R"({"customer": "Blerja", "gross": "5,00 €"})"),
         {false, "Invoice created", "null · Blerja · 5,00 €", true, true}},
        {"two books on one line, in the answer's order",
         resultOf("produce_atk_book", R"({"client": "Alfa", "books": [{"kind": "sales", "period": "2026-02", "rows": 12, "total": "1.180,00 €"},
                                          {"kind": "purchases", "period": "2026-02", "rows": 3, "total": "472,00 €"}]})"),
         {false, "Books produced", "Sales book 2026-02: 12 Rows, 1.180,00 € · Purchase book 2026-02: 3 Rows, 472,00 €", false, true}},
        {"declaration", resultOf("prepare_declaration", R"({"client": "Alfa", "type": "TVSH", "period": "2026-02", "total_due": "108,00 €"})"),
         {false, "Declaration prepared", "TVSH · Alfa · 2026-02 · 108,00 €", false, true}},
        {"e-mail", resultOf("send_invoice_email", R"({"sent_to": "ana@example.com", "number": "F-7"})"),
         {false, "Sent by email", "F-7 → ana@example.com", false, false}},
        {"messaging", resultOf("whatsapp_invoice", R"({"opened_whatsapp_to": "+38349555666"})"),
         {false, "WhatsApp opened with the message", "+38349555666", false, false}},
        {"clients", resultOf("find_client", R"({"matches": [{"id": "a", "name": "Alfa"}, {"id": "b", "name": "Beta"}]})"),
         {false, "Clients found", "Alfa, Beta", false, false}},
        {"page", resultOf("open_page", R"({"opened": "vat"})"), {false, "Page opened", "vat", false, false}},
        {"another tool shows its name", resultOf("lookup", R"({"x": 1})"), {false, "lookup", {}, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toolCardOf(c.result, *english()), c.card);
    }
    EXPECT_EQ(toolCardOf(cases[0].result, *lookupAppL10n(QStringLiteral("sq"))).title, "Nuk u krye: e refuzove ti");
    // Only the words follow the language: "12 Rows" becomes "12 Redova", while the period
    // "2026-02" and the amount "1.180,00 €" pass through as the tool wrote them.
    EXPECT_EQ(toolCardOf(cases[6].result, *lookupAppL10n(QStringLiteral("sr"))).detail,
              "Knjiga prodaje 2026-02: 12 Redova, 1.180,00 € · Knjiga nabavke 2026-02: 3 Redova, 472,00 €");
}

// Four messages give three rows: the user's text, one row holding both results, and the
// assistant's closing text. The second message holds nothing but calls, so it leaves no row.
TEST(MessageRows, ToolCallsDrawNothingAndTheirResultsDrawOneRowOfCards)
{
    const QList<ChatMessage> messages {
        ChatMessage {ChatRole::user, {TextPart {"Krijo faturë"}}, std::nullopt},
        ChatMessage {ChatRole::assistant, {ToolCallPart {"t1", "find_client", Row::object()}, ToolCallPart {"t2", "open_page", Row::object()}}, std::nullopt},
        ChatMessage {ChatRole::user,
                     {ToolResultPart {"t1", "find_client", Row::object(), false}, ToolResultPart {"t2", "open_page", Row::object(), true}},
                     std::nullopt},
        ChatMessage {ChatRole::assistant, {TextPart {"U krye."}, ToolCallPart {"t3", "open_page", Row::object()}}, std::nullopt},
    };
    const QList<MessageRow> rows = messageRowsOf(messages);
    // A fatal check, because the lines below index into the list and a shorter one would be read
    // out of range.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].kind, MessageRow::Kind::user);
    EXPECT_EQ(rows[1].kind, MessageRow::Kind::cards);
    ASSERT_EQ(rows[1].results.size(), 2);
    // Both results stay in the order of their parts, including the failed second one.
    EXPECT_EQ(rows[1].results[0].toolUseId, "t1");
    EXPECT_EQ(rows[1].results[1].toolUseId, "t2");
    // The closing message also carries the call "t3". The row keeps its text and has an empty
    // result list, so the call leaves no trace in it.
    EXPECT_EQ(rows[2], (MessageRow {MessageRow::Kind::assistant, "U krye.", {}}));

    // A later step of the same conversation adds rows; it does not reset the list.
    MessageListModel model;
    // These two messages make a single row, since the second one only calls tools. The model is
    // filled before the signals are connected, so this first fill is not counted.
    model.setMessages(messages.mid(0, 2));
    int inserted = 0;
    int resets = 0;
    // Adding up the span of each signal counts rows rather than signals, so two rows may arrive in
    // one insertion or in two.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&inserted](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    // The first row is unchanged and the full conversation has three, so 3 - 1 = 2 rows are
    // inserted. A reset here would also show the right rows, which is why resets are counted
    // separately.
    model.setMessages(messages);
    EXPECT_EQ(inserted, 2);
    EXPECT_EQ(resets, 0);
    // Going from three rows back to one is not an extension of the shown list, and here a reset is
    // expected.
    model.setMessages(messages.mid(0, 1));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.rowCount(), 1);
}

// The text is a list: the question comes first, then one sentence or line for each extra fact the
// user should know before agreeing. An action without extra facts gives a list of one.
TEST(AssistantConfirmation, EachActionReadsItsQuestionInEachLanguage)
{
    InvoiceLine line;
    line.description = QStringLiteral("Konsulencë");
    // The line is shown as "2 × " and the unit price, not as its product of 100.
    line.quantity = 2;
    line.unitPrice = 50;
    ToolAction invoice;
    invoice.kind = ToolActionKind::createInvoice;
    invoice.client = QStringLiteral("Alfa");
    invoice.customer = QStringLiteral("Blerja");
    invoice.number = QStringLiteral("F-2026-005");
    // The question prints this amount as given. The pro-forma below has no lines at all and still
    // expects 118 in its question.
    invoice.gross = 118;
    invoice.isNewCustomer = true;
    invoice.lines = {line};
    // Copied from the invoice and then stripped of the new customer and the lines, so just the
    // question remains and its wording changes to that of a pro-forma.
    ToolAction proforma = invoice;
    proforma.isProforma = true;
    proforma.isNewCustomer = false;
    proforma.lines = {};
    ToolAction books;
    books.kind = ToolActionKind::produceBooks;
    books.client = QStringLiteral("Alfa");
    books.period = QStringLiteral("2026-02");
    // The question names the books in this order, sales before purchases.
    books.bookKinds = {BookKind::sales, BookKind::purchases};
    ToolAction declaration;
    declaration.kind = ToolActionKind::prepareDeclaration;
    declaration.client = QStringLiteral("Alfa");
    declaration.period = QStringLiteral("2026-02");
    declaration.declarationType = DeclarationType::tv;
    declaration.total = 108;
    Declaration submitted;
    // Only the day reaches the text, as 10.03.2026; the hour is not shown.
    submitted.submittedAt = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
    // Setting the replaced declaration is what calls for the second sentence, the one that gives
    // its submission date.
    declaration.replaces = submitted;
    ToolAction mail;
    mail.kind = ToolActionKind::sendInvoiceEmail;
    mail.customer = QStringLiteral("Blerja");
    mail.number = QStringLiteral("F-7");
    mail.recipient = QStringLiteral("ana@example.com");
    // With this set, a second sentence says the address will be saved for the customer. The
    // messaging action below leaves it unset and expects the question alone.
    mail.storedContact = QStringLiteral("ana@example.com");
    ToolAction chat;
    chat.kind = ToolActionKind::whatsappInvoice;
    chat.customer = QStringLiteral("Blerja");
    chat.number = QStringLiteral("F-7");
    chat.phone = QStringLiteral("+38349555666");

    // Amounts and the declaration code are built with the application's own helpers, so these
    // expectations test the wording around them and not the number format.
    const QString gross = formatMoney(118);
    const QString total = formatMoney(108);
    const QString tv = codeOf(DeclarationType::tv);
    struct Case {
        const char* name;
        ToolAction action;
        QStringList en, sq, sr;
    };
    const Case cases[] = {
        {"invoice with a new customer and its lines", invoice,
         {"Issue invoice F-2026-005 of Alfa to Blerja, " + gross + "?", "New customer: Blerja.", "Konsulencë · 2 × " + formatMoney(50)},
         {"Të lëshohet fatura F-2026-005 e Alfa për Blerja, " + gross + "?", "Blerës i ri: Blerja.", "Konsulencë · 2 × " + formatMoney(50)},
         {"Izdati fakturu F-2026-005 firme Alfa za Blerja, " + gross + "?", "Novi kupac: Blerja.", "Konsulencë · 2 × " + formatMoney(50)}},
        {"pro-forma", proforma,
         {"Create pro-forma F-2026-005 of Alfa for Blerja, " + gross + "?"},
         {"Të krijohet pro-fatura F-2026-005 e Alfa për Blerja, " + gross + "?"},
         {"Napraviti profakturu F-2026-005 firme Alfa za Blerja, " + gross + "?"}},
        {"books", books,
         {"Produce and store the ATK books of Alfa for 2026-02: Sales book, Purchase book?"},
         {"Të prodhohen dhe ruhen librat e ATK-së të Alfa për 2026-02: Libri i shitjes, Libri i blerjes?"},
         {"Napraviti i sačuvati PAK knjige za Alfa za 2026-02: Knjiga prodaje, Knjiga nabavke?"}},
        {"declaration replacing a submitted one", declaration,
         {"Prepare and store the " + tv + " declaration of Alfa for 2026-02, total " + total + "?",
          "It replaces the declaration submitted on 10.03.2026."},
         {"Të përgatitet dhe ruhet deklarata " + tv + " e Alfa për 2026-02, gjithsej " + total + "?",
          "Zëvendëson deklaratën e dorëzuar më 10.03.2026."},
         {"Pripremiti i sačuvati " + tv + " prijavu za Alfa za 2026-02, ukupno " + total + "?", "Zamenjuje prijavu predatu 10.03.2026."}},
        {"e-mail keeping a new address", mail,
         {"Send invoice F-7 with its PDF to ana@example.com?", "ana@example.com will be saved for Blerja."},
         {"Të dërgohet fatura F-7 me PDF te ana@example.com?", "ana@example.com do të ruhet te Blerja."},
         {"Poslati fakturu F-7 sa PDF-om na ana@example.com?", "ana@example.com biće sačuvano za Blerja."}},
        {"messaging", chat,
         {"Open WhatsApp to +38349555666 with the text of invoice F-7?"},
         {"Të hapet WhatsApp te +38349555666 me tekstin e faturës F-7?"},
         {"Otvoriti WhatsApp za +38349555666 sa tekstom fakture F-7?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole lists are compared, so a sentence too many or in the wrong place fails just as a
        // wrong word does.
        EXPECT_EQ(confirmationText(c.action, *english()), c.en);
        EXPECT_EQ(confirmationText(c.action, *lookupAppL10n(QStringLiteral("sq"))), c.sq);
        EXPECT_EQ(confirmationText(c.action, *lookupAppL10n(QStringLiteral("sr"))), c.sr);
    }
}

TEST(AssistantConfirmation, DoItApprovesCancelDeclinesAndAClosedDialogAnswersClosed)
{
    ToolAction action;
    action.kind = ToolActionKind::whatsappInvoice;
    action.number = QStringLiteral("F-7");
    action.phone = QStringLiteral("+38349555666");
    // Asks once and presses the named button. The steps have to keep this order: start the
    // question, wait for its box, press, then wait for the answer, because the box and the answer
    // may each need turns of the event loop.
    const auto ask = [&action](QWidget* over, const char* button) {
        std::optional<ConfirmAnswer> answer;
        QCoro::connect(askToApprove(over, action, english()), over, [&answer](ConfirmAnswer a) { answer = a; });
        QDialog* box = nullptr;
        // The box is searched for among the children of `over`, so it must be parented to that
        // widget. EXPECT is used because the fatal ASSERT macros return without a value, which a
        // lambda returning an answer does not allow.
        EXPECT_TRUE(runEventsUntil([&] { return (box = over->findChild<QDialog*>("assistantConfirm")) != nullptr; }));
        EXPECT_EQ(box->windowTitle(), "Confirm");
        EXPECT_EQ(box->findChild<QLabel*>("questionMessage")->text(), "Open WhatsApp to +38349555666 with the text of invoice F-7?");
        box->findChild<QPushButton*>(button)->click();
        EXPECT_TRUE(runEventsUntil([&] { return answer.has_value(); }));
        // If no answer came, the result is `closed`, which matches neither the yes nor the no
        // expected by the callers.
        return answer.value_or(ConfirmAnswer::closed);
    };
    QWidget dialog;
    dialog.show();
    // Both questions use the same parent and `findChild` returns one match, so the second call
    // counts on the first box no longer being found there.
    EXPECT_EQ(ask(&dialog, "proceed"), ConfirmAnswer::yes);
    EXPECT_EQ(ask(&dialog, "cancel"), ConfirmAnswer::no);

    // The dialog goes while the question is open.
    auto* closing = new QWidget;
    closing->show();
    // The task is held in a variable instead of being connected with `closing` as context: a
    // connection ends with its context object, and no answer would be delivered once the widget is
    // deleted.
    QCoro::Task<ConfirmAnswer> asking = askToApprove(closing, action, english());
    ASSERT_TRUE(runEventsUntil([&] { return closing->findChild<QDialog*>("assistantConfirm") != nullptr; }));
    EXPECT_EQ(closing->findChild<QDialog*>()->findChild<QPushButton*>("proceed")->text(), "Do it");
    EXPECT_EQ(closing->findChild<QDialog*>()->findChild<QPushButton*>("cancel")->text(), "Cancel");
    // Deleting the parent deletes its child box too. The waiting coroutine must outlive both and
    // still finish, with `closed`, instead of waiting for a press that cannot come.
    delete closing;
    EXPECT_EQ(merivane::testing::await(std::move(asking)), ConfirmAnswer::closed);
}
