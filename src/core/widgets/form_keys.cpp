#include "core/widgets/form_keys.h"

#include "core/widgets/field_reveal.h"
#include "core/widgets/text_form_field.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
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

// Enter in a text field of the form: the save button, once the form is complete. The field has
// passed the key on by then (a line edit leaves Enter to its dialog), so a field that uses Enter
// itself (a picker opening, a list choosing) never gets here.
class EnterSaves : public QObject {
public:
    EnterSaves(QWidget* form, QAbstractButton* save)
        : QObject(form)
        , form_(form)
        , save_(save)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!field || field->isReadOnly() || !form_->isAncestorOf(field) || qobject_cast<QAbstractSpinBox*>(field->parentWidget())
            || qobject_cast<QComboBox*>(field->parentWidget()))
            return false;
        // Handled either way: Enter in a field never falls through to another button. A form not
        // complete yet shows what it lacks instead.
        if (isFormComplete(form_))
            pressIfAllowed(save_);
        else
            showWhatIsMissing();
        return true;
    }

private:
    void showWhatIsMissing()
    {
        TextFormField* first = nullptr;
        for (TextFormField* field : form_->findChildren<TextFormField*>())
            if (field->isVisibleTo(form_) && field->isEnabled() && !field->validate() && !first)
                first = field;
        if (first) {
            revealField(first);
            first->input()->setFocus(Qt::OtherFocusReason);
        }
    }

    QWidget* form_;
    QPointer<QAbstractButton> save_;
};

} // namespace

bool isFormComplete(const QWidget* form)
{
    if (!form)
        return false;
    for (TextFormField* field : form->findChildren<TextFormField*>()) {
        if (!field->isVisibleTo(form) || !field->isEnabled())
            continue;
        // The field checks only by showing; what it showed before is put back, so asking marks nothing.
        const QString shown = field->errorText();
        const bool valid = field->validate();
        field->setError(shown.isEmpty() ? std::nullopt : std::optional<QString>(shown));
        if (!valid)
            return false;
    }
    // A picker that must hold a value marks itself with "missingValue" while it holds none.
    for (const QWidget* widget : form->findChildren<QWidget*>())
        if (widget->property("missingValue").toBool() && widget->isVisibleTo(form))
            return false;
    return true;
}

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
    // In a dialog Enter saves a complete form; on a page, whose fields may lead from one to the
    // next on Enter, only a form of one line of text submits.
    if (qobject_cast<QDialog*>(form->window())) {
        new EnterSaves(form, save);
        return;
    }
    QList<QLineEdit*> fields;
    for (QLineEdit* field : form->findChildren<QLineEdit*>())
        if (!field->isReadOnly() && !field->isHidden())
            fields.append(field);
    if (fields.size() == 1)
        QObject::connect(fields.first(), &QLineEdit::returnPressed, form, [target] { pressIfAllowed(target); });
}

} // namespace merivane
