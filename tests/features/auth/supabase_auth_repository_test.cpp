/*
 * Runs the hosted auth repository with its real client classes against a fake service, so the
 * tests can check the requests sent, the users returned and the rows written. A call goes from the
 * repository through the auth client or the table client to the service; the session is kept in a
 * key store in memory, and each change of user comes back through authStateChanges() into emitted.
 * The stream lags behind the awaited call, so tests drain or wait before they look at last().
 * start() repeats an application start over the same key store.
 */
#include "features/auth/data/supabase_auth_repository.h"

#include "support/fake_supabase.h"
#include "support/fake_supabase_auth.h"
#include "support/memory_session_store.h"
#include "support/test_support.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QString artaEmail = QStringLiteral("arta@example.com");
// The inner space and the final mark belong to the password: the same text without the mark must
// be refused.
const QString artaPassword = QStringLiteral("pass word!");

// The hosted repository as start-up builds it, over the fake service's auth interface and tables.
class SupabaseAuthRepositoryTest : public ::testing::Test {
protected:
    FakeSupabase service;
    // Built on top of service, so it has to be declared after it.
    FakeSupabaseAuth accounts {service};
    // Kept across start(), so the next auth client finds the session that the one before it
    // stored.
    std::shared_ptr<MemorySessionStore> keychain = std::make_shared<MemorySessionStore>();
    std::shared_ptr<SupabaseClient> client;
    std::shared_ptr<AuthClient> auth;
    std::shared_ptr<SupabaseAuthRepository> repository;
    // What the stream has sent since the last start(); a null entry means signed out.
    QList<AppUserPtr> emitted;
    Subscription listening;
    QString artaId;

    // The account exists from the beginning but has no profile row. Tests that need one add it
    // with putProfile().
    void SetUp() override
    {
        service.defineTable(QStringLiteral("profiles"));
        service.defineTable(QStringLiteral("firms"));
        artaId = accounts.addUser(artaEmail, artaPassword, Row {{"name", "Arta nga regjistrimi"}});
        start();
    }

    // Builds client, auth client and repository anew over the same keychain: an application start.
    void start()
    {
        // There is no repository yet on the first call, which comes from SetUp().
        if (repository)
            repository->dispose();
        // Cancelled before the list is cleared, so that nothing from the previous run can land in
        // the new one.
        listening.cancel();
        emitted.clear();
        client = std::make_shared<SupabaseClient>(service.settings());
        auth = std::make_shared<AuthClient>(client->transport(), keychain);
        // The auth client needs the transport of the client, and the client needs the auth client
        // for its access tokens, so this link back can be made only when both exist.
        client->setAccessTokenSource(auth);
        repository = std::make_shared<SupabaseAuthRepository>(client, auth, QStringLiteral("https://merivane.app"));
        // Listening starts before initialize(), otherwise the user of a restored session could be
        // emitted unheard.
        listening = repository->authStateChanges().listen([this](const AppUserPtr& user) { emitted << user; });
        await(auth->initialize());
        drainEvents();
    }

    // Stores a profile row under the given user id, which replaces any "id" already in the
    // columns.
    void putProfile(const QString& id, Row columns)
    {
        columns["id"] = id.toStdString();
        service.putRow(QStringLiteral("profiles"), columns);
    }

    // Null stands both for "signed out" and for "nothing emitted yet".
    AppUserPtr last() const { return emitted.isEmpty() ? nullptr : emitted.last(); }

    // Runs the action and returns the kind of auth failure it raised, or nullopt when it went
    // through. An exception of another type is not caught here and fails the test.
    std::optional<AuthFailure> failureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const AuthException& e) {
            return e.failure();
        }
        return std::nullopt;
    }
};

} // namespace

