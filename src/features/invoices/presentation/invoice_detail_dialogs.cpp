/*
 * Asks the user for a decision in a form sheet and hands the answer back to the awaiting
 * coroutine. For a payment, the accounts are loaded first, then PaymentForm collects the entries
 * and records them through the invoices controller, and only a recorded payment closes the sheet
 * with true. The other two dialogs return the chosen payment code or lead on to the client's
 * fiscal page. Widgets can disappear while a coroutine waits, so they are held by QPointer and
 * checked again afterwards. Without a provider container none of the dialogs opens.
 */
#include "features/invoices/presentation/invoice_detail_dialogs.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/async/errors.h"
#include "core/state/consumer_widget.h"
#include "core/utils/formats.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "core/widgets/loaded_value_for.h"
#include "features/bank_accounts/data/bank_accounts_repository.h"
#include "features/law/domain/atk_units.h"
#include "features/invoices/domain/cancelled_money.h"
#include "features/invoices/domain/invoice_detail.h"
#include "features/invoices/actions/invoices_controller.h"
#include "core/widgets/form_fields.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

QPushButton* actionButton(const char* name, const QString& text, const char* variant, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("variant", QString::fromLatin1(variant));
    return button;
}

QWidget* titled(const QString& title, QWidget* parent)
{
    return styledLabel(title, "titleLarge", nullptr, parent);
}

} // namespace

// Without an account the method is "bank", the same as for an account that is not cash.
QString paymentMethodFor(const std::optional<BankAccount>& account)
{
    return account && account->isCash ? QStringLiteral("cash") : QStringLiteral("bank");
}

