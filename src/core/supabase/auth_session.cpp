/*
 * Converts users and sessions between JSON and their C++ types, and builds the errors of the auth
 * client. The same reader serves the service's answers and the stored text, so it accepts both
 * forms and takes defaults for odd fields; only a missing token makes it reject a session. What
 * toJson() writes, AuthSession::fromJson() must be able to read back at the next start.
 */
#include "core/supabase/auth_session.h"

#include "core/utils/whole_number.h"

namespace merivane {

namespace {
using Json = nlohmann::ordered_json;

QString textAt(const Json& json, const char* key)
{
    // A missing key and a value that is not a string both read as empty, so callers need only one
    // check.
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}
} // namespace

AuthUser AuthUser::fromJson(const Json& json)
{
    AuthUser user;
    if (!json.is_object())
        return user;
    user.id = textAt(json, "id");
    user.email = textAt(json, "email");
    if (auto it = json.find("user_metadata"); it != json.end() && it->is_object())
        user.userMetadata = *it;
    // Without an "identities" array the count stays unset, which is different from a count of 0
    // for an empty array.
    if (auto it = json.find("identities"); it != json.end() && it->is_array())
        user.identityCount = qsizetype(it->size());
    return user;
}

Json AuthUser::toJson() const
{
    Json json = Json::object();
    json["id"] = id.toStdString();
    json["email"] = email.toStdString();
    json["user_metadata"] = userMetadata;
    // Written under its own name, because the identities themselves are not kept. Two identities
    // are stored as "identity_count": 2, which AuthSession::fromJson() reads back.
    if (identityCount)
        json["identity_count"] = *identityCount;
    return json;
}

std::optional<AuthSession> AuthSession::fromJson(const Json& json, const QDateTime& now)
{
    if (!json.is_object())
        return std::nullopt;
    AuthSession session;
    session.accessToken = textAt(json, "access_token");
    session.refreshToken = textAt(json, "refresh_token");
    // Both tokens are required: one authorises requests, the other is needed for the next refresh.
    if (session.accessToken.isEmpty() || session.refreshToken.isEmpty())
        return std::nullopt;
    if (const QString type = textAt(json, "token_type"); !type.isEmpty())
        session.tokenType = type;
    // A time that is not a number of seconds in range reads as long past: the session is refreshed
    // at once instead of trusted for ever. Beyond the year 9999 no expiry makes sense.
    constexpr qint64 latestSecs = 253402300799; // 9999-12-31T23:59:59Z
    // An absolute time takes precedence. Otherwise the lifetime is added to `now`: 3600 at
    // 1,700,000,000 gives 1,700,003,600. The lifetime is checked before the addition so that the
    // sum cannot overflow, and the check below covers both ways.
    if (auto it = json.find("expires_at"); it != json.end() && it->is_number()) {
        session.expiresAt = wholeOf<qint64>(*it, Fraction::cut).value_or(0);
    } else if (auto in = json.find("expires_in"); in != json.end() && in->is_number()) {
        const auto secs = wholeOf<qint64>(*in, Fraction::cut);
        session.expiresAt = secs && *secs >= 0 && *secs <= latestSecs ? now.toSecsSinceEpoch() + *secs : 0;
    }
    if (session.expiresAt < 0 || session.expiresAt > latestSecs)
        session.expiresAt = 0;
    if (auto it = json.find("user"); it != json.end() && it->is_object()) {
        session.user = AuthUser::fromJson(*it);
        // The stored form keeps only the count of identities.
        if (auto count = it->find("identity_count"); count != it->end())
            if (const auto identities = wholeOf<qsizetype>(*count); identities && *identities >= 0)
                session.user.identityCount = *identities;
    }
    return session;
}

Json AuthSession::toJson() const
{
    Json json = Json::object();
    json["access_token"] = accessToken.toStdString();
    json["token_type"] = tokenType.toStdString();
    // Always the absolute time, never the lifetime, which would start anew at each reading.
    json["expires_at"] = expiresAt;
    json["refresh_token"] = refreshToken.toStdString();
    json["user"] = user.toJson();
    return json;
}

QString toName(AuthChange change)
{
    switch (change) {
    case AuthChange::initialSession:
        return QStringLiteral("initialSession");
    case AuthChange::signedIn:
        return QStringLiteral("signedIn");
    case AuthChange::signedOut:
        return QStringLiteral("signedOut");
    case AuthChange::tokenRefreshed:
        return QStringLiteral("tokenRefreshed");
    case AuthChange::userUpdated:
        return QStringLiteral("userUpdated");
    case AuthChange::passwordRecovery:
        return QStringLiteral("passwordRecovery");
    }
    // Reached only for a value outside the enumerators. A new AuthChange needs its own case above,
    // or its name is empty.
    return {};
}

SupabaseAuthError::SupabaseAuthError(QString message, int status, QString code)
    : std::runtime_error(message.toStdString())
    , message_(std::move(message))
    , status_(status)
    , code_(std::move(code))
{
}

SupabaseAuthError SupabaseAuthError::networkFailure(const QString& reason)
{
    // Status 0 says that no HTTP answer arrived, and the kind tells this error from a refusal by
    // the service.
    SupabaseAuthError error(QStringLiteral("Network failure: ") + reason, 0);
    error.kind_ = Kind::network;
    return error;
}

SupabaseAuthError SupabaseAuthError::keychainUnavailable(const QString& reason)
{
    SupabaseAuthError error(QStringLiteral("The system keychain is unavailable: ") + reason, 0,
                            QStringLiteral("keychain_unavailable"));
    error.kind_ = Kind::keychainUnavailable;
    return error;
}

} // namespace merivane
