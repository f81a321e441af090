/*
 * Checks the invitation screen from the read of its token to the opened company. An Invitation
 * builds fakes, router and page window, lets the test change the fakes, then shows the screen and
 * waits until it has left its loading state. The sign-in fake and the invitation fake write into
 * one list of calls, so a test can compare the order of steps across both. Tests press the button
 * or a key, run events until the router or the screen has changed, and then read that list.
 */
#include "features/staff/presentation/invitation_screen.h"

#include "core/preferences/preferences_providers.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/access/data/accountant_invites_repository.h"
#include "features/ledger/page_fixture.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/fake_auth_repository.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QDateTime now(QDate(2025, 7, 10), QTime(9, 30));

// The invitation's side of the backend: its answers chosen by the test, every call written into
// the same list as the sign-in's, so the order shows.
class ScriptedInvites : public LocalAccountantInvitesRepository {
public:
    // The list is borrowed: it belongs to the sign-in fake and must outlive this object.
    explicit ScriptedInvites(QStringList* calls)
        : calls_(calls)
    {
    }
    // The call is written down before a failure is raised, so a read that failed counts as well.
    // The failure text is looked at on each call, which lets a test clear it and have the next
    // read succeed.
    QCoro::Task<std::optional<InviteInfo>> info(QString token) override
    {
        *calls_ << QStringLiteral("info ") + token;
        if (!infoFailure.isEmpty())
            fail(infoFailure);
        const std::optional<InviteInfo> copy = answer; // GCC 12 would move the member out of `co_return answer;`
        co_return copy;
    }
    // The password is left out of the record; only name and token can be checked.
    QCoro::Task<> register_(QString name, QString, QString token) override
    {
        *calls_ << QStringLiteral("register %1 %2").arg(name, token);
        // Without a co_return the body would be no coroutine and would have to return a task
        // itself.
        co_return;
    }
    QCoro::Task<QString> accept(QString token) override
    {
        *calls_ << QStringLiteral("accept ") + token;
        // This id is what the tests look for in the location afterwards, as /klientet/co-9.
        co_return QStringLiteral("co-9");
    }
    // By default the invitation is pending and meant for the same address as the user the fixture
    // prepares.
    std::optional<InviteInfo> answer = InviteInfo {QStringLiteral("Drini SH.P.K."), QStringLiteral("libra@zyra.co"), QStringLiteral("pending"),
                                                   QStringLiteral("Zyra Berisha"), false};
    QString infoFailure;

private:
    QStringList* calls_;
};

// The order of the members matters. The invitation fake takes the address of the list inside auth,
// so auth has to be made first, and the page comes after the fakes, the router and the
// preferences, so it is destroyed before them.
struct Invitation {
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    std::shared_ptr<ScriptedInvites> invites = std::make_shared<ScriptedInvites>(&auth->calls);
    std::shared_ptr<GoRouter> router;
    TemporaryPreferences prefs;
    std::unique_ptr<PageWindow> page;
    InvitationScreen* screen = nullptr;

    // prepare runs after the defaults are set and before the page exists, so its changes are in
    // place for the screen's first read of the token.
    explicit Invitation(std::function<void(Invitation&)> prepare = {})
    {
        // The routes only give the router locations to stand on. The screen under test is put into
        // the window directly, and the tests read location() to see where it went.
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/ftesa/tok-1");
        config.routes.push_back(RouteNode::page("/ftesa/:token", "invitation", [](const RouterState&) { return new QLabel; }));
        config.routes.push_back(RouteNode::page("/klientet/:companyId", "clientPage", [](const RouterState&) { return new QLabel; }));
        router = std::make_shared<GoRouter>(config);
        // Setting user signs nobody in: with this alone the screen shows the signed-out form. A
        // test that needs a running session adds a user to auth->users in prepare.
        auth->user = std::make_shared<const AppUser>(AppUser {QStringLiteral("u7"), QStringLiteral("Libra"), QStringLiteral("libra@zyra.co")});
        if (prepare)
            prepare(*this);
        page = std::make_unique<PageWindow>(
            std::nullopt, now, 900,
            std::vector<Override> {sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                   authRepositoryProvider.overrideWithValue(std::shared_ptr<AuthRepository>(auth)),
                                   accountantInvitesRepositoryProvider.overrideWithValue(std::shared_ptr<AccountantInvitesRepository>(invites)),
                                   goRouterProvider.overrideWithValue(router)});
        screen = page->show(new InvitationScreen(QStringLiteral("tok-1")));
        // The ASSERT macros cannot be used in a constructor, so the result of the wait is dropped
        // here and a screen stuck in loading shows up in the tests' own checks of shown().
        runEventsUntil([this] { return screen->shown() != InvitationScreen::Shown::loading; });
    }
    // Gives null when the screen has no such child, which the tests use to prove that a button is
    // absent.
    template <class T>
    T* find(const char* name) const
    {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    void accept() { QTest::mouseClick(find<RaisedButton3D>("acceptInvitation"), Qt::LeftButton); }
};

InviteInfo info(const char* company, const char* status = "pending")
{
    return InviteInfo {QString::fromUtf8(company), QStringLiteral("libra@zyra.co"), QString::fromLatin1(status), QStringLiteral("Zyra Berisha"), false};
}

} // namespace

