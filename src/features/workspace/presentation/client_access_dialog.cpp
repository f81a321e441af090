/*
 * Lets an office give a company's owner a login, change it or take it away. The constructor builds
 * the form and a hidden closing panel, then listens to the stored access, and showAccess() fits
 * the form to each answer. Saving and removing run through one FormSave and make the stored access
 * load again afterwards. A save either closes the dialog or, when the password was generated here,
 * switches to the closing panel that displays it. Until an answer has loaded, known_ is false and
 * neither action goes ahead.
 */
#include "features/workspace/presentation/client_access_dialog.h"

#include "core/async/errors.h"
#include "core/l10n/widget_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/validators.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

// Draws each character independently from the operating system's random generator. The upper bound
// is exclusive, so an alphabet of 50 characters would give indexes 0 to 49.
QString newClientPassword()
{
    const QLatin1String alphabet(clientPasswordAlphabet);
    QString password;
    password.reserve(clientPasswordLength);
    for (int i = 0; i < clientPasswordLength; ++i)
        password += alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size()))));
    return password;
}

// The order of the steps matters: FormSave needs the error label and both action buttons, and
// showAccess() needs the form, the closing panel and FormSave. Without a parent there is no
// provider container, so the access is never loaded, and save() and remove() return at once.
ClientAccessDialog::ClientAccessDialog(Company company, QWidget* parent)
    : QDialog(parent)
    , company_(std::move(company))
    , container_(parent ? providerContainerOf(parent) : nullptr)
{
    setObjectName(QStringLiteral("clientAccessDialog"));
    const auto l10n = l10nFor(parent);
    const AppL10n& t = *l10n;
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    const auto validators = std::make_shared<Validators>(l10n);
    setWindowTitle(t.translate("ClientAccessDialog", "Client access"));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(12);
    addHeading(column, t, c);
    column->addWidget(makeStatusBox());
    addCredentials(column, t, validators);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("accessError"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: %1;").arg(c.error.name()));
    error_->hide();
    column->addWidget(error_);

    // The buttons are made before the closing panel, but their row is added to the column after it
    // and so stays at the bottom.
    auto* actions = makeActions(t, c);
    column->addWidget(makeDoneBox(l10n, c));
    doneButton_ = new QPushButton(t.translate("ClientAccessDialog", "Done"), this);
    doneButton_->setObjectName(QStringLiteral("done"));
    doneButton_->setProperty("variant", QStringLiteral("filled"));
    doneButton_->hide();
    connect(doneButton_, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(doneButton_);
    column->addLayout(actions);
    // The condition is passed as a function, so FormSave sees the value of known_ at the time it
    // asks and not the one from construction.
    formSave_ = new FormSave(this, error_, {save_, remove_}, [this] { return known_; });

    setShowPassword(false);
    // Gives the form a defined state before the first answer arrives, with the remove button
    // hidden and known_ false.
    showAccess(AsyncValue<std::optional<ClientAccess>>::loading());
    if (container_) {
        const auto provider = clientAccessProvider(company_.id);
        // A failure seen before is not kept: opening the dialog asks again.
        if (container_->read(provider).hasError())
            container_->invalidate(provider);
        // A notification that comes after the dialog is gone finds the pointer empty and does
        // nothing.
        const QPointer<ClientAccessDialog> self(this);
        access_ = container_->listen(
            provider, [self](const AsyncValue<std::optional<ClientAccess>>& value) { if (self) self->showAccess(value); }, true);
    }
}

// The key and the title, and what the owner's access gives.
void ClientAccessDialog::addHeading(QVBoxLayout* column, const AppL10n& t, const AppColors& c)
{
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    auto* key = new QLabel(this);
    key->setPixmap(iconOf(AppIcon::vpnKey, c.primary, 22).pixmap(22, 22));
    titleRow->addWidget(key);
    titleRow->addWidget(styledLabel(t.translate("ClientAccessDialog", "Client access"), "titleLarge", nullptr, this), 1);
    column->addLayout(titleRow);

    auto* explanation = styledLabel(
        t.translate("ClientAccessDialog", "The owner of %1 signs in at the same page with this email and sees only their own business: invoices, purchases, bank, payroll, deadlines.")
            .arg(company_.name),
        "bodySmall", "muted", this);
    explanation->setObjectName(QStringLiteral("accessExplanation"));
    explanation->setWordWrap(true);
    // A wrapping label has no natural line length, so the fixed width decides where this long
    // sentence breaks.
    explanation->setFixedWidth(460);
    column->addWidget(explanation);
}

// Whether the owner has access, on a tinted box.
QWidget* ClientAccessDialog::makeStatusBox()
{
    statusBox_ = new QWidget(this);
    statusBox_->setObjectName(QStringLiteral("accessStatusBox"));
    // Makes the widget paint the background from its style sheet. showAccess() sets that sheet
    // with a selector on the object name, so the name must be changed in both places.
    statusBox_->setAttribute(Qt::WA_StyledBackground);
    auto* statusRow = new QHBoxLayout(statusBox_);
    statusRow->setContentsMargins(12, 10, 12, 10);
    statusRow->setSpacing(10);
    statusIcon_ = new QLabel(statusBox_);
    statusRow->addWidget(statusIcon_);
    status_ = new QLabel(statusBox_);
    status_->setObjectName(QStringLiteral("accessStatus"));
    status_->setWordWrap(true);
    statusRow->addWidget(status_, 1);
    return statusBox_;
}

// The owner's email, and the password with its eye and the generate button.
void ClientAccessDialog::addCredentials(QVBoxLayout* column, const AppL10n& t, const std::shared_ptr<Validators>& validators)
{
    email_ = textFormField(QStringLiteral("ownerEmail"), t.translate("ClientAccessDialog", "Owner's email"), this);
    email_->setCheck([validators](const QString& text) { return validators->email(text); });
    email_->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    column->addWidget(email_);

    auto* passwordRow = new QHBoxLayout;
    passwordRow->setSpacing(10);
    password_ = textFormField(QStringLiteral("ownerPassword"), t.translate("ClientAccessDialog", "Password"), this);
    // The check treats an empty field as correct, and save() decides what it means. Any other text
    // must pass the usual password rules.
    password_->setCheck([validators](const QString& text) -> std::optional<QString> {
        if (text.isEmpty())
            return std::nullopt; // empty: generated on save, or the owner keeps his password
        return validators->password(text);
    });
    password_->input()->setEchoMode(QLineEdit::Password);
    eye_ = new QToolButton(password_);
    eye_->setObjectName(QStringLiteral("passwordEye"));
    eye_->setCursor(Qt::PointingHandCursor);
    eye_->setAutoRaise(true);
    connect(eye_, &QToolButton::clicked, this, [this] { setShowPassword(!showPassword_); });
    password_->addTrailing(eye_);
    passwordRow->addWidget(password_, 1);
    generate_ = new QPushButton(t.translate("ClientAccessDialog", "Generate"), this);
    generate_->setObjectName(QStringLiteral("generatePassword"));
    generate_->setCursor(Qt::PointingHandCursor);
    // Remembers the generated text besides filling the field. If the user edits it afterwards, the
    // two no longer match, and save() treats the password as one the user typed. The field is made
    // readable so that the new password can be seen.
    connect(generate_, &QPushButton::clicked, this, [this] {
        generated_ = newClientPassword();
        password_->setText(*generated_);
        setShowPassword(true);
    });
    passwordRow->addWidget(generate_, 0, Qt::AlignTop);
    column->addLayout(passwordRow);
}

// Remove access, cancel and save.
QHBoxLayout* ClientAccessDialog::makeActions(const AppL10n& t, const AppColors& c)
{
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    remove_ = new QPushButton(t.translate("ClientAccessDialog", "Remove access"), this);
    remove_->setObjectName(QStringLiteral("removeAccess"));
    remove_->setProperty("variant", QStringLiteral("text"));
    remove_->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(c.error.name()));
    // Stays hidden until showAccess() finds a login that could be removed.
    remove_->hide();
    connect(remove_, &QPushButton::clicked, this, [this] { remove(); });
    actions->addWidget(remove_);
    // The stretch holds the remove button at the left edge, away from cancel and save at the
    // right.
    actions->addStretch(1);
    cancel_ = new QPushButton(t.translate("ClientAccessDialog", "Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setProperty("variant", QStringLiteral("text"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel_);
    save_ = new QPushButton(t.translate("ClientAccessDialog", "Save"), this);
    save_->setObjectName(QStringLiteral("save"));
    save_->setProperty("variant", QStringLiteral("filled"));
    // Enter saves for as long as the form is shown. showDone() passes this role on to the done
    // button.
    save_->setDefault(true);
    // The returned task is dropped. A QCoro coroutine starts at once and runs on without anyone
    // awaiting it.
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(save_);
    return actions;
}

// The done state: what to hand to the owner, shown once.
QWidget* ClientAccessDialog::makeDoneBox(const std::shared_ptr<const AppL10n>& l10n, const AppColors& c)
{
    const AppL10n& t = *l10n;
    done_ = new QWidget(this);
    done_->setObjectName(QStringLiteral("accessDone"));
    done_->setAttribute(Qt::WA_StyledBackground);
    QColor doneTint = c.tertiaryContainer;
    // The style sheet needs the alpha as part of the colour text, hence the HexArgb form below: an
    // opacity of 0.4 becomes the leading "66".
    doneTint.setAlphaF(0.4);
    done_->setStyleSheet(QStringLiteral("#accessDone { background: %1; border-radius: 8px; }").arg(doneTint.name(QColor::HexArgb)));
    auto* doneColumn = new QVBoxLayout(done_);
    doneColumn->setContentsMargins(14, 12, 14, 12);
    doneColumn->setSpacing(8);
    auto* doneTitle = styledLabel(t.translate("ClientAccessDialog", "Access created"), "titleSmall", nullptr, done_);
    doneColumn->addWidget(doneTitle);
    auto* doneNote = styledLabel(t.translate("ClientAccessDialog", "Give the owner this email and password. The password is shown only now."),
                                 "bodySmall", "muted", done_);
    doneNote->setWordWrap(true);
    doneColumn->addWidget(doneNote);
    auto* doneGrid = new QGridLayout;
    doneGrid->setHorizontalSpacing(12);
    doneGrid->setVerticalSpacing(6);
    doneGrid->addWidget(styledLabel(t.translate("ClientAccessDialog", "Email"), "bodySmall", "muted", done_), 0, 0);
    doneEmail_ = new QLabel(done_);
    doneEmail_->setObjectName(QStringLiteral("doneEmail"));
    // Plain text shows the value exactly as it is. By default a label would render text that looks
    // like markup.
    doneEmail_->setTextFormat(Qt::PlainText);
    doneEmail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    doneGrid->addWidget(doneEmail_, 0, 1);
    doneGrid->addWidget(styledLabel(t.translate("ClientAccessDialog", "Password"), "bodySmall", "muted", done_), 1, 0);
    donePassword_ = new QLabel(done_);
    donePassword_->setObjectName(QStringLiteral("donePassword"));
    donePassword_->setTextFormat(Qt::PlainText);
    donePassword_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono(monoFamily());
    mono.setPixelSize(15);
    donePassword_->setFont(mono);
    doneGrid->addWidget(donePassword_, 1, 1);
    copy_ = new QPushButton(iconOf(AppIcon(0xe14d), c.primary, 18), t.translate("ClientAccessDialog", "Copy"), done_);
    copy_->setObjectName(QStringLiteral("copyPassword"));
    copy_->setCursor(Qt::PointingHandCursor);
    // Captures the shared pointer and not the reference t, because the click comes long after the
    // constructor has returned. The text is read from the label, so what is copied is what is
    // shown.
    connect(copy_, &QPushButton::clicked, this, [this, l10n] {
        QGuiApplication::clipboard()->setText(donePassword_->text());
        copy_->setText(l10n->translate("ClientAccessDialog", "Copied"));
    });
    doneGrid->addWidget(copy_, 1, 2);
    doneGrid->setColumnStretch(1, 1);
    doneColumn->addLayout(doneGrid);
    // This hidden state is more than looks: showAccess() takes a panel that is no longer hidden as
    // the sign that saving is finished.
    done_->hide();
    return done_;
}

// Runs for the initial state and for each change of the stored access, including the reload that
// save() itself causes. The test uses isHidden(), which reflects only the panel's own flag,
// whereas isVisible() would also depend on the dialog being on screen.
void ClientAccessDialog::showAccess(const AsyncValue<std::optional<ClientAccess>>& value)
{
    // The done state stays as it is while the stored access reloads behind it.
    if (!done_->isHidden())
        return;
    const auto l10n = l10nFor(parentWidget());
    const AppL10n& t = *l10n;
    const AppTheme theme = AppTheme::of(parentWidget());
    const AppColors& c = theme.colors();
    // Only a loaded answer (a login or none) counts; loading and failures leave the state unknown.
    known_ = value.hasValue() && !value.isLoading() && !value.hasError();
    current_ = known_ ? *value.value() : std::nullopt;
    // The email is filled in once, from the login or, without one, from the company's record.
    // Later answers leave the field alone, so a reload does not overwrite what the user has typed.
    if (known_ && !prefilled_) {
        prefilled_ = true;
        email_->setText(current_ ? current_->email : company_.email);
    }
    const bool exists = current_.has_value();
    QColor tint = c.tertiaryContainer;
    tint.setAlphaF(0.4);
    statusBox_->setStyleSheet(QStringLiteral("#accessStatusBox { background: %1; border-radius: 8px; }")
                                  .arg(exists ? tint.name(QColor::HexArgb) : c.surfaceContainer.name()));
    statusIcon_->setPixmap(iconOf(exists ? AppIcon::verifiedUser : AppIcon::personOff, exists ? c.tertiary : c.onSurfaceVariant, 20).pixmap(20, 20));
    status_->setText(exists ? t.translate("ClientAccessDialog", "Access active: %1").arg(current_->email)
                            : t.translate("ClientAccessDialog", "The owner has no login yet."));
    // The hint is given only where a login exists, because a blank password for a new login makes
    // save() generate one.
    password_->setHint(exists ? t.translate("ClientAccessDialog", "leave blank to keep it")
                              : QString());
    remove_->setVisible(exists);
    // A failure is shown once loading has ended, not while another attempt is under way.
    if (value.hasError() && !value.isLoading())
        setError(value.errorMessage());
    // Comes last, as the buttons depend on the known_ value set above.
    refreshButtons();
}

bool ClientAccessDialog::isBusy() const { return formSave_->isBusy(); }

void ClientAccessDialog::refreshButtons() { formSave_->refreshButtons(); }

// The single place that changes the flag, the echo mode and the icon, so they stay in agreement.
// The icon shows what a click would do: while the password is readable it is the crossed-out eye.
void ClientAccessDialog::setShowPassword(bool show)
{
    showPassword_ = show;
    password_->input()->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    const AppTheme theme = AppTheme::of(parentWidget());
    eye_->setIcon(iconOf(show ? AppIcon::visibilityOff : AppIcon::visibility, theme.colors().onSurfaceVariant, 18));
}

// An empty text hides the label, so it takes no room in the column.
void ClientAccessDialog::setError(const QString& text)
{
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
}

// Checks the form, stores the login and then either closes the dialog or shows the generated
// password. It does nothing while the access is unknown or another action is running.
QCoro::Task<> ClientAccessDialog::save()
{
    if (!known_ || formSave_->isBusy() || !container_)
        co_return;
    if (!validateAll({email_, password_}))
        co_return;
    const bool exists = current_.has_value();
    // A new login cannot go without a password, so a blank field gets a generated one. For an
    // existing login the field stays blank and the empty text is passed on.
    if (!exists && password_->text().isEmpty()) {
        generated_ = newClientPassword();
        password_->setText(*generated_);
        setShowPassword(true);
    }
    // Everything needed after the wait is copied first, since the dialog may be closed in the
    // meantime. The storing function likewise captures these copies and not the dialog.
    const QPointer<QWidget> caller(parentWidget());
    ProviderContainer* container = container_;
    const QString companyId = company_.id;
    const QString email = email_->text().trimmed();
    const QString password = password_->text();
    const auto l10n = l10nFor(parentWidget());
    auto storing = formSave_->run(saveOf([container, companyId, email, password]() -> QCoro::Task<> {
        // The local shared pointer keeps the repository alive until the storing has finished.
        const std::shared_ptr<ClientAccessRepository> repository = container->read(clientAccessRepositoryProvider);
        QCoro::Task<ClientAccess> stored = repository->set(companyId, email, password);
        co_await std::move(stored);
    }), QString());
    const QPointer<ClientAccessDialog> self(this);
    // A false result means nothing was stored: the dialog stays open with the user's input intact.
    if (!co_await std::move(storing))
        co_return;
    // Done before checking whether the dialog still exists, because others who read this company's
    // access need the new state even if the dialog has been closed.
    container->invalidate(clientAccessProvider(companyId));
    if (!self)
        co_return;
    // A password the dialog made has been seen by nobody yet: the dialog stays to show it.
    if (generated_ && *generated_ == password) {
        showDone(email, password);
        co_return;
    }
    // The message goes to the parent, as the dialog itself closes on the next step.
    if (caller)
        showSnackBar(caller, l10n->translate("ClientAccessDialog", "Saved. Give the owner the email and the password."));
    accept();
}

// Turns the dialog into its closing state for good: every part of the form is hidden, cancel
// included, and the done button remains as the way on. Nothing here brings the form back.
void ClientAccessDialog::showDone(const QString& email, const QString& password)
{
    for (QWidget* form : std::initializer_list<QWidget*> {statusBox_, email_, password_, generate_, error_, remove_, cancel_, save_})
        form->hide();
    doneEmail_->setText(email);
    donePassword_->setText(password);
    done_->show();
    doneButton_->show();
    // The save button that held the default role is hidden now, so Enter and the focus move to the
    // button that closes the dialog.
    doneButton_->setDefault(true);
    doneButton_->setFocus();
    // The hidden fields leave a gap, and the dialog takes the size its remaining content needs.
    adjustSize();
}

// Besides the conditions of save() this needs a stored login, so it returns at once when there is
// nothing to remove.
QCoro::Task<> ClientAccessDialog::remove()
{
    if (!known_ || formSave_->isBusy() || !container_ || !current_)
        co_return;
    ProviderContainer* container = container_;
    const QString companyId = company_.id;
    auto removing = formSave_->run(saveOf([container, companyId]() -> QCoro::Task<> {
        const std::shared_ptr<ClientAccessRepository> repository = container->read(clientAccessRepositoryProvider);
        QCoro::Task<> removed = repository->remove(companyId);
        co_await std::move(removed);
    }), QString());
    // When the removal does not succeed, the dialog stays open and the access is not loaded again.
    if (!co_await std::move(removing))
        co_return;
    // Makes the next reading of this company's access ask the repository again, so the removed
    // login is no longer shown as active.
    container->invalidate(clientAccessProvider(companyId));
    accept();
}

// Opens the dialog and completes when it has ended, so a caller can await it. Without a widget to
// open from it completes at once.
QCoro::Task<> showClientAccessDialog(QWidget* context, Company company)
{
    if (!context)
        co_return;
    auto* dialog = new ClientAccessDialog(std::move(company), context->window());
    // The dialog deletes itself on closing, so nothing here may touch it after the wait.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    showScrimBehind(dialog);
    // QDialog::open() returns immediately and runs no event loop of its own. The waiting is done
    // by the DialogEnd below.
    dialog->open();
    DialogEnd ending(dialog);
    co_await ending;
}

} // namespace merivane
