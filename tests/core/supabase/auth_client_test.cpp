/*
 * Runs AuthClient against a fake auth service and checks the requests it sends, the events it
 * tells and what it leaves in the keychain. The fixture gives a test one service, one in-memory
 * keychain and one transport, and startClient builds a client over them, so a second startClient
 * in the same test plays the next start of the program. Tests wait for an operation with await and
 * then call drainEvents before reading the event list. The first test replays recorded operations
 * in the fixture's order, where one operation builds on the state the previous ones left.
 */
#include "core/supabase/auth_client.h"
#include "support/fake_supabase.h"
#include "support/fake_supabase_auth.h"
#include "support/memory_session_store.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Members are initialised in the order they are declared: accounts and transport are built from
// service, so service has to stay first. Destruction runs the other way round, which ends the
// subscriptions before the objects they listen to.
class AuthClientTest : public ::testing::Test {
protected:
    FakeSupabase service;
    FakeSupabaseAuth accounts {service};
    std::shared_ptr<MemorySessionStore> keychain = std::make_shared<MemorySessionStore>();
    std::shared_ptr<SupabaseTransport> transport = std::make_shared<SupabaseTransport>(service.settings());

    void SetUp() override { accounts.addUser(QStringLiteral("arta@example.com"), QStringLiteral("pass word!")); }

    // A client as start-up makes it: initialised from the keychain, listened to from the start.
    std::shared_ptr<AuthClient> startClient(QList<AuthEvent>* events = nullptr)
    {
        auto client = std::make_shared<AuthClient>(transport, keychain);
        // Listening starts before initialize(), because the initialSession event is told during it
        // and a later listener would not have it in its list.
        if (events)
            subscriptions.push_back(client->onAuthStateChange().listen([events](const AuthEvent& e) { *events << e; }));
        await(client->initialize());
        // Lets events that are still queued reach the list, so a caller can check it as soon as
        // startClient returns.
        drainEvents();
        return client;
    }

    static QStringList changesOf(const QList<AuthEvent>& events)
    {
        QStringList names;
        for (const AuthEvent& e : events)
            names << toName(e.change);
        return names;
    }

    // Keeps the subscriptions made in startClient beyond that call, which hands back only the
    // client.
    std::vector<Subscription> subscriptions;
};

// Our requests and those of the service's own client, with what differs by nature (random proof
// keys, token numbers, the fake's key) replaced by placeholders.
Row normalized(Row request, const QString& key)
{
    // Replaces a value only if it is a string that matches. A null or a wrongly shaped token stays
    // as it is and shows up as a difference when the two sides are compared.
    const auto replaceText = [&](Row& value, const QRegularExpression& pattern, const char* placeholder) {
        if (value.is_string() && QString::fromStdString(value.get<std::string>()).contains(pattern))
            value = placeholder;
    };
    // Needs at least one character, so an empty proof key is not replaced and cannot pass for a
    // real one.
    static const QRegularExpression anyText(QStringLiteral(".+"));
    // Anchored at both ends: "Bearer access-12" is replaced, while "Bearer access-12x" or a bare
    // token is kept and fails the comparison.
    static const QRegularExpression access(QStringLiteral("^Bearer access-\\d+$"));
    static const QRegularExpression refresh(QStringLiteral("^refresh-\\d+$"));
    // The request was taken by value, so these edits do not reach the caller's copy. Indexing a
    // missing member adds it as null, which makes an absent header equal on both sides.
    Row& headers = request["headers"];
    if (headers["apikey"] == key.toStdString())
        headers["apikey"] = "<key>";
    // Each side is normalised with its own key, since the fake's key and the recorded one differ.
    // A signed-out request thus ends as "Bearer <key>" and a signed-in one as "Bearer <access
    // token>", and mixing them up still fails.
    if (headers["authorization"] == QString(QStringLiteral("Bearer ") + key).toStdString())
        headers["authorization"] = "Bearer <key>";
    replaceText(headers["authorization"], access, "Bearer <access token>");
    Row& body = request["body"];
    if (body.is_object()) {
        // Replacing these hides whether a verifier belongs to its challenge. The golden test
        // checks that link separately, on the requests before they are normalised.
        for (const char* secret : {"code_challenge", "code_verifier", "auth_code"})
            if (body.contains(secret))
                replaceText(body[secret], anyText, "<proof key>");
        if (body.contains("refresh_token"))
            replaceText(body["refresh_token"], refresh, "<refresh token>");
    }
    return request;
}

