/*
 * Runs the in-memory demo repository through whole account lives: signing in, signing up with a
 * code, changing the profile, deleting the account and disposing. Each test has its own
 * repository, so accounts made or removed in one are not seen by another. Results are checked both
 * from the returned user and from the auth state stream, whose events are drained before the
 * recorded values are read. Refusals arrive as AuthException and are reduced to their failure kind
 * for comparison.
 */
#include "features/auth/data/local_auth_repository.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;

namespace {

const DemoAuthSettings demo {QStringLiteral("demo@example.com"), QStringLiteral("abcd1234"), QStringLiteral("112233")};

// Returns nullopt when the action succeeds, so an action that wrongly goes through fails the
// comparison. Exceptions of other types are not caught and fail the test by themselves.
std::optional<AuthFailure> failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AuthException& e) {
        return e.failure();
    }
    return std::nullopt;
}

class LocalAuthRepositoryTest : public ::testing::Test {
protected:
    LocalAuthRepository repository {demo};

    AppUserPtr signIn(const QString& email, const QString& password)
    {
        return await(repository.signIn(email, password));
    }
    AppUserPtr signUpAndVerify(const QString& email, const QString& name, const QString& password)
    {
        EXPECT_EQ(await(repository.signUp(email, name, password, QStringLiteral("044 123 456"))), nullptr);
        return await(repository.verifySignUpCode(demo.signUpCode, email));
    }
};

} // namespace

TEST_F(LocalAuthRepositoryTest, DemoAccountSignsInWithTheExactPasswordOnly)
{
    // The email is trimmed and lower-cased before the lookup, but the password is compared as
    // typed: one extra space at its end is refused below.
    const AppUserPtr user = signIn(QStringLiteral("  DEMO@Example.COM "), demo.password);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, "user-demo");
    EXPECT_EQ(user->name, "Demo Developer");
    EXPECT_EQ(user->email, "demo@example.com");
    EXPECT_EQ(user->teamId, QStringLiteral("user-demo"));
    EXPECT_EQ(user->role, "accountant");
    EXPECT_FALSE(user->companyId.has_value());

    EXPECT_EQ(failureOf([&] { signIn(demo.email, demo.password + " "); }), AuthFailure::invalidCredentials);
    // An unknown address gives the same failure as a wrong password, so the caller cannot tell the
    // two apart.
    EXPECT_EQ(failureOf([&] { signIn(QStringLiteral("nobody@example.com"), demo.password); }),
              AuthFailure::invalidCredentials);
}

TEST_F(LocalAuthRepositoryTest, StreamStartsSignedOutAndFollowsSignInAndOut)
{
    QList<AppUserPtr> seen;
    auto sub = repository.authStateChanges().listen([&](const AppUserPtr& u) { seen << u; });
    drainEvents();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0], nullptr);

    signIn(demo.email, demo.password);
    QList<AppUserPtr> late;
    auto lateSub = repository.authStateChanges().listen([&](const AppUserPtr& u) { late << u; });
    drainEvents();
    ASSERT_EQ(late.size(), 1);
    EXPECT_EQ(late[0]->id, "user-demo") << "a listener that comes after the sign-in gets the user at once";

    await(repository.signOut());
    drainEvents();
    // Null at the start, the demo user after signing in, null again after signing out.
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(seen.last(), nullptr);
}

