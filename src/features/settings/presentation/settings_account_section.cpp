/*
 * Builds the account part of the settings and runs its account actions: saving a new email or
 * password, signing out and deleting the account. The constructor lays out widgets without texts;
 * build() fills in texts, icons and colours, and runs again when a watched provider changes,
 * leaving what was typed in place. Before the real change, save() and deleteAccount() prove the
 * password by signing in again with the user's present email through the authentication
 * controller. Both coroutines watch the section through a QPointer, since it can be destroyed
 * while they wait. userEmail_, refreshed by build(), decides what counts as a changed email.
 */
#include "features/settings/presentation/settings_account_section.h"

#include "core/config/app_config.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/platform/app_info.h"
#include "core/platform/url_launcher.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/validators.h"
#include "core/widgets/app_card.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr AppIcon policyIcon = AppIcon(0xea17);

// A row that opens a web page: icon, label and a small open-in-new mark; a tap anywhere on it opens.
class LinkRow : public QWidget {
public:
    // The row takes its action as a plain function, because the class has no Q_OBJECT and so
    // cannot declare a signal of its own. The action is fixed here, while icon, label and colours
    // come later through showLink().
    explicit LinkRow(std::function<void()> onTap)
        : onTap_(std::move(onTap))
    {
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(4, 8, 4, 8);
        line->setSpacing(12);
        icon_ = new QLabel;
        line->addWidget(icon_);
        label_ = styledLabel(QString(), "bodyMedium");
        // The stretch of 1 gives the label the spare width, which pushes the open-in-new mark to
        // the far edge.
        line->addWidget(label_, 1);
        mark_ = new QLabel;
        line->addWidget(mark_);
        setCursor(Qt::PointingHandCursor);
    }
    // Called from each build() of the section, so a new language or theme redraws the same row
    // instead of making another. The pixmaps are painted in a fixed colour and would keep the old
    // theme's colour without this.
    void showLink(AppIcon icon, const QString& label, const AppColors& colors)
    {
        icon_->setPixmap(iconOf(icon, colors.onSurfaceVariant, 20).pixmap(20, 20));
        label_->setText(label);
        mark_->setPixmap(iconOf(AppIcon::openInNew, colors.onSurfaceVariant, 16).pixmap(16, 16));
    }
    QString label() const { return label_->text(); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The tap counts on release and only inside the row, so pressing, dragging off the row and
        // letting go opens nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
    }

private:
    std::function<void()> onTap_;
    QLabel* icon_;
    QLabel* label_;
    QLabel* mark_;
};

// A card bordered in the error colour of the theme shown now.
class DangerCard : public QWidget {
public:
    explicit DangerCard(QWidget* child)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(child);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The colours are looked up at each paint, not stored, so a repaint after a theme change
        // needs no call from the section.
        const AppColors colors = AppTheme::of(this).colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colors.error, 1));
        painter.setBrush(colors.surfaceContainerLowest);
        // A pen 1 wide is centred on the outline, so the rectangle is moved in by half a pixel to
        // keep the border inside the widget. On a 300 by 100 card the outline runs from 0.5 to
        // 299.5 and from 0.5 to 99.5, and the stroke covers exactly the outermost pixels.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }
};

QString wrongCurrentPassword(const AppL10n& l10n)
{
    return l10n.translate("SettingsAccountSection", "The current password is wrong. Nothing was changed.");
}

} // namespace

// Reads the controller's state once, without subscribing. It has to be called right after the
// failed action, before another one replaces that state. With no context, no container or no error
// it shows nothing.
void showAuthFailure(QWidget* context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        return;
    const AsyncValue<Void> state = container->read(authControllerProvider);
    if (state.hasError())
        showSnackBar(context, authErrorMessage(*container->read(appL10nProvider), state.errorPtr()));
}