// Gives a recorded request the shape of a fixture entry. The two are compared as dumped text, so a
// header added here must be in the fixture's entries as well.
Row recordedAsJson(const RecordedRequest& r)
{
    // Starts as an empty object, because a request without a query must dump as {} and not as
    // null.
    Row query = Row::object();
    for (const auto& [name, value] : r.query)
        query[name.toStdString()] = value.toStdString();
    const auto header = [&](const char* name) {
        const QByteArray value = r.header(name);
        // An empty header value counts as absent and becomes null. The body below follows the same
        // rule, so nothing is parsed from a request without one.
        return value.isEmpty() ? Row() : Row(value.toStdString());
    };
    return Row {{"method", r.method.toStdString()},
                {"path", r.path.toStdString()},
                {"query", query},
                {"headers",
                 {{"apikey", header("apikey")},
                  {"authorization", header("authorization")},
                  {"content-type", header("content-type")},
                  {"x-supabase-api-version", header("x-supabase-api-version")}}},
                {"body", r.body.isEmpty() ? Row() : r.json()}};
}

// The S256 method of PKCE: the challenge is the SHA-256 of the verifier in the URL-safe base64
// alphabet without padding. The 32 bytes of the hash give 43 characters; with the padding kept
// there would be 44 and the comparison would fail.
QString s256(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

// The fixture was recorded from the service's official JavaScript client (tools/auth_capture):
// the same operations must send the same requests, body fields in the same order.
TEST_F(AuthClientTest, SendsTheRequestsOfTheOfficialClient)
{
    // The directory macro is joined to the file name at compile time, so it must expand to a
    // string literal.
    QFile file(QStringLiteral(MERIVANE_TEST_FIXTURES_DIR "/auth_golden_requests.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Row golden = Row::parse(file.readAll().toStdString());
    const QString goldenKey = QString::fromStdString(golden["key"].get<std::string>());

    auto client = startClient();
    service.clearRequests();
    // Maps the case names of the fixture to calls. The map sorts by name, but the run order is
    // that of the fixture's cases: refreshSession, for one, needs the session an earlier sign-in
    // left.
    std::map<std::string, std::function<void()>> operations {
        {"signInWithPassword",
         [&] { await(client->signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("pass word!"))); }},
        {"refreshSession", [&] { await(client->refreshSession()); }},
        {"updatePassword", [&] { await(client->updateUser(std::nullopt, QStringLiteral("new secret"))); }},
        {"updateEmail", [&] { await(client->updateUser(QStringLiteral("new@example.com"), std::nullopt)); }},
        {"signOut", [&] { await(client->signOut()); }},
        {"signUp",
         [&] {
             await(client->signUp(QStringLiteral("new@example.com"), QStringLiteral("secret1"),
                                  Row {{"name", "Arta"}, {"phone", "044"}}));
         }},
        {"verifySignUpCode",
         [&] { await(client->verifySignUpCode(QStringLiteral("new@example.com"), QStringLiteral("123456"))); }},
        {"resendSignUpCode", [&] { await(client->resendSignUpCode(QStringLiteral("new@example.com"))); }},
        {"requestPasswordReset",
         [&] { await(client->resetPasswordForEmail(QStringLiteral("arta@example.com"), QStringLiteral("https://merivane.app/"))); }},
        {"exchangeCode", [&] { await(client->exchangeCodeForSession(accounts.lastRecoveryCode())); }},
    };

    // Carried from the requestPasswordReset case to the exchangeCode case. The reset has to come
    // first in the fixture, or the exchange would be compared with an empty string.
    QString resetChallenge;
    for (const Row& goldenCase : golden["cases"]) {
        const std::string name = goldenCase["name"].get<std::string>();
        SCOPED_TRACE(name);
        // Marks where this case begins in the growing list of requests. With 5 recorded before and
        // 6 after, mid(5) leaves the one request that belongs to the case.
        const auto recordedBefore = service.requests().size();
        // Checked before the lookup below, since operator[] on the map would insert an empty
        // function for an unknown name and calling that throws.
        ASSERT_TRUE(operations.count(name)) << "no operation for " << name;
        ASSERT_NO_THROW(operations[name]());
        const auto requests = service.requests().mid(recordedBefore);
        const Row& expected = goldenCase["requests"];
        // An ASSERT, because the loop indexes our requests by the golden count and would run past
        // the end if we had sent fewer.
        ASSERT_EQ(qsizetype(expected.size()), requests.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(normalized(recordedAsJson(requests[qsizetype(i)]), service.publishableKey()).dump(2),
                      normalized(expected[i], goldenKey).dump(2));
        if (name == "requestPasswordReset")
            resetChallenge = QString::fromStdString(requests.first().json()["code_challenge"].get<std::string>());
        if (name == "exchangeCode") {
            // Both values were blanked out by normalized, so the raw requests are used here:
            // hashing the verifier sent now must give the challenge sent with the reset.
            const QString verifier = QString::fromStdString(requests.first().json()["code_verifier"].get<std::string>());
            EXPECT_EQ(s256(verifier), resetChallenge) << "the exchange proves the key of the reset request";
            EXPECT_EQ(verifier.size(), 112);
        }
        if (name == "verifySignUpCode")
            await(client->signOut()); // the recorded run signs out here too, outside any case
    }
}

TEST_F(AuthClientTest, SignInIsTold)
{
    QList<AuthEvent> events;
    auto client = startClient(&events);
    // Even an empty keychain produces the initialSession event, here without a session, so a
    // listener learns that start-up is over.
    EXPECT_EQ(changesOf(events), QStringList {"initialSession"});
    EXPECT_FALSE(events.first().session.has_value());

    const AuthSession session = await(client->signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("pass word!")));
    drainEvents();
    // The whole list is compared and not just its end, so an event told twice or an extra one in
    // between fails too.
    EXPECT_EQ(changesOf(events), (QStringList {"initialSession", "signedIn"}));
    EXPECT_EQ(events.last().session->user.email, "arta@example.com");
    EXPECT_EQ(client->accessToken(), session.accessToken);
    EXPECT_TRUE(accounts.isAccessTokenValid(session.accessToken));

    // Every other request of the project now goes out as this user.
    EXPECT_EQ(transport->bearerToken(), transport->settings().publishableKey) << "not yet the token source";
    // Until it is given a source the transport sends the publishable key. Afterwards it takes the
    // token from the client, so the two have to be connected explicitly.
    transport->setAccessTokenSource(client);
    EXPECT_EQ(transport->bearerToken(), session.accessToken);
}

TEST_F(AuthClientTest, RefusalsCarryTheServiceMessage)
{
    auto client = startClient();
    try {
        await(client->signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("wrong")));
        // FAIL returns from the test, so the check after the catch block runs only once the
        // sign-in has been refused.
        FAIL() << "signed in with a wrong password";
    } catch (const SupabaseAuthError& e) {
        EXPECT_EQ(e.message(), "Invalid login credentials");
        EXPECT_EQ(e.status(), 400);
        EXPECT_EQ(e.code(), "invalid_credentials");
    }
    EXPECT_FALSE(client->currentSession().has_value());
}

TEST_F(AuthClientTest, RequestWithoutAnAnswerIsANetworkFailure)
{
    // A copy of the settings with its own transport, which leaves the fixture's transport pointed
    // at the fake.
    BackendSettings nowhere = service.settings();
    nowhere.projectUrl = QUrl(QStringLiteral("http://127.0.0.1:9")); // the discard port: nothing listens
    AuthClient client(std::make_shared<SupabaseTransport>(nowhere), keychain);
    try {
        await(client.signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("pass word!")));
        FAIL() << "no service, yet signed in";
    } catch (const SupabaseAuthError& e) {
        // Status 0 stands for no HTTP answer at all, in contrast to the 400 of a refused password.
        // Callers can tell the two apart by it or by the kind.
        EXPECT_EQ(e.status(), 0);
        EXPECT_EQ(e.kind(), SupabaseAuthError::Kind::network);
        // Only the prefix is fixed; what follows it describes the connection error and may be
        // worded in any way, as long as it does not repeat the password.
        EXPECT_TRUE(e.message().startsWith("Network failure: ")) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains("pass word!"));
    }
}

