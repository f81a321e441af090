/*
 * Checks the text of form fields and words the refusals through one shared translation object.
 * Most checks trim the text first, then answer a blank one, then test its form, so a blank field
 * is told it is required rather than malformed. The password check works on the text as typed.
 * Nothing is changed or stored: the caller keeps the untrimmed text.
 */
#include "core/utils/validators.h"

#include "core/utils/formats.h"

#include <QRegularExpression>

namespace merivane {

Validators::Validators(std::shared_ptr<const AppL10n> l10n)
    : l10n_(std::move(l10n))
{
    // Every message is read through this pointer, so it must not be null; the assertion is
    // compiled out of release builds.
    Q_ASSERT(l10n_);
}

QString Validators::requiredMessage() const
{
    return l10n_->translate("Validators", "Required");
}

QString Validators::invalidNumberMessage() const
{
    return l10n_->translate("Validators", "Not a valid number");
}

std::optional<QString> Validators::required(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return requiredMessage();
    return std::nullopt;
}

std::optional<QString> Validators::email(const QString& text) const
{
    // \s covers every Unicode space, the no-break space included.
    static const QRegularExpression address(QStringLiteral("\\A[^@\\s]+@[^@\\s]+\\.[^@\\s]+\\z"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return requiredMessage();
    if (!address.match(trimmed).hasMatch())
        return l10n_->translate("Validators", "Enter a valid email");
    return std::nullopt;
}

std::optional<QString> Validators::password(const QString& text) const
{
    if (text.isEmpty())
        return requiredMessage();
    // The size counts UTF-16 units, so an emoji outside the basic plane counts as two.
    if (text.size() < 8)
        return l10n_->translate("Validators", "At least 8 characters");
    return std::nullopt;
}

std::optional<QString> Validators::phone(const QString& text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return requiredMessage();
    const auto digits = std::count_if(trimmed.begin(), trimmed.end(),
                                      [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // Only ASCII digits count and other characters are passed over: "+1 (234) 567-89" has 9 and
    // passes.
    if (digits < 8)
        return l10n_->translate("Validators", "Enter a valid phone number (at least 8 digits).");
    return std::nullopt;
}

std::optional<QString> Validators::businessNumber(const QString& text) const
{
    static const QRegularExpression number(QStringLiteral("\\A[0-9]{8,10}\\z"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (!number.match(trimmed).hasMatch())
        return invalidNumberMessage();
    return std::nullopt;
}

std::optional<QString> Validators::amount(const QString& text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return requiredMessage();
    if (!parseAmountOrNull(trimmed))
        return invalidNumberMessage();
    return std::nullopt;
}

std::optional<QString> Validators::wholeNumberOrBlank(const QString& text) const
{
    const QString trimmed = text.trimmed();
    // Starts true so that blank text skips the parse and passes. Otherwise toInt decides: "-5"
    // passes, "12.5" and "3000000000" (beyond int) do not.
    bool ok = true;
    if (!trimmed.isEmpty())
        trimmed.toInt(&ok);
    return ok ? std::nullopt : std::optional<QString>(invalidNumberMessage());
}

FieldCheck Validators::emailCheck() const
{
    // Captures a copy, which shares the translations, so the check stays usable after this object
    // is gone.
    return [self = *this](const QString& text) { return self.email(text); };
}

FieldCheck Validators::phoneCheck() const
{
    return [self = *this](const QString& text) { return self.phone(text); };
}

} // namespace merivane
