/*
 * Turns a tool's pending action into a translated question and asks it in a dialog. The text is a
 * list of paragraphs built from the action alone, with the summary always first; the dialog sets
 * that summary apart from the notes below it. Asking is a coroutine that suspends until the dialog
 * ends and then gives one of three answers, so the caller can tell a refusal from a question that
 * vanished with its window. The action itself is only described here, not carried out.
 */
#include "features/assistant/presentation/assistant_confirm.h"

#include "core/utils/formats.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/text_style.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

QString quantityText(double quantity)
{
    // A quantity equal to its truncation is whole: 3.0 is written with no decimals, 2.5 with two.
    return formatNumber(quantity, quantity == std::trunc(quantity) ? 0 : 2);
}

QString bookName(BookKind kind, const AppL10n& t)
{
    return kind == BookKind::sales ? t.translate("AssistantConfirm", "Sales book")
                                   : t.translate("AssistantConfirm", "Purchase book");
}

QString invoiceQuestion(const ToolAction& a, const AppL10n& t)
{
    const QString gross = formatMoney(a.gross);
    // The four values go into one arg() call, which fills the places in a single pass; a customer
    // name that happens to contain "%1" is therefore not filled in again.
    if (a.isProforma)
        return t.translate("AssistantConfirm", "Create pro-forma %1 of %2 for %3, %4?")
            .arg(a.number, a.client, a.customer, gross);
    return t.translate("AssistantConfirm", "Issue invoice %1 of %2 to %3, %4?")
        .arg(a.number, a.client, a.customer, gross);
}

QString summaryOf(const ToolAction& a, const AppL10n& t)
{
    switch (a.kind) {
    case ToolActionKind::createInvoice:
        return invoiceQuestion(a, t);
    case ToolActionKind::produceBooks: {
        QStringList books;
        for (BookKind kind : a.bookKinds)
            books << bookName(kind, t);
        return t.translate("AssistantConfirm", "Produce and store the ATK books of %1 for %2: %3?")
            .arg(a.client, a.period, books.join(QStringLiteral(", ")));
    }
    case ToolActionKind::prepareDeclaration:
        // Without a declaration type the first place is filled with an empty text.
        return t.translate("AssistantConfirm", "Prepare and store the %1 declaration of %2 for %3, total %4?")
            .arg(a.declarationType ? codeOf(*a.declarationType) : QString(), a.client, a.period, formatMoney(a.total));
    case ToolActionKind::sendInvoiceEmail:
        return t.translate("AssistantConfirm", "Send invoice %1 with its PDF to %2?")
            .arg(a.number, a.recipient);
    case ToolActionKind::whatsappInvoice:
        return t.translate("AssistantConfirm", "Open WhatsApp to %1 with the text of invoice %2?")
            .arg(a.phone, a.number);
    }
    return {};
}

} // namespace

QStringList confirmationText(const ToolAction& a, const AppL10n& t)
{
    // The summary has to stay first, because askToApprove separates the first element from the
    // rest.
    QStringList text {summaryOf(a, t)};
    if (a.kind == ToolActionKind::createInvoice && a.isNewCustomer)
        text << t.translate("AssistantConfirm", "New customer: %1.").arg(a.customer);
    if (a.kind == ToolActionKind::prepareDeclaration && a.replaces) {
        const QString day = a.replaces->submittedAt ? formatDate(*a.replaces->submittedAt) : QString();
        text << t.translate("AssistantConfirm", "It replaces the declaration submitted on %1.")
                    .arg(day);
    }
    if (a.storedContact)
        text << t.translate("AssistantConfirm", "%1 will be saved for %2.").arg(*a.storedContact, a.customer);
    if (a.kind == ToolActionKind::createInvoice) {
        // Each line shows its unit price, not its own total; the gross amount is in the summary.
        for (const InvoiceLine& line : a.lines)
            text << QStringLiteral("%1 · %2 × %3").arg(line.description, quantityText(line.quantity), formatMoney(line.unitPrice));
    }
    return text;
}

// The action and the language are taken by value, so they live in the coroutine's frame while the
// question is open.
QCoro::Task<ConfirmAnswer> askToApprove(QWidget* over, ToolAction action, std::shared_ptr<const AppL10n> l10n)
{
    if (!over)
        co_return ConfirmAnswer::closed;
    const QStringList text = confirmationText(action, *l10n);
    const Question question = questionDialog(over, *l10n, l10n->translate("AssistantConfirm", "Confirm"), QString(),
                                             l10n->translate("AssistantConfirm", "Do it"));
    question.dialog->setObjectName(QStringLiteral("assistantConfirm"));
    // Plain text: names in the summary come from stored data and the model, never markup.
    auto* message = styledLabel(QString(), "bodyMedium", nullptr, question.dialog);
    message->setObjectName(QStringLiteral("questionMessage"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    // A blank line follows the summary and the other paragraphs take one line each: {"A", "B",
    // "C"} becomes "A\n\nB\nC", and a lone summary stands without line ends.
    message->setText(text.size() > 1 ? QString(text.first() + QStringLiteral("\n\n") + text.mid(1).join(u'\n')) : text.first());
    question.body->addWidget(message);
    question.dialog->setWindowModality(Qt::WindowModal);
    // The dialog can be destroyed while the coroutine is suspended; the guarded pointer is then
    // null, which is how `closed` is told from a "no".
    QPointer<QDialog> open(question.dialog);
    open->open();
    DialogEnd ending(open.data());
    const std::optional<int> answer = co_await ending;
    if (!open)
        co_return ConfirmAnswer::closed;
    open->deleteLater();
    // An ending without a result code compares unequal to Accepted and so counts as "no".
    co_return answer == QDialog::Accepted ? ConfirmAnswer::yes : ConfirmAnswer::no;
}

} // namespace merivane
