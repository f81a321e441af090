#pragma once
// Why an authentication action failed, the error that carries it, and how a sign-up ended.
#include <QString>

#include <optional>
#include <stdexcept>

namespace merivane {

enum class AuthFailure {
    invalidCredentials, // wrong e-mail or password
    emailNotConfirmed,  // the account exists but its address was never confirmed with the code
    emailAlreadyUsed,   // sign-up with an e-mail that already has an account
    weakPassword,       // the backend refused the password
    invalidCode,        // the one-time sign-up code is wrong or unusable
    expiredCode,        // the one-time code has expired
    network,            // no connection to the backend
    keychainUnavailable, // the system keychain cannot keep what the flow needs later
    unknown,            // anything else
};

QString toName(AuthFailure failure);
// The failure of that name; unknown for a name it does not hold.
AuthFailure authFailureFromName(const QString& name);

// The application's own authentication error. Its text (what()) reads "AuthException(invalidCode)"
// or, with a message, "AuthException(unknown: <message>)".
class AuthException : public std::runtime_error {
public:
    explicit AuthException(AuthFailure failure, std::optional<QString> message = std::nullopt);

    AuthFailure failure() const { return failure_; }
    // The backend's own error text when the failure was derived from one.
    const std::optional<QString>& message() const { return message_; }
    QString toText() const;

private:
    AuthFailure failure_;
    std::optional<QString> message_;
};

// How a sign-up ended: signed in at once, waiting for the e-mailed code, or refused.
enum class SignUpOutcome { signedIn, needsCode, failed };

QString toName(SignUpOutcome outcome);
// The outcome of that name; failed for a name it does not hold.
SignUpOutcome signUpOutcomeFromName(const QString& name);

} // namespace merivane
