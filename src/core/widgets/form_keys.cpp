#include "core/widgets/form_keys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace merivane {

namespace {

void pressIfAllowed(const QPointer<QAbstractButton>& save)
{
    if (save && save->isEnabled() && save->isVisible())
        save->click();
}

} // namespace

QAbstractButton* saveButtonOf(QWidget* form)
{
    if (!form)
        return nullptr;
    if (auto* save = form->findChild<QAbstractButton*>(QStringLiteral("save")))
        return save;
    for (QPushButton* button : form->findChildren<QPushButton*>())
        if (button->isDefault())
            return button;
    return nullptr;
}

void installFormKeys(QWidget* form, QAbstractButton* save)
{
    if (!form)
        return;
    // In a dialog Enter presses the default push button, which Qt otherwise picks for itself
    // among the form's buttons: only a save button the form made the default one stays so.
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (button == save)
            continue;
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    if (auto* push = qobject_cast<QPushButton*>(save); push && !push->isDefault())
        push->setAutoDefault(false);
    if (!save)
        return;
    const QPointer<QAbstractButton> target(save);
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Save), QKeySequence(Qt::CTRL | Qt::Key_Return),
                                     QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, form);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, form, [target] { pressIfAllowed(target); });
    }
    // A form of one line of text: Enter in it submits.
    QList<QLineEdit*> fields;
    for (QLineEdit* field : form->findChildren<QLineEdit*>())
        if (!field->isReadOnly() && !field->isHidden())
            fields.append(field);
    if (fields.size() == 1)
        QObject::connect(fields.first(), &QLineEdit::returnPressed, form, [target] { pressIfAllowed(target); });
}

} // namespace merivane
