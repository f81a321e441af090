#pragma once
// The keys a desktop user expects of a form: Ctrl+S and Ctrl+Enter save (while saving is allowed),
// Enter in the one field of a one-line form submits, and Enter elsewhere never presses some other
// button of the form (adding a line, opening a picker) by accident. Escape closing a dialog is the
// dialog's own.
class QAbstractButton;
class QWidget;

namespace merivane {

// Gives `form` those keys, with `save` as the button they press. A disabled or hidden save button
// is not pressed.
void installFormKeys(QWidget* form, QAbstractButton* save);

// The form's save button: the one named "save", else the push button the form made its default
// one, else null.
QAbstractButton* saveButtonOf(QWidget* form);

} // namespace merivane
