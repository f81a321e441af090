/*
 * Checks what the sign-in page sends to the auth repository and where each answer leads: a message
 * on the page, the reset page, or the code step of sign-up. The failure set on the fake decides
 * how the next call ends, and the recorded calls show the exact text that was passed on. Since
 * field() and page() look at the page on show, the same calls inspect the sign-in page before a
 * click and the target page after it.
 */
#include "auth_screens_fixture.h"

#include "core/widgets/snack_bar.h"
#include "features/auth/presentation/sign_up_screen.h"

#include <QPushButton>
#include "core/widgets/raised_button_3d.h"

using namespace merivane;
using merivane::testing::AuthScreensTest;
using merivane::testing::drainEvents;

namespace {
// Wraps the failure in an exception_ptr, the form in which the fake takes the error it has to
// raise.
std::exception_ptr refused(AuthFailure failure) { return std::make_exception_ptr(AuthException(failure)); }
} // namespace

using SignInScreenTest = AuthScreensTest;

TEST_F(SignInScreenTest, PasswordResetLinkTakesTheTrimmedEmailAlong)
{
    struct Case {
        const char* typed;
        std::optional<QString> query;
    };
    for (const Case& c : {Case {"  a@b.cc  ", QStringLiteral("a@b.cc")}, Case {"", std::nullopt}, Case {"   ", std::nullopt}}) {
        SCOPED_TRACE(c.typed);
        open(QStringLiteral("/sign-in"));
        type("email", QString::fromLatin1(c.typed));
        click("forgotPassword");
        drainEvents();
        EXPECT_EQ(router->state().name, "forgotPassword");
        EXPECT_EQ(router->state().queryParameter(QStringLiteral("email")), c.query);
        EXPECT_EQ(field("email")->text(), c.query.value_or(QString())) << "the reset page starts with the address";
    }
}

TEST_F(SignInScreenTest, WrongPasswordShowsOneMessageInTheUsersLanguage)
{
    for (const auto& [language, message] : {std::pair {"en", "Wrong email or password"}, std::pair {"sq", "Email ose fjalëkalim i gabuar"}}) {
        SCOPED_TRACE(language);
        open(QStringLiteral("/sign-in"), QString::fromLatin1(language));
        auth->failure = refused(AuthFailure::invalidCredentials);
        type("email", QStringLiteral("arta@example.com"));
        type("password", QStringLiteral("wrong-password"));
        click("signIn");
        drainEvents();
        click("signIn");
        drainEvents();
        EXPECT_EQ(auth->calls.count(QStringLiteral("signIn arta@example.com")), 2);
        EXPECT_EQ(currentSnackBarText(page()), QString::fromUtf8(message));
        EXPECT_EQ(window->findChildren<QWidget*>(QStringLiteral("snackBar")).size(), 1) << "the second message replaces the first";
        // Both rounds expect a count of 2, so the calls of the first language must not carry over
        // into the second.
        auth->calls.clear();
    }
}

TEST_F(SignInScreenTest, InvalidFieldsSendNothing)
{
    open(QStringLiteral("/sign-in"));
    type("email", QStringLiteral("not-an-email"));
    type("password", QStringLiteral("short"));
    click("signIn");
    drainEvents();
    // The address has no @ and the password has only five characters. Both fields report their
    // error on the same press, and neither value reaches the repository.
    EXPECT_TRUE(auth->calls.isEmpty());
    EXPECT_FALSE(field("email")->errorText().isEmpty());
    EXPECT_FALSE(field("password")->errorText().isEmpty());
}

TEST_F(SignInScreenTest, UnconfirmedAccountGetsANewCodeAndOpensTheCodeStep)
{
    open(QStringLiteral("/sign-in"));
    auth->failure = refused(AuthFailure::emailNotConfirmed);
    type("email", QStringLiteral(" arta@example.com "));
    type("password", QStringLiteral("long-enough"));
    click("signIn");
    // The sign-in has to fail and the resend after it has to succeed, so the failure is cleared
    // after the click has started the sign-in and before the events run.
    auth->failure = nullptr;
    drainEvents();
    // The sign-in gets the address as typed, which explains the two spaces after "signIn"; the
    // resend and the route get it trimmed.
    EXPECT_EQ(auth->calls, QStringList({"signIn  arta@example.com ", "resendSignUpCode arta@example.com"}));
    EXPECT_EQ(router->state().name, "signUp");
    EXPECT_EQ(router->state().queryParameter(QStringLiteral("verify")), QStringLiteral("arta@example.com"));
    auto* signUp = page<SignUpScreen>();
    ASSERT_NE(signUp, nullptr);
    EXPECT_EQ(signUp->pendingEmail(), QStringLiteral("arta@example.com"));
    EXPECT_EQ(signUp->countdown(), SignUpScreen::resendWaitSeconds) << "the code step opens with the resend waiting";
    EXPECT_TRUE(currentSnackBarText(signUp).isEmpty()) << "no message: the page explains itself";
}

// The demo account and code exist only in the demo build.
#ifdef MERIVANE_BACKEND_LOCAL
TEST_F(SignInScreenTest, DemoAccountButtonOnlyInTheDemoBuild)
{
    // With this backend the button exists but is hidden, so findChild() still returns it and only
    // isVisible() tells the two cases apart.
    open(QStringLiteral("/sign-in"), QStringLiteral("en"), Backend::supabase);
    EXPECT_FALSE(page()->findChild<QPushButton*>(QStringLiteral("fillDemo"))->isVisible());

    open(QStringLiteral("/sign-in"), QStringLiteral("en"), Backend::local);
    ASSERT_TRUE(page()->findChild<QPushButton*>(QStringLiteral("fillDemo"))->isVisible());
    click("fillDemo");
    EXPECT_EQ(field("email")->text(), demoAuthSettings().email);
    EXPECT_EQ(field("password")->text(), demoAuthSettings().password);
    click("signIn");
    drainEvents();
    EXPECT_EQ(auth->calls, QStringList {"signIn " + demoAuthSettings().email});
}
#endif