// Times of the wrong size once reached a 64-bit integer through a plain cast (undefined behaviour);
// a session whose expiry cannot be read is treated as expired, so it is refreshed instead of trusted.
TEST(AuthSessionJson, AnExpiryOutOfRangeReadsAsExpired)
{
    // A fixed clock makes the relative cases exact: 1750000000 + 3600 from expires_in gives
    // 1750003600, the same as the absolute expires_at.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'750'000'000);
    struct Case {
        const char* expiry;
        qint64 expiresAt;
    };
    // A fraction is cut off, so 1750003600.9 reads as 1750003600. 18446744073709551615 is 2^64-1
    // and does not fit a signed 64-bit integer; 9223372036854775807 does fit, but adding the
    // current time to it would overflow. A negative lifetime gives 0 and not a moment 60 seconds
    // ago.
    for (const Case& c : {Case {R"("expires_at":1750003600)", 1'750'003'600},
                          Case {R"("expires_in":3600)", 1'750'003'600},
                          Case {R"("expires_at":1750003600.9)", 1'750'003'600},
                          Case {R"("expires_at":1e300)", 0},
                          Case {R"("expires_at":-1e300)", 0},
                          Case {R"("expires_at":18446744073709551615)", 0},
                          Case {R"("expires_in":9223372036854775807)", 0},
                          Case {R"("expires_in":-60)", 0}}) {
        SCOPED_TRACE(c.expiry);
        // Completes the fragment to a whole answer, such as
        // {"access_token":"a","refresh_token":"r","expires_in":-60}.
        const auto session = AuthSession::fromJson(
            Row::parse(std::string(R"({"access_token":"a","refresh_token":"r",)") + c.expiry + "}"), now);
        // An unreadable expiry does not reject the session: it still carries a refresh token, and
        // the expiry of 0 is what makes a refresh due.
        ASSERT_TRUE(session.has_value());
        EXPECT_EQ(session->expiresAt, c.expiresAt);
    }
}

TEST_F(AuthClientTest, SessionIsKeptInTheKeychainAndRestoredOnTheNextStart)
{
    {
        // The inner scope lets go of the first client, so the next one has to start from what the
        // keychain holds.
        auto first = startClient();
        await(first->signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("pass word!")));
    }
    ASSERT_TRUE(keychain->entries.contains("session"));

    QList<AuthEvent> events;
    auto restarted = startClient(&events);
    ASSERT_EQ(changesOf(events), QStringList {"initialSession"});
    ASSERT_TRUE(events.first().session.has_value()) << "the user stays signed in across starts";
    EXPECT_EQ(events.first().session->user.email, "arta@example.com");

    await(restarted->signOut());
    EXPECT_FALSE(keychain->entries.contains("session")) << "signing out forgets the session";
    QList<AuthEvent> afterSignOut;
    // The returned client is dropped at once. Its events are already in the list, since
    // startClient drains them before it returns.
    startClient(&afterSignOut);
    EXPECT_FALSE(afterSignOut.first().session.has_value());
}

TEST_F(AuthClientTest, RefreshesTheSessionBeforeItExpires)
{
    accounts.setNextExpiresIn(60); // inside the refresh margin: due at once; the refreshed one lives an hour
    QList<AuthEvent> events;
    auto client = startClient(&events);
    await(client->signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("pass word!")));
    // The sign-in is itself a POST to the token path, so the refresh is the second one.
    ASSERT_TRUE(runEventsUntil([&] { return service.count("POST", QStringLiteral("/auth/v1/token")) >= 2; }));
    // Waited for separately: the service records a request before the client has handled the
    // answer to it.
    ASSERT_TRUE(runEventsUntil([&] { return changesOf(events).contains("tokenRefreshed"); }));
    // The fake numbers its tokens; the sign-in got access-1, so access-2 can only come from the
    // refresh.
    EXPECT_EQ(client->accessToken(), "access-2");
    EXPECT_TRUE(keychain->entries.value("session").contains("refresh-2")) << "the refreshed session is kept";
    // Gives a mistaken third refresh the chance to go out before the requests are counted.
    drainEvents();
    EXPECT_EQ(service.count("POST", QStringLiteral("/auth/v1/token")), 2) << "a fresh session is not refreshed again";
}

TEST_F(AuthClientTest, ExpiredStoredSessionIsRefreshedOnStartAndARefusedOneEndsIt)
{
    {
        auto first = startClient();
        await(first->signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("pass word!")));
    }
    // The stored session expired while the program was closed.
    Row stored = Row::parse(keychain->entries.value("session").toStdString());
    // The value is in seconds since 1970, so 1000 lies far in the past and the session is due for
    // a refresh on start.
    stored["expires_at"] = 1000;
    keychain->entries["session"] = QString::fromStdString(stored.dump());

    QList<AuthEvent> events;
    auto restarted = startClient(&events);
    // Only the last event is fixed, so the refresh may be told before it. What matters is that
    // initialSession already carries the refreshed session and not the expired one.
    ASSERT_EQ(changesOf(events).last(), "initialSession");
    ASSERT_TRUE(events.last().session.has_value());
    EXPECT_EQ(events.last().session->accessToken, "access-2");

    // A refresh token the service no longer knows ends the session.
    keychain->entries["session"] = QString::fromStdString(stored.dump());
    // The stored copy still holds the first refresh token, which the restart above has used up, so
    // the fake refuses it this time.
    QList<AuthEvent> refused;
    startClient(&refused);
    EXPECT_FALSE(refused.last().session.has_value());
    EXPECT_FALSE(keychain->entries.contains("session"));
}