// Makes each widget once and keeps pointers to those that build() updates. Labels start empty
// because their texts depend on the language, which build() watches.
AccountSection::AccountSection(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("accountSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    accountTitle_ = new SectionTitle(QString());
    column->addWidget(accountTitle_);
    auto* form = new QWidget;
    auto* fields = new QVBoxLayout(form);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(12);
    accountHint_ = styledLabel(QString(), "bodyMedium", "muted");
    accountHint_->setWordWrap(true);
    fields->addWidget(accountHint_);
    email_ = new TextFormField;
    email_->setObjectName(QStringLiteral("signInEmail"));
    fields->addWidget(email_);
    newPassword_ = new TextFormField;
    newPassword_->setObjectName(QStringLiteral("newPassword"));
    newPassword_->input()->setEchoMode(QLineEdit::Password);
    fields->addWidget(newPassword_);
    currentPassword_ = new TextFormField;
    currentPassword_->setObjectName(QStringLiteral("currentPassword"));
    currentPassword_->input()->setEchoMode(QLineEdit::Password);
    // Starts hidden; showCurrentPasswordWhenNeeded() reveals it as soon as the email or the new
    // password would change.
    currentPassword_->setVisible(false);
    fields->addWidget(currentPassword_);
    save_ = new QPushButton;
    save_->setObjectName(QStringLiteral("saveAccount"));
    save_->setProperty("variant", QStringLiteral("filled"));
    save_->setCursor(Qt::PointingHandCursor);
    fields->addWidget(save_, 0, Qt::AlignRight);
    column->addWidget(new AppCard(form));
    column->addSpacing(16);

    signOut_ = new QPushButton;
    signOut_->setObjectName(QStringLiteral("signOut"));
    signOut_->setProperty("variant", QStringLiteral("outlined"));
    signOut_->setCursor(Qt::PointingHandCursor);
    column->addWidget(signOut_, 0, Qt::AlignLeft);
    column->addSpacing(24);

    aboutTitle_ = new SectionTitle(QString());
    column->addWidget(aboutTitle_);
    auto* about = new QWidget;
    auto* aboutColumn = new QVBoxLayout(about);
    aboutColumn->setContentsMargins(0, 0, 0, 0);
    aboutColumn->setSpacing(4);
    aboutText_ = styledLabel(QString(), "bodyMedium", "muted");
    aboutText_->setWordWrap(true);
    aboutColumn->addWidget(aboutText_);
    privacyRow_ = linkRow("privacyLink");
    termsRow_ = linkRow("termsLink");
    aboutColumn->addWidget(privacyRow_);
    aboutColumn->addWidget(termsRow_);
    version_ = styledLabel(QString(), "bodySmall", "muted");
    version_->setObjectName(QStringLiteral("versionLine"));
    aboutColumn->addWidget(version_);
    column->addWidget(new AppCard(about));
    column->addSpacing(24);

    dangerTitle_ = new SectionTitle(QString());
    column->addWidget(dangerTitle_);
    auto* danger = new QWidget;
    auto* dangerColumn = new QVBoxLayout(danger);
    dangerColumn->setContentsMargins(0, 0, 0, 0);
    dangerColumn->setSpacing(12);
    dangerText_ = styledLabel(QString(), "bodyMedium");
    dangerText_->setWordWrap(true);
    dangerColumn->addWidget(dangerText_);
    delete_ = new QPushButton;
    delete_->setObjectName(QStringLiteral("deleteAccount"));
    delete_->setCursor(Qt::PointingHandCursor);
    dangerColumn->addWidget(delete_, 0, Qt::AlignLeft);
    column->addWidget(new DangerCard(danger));

    // Both fields lead to the same check, because either one can make the current password
    // necessary, and undoing the edit hides the field again.
    connect(email_, &TextFormField::textEdited, this, [this] { showCurrentPasswordWhenNeeded(); });
    connect(newPassword_, &TextFormField::textEdited, this, [this] { showCurrentPasswordWhenNeeded(); });
    // The result is dropped here because save() shows its own messages; the returned bool is for
    // callers that await it.
    connect(save_, &QPushButton::clicked, this, [this] { QCoro::connect(save(), this, [](bool) {}); });
    connect(signOut_, &QPushButton::clicked, this, [this] {
        // The callback is bound to this section, so it does not run if signing out has already
        // removed the page. A snack bar appears only when signOut() reports false.
        if (ProviderContainer* container = providerContainerOf(this))
            QCoro::connect(container->notifier(authControllerProvider).signOut(), this, [this](bool done) {
                if (!done)
                    showAuthFailure(this);
            });
    });
    connect(delete_, &QPushButton::clicked, this, [this] { QCoro::connect(deleteAccount(), this, [] {}); });
}

// The name serves twice: it becomes the row's object name, and it picks the page. "privacyLink"
// opens the privacy page and any other name opens the terms.
QWidget* AccountSection::linkRow(const char* name)
{
    const bool privacy = qstrcmp(name, "privacyLink") == 0;
    auto* row = new LinkRow([this, privacy] {
        ProviderContainer* container = providerContainerOf(this);
        if (!container)
            return;
        // The language is read at the tap, not when the row is made, so the address follows a
        // language changed since then.
        const QString code = container->read(appL10nProvider)->localeName();
        const QString address = privacy ? AppConfig::privacyUrl(code) : AppConfig::termsUrl(code);
        container->read(urlLauncherProvider)->open(QUrl(address));
    });
    row->setObjectName(QString::fromLatin1(name));
    return row;
}

// Safe to repeat: it sets labels, hints, checks and colours but never the text of the three input
// fields, so a rebuild in the middle of typing loses nothing.
void AccountSection::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppUserPtr user = ref.watch(currentUserProvider);
    const bool busy = ref.watch(authControllerProvider).isLoading();
    // The value is not used. Watching it makes build() run again on a theme switch, which the
    // icons and the delete button's style sheet need, since their colours are fixed when set.
    ref.watch(themeModeControllerProvider);
    const AppColors colors = AppTheme::of(this).colors();
    // Must be set before showCurrentPasswordWhenNeeded() below, which compares the email field
    // with it. With no user it is empty.
    userEmail_ = user ? user->email : QString();

    accountTitle_->setTitle(l10n->translate("SettingsAccountSection", "Sign-in account"));
    accountHint_->setText(l10n->translate("SettingsAccountSection", "Change the email you sign in with or set a new password. A new email takes effect once you "
                                     "confirm it from the message it receives."));
    const Validators validators(l10n);
    email_->setLabel(QStringLiteral("Email"));
    // The check outlives this call, so it captures its own copy of the validators. Each build()
    // replaces it, which keeps its messages in the current language.
    email_->setCheck([validators](const QString& text) { return validators.email(text); });
    newPassword_->setLabel(l10n->translate("SettingsAccountSection", "New password"));
    newPassword_->setHint(l10n->translate("SettingsAccountSection", "Leave blank to keep the current one"));
    // An empty new password means "keep the current one" and passes; the password rules apply from
    // the first character typed.
    newPassword_->setCheck([validators](const QString& text) { return text.isEmpty() ? std::nullopt : validators.password(text); });
    currentPassword_->setLabel(l10n->translate("SettingsAccountSection", "Current password"));
    currentPassword_->setHint(l10n->translate("SettingsAccountSection", "Needed to change the email or the password."));
    showCurrentPasswordWhenNeeded();
    save_->setText(l10n->translate("SettingsAccountSection", "Save account"));
    signOut_->setText(l10n->translate("SettingsAccountSection", "Sign out"));
    signOut_->setIcon(iconOf(AppIcon::logout, colors.primary, 18));

    aboutTitle_->setTitle(l10n->translate("SettingsAccountSection", "About"));
    aboutText_->setText(l10n->translate("SettingsAccountSection", "Your books stay yours: no ads, no tracking, servers in the European Union."));
    // The members are plain QWidget pointers because LinkRow exists only inside this source file.
    // The cast holds as long as linkRow() is what creates both rows.
    static_cast<LinkRow*>(privacyRow_)->showLink(policyIcon, l10n->translate("SettingsAccountSection", "Privacy policy"), colors);
    static_cast<LinkRow*>(termsRow_)->showLink(AppIcon::description, l10n->translate("SettingsAccountSection", "Terms of use"), colors);
    const AppInfo info = AppInfo::current();
    version_->setText(l10n->translate("SettingsAccountSection", "Version %1 (%2)").arg(info.version, info.buildNumber));

    dangerTitle_->setTitle(l10n->translate("SettingsAccountSection", "Danger zone"));
    dangerText_->setText(l10n->translate("SettingsAccountSection", "Deletes your firm, every company and all books. Cannot be undone."));
    delete_->setText(l10n->translate("SettingsAccountSection", "Delete account"));
    delete_->setIcon(iconOf(AppIcon::delete_, colors.error, 18));
    // Both %1 marks are replaced by the same colour name, so text and border stay alike.
    delete_->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; }").arg(colors.error.name()));

    // While the authentication controller is loading, the three buttons are off, so a click cannot
    // start a second action on top of the running one.
    save_->setEnabled(!busy);
    signOut_->setEnabled(!busy);
    delete_->setEnabled(!busy);
}

