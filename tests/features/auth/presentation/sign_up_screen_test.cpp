/*
 * Takes the sign-up page through its two steps, the details and the mailed code, with a fake auth
 * repository behind it. A location with a "verify" address opens the code step directly; without
 * one the page starts at the details. The countdown is moved by firing the page's timer by hand,
 * so no test waits for real seconds. After each press the events are drained before the fields,
 * the router or the recorded calls are compared.
 */
#include "auth_screens_fixture.h"

#include "core/widgets/snack_bar.h"
#include "features/auth/presentation/sign_up_screen.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace merivane;
using merivane::testing::AuthScreensTest;
using merivane::testing::drainEvents;

namespace {
// Packs the failure as the exception_ptr that the fake repository raises.
std::exception_ptr refusal(AuthFailure failure) { return std::make_exception_ptr(AuthException(failure)); }
} // namespace

// Adds shortcuts for the sign-up page to the shared fixture. They look the page up on each call
// instead of keeping a pointer, so they stay valid after another open(). Use them only while the
// sign-up page is on show: the cast in page() gives null for a page of another type.
class SignUpScreenTest : public AuthScreensTest {
protected:
    SignUpScreen* screen() const { return page<SignUpScreen>(); }
    QPushButton* resend() const { return screen()->findChild<QPushButton*>(QStringLiteral("resend")); }
    // One second of the countdown, without waiting for it.
    void tick() { QMetaObject::invokeMethod(screen()->findChild<QTimer*>(), "timeout"); }
    // Fills the details step with values the page accepts. The address has a blank on each side,
    // which shows in the tests where it is trimmed and where it is passed on as typed.
    void fillDetails()
    {
        type("name", QStringLiteral("Arta Krasniqi"));
        type("email", QStringLiteral(" arta@example.com "));
        type("phone", QStringLiteral("+383 44 123 456"));
        type("password", QStringLiteral("long-enough"));
    }
};

TEST_F(SignUpScreenTest, CodeFieldKeepsAtMostSixDigits)
{
    open(QStringLiteral("/sign-up?verify=arta@example.com"));
    type("code", QStringLiteral("1a2b"));
    EXPECT_EQ(field("code")->text(), "12") << "letters are dropped";
    field("code")->input()->clear();
    // insert() puts in the whole text at once, while type() sends one key after another. The
    // filter must run before the cut: the first six characters, "12 34 ", hold only four digits,
    // whereas the digits alone give 1234567 and then 123456.
    field("code")->input()->insert(QStringLiteral("12 34 56 7")); // a paste
    EXPECT_EQ(field("code")->text(), "123456");
}

TEST_F(SignUpScreenTest, ShortCodeIsRefusedOnThePageUntilTheNextDigit)
{
    open(QStringLiteral("/sign-up?verify=arta@example.com"));
    type("code", QStringLiteral("12345"));
    click("verify");
    drainEvents();
    EXPECT_EQ(field("code")->errorText(), "That code is not right");
    EXPECT_TRUE(auth->calls.isEmpty());
    // Added to the five digits already in the field, which makes 123456.
    type("code", QStringLiteral("6"));
    EXPECT_TRUE(field("code")->errorText().isEmpty());
    click("verify");
    drainEvents();
    // value(0) gives an empty string when nothing was called, so a missing call fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(auth->calls.value(0), "verifySignUpCode 123456 arta@example.com");
}

TEST_F(SignUpScreenTest, BackendRefusalOfTheCodeShowsUnderTheField)
{
    open(QStringLiteral("/sign-up?verify=arta@example.com"));
    auth->failure = refusal(AuthFailure::invalidCode);
    // Six digits pass the page's own check, so this refusal can only come from the repository.
    type("code", QStringLiteral("000000"));
    QTest::keyClick(field("code")->input(), Qt::Key_Return);
    drainEvents();
    EXPECT_EQ(field("code")->errorText(), "That code is not right");
    EXPECT_TRUE(currentSnackBarText(screen()).isEmpty());
}

TEST_F(SignUpScreenTest, ResendWaitsThirtySecondsAndCountsDown)
{
    open(QStringLiteral("/sign-up?verify=%20%20arta@example.com%20"));
    EXPECT_EQ(screen()->pendingEmail(), QStringLiteral("arta@example.com"));
    // The full stop has to follow the address directly; a blank left at the end of the address
    // would show up here.
    EXPECT_TRUE(screen()->findChild<QLabel*>(QStringLiteral("authSubtitle"))->text().endsWith(" arta@example.com."));
    EXPECT_EQ(resend()->text(), "Send a new code in 30s");
    EXPECT_FALSE(resend()->isEnabled());
    // The wait starts at 30, so 29 ticks leave 1 and the button stays disabled. The next tick
    // reaches 0 and enables it.
    for (int i = 0; i < 29; ++i)
        tick();
    EXPECT_EQ(resend()->text(), "Send a new code in 1s");
    EXPECT_FALSE(resend()->isEnabled());
    tick();
    EXPECT_EQ(resend()->text(), "Send a new code");
    EXPECT_TRUE(resend()->isEnabled());

    click("resend");
    drainEvents();
    EXPECT_EQ(auth->calls, QStringList {"resendSignUpCode arta@example.com"});
    EXPECT_EQ(currentSnackBarText(screen()), "A new code is on its way");
    EXPECT_EQ(resend()->text(), "Send a new code in 30s");
}