TEST(InvitationScreen, TheSentenceEndsWithOneDot)
{
    // A company name that ends with a dot closes the sentence itself, while "Drini" gets a dot
    // added.
    const auto en = lookupAppL10n(QStringLiteral("en"));
    EXPECT_EQ(invitationSentence(*en, info("Drini SH.P.K.")),
              "Zyra Berisha has invited you (libra@zyra.co) to work as the accountant of Drini SH.P.K.");
    EXPECT_EQ(invitationSentence(*en, info("Drini")), "Zyra Berisha has invited you (libra@zyra.co) to work as the accountant of Drini.");
}

TEST(InvitationScreen, OnlyAnUnknownOrRevokedTokenIsInvalidAndAFailedReadCanBeRepeated)
{
    // No answer at all and an answer with the status "revoked" must look the same to the user. The
    // first element names std::pair, which gives the second brace list its type.
    for (const auto& [name, answer] : {std::pair {"unknown", std::optional<InviteInfo>()}, {"revoked", std::optional<InviteInfo>(info("Drini", "revoked"))}}) {
        SCOPED_TRACE(name);
        Invitation i([&answer](Invitation& i) { i.invites->answer = answer; });
        EXPECT_EQ(i.screen->shown(), InvitationScreen::Shown::invalid);
        EXPECT_EQ(i.find<QLabel>("invitationInvalid")->text(), "This invitation is no longer valid.");
        EXPECT_EQ(i.find<RaisedButton3D>("acceptInvitation"), nullptr);
    }
    // A read that fails says nothing about the token, so the state is failed and not invalid, and
    // the screen shows the message with a way to repeat.
    Invitation i([](Invitation& i) { i.invites->infoFailure = QStringLiteral("The service could not be reached."); });
    ASSERT_EQ(i.screen->shown(), InvitationScreen::Shown::failed);
    EXPECT_EQ(i.find<QLabel>("invitationFailure")->text(), "The service could not be reached.");
    i.invites->infoFailure.clear();
    QTest::mouseClick(i.find<QPushButton>("refresh"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return i.screen->shown() == InvitationScreen::Shown::signedOut; }));
    // One read when the screen opened and one after the refresh; the failed one was recorded too.
    EXPECT_EQ(i.auth->calls.count(QStringLiteral("info tok-1")), 2);
}

TEST(InvitationScreen, WithoutAnAccountItRegistersSignsInAcceptsAndOpensTheCompany)
{
    Invitation i;
    ASSERT_EQ(i.screen->shown(), InvitationScreen::Shown::signedOut);
    // Both fields are still empty, so the press must stop at the form's own checks.
    i.accept();
    EXPECT_EQ(i.screen->nameField()->errorText(), "Required");
    i.screen->nameField()->setText("  Libra Gashi ");
    i.screen->passwordField()->setText("short");
    i.accept();
    EXPECT_FALSE(i.screen->passwordField()->errorText().isEmpty()) << "a new password has at least 8 characters";
    // Two presses were refused by the form, and neither reached the backend: the list still holds
    // just the first read.
    EXPECT_EQ(i.auth->calls, QStringList {"info tok-1"});

    i.screen->passwordField()->setText("long enough");
    // Return in the password field submits the form like the button does.
    QTest::keyClick(i.screen->passwordField()->input(), Qt::Key_Return);
    ASSERT_TRUE(runEventsUntil([&] { return i.router->location() == "/klientet/co-9"; }));
    // The account has to exist before the sign-in, and the sign-in comes before the acceptance.
    // The name arrives without the spaces typed around it, and the address is the invitation's,
    // since the test types none.
    EXPECT_EQ(i.auth->calls, (QStringList {"info tok-1", "register Libra Gashi tok-1", "signIn libra@zyra.co", "accept tok-1"}));
    EXPECT_EQ(currentSnackBarText(i.screen), "Invitation accepted. Drini SH.P.K. is among your companies.");
}