// The constructor settles whether this is a payment or a refund before it builds any field,
// because the titles, the accounts offered and the checks in save() depend on it. The payment id
// is created here once and reused by each attempt to save.
PaymentForm::PaymentForm(Invoice invoice, QList<BankAccount> accounts, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                         std::function<void()> onRecorded, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , invoice_(std::move(invoice))
    , paymentId_(newId())
    , accounts_(std::move(accounts))
    , date_(std::move(now))
    , l10n_(std::move(l10n))
    , onRecorded_(std::move(onRecorded))
{
    setObjectName(QStringLiteral("paymentForm"));
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // A cancelled document that holds money that came by bank pays it back: the form records the
    // refund, an outgoing payment through a bank account, at most what is held.
    refund_ = heldAfterCancel(invoice_) >= 0.005;
    // Half a cent is the limit: a held amount of 0.004 counts as nothing held, 0.01 makes this a
    // refund. The cash accounts must go before the combo box is filled, since save() uses the row
    // number as an index into accounts_.
    if (refund_)
        accounts_.removeIf([](const BankAccount& account) { return account.isCash; });
    column->addWidget(titled(refund_ ? t.translate("InvoiceDetailDialogs", "Record the refund")
                                     : t.translate("InvoiceDetailDialogs", "Record payment"),
                             this));
    amount_ = new TextFormField(this);
    amount_->setObjectName(QStringLiteral("paymentAmount"));
    amount_->setLabel(t.translate("InvoiceDetailDialogs", "Amount"));
    amount_->setText(paymentStartText(invoice_));
    amount_->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    column->addWidget(amount_);
    // A picked day is stored as the start of that day, while an untouched date keeps the time of
    // day passed in as now. Opened at 14:30 and saved as it is, the payment carries 14:30. When
    // the field is emptied, date_ stays and is written back, so the form always has a date. The
    // handler uses dateField_, which is assigned only when this call returns, so it must not run
    // before that.
    dateField_ = dateField(t.translate("InvoiceDetailDialogs", "Date"), [this](std::optional<QDate> day) {
        if (day)
            date_ = day->startOfDay();
        dateField_->setValue(date_.date());
    }, date_.date(), this);
    dateField_->setObjectName(QStringLiteral("paymentDate"));
    column->addWidget(dateField_);
    column->addWidget(styledLabel(refund_ ? t.translate("InvoiceDetailDialogs", "Paid back via")
                                          : t.translate("InvoiceDetailDialogs", "Paid via"),
                                  "labelLarge", "muted", this));
    account_ = new QComboBox(this);
    account_->setObjectName(QStringLiteral("paymentAccount"));
    // Rows are added in the order of accounts_, with no extra entry in front, so row 0 is
    // accounts_ at 0. A placeholder row or a sorted box would make save() pick the wrong account.
    for (const BankAccount& account : accounts_)
        account_->addItem(account.name, account.id);
    column->addWidget(account_);
    note_ = new TextFormField(this);
    note_->setObjectName(QStringLiteral("paymentNote"));
    note_->setLabel(t.translate("InvoiceDetailDialogs", "Note"));
    column->addWidget(note_);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = actionButton("cancel", t.translate("InvoiceDetailDialogs", "Cancel"), "text", this);
    // onCancel is moved into the handler and not kept as a member, as nothing else in the form
    // calls it.
    connect(cancel, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    auto* save = actionButton("save", t.translate("InvoiceDetailDialogs", "Save"), "filled", this);
    // The explicit this is needed because the local button named save hides the method of the same
    // name.
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    actions->addWidget(cancel);
    actions->addWidget(save);
    column->addLayout(actions);
}

// Checks the entries and starts recording() without waiting for it; the result is handled there.
// The user types a positive amount in both cases, and the sign is set here: 20 is recorded as 20
// for a payment and as -20 for a refund.
void PaymentForm::save()
{
    const double amount = parseAmount(amount_->text());
    // Nothing to record: the form stays as it is, without a message.
    if (amount <= 0)
        return;
    std::optional<BankAccount> account;
    // An empty box has the index -1. The account then stays absent, no account id is recorded and
    // the method is "bank".
    if (account_->currentIndex() >= 0 && account_->currentIndex() < accounts_.size())
        account = accounts_.at(account_->currentIndex());
    const std::optional<QString> accountId = account ? std::optional<QString>(account->id) : std::nullopt;
    if (refund_) {
        // The half cent of tolerance keeps rounding in the doubles from refusing a refund of the
        // full amount. With 50.00 held, 50.004 passes and 50.01 is refused with the error on the
        // amount field.
        const double held = heldAfterCancel(invoice_);
        if (amount > held + 0.005) {
            amount_->setError(l10n_->translate("InvoiceDetailDialogs", "More than is held: ") + formatMoney(held));
            return;
        }
        // Money going out: the payment is negative, always by bank.
        QCoro::connect(recording(-amount, date_, QStringLiteral("bank"), accountId, note_->text().trimmed()), this, [] {});
        return;
    }
    QCoro::connect(recording(amount, date_, paymentMethodFor(account), accountId, note_->text().trimmed()), this, [] {});
}

// Stores one payment and then reports to the form. The arguments are taken by value because the
// coroutine goes on after save() has returned and its locals are gone. Members are read through
// this only before the wait, and through self after it.
QCoro::Task<> PaymentForm::recording(double amount, QDateTime date, QString method, std::optional<QString> accountId, QString reference)
{
    QPointer<PaymentForm> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    // Held while it runs, so that its failure can still be read afterwards.
    const ProviderSubscription holding = container->listen(invoicesControllerProvider, [](const AsyncValue<Void>&) {});
    // paymentId_ goes along on every attempt, so a repeated save after a failure names the same
    // payment.
    QCoro::Task<bool> storing = container->notifier(invoicesControllerProvider)
                                    .recordPayment(invoice_, amount, date, method, accountId, reference, paymentId_);
    // The form can be destroyed while the payment is being stored. In that case there is nobody
    // left to tell, and neither the message nor the callback follows.
    const bool recorded = co_await storing;
    if (!self)
        co_return;
    if (!recorded) {
        // The form stays open with what was typed; saving again records the same payment.
        showSnackBar(self, container->read(invoicesControllerProvider).errorMessage());
        co_return;
    }
    // Keep this as the last step: the callback given by showPaymentDialog closes the sheet that
    // holds this form.
    if (self->onRecorded_)
        self->onRecorded_();
}

// Gives false when there is no container, when the accounts could not be loaded and when the sheet
// was dismissed, so a caller cannot tell these apart by the result.
QCoro::Task<bool> showPaymentDialog(QWidget* context, Invoice invoice)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return false;
    const auto l10n = container->read(appL10nProvider);
    // Read before the accounts are loaded, so the form starts with the time at which the dialog
    // was asked for.
    const QDateTime now = container->read(clockProvider)->now();
    QPointer<QWidget> caller(context);
    // The money accounts as loaded, so that "Paguar përmes" offers them on the first opening too.
    auto loading = loadedValueFor(caller, bankAccountsStreamProvider,
                                  l10n->translate("InvoiceDetailDialogs", "The accounts could not be read: "));
    const std::optional<QList<BankAccount>> loaded = co_await std::move(loading);
    // Without the list of accounts no form is opened.
    if (!loaded)
        co_return false;
    const QList<BankAccount> accounts = *loaded;
    // The raw pointer may be dangling after the wait. Reading it back from the QPointer gives null
    // if the widget was destroyed meanwhile.
    context = caller;
    // Invoice, accounts, time and translations are captured by copy, so the form does not depend
    // on the locals of this coroutine.
    FormBuilder builder = [=](FormSheet& sheet) -> QWidget* {
        // Recording may finish after the user has closed the sheet. The callback holds the sheet
        // by reference, so it looks at the dialog first and leaves without touching the sheet when
        // the dialog is gone or hidden.
        const QPointer<QDialog> dialog(sheet.dialog());
        return new PaymentForm(invoice, accounts, now, l10n, [&sheet, dialog, caller, l10n] {
            if (!dialog || !dialog->isVisible())
                return;
            // The sheet closes with true as its result, and the message is shown over the calling
            // widget because the form is on its way out.
            sheet.close(true);
            if (caller)
                showSnackBar(caller, l10n->translate("InvoiceDetailDialogs", "Payment recorded"));
        }, [&sheet] { sheet.dismiss(); });
    };
    auto showing = showFormSheet<bool>(context, 380, std::move(builder));
    const std::optional<bool> recorded = co_await std::move(showing);
    // A dismissed sheet has no value, which counts as not recorded.
    co_return recorded.value_or(false);
}

// Each button closes the sheet with its code as the result, and a dismissed sheet gives none. The
// codes are fixed strings independent of the language; only the labels are translated.
QCoro::Task<std::optional<QString>> askFiscalPaymentType(QWidget* context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return std::nullopt;
    const auto l10n = container->read(appL10nProvider);
    FormBuilder builder = [l10n](FormSheet& sheet) -> QWidget* {
        const AppL10n& t = *l10n;
        auto* form = new QWidget;
        form->setObjectName(QStringLiteral("fiscalPaymentType"));
        auto* column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(titled(t.translate("InvoiceDetailDialogs", "How did the customer pay?"), form));
        struct Choice {
            const char* code;
            QString label;
        };
        for (const Choice& choice : {Choice {"cash", t.translate("InvoiceDetailDialogs", "Cash")}, Choice {"card", t.translate("InvoiceDetailDialogs", "Card")},
                                     Choice {"other", t.translate("InvoiceDetailDialogs", "Other")}}) {
            auto* button = actionButton(choice.code, choice.label, "text", form);
            // Replaces the object name that actionButton set from the bare code, so "card" becomes
            // "pay-card".
            button->setObjectName(QStringLiteral("pay-") + QString::fromLatin1(choice.code));
            // The handler keeps its own copy of the code, because the Choice it comes from ends
            // with the loop.
            QObject::connect(button, &QPushButton::clicked, form, [&sheet, code = QString::fromLatin1(choice.code)] { sheet.close(code); });
            column->addWidget(button);
        }
        return form;
    };
    auto asking = showFormSheet<QString>(context, 320, std::move(builder));
    const std::optional<QString> code = co_await std::move(asking);
    co_return code;
}

// Explains why no coupon can be issued and, if the user agrees, navigates to the fiscal page of
// companyId. The id is taken by value since it is needed only after the sheet has closed.
QCoro::Task<> showNoTillMessage(QWidget* context, QString companyId)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    FormBuilder builder = [l10n](FormSheet& sheet) -> QWidget* {
        const AppL10n& t = *l10n;
        auto* form = new QWidget;
        form->setObjectName(QStringLiteral("noTill"));
        auto* column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        auto* text = styledLabel(
            t.translate("InvoiceDetailDialogs", "A fiscal coupon is issued by a till registered with ATK. This company has no registered till (point of sale) yet: "
                   "open Velmorin and register one, then come back to the invoice."),
            "bodyMedium", nullptr, form);
        text->setObjectName(QStringLiteral("noTillText"));
        text->setWordWrap(true);
        column->addWidget(text);
        auto* actions = new QHBoxLayout;
        actions->addStretch(1);
        auto* close = actionButton("close", t.translate("InvoiceDetailDialogs", "Close"), "text", form);
        QObject::connect(close, &QPushButton::clicked, form, [&sheet] { sheet.dismiss(); });
        auto* registerTill = actionButton("registerTill", t.translate("InvoiceDetailDialogs", "Register the point of sale"),
                                          "filled", form);
        // This is the only button that closes with a value; "Close" dismisses the sheet and leaves
        // the result empty.
        QObject::connect(registerTill, &QPushButton::clicked, form, [&sheet] { sheet.close(true); });
        actions->addWidget(close);
        actions->addWidget(registerTill);
        column->addLayout(actions);
        return form;
    };
    QPointer<QWidget> caller(context);
    auto showing = showFormSheet<bool>(context, 460, std::move(builder));
    const std::optional<bool> go = co_await std::move(showing);
    // Testing that go holds a value is enough, as true is the only value the sheet is closed with.
    // If the calling widget was destroyed while the sheet was open, there is no navigation.
    if (go && caller)
        container->read(goRouterProvider)->goNamed(toName(AppRoute::clientFiscal), {{QStringLiteral("companyId"), companyId}});
}

} // namespace merivane