TEST_F(SupabaseAuthRepositoryTest, SignInReadsTheProfileOrFallsBackToItsDefaults)
{
    // The address is trimmed before it is sent. No profile row exists yet, so everything but the
    // id, the email and the name is a default.
    AppUserPtr user = await(repository->signIn(QStringLiteral("  arta@example.com "), artaPassword));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, artaId);
    EXPECT_EQ(user->email, artaEmail);
    EXPECT_EQ(user->name, "Arta nga regjistrimi") << "without a profile the sign-up name is used";
    EXPECT_EQ(user->role, "accountant");
    EXPECT_TRUE(user->reminderEmail);
    EXPECT_EQ(user->reminderDays, 3);
    EXPECT_FALSE(user->teamId.has_value());
    EXPECT_FALSE(user->companyId.has_value());
    drainEvents();
    ASSERT_TRUE(last());
    EXPECT_EQ(last()->name, user->name);
    await(repository->signOut());
    drainEvents();
    EXPECT_EQ(last(), nullptr);

    // From now on the row wins over the name given at sign-up and over the defaults. The null
    // agent_code has to be read as an empty string.
    putProfile(artaId, Row {{"name", "Arta Krasniqi"}, {"team_id", "firm-1"}, {"reminder_email", false}, {"reminder_days", 7},
                            {"role", "owner"}, {"company_id", "c-1"}, {"agent_code", nullptr}});
    user = await(repository->signIn(artaEmail, artaPassword));
    EXPECT_EQ(user->name, "Arta Krasniqi");
    EXPECT_EQ(user->teamId, std::optional<QString>("firm-1"));
    EXPECT_FALSE(user->reminderEmail);
    EXPECT_EQ(user->reminderDays, 7);
    EXPECT_TRUE(user->isOwner());
    EXPECT_EQ(user->agentCode, "");

    EXPECT_EQ(failureOf([&] { await(repository->signIn(artaEmail, QStringLiteral("pass word"))); }),
              AuthFailure::invalidCredentials);
}

TEST_F(SupabaseAuthRepositoryTest, StoredSessionIsEmittedAtTheNextStartWithoutSigningIn)
{
    await(repository->signIn(artaEmail, artaPassword));
    // A second start with the same key store and no call to signIn(): the user can only come from
    // the stored session.
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return last() != nullptr; }, 10000));
    EXPECT_EQ(last()->id, artaId);
    EXPECT_FALSE(repository->isRecovering());
}

TEST_F(SupabaseAuthRepositoryTest, SignUpNeedsACodeOrSignsInAtOnceAndRefusesARegisteredAddress)
{
    // The address, the name and the phone number are typed with blanks, which must be gone from
    // the request below.
    EXPECT_EQ(await(repository->signUp(QStringLiteral(" drita@example.com"), QStringLiteral(" Drita "), QStringLiteral("secret1"),
                                       QStringLiteral(" 044 123 456 "))),
              nullptr)
        << "no session: a code was mailed";
    const RecordedRequest sent = service.requests().last();
    EXPECT_EQ(sent.json()["email"], "drita@example.com");
    EXPECT_EQ(sent.json()["data"], (Row {{"name", "Drita"}, {"phone", "044 123 456"}}));

    // A wrong code counts as expiredCode here, and it does not use up the mailed one: 123456 is
    // still accepted afterwards, even with blanks around it.
    EXPECT_EQ(failureOf([&] { await(repository->verifySignUpCode(QStringLiteral("000000"), QStringLiteral("drita@example.com"))); }),
              AuthFailure::expiredCode);
    const AppUserPtr verified = await(repository->verifySignUpCode(QStringLiteral(" 123456 "), QStringLiteral("drita@example.com ")));
    ASSERT_TRUE(verified);
    EXPECT_EQ(verified->name, "Drita");

    EXPECT_EQ(failureOf([&] { await(repository->signUp(artaEmail, QStringLiteral("Arta"), QStringLiteral("secret1"), {})); }),
              AuthFailure::emailAlreadyUsed)
        << "the service answers a registered address with a user without identities and no session";
    EXPECT_EQ(failureOf([&] { await(repository->signUp(QStringLiteral("x@example.com"), QStringLiteral("X"), QStringLiteral("123"), {})); }),
              AuthFailure::weakPassword);

    // From here on the service confirms accounts at once, so signUp() returns the signed-in user
    // instead of null.
    accounts.setAutoConfirm(true);
    const AppUserPtr active = await(repository->signUp(QStringLiteral("besa@example.com"), QStringLiteral("Besa"), QStringLiteral("secret1"), {}));
    ASSERT_TRUE(active);
    EXPECT_EQ(active->email, "besa@example.com");
}