// While a refresh ran, a second request refused with 401 failed at once; a second refresh would use
// the same refresh token again, which the service refuses, ending the session.
TEST_F(AuthClientTest, OneRefreshAtATimeAndEveryoneWaitsForItsOutcome)
{
    auto client = startClient();
    await(client->signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("pass word!")));
    service.clearRequests();
    // A QCoro task starts running when it is called, not when it is awaited. All three calls are
    // therefore under way before the first await, which is the overlap the test needs.
    QCoro::Task<bool> first = client->refreshAccessToken();
    QCoro::Task<bool> second = client->refreshAccessToken();
    QCoro::Task<AuthSession> third = client->refreshSession();
    // The second is awaited before the first, so a waiter gets its result without anyone having
    // awaited the refresh it joined.
    EXPECT_TRUE(await(std::move(second)));
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_EQ(await(std::move(third)).accessToken, client->accessToken());
    // The sign-in's own token request was cleared above, so this one request served all three
    // callers.
    EXPECT_EQ(service.count("POST", QStringLiteral("/auth/v1/token")), 1);

    // A refused refresh is everyone's outcome, and the session is over.
    service.failNext("POST", QStringLiteral("/auth/v1/token"),
                     FakeReply::json(400, Row {{"msg", "Invalid Refresh Token"}, {"error_code", "refresh_token_not_found"}}));
    QCoro::Task<bool> refused = client->refreshAccessToken();
    QCoro::Task<bool> waiting = client->refreshAccessToken();
    EXPECT_FALSE(await(std::move(waiting)));
    EXPECT_FALSE(await(std::move(refused)));
    EXPECT_FALSE(client->currentSession().has_value());
    // One refresh from the first half and the refused one; the waiting caller added none.
    EXPECT_EQ(service.count("POST", QStringLiteral("/auth/v1/token")), 2);
}

