/*
 * Creates an account in two steps within one AuthScaffold: the details form, then the code sent by
 * e-mail. pendingEmail_ decides the step: when set, it names the address that awaits its code and
 * refresh() shows codeBody_, otherwise detailsBody_. submitDetails() sets it when the sign-up
 * needs a code, the constructor when it is given an address to verify, and useDifferentEmail()
 * clears it. Requests go to the auth controller, whose provider state comes back through build()
 * as loading_ and through onAuthState() as errors. A one-second timer runs countdown_ down, which
 * holds back the resend button.
 */
#include "features/auth/presentation/sign_up_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_theme.h"
#include "core/utils/validators.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/auth/actions/auth_controller.h"
#include "features/auth/presentation/auth_page_parts.h"
#include "features/auth/presentation/auth_scaffold.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

namespace {
// Shared by the validator, which cuts longer input, and verify(), which refuses shorter codes. The
// subtitle in refresh() spells out "six-digit" on its own, so a change here needs one there.
constexpr int codeLength = 6;

// Keeps the digits of what was typed or pasted, at most six: "12 34 56 7" becomes "123456".
class CodeValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override
    {
        // The text is edited in place instead of refused, so a pasted "12 34" goes in as "1234"; a
        // cursor at 5 is moved to 4, as it must not lie past the end.
        QString digits;
        // The bound of 128 drops digits of other scripts, which isDigit() accepts too.
        for (const QChar c : input)
            if (c.isDigit() && c.unicode() < 128)
                digits += c;
        digits.truncate(codeLength);
        if (digits != input) {
            input = digits;
            position = qMin(position, int(digits.size()));
        }
        // Partial codes count as acceptable too, because QLineEdit otherwise withholds
        // returnPressed; the length is checked in verify().
        return Acceptable;
    }
};

std::optional<AuthFailure> failureOf(const std::exception_ptr& error)
{
    // The error must not be null, which onAuthState() ensures by checking hasError(). An empty
    // result compares unequal to any AuthFailure, so an exception of another type falls through to
    // the general message there.
    try {
        std::rethrow_exception(error);
    } catch (const AuthException& e) {
        return e.failure();
    } catch (...) {
        return std::nullopt;
    }
}
} // namespace

SignUpScreen::SignUpScreen(std::optional<QString> verify, QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("signUpScreen"));

    // Both steps belong to the page from the start, so the step it never shows is destroyed with it;
    // each waits hidden until the scaffold shows it.
    detailsBody_ = new QWidget(this);
    detailsBody_->hide();
    auto* details = new QVBoxLayout(detailsBody_);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(14);
    const auto field = [this, details](const char* name) {
        auto* f = new TextFormField(detailsBody_);
        f->setObjectName(QLatin1String(name));
        details->addWidget(f);
        return f;
    };
    name_ = field("name");
    email_ = field("email");
    email_->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    phone_ = field("phone");
    phone_->input()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    phone_->input()->setPlaceholderText(QStringLiteral("+383 4x xxx xxx"));
    password_ = field("password");
    password_->input()->setEchoMode(QLineEdit::Password);
    connect(name_, &TextFormField::submitted, email_->input(), qOverload<>(&QWidget::setFocus));
    connect(email_, &TextFormField::submitted, phone_->input(), qOverload<>(&QWidget::setFocus));
    connect(phone_, &TextFormField::submitted, password_->input(), qOverload<>(&QWidget::setFocus));
    connect(password_, &TextFormField::submitted, this, [this]() {
        if (!loading_)
            submitDetails();
    });
    create_ = new RaisedButton3D(QString(), [this]() { submitDetails(); },
                                 RaisedButton3D::Options {AppIcon::arrowForward, false, true, 54}, detailsBody_);
    create_->setObjectName(QStringLiteral("createAccount"));
    details->addWidget(create_);
    toSignIn_ = new RaisedButton3D(QString(), {}, RaisedButton3D::Options {AppIcon::arrowBack, false, false, 54}, detailsBody_);
    toSignIn_->setObjectName(QStringLiteral("toSignIn"));
    details->addWidget(toSignIn_);

    codeBody_ = new QWidget(this);
    auto* code = new QVBoxLayout(codeBody_);
    code->setContentsMargins(0, 0, 0, 0);
    code->setSpacing(14);
    code_ = new TextFormField(codeBody_);
    code_->setObjectName(QStringLiteral("code"));
    code_->input()->setValidator(new CodeValidator(code_->input()));
    code_->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    code_->input()->setAlignment(Qt::AlignCenter);
    {
        // Family and size are given both ways, since a font in a style sheet takes precedence over
        // setFont(); the letter spacing comes from the QFont alone. The sheet is written in
        // points, so the 26 pixels are converted, with two decimals.
        TextStyle style = MonoTextStyle::monoStrong(AppTheme::dark().text());
        QFont font = style.withSize(26).font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, 10);
        code_->input()->setFont(font);
        code_->input()->setStyleSheet(QStringLiteral("font-family: \"%1\"; font-size: %2pt;")
                                          .arg(monoFamily(), QString::number(pointsForPixels(26), 'f', 2)));
    }
    code_->setInputHeight(64);
    code->addWidget(code_);
    // An error goes away with the first edit, so that it does not stand beside a code that is
    // being corrected.
    connect(code_, &TextFormField::textEdited, this, [this]() { code_->setError(std::nullopt); });
    connect(code_, &TextFormField::submitted, this, [this]() {
        if (!loading_)
            this->verify();
    });
    demoCode_ = styledLabel(QString(), "bodySmall", "muted", codeBody_);
    demoCode_->setObjectName(QStringLiteral("demoCode"));
    demoCode_->hide();
    code->addWidget(demoCode_);
    verify_ = new RaisedButton3D(QString(), [this]() { this->verify(); }, RaisedButton3D::Options {AppIcon::check, false, true, 54},
                                 codeBody_);
    verify_->setObjectName(QStringLiteral("verify"));
    code->addWidget(verify_);
    auto* links = new QHBoxLayout;
    resend_ = authTextButton(codeBody_);
    resend_->setObjectName(QStringLiteral("resend"));
    otherEmail_ = authTextButton(codeBody_);
    otherEmail_->setObjectName(QStringLiteral("otherEmail"));
    links->addWidget(resend_);
    links->addStretch(1);
    links->addWidget(otherEmail_);
    code->addLayout(links);
    connect(resend_, &QPushButton::clicked, this, &SignUpScreen::resendCode);
    connect(otherEmail_, &QPushButton::clicked, this, &SignUpScreen::useDifferentEmail);
    codeBody_->hide();

    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &SignUpScreen::tick);

    // An address made only of spaces counts as none and opens the details step.
    const QString verifyEmail = verify.value_or(QString()).trimmed();
    if (!verifyEmail.isEmpty()) {
        // A code was just asked for: the page opens at the code step with the resend waiting.
        pendingEmail_ = verifyEmail;
        countdown_ = resendWaitSeconds;
        // startCountdown() calls refresh(), which needs scaffold_, and that is created only
        // further down; so it waits for the event loop. countdown_ is set at once so that a
        // build() before then already shows the resend as waiting.
        QTimer::singleShot(0, this, &SignUpScreen::startCountdown);
    }

    scaffold_ = new AuthScaffold(pendingEmail_ ? codeBody_ : detailsBody_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
}

void SignUpScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const Validators validators(l10n);
    name_->setLabel(l10n->fullName());
    name_->setCheck([validators](const QString& text) { return validators.required(text); });
    email_->setLabel(l10n->email());
    email_->setCheck(validators.emailCheck());
    phone_->setLabel(l10n->phone());
    phone_->setCheck(validators.phoneCheck());
    password_->setLabel(l10n->translate("SignUpScreen", "Password"));
    password_->setCheck([validators](const QString& text) { return validators.password(text); });
    create_->setLabel(l10n->translate("SignUpScreen", "Create account"));
    toSignIn_->setLabel(l10n->translate("SignUpScreen", "Already have an account? Sign in"));
    code_->setLabel(l10n->translate("SignUpScreen", "Verification code"));
    verify_->setLabel(l10n->translate("SignUpScreen", "Verify"));
    otherEmail_->setText(l10n->translate("SignUpScreen", "Use a different email"));
    const auto demo = demoAuthSettingsFor(ref.watch(backendProvider));
    demoCode_->setVisible(demo.has_value());
    if (demo)
        demoCode_->setText(l10n->translate("SignUpScreen", "Demo: the code is ") + demo->signUpCode);

    ref.listen(authControllerProvider, [this](const AsyncValue<Void>& state) { onAuthState(state); });
    loading_ = ref.watch(authControllerProvider).isLoading();
    refresh();
}

void SignUpScreen::refresh()
{
    const auto l10n = ref().read(appL10nProvider);
    if (pendingEmail_) {
        scaffold_->setTitle(l10n->translate("SignUpScreen", "Enter the code"));
        scaffold_->setSubtitle(l10n->translate("SignUpScreen", "We sent a six-digit code to ")
                               + *pendingEmail_ + QStringLiteral("."));
        scaffold_->setFormBody(codeBody_);
    } else {
        scaffold_->setTitle(l10n->translate("SignUpScreen", "Create your account"));
        scaffold_->setSubtitle(l10n->translate("SignUpScreen", "Then you apply for your company and we open it once it is checked. We email you a code to confirm."));
        scaffold_->setFormBody(detailsBody_);
    }
    create_->setBusy(loading_);
    verify_->setBusy(loading_);
    if (loading_)
        toSignIn_->setOnPressed({});
    else
        toSignIn_->setOnPressed([this]() { openRoute(*this, AppRoute::signIn); });
    // With countdown_ at 12 the button reads "Send a new code in 12s" and is off; at 0 it loses
    // the seconds and can be pressed unless a request runs.
    resend_->setText(countdown_ < 1 ? l10n->translate("SignUpScreen", "Send a new code")
                                    : l10n->translate("SignUpScreen", "Send a new code in ")
                                          + QString::number(countdown_) + QStringLiteral("s"));
    resend_->setEnabled(!loading_ && countdown_ == 0);
    otherEmail_->setEnabled(!loading_);
    if (pendingEmail_ && !code_->input()->hasFocus())
        code_->input()->setFocus();
}