TEST_F(SignUpScreenTest, FailedResendKeepsTheCountdownAndShowsTheError)
{
    open(QStringLiteral("/sign-up?verify=arta@example.com"));
    // Runs the countdown down to 0, as the button takes no click before that.
    for (int i = 0; i < 30; ++i)
        tick();
    auth->failure = refusal(AuthFailure::network);
    click("resend");
    drainEvents();
    // A failed resend starts no new wait, so the user can try again at once.
    EXPECT_EQ(screen()->countdown(), 0);
    EXPECT_FALSE(field("code")->errorText().isEmpty());
}

TEST_F(SignUpScreenTest, DetailsLeadToTheCodeStepAndBackWithWhatWasTyped)
{
    open(QStringLiteral("/sign-up"));
    // pendingEmail() is empty on the details step and holds the trimmed address on the code step,
    // so it tells which of the two is on show.
    EXPECT_FALSE(screen()->pendingEmail());
    fillDetails();
    click("createAccount");
    drainEvents();
    // The address is passed on with its blanks, hence two spaces on either side of it in the
    // recorded call.
    EXPECT_EQ(auth->calls, QStringList {"signUp  arta@example.com  Arta Krasniqi +383 44 123 456"});
    EXPECT_EQ(screen()->pendingEmail(), QStringLiteral("arta@example.com"));
    EXPECT_EQ(screen()->countdown(), 30);
    // Moves the countdown to 29 and leaves two digits in the code field, so the way back has
    // something to clear and the next submit something to reset.
    tick();
    type("code", QStringLiteral("12"));

    click("otherEmail");
    EXPECT_FALSE(screen()->pendingEmail());
    EXPECT_EQ(field("name")->text(), "Arta Krasniqi");
    EXPECT_EQ(field("phone")->text(), "+383 44 123 456");
    EXPECT_EQ(field("password")->text(), "long-enough");
    EXPECT_TRUE(field("code")->text().isEmpty());

    click("createAccount");
    drainEvents();
    EXPECT_EQ(screen()->countdown(), 30) << "a new submit starts a new countdown";
}

// A page of two steps owns both from the start: the step it never shows stays hidden and is
// destroyed with the page instead of outliving it.
TEST_F(SignUpScreenTest, BothStepsOfATwoStepPageBelongToItAndGoWithIt)
{
    const struct {
        const char* location;
        const char* shown;
        const char* notShown;
    } cases[] {
        {"/sign-up", "name", "code"},
        {"/sign-up?verify=arta@example.com", "code", "name"},
        {"/harrova", "sendLink", "sentBackToSignIn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        open(QString::fromLatin1(c.location));
        QWidget* const current = page();
        // A QPointer turns null when its widget is destroyed, so it can be checked after the
        // window is gone; the plain pointer to the page cannot. findChild() sees only descendants
        // of the page, so finding both widgets already proves that the page owns both steps.
        QPointer<QWidget> shown = current->findChild<QWidget*>(QLatin1String(c.shown));
        QPointer<QWidget> notShown = current->findChild<QWidget*>(QLatin1String(c.notShown));
        ASSERT_TRUE(shown && notShown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(notShown->isVisible());
        // Takes its child widgets with it. A step without a parent would survive this.
        window.reset();
        drainEvents();
        EXPECT_FALSE(shown) << "the step on show goes with the page";
        EXPECT_FALSE(notShown) << "the step never shown goes with the page";
    }
}

TEST_F(SignUpScreenTest, EmailWithAnAccountGoesToSignInPrefilled)
{
    open(QStringLiteral("/sign-up"), QStringLiteral("sr"));
    auth->failure = refusal(AuthFailure::emailAlreadyUsed);
    fillDetails();
    click("createAccount");
    drainEvents();
    EXPECT_EQ(router->state().name, "signIn");
    // field() searches the page on show, which is the sign-in page by now.
    EXPECT_EQ(field("email")->text(), "arta@example.com");
    EXPECT_EQ(currentSnackBarText(page()), QString::fromUtf8("Ovaj email već ima nalog. Prijavi se svojom lozinkom."));
}

// The demo account and code exist only in the demo build.
#ifdef MERIVANE_BACKEND_LOCAL
TEST_F(SignUpScreenTest, DemoCodeLineOnlyInTheDemoBuild)
{
    // The line exists with either backend and is only hidden here, so the check is on its
    // visibility.
    open(QStringLiteral("/sign-up?verify=a@b.cc"), QStringLiteral("en"), Backend::supabase);
    EXPECT_FALSE(screen()->findChild<QLabel*>(QStringLiteral("demoCode"))->isVisible());
    open(QStringLiteral("/sign-up?verify=a@b.cc"), QStringLiteral("en"), Backend::local);
    EXPECT_EQ(screen()->findChild<QLabel*>(QStringLiteral("demoCode"))->text(), "Demo: the code is " + demoAuthSettings().signUpCode);
}
#endif