// A keychain that cannot store once kept sign-up, code resending, password reset and e-mail change
// from ever reaching the service. Only the reset mail's link needs the kept verifier.
TEST_F(AuthClientTest, WithoutAWritableKeychainOnlyThePasswordResetIsRefusedAndItSaysWhy)
{
    // Set before the client starts, so none of its writes succeeds during this test.
    keychain->writable = false;
    auto client = startClient();
    await(client->signUp(QStringLiteral("new@example.com"), QStringLiteral("secret1"), Row::object()));
    await(client->resendSignUpCode(QStringLiteral("new@example.com")));
    await(client->signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("pass word!")));
    EXPECT_TRUE(client->currentSession().has_value()) << "signed in for this run";
    await(client->updateUser(QStringLiteral("arta.new@example.com"), std::nullopt));
    EXPECT_EQ(service.count("POST", QStringLiteral("/auth/v1/signup")), 1);
    EXPECT_EQ(service.count("POST", QStringLiteral("/auth/v1/resend")), 1);
    EXPECT_EQ(service.count("PUT", QStringLiteral("/auth/v1/user")), 1);
    // A code_challenge that is present but null is allowed. Only a string would promise the
    // service a verifier that could not be kept.
    for (const RecordedRequest& request : service.requests())
        EXPECT_FALSE(request.json().is_object() && request.json().contains("code_challenge")
                     && request.json()["code_challenge"].is_string())
            << "no proof key whose verifier is lost: " << request.path.toStdString();

    try {
        await(client->resetPasswordForEmail(QStringLiteral("arta@example.com"), QStringLiteral("https://merivane.app/")));
        // ADD_FAILURE does not return, unlike FAIL, so the count of recover requests below is
        // checked in either case.
        ADD_FAILURE() << "a reset mail whose link cannot work was sent";
    } catch (const SupabaseAuthError& e) {
        EXPECT_EQ(e.kind(), SupabaseAuthError::Kind::keychainUnavailable);
    }
    // The refusal comes before anything is sent, so no mail goes out whose link could not be used.
    EXPECT_EQ(service.count("POST", QStringLiteral("/auth/v1/recover")), 0);
}