std::optional<QString> AccountSection::emailToSet() const
{
    const QString typed = email_->text().trimmed();
    if (typed == userEmail_)
        return std::nullopt;
    return typed;
}

std::optional<QString> AccountSection::passwordToSet() const
{
    // Not trimmed, unlike the email: spaces are part of a password, so a single space already
    // counts as a new one.
    const QString typed = newPassword_->text();
    if (typed.isEmpty())
        return std::nullopt;
    return typed;
}

void AccountSection::showCurrentPasswordWhenNeeded()
{
    // The test asks whether each optional holds a value, not whether its text is empty.
    currentPassword_->setVisible(emailToSet() || passwordToSet());
}

QCoro::Task<bool> AccountSection::save()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return false;
    // Both values are taken before the first wait, so what is sent is what stood in the form at
    // the click, even if the fields are edited meanwhile.
    const std::optional<QString> email = emailToSet();
    const std::optional<QString> password = passwordToSet();
    const bool changing = email || password;
    showCurrentPasswordWhenNeeded();
    // The typed password lives only in this call: the field is emptied on every attempt, a refused
    // one included.
    const QString current = currentPassword_->text();
    currentPassword_->setText(QString());
    // The current password is left out of this check, since it is required only when something
    // changes; the next step handles it by hand.
    if (!validateAll({email_, newPassword_}))
        co_return false;
    const auto l10n = container->read(appL10nProvider);
    if (changing && current.isEmpty()) {
        currentPassword_->setError(Validators(l10n).required(current));
        co_return false;
    }
    // Removes the "required" message left by an earlier attempt.
    currentPassword_->setError(std::nullopt);
    const QPointer<AccountSection> self(this);
    if (changing) {
        const AppUserPtr user = container->read(currentUserProvider);
        bool confirmed = false;
        if (user) {
            // Signing in with the present email, not the typed one, is the password test: the
            // account still answers to the old address at this point. With no user the test counts
            // as failed.
            QCoro::Task<bool> checking = container->notifier(authControllerProvider).signIn(user->email, current);
            confirmed = co_await std::move(checking);
        }
        if (!confirmed) {
            if (self)
                showSnackBar(self, wrongCurrentPassword(*l10n));
            co_return false;
        }
    }
    // With nothing changed both optionals are empty and the call is still made, without a password
    // test.
    QCoro::Task<bool> updating = container->notifier(authControllerProvider).updateCredentials(email, password);
    const bool updated = co_await std::move(updating);
    // A failure leaves both fields as typed and tells why.
    if (!updated && self)
        showAuthFailure(self);
    if (updated && self) {
        // Emptied first, so the check on the next line no longer sees a new password. The email
        // stays as typed, and the current password field therefore stays visible until build()
        // receives the same email from the user record.
        newPassword_->setText(QString());
        showCurrentPasswordWhenNeeded();
        showSnackBar(self, l10n->translate("SettingsAccountSection", "Account updated"));
    }
    co_return updated;
}

