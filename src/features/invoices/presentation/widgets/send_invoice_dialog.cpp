/*
 * Lets the user edit the mail for one invoice, then sends it with a PDF built at that moment, or
 * passes the texts to another mail program. showSendInvoiceDialog puts the form into a sheet and
 * gives it two callbacks, one for a sent mail and one for cancelling; the form itself doesn't
 * close the sheet. send() validates and locks the buttons, then sending() builds the PDF, mails
 * it, and either unlocks the form with an error or reports success. The form may be gone after
 * either wait, so later steps go through guarded pointers.
 */
#include "features/invoices/presentation/widgets/send_invoice_dialog.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/platform/url_launcher.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/utils/validators.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/invoices/data/invoice_mail.h"
#include "features/invoices/documents/invoice_pdf.h"
#include "features/invoices/domain/invoice_detail.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

SendInvoiceForm::SendInvoiceForm(Company company, std::optional<FiscalCoupon> coupon, Invoice invoice, std::optional<Partner> partner,
                                 std::shared_ptr<const AppL10n> l10n, std::function<void()> onSent, std::function<void()> onCancel,
                                 QWidget* parent)
    : QWidget(parent)
    , company_(std::move(company))
    , coupon_(std::move(coupon))
    , invoice_(std::move(invoice))
    , partner_(std::move(partner))
    , l10n_(std::move(l10n))
    , onSent_(std::move(onSent))
{
    setObjectName(QStringLiteral("sendInvoiceForm"));
    const AppL10n& t = *l10n_;
    // These texts only fill the fields once; what is sent is read back from the fields. Without a
    // partner the address is handed over empty.
    const InvoiceMailTexts texts = invoiceMailTexts(t, invoice_, company_.name, company_.bankName, company_.iban,
                                                    partner_ ? partner_->email : QString());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(styledLabel(t.translate("SendInvoiceDialog", "Send by email"), "titleLarge", nullptr, this));
    const Validators validators(l10n_);
    to_ = new TextFormField(this);
    to_->setObjectName(QStringLiteral("mailTo"));
    to_->setLabel(t.translate("SendInvoiceDialog", "To"));
    to_->setText(texts.to);
    to_->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    to_->setCheck(validators.emailCheck());
    column->addWidget(to_);
    subject_ = new TextFormField(this);
    subject_->setObjectName(QStringLiteral("mailSubject"));
    subject_->setLabel(t.translate("SendInvoiceDialog", "Subject"));
    subject_->setText(texts.subject);
    // The check keeps its own copy of the validators, because it runs after this constructor's
    // local is gone.
    subject_->setCheck([validators](const QString& text) { return validators.required(text); });
    column->addWidget(subject_);
    column->addWidget(styledLabel(t.translate("SendInvoiceDialog", "Message"), "labelLarge", "muted", this));
    message_ = new QPlainTextEdit(this);
    message_->setObjectName(QStringLiteral("mailMessage"));
    message_->setPlainText(texts.message);
    // The height follows the font: with a line spacing of 20 the box may be 136 to 256 high.
    const int line = message_->fontMetrics().lineSpacing();
    message_->setMinimumHeight(6 * line + 16);
    message_->setMaximumHeight(12 * line + 16);
    column->addWidget(message_);

    auto* actions = new QHBoxLayout;
    openMail_ = new QPushButton(t.translate("SendInvoiceDialog", "Open in mail app"), this);
    openMail_->setObjectName(QStringLiteral("openMailApp"));
    openMail_->setProperty("variant", QStringLiteral("text"));
    connect(openMail_, &QPushButton::clicked, this, [this] { openMailApp(); });
    auto* cancel = new QPushButton(t.translate("SendInvoiceDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    // The callback lives only in this connection, not in a member, and may be empty.
    connect(cancel, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    send_ = new QPushButton(iconOf(AppIcon::send, QColor(0x24, 0x27, 0x2B), 18), t.translate("SendInvoiceDialog", "Send"), this);
    send_->setObjectName(QStringLiteral("send"));
    send_->setProperty("variant", QStringLiteral("filled"));
    connect(send_, &QPushButton::clicked, this, [this] { send(); });
    actions->addWidget(openMail_);
    actions->addStretch(1);
    actions->addWidget(cancel);
    actions->addWidget(send_);
    column->addLayout(actions);
}

void SendInvoiceForm::openMailApp()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    // The texts go out as typed, without the validation and trimming that send() does, and the
    // form stays open.
    container->read(urlLauncherProvider)->open(invoiceMailto(to_->text(), subject_->text(), message_->toPlainText()));
}

void SendInvoiceForm::send()
{
    // The method is public, so the disabled button alone would not stop a second call.
    if (sending_)
        return;
    // Both results are taken before they are tested; joining the calls with || would leave the
    // subject unchecked whenever the recipient fails.
    const bool toValid = to_->validate();
    const bool subjectValid = subject_->validate();
    if (!toValid || !subjectValid)
        return;
    // The lock comes first because a QCoro task starts running at the call: without a container
    // sending() unlocks before it returns, and locking afterwards would leave the form stuck.
    setSending(true);
    QCoro::connect(sending(to_->text().trimmed(), subject_->text().trimmed(), message_->toPlainText().trimmed()), this, [] {});
}

void SendInvoiceForm::setSending(bool sending)
{
    sending_ = sending;
    // Only these two buttons are locked. Cancel and the text fields stay usable during a send.
    openMail_->setEnabled(!sending);
    send_->setEnabled(!sending);
}

QCoro::Task<> SendInvoiceForm::sending(QString to, QString subject, QString message)
{
    // Turns null when the form is destroyed during a wait; `this` must not be used after one.
    QPointer<SendInvoiceForm> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container) {
        setSending(false);
        co_return;
    }
    const std::shared_ptr<InvoiceMail> mail = container->read(invoiceMailProvider);
    // Copied before the first wait, since the mail call comes after it, when invoice_ may be gone
    // with the form.
    const QString fileName = invoiceAttachmentName(invoice_.number);
    const QString invoiceId = invoice_.id;
    try {
        auto building = InvoicePdf::build(company_, invoice_, l10n_, partner_, coupon_, InvoicePdf::a4);
        const QByteArray pdf = co_await std::move(building);
        auto sendingMail = mail->send(fileName, invoiceId, message, pdf, subject, to);
        co_await std::move(sendingMail);
    } catch (...) {
        // Worked out inside the handler, where the exception is still current. A failed PDF and a
        // failed mail both end here, and the return keeps onSent_ from running.
        const QString failure = errorMessageOf(std::current_exception());
        if (self) {
            self->setSending(false);
            showSnackBar(self, failure);
        }
        co_return;
    }
    // sending_ stays true after a success, so the same form cannot mail the invoice twice.
    if (self && self->onSent_)
        self->onSent_();
}

QCoro::Task<> showSendInvoiceDialog(QWidget* context, Company company, std::optional<FiscalCoupon> coupon, Invoice invoice,
                                    std::optional<Partner> partner)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    QPointer<QWidget> caller(context);
    FormBuilder builder = [=](FormSheet& sheet) -> QWidget* {
        // The callback holds the sheet by reference, which cannot tell whether the sheet still
        // exists. It therefore asks this pointer first, and a mail that finishes after the dialog
        // was closed neither closes anything nor shows the message.
        const QPointer<QDialog> dialog(sheet.dialog());
        return new SendInvoiceForm(company, coupon, invoice, partner, l10n, [&sheet, dialog, caller, l10n] {
            if (!dialog || !dialog->isVisible())
                return;
            sheet.close(true);
            // Shown over the calling widget because the sheet is closing; that widget may have
            // gone in the meantime.
            if (caller)
                showSnackBar(caller, l10n->translate("SendInvoiceDialog", "Email sent with the PDF attached."));
        }, [&sheet] { sheet.dismiss(); });
    };
    auto showing = showFormSheet<bool>(context, 520, std::move(builder));
    co_await std::move(showing);
}

} // namespace merivane
