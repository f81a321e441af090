#pragma once
// AuthClient: the hosted service's e-mail and password sign-in, spoken over its public auth
// interface: password sign-in, sign-up with a one-time code, code resending, the password-reset
// mail, user updates, sign-out, the authorisation-code flow with a proof key (PKCE), and a session
// kept in the OS keychain and refreshed before it expires.
//
// Secrets (passwords, tokens, the proof-key verifier) travel only in request bodies and headers and
// are kept only in the AuthSessionStore; nothing here logs them.
#include "core/async/stream.h"
#include "core/config/app_config.h"
#include "core/config/clock.h"
#include "core/state/providers.h"
#include "core/supabase/auth_session.h"
#include "core/supabase/auth_session_store.h"
#include "core/supabase/supabase_transport.h"

#include <QCoro/QCoroTask>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

namespace merivane {

// It is also the transport's source of access tokens, so every other request of the project goes
// out as the signed-in user.
class AuthClient : public QObject, public AccessTokenSource {
    Q_OBJECT
public:
    // What a sign-up or a code verification answered: the user (none when the service named none)
    // and the session when the account is active and signed in.
    struct SignUpAnswer {
        std::optional<AuthUser> user;
        std::optional<AuthSession> session;
    };

    // Refresh this long before the access token expires.
    static constexpr qint64 refreshMarginSecs = 90;
    // After a refresh that got no answer, try again this much later.
    static constexpr int refreshRetryMs = 30'000;

    AuthClient(std::shared_ptr<SupabaseTransport> transport, std::shared_ptr<AuthSessionStore> store,
               std::shared_ptr<const Clock> clock = std::make_shared<Clock>());

    // Restores the session of an earlier run from the store (refreshing it when it has expired) and
    // then tells every listener the initial state. Start-up runs it once.
    QCoro::Task<> initialize();

    // Changes of the sign-in state. Once initialised, a new listener first gets the current state as
    // an initialSession event, then every later change.
    Stream<AuthEvent> onAuthStateChange() const;
    const std::optional<AuthSession>& currentSession() const { return session_; }
    // The signed-in user's access token; empty when nobody is signed in.
    QString accessToken() const override;
    // Asked by the transport when the service refused the access token: refreshes the session. While
    // a refresh runs, every other caller waits for its outcome instead of starting another one
    // (the service would refuse the refresh token a second time once it has been used).
    QCoro::Task<bool> refreshAccessToken() override;

    QCoro::Task<AuthSession> signInWithPassword(QString email, QString password);
    QCoro::Task<SignUpAnswer> signUp(QString email, QString password, nlohmann::ordered_json metadata);
    QCoro::Task<SignUpAnswer> verifySignUpCode(QString email, QString code);
    QCoro::Task<> resendSignUpCode(QString email);
    // The mail's link comes back to `redirectTo` carrying an authorisation code (see handleLink).
    QCoro::Task<> resetPasswordForEmail(QString email, QString redirectTo);
    // Changes the signed-in user's e-mail and/or password; fails when nobody is signed in.
    QCoro::Task<AuthUser> updateUser(std::optional<QString> email, std::optional<QString> password);
    // Signs out on this device at once, then asks the service to end the session; a failure of that
    // request leaves the user signed out here.
    QCoro::Task<> signOut();
    // Trades the code of an e-mail link, with the verifier kept on this device, for a session.
    QCoro::Task<AuthSession> exchangeCodeForSession(QString code);
    // A link into the application. Only an authorisation code ("code" in the query) is used: it is
    // worthless without the verifier kept here. Tokens carried in a link are ignored, so a crafted
    // link cannot sign anybody in. Says whether the link signed the user in.
    QCoro::Task<bool> handleLink(QUrl link);
    QCoro::Task<AuthSession> refreshSession();

Q_SIGNALS:
    // The refresh that was running ended; `refreshed` when it gave a new session.
    void refreshEnded(bool refreshed);

private:
    struct Listeners;

    // Sends one request to the auth interface with `bearer` as its token (the publishable key when
    // empty); throws SupabaseAuthError for a refusal or a request without an answer.
    QCoro::Task<nlohmann::ordered_json> send(QByteArray method, QString path, QList<std::pair<QString, QString>> query,
                                            std::optional<nlohmann::ordered_json> body, QString bearer);
    // A new proof key: the challenge and its method for the request; the verifier goes to the store,
    // marked when it belongs to a password-recovery mail. None when the store cannot keep it.
    using ProofKey = std::pair<QString, QString>;
    QCoro::Task<std::optional<ProofKey>> newProofKey(bool forRecovery);
    QCoro::Task<> setSession(AuthSession session, AuthChange change);
    QCoro::Task<> removeSession();
    QCoro::Task<> refreshOnTimer();
    void scheduleRefresh();
    void notify(AuthEvent event);
    AuthSession sessionOrFail(const nlohmann::ordered_json& answer) const;

    std::shared_ptr<SupabaseTransport> transport_;
    std::shared_ptr<AuthSessionStore> store_;
    std::shared_ptr<const Clock> clock_;
    QTimer refreshTimer_;
    std::optional<AuthSession> session_;
    bool initialized_ = false;
    bool refreshing_ = false;
    std::exception_ptr lastRefreshFailure_; // of the refresh that ended last
    std::shared_ptr<Listeners> listeners_;
};

// The sign-in of the hosted client, for the whole run: the session lives in the OS keychain, and the
// client's requests and realtime channels go out with its access token. It restores the session of
// an earlier run as soon as it is made.
extern const Provider<std::shared_ptr<AuthClient>> authClientProvider;

} // namespace merivane
