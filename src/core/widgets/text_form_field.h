#pragma once
// TextFormField: a labelled one-line input with its check and the line under it that shows the
// check's message (or a hint while there is none). A form checks all its fields with validateAll.
#include "core/utils/validators.h"

#include <QWidget>

#include <initializer_list>
#include <optional>
#include <utility>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace merivane {

class TextFormField : public QWidget {
    Q_OBJECT
public:
    explicit TextFormField(QWidget* parent = nullptr);

    QLineEdit* input() const { return input_; }
    QString text() const;
    void setText(const QString& text);
    void setLabel(const QString& label);
    QString label() const;
    // A line under the input while no message is shown; empty: none.
    void setHint(const QString& hint);
    void setCheck(FieldCheck check);

    // Runs the check and shows its message, or clears the message; true when the text is valid.
    // A field without a check is always valid.
    bool validate();
    // Shows a message of the form's own (or clears it with none) without running the check.
    void setError(const std::optional<QString>& message);
    // The message shown under the input, or the empty text.
    QString errorText() const;
    // Puts a widget (a button, a progress ring) at the right end of the input.
    void addTrailing(QWidget* widget);
    // Puts a unit ("€", "%") at the right end of the input, in the muted colour.
    void addUnit(const QString& unit);
    // Gives the input a fixed height (for a roomier look than the theme's).
    void setInputHeight(int pixels);

Q_SIGNALS:
    // Enter was pressed in the input.
    void submitted();
    void textEdited(const QString& text);

private:
    void refreshLine();
    QLabel* label_;
    QLineEdit* input_;
    QHBoxLayout* trailing_;
    QLabel* line_;
    QString hint_;
    std::optional<QString> error_;
    FieldCheck check_;
};

// A field as forms make them: named `objectName` (for tests and styles), under `label`.
TextFormField* textFormField(const QString& objectName, const QString& label, QWidget* parent);
// A field for an amount in euros: the "€" after the input.
TextFormField* amountFormField(const QString& objectName, const QString& label, QWidget* parent);
// A note of a few words: a plain text input two lines high, which Tab leaves like any field.
QPlainTextEdit* twoLineField(const QString& objectName, QWidget* parent);
// A form's fields side by side, 12 apart, each at the top of the row with its stretch.
QHBoxLayout* fieldRow(std::initializer_list<std::pair<QWidget*, int>> fields);

// Checks every field (each shows its own message) and says whether all are valid; the first
// invalid field takes the focus.
bool validateAll(std::initializer_list<TextFormField*> fields);

} // namespace merivane
