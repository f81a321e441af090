/*
 * Sorts errors of the hosted auth client into AuthFailure, by their kind first and by their
 * wording only when the service refused the request. The original message travels along in the
 * exception, so the caller can still show it when the failure is unknown.
 */
#include "features/auth/data/supabase_auth_errors.h"

#include <utility>

namespace merivane {

AuthFailure authFailureOfMessage(const QString& message)
{
    // The first matching row wins: a message with both "token" and "password" is an invalid code,
    // not a weak password. The texts must be lower-case, as the message is lower-cased and the
    // search is case-sensitive.
    static const std::pair<const char*, AuthFailure> table[] = {
        {"not confirmed", AuthFailure::emailNotConfirmed}, {"invalid login", AuthFailure::invalidCredentials},
        {"already registered", AuthFailure::emailAlreadyUsed}, {"expired", AuthFailure::expiredCode},
        {"token", AuthFailure::invalidCode}, {"otp", AuthFailure::invalidCode},
        {"password", AuthFailure::weakPassword}, {"network", AuthFailure::network},
        {"socket", AuthFailure::network},
    };
    const QString lower = message.toLower();
    for (const auto& [text, failure] : table)
        if (lower.contains(QLatin1String(text)))
            return failure;
    return AuthFailure::unknown;
}

AuthException authExceptionOfMessage(const QString& message)
{
    return AuthException(authFailureOfMessage(message), message);
}

AuthException authExceptionOf(const SupabaseAuthError& error)
{
    switch (error.kind()) {
    case SupabaseAuthError::Kind::network:
        return AuthException(AuthFailure::network, error.message());
    case SupabaseAuthError::Kind::keychainUnavailable:
        return AuthException(AuthFailure::keychainUnavailable, error.message());
    case SupabaseAuthError::Kind::refused:
        break;
    }
    return authExceptionOfMessage(error.message());
}

} // namespace merivane