TEST_F(AuthClientTest, SignOutEndsTheSessionHereEvenWhenTheServiceCannotBeReached)
{
    QList<AuthEvent> events;
    auto client = startClient(&events);
    const AuthSession session = await(client->signInWithPassword(QStringLiteral("arta@example.com"), QStringLiteral("pass word!")));
    // Makes the next logout request answer 503. Sign-out has to swallow that and still clear the
    // token, the keychain entry and the session.
    service.failNext("POST", QStringLiteral("/auth/v1/logout"), FakeReply::json(503, Row {{"msg", "unavailable"}}));
    EXPECT_NO_THROW(await(client->signOut()));
    drainEvents();
    EXPECT_EQ(changesOf(events).last(), "signedOut");
    EXPECT_TRUE(client->accessToken().isEmpty());
    EXPECT_FALSE(keychain->entries.contains("session"));
}

TEST_F(AuthClientTest, RecoveryLinkSignsInThroughItsCodeOnly)
{
    QList<AuthEvent> events;
    auto client = startClient(&events);
    // Drops what start-up may have sent, so that an empty list below speaks for the link alone.
    service.clearRequests();

    // A link carrying tokens is ignored: nothing is asked of the service and nobody signs in.
    EXPECT_FALSE(await(client->handleLink(QUrl(QStringLiteral(
        "merivane://fjalekalimi#access_token=forged&refresh_token=forged&type=recovery")))));
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_FALSE(client->currentSession().has_value());

    await(client->resetPasswordForEmail(QStringLiteral("arta@example.com"), QStringLiteral("https://merivane.app/")));
    // The kept entry ends in "/recovery", and the sign-in that uses it is told as
    // passwordRecovery, where a password sign-in is told as signedIn.
    ASSERT_TRUE(keychain->entries.value("code-verifier").endsWith("/recovery")) << "the verifier stays on this device";
    const QString code = accounts.lastRecoveryCode();
    EXPECT_TRUE(await(client->handleLink(QUrl(QStringLiteral("https://merivane.app/?code=") + code))));
    drainEvents();
    EXPECT_EQ(changesOf(events).last(), "passwordRecovery");
    EXPECT_FALSE(keychain->entries.contains("code-verifier")) << "a verifier serves once";

    // The same code again, now without a verifier, signs nobody in.
    await(client->signOut());
    // An ignored link returns false, whereas one whose code cannot be exchanged throws. Signing
    // out first gives the check below its meaning, as the session from the first use would still
    // be there.
    EXPECT_THROW(await(client->handleLink(QUrl(QStringLiteral("https://merivane.app/?code=") + code))), SupabaseAuthError);
    EXPECT_FALSE(client->currentSession().has_value());
}

TEST_F(AuthClientTest, SignUpAnswersAUserOrASession)
{
    auto client = startClient();
    const auto pending = await(client->signUp(QStringLiteral("new@example.com"), QStringLiteral("secret1"), Row {{"name", "Arta"}}));
    ASSERT_TRUE(pending.user.has_value());
    EXPECT_FALSE(pending.session.has_value()) << "a code was mailed";
    EXPECT_EQ(pending.user->identityCount, 1);

    const auto again = await(client->signUp(QStringLiteral("arta@example.com"), QStringLiteral("secret1"), Row::object()));
    ASSERT_TRUE(again.user.has_value());
    // Signing up with a taken address does not throw, so identityCount is what tells the cases
    // apart: 1 for a new account, 0 for an existing one.
    EXPECT_EQ(again.user->identityCount, 0) << "an e-mail with an account answers without identities";

    // With automatic confirmation no code is needed, so the answer holds the session and the user
    // together.
    accounts.setAutoConfirm(true);
    const auto active = await(client->signUp(QStringLiteral("fresh@example.com"), QStringLiteral("secret1"), Row::object()));
    EXPECT_TRUE(active.session.has_value());
    EXPECT_EQ(active.user->email, "fresh@example.com");
}
