/*
 * Builds form fields out of a caption, an input with room for extras at its right, and one line
 * below that shows either an error or a hint. A field's state rests on error_: validate and
 * setError both write it, and refreshLine turns it into text, colour and the input's error mark.
 * validateAll runs the checks of a whole form and leads the user to the first field that fails.
 */
#include "core/widgets/text_form_field.h"

#include "core/widgets/field_reveal.h"
#include "core/widgets/text_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace merivane {

TextFormField::TextFormField(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    label_ = styledLabel(QString(), "labelLarge", "muted", this);
    label_->setObjectName(QStringLiteral("fieldLabel"));
    label_->hide();
    column->addWidget(label_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("fieldInput"));
    row->addWidget(input_, 1);
    trailing_ = new QHBoxLayout;
    trailing_->setContentsMargins(0, 0, 0, 0);
    trailing_->setSpacing(2);
    row->addLayout(trailing_);
    column->addLayout(row);

    line_ = styledLabel(QString(), "bodySmall", "muted", this);
    line_->setObjectName(QStringLiteral("fieldLine"));
    line_->setWordWrap(true);
    line_->hide();
    column->addWidget(line_);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusProxy(input_);
    connect(input_, &QLineEdit::returnPressed, this, &TextFormField::submitted);
    // textEdited comes from the user's typing, not from setText, so a text set by code leaves a
    // shown message standing until the next validate. The check runs before the signal goes out,
    // so listeners read the new errorText.
    connect(input_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // A shown message follows the text as it is corrected.
        if (error_ && check_)
            validate();
        Q_EMIT textEdited(text);
    });
}

QString TextFormField::text() const { return input_->text(); }

void TextFormField::setText(const QString& text) { input_->setText(text); }

void TextFormField::setLabel(const QString& label)
{
    label_->setText(label);
    label_->setVisible(!label.isEmpty());
    input_->setAccessibleName(label);
}

QString TextFormField::label() const { return label_->text(); }

void TextFormField::setHint(const QString& hint)
{
    hint_ = hint;
    refreshLine();
}

void TextFormField::setCheck(FieldCheck check) { check_ = std::move(check); }

bool TextFormField::validate()
{
    setError(check_ ? check_(input_->text()) : std::nullopt);
    return !error_;
}

// Without a check, a message set here stays while the user types, until setError or validate
// clears it; with one, the first edit replaces it with the check's result.
void TextFormField::setError(const std::optional<QString>& message)
{
    error_ = message;
    refreshLine();
}

QString TextFormField::errorText() const { return error_.value_or(QString()); }

void TextFormField::addTrailing(QWidget* widget) { trailing_->addWidget(widget); }

void TextFormField::addUnit(const QString& unit) { addTrailing(styledLabel(unit, "bodyMedium", "muted", this)); }

void TextFormField::setInputHeight(int pixels) { input_->setFixedHeight(pixels); }

void TextFormField::refreshLine()
{
    // An error wins over the hint. An error with an empty text still counts: validate returns
    // false and the input is marked, but the line is hidden.
    const bool hasError = error_.has_value();
    line_->setText(hasError ? *error_ : hint_);
    line_->setProperty("textColor", hasError ? "error" : "muted");
    line_->setVisible(!line_->text().isEmpty());
    input_->setProperty("error", hasError);
    // The style sheet matches these properties while polishing, so a changed value shows only
    // after both widgets are polished again.
    for (QWidget* w : {static_cast<QWidget*>(line_), static_cast<QWidget*>(input_)}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
}

TextFormField* textFormField(const QString& objectName, const QString& label, QWidget* parent)
{
    auto* field = new TextFormField(parent);
    field->setObjectName(objectName);
    field->setLabel(label);
    return field;
}

TextFormField* amountFormField(const QString& objectName, const QString& label, QWidget* parent)
{
    TextFormField* field = textFormField(objectName, label, parent);
    field->addUnit(QStringLiteral("€"));
    return field;
}

QPlainTextEdit* twoLineField(const QString& objectName, QWidget* parent)
{
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(objectName);
    field->setTabChangesFocus(true);
    field->setFixedHeight(2 * field->fontMetrics().lineSpacing() + 24);
    return field;
}

QHBoxLayout* fieldRow(std::initializer_list<std::pair<QWidget*, int>> fields)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Top alignment keeps the inputs level when a message makes one field taller than its
    // neighbours.
    for (const auto& [field, stretch] : fields)
        row->addWidget(field, stretch, Qt::AlignTop);
    return row;
}

bool validateAll(std::initializer_list<TextFormField*> fields)
{
    TextFormField* firstInvalid = nullptr;
    for (TextFormField* field : fields) {
        // validate stands first in the condition so that it runs for every field; the other way
        // round, fields after the first invalid one would go unchecked. With the second and third
        // of three invalid, both show their message and the second gets the focus.
        if (!field->validate() && !firstInvalid)
            firstInvalid = field;
    }
    if (firstInvalid) {
        revealField(firstInvalid);
        firstInvalid->input()->setFocus();
    }
    return !firstInvalid;
}

} // namespace merivane
