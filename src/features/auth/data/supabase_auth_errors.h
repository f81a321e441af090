#pragma once
// How the hosted service's auth messages become the application's AuthFailure.
#include "core/supabase/auth_session.h"
#include "features/auth/domain/auth_failure.h"

namespace merivane {

// The failure that a message of the service's auth interface names; tested in order, on the
// lower-cased message: "not confirmed", "invalid login", "already registered", "expired" (before
// "token", so an expired token is an expired code), "token", "otp", "password", "network"/"socket";
// anything else is unknown.
AuthFailure authFailureOfMessage(const QString& message);

// The AuthException of a refused auth request: its failure and the service's message as it was.
AuthException authExceptionOfMessage(const QString& message);

// The AuthException of any error of the hosted auth client: a request without an answer is a
// network failure and a keychain that cannot keep a secret says so, whatever their texts contain;
// the service's refusals go by their message as above.
AuthException authExceptionOf(const SupabaseAuthError& error);

} // namespace merivane
