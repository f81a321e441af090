#pragma once
// How the hosted service's auth messages become the application's AuthFailure.
#include "features/auth/domain/auth_failure.h"

namespace merivane {

// The failure that a message of the service's auth interface names; tested in order, on the
// lower-cased message: "not confirmed", "invalid login", "already registered", "expired" (before
// "token", so an expired token is an expired code), "token", "otp", "password", "network"/"socket";
// anything else is unknown.
AuthFailure authFailureOfMessage(const QString& message);

// The AuthException of a refused auth request: its failure and the service's message as it was.
AuthException authExceptionOfMessage(const QString& message);

} // namespace merivane