QCoro::Task<> AccountSection::deleteAccount()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    const QPointer<AccountSection> self(this);
    // Texts and colours are fetched before the dialog opens, so the later steps need nothing more
    // from the section except a place for the snack bar.
    const auto l10n = container->read(appL10nProvider);
    const AppColors colors = AppTheme::of(this).colors();
    Question question = questionDialog(this, *l10n, l10n->translate("SettingsAccountSection", "Delete account"),
                                       l10n->translate("SettingsAccountSection", "Delete everything?"),
                                       l10n->translate("SettingsAccountSection", "Delete"));
    question.dialog->setObjectName(QStringLiteral("deleteAccountDialog"));
    auto* password = new TextFormField;
    password->setObjectName(QStringLiteral("deletePassword"));
    password->setLabel(l10n->translate("SettingsAccountSection", "Your password"));
    password->setHint(l10n->translate("SettingsAccountSection", "Type the password you sign in with to confirm."));
    password->input()->setEchoMode(QLineEdit::Password);
    question.body->addWidget(password);
    question.buttons.proceed->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; }").arg(colors.error.name(), colors.onError.name()));
    // Queued, so the focus is set once control is back in the event loop, when the dialog has had
    // its chance to open, and not on a field still hidden.
    QMetaObject::invokeMethod(password->input(), qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    // The dialog owns the field and may be gone when the answer arrives; the pointer then reads as
    // null and the typed text as empty.
    const QPointer<TextFormField> typedField(password);
    QCoro::Task<bool> asking = askToConfirm(self.data(), question.dialog);
    const bool confirmed = co_await std::move(asking);
    // The dialog is deleted on the next turn: its field is read now.
    const QString typed = typedField ? typedField->text() : QString();
    // Nothing has been sent so far, so a cancelled dialog or a section destroyed meanwhile ends
    // here without any effect.
    if (!confirmed || !self)
        co_return;
    const AppUserPtr user = container->read(currentUserProvider);
    bool checked = false;
    // As in save(), the password is tested by signing in again. A missing user leaves the test
    // failed, so deletion is never reached without a successful sign-in.
    if (user) {
        QCoro::Task<bool> checking = container->notifier(authControllerProvider).signIn(user->email, typed);
        checked = co_await std::move(checking);
    }
    if (!checked) {
        if (self)
            showSnackBar(self, l10n->translate("SettingsAccountSection", "The password is wrong. Nothing was deleted."));
        co_return;
    }
    // A failed deletion keeps the user signed in and tells why; a done one signs out, and the
    // router shows the sign-in page.
    QCoro::Task<bool> deleting = container->notifier(authControllerProvider).deleteOwnAccount();
    // After a success the section may no longer exist, so self is looked at only to report a
    // failure.
    const bool deleted = co_await std::move(deleting);
    if (!deleted && self)
        showAuthFailure(self);
}

} // namespace merivane