TEST_F(SupabaseAuthRepositoryTest, RecoveryLinkSetsTheFlagUntilThePasswordIsChanged)
{
    await(repository->requestPasswordReset(QStringLiteral(" arta@example.com ")));
    // The code is taken from the fake service in place of the mail, and opening the link signs the
    // user in without a password.
    EXPECT_TRUE(await(auth->handleLink(QUrl(QStringLiteral("merivane://fjalekalimi?code=") + accounts.lastRecoveryCode()))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return last() != nullptr; }, 10000));
    EXPECT_TRUE(repository->isRecovering()) << "the recovery event signs in and sets the flag";

    await(auth->refreshSession());
    drainEvents();
    EXPECT_TRUE(repository->isRecovering()) << "a token refresh keeps it";

    // A refused password must not end the recovery, or the user could not try again.
    EXPECT_EQ(failureOf([&] { await(repository->updatePassword(QStringLiteral("abc"))); }), AuthFailure::weakPassword);
    EXPECT_TRUE(repository->isRecovering());
    await(repository->updatePassword(QStringLiteral("new secret")));
    EXPECT_FALSE(repository->isRecovering());
    EXPECT_EQ(accounts.passwordOf(artaEmail), "new secret");
}

TEST_F(SupabaseAuthRepositoryTest, ProfileChangesAreWrittenForTheSignedInUser)
{
    // team_id names the firm, and that is the row updateFirmName() has to change further down.
    putProfile(artaId, Row {{"name", "Arta"}, {"team_id", "firm-1"}, {"email", "arta@example.com"}});
    service.putRow(QStringLiteral("firms"), Row {{"id", "firm-1"}, {"name", "Zyra"}});
    await(repository->signIn(artaEmail, artaPassword));
    drainEvents();

    await(repository->updateName(QStringLiteral("  Arta K.  ")));
    drainEvents();
    EXPECT_EQ(last()->name, "Arta K.");
    // Changes the reminders only; the name set just before has to survive, both in the emitted
    // user and in the stored row.
    await(repository->updateReminders(5, false));
    drainEvents();
    EXPECT_EQ(last()->reminderDays, 5);
    EXPECT_FALSE(last()->reminderEmail);
    EXPECT_EQ(last()->name, "Arta K.");
    const Row profile = service.rows(QStringLiteral("profiles")).first();
    EXPECT_EQ(profile["name"], "Arta K.");
    EXPECT_EQ(profile["reminder_days"], 5);
    EXPECT_EQ(profile["reminder_email"], false);

    // Forgets the earlier requests, so that the list below holds only what the next call sends.
    service.clearRequests();
    await(repository->updateFirmName(QStringLiteral("   ")));
    EXPECT_TRUE(service.requests().isEmpty()) << "a blank firm name sends nothing";
    await(repository->updateFirmName(QStringLiteral(" Zyra Krasniqi ")));
    EXPECT_EQ(service.rows(QStringLiteral("firms")).first()["name"], "Zyra Krasniqi");

    service.clearRequests();
    await(repository->updateCredentials(QStringLiteral("  "), QString()));
    ASSERT_EQ(service.requests().size(), 1) << "the update is still sent, and no profile is written";
    EXPECT_EQ(service.requests().first().path, "/auth/v1/user");
    await(repository->updateCredentials(QStringLiteral(" arta.k@example.com "), std::nullopt));
    // The account is still found under its old address and holds the new one as pending, while the
    // profile row already shows the new one.
    EXPECT_EQ(accounts.pendingEmailOf(artaEmail), "arta.k@example.com");
    EXPECT_EQ(service.rows(QStringLiteral("profiles")).first()["email"], "arta.k@example.com");
}

TEST_F(SupabaseAuthRepositoryTest, WelcomeMailAndAccountDeletionCallTheirFunctionsWithoutABody)
{
    QList<RecordedRequest> calls;
    // Makes a handler that notes the request and answers with the given status. The handlers share
    // one list by reference, and each keeps its own copy of the status.
    const auto record = [&calls](int status) {
        return [&calls, status](const RecordedRequest& request) {
            calls << request;
            return FakeReply {status, {}, "application/json"};
        };
    };
    service.setFunction(QStringLiteral("notify-signup"), record(200));
    // The first deletion is answered with 500 and must raise an error. The handler is replaced
    // with one that answers 200 before the second try.
    service.setFunction(QStringLiteral("delete-account"), record(500));
    await(repository->signIn(artaEmail, artaPassword));

    await(repository->sendWelcomeMail());
    EXPECT_THROW(await(repository->deleteOwnAccount()), AppException);
    drainEvents();
    EXPECT_TRUE(last()) << "a failed deletion leaves the user signed in";

    service.setFunction(QStringLiteral("delete-account"), record(200));
    await(repository->deleteOwnAccount());
    drainEvents();
    EXPECT_EQ(last(), nullptr) << "deleting the account signs out";

    // One welcome mail, one failed deletion and one that worked.
    ASSERT_EQ(calls.size(), 3);
    for (const RecordedRequest& call : calls) {
        SCOPED_TRACE(call.path.toStdString());
        EXPECT_EQ(call.method, "POST");
        EXPECT_TRUE(call.body.isEmpty());
        EXPECT_TRUE(call.header("content-type").isEmpty());
        EXPECT_TRUE(call.header("authorization").startsWith("Bearer access-")) << "sent as the signed-in user";
    }
}

