#pragma once
// The keys a desktop user expects of a form: Ctrl+S and Ctrl+Enter save (while saving is allowed);
// in a dialog Enter in a text field saves once the form is complete (every field's check passes,
// every required picker holds a value) and shows what is missing before, on a page Enter submits
// a form of one line of text; and
// Enter never presses some other button of the form (adding a line, opening a picker) by accident.
// Escape closing a dialog is the dialog's own.
class QAbstractButton;
class QWidget;

namespace merivane {

// Gives `form` those keys, with `save` as the button they press. A disabled or hidden save button
// is not pressed.
void installFormKeys(QWidget* form, QAbstractButton* save);

// Whether `form` is complete: every shown field's check passes and every shown required picker
// holds a value. Nothing is marked.
bool isFormComplete(const QWidget* form);

// The form's save button: the one named "save", else the push button the form made its default
// one, else null.
QAbstractButton* saveButtonOf(QWidget* form);

} // namespace merivane