void SignUpScreen::submitDetails()
{
    if (loading_ || !validateAll({name_, email_, phone_, password_}))
        return;
    // The repository trims the e-mail, name and phone.
    // Arguments and the task are named first: GCC 12 mis-destroys temporaries handed to coroutines.
    const QString email = email_->text();
    const QString name = name_->text();
    const QString password = password_->text();
    const QString phone = phone_->text();
    auto task = ref().notifier(authControllerProvider).signUp(email, name, password, phone);
    QCoro::connect(std::move(task), this, [this](SignUpOutcome outcome) {
        if (outcome != SignUpOutcome::needsCode)
            return;
        // The address is set before startCountdown(), because the refresh() in there then switches
        // to the code step. Outcomes other than needsCode leave the page as it is.
        pendingEmail_ = email_->text().trimmed();
        startCountdown();
    });
}

void SignUpScreen::verify()
{
    if (loading_ || !pendingEmail_)
        return;
    const QString code = code_->text().trimmed();
    // Too short a code is turned down without a request: "12345" has 5 of the 6 digits and gets
    // the error at once.
    if (code.size() < codeLength) {
        code_->setError(ref().read(appL10nProvider)->translate("SignUpScreen", "That code is not right"));
        return;
    }
    const QString email = *pendingEmail_;
    auto task = ref().notifier(authControllerProvider).verifySignUpCode(code, email);
    QCoro::connect(std::move(task), this, [](bool) {});
}

void SignUpScreen::resendCode()
{
    if (loading_ || !pendingEmail_ || countdown_ > 0)
        return;
    const QString email = *pendingEmail_;
    auto task = ref().notifier(authControllerProvider).resendSignUpCode(email);
    QCoro::connect(std::move(task), this, [this](bool sent) {
        // Only a code that was sent restarts the wait; after a failure countdown_ is still 0, so
        // the button can be used again.
        if (!sent)
            return;
        showSnackBar(this, ref().read(appL10nProvider)->translate("SignUpScreen", "A new code is on its way"));
        startCountdown();
    });
}

void SignUpScreen::useDifferentEmail()
{
    if (loading_)
        return;
    // The details form keeps its values, so only the address needs changing. The countdown is left
    // running; the next sign-up that needs a code restarts it in full.
    pendingEmail_.reset();
    code_->setError(std::nullopt);
    code_->setText(QString());
    refresh();
}

void SignUpScreen::startCountdown()
{
    // Stopping first and starting last gives the first second its full length even when a
    // countdown was running, and refresh() shows the whole wait before the first tick.
    timer_->stop();
    countdown_ = resendWaitSeconds;
    refresh();
    timer_->start();
}

void SignUpScreen::tick()
{
    // From 1 the count goes to 0, the timer stops and refresh() frees the resend button. The clamp
    // at 0 matters because refresh() enables that button only when countdown_ == 0.
    countdown_ -= 1;
    if (countdown_ <= 0) {
        countdown_ = 0;
        timer_->stop();
    }
    refresh();
}

void SignUpScreen::onAuthState(const AsyncValue<Void>& state)
{
    if (!state.hasError() || state.isLoading())
        return;
    const std::exception_ptr error = state.errorPtr();
    const auto l10n = ref().read(appL10nProvider);
    // At the code step a failed check and a failed resend alike are shown at the code field; the
    // snack bars below belong to the details step.
    if (pendingEmail_) {
        code_->setError(authErrorMessage(*l10n, error));
        return;
    }
    // A taken address gets its own way out: the user is sent to sign-in with the address carried
    // along, while other failures stay on the form.
    if (failureOf(error) == AuthFailure::emailAlreadyUsed) {
        showSnackBar(this, l10n->translate("SignUpScreen", "This email already has an account. Sign in with your password."));
        // Opening the route replaces this page, so it waits until this notification has passed.
        const QString email = email_->text().trimmed();
        QTimer::singleShot(0, this, [this, email]() { openRoute(*this, AppRoute::signIn, {{QStringLiteral("email"), email}}); });
        return;
    }
    showSnackBar(this, authErrorMessage(*l10n, error));
}

} // namespace merivane
