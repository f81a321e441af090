/*
 * Shows an invitation by its token and takes the invited person through registration, sign-in and
 * acceptance, as far as each is still needed. The first build starts the read; afterwards each
 * change of user, language or read result leads to a build, which picks one of six states and
 * redraws only if something visible differs. The accept coroutine uses the same state but runs
 * across several waits, during which signing in can redraw the form. It therefore copies what it
 * needs first, and on failure forces a redraw to give the button back.
 */
#include "features/staff/presentation/invitation_screen.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/validators.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/onboarding.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/access/data/accountant_invites_repository.h"
#include "features/companies/data/companies_repository.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The colour goes into a style sheet as text, so both forms used below work:
// "rgba(255,255,255,0.92)" and "#FF8A80".
QLabel* lineOf(const QString& text, const char* style, const QString& colour)
{
    auto* label = new QLabel(text);
    setTextStyle(label, style);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return label;
}

} // namespace

// The sentence brings its own full stop, so one at the end of the company's name is dropped:
// "Delta Ltd." ends the sentence as "Delta Ltd." and not "Delta Ltd..". The three values are
// filled in by a single arg call, so a "%2" inside a name is not replaced in turn.
QString invitationSentence(const AppL10n& t, const InviteInfo& info)
{
    QString company = info.companyName;
    if (company.endsWith(u'.'))
        company.chop(1);
    return t.translate("InvitationScreen", "%1 has invited you (%2) to work as the accountant of %3.")
        .arg(info.inviter, info.email, company);
}

InvitationScreen::InvitationScreen(QString token, QWidget* parent)
    : ConsumerWidget(parent)
    , token_(std::move(token))
{
    setObjectName(QStringLiteral("invitationScreen"));
    auto* bodyWidget = new QWidget;
    body_ = new QVBoxLayout(bodyWidget);
    body_->setContentsMargins(0, 8, 0, 8);
    OnboardingFrame::Options options;
    options.actions = {new LanguageMenu};
    options.maxWidth = 460;
    auto* frame = new OnboardingFrame(bodyWidget, options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

// Watching the user is what moves the page on after signing in or out: the new value causes a
// build, and showState() compares the e-mails again.
void InvitationScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppUserPtr user = ref.watch(currentUserProvider);
    ref.watch(authControllerProvider); // lives while the page is shown: the acceptance signs in through it
    if (!started_) {
        started_ = true;
        QCoro::connect(load(), this, [] {});
    }
    showState(*l10n, user);
}

// Also serves the Refresh button, so it first resets the outcome and asks for a build that shows
// the progress bar. A failure is kept apart from an answer without an invitation, because the two
// lead to different states. Nothing is stored if the screen was destroyed during the read.
QCoro::Task<> InvitationScreen::load()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    const QPointer<InvitationScreen> self(this);
    loaded_ = false;
    loadFailure_.clear();
    markNeedsBuild();
    std::optional<InviteInfo> info;
    QString failure;
    try {
        QCoro::Task<std::optional<InviteInfo>> reading = container->read(accountantInvitesRepositoryProvider)->info(token_);
        info = co_await std::move(reading);
    } catch (...) {
        failure = errorMessageOf(std::current_exception());
    }
    if (!self)
        co_return;
    self->info_ = info;
    self->loadFailure_ = failure;
    self->loaded_ = true;
    self->markNeedsBuild();
}