TEST_F(LocalAuthRepositoryTest, SignUpWaitsForTheDemoCode)
{
    EXPECT_EQ(failureOf([&] { await(repository.signUp(demo.email, "X", "pw123456", {})); }), AuthFailure::emailAlreadyUsed);

    await(repository.signUp(QStringLiteral("New@Example.com"), QStringLiteral(" First "), QStringLiteral("first-pw"), {}));
    await(repository.signUp(QStringLiteral("new@example.com "), QStringLiteral(" Arta Krasniqi "), QStringLiteral("second-pw"), {}));
    EXPECT_EQ(failureOf([&] { await(repository.verifySignUpCode(QStringLiteral("000000"), QStringLiteral("new@example.com"))); }),
              AuthFailure::invalidCode);
    // The code alone is not enough: this address has no pending sign-up, so even the right code is
    // refused.
    EXPECT_EQ(failureOf([&] { await(repository.verifySignUpCode(demo.signUpCode, QStringLiteral("other@example.com"))); }),
              AuthFailure::invalidCode);

    // Spaces around the code and the case of the email are ignored here too.
    const AppUserPtr user = await(repository.verifySignUpCode(" " + demo.signUpCode + " ", QStringLiteral("NEW@example.com")));
    ASSERT_TRUE(user) << "the right code still works after wrong ones";
    EXPECT_EQ(user->name, "Arta Krasniqi") << "only the second sign-up is kept";
    EXPECT_EQ(user->email, "new@example.com");
    EXPECT_FALSE(user->id.isEmpty());
    EXPECT_NE(user->id, "user-demo");
    EXPECT_EQ(user->teamId, user->id) << "a new demo user is his own office";

    // Signing out first means that the checks below have to go through the stored password.
    await(repository.signOut());
    EXPECT_EQ(failureOf([&] { signIn(QStringLiteral("new@example.com"), QStringLiteral("first-pw")); }),
              AuthFailure::invalidCredentials);
    // Each account has its own password; the demo one opens only the demo account.
    EXPECT_EQ(failureOf([&] { signIn(QStringLiteral("new@example.com"), demo.password); }), AuthFailure::invalidCredentials);
    EXPECT_EQ(signIn(QStringLiteral("new@example.com"), QStringLiteral("second-pw"))->id, user->id);
    // Confirming removed the pending sign-up, so the same code now finds nothing to confirm.
    EXPECT_EQ(failureOf([&] { await(repository.verifySignUpCode(demo.signUpCode, QStringLiteral("new@example.com"))); }),
              AuthFailure::invalidCode)
        << "a code works once";
}

TEST_F(LocalAuthRepositoryTest, ChangesOfNameAndRemindersSurviveSigningOutAndIn)
{
    const AppUserPtr before = signIn(demo.email, demo.password);
    // The name is stored trimmed, which is why "Arta" is read back below.
    await(repository.updateName(QStringLiteral("  Arta  ")));
    await(repository.updateReminders(7, false));
    await(repository.signOut());
    await(repository.updateName(QStringLiteral("Nobody"))); // signed out: nothing happens

    // Signing in again reads the account as stored, so changes kept only in the signed-in user
    // would be lost here. The "Nobody" update must not show either.
    const AppUserPtr after = signIn(demo.email, demo.password);
    EXPECT_NE(after, before) << "every change gives a new user object";
    EXPECT_EQ(after->name, "Arta");
    EXPECT_EQ(after->reminderDays, 7);
    EXPECT_FALSE(after->reminderEmail);
    EXPECT_EQ(after->teamId, before->teamId);
}

TEST_F(LocalAuthRepositoryTest, DeletedAccountCannotSignInAgain)
{
    signIn(demo.email, demo.password);
    QList<AppUserPtr> seen;
    auto sub = repository.authStateChanges().listen([&](const AppUserPtr& u) { seen << u; });
    // Deleting does two things: it signs the user out, seen as a null on the stream, and it
    // removes the account, so the correct password is refused afterwards.
    await(repository.deleteOwnAccount());
    drainEvents();
    EXPECT_EQ(seen.last(), nullptr);
    EXPECT_EQ(failureOf([&] { signIn(demo.email, demo.password); }), AuthFailure::invalidCredentials);
}

TEST_F(LocalAuthRepositoryTest, DisposeEndsTheStream)
{
    bool done = false;
    // The empty second argument is the place of the error handler; the third runs when the stream
    // closes.
    auto sub = repository.authStateChanges().listen([](const AppUserPtr&) {}, {}, [&] { done = true; });
    repository.dispose();
    drainEvents();
    EXPECT_TRUE(done);
    EXPECT_FALSE(repository.isRecovering());
}
