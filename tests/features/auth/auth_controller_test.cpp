/*
 * Drives AuthController against a fake repository inside a ProviderContainer and checks three
 * things after each action: the returned result, the AsyncValue the pages watch, and the calls
 * that reached the repository. Actions report failure by returning false or a failed outcome while
 * the error itself stays in the state. The fresh sign-up flag lives in its own provider and is
 * followed through sign-up, code check, sign-out and the next sign-in. User changes travel through
 * the event loop, so tests that depend on them drain events before looking. The last test covers
 * the error texts in three languages.
 */
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "support/fake_auth_repository.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;
using merivane::testing::FakeAuthRepository;

namespace {

// Member order matters: the container is built from the repository, and the page subscribes to the
// container. Destruction runs the other way round, so the subscription ends before the container
// it belongs to.
class AuthControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeAuthRepository> repository = std::make_shared<FakeAuthRepository>();
    ProviderContainer container {{authRepositoryProvider.overrideWithValue(repository)}};
    // A page that watches the controller, as the sign-in and sign-up pages do.
    ProviderSubscription page = container.listen(authControllerProvider, [](const AsyncValue<Void>&) {});

    AuthController& controller() { return container.notifier(authControllerProvider); }
    bool freshSignUp() { return container.read(freshSignUpProvider); }
    AsyncValue<Void> state() { return container.read(authControllerProvider); }
    // The state holds the error as an exception_ptr, so it has to be rethrown to get at its type.
    // No error gives nullopt, while an error other than AuthException escapes and fails the test
    // instead of looking like "no failure".
    std::optional<AuthFailure> failureInState()
    {
        try {
            if (state().hasError())
                std::rethrow_exception(state().errorPtr());
        } catch (const AuthException& e) {
            return e.failure();
        }
        return std::nullopt;
    }
    static std::exception_ptr refused(AuthFailure failure)
    {
        return std::make_exception_ptr(AuthException(failure));
    }
};

} // namespace

TEST_F(AuthControllerTest, StartsIdleAndSignsIn)
{
    EXPECT_TRUE(state().hasValue());
    EXPECT_FALSE(state().isLoading());
    EXPECT_TRUE(await(controller().signIn(QStringLiteral("arta@example.com"), QStringLiteral("secret1"))));
    EXPECT_EQ(repository->calls, QStringList {"signIn arta@example.com"});
    EXPECT_FALSE(state().hasError());
    EXPECT_FALSE(freshSignUp());
}

TEST_F(AuthControllerTest, FailedActionLeavesItsErrorAndReturnsFalse)
{
    repository->failure = refused(AuthFailure::invalidCredentials);
    EXPECT_FALSE(await(controller().signIn(QStringLiteral("a@b.c"), QStringLiteral("x"))));
    EXPECT_EQ(failureInState(), AuthFailure::invalidCredentials);

    repository->failure = nullptr;
    // The actions share one state, so the success of updateName also wipes the error that signIn
    // left.
    EXPECT_TRUE(await(controller().updateName(QStringLiteral("Arta"))));
    EXPECT_FALSE(state().hasError()) << "a new action replaces the earlier error";
}

TEST_F(AuthControllerTest, ShowsLoadingWhileAnActionRuns)
{
    // The fake keeps the action pending until release(). No events are drained between the call
    // and the check, so the controller must already be loading when the call returns.
    repository->holdActions = true;
    auto running = controller().resendSignUpCode(QStringLiteral("a@b.c"));
    EXPECT_TRUE(state().isLoading());
    repository->release();
    EXPECT_TRUE(await(std::move(running)));
    EXPECT_FALSE(state().isLoading());
}

