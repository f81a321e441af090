/*
 * Signs a user in to the Supabase auth service and keeps the session alive, stored and announced.
 * The sign-in flows build a JSON body, pass it through send() and read a session from the answer;
 * setSession() then replaces session_, sets the refresh timer, writes the store and tells the
 * listeners, in that order. Flows that lead to a mailed link first store a verifier, which
 * exchangeCodeForSession() later spends on the link's code. The coroutines share session_ and
 * refreshing_, so either may have changed after a co_await.
 */
#include "core/supabase/auth_client.h"

#include "core/supabase/supabase_client.h"
#include "core/supabase/supabase_errors.h"

#include <QCoroSignal>
#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace merivane {

Q_LOGGING_CATEGORY(lcAuth, "merivane.auth")

namespace {
using Json = nlohmann::ordered_json;

const QString sessionKey = QStringLiteral("session");
const QString verifierKey = QStringLiteral("code-verifier");
// Appended to a stored verifier to mark a password reset. A verifier is hexadecimal, so the slash
// cannot occur in it and the suffix is unambiguous.
const QString recoveryMark = QStringLiteral("/recovery");
const QByteArray post = QByteArrayLiteral("POST");
const QByteArray put = QByteArrayLiteral("PUT");

using Query = QList<std::pair<QString, QString>>;

Query queryOf(const QString& name, const QString& value)
{
    return Query {{name, value}};
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The service's error text: "msg", "message", "error_description" or "error", else the answer itself.
QString messageOf(const Json& answer)
{
    // The first key holding a string wins, in the order listed. A null answer gives an empty text,
    // which send() replaces with "HTTP" and the status, for example "HTTP 502".
    if (answer.is_object())
        for (const char* key : {"msg", "message", "error_description", "error"})
            if (auto it = answer.find(key); it != answer.end() && it->is_string())
                return QString::fromStdString(it->get<std::string>());
    return answer.is_null() ? QString() : QString::fromStdString(answer.dump());
}

QString codeOf(const Json& answer)
{
    // Only a string counts: with a numeric "code" of 400 beside an "error_code" of
    // "invalid_grant", the number is passed over and "invalid_grant" is returned.
    if (answer.is_object())
        for (const char* key : {"code", "error_code"})
            if (auto it = answer.find(key); it != answer.end() && it->is_string())
                return QString::fromStdString(it->get<std::string>());
    return {};
}

// 56 random bytes as 112 hexadecimal digits, within the verifier alphabet of RFC 7636.
QString newVerifier()
{
    QByteArray bytes(56, Qt::Uninitialized);
    // fillRange counts 32-bit words, not bytes: 56 / 4 = 14 words. The byte count must stay a
    // multiple of 4, or the last bytes would remain uninitialised.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

QString challengeOf(const QString& verifier)
{
    // The hash is taken over the verifier's hexadecimal text, not the 56 raw bytes, because that
    // text is what the service later receives and hashes. The 32-byte digest becomes 43 characters
    // once the padding is dropped.
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Without a proof key (no keychain to keep its verifier) the request goes without one: the mailed
// code still works, only a link in the mail cannot sign in on this device.
Json withChallenge(Json body, const std::optional<std::pair<QString, QString>>& proofKey)
{
    if (proofKey) {
        body["code_challenge"] = utf8(proofKey->first);
        body["code_challenge_method"] = utf8(proofKey->second);
    }
    return body;
}
} // namespace

// One single-listener controller per listener, so a new listener gets the current state before any
// later change.
struct AuthClient::Listeners {
    // A controller leaves this list when its subscription is cancelled. Streams hold the list
    // weakly, so one that outlives the client finds it gone and closes.
    std::vector<std::shared_ptr<StreamController<AuthEvent>>> controllers;
};

AuthClient::AuthClient(std::shared_ptr<SupabaseTransport> transport, std::shared_ptr<AuthSessionStore> store,
                       std::shared_ptr<const Clock> clock)
    : transport_(std::move(transport))
    , store_(std::move(store))
    , clock_(std::move(clock))
    , listeners_(std::make_shared<Listeners>())
{
    refreshTimer_.setSingleShot(true);
    connect(&refreshTimer_, &QTimer::timeout, this, [this]() { refreshOnTimer(); });
}

QCoro::Task<> AuthClient::initialize()
{
    std::optional<AuthSession> stored;
    if (const auto text = co_await store_->read(sessionKey)) {
        // Parsing without exceptions turns damaged text into a discarded value, which fromJson
        // rejects like any non-object. The start then goes on signed out, and the unusable entry
        // is removed below.
        const Json json = Json::parse(text->toStdString(), nullptr, false);
        stored = AuthSession::fromJson(json, clock_->now());
    }
    session_ = stored;
    // With the margin of 90 seconds, a session that expires at 10,000 is refreshed here from 9,910
    // on. Listeners already attached then hear tokenRefreshed or signedOut before the
    // initialSession event.
    if (session_ && session_->expiresAt - refreshMarginSecs <= clock_->now().toSecsSinceEpoch()) {
        try {
            co_await refreshSession();
        } catch (const SupabaseAuthError& e) {
            // Without an answer the stored session is kept and refreshed later; a refusal ended it.
            if (!e.isRetryable())
                session_.reset();
        }
    }
    if (!session_)
        co_await store_->remove(sessionKey);
    // Set only after the restore, so whoever subscribes while it runs is not told a provisional
    // state but gets it from the notify() below.
    initialized_ = true;
    // If the refresh above got no answer, the kept session is already inside the margin, so the
    // delay is 0 and the timer tries again at once.
    scheduleRefresh();
    notify(AuthEvent {AuthChange::initialSession, session_});
}

Stream<AuthEvent> AuthClient::onAuthStateChange() const
{
    std::weak_ptr<Listeners> weak = listeners_;
    // The state is read when the listening begins, not when the stream was made.
    const AuthClient* self = this;
    // `self` is a bare pointer, so it may be read only after the lock shows that the client's list
    // still exists.
    return Stream<AuthEvent>([weak, self](StreamListener<AuthEvent> listener) {
        auto controller = std::make_shared<StreamController<AuthEvent>>();
        if (auto listeners = weak.lock()) {
            if (self->initialized_)
                controller->add(AuthEvent {AuthChange::initialSession, self->session_});
            listeners->controllers.push_back(controller);
            // The callback keeps a bare pointer just for comparison. Capturing the shared pointer
            // would make the controller own itself through its own callback and never be freed.
            StreamController<AuthEvent>* raw = controller.get();
            controller->setOnCancel([weak, raw]() {
                if (auto l = weak.lock())
                    std::erase_if(l->controllers, [raw](const auto& c) { return c.get() == raw; });
            });
        } else {
            controller->close();
        }
        return controller->stream().listen(std::move(listener));
    });
}

void AuthClient::notify(AuthEvent event)
{
    // Works on a copy, because a listener may subscribe or cancel while it is being told, which
    // changes the list and would invalidate the iteration. Whoever joins during the round is not
    // in the copy.
    const auto controllers = listeners_->controllers;
    for (const auto& controller : controllers)
        controller->add(event);
}

QString AuthClient::accessToken() const
{
    return session_ ? session_->accessToken : QString();
}

QCoro::Task<bool> AuthClient::refreshAccessToken()
{
    // False covers both nobody signed in and a failed refresh; the caller gets no reason, since
    // the auth error stops here.
    if (!session_)
        co_return false;
    try {
        co_await refreshSession();
    } catch (const SupabaseAuthError&) {
        co_return false;
    }
    co_return true;
}

// Every request to the service passes through here, so callers see one kind of error for refusals
// and lost connections alike. An empty or unreadable successful answer comes back as null JSON,
// which callers must be ready for.
QCoro::Task<Json> AuthClient::send(QByteArray method, QString path, Query query, std::optional<Json> body,
                                   QString bearer)
{
    HttpRequest request;
    request.method = method;
    request.path = QStringLiteral("/auth/v1") + path;
    request.query = std::move(query);
    const QString token = bearer.isEmpty() ? transport_->settings().publishableKey : bearer;
    request.headers = {{"Authorization", "Bearer " + token.toUtf8()},
                       {"Content-Type", "application/json;charset=UTF-8"},
                       {"X-Supabase-Api-Version", "2024-01-01"}};
    // No body at all differs from an empty object: signOut() passes nullopt and sends nothing.
    if (body)
        request.body = QByteArray::fromStdString(body->dump());

    HttpResponse response;
    try {
        response = co_await transport_->send(std::move(request));
    } catch (const SupabaseHttpException& e) {
        throw SupabaseAuthError::networkFailure(e.message());
    }
    // An empty body becomes null and an unreadable one becomes a discarded value. The discarded
    // value must not reach messageOf(), which would dump it as if it were the service's text, so
    // it is checked for first.
    const Json answer = response.body.isEmpty() ? Json() : Json::parse(response.body.toStdString(), nullptr, false);
    if (response.status >= 400) {
        QString message = answer.is_discarded() ? QString() : messageOf(answer);
        if (message.isEmpty())
            message = QStringLiteral("HTTP %1").arg(response.status);
        throw SupabaseAuthError(message, response.status, answer.is_discarded() ? QString() : codeOf(answer));
    }
    co_return answer.is_discarded() ? Json() : answer;
}

QCoro::Task<std::optional<AuthClient::ProofKey>> AuthClient::newProofKey(bool forRecovery)
{
    // The plain verifier goes to the store and only its challenge is returned for the request. It
    // has to be stored before the request leaves, as the mailed link can be redeemed only with it.
    const QString verifier = newVerifier();
    // Worked out before the co_await: GCC 12 mishandles temporaries of ?: inside co_await.
    const QString stored = forRecovery ? QString(verifier + recoveryMark) : verifier;
    try {
        co_await store_->write(verifierKey, stored);
    } catch (const std::exception& e) {
        qCWarning(lcAuth) << "the proof key cannot be kept:" << e.what();
        co_return std::nullopt;
    }
    co_return ProofKey {challengeOf(verifier), QStringLiteral("s256")};
}

AuthSession AuthClient::sessionOrFail(const Json& answer) const
{
    auto session = AuthSession::fromJson(answer, clock_->now());
    // Reached when the request itself succeeded but the answer is null, no object or lacks one of
    // the two tokens.
    if (!session)
        throw SupabaseAuthError(QStringLiteral("The service answered without a session"), 500);
    return *session;
}

QCoro::Task<> AuthClient::setSession(AuthSession session, AuthChange change)
{
    // The session and the timer change before the first suspension, so accessToken() gives the new
    // token while the store is still writing. Listeners are told last, once the write has
    // succeeded or failed.
    session_ = session;
    scheduleRefresh();
    try {
        co_await store_->write(sessionKey, QString::fromStdString(session.toJson().dump()));
    } catch (const std::exception& e) {
        // The user stays signed in for this run; he only has to sign in again next time.
        qCWarning(lcAuth) << "the session is not remembered:" << e.what();
    }
    notify(AuthEvent {change, session_});
}

QCoro::Task<> AuthClient::removeSession()
{
    // Remembered before the reset, so signedOut is sent only if somebody was signed in; a second
    // call still clears the store but tells nobody.
    const bool wasSignedIn = session_.has_value();
    session_.reset();
    refreshTimer_.stop();
    try {
        co_await store_->remove(sessionKey);
    } catch (const std::exception& e) {
        // Signed out here all the same; the keychain may offer the old session at the next start,
        // where the service refuses it.
        qCWarning(lcAuth) << "the session is not removed from the keychain:" << e.what();
    }
    if (wasSignedIn)
        notify(AuthEvent {AuthChange::signedOut, std::nullopt});
}

void AuthClient::scheduleRefresh()
{
    refreshTimer_.stop();
    if (!session_)
        return;
    // An expiry of 10,000 at time 6,400 gives 10,000 - 90 - 6,400 = 3,510 seconds. A time already
    // past is clamped to 0 and fires at once. The cap of one day keeps the milliseconds within
    // int, so a session that lasts longer is refreshed daily.
    const qint64 dueInSecs = session_->expiresAt - refreshMarginSecs - clock_->now().toSecsSinceEpoch();
    refreshTimer_.start(int(std::clamp<qint64>(dueInSecs * 1000, 0, 24 * 3600 * 1000)));
}

QCoro::Task<> AuthClient::refreshOnTimer()
{
    // The session may have ended since the timer was set. If a refresh is already running, its
    // success sets the timer again through setSession().
    if (!session_ || refreshing_)
        co_return;
    try {
        co_await refreshSession();
    } catch (const SupabaseAuthError& e) {
        // session_ is checked again because the user may have signed out during the wait. Other
        // failures set no new timer here.
        if (e.isRetryable() && session_) {
            refreshTimer_.start(refreshRetryMs);
        }
        qCWarning(lcAuth) << "refreshing the session failed:" << e.message();
    }
}

QCoro::Task<AuthSession> AuthClient::refreshSession()
{
    if (!session_)
        throw SupabaseAuthError(QStringLiteral("Auth session missing!"), 400, QStringLiteral("session_not_found"));
    if (refreshing_) {
        // One refresh at a time: a refresh token serves once, so a second request would be refused
        // and end the session. Wait for the running one and share its outcome.
        auto ended = qCoro(this, &AuthClient::refreshEnded);
        const bool refreshed = co_await ended;
        // The session is checked as well as the result, since it may have been removed between the
        // end of the refresh and this point. With no failure recorded, that case ends in the
        // "missing" error below.
        if (refreshed && session_)
            co_return *session_;
        if (lastRefreshFailure_)
            std::rethrow_exception(lastRefreshFailure_);
        throw SupabaseAuthError(QStringLiteral("Auth session missing!"), 400, QStringLiteral("session_not_found"));
    }
    // No co_await stands between the check above and this line, so two callers on the same thread
    // cannot both start a refresh. Keep it that way.
    refreshing_ = true;
    Json body = Json::object();
    body["refresh_token"] = utf8(session_->refreshToken);
    Json answer;
    bool refused = false;
    // C++ allows no co_await inside a catch block, so the failure is kept here and dealt with
    // after it. setSession() and removeSession() both suspend.
    std::exception_ptr failure;
    try {
        answer = co_await send(post, QStringLiteral("/token"),
                               queryOf(QStringLiteral("grant_type"), QStringLiteral("refresh_token")), body, {});
    } catch (const SupabaseAuthError& e) {
        refused = !e.isRetryable();
        failure = std::current_exception();
    }
    std::optional<AuthSession> session;
    if (!failure) {
        try {
            // An answer without a session counts as a failure but not as a refusal: `refused`
            // stays false, so this method leaves the old session in place.
            session = sessionOrFail(answer);
        } catch (const SupabaseAuthError&) {
            failure = std::current_exception();
        }
    }
    if (session)
        co_await setSession(*session, AuthChange::tokenRefreshed);
    else if (refused)
        co_await removeSession(); // the service refused the refresh token: the session is over
    // Those who waited for this refresh go on only now, with the session as it ended up.
    refreshing_ = false;
    // The flag and the failure must be set before the signal, because the waiting callers read the
    // failure when it wakes them. A success stores null here and so clears the failure of an
    // earlier refresh.
    lastRefreshFailure_ = failure;
    Q_EMIT refreshEnded(session.has_value());
    if (failure)
        std::rethrow_exception(failure);
    co_return *session;
}

QCoro::Task<AuthSession> AuthClient::signInWithPassword(QString email, QString password)
{
    Json body = Json::object();
    body["email"] = utf8(email);
    body["password"] = utf8(password);
    body["gotrue_meta_security"] = Json::object();
    const Json answer = co_await send(post, QStringLiteral("/token"),
                                      queryOf(QStringLiteral("grant_type"), QStringLiteral("password")), body, {});
    AuthSession session = sessionOrFail(answer);
    co_await setSession(session, AuthChange::signedIn);
    co_return session;
}

QCoro::Task<AuthClient::SignUpAnswer> AuthClient::signUp(QString email, QString password, Json metadata)
{
    Json body = Json::object();
    body["email"] = utf8(email);
    body["password"] = utf8(password);
    // Metadata that is not an object is replaced by an empty one.
    body["data"] = metadata.is_object() ? metadata : Json::object();
    body["gotrue_meta_security"] = Json::object();
    const auto proofKey = co_await newProofKey(false);
    body = withChallenge(std::move(body), proofKey);
    const Json answer = co_await send(post, QStringLiteral("/signup"), {}, body, {});

    SignUpAnswer result;
    // There are three outcomes: a session, which signs the user in at once; a user without a
    // session; or neither, when the answer has no recognisable user. Only the first changes
    // session_ or tells listeners.
    if (auto session = AuthSession::fromJson(answer, clock_->now())) {
        result.session = session;
        result.user = session->user;
        co_await setSession(*session, AuthChange::signedIn);
    } else {
        // Without a session the answer is the new user itself.
        const Json& user = answer.is_object() && answer.contains("user") ? answer["user"] : answer;
        // The "id" tells a real user from some other object, which fromJson would turn into a user
        // with empty fields.
        if (user.is_object() && user.contains("id"))
            result.user = AuthUser::fromJson(user);
    }
    co_return result;
}

QCoro::Task<AuthClient::SignUpAnswer> AuthClient::verifySignUpCode(QString email, QString code)
{
    Json body = Json::object();
    body["email"] = utf8(email);
    body["token"] = utf8(code);
    body["type"] = "signup";
    body["gotrue_meta_security"] = Json::object();
    const Json answer = co_await send(post, QStringLiteral("/verify"), {}, body, {});
    SignUpAnswer result;
    if (auto session = AuthSession::fromJson(answer, clock_->now())) {
        result.session = session;
        result.user = session->user;
        // The code alone completes the sign-in: no verifier is read here, so this works even when
        // newProofKey() could store none.
        co_await setSession(*session, AuthChange::signedIn);
    } else if (answer.is_object() && answer.contains("user") && answer["user"].is_object()) {
        result.user = AuthUser::fromJson(answer["user"]);
    }
    co_return result;
}

QCoro::Task<> AuthClient::resendSignUpCode(QString email)
{
    Json body = Json::object();
    body["email"] = utf8(email);
    body["type"] = "signup";
    body["gotrue_meta_security"] = Json::object();
    // The new verifier goes under the same key as the one from signUp(), so a link in an earlier
    // mail no longer finds the verifier that belongs to it.
    const auto proofKey = co_await newProofKey(false);
    body = withChallenge(std::move(body), proofKey);
    co_await send(post, QStringLiteral("/resend"), {}, body, {});
}

QCoro::Task<> AuthClient::resetPasswordForEmail(QString email, QString redirectTo)
{
    Json body = Json::object();
    body["email"] = utf8(email);
    // The reset mail's link signs in only with the verifier kept here: without a keychain the mail
    // would lead nowhere, so the user is told instead.
    const auto proofKey = co_await newProofKey(true);
    if (!proofKey)
        throw SupabaseAuthError::keychainUnavailable(QStringLiteral("the password-reset link needs it"));
    body = withChallenge(std::move(body), proofKey);
    body["gotrue_meta_security"] = Json::object();
    // The return address goes into the query, not the body, and is left out when empty.
    Query query;
    if (!redirectTo.isEmpty())
        query.append({QStringLiteral("redirect_to"), redirectTo});
    co_await send(post, QStringLiteral("/recover"), query, body, {});
}

QCoro::Task<AuthUser> AuthClient::updateUser(std::optional<QString> email, std::optional<QString> password)
{
    if (!session_)
        throw SupabaseAuthError(QStringLiteral("Auth session missing!"), 400, QStringLiteral("session_not_found"));
    Json body = Json::object();
    if (email)
        body["email"] = utf8(*email);
    if (password)
        body["password"] = utf8(*password);
    std::optional<ProofKey> proofKey;
    // Only a change of e-mail makes a proof key. A change of password alone leaves a stored
    // verifier, perhaps of a mail still under way, untouched.
    if (email)
        proofKey = co_await newProofKey(false);
    if (proofKey) {
        body = withChallenge(std::move(body), proofKey);
    } else {
        // Without a key both fields are sent as explicit nulls here, whereas withChallenge() would
        // leave them out.
        body["code_challenge"] = nullptr;
        body["code_challenge_method"] = nullptr;
    }
    const QString bearer = session_->accessToken;
    const Json answer = co_await send(put, QStringLiteral("/user"), {}, body, bearer);
    const Json& userJson = answer.is_object() && answer.contains("user") ? answer["user"] : answer;
    AuthUser user = AuthUser::fromJson(userJson);
    // The user may have signed out during the request, and then nothing is stored or announced.
    // Otherwise the current session is copied, so tokens refreshed meanwhile survive and only the
    // user is replaced.
    if (session_) {
        AuthSession updated = *session_;
        updated.user = user;
        co_await setSession(updated, AuthChange::userUpdated);
    }
    co_return user;
}

QCoro::Task<> AuthClient::signOut()
{
    // Copied first, because removeSession() clears session_ and the logout request still needs its
    // access token.
    const std::optional<AuthSession> ending = session_;
    co_await removeSession();
    if (!ending)
        co_return;
    try {
        co_await send(post, QStringLiteral("/logout"), queryOf(QStringLiteral("scope"), QStringLiteral("global")),
                      std::nullopt, ending->accessToken);
    } catch (const SupabaseAuthError& e) {
        // Signed out here already; the service ends the session itself when its tokens expire.
        qCWarning(lcAuth) << "ending the session on the service failed:" << e.message();
    }
}

QCoro::Task<AuthSession> AuthClient::exchangeCodeForSession(QString code)
{
    const std::optional<QString> stored = co_await store_->read(verifierKey);
    if (!stored || stored->isEmpty())
        throw SupabaseAuthError(QStringLiteral("Code verifier could not be found in local storage."), 400,
                                QStringLiteral("pkce_verifier_missing"));
    // The mark decides which event follows. For a reset the stored text has 112 + 9 = 121
    // characters, and cutting the last 9 gives back the verifier whose hash was sent.
    const bool forRecovery = stored->endsWith(recoveryMark);
    const QString verifier = forRecovery ? stored->chopped(recoveryMark.size()) : *stored;
    Json body = Json::object();
    body["auth_code"] = utf8(code);
    body["code_verifier"] = utf8(verifier);
    Json answer;
    // Kept instead of handled in the catch block, so that the verifier is removed on success and
    // failure alike before the error goes on to the caller.
    std::exception_ptr failure;
    try {
        answer = co_await send(post, QStringLiteral("/token"),
                               queryOf(QStringLiteral("grant_type"), QStringLiteral("pkce")), body, {});
    } catch (...) {
        failure = std::current_exception();
    }
    // A verifier serves one exchange, whatever its outcome.
    co_await store_->remove(verifierKey);
    if (failure)
        std::rethrow_exception(failure);
    AuthSession session = sessionOrFail(answer);
    const AuthChange change = forRecovery ? AuthChange::passwordRecovery : AuthChange::signedIn;
    co_await setSession(session, change);
    co_return session;
}

QCoro::Task<bool> AuthClient::handleLink(QUrl link)
{
    const QString code = QUrlQuery(link).queryItemValue(QStringLiteral("code"));
    if (code.isEmpty()) {
        // Tokens in a link's fragment are never trusted; only the path is worth a line in the log.
        qCInfo(lcAuth) << "a link without an authorisation code was ignored:" << link.path();
        co_return false;
    }
    // A failed exchange throws to the caller; false means only that the link carried no code.
    co_await exchangeCodeForSession(code);
    co_return true;
}

const Provider<std::shared_ptr<AuthClient>> authClientProvider =
    Provider<std::shared_ptr<AuthClient>>("authClientProvider", [](Ref& ref) {
        auto client = ref.watch(supabaseClientProvider);
        // One keychain entry set per hosted project, so a second project never reads another's session.
        auto keychain = std::make_shared<KeychainSessionStore>(QStringLiteral("Merivane ") + client->settings().projectUrl.host());
        auto auth = std::make_shared<AuthClient>(client->transport(), keychain, ref.watch(clockProvider));
        client->setAccessTokenSource(auth);
        // The callback holds the client weakly, so this subscription does not keep it alive.
        std::weak_ptr<SupabaseClient> weakClient = client;
        // Subscribed before initialize() starts, so the client also hears the events of the
        // restore. Each event makes it look at the token again, whatever the change was.
        auto tokens = std::make_shared<Subscription>(auth->onAuthStateChange().listen([weakClient](const AuthEvent&) {
            if (auto c = weakClient.lock())
                c->accessTokenChanged();
        }));
        ref.onDispose([tokens]() { tokens->cancel(); });
        // Not awaited: the caller gets the client at once, possibly before the session is
        // restored, and learns the outcome from the initialSession event.
        auth->initialize();
        return auth;
    }).keepAlive();

} // namespace merivane
