#pragma once
// Validators: the form-field checks of every form. A check takes the field's text and gives nothing
// when it is valid, else the message to show under the field, in the form's language.
#include "core/l10n/app_l10n.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace merivane {

using FieldCheck = std::function<std::optional<QString>(const QString& text)>;

class Validators {
public:
    explicit Validators(std::shared_ptr<const AppL10n> l10n);

    // Not blank after trimming.
    std::optional<QString> required(const QString& text) const;
    // One "@" between non-blank parts, and a point in the domain with text after it.
    std::optional<QString> email(const QString& text) const;
    // At least 8 characters, spaces included (never trimmed).
    std::optional<QString> password(const QString& text) const;
    // At least 8 digits; the user's own spaces, "+", "/", "-" and parentheses are kept.
    std::optional<QString> phone(const QString& text) const;
    // A NUI, fiscal or VAT number: 8 to 10 digits. The only check for which blank is valid.
    std::optional<QString> businessNumber(const QString& text) const;
    // An amount that parseAmountOrNull reads.
    std::optional<QString> amount(const QString& text) const;
    // Blank (the form's default applies), or a whole number written in digits.
    std::optional<QString> wholeNumberOrBlank(const QString& text) const;

    // email and phone as ready-made checks to hand to a field.
    FieldCheck emailCheck() const;
    FieldCheck phoneCheck() const;

private:
    QString requiredMessage() const;
    QString invalidNumberMessage() const;

    std::shared_ptr<const AppL10n> l10n_;
};

} // namespace merivane
