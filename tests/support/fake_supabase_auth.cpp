/*
 * Answers sign-up, login, token refresh, password reset, user update and sign-out requests from
 * lists and hashes held in memory. The constructor registers one handler per route on the
 * FakeSupabase; a handler reads the JSON body, looks up the account and replies with an error or a
 * result. Sessions are issued in sessionFor, which fills the access and refresh token hashes that
 * accountByToken, token and logout work on. A password reset takes two requests: recover stores a
 * flow under a code, and token later exchanges that code for a session. The routes capture this
 * object, so it must live as long as the service can still receive requests.
 */
#include "support/fake_supabase_auth.h"

#include <QCryptographicHash>

namespace merivane::testing {

namespace {
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// A missing key and a value that is not a string both read as an empty text, so the handlers need
// no separate check. A password sent as the number 123456 therefore has length 0 and is refused as
// too short.
QString textAt(const Row& json, const char* key)
{
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The status goes out twice, as the HTTP status and as "code" in the body; the text code a client
// can branch on is in "error_code".
FakeReply authError(int status, const char* code, const char* message)
{
    return FakeReply::json(status, Row {{"code", status}, {"error_code", code}, {"msg", message}});
}

// The result is compared as text with the challenge sent to recover, so alphabet and padding must
// match the PKCE form: the 32 bytes of the digest become 43 URL-safe characters without "=".
QString s256(const QString& verifier)
{
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
} // namespace

FakeSupabaseAuth::FakeSupabaseAuth(FakeSupabase& service)
    : service_(service)
{
    service_.addRoute("POST", QStringLiteral("/auth/v1/signup"), [this](const RecordedRequest& r) { return signUp(r); });
    service_.addRoute("POST", QStringLiteral("/auth/v1/verify"), [this](const RecordedRequest& r) { return verify(r); });
    service_.addRoute("POST", QStringLiteral("/auth/v1/token"), [this](const RecordedRequest& r) { return token(r); });
    // Resending changes no state, because the sign-up code is a constant and stays the same.
    service_.addRoute("POST", QStringLiteral("/auth/v1/resend"),
                      [](const RecordedRequest&) { return FakeReply::json(200, Row::object()); });
    service_.addRoute("POST", QStringLiteral("/auth/v1/recover"), [this](const RecordedRequest& r) { return recover(r); });
    service_.addRoute("PUT", QStringLiteral("/auth/v1/user"), [this](const RecordedRequest& r) { return updateUser(r); });
    service_.addRoute("POST", QStringLiteral("/auth/v1/logout"), [this](const RecordedRequest& r) { return logout(r); });
}

QString FakeSupabaseAuth::addUser(const QString& email, const QString& password, Row metadata, bool confirmed)
{
    // Numbered from the list's size, so the first account is user-1. This stays unique because
    // accounts are appended and not removed.
    const QString id = QStringLiteral("user-%1").arg(accounts_.size() + 1);
    // Metadata that is not an object, such as null, is stored as an empty object, so user_metadata
    // is an object in each reply.
    accounts_.append(Account {id, email, password, metadata.is_object() ? metadata : Row::object(), confirmed, {}});
    return id;
}

QString FakeSupabaseAuth::passwordOf(const QString& email) const
{
    for (const Account& account : accounts_)
        if (account.email == email)
            return account.password;
    return {};
}

QString FakeSupabaseAuth::pendingEmailOf(const QString& email) const
{
    for (const Account& account : accounts_)
        if (account.email == email)
            return account.pendingEmail;
    return {};
}

// The match is exact, including upper and lower case. The pointer leads into accounts_, and adding
// an account may move the entries, so don't keep it across addUser.
FakeSupabaseAuth::Account* FakeSupabaseAuth::accountByEmail(const QString& email)
{
    for (Account& account : accounts_)
        if (account.email == email)
            return &account;
    return nullptr;
}

FakeSupabaseAuth::Account* FakeSupabaseAuth::accountByToken(const RecordedRequest& request)
{
    const QByteArray authorization = request.header("authorization");
    // Drops the seven characters of "Bearer ". Without the header the token is empty, finds no
    // user id and ends in nullptr.
    const QString token = QString::fromUtf8(authorization.mid(int(qstrlen("Bearer "))));
    const QString userId = accessTokens_.value(token);
    for (Account& account : accounts_)
        if (!userId.isEmpty() && account.id == userId)
            return &account;
    return nullptr;
}

Row FakeSupabaseAuth::userJson(const Account& account) const
{
    return Row {{"id", utf8(account.id)},       {"aud", "authenticated"},        {"role", "authenticated"},
                {"email", utf8(account.email)}, {"user_metadata", account.metadata},
                {"identities", Row::array({Row {{"id", utf8(account.id)}, {"provider", "email"}}})}};
}

FakeReply FakeSupabaseAuth::sessionFor(const QString& userId)
{
    ++issued_;
    // The one-time lifetime is used up here: with 3600 as the usual value and 5 set for the next
    // session, this session reports 5 and the following one 3600. The number is just reported to
    // the client; the fake does not end a token by time.
    const int expiresIn = nextExpiresIn_.value_or(expiresIn_);
    nextExpiresIn_.reset();
    const QString access = QStringLiteral("access-%1").arg(issued_);
    const QString refresh = QStringLiteral("refresh-%1").arg(issued_);
    accessTokens_.insert(access, userId);
    refreshTokens_.insert(refresh, userId);
    for (const Account& account : accounts_)
        if (account.id == userId)
            return FakeReply::json(200, Row {{"access_token", utf8(access)},
                                             {"token_type", "bearer"},
                                             {"expires_in", expiresIn},
                                             {"refresh_token", utf8(refresh)},
                                             {"user", userJson(account)}});
    return authError(404, "user_not_found", "User not found");
}

FakeReply FakeSupabaseAuth::signUp(const RecordedRequest& request)
{
    const Row body = request.json();
    const QString email = textAt(body, "email");
    // Checked before the e-mail is looked up, so a short password gets the same answer whether or
    // not the account exists.
    if (textAt(body, "password").size() < 6)
        return authError(422, "weak_password", "Password should be at least 6 characters.");
    if (Account* existing = accountByEmail(email); existing && existing->confirmed) {
        // The service does not tell who has an account: an existing e-mail gets a user without identities.
        Row user = userJson(*existing);
        user["id"] = "00000000-0000-0000-0000-000000000000";
        user["identities"] = Row::array();
        return FakeReply::json(200, user);
    }
    // Signing up again while the code is still awaited adds no second account; the first password
    // and metadata stay.
    if (!accountByEmail(email))
        addUser(email, textAt(body, "password"), body.value("data", Row::object()), autoConfirm_);
    // Looked up after addUser, since a pointer taken earlier could be stale once the list has
    // grown.
    Account* account = accountByEmail(email);
    if (autoConfirm_)
        return sessionFor(account->id);
    // Without auto-confirmation the reply is the bare user with no tokens; the session comes from
    // verify.
    return FakeReply::json(200, userJson(*account));
}

FakeReply FakeSupabaseAuth::verify(const RecordedRequest& request)
{
    const Row body = request.json();
    Account* account = accountByEmail(textAt(body, "email"));
    // Unknown e-mail, wrong type and wrong code share one answer, so a test can't tell them apart
    // by the reply.
    if (!account || textAt(body, "type") != QLatin1String("signup")
        || textAt(body, "token") != QLatin1String(signUpCode))
        return authError(403, "otp_expired", "Token has expired or is invalid");
    account->confirmed = true;
    return sessionFor(account->id);
}

FakeReply FakeSupabaseAuth::token(const RecordedRequest& request)
{
    const Row body = request.json();
    const QString grant = request.queryValue(QStringLiteral("grant_type"));
    if (grant == QLatin1String("password")) {
        Account* account = accountByEmail(textAt(body, "email"));
        // The password is tested before the confirmation, so a wrong password on an unconfirmed
        // account reports invalid_credentials.
        if (!account || account->password != textAt(body, "password"))
            return authError(400, "invalid_credentials", "Invalid login credentials");
        if (!account->confirmed)
            return authError(400, "email_not_confirmed", "Email not confirmed");
        return sessionFor(account->id);
    }
    if (grant == QLatin1String("refresh_token")) {
        // Taking the token out makes it good for one refresh: refresh-1 yields a new pair, and
        // sending refresh-1 again finds an empty user id and gets the 400.
        const QString userId = refreshTokens_.take(textAt(body, "refresh_token"));
        if (userId.isEmpty())
            return authError(400, "refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found");
        return sessionFor(userId);
    }
    if (grant == QLatin1String("pkce")) {
        // The code is spent even when the verifier turns out wrong; another attempt needs a new
        // recover request. An unknown code yields a default Flow, whose empty userId fails the
        // test below.
        const Flow flow = flows_.take(textAt(body, "auth_code"));
        if (flow.userId.isEmpty() || s256(textAt(body, "code_verifier")) != flow.challenge)
            return authError(400, "flow_state_not_found", "invalid flow state, no valid flow state found");
        return sessionFor(flow.userId);
    }
    return authError(400, "unsupported_grant_type", "unsupported_grant_type");
}

FakeReply FakeSupabaseAuth::recover(const RecordedRequest& request)
{
    const Row body = request.json();
    // An unknown e-mail gets the same empty reply, and lastRecoveryCode_ keeps its earlier value.
    if (Account* account = accountByEmail(textAt(body, "email"))) {
        lastRecoveryCode_ = QStringLiteral("recovery-code-%1").arg(flows_.size() + 1);
        flows_.insert(lastRecoveryCode_, Flow {account->id, textAt(body, "code_challenge"), true});
    }
    return FakeReply::json(200, Row::object());
}

FakeReply FakeSupabaseAuth::updateUser(const RecordedRequest& request)
{
    Account* account = accountByToken(request);
    if (!account)
        return authError(401, "bad_jwt", "invalid JWT: unable to parse or verify signature, token is expired");
    const Row body = request.json();
    if (body.contains("password")) {
        // Refused before anything is written, so a request with a short password and a new e-mail
        // changes neither.
        if (textAt(body, "password").size() < 6)
            return authError(422, "weak_password", "Password should be at least 6 characters.");
        account->password = textAt(body, "password");
    }
    // A new address waits for the confirmation mail sent to it; the login stays the old one.
    if (body.contains("email"))
        account->pendingEmail = textAt(body, "email");
    return FakeReply::json(200, userJson(*account));
}

FakeReply FakeSupabaseAuth::logout(const RecordedRequest& request)
{
    Account* account = accountByToken(request);
    if (!account)
        return authError(401, "bad_jwt", "invalid JWT: unable to parse or verify signature, token is expired");
    // A global sign-out ends every session of the user.
    for (auto it = accessTokens_.begin(); it != accessTokens_.end();)
        it = it.value() == account->id ? accessTokens_.erase(it) : std::next(it);
    // Refresh tokens have to go as well, or a signed-out client could still obtain a new session.
    // erase returns the next position, so the iterator is not advanced a second time.
    for (auto it = refreshTokens_.begin(); it != refreshTokens_.end();)
        it = it.value() == account->id ? refreshTokens_.erase(it) : std::next(it);
    return FakeReply {204, {}, "application/json"};
}

} // namespace merivane::testing
