/*
 * Sets a new password at the end of a recovery. Enter in the first field moves to the second, and
 * Enter there or the button runs save(), which validates both fields and starts the
 * changePassword() coroutine. A failure is shown in a snack bar and gives the button back; success
 * reports the change and opens the home route. The flag saving_ blocks a second save(), and
 * refresh() turns it into the button's busy look.
 */
#include "features/auth/presentation/new_password_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/utils/validators.h"
#include "core/widgets/form_keys.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/presentation/auth_page_parts.h"
#include "features/auth/presentation/auth_scaffold.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

namespace {
// Sets the password and ends the recovery state; nothing when both worked, else the error.
QCoro::Task<ActionOutcome> changePassword(std::shared_ptr<AuthRepository> repository, QString password)
{
    std::exception_ptr failure;
    try {
        // The order matters: clearRecovery() runs only when the update has gone through. If
        // updatePassword() throws, the recovery state is not cleared here, so the user can try
        // again from this page.
        co_await repository->updatePassword(password);
        repository->clearRecovery();
    } catch (...) {
        failure = std::current_exception();
    }
    co_return ActionOutcome {failure};
}
} // namespace

NewPasswordScreen::NewPasswordScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("newPasswordScreen"));
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    password_ = new TextFormField(form);
    password_->setObjectName(QStringLiteral("newPassword"));
    repeat_ = new TextFormField(form);
    repeat_->setObjectName(QStringLiteral("repeatPassword"));
    addPasswordEye(password_, {password_, repeat_});
    column->addWidget(password_);
    column->addWidget(repeat_);
    connect(password_, &TextFormField::submitted, repeat_->input(), qOverload<>(&QWidget::setFocus));
    connect(repeat_, &TextFormField::submitted, this, [this]() {
        if (!saving_)
            save();
    });
    save_ = new RaisedButton3D(QString(), [this]() { save(); }, RaisedButton3D::Options {AppIcon::check, false, true, 54}, form);
    save_->setObjectName(QStringLiteral("savePassword"));
    column->addWidget(save_);

    scaffold_ = new AuthScaffold(form, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    QTimer::singleShot(0, password_->input(), qOverload<>(&QWidget::setFocus));
    installFormKeys(this, save_);
}

void NewPasswordScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const Validators validators(l10n);
    scaffold_->setTitle(l10n->newPassword());
    scaffold_->setSubtitle(l10n->translate("NewPasswordScreen", "Choose a new password for your account."));
    password_->setLabel(l10n->newPassword());
    password_->setCheck([validators](const QString& text) { return validators.password(text); });
    repeat_->setLabel(l10n->translate("NewPasswordScreen", "Repeat the password"));
    const QString mismatch = l10n->translate("NewPasswordScreen", "The passwords do not match");
    // The check reads the first field at the time it runs, so a later edit there counts too. The
    // QPointer turns null if that field is destroyed, and the check then passes. The comparison is
    // exact: "Abc12345" against "abc12345" is a mismatch, while two empty fields match, which
    // leaves emptiness to the first field's own check.
    QPointer<TextFormField> first(password_);
    repeat_->setCheck([first, mismatch](const QString& text) -> std::optional<QString> {
        if (first && text != first->text())
            return mismatch;
        return std::nullopt;
    });
    save_->setLabel(l10n->translate("NewPasswordScreen", "Save the password"));
    refresh();
}

void NewPasswordScreen::refresh() { save_->setBusy(saving_); }

void NewPasswordScreen::save()
{
    if (saving_ || !validateAll({password_, repeat_}))
        return;
    // Set before the request starts, so another Enter or click returns at the check above.
    saving_ = true;
    refresh();
    // Arguments and the task are named first: GCC 12 mis-destroys temporaries handed to coroutines.
    const auto repository = ref().read(authRepositoryProvider);
    // Passed on as typed, untrimmed, since spaces can be part of a password.
    const QString password = password_->text();
    auto task = changePassword(repository, password);
    QCoro::connect(std::move(task), this,
                   [this](const ActionOutcome& outcome) {
        const std::exception_ptr failure = outcome.error;
                       const auto l10n = ref().read(appL10nProvider);
                       if (failure) {
                           // Only a failure clears saving_. After success it stays true, so the
                           // button remains busy and cannot save again until the home route has
                           // taken over.
                           saving_ = false;
                           refresh();
                           showSnackBar(this, passwordPageErrorText(*l10n, failure));
                           return;
                       }
                       // The message comes first, since opening the route replaces this page.
                       showSnackBar(this, l10n->translate("NewPasswordScreen", "Password changed"));
                       openRoute(*this, AppRoute::home);
                   });
}

} // namespace merivane