void InvitationScreen::showState(const AppL10n& t, const AppUserPtr& user)
{
    Shown next = Shown::loading;
    if (!loaded_)
        next = Shown::loading;
    else if (!loadFailure_.isEmpty())
        next = Shown::failed;
    else if (!info_ || info_->status == QStringLiteral("revoked"))
        next = Shown::invalid;
    else if (!user)
        next = Shown::signedOut;
    else if (user->email.compare(info_->email, Qt::CaseInsensitive) == 0)
        next = Shown::signedIn;
    else
        next = Shown::wrongUser;
    // info_ was read before a registration made on this page and may still say there is no
    // account; registered_ corrects that without another read.
    const bool hasAccount = info_ && (info_->hasAccount || registered_);
    // The key holds what decides the layout: state, language, user and whether an account exists.
    // When it is unchanged the form stays as it is, with its text and focus. The error and busy_
    // are not part of it, so a change to them alone does not redraw: setError() updates the label
    // in place, and accept() clears the key.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(int(next)).arg(t.localeName(), user ? user->email : QString()).arg(hasAccount);
    if (key == shownKey_ && content_)
        return;
    shownKey_ = key;
    shown_ = next;
    // The typed text must be read before the delete, which destroys the fields. It is put back
    // into the new ones, so changing the language does not empty the form.
    const QString typedName = name_ ? name_->text() : QString();
    const QString typedPassword = password_ ? password_->text() : QString();
    delete content_;
    // These pointed to children of the deleted content. Not every state creates them again, so
    // null is how the other methods learn that a field is not shown.
    name_ = nullptr;
    password_ = nullptr;
    error_ = nullptr;
    accept_ = nullptr;

    const QString white = QStringLiteral("rgba(255,255,255,0.92)");
    const QString muted = QStringLiteral("rgba(255,255,255,0.62)");
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    switch (next) {
    case Shown::loading: {
        auto* progress = new QProgressBar;
        progress->setObjectName(QStringLiteral("invitationLoading"));
        progress->setRange(0, 0);
        progress->setMaximumWidth(200);
        column->addWidget(progress, 0, Qt::AlignCenter);
        // Shown without the card that the other states get, hence the early return.
        content_ = inner;
        body_->addWidget(content_);
        return;
    }
    case Shown::failed: {
        // A failed read is not an invalid invitation: say what failed and offer to read again.
        auto* failure = lineOf(loadFailure_, "bodyMedium", white);
        failure->setObjectName(QStringLiteral("invitationFailure"));
        column->addWidget(failure);
        auto* refresh = new QPushButton(t.translate("InvitationScreen", "Refresh"));
        refresh->setObjectName(QStringLiteral("refresh"));
        refresh->setCursor(Qt::PointingHandCursor);
        connect(refresh, &QPushButton::clicked, this, [this] { QCoro::connect(load(), this, [] {}); });
        column->addWidget(refresh, 0, Qt::AlignLeft);
        break;
    }
    case Shown::invalid: {
        auto* invalid = lineOf(t.translate("InvitationScreen", "This invitation is no longer valid."), "bodyLarge", white);
        invalid->setObjectName(QStringLiteral("invitationInvalid"));
        column->addWidget(invalid);
        break;
    }
    // Signed out, signed in and wrong user share this part. All three have an invitation, as a
    // missing one was sorted out above, so info_ can be dereferenced here.
    default: {
        column->addWidget(new OnboardingChip(t.translate("InvitationScreen", "Invitation as accountant"), AppIcon::personAdd),
                          0, Qt::AlignLeft);
        auto* heading = lineOf(info_->companyName, "headlineSmall", white);
        heading->setObjectName(QStringLiteral("invitationCompany"));
        column->addWidget(heading);
        auto* sentence = lineOf(invitationSentence(t, *info_), "bodyMedium", muted);
        sentence->setObjectName(QStringLiteral("invitationSentence"));
        column->addWidget(sentence);
        if (next == Shown::wrongUser) {
            auto* wrong = lineOf(t.translate("InvitationScreen", "You are signed in as %1, but the invitation is for %2. Sign out and use that account.")
                                     .arg(user->email, info_->email),
                                 "bodyMedium", QStringLiteral("#FF8A80"));
            wrong->setObjectName(QStringLiteral("wrongUser"));
            column->addWidget(wrong);
            auto* signOut = new QPushButton(t.translate("InvitationScreen", "Sign out"));
            signOut->setObjectName(QStringLiteral("signOut"));
            signOut->setProperty("variant", QStringLiteral("outlined"));
            signOut->setCursor(Qt::PointingHandCursor);
            // Nothing is redrawn here: when the sign-out clears the current user, the watch in
            // build() brings up the signed-out form.
            connect(signOut, &QPushButton::clicked, this, [this] {
                QCoro::connect(ref().notifier(authControllerProvider).signOut(), this, [](bool) {});
            });
            column->addWidget(signOut, 0, Qt::AlignLeft);
            // Leaves before the error line and the accept button are made, so the wrong account is
            // offered nothing but signing out.
            break;
        }
        if (next == Shown::signedOut) {
            column->addWidget(lineOf(hasAccount ? t.translate("InvitationScreen", "Sign in with your account to accept")
                                                : t.translate("InvitationScreen", "Set a password for your account"),
                                     "bodyMedium", white));
            // Shared by the checks of both fields, which outlive this call. It is made for the
            // locale being drawn, and a new locale redraws the form and so replaces it.
            const auto validators = std::make_shared<Validators>(lookupAppL10n(t.localeName()));
            if (!hasAccount) {
                name_ = new TextFormField;
                name_->setObjectName(QStringLiteral("fullName"));
                name_->setLabel(t.translate("InvitationScreen", "Full name"));
                name_->setCheck([validators](const QString& text) { return validators->required(text); });
                name_->setText(typedName);
                column->addWidget(name_);
            }
            password_ = new TextFormField;
            password_->setObjectName(QStringLiteral("password"));
            password_->setLabel(t.translate("InvitationScreen", "Password"));
            password_->input()->setEchoMode(QLineEdit::Password);
            // A new password has to meet the password rules. An existing one only has to be filled
            // in, since signing in decides whether it is right.
            if (hasAccount)
                password_->setCheck([validators](const QString& text) { return validators->required(text); });
            else
                password_->setCheck([validators](const QString& text) { return validators->password(text); });
            password_->setText(typedPassword);
            connect(password_, &TextFormField::submitted, this, [this] {
                if (!busy_)
                    QCoro::connect(accept(), this, [] {});
            });
            column->addWidget(password_);
        }
        // Built from the stored text, so a message set before a redraw is still there after it.
        error_ = lineOf(errorText_, "bodySmall", QStringLiteral("#FF8A80"));
        error_->setObjectName(QStringLiteral("invitationError"));
        error_->setVisible(!errorText_.isEmpty());
        column->addWidget(error_);
        RaisedButton3D::Options options;
        // A redraw can happen while accept() is waiting, for instance when its sign-in changes the
        // user; the new button must then be busy and disabled too.
        options.busy = busy_;
        accept_ = new RaisedButton3D(t.translate("InvitationScreen", "Accept invitation"),
                                     [this] { QCoro::connect(accept(), this, [] {}); }, options);
        accept_->setObjectName(QStringLiteral("acceptInvitation"));
        accept_->setEnabled(!busy_);
        column->addWidget(accept_);
        break;
    }
    }
    content_ = new OnboardingCard(inner);
    body_->addWidget(content_);
}

