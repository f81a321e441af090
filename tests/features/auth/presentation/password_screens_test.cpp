/*
 * Drives the password reset page and the new password page against a fake auth repository. The
 * tests open a route, fill the fields or press a button by object name, and drain the event loop
 * before they look, because the answer of the repository arrives asynchronously. The fake's list
 * of calls shows what was sent, and the page, the snack bar and the router show what the user gets
 * back.
 */
#include "auth_screens_fixture.h"

#include "core/widgets/snack_bar.h"
#include "features/auth/presentation/forgot_password_screen.h"

#include <QLabel>

using namespace merivane;
using merivane::testing::AuthScreensTest;
using merivane::testing::drainEvents;

using PasswordScreensTest = AuthScreensTest;

TEST_F(PasswordScreensTest, ResetSendsOnceToTheTrimmedAddressThenConfirms)
{
    open(QStringLiteral("/harrova?email=%20a@b.cc%20"));
    // Keeps the request open until release(), so that the second Enter arrives while the first is
    // still being sent.
    auth->holdActions = true;
    auto* screen = page<ForgotPasswordScreen>();
    QTest::keyClick(field("email")->input(), Qt::Key_Return);
    QTest::keyClick(field("email")->input(), Qt::Key_Return);
    drainEvents();
    EXPECT_TRUE(screen->isSending());
    EXPECT_EQ(auth->calls, QStringList {"requestPasswordReset a@b.cc"}) << "Enter while sending sends nothing more";
    auth->release();
    drainEvents();
    EXPECT_TRUE(screen->isSent());
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("authTitle"))->text(), "Check your email");
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("authSubtitle"))->text(),
              "If an account exists with this email, the reset link was just sent to a@b.cc. Open it and set your new password.");
}

TEST_F(PasswordScreensTest, ResetErrorsShowTheirTextAndKeepTheForm)
{
    struct Case {
        const char* name;
        std::exception_ptr error;
        QString message;
    };
    // An empty message marks the case whose text comes from authErrorMessage(); the text of a
    // plain AppException is shown as it is.
    for (const Case& c : {Case {"auth", std::make_exception_ptr(AuthException(AuthFailure::network)), QString()},
                          Case {"other", std::make_exception_ptr(AppException(QStringLiteral("HTTP 500"))), QStringLiteral("HTTP 500")}}) {
        SCOPED_TRACE(c.name);
        open(QStringLiteral("/harrova?email=a@b.cc"));
        auth->failure = c.error;
        click("sendLink");
        drainEvents();
        auto* screen = page<ForgotPasswordScreen>();
        EXPECT_FALSE(screen->isSending());
        EXPECT_FALSE(screen->isSent());
        const QString shown = currentSnackBarText(screen);
        if (c.message.isEmpty())
            EXPECT_EQ(shown, authErrorMessage(*lookupAppL10n("en"), c.error));
        else
            EXPECT_EQ(shown, c.message);
    }
}

TEST_F(PasswordScreensTest, NewPasswordIsCheckedThenSavedAndEndsTheRecovery)
{
    struct Case {
        const char* first;
        const char* second;
        const char* firstError;
        const char* secondError;
    };
    open(QStringLiteral("/fjalekalimi"));
    // The recovery is switched on by hand, without a link. It must be over once the password is
    // saved.
    auth->recovering = true;
    // The first pair differs only in the case of its last letter, so the comparison has to respect
    // case. "seven77" has 7 characters, one below the minimum of 8, and equals its repeat, so only
    // the first field complains.
    for (const Case& c : {Case {"long-enough", "long-enougH", "", "The passwords do not match"},
                          Case {"seven77", "seven77", "At least 8 characters", ""}}) {
        SCOPED_TRACE(c.first);
        field("newPassword")->setText(QString::fromLatin1(c.first));
        field("repeatPassword")->setText(QString::fromLatin1(c.second));
        click("savePassword");
        drainEvents();
        EXPECT_TRUE(auth->calls.isEmpty());
        EXPECT_EQ(field("repeatPassword")->errorText(), QString::fromLatin1(c.secondError));
        EXPECT_EQ(field("newPassword")->errorText().isEmpty(), QByteArray(c.firstError).isEmpty());
    }
    // Still the page that refused both pairs: errors from earlier tries must not block a valid
    // save.
    field("newPassword")->setText(QStringLiteral("long-enough"));
    field("repeatPassword")->setText(QStringLiteral("long-enough"));
    click("savePassword");
    drainEvents();
    EXPECT_EQ(auth->calls, QStringList {"updatePassword"});
    EXPECT_FALSE(auth->recovering);
    EXPECT_EQ(location(), "/");
    EXPECT_EQ(currentSnackBarText(window.get()), "Password changed");
}
