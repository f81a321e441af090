/*
 * Takes an e-mail and a password and hands them to the auth controller, whose provider state then
 * drives the page. submit() starts signIn() but ignores its result; build() watches
 * authControllerProvider for the loading state, which setLoading() spreads over the buttons, and
 * listens to it for errors, which go to onAuthState(). There an unconfirmed account leads on to
 * the sign-up page at its code step, and other errors become a snack bar. loading_ is written only
 * by setLoading(), so it follows the provider and not submit().
 */
#include "features/auth/presentation/sign_in_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/utils/validators.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/actions/auth_controller.h"
#include "features/auth/presentation/auth_page_parts.h"
#include "features/auth/presentation/auth_scaffold.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

SignInScreen::SignInScreen(std::optional<QString> email, QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("signInScreen"));
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    email_ = new TextFormField(form);
    email_->setObjectName(QStringLiteral("email"));
    email_->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    email_->setText(email.value_or(QString()));
    column->addWidget(email_);

    password_ = new TextFormField(form);
    password_->setObjectName(QStringLiteral("password"));
    password_->input()->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    addPasswordEye(password_, {password_});
    column->addWidget(password_);
    // The e-mail field moves on to the password; Enter in the password signs in.
    connect(email_, &TextFormField::submitted, password_->input(), qOverload<>(&QWidget::setFocus));
    connect(password_, &TextFormField::submitted, this, [this]() {
        if (!loading_)
            submit();
    });

    auto* links = new QHBoxLayout;
    links->setContentsMargins(0, 0, 0, 0);
    fillDemo_ = authTextButton(form);
    fillDemo_->setObjectName(QStringLiteral("fillDemo"));
    // Hidden until build() knows whether the backend has demo settings.
    fillDemo_->hide();
    links->addWidget(fillDemo_);
    links->addStretch(1);
    forgot_ = authTextButton(form);
    forgot_->setObjectName(QStringLiteral("forgotPassword"));
    links->addWidget(forgot_);
    column->addLayout(links);
    connect(forgot_, &QPushButton::clicked, this, &SignInScreen::openPasswordReset);
    connect(fillDemo_, &QPushButton::clicked, this, &SignInScreen::fillDemoAccount);

    signIn_ = new RaisedButton3D(QString(), [this]() { submit(); }, RaisedButton3D::Options {AppIcon::arrowForward, false, true, 54}, form);
    signIn_->setObjectName(QStringLiteral("signIn"));
    column->addWidget(signIn_);
    toSignUp_ = new RaisedButton3D(
        QString(), [this]() { openRoute(*this, AppRoute::signUp); }, RaisedButton3D::Options {AppIcon::add, false, false, 54}, form);
    toSignUp_->setObjectName(QStringLiteral("toSignUp"));
    column->addWidget(toSignUp_);

    scaffold_ = new AuthScaffold(form, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
}

void SignInScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const Validators validators(l10n);
    scaffold_->setTitle(l10n->translate("SignInScreen", "Welcome back"));
    scaffold_->setSubtitle(l10n->translate("SignInScreen", "Pick up where you left off."));
    email_->setLabel(l10n->email());
    email_->setCheck(validators.emailCheck());
    password_->setLabel(l10n->translate("SignInScreen", "Password"));
    password_->setCheck([validators](const QString& text) { return validators.password(text); });
    forgot_->setText(l10n->translate("SignInScreen", "Forgot your password?"));
    fillDemo_->setText(l10n->translate("SignInScreen", "Fill demo account"));
    fillDemo_->setVisible(demoAuthSettingsFor(ref.watch(backendProvider)).has_value());
    signIn_->setLabel(l10n->translate("SignInScreen", "Sign in"));
    toSignUp_->setLabel(l10n->translate("SignInScreen", "No account yet? Create one"));

    // Two uses of one provider: listen() handles an error as an event, while watch() gives the
    // present state, so a page built during a running request starts with its buttons off.
    ref.listen(authControllerProvider, [this](const AsyncValue<Void>& state) { onAuthState(state); });
    setLoading(ref.watch(authControllerProvider).isLoading());
}

void SignInScreen::setLoading(bool loading)
{
    // The raised sign-up button is turned off by taking its action away, the text buttons by
    // disabling them, so nobody leaves the page or changes the fields through them during a
    // request.
    loading_ = loading;
    signIn_->setBusy(loading);
    if (loading)
        toSignUp_->setOnPressed({});
    else
        toSignUp_->setOnPressed([this]() { openRoute(*this, AppRoute::signUp); });
    forgot_->setEnabled(!loading);
    fillDemo_->setEnabled(!loading);
}

void SignInScreen::submit()
{
    if (loading_ || !validateAll({email_, password_}))
        return;
    // The repository trims the e-mail; the password goes as typed.
    // Arguments and the task are named first: GCC 12 mis-destroys temporaries handed to coroutines.
    const QString email = email_->text();
    const QString password = password_->text();
    auto task = ref().notifier(authControllerProvider).signIn(email, password);
    // The bool is dropped because a failure arrives as an error state in onAuthState(). With the
    // page as context, the callback does not run once the page is gone.
    QCoro::connect(std::move(task), this, [](bool) {});
}

void SignInScreen::openPasswordReset()
{
    // The typed address goes along as a query value. A field that is empty or holds only spaces
    // gives no "email" key at all rather than an empty one.
    const QString email = email_->text().trimmed();
    QMap<QString, QString> query;
    if (!email.isEmpty())
        query.insert(QStringLiteral("email"), email);
    openRoute(*this, AppRoute::forgotPassword, query);
}

void SignInScreen::fillDemoAccount()
{
    // Fills both fields without signing in; the user still presses the button. Without demo
    // settings nothing changes.
    if (const auto demo = demoAuthSettingsFor(ref().read(backendProvider))) {
        email_->setText(demo->email);
        password_->setText(demo->password);
    }
}

void SignInScreen::onAuthState(const AsyncValue<Void>& state)
{
    // A state that is loading is skipped even if it carries an error, so an old failure is not
    // reported again when a retry starts. The test also guards the rethrow below, which must not
    // get a null pointer.
    if (!state.hasError() || state.isLoading())
        return;
    const std::exception_ptr error = state.errorPtr();
    bool unconfirmed = false;
    // An exception_ptr can be inspected only by throwing it again. Exceptions of other types leave
    // unconfirmed false and get the general message.
    try {
        std::rethrow_exception(error);
    } catch (const AuthException& e) {
        unconfirmed = e.failure() == AuthFailure::emailNotConfirmed;
    } catch (...) {
    }
    if (!unconfirmed) {
        showSnackBar(this, authErrorMessage(*ref().read(appL10nProvider), error));
        return;
    }
    // The account waits for its code: a new one is sent and the sign-up page opens at its code
    // step. Both run after this notification, since opening a route replaces this page.
    const QString email = email_->text().trimmed();
    // With the page as context, the timer does nothing if the page is destroyed first. The request
    // starts before the route opens, because it needs the ref() of the page that openRoute()
    // replaces.
    QTimer::singleShot(0, this, [this, email]() {
        auto task = ref().notifier(authControllerProvider).resendSignUpCode(email);
        QCoro::connect(std::move(task), this, [](bool) {});
        openRoute(*this, AppRoute::signUp, {{QStringLiteral("verify"), email}});
    });
}

} // namespace merivane
