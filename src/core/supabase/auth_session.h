#pragma once
// The values of the hosted service's sign-in: the authentication user, a session with its tokens,
// the events of the sign-in state and the error of a refused or failed authentication request.
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace merivane {

struct AuthUser {
    QString id;
    QString email;
    nlohmann::ordered_json userMetadata = nlohmann::ordered_json::object(); // given at sign-up
    // How many identities the service lists for the user; none when the answer had no list. An
    // empty list answers a sign-up for an e-mail that already has an account.
    std::optional<qsizetype> identityCount;

    static AuthUser fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

// A signed-in session. Its tokens are secrets: they go to the keychain and into request headers,
// never into a log or a preferences file.
struct AuthSession {
    QString accessToken;
    QString refreshToken;
    QString tokenType = QStringLiteral("bearer");
    qint64 expiresAt = 0; // seconds since the epoch
    AuthUser user;

    // Reads the service's answer; `now` completes an answer that gives only "expires_in".
    static std::optional<AuthSession> fromJson(const nlohmann::ordered_json& json, const QDateTime& now);
    nlohmann::ordered_json toJson() const;
};

enum class AuthChange { initialSession, signedIn, signedOut, tokenRefreshed, userUpdated, passwordRecovery };

QString toName(AuthChange change);

// A change of the sign-in state, with the session after it (none when signed out).
struct AuthEvent {
    AuthChange change = AuthChange::initialSession;
    std::optional<AuthSession> session;
};

// A refused or failed authentication request: the service's message (or, for a request that never
// got an answer, "Network failure: " and the reason), the HTTP status (0 without an answer) and
// the service's error code when it gave one. Its kind says what failed; callers decide by the kind,
// never by words inside the message (a network error's text carries the address it failed on).
class SupabaseAuthError : public std::runtime_error {
public:
    enum class Kind {
        refused,             // the service answered with an error
        network,             // the request got no answer
        keychainUnavailable, // a secret the flow needs later could not be kept on this device
    };

    SupabaseAuthError(QString message, int status, QString code = {});
    static SupabaseAuthError networkFailure(const QString& reason);
    static SupabaseAuthError keychainUnavailable(const QString& reason);

    const QString& message() const { return message_; }
    int status() const { return status_; }
    const QString& code() const { return code_; }
    Kind kind() const { return kind_; }
    // No answer, or one that says the service could not serve it now.
    bool isRetryable() const { return kind_ == Kind::network || status_ >= 500; }

private:
    QString message_;
    int status_;
    QString code_;
    Kind kind_ = Kind::refused;
};

} // namespace merivane
