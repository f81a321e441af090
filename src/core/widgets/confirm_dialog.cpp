/*
 * Builds yes/no questions in layers and asks them from a coroutine. addActionRow makes the two
 * buttons, addDialogButtons ties them to reject and accept, questionDialog sets a title, message
 * and body above them, and deletionQuestion words and colours the result for a deletion.
 * confirmDeletion hands that dialog to askToConfirm, which opens it, waits for its end and
 * disposes of it, so the pointers in a Question must not be used afterwards.
 */
#include "core/widgets/confirm_dialog.h"

#include "core/l10n/app_l10n.h"
#include "core/l10n/widget_l10n.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_style.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace merivane {

ActionRow addActionRow(QBoxLayout* layout, QWidget* parent, const AppL10n& l10n, const QString& proceedText,
                       const QString& cancelText)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ActionRow buttons;
    // The buttons take `parent` directly because the row does not belong to a layout yet. An empty
    // `cancelText` selects the translated "Cancel".
    buttons.cancel = new QPushButton(cancelText.isEmpty() ? l10n.translate("ConfirmDialog", "Cancel") : cancelText, parent);
    buttons.cancel->setObjectName(QStringLiteral("cancel"));
    buttons.cancel->setProperty("variant", QStringLiteral("text"));
    buttons.cancel->setAutoDefault(false);
    buttons.proceed = new QPushButton(proceedText, parent);
    buttons.proceed->setObjectName(QStringLiteral("proceed"));
    buttons.proceed->setProperty("variant", QStringLiteral("filled"));
    buttons.proceed->setAutoDefault(false);
    row->addWidget(buttons.cancel);
    row->addWidget(buttons.proceed);
    layout->addLayout(row);
    return buttons;
}

ActionRow addDialogButtons(QDialog* dialog, QBoxLayout* layout, const AppL10n& l10n, const QString& proceedText)
{
    const ActionRow buttons = addActionRow(layout, dialog, l10n, proceedText);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(buttons.proceed, &QPushButton::clicked, dialog, &QDialog::accept);
    return buttons;
}

Question questionDialog(QWidget* parent, const AppL10n& l10n, const QString& title, const QString& message,
                        const QString& proceedText, int width)
{
    Question question;
    question.dialog = new QDialog(parent);
    question.dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(question.dialog);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(12);
    question.title = styledLabel(title, "titleLarge", nullptr, question.dialog);
    question.title->setObjectName(QStringLiteral("questionTitle"));
    question.title->setWordWrap(true);
    layout->addWidget(question.title);
    question.body = new QVBoxLayout;
    question.body->setSpacing(10);
    if (!message.isEmpty()) {
        auto* text = styledLabel(message, "bodyMedium", "muted", question.dialog);
        text->setObjectName(QStringLiteral("questionMessage"));
        text->setWordWrap(true);
        question.body->addWidget(text);
    }
    // The body goes in before the button row, so widgets a caller adds to it later still land
    // between the message and the buttons.
    layout->addLayout(question.body);
    question.buttons = addDialogButtons(question.dialog, layout, l10n, proceedText);
    // With a `width` of 420, a parent 1000 wide gives 420 and one 360 wide gives 328; without a
    // parent `width` is taken as it is.
    question.dialog->setMinimumWidth(qMin(width, parent ? parent->width() - 32 : width));
    return question;
}

QCoro::Task<bool> askToConfirm(QPointer<QWidget> context, QDialog* dialog)
{
    QPointer<QDialog> shown = dialog;
    if (!shown)
        co_return false;
    showScrimBehind(shown);
    shown->open();
    DialogEnd ending(shown.data());
    const std::optional<int> answer = co_await ending;
    // The QPointer is null here if the dialog was destroyed during the wait, for instance together
    // with its parent.
    if (shown)
        shown->deleteLater();
    // An empty answer never equals Accepted, so it gives false. The context is checked after the
    // wait because it may have gone in the meantime.
    co_return answer == QDialog::Accepted && !context.isNull();
}

// A sheet set on the button itself takes precedence over those of its ancestors, and it replaces
// any sheet the button had before.
void makeDestructive(QPushButton* button)
{
    button->setStyleSheet(QStringLiteral("QPushButton { background: #B3261E; color: white; border: none; }"
                                         "QPushButton:hover { background: #9C2019; }"));
}

Question deletionQuestion(QWidget* parent, const AppL10n& l10n, const QString& record, const QString& consequence)
{
    const QString title = l10n.translate("ConfirmDialog", "Delete “%1”?").arg(record);
    const QString message = consequence.isEmpty()
        ? l10n.translate("ConfirmDialog", "A deletion cannot be undone.")
        : consequence;
    Question question = questionDialog(parent, l10n, title, message, l10n.translate("ConfirmDialog", "Delete"));
    question.dialog->setObjectName(QStringLiteral("confirmDeletion"));
    // Left to itself a QLabel guesses whether its text is rich, and a record name containing HTML
    // tags would be rendered instead of shown as written.
    question.title->setTextFormat(Qt::PlainText);
    // This replaces the name "proceed", so a lookup by that name finds nothing in a deletion
    // dialog.
    question.buttons.proceed->setObjectName(QStringLiteral("confirmDelete"));
    makeDestructive(question.buttons.proceed);
    return question;
}

QCoro::Task<bool> confirmDeletion(QPointer<QWidget> context, QString record, QString consequence)
{
    if (!context)
        co_return false;
    // The AppL10n reference is needed only while the question is built, which is finished before
    // the first wait.
    const Question question = deletionQuestion(context, *l10nFor(context), record, consequence);
    auto asking = askToConfirm(context, question.dialog);
    co_return co_await std::move(asking);
}

} // namespace merivane