// The text is stored even when no label exists, for showState() to use when it makes the next one.
void InvitationScreen::setError(const QString& text)
{
    errorText_ = text;
    if (error_) {
        error_->setText(text);
        error_->setVisible(!text.isEmpty());
    }
}

// Registers if there is no account, signs in if nobody is signed in, then accepts, each step only
// after the one before has succeeded. A retry skips what is already done: after a registration it
// begins with the sign-in, and after a sign-in with the acceptance.
QCoro::Task<> InvitationScreen::accept()
{
    ProviderContainer* container = providerContainerOf(this);
    if (busy_ || !container || !info_)
        co_return;
    const QPointer<InvitationScreen> self(this);
    // Copied because the waits below may outlast the screen, and its members with it.
    const InviteInfo info = *info_;
    const QString token = token_;
    const auto l10n = container->read(appL10nProvider);
    const bool signedIn = container->read(currentUserProvider) != nullptr;
    const bool hasAccount = info.hasAccount || registered_;
    if (!signedIn) {
        // A missing name field counts as valid, since it is shown only for a new account. The
        // password is not checked while the name fails, and a missing password field stops the
        // acceptance.
        const bool valid = (!name_ || name_->validate()) && password_ && password_->validate();
        if (!valid)
            co_return;
    }
    // Read before the first wait, because a redraw during one deletes the fields. The name is
    // trimmed but the password is not, as spaces can belong to it.
    const QString name = name_ ? name_->text().trimmed() : QString();
    const QString password = password_ ? password_->text() : QString();
    busy_ = true;
    setError(QString());
    // Disabled directly, since busy_ does not change the key and a build would leave the button as
    // it is.
    if (accept_)
        accept_->setEnabled(false);
    try {
        if (!signedIn) {
            if (!hasAccount) {
                QCoro::Task<> registering = container->read(accountantInvitesRepositoryProvider)->register_(name, password, token);
                co_await std::move(registering);
                // The account exists from now on: a retry signs in instead of registering again.
                if (self)
                    self->registered_ = true;
            }
            QCoro::Task<bool> signingIn = container->notifier(authControllerProvider).signIn(info.email, password);
            const bool signedInNow = co_await std::move(signingIn);
            if (!signedInNow)
                fail(l10n->translate("InvitationScreen", "Wrong email or password"));
        }
        QCoro::Task<QString> accepting = container->read(accountantInvitesRepositoryProvider)->accept(token);
        const QString companyId = co_await std::move(accepting);
        // Done before the test of the screen, because the acceptance holds even if the page was
        // closed while waiting.
        container->invalidate(companiesStreamProvider);
        if (!self)
            co_return;
        // Busy stays set: the page is left.
        showSnackBar(self, l10n->translate("InvitationScreen", "Invitation accepted. %1 is among your companies.")
                               .arg(info.companyName));
        container->read(goRouterProvider)->goNamed(toName(AppRoute::clientPage), {{QStringLiteral("companyId"), companyId}});
        co_return;
    } catch (...) {
        if (self) {
            QString message = errorMessageOf(std::current_exception());
            // Takes out the 11 characters of "Exception: " and keeps the rest: "Exception:
            // Invitation expired" becomes "Invitation expired". A message without it is shown
            // unchanged.
            const qsizetype prefix = message.indexOf(QStringLiteral("Exception: "));
            if (prefix >= 0)
                message.remove(prefix, 11);
            self->setError(message);
        }
    }
    if (!self)
        co_return;
    self->busy_ = false;
    // Without clearing the key, a failure that leaves the state as it was, such as a refused
    // sign-in to an existing account, would keep the old content and its disabled button. If the
    // registration had succeeded, this redraw also drops the name field and keeps the typed
    // password for signing in.
    self->shownKey_.clear();
    self->markNeedsBuild();
}

} // namespace merivane