// A profile read may answer after the user has signed out; its user must not reappear on the stream
// (neither from the sign-in operation itself nor from the sign-in event's own read).
TEST_F(SupabaseAuthRepositoryTest, ProfileReadThatAnswersAfterSignOutDoesNotBringTheUserBack)
{
    // Read by reference in the delay function, so switching it off later speeds up the reads at
    // once.
    bool slowProfiles = true;
    // Only reads of the profile table are held back. Everything else is answered without delay,
    // which lets the sign-out overtake them.
    service.setDelay([&slowProfiles](const RecordedRequest& request) {
        return slowProfiles && request.method == "GET" && request.path == "/rest/v1/profiles" ? 400 : 0;
    });
    // Kept without awaiting it, so the test can sign out while the sign-in is still waiting for
    // its profile.
    auto signingIn = repository->signIn(artaEmail, artaPassword);
    // Both reads are under way: the operation's own and the one of the sign-in event.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.count("GET", QStringLiteral("/rest/v1/profiles")) >= 2; }, 10000));
    await(repository->signOut());
    const AppUserPtr returned = await(std::move(signingIn));
    ASSERT_TRUE(returned) << "the operation still answers its caller";
    // A read sent now, as slow as the others, is answered after both of them.
    await(client->from(QStringLiteral("profiles")).select(QStringLiteral("id")).fetch());
    drainEvents();
    EXPECT_EQ(last(), nullptr);
    EXPECT_FALSE(auth->currentSession().has_value());

    slowProfiles = false;
    await(repository->signIn(artaEmail, artaPassword));
    drainEvents();
    ASSERT_TRUE(last()) << "a later sign-in is emitted as usual";
}

// Offline sign-in once read "That code is not right": the client's network message names the
// address ".../auth/v1/token", and the word "token" was tested before "network". The failures here
// are the ones the real client raises, not hand-written messages.
TEST_F(SupabaseAuthRepositoryTest, FailuresAreClassifiedByTheirKindNotByWordsInTheirMessage)
{
    // A copy of the working settings in which only the address changes, so the failure can come
    // from nothing but the connection.
    BackendSettings nowhere = service.settings();
    nowhere.projectUrl = QUrl(QStringLiteral("http://127.0.0.1:9")); // the discard port: nothing listens
    // A separate set of client, auth client and repository, wired as in start(), so the fixture's
    // own set stays usable for the second half of the test.
    auto offlineClient = std::make_shared<SupabaseClient>(nowhere);
    auto offlineAuth = std::make_shared<AuthClient>(offlineClient->transport(), keychain);
    offlineClient->setAccessTokenSource(offlineAuth);
    SupabaseAuthRepository offline(offlineClient, offlineAuth, QStringLiteral("https://merivane.app"));
    EXPECT_EQ(failureOf([&] { await(offline.signIn(artaEmail, artaPassword)); }), AuthFailure::network);
    EXPECT_EQ(failureOf([&] { await(offline.verifySignUpCode(QStringLiteral("123456"), artaEmail)); }), AuthFailure::network);
    offline.dispose();

    // From here on the key store refuses to save. A reset request has to keep something on the
    // device and so fails, while signing up and resending the code still go through.
    keychain->writable = false;
    EXPECT_EQ(failureOf([&] { await(repository->requestPasswordReset(artaEmail)); }), AuthFailure::keychainUnavailable);
    const QString drita = QStringLiteral("drita@example.com");
    EXPECT_EQ(failureOf([&] { await(repository->signUp(drita, QStringLiteral("Drita"), QStringLiteral("secret1"), {})); }),
              std::nullopt)
        << "a sign-up with a mailed code needs nothing kept on this device";
    EXPECT_EQ(failureOf([&] { await(repository->resendSignUpCode(drita)); }), std::nullopt);
}