TEST_F(AuthControllerTest, SignUpOutcomesAndTheFreshSignUpFlag)
{
    struct Case {
        const char* name;
        bool refuse;
        bool activeAtOnce;
        SignUpOutcome outcome;
        bool fresh;
    };
    for (const Case& c : {Case {"refused", true, false, SignUpOutcome::failed, false},
                          Case {"needs the code", false, false, SignUpOutcome::needsCode, true},
                          Case {"active at once", false, true, SignUpOutcome::signedIn, true}}) {
        SCOPED_TRACE(c.name);
        // Each row gets its own repository and container; a shared one would carry the flag and
        // the recorded calls of one row into the next.
        auto fake = std::make_shared<FakeAuthRepository>();
        fake->failure = c.refuse ? refused(AuthFailure::emailAlreadyUsed) : nullptr;
        // A null user stands for an account that still needs its code, a set one for an account
        // that is signed in straight away.
        fake->signUpUser = c.activeAtOnce ? fake->user : nullptr;
        ProviderContainer scope({authRepositoryProvider.overrideWithValue(fake)});
        // Keeps the controller alive until the reads below; without a listener it may be dropped
        // together with the error the refused row expects.
        auto watching = scope.listen(authControllerProvider, [](const AsyncValue<Void>&) {});

        const SignUpOutcome outcome = await(scope.notifier(authControllerProvider)
                                                .signUp(QStringLiteral(" new@b.c "), QStringLiteral("Arta"),
                                                        QStringLiteral("secret1"), QStringLiteral("044")));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(scope.read(freshSignUpProvider), c.fresh);
        EXPECT_EQ(scope.read(authControllerProvider).hasError(), c.refuse);
        // The welcome mail goes out at sign-up only when the account is active at once. The "needs
        // the code" row is already fresh but has sent no mail yet.
        EXPECT_EQ(fake->calls.contains("sendWelcomeMail"), c.activeAtOnce);
    }
}

TEST_F(AuthControllerTest, FreshSignUpIsAlreadySetWhenTheNewUserIsEmitted)
{
    repository->signUpUser = repository->user;
    // Three results are possible: empty if no user was ever emitted, false if the flag came too
    // late, true if it was set in time. A plain bool would mix up the first two.
    std::optional<bool> freshWhenEmitted;
    auto watch = container.listen(currentUserProvider, [&](const AppUserPtr& user) {
        if (user)
            freshWhenEmitted = container.read(freshSignUpProvider);
    });
    await(controller().signUp(QStringLiteral("a@b.c"), QStringLiteral("A"), QStringLiteral("secret1"), {}));
    drainEvents();
    EXPECT_EQ(freshWhenEmitted, true);
}

TEST_F(AuthControllerTest, FailingWelcomeMailStillSignsTheNewUserIn)
{
    repository->welcomeFailure = std::make_exception_ptr(AppException(QStringLiteral("mail server down")));
    repository->signUpUser = repository->user;
    EXPECT_EQ(await(controller().signUp(QStringLiteral("a@b.c"), QStringLiteral("A"), QStringLiteral("secret1"), {})),
              SignUpOutcome::signedIn);
    EXPECT_FALSE(state().hasError());

    // The second way to a welcome mail is a confirmed code. Its failure is swallowed as well, and
    // the count of 2 proves that the mail was attempted both times.
    EXPECT_TRUE(await(controller().verifySignUpCode(QStringLiteral("123456"), QStringLiteral("a@b.c"))));
    EXPECT_FALSE(state().hasError());
    EXPECT_EQ(repository->calls.count("sendWelcomeMail"), 2);
}

TEST_F(AuthControllerTest, WrongCodeClearsFreshSignUpAndKeepsTheError)
{
    await(controller().signUp(QStringLiteral("a@b.c"), QStringLiteral("A"), QStringLiteral("secret1"), {}));
    ASSERT_TRUE(freshSignUp());
    repository->failure = refused(AuthFailure::invalidCode);
    // The flag was raised by the sign-up, before the code was known to be right, so a refused code
    // has to take it back.
    EXPECT_FALSE(await(controller().verifySignUpCode(QStringLiteral("000000"), QStringLiteral("a@b.c"))));
    EXPECT_FALSE(freshSignUp());
    EXPECT_EQ(failureInState(), AuthFailure::invalidCode);
    EXPECT_FALSE(repository->calls.contains("sendWelcomeMail"));
}

// A fresh sign-up must not outlive its user: whoever signs in next in the same run is not new.
TEST_F(AuthControllerTest, SigningOutEndsTheFreshSignUp)
{
    // No signUp ran in this container, so the flag is raised by the code check alone. It must also
    // survive the arrival of the new user, hence the drain before the assertion.
    EXPECT_TRUE(await(controller().verifySignUpCode(QStringLiteral("123456"), QStringLiteral("a@b.c"))));
    drainEvents();
    ASSERT_TRUE(freshSignUp());
    EXPECT_TRUE(await(controller().signOut()));
    // Lets the signed-out state arrive before the next user signs in; otherwise the two changes
    // could be seen as one.
    drainEvents();
    EXPECT_FALSE(freshSignUp());

    EXPECT_TRUE(await(controller().signIn(QStringLiteral("other@b.c"), QStringLiteral("secret1"))));
    drainEvents();
    EXPECT_FALSE(freshSignUp());
}

