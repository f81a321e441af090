/*
 * Checks how the text of a service error is turned into an AuthFailure and how the resulting
 * exception keeps that text. Several texts contain words of more than one rule, so the table fixes
 * the order of the rules as well as the rules themselves.
 */
#include "features/auth/data/supabase_auth_errors.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(SupabaseAuthErrors, MessagesMapToFailuresInOrder)
{
    struct Case {
        const char* message;
        AuthFailure failure;
    };
    // "invalid login: password too short" also contains "password", so the login rule has to win
    // over the one for weak passwords. Upper and lower case make no difference, and a text that
    // fits no rule, including an empty one, gives unknown.
    for (const Case& c : {
             Case {"Email not confirmed", AuthFailure::emailNotConfirmed},
             Case {"Invalid login credentials", AuthFailure::invalidCredentials},
             Case {"invalid login: password too short", AuthFailure::invalidCredentials},
             Case {"User already registered", AuthFailure::emailAlreadyUsed},
             Case {"Token has expired or is invalid", AuthFailure::expiredCode}, // "expired" before "token"
             Case {"Invalid token", AuthFailure::invalidCode},
             Case {"OTP verification failed", AuthFailure::invalidCode},
             Case {"Password should be at least 6 characters", AuthFailure::weakPassword},
             Case {"Network failure: Connection refused", AuthFailure::network},
             Case {"SocketException: host unreachable", AuthFailure::network},
             Case {"Signups not allowed for this instance", AuthFailure::unknown},
             Case {"", AuthFailure::unknown},
         }) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(authFailureOfMessage(QString::fromUtf8(c.message)), c.failure);
    }
}

TEST(SupabaseAuthErrors, ExceptionKeepsTheServiceMessageAsItWas)
{
    const AuthException e = authExceptionOfMessage(QStringLiteral("Signups not allowed for this instance"));
    EXPECT_EQ(e.failure(), AuthFailure::unknown);
    // The text form names the failure first and then repeats the service's message unchanged.
    EXPECT_EQ(e.toText(), "AuthException(unknown: Signups not allowed for this instance)");
    EXPECT_EQ(authExceptionOfMessage(QStringLiteral("Invalid login credentials")).message(),
              QStringLiteral("Invalid login credentials"));
}