// After a registration that worked, a refused sign-in must not lead to a second registration,
// which the backend refuses for the existing account: the retry only signs in and accepts.
TEST(InvitationScreen, ARetryAfterARegistrationOnlySignsIn)
{
    Invitation i;
    // Set once the screen is loaded, this makes the sign-in fail. The registration still works,
    // because the invitation fake never looks at it.
    i.auth->failure = std::make_exception_ptr(AppException(QStringLiteral("Exception: Invalid login credentials")));
    i.screen->nameField()->setText("Libra Gashi");
    i.screen->passwordField()->setText("long enough");
    i.accept();
    // The label may not exist yet, so it is tested for null before its text is read.
    ASSERT_TRUE(runEventsUntil([&] { return !i.screen->isBusy() && i.screen->errorLabel() && !i.screen->errorLabel()->text().isEmpty(); }));
    drainEvents(); // the form is made again without the name field
    EXPECT_EQ(i.screen->errorLabel()->text(), "Wrong email or password");
    EXPECT_EQ(i.screen->nameField(), nullptr) << "the account exists now";
    EXPECT_EQ(i.screen->passwordField()->text(), "long enough") << "what was typed stays";

    i.auth->failure = nullptr;
    i.accept();
    ASSERT_TRUE(runEventsUntil([&] { return i.router->location() == "/klientet/co-9"; }));
    // Both counts span the two attempts: the first registered and stopped at the sign-in, the
    // second went on to the single acceptance.
    EXPECT_EQ(i.auth->calls.count(QStringLiteral("register Libra Gashi tok-1")), 1);
    EXPECT_EQ(i.auth->calls.count(QStringLiteral("accept tok-1")), 1);
}

TEST(InvitationScreen, SignedInAsTheInvitedAddressItAcceptsWithoutFieldsAndAnotherUserMustSignOut)
{
    Invitation same([](Invitation& i) {
        i.auth->users.add(std::make_shared<const AppUser>(AppUser {QStringLiteral("u7"), QStringLiteral("Libra"), QStringLiteral("Libra@Zyra.co")}));
    });
    ASSERT_EQ(same.screen->shown(), InvitationScreen::Shown::signedIn);
    EXPECT_EQ(same.screen->passwordField(), nullptr);
    same.accept();
    ASSERT_TRUE(runEventsUntil([&] { return same.router->location() == "/klientet/co-9"; }));
    // With a session in place there is neither a registration nor a sign-in.
    EXPECT_EQ(same.auth->calls, (QStringList {"info tok-1", "accept tok-1"}));

    Invitation other([](Invitation& i) {
        i.auth->users.add(std::make_shared<const AppUser>(AppUser {QStringLiteral("u8"), QStringLiteral("Ana"), QStringLiteral("ana@zyra.co")}));
    });
    ASSERT_EQ(other.screen->shown(), InvitationScreen::Shown::wrongUser);
    EXPECT_EQ(other.find<RaisedButton3D>("acceptInvitation"), nullptr);
    EXPECT_EQ(other.find<QLabel>("wrongUser")->text(),
              "You are signed in as ana@zyra.co, but the invitation is for libra@zyra.co. Sign out and use that account.");
    // Signing out leads back to the form with a password field, without opening the screen again.
    QTest::mouseClick(other.find<QPushButton>("signOut"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return other.screen->shown() == InvitationScreen::Shown::signedOut; }));
    EXPECT_NE(other.screen->passwordField(), nullptr);
}
