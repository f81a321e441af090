/*
 * Sends a password reset mail and then swaps the form for a confirmation inside the same
 * AuthScaffold. The constructor builds both bodies without texts; build() fills in the labels, and
 * refresh() picks title, subtitle and body from sent_ and sending_. The send button or Enter in
 * the field runs send(), which starts the requestReset() coroutine and, when that ends, updates
 * the flags. They redraw nothing by themselves, so a change to either must be followed by
 * refresh().
 */
#include "features/auth/presentation/forgot_password_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "core/utils/validators.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/presentation/auth_page_parts.h"
#include "features/auth/presentation/auth_scaffold.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

namespace {
// Nothing when the mail went out, else the error.
QCoro::Task<ActionOutcome> requestReset(std::shared_ptr<AuthRepository> repository, QString email)
{
    // An exception is caught and handed on as a value, so the callback in send() runs after a
    // failure too and can clear sending_. Repository and address are taken by value because the
    // coroutine frame must own them across the co_await.
    std::exception_ptr failure;
    try {
        co_await repository->requestPasswordReset(email);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return ActionOutcome {failure};
}
} // namespace

ForgotPasswordScreen::ForgotPasswordScreen(std::optional<QString> email, QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("forgotPasswordScreen"));
    formBody_ = new QWidget;
    auto* column = new QVBoxLayout(formBody_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    email_ = new TextFormField(formBody_);
    email_->setObjectName(QStringLiteral("email"));
    email_->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    email_->setText(email.value_or(QString()));
    column->addWidget(email_);
    connect(email_, &TextFormField::submitted, this, [this]() {
        if (!sending_)
            send();
    });
    send_ = new RaisedButton3D(QString(), [this]() { send(); }, RaisedButton3D::Options {AppIcon::arrowForward, false, true, 54},
                               formBody_);
    send_->setObjectName(QStringLiteral("sendLink"));
    column->addWidget(send_);
    // Starts with no action; refresh() sets it, and takes it away while a request runs.
    back_ = new RaisedButton3D(QString(), {}, RaisedButton3D::Options {AppIcon::arrowBack, false, false, 54}, formBody_);
    back_->setObjectName(QStringLiteral("backToSignIn"));
    column->addWidget(back_);

    // The page owns the confirmation from the start: it is destroyed with the page when no link was sent.
    sentBody_ = new QWidget(this);
    auto* sentColumn = new QVBoxLayout(sentBody_);
    sentColumn->setContentsMargins(0, 0, 0, 0);
    sentColumn->setSpacing(18);
    auto* mailIcon = new QLabel(glyphOf(AppIcon::markEmailRead), sentBody_);
    mailIcon->setFont(iconFont(64));
    mailIcon->setAlignment(Qt::AlignCenter);
    mailIcon->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::dark().colors().primary.name()));
    sentColumn->addWidget(mailIcon);
    sentBack_ = new RaisedButton3D(QString(), [this]() { openRoute(*this, AppRoute::signIn); },
                                   RaisedButton3D::Options {AppIcon::arrowBack, false, true, 54}, sentBody_);
    sentBack_->setObjectName(QStringLiteral("sentBackToSignIn"));
    sentColumn->addWidget(sentBack_);
    sentBody_->hide();

    scaffold_ = new AuthScaffold(formBody_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    // Focus waits for the event loop, when the constructor has returned and the caller could place
    // the page in its window. The input is the context object, so the call is dropped if it is
    // destroyed first.
    QTimer::singleShot(0, email_->input(), qOverload<>(&QWidget::setFocus));
}

void ForgotPasswordScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    email_->setLabel(l10n->email());
    email_->setCheck(Validators(l10n).emailCheck());
    send_->setLabel(l10n->translate("ForgotPasswordScreen", "Send the link"));
    const QString back = l10n->translate("ForgotPasswordScreen", "Back to sign in");
    back_->setLabel(back);
    sentBack_->setLabel(back);
    refresh();
}

void ForgotPasswordScreen::refresh()
{
    // read() instead of watch(), since this also runs from send() and its callback, outside
    // build().
    const auto l10n = ref().read(appL10nProvider);
    // sent_ is never set back, so once the confirmation shows, the form does not return on this
    // page and its buttons need no update.
    if (sent_) {
        scaffold_->setTitle(l10n->translate("ForgotPasswordScreen", "Check your email"));
        scaffold_->setSubtitle(l10n->translate("ForgotPasswordScreen", "If an account exists with this email, the reset link was just sent to ")
                               + sentTo_
                               + l10n->translate("ForgotPasswordScreen", ". Open it and set your new password."));
        scaffold_->setFormBody(sentBody_);
        return;
    }
    scaffold_->setTitle(l10n->translate("ForgotPasswordScreen", "Reset your password"));
    scaffold_->setSubtitle(l10n->translate("ForgotPasswordScreen", "Enter the account's email; we send you a link for a new password."));
    send_->setBusy(sending_);
    if (sending_)
        back_->setOnPressed({});
    else
        back_->setOnPressed([this]() { openRoute(*this, AppRoute::signIn); });
}

void ForgotPasswordScreen::send()
{
    if (sending_ || !email_->validate())
        return;
    sending_ = true;
    // Kept apart from the field, so the confirmation names the address the request was made for
    // even if the text is edited meanwhile. sending_ is already set here, which makes a second
    // Enter or click return at the check above.
    sentTo_ = email_->text().trimmed();
    refresh();
    // Arguments and the task are named first: GCC 12 mis-destroys temporaries handed to coroutines.
    const auto repository = ref().read(authRepositoryProvider);
    const QString email = sentTo_;
    auto task = requestReset(repository, email);
    QCoro::connect(std::move(task), this, [this](const ActionOutcome& outcome) {
        const std::exception_ptr failure = outcome.error;
        // Cleared on both outcomes. After a failure sent_ stays false, so refresh() frees the
        // buttons and the address is still in the field for another try.
        sending_ = false;
        if (failure)
            showSnackBar(this, passwordPageErrorText(*ref().read(appL10nProvider), failure));
        else
            sent_ = true;
        refresh();
    });
}

} // namespace merivane
