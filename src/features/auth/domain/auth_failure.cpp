/*
 * Translates failures and sign-up outcomes to names and back, and builds the text of the
 * authentication error. Both directions search the same table, so a value and its name cannot
 * drift apart. Whatever a table lacks falls back to the general failure or to a failed sign-up.
 */
#include "features/auth/domain/auth_failure.h"

#include <array>
#include <utility>

namespace merivane {

namespace {
// A new enum value needs a row here and a larger array size; without the row its name comes out as
// "unknown" and reads back as that failure.
constexpr std::array<std::pair<AuthFailure, const char*>, 9> failureNames {{
    {AuthFailure::invalidCredentials, "invalidCredentials"},
    {AuthFailure::emailNotConfirmed, "emailNotConfirmed"},
    {AuthFailure::emailAlreadyUsed, "emailAlreadyUsed"},
    {AuthFailure::weakPassword, "weakPassword"},
    {AuthFailure::invalidCode, "invalidCode"},
    {AuthFailure::expiredCode, "expiredCode"},
    {AuthFailure::network, "network"},
    {AuthFailure::keychainUnavailable, "keychainUnavailable"},
    {AuthFailure::unknown, "unknown"},
}};

constexpr std::array<std::pair<SignUpOutcome, const char*>, 3> outcomeNames {{
    {SignUpOutcome::signedIn, "signedIn"},
    {SignUpOutcome::needsCode, "needsCode"},
    {SignUpOutcome::failed, "failed"},
}};

QString textOf(AuthFailure failure, const std::optional<QString>& message)
{
    QString text = QStringLiteral("AuthException(") + toName(failure);
    if (message)
        text += QStringLiteral(": ") + *message;
    return text + QLatin1Char(')');
}
} // namespace

QString toName(AuthFailure failure)
{
    for (const auto& [value, name] : failureNames)
        if (value == failure)
            return QString::fromLatin1(name);
    return QStringLiteral("unknown");
}

AuthFailure authFailureFromName(const QString& name)
{
    // The match is exact, including case: "WeakPassword" gives unknown.
    for (const auto& [value, text] : failureNames)
        if (name == QLatin1String(text))
            return value;
    return AuthFailure::unknown;
}

// The base class is initialised first, so textOf() still sees the message before the last
// initialiser moves it away.
AuthException::AuthException(AuthFailure failure, std::optional<QString> message)
    : std::runtime_error(textOf(failure, message).toStdString())
    , failure_(failure)
    , message_(std::move(message))
{
}

QString AuthException::toText() const
{
    return textOf(failure_, message_);
}

QString toName(SignUpOutcome outcome)
{
    for (const auto& [value, name] : outcomeNames)
        if (value == outcome)
            return QString::fromLatin1(name);
    return QStringLiteral("failed");
}

SignUpOutcome signUpOutcomeFromName(const QString& name)
{
    for (const auto& [value, text] : outcomeNames)
        if (name == QLatin1String(text))
            return value;
    // An unrecognised name must not pass for a successful sign-up, so it counts as failed.
    return SignUpOutcome::failed;
}

} // namespace merivane