TEST_F(AuthControllerTest, ActionOfAClosedPageStillCompletesAndReturnsItsResult)
{
    repository->holdActions = true;
    // The failure is prepared up front, so the action ends with an error at a time when nobody
    // listens any more.
    repository->failure = refused(AuthFailure::network);
    auto running = controller().signIn(QStringLiteral("a@b.c"), QStringLiteral("x"));
    page.close();
    repository->release();
    EXPECT_FALSE(await(std::move(running)));
    drainEvents();
    // Has to be checked before the next listen, which creates a new controller.
    EXPECT_FALSE(container.isAlive(authControllerProvider.def())) << "the controller goes once its page is gone";
    auto reopened = container.listen(authControllerProvider, [](const AsyncValue<Void>&) {});
    EXPECT_FALSE(state().hasError()) << "a new page starts idle";
}

TEST_F(AuthControllerTest, EveryActionReachesTheRepository)
{
    EXPECT_TRUE(await(controller().updateCredentials(QStringLiteral("new@b.c"), std::nullopt)));
    EXPECT_TRUE(await(controller().updateReminders(5, false)));
    EXPECT_TRUE(await(controller().updateFirmName(QStringLiteral("Zyra"))));
    EXPECT_TRUE(await(controller().deleteOwnAccount()));
    // The list compares order as well as content. In "updateReminders 5 0" the days come first and
    // the 0 is the false for the mail switch.
    EXPECT_EQ(repository->calls, (QStringList {"updateCredentials new@b.c", "updateReminders 5 0",
                                               "updateFirmName Zyra", "deleteOwnAccount"}));
}

TEST(AuthErrorMessage, TextsPerFailureAndLanguage)
{
    struct Case {
        std::exception_ptr error;
        const char* sq;
        const char* en;
        const char* sr;
    };
    const auto auth = [](AuthFailure f, std::optional<QString> m = std::nullopt) {
        return std::make_exception_ptr(AuthException(f, std::move(m)));
    };
    // Same language order as the text columns of Case: sq, en, sr.
    const char* general[] = {"Diçka shkoi keq. Provo sërish.", "Something went wrong. Please try again.",
                             "Nešto nije u redu. Pokušaj ponovo."};
    // A known failure has its own text, even if the server sent a message: "Invalid login
    // credentials" is not shown. For unknown, the server's message is shown untranslated in all
    // three languages, and the general text steps in when there is none. Other exception types get
    // the general text too, so "HTTP 500" stays hidden.
    for (const Case& c : {
             Case {auth(AuthFailure::invalidCredentials, QStringLiteral("Invalid login credentials")),
                   "Email ose fjalëkalim i gabuar", "Wrong email or password", "Pogrešan email ili lozinka"},
             Case {auth(AuthFailure::emailNotConfirmed), "Konfirmoni fillimisht emailin. Ju dërguam një kod të ri.",
                   "Confirm your email first. We sent you a new code.", "Prvo potvrdite email. Poslali smo vam novi kod."},
             Case {auth(AuthFailure::expiredCode), "Kodi ka skaduar. Kërko një të ri.",
                   "That code has expired. Request a new one.", "Kod je istekao. Zatraži novi."},
             Case {auth(AuthFailure::unknown, QStringLiteral("Signups not allowed for this instance")),
                   "Signups not allowed for this instance", "Signups not allowed for this instance",
                   "Signups not allowed for this instance"},
             Case {auth(AuthFailure::unknown), general[0], general[1], general[2]},
             Case {std::make_exception_ptr(AppException(QStringLiteral("HTTP 500"))), general[0], general[1], general[2]},
         }) {
        SCOPED_TRACE(c.en);
        EXPECT_EQ(authErrorMessage(AppL10nSq(), c.error), QString::fromUtf8(c.sq));
        EXPECT_EQ(authErrorMessage(AppL10nEn(), c.error), QString::fromUtf8(c.en));
        EXPECT_EQ(authErrorMessage(AppL10nSr(), c.error), QString::fromUtf8(c.sr));
    }
}
