/*
 * Asks for one e-mail address, sends the invitation through the repository and reports how it
 * ended. The field's check must pass before send starts; while it runs, a busy flag keeps a second
 * one from starting. Success refreshes the company's invitations, closes the dialog and shows a
 * message on the parent widget, while a failure stays in the dialog as red text and frees the
 * buttons again. The dialog can be destroyed during the wait, so send works from local copies and
 * a guarded pointer. showInviteAccountantDialog wraps it all into one awaitable yes or no.
 */
#include "features/workspace/presentation/invite_accountant_dialog.h"

#include "core/async/errors.h"
#include "core/l10n/widget_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/access/data/accountant_invites_repository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace merivane {

bool isInvitableEmail(const QString& text)
{
    // Static, so the pattern is built once and not at each check of the field.
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    if (text.count(u'@') != 1 || text.contains(whiteSpace))
        return false;
    const qsizetype at = text.indexOf(u'@');
    const QString domain = text.mid(at + 1);
    // The search starts at the second character, so a leading point is passed over. For the domain
    // "b.c" it finds 1, which is below 2, and the address passes; for "b." it finds 1, which is
    // not below 1, and it fails. With no point the result is -1 and fails too.
    const qsizetype dot = domain.indexOf(u'.', 1);
    return at > 0 && dot > 0 && dot < domain.size() - 1;
}

// The provider container comes from the parent; without a parent it is null and send returns
// before doing anything. The company's name is used only in the title worded as a question.
InviteAccountantDialog::InviteAccountantDialog(QString companyId, const QString& companyName, bool afterApproval, QWidget* parent)
    : QDialog(parent)
    , companyId_(std::move(companyId))
    , container_(parent ? providerContainerOf(parent) : nullptr)
    , caller_(parent)
{
    setObjectName(QStringLiteral("inviteAccountantDialog"));
    const auto l10n = l10nFor(parent);
    const AppL10n& t = *l10n;
    const QString title = afterApproval ? t.translate("InviteAccountantDialog", "Who keeps the books of %1?").arg(companyName)
                                        : t.translate("InviteAccountantDialog", "Invite an accountant");
    setWindowTitle(title);
    setModal(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(12);
    auto* heading = styledLabel(title, "titleLarge", nullptr, this);
    heading->setObjectName(QStringLiteral("inviteTitle"));
    heading->setWordWrap(true);
    column->addWidget(heading);
    auto* explanation = styledLabel(afterApproval ? t.translate("InviteAccountantDialog", "Enter the accountant's email and we send the invitation now. You can also do it later from the company's settings.")
                                                  : t.translate("InviteAccountantDialog", "The accountant gets an email and, once accepted, works inside this company as in their own."),
                                    "bodySmall", "muted", this);
    explanation->setObjectName(QStringLiteral("inviteExplanation"));
    explanation->setWordWrap(true);
    explanation->setFixedWidth(420);
    column->addWidget(explanation);

    email_ = new TextFormField(this);
    email_->setObjectName(QStringLiteral("accountantEmail"));
    email_->setLabel(t.translate("InviteAccountantDialog", "Accountant's email"));
    const QString invalid = t.translate("InviteAccountantDialog", "Enter a valid email");
    // The message is captured by value because the check runs long after this constructor and its
    // locals are gone.
    email_->setCheck([invalid](const QString& text) -> std::optional<QString> {
        if (isInvitableEmail(text))
            return std::nullopt;
        return invalid;
    });
    email_->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // Enter in the field sends as the button does. The returned task is dropped on purpose: the
    // coroutine runs on by itself and handles its own errors.
    connect(email_, &TextFormField::submitted, this, [this] {
        if (!busy_)
            send();
    });
    column->addWidget(email_);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("inviteError"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(parent).colors().error.name()));
    error_->hide();
    column->addWidget(error_);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    close_ = new QPushButton(afterApproval ? t.translate("InviteAccountantDialog", "Later") : t.translate("InviteAccountantDialog", "Cancel"), this);
    close_->setObjectName(QStringLiteral("cancel"));
    close_->setProperty("variant", QStringLiteral("text"));
    // In a QDialog, Enter would otherwise also press an auto-default button, on top of the field's
    // own submitted signal. The same holds for the send button below.
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(close_);
    send_ = new QPushButton(t.translate("InviteAccountantDialog", "Send invitation"), this);
    send_->setObjectName(QStringLiteral("sendInvitation"));
    send_->setProperty("variant", QStringLiteral("filled"));
    send_->setAutoDefault(false);
    connect(send_, &QPushButton::clicked, this, [this] { send(); });
    actions->addWidget(send_);
    column->addLayout(actions);
    email_->input()->setFocus();
}

void InviteAccountantDialog::setBusy(bool busy)
{
    busy_ = busy;
    send_->setEnabled(!busy);
    close_->setEnabled(!busy);
}

QCoro::Task<> InviteAccountantDialog::send()
{
    // Busy is tested first, so a repeated call during sending neither starts a second invitation
    // nor touches the field's error state.
    if (busy_ || !container_ || !email_->validate())
        co_return;
    setBusy(true);
    error_->hide();
    // Everything needed after the wait is copied into locals now, because the members go away with
    // the dialog. The locals live in the coroutine's own frame until it ends.
    const QPointer<InviteAccountantDialog> self(this);
    ProviderContainer* container = container_;
    const QPointer<QWidget> caller = caller_;
    const QString companyId = companyId_;
    const QString email = email_->text().trimmed();
    const auto l10n = l10nFor(parentWidget());
    try {
        const std::shared_ptr<AccountantInvitesRepository> repository = container->read(accountantInvitesRepositoryProvider);
        QCoro::Task<> sent = repository->invite(companyId, email);
        co_await std::move(sent);
        // Comes before the check of the dialog: the invitation was sent even if the dialog is
        // gone, so the listed invitations must be loaded again either way.
        container->invalidate(companyInvitesProvider(companyId));
        if (!self)
            co_return;
        // Busy stays set: the dialog is closing.
        self->accept();
        // The message goes on the parent widget because the dialog is closing, and is skipped when
        // that widget is gone as well.
        if (caller)
            showSnackBar(caller, l10n->translate("InviteAccountantDialog", "Invitation sent to %1").arg(email));
        co_return;
    } catch (...) {
        // Any exception of the request ends here, so none leaves the dropped task. With the dialog
        // already gone there is no place left to show it.
        if (self) {
            self->error_->setText(errorMessageOf(std::current_exception()));
            self->error_->show();
        }
    }
    // Reached only after a failure; the buttons work again and the invitation can be retried.
    if (self)
        self->setBusy(false);
}

QCoro::Task<bool> showInviteAccountantDialog(QWidget* context, QString companyId, QString companyName, bool afterApproval)
{
    if (!context)
        co_return false;
    // Parented to the whole window and not to the context widget, so that window is also where the
    // sent message appears.
    auto* dialog = new InviteAccountantDialog(std::move(companyId), companyName, afterApproval, context->window());
    // The dialog deletes itself once closed, so the pointer must not be used after the wait below.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    showScrimBehind(dialog);
    // open() returns at once, unlike exec(), so the event loop goes on and the end is awaited
    // instead.
    dialog->open();
    DialogEnd ending(dialog);
    const std::optional<int> result = co_await ending;
    // An empty result compares unequal to Accepted and so counts as not sent.
    co_return result == QDialog::Accepted;
}

} // namespace merivane
