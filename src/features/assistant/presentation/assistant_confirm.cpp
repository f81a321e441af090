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
    return formatNumber(quantity, quantity == std::trunc(quantity) ? 0 : 2);
}

QString bookName(BookKind kind, const AppL10n& t)
{
    return kind == BookKind::sales ? t.pick("Libri i shitjes", "Sales book", "Knjiga prodaje")
                                   : t.pick("Libri i blerjes", "Purchase book", "Knjiga nabavke");
}

QString invoiceQuestion(const ToolAction& a, const AppL10n& t)
{
    const QString gross = formatMoney(a.gross);
    if (a.isProforma)
        return t.pick("Të krijohet pro-fatura %1 e %2 për %3, %4?", "Create pro-forma %1 of %2 for %3, %4?",
                      "Napraviti profakturu %1 firme %2 za %3, %4?")
            .arg(a.number, a.client, a.customer, gross);
    return t.pick("Të lëshohet fatura %1 e %2 për %3, %4?", "Issue invoice %1 of %2 to %3, %4?", "Izdati fakturu %1 firme %2 za %3, %4?")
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
        return t.pick("Të prodhohen dhe ruhen librat e ATK-së të %1 për %2: %3?", "Produce and store the ATK books of %1 for %2: %3?",
                      "Napraviti i sačuvati PAK knjige za %1 za %2: %3?")
            .arg(a.client, a.period, books.join(QStringLiteral(", ")));
    }
    case ToolActionKind::prepareDeclaration:
        return t.pick("Të përgatitet dhe ruhet deklarata %1 e %2 për %3, gjithsej %4?",
                      "Prepare and store the %1 declaration of %2 for %3, total %4?",
                      "Pripremiti i sačuvati %1 prijavu za %2 za %3, ukupno %4?")
            .arg(a.declarationType ? codeOf(*a.declarationType) : QString(), a.client, a.period, formatMoney(a.total));
    case ToolActionKind::sendInvoiceEmail:
        return t.pick("Të dërgohet fatura %1 me PDF te %2?", "Send invoice %1 with its PDF to %2?", "Poslati fakturu %1 sa PDF-om na %2?")
            .arg(a.number, a.recipient);
    case ToolActionKind::whatsappInvoice:
        return t.pick("Të hapet WhatsApp te %1 me tekstin e faturës %2?", "Open WhatsApp to %1 with the text of invoice %2?",
                      "Otvoriti WhatsApp za %1 sa tekstom fakture %2?")
            .arg(a.phone, a.number);
    }
    return {};
}

} // namespace

QStringList confirmationText(const ToolAction& a, const AppL10n& t)
{
    QStringList text {summaryOf(a, t)};
    if (a.kind == ToolActionKind::createInvoice && a.isNewCustomer)
        text << t.pick("Blerës i ri: %1.", "New customer: %1.", "Novi kupac: %1.").arg(a.customer);
    if (a.kind == ToolActionKind::prepareDeclaration && a.replaces) {
        const QString day = a.replaces->submittedAt ? formatDate(*a.replaces->submittedAt) : QString();
        text << t.pick("Zëvendëson deklaratën e dorëzuar më %1.", "It replaces the declaration submitted on %1.",
                       "Zamenjuje prijavu predatu %1.")
                    .arg(day);
    }
    if (a.storedContact)
        text << t.pick("%1 do të ruhet te %2.", "%1 will be saved for %2.", "%1 biće sačuvano za %2.").arg(*a.storedContact, a.customer);
    if (a.kind == ToolActionKind::createInvoice) {
        for (const InvoiceLine& line : a.lines)
            text << QStringLiteral("%1 · %2 × %3").arg(line.description, quantityText(line.quantity), formatMoney(line.unitPrice));
    }
    return text;
}

QCoro::Task<ConfirmAnswer> askToApprove(QWidget* over, ToolAction action, std::shared_ptr<const AppL10n> l10n)
{
    if (!over)
        co_return ConfirmAnswer::closed;
    const QStringList text = confirmationText(action, *l10n);
    const Question question = questionDialog(over, *l10n, l10n->pick("Konfirmo", "Confirm", "Potvrdi"), QString(),
                                             l10n->pick("Vazhdo", "Do it", "Nastavi"));
    question.dialog->setObjectName(QStringLiteral("assistantConfirm"));
    // Plain text: names in the summary come from stored data and the model, never markup.
    auto* message = styledLabel(QString(), "bodyMedium", nullptr, question.dialog);
    message->setObjectName(QStringLiteral("questionMessage"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setText(text.size() > 1 ? QString(text.first() + QStringLiteral("\n\n") + text.mid(1).join(u'\n')) : text.first());
    question.body->addWidget(message);
    question.dialog->setWindowModality(Qt::WindowModal);
    QPointer<QDialog> open(question.dialog);
    open->open();
    DialogEnd ending(open.data());
    const std::optional<int> answer = co_await ending;
    if (!open)
        co_return ConfirmAnswer::closed;
    open->deleteLater();
    co_return answer == QDialog::Accepted ? ConfirmAnswer::yes : ConfirmAnswer::no;
}

} // namespace merivane
