// The problem report: what reaches the "contact" function, what the user reads, and the demo.
#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"
#include "core/widgets/controls.h"
#include "core/widgets/snack_bar.h"
#include "features/auth/data/auth_providers.h"
#include "features/ledger/page_fixture.h"
#include "features/tools/presentation/report_problem_screen.h"
#include "support/fake_supabase.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QDateTime reportNow(QDate(2026, 5, 20), QTime(9, 0));

// Only the name varies. The fixed address lets a test with an empty name see what the report puts
// in its place.
AppUserPtr userNamed(const char* name)
{
    auto user = std::make_shared<AppUser>();
    user->id = QStringLiteral("u1");
    user->name = QString::fromUtf8(name);
    user->email = QStringLiteral("arta@zyra.test");
    return user;
}

// The handler captures this page by address, so the object must stay where it was built. The
// service is declared before the window and is therefore destroyed after it, which keeps it alive
// for as long as the screen can still use it.
struct ReportPage {
    FakeSupabase service;
    QList<Row> received;
    int status = 200;
    std::unique_ptr<PageWindow> window;
    ReportProblemScreen* screen = nullptr;

    ReportPage(bool hosted, AppUserPtr user, const char* language = "en")
    {
        // Each call is stored before it is answered, so a refused report can be inspected too. The
        // status is read when the request arrives, which is why a test can change it after the
        // page is built.
        service.setFunction(QStringLiteral("contact"), [this](const RecordedRequest& request) {
            received.append(request.json());
            return FakeReply::json(status, Row::object());
        });
        std::vector<Override> overrides {currentUserProvider.overrideWithValue(user),
                                         appL10nProvider.overrideWithValue(lookupAppL10n(QString::fromLatin1(language)))};
        // Only a hosted page gets the Supabase backend and a client pointed at the fake service.
        // Without them the page runs on the demo backend.
        if (hosted) {
            overrides.push_back(backendProvider.overrideWithValue(Backend::supabase));
            overrides.push_back(supabaseClientProvider.overrideWithValue(std::make_shared<SupabaseClient>(service.settings())));
        }
        window = std::make_unique<PageWindow>(QStringLiteral("c1"), reportNow, 1000, overrides);
        screen = window->show(new ReportProblemScreen);
    }
    void describe(const QString& text)
    {
        auto* field = screen->findChild<QPlainTextEdit*>(QStringLiteral("description"));
        field->setPlainText(text);
    }
    QPushButton* sendButton() const { return screen->findChild<QPushButton*>(QStringLiteral("send")); }
    QString description() const { return screen->findChild<QPlainTextEdit*>(QStringLiteral("description"))->toPlainText(); }
};

} // namespace

TEST(ReportProblem, SendsTheKindInTheInterfacesLanguageAndTheUsersAddress)
{
    // The empty name and the Albanian interface are what this test turns on: the name has to be
    // filled from the address, and the kind has to be written in Albanian.
    ReportPage page(true, userNamed(""), "sq");
    page.screen->findChild<FilterChips*>(QStringLiteral("kinds"))->chipFor(QStringLiteral("3"))->click();
    page.describe(QStringLiteral("  Shtoni eksport në CSV  "));
    QTest::mouseClick(page.sendButton(), Qt::LeftButton);
    // Both halves are needed. The screen is also not sending before the press takes effect, so the
    // arrived request shows that the send really ran.
    ASSERT_TRUE(runEventsUntil([&] { return !page.screen->isSending() && !page.received.isEmpty(); }));
    ASSERT_EQ(page.received.size(), 1);
    // The blanks around the typed text are gone, the address stands in for the missing name, and
    // chip 3 is sent as its Albanian label after the product's name.
    EXPECT_EQ(page.received.first(), (Row {{"name", "arta@zyra.test"}, {"email", "arta@zyra.test"}, {"office", "Merivane · Sugjerim"},
                                           {"message", "Shtoni eksport në CSV"}}));
    EXPECT_EQ(currentSnackBarText(page.screen), QString::fromUtf8("U dërgua. Përgjigjemi brenda një dite pune."));
    EXPECT_EQ(page.description(), QString());
    EXPECT_EQ(page.screen->kind(), 3) << "the chosen kind stays";
}

TEST(ReportProblem, ARefusedAnswerNamesItsStatusAndKeepsTheDescription)
{
    ReportPage page(true, userNamed("Arta Krasniqi"));
    page.status = 403;
    page.describe(QStringLiteral("The ledger freezes"));
    QTest::mouseClick(page.sendButton(), Qt::LeftButton);
    // The snack bar is the sign that the refusal was handled. Waiting on the request alone would
    // end before the answer came back.
    ASSERT_TRUE(runEventsUntil([&] { return !page.screen->isSending() && !currentSnackBarText(page.screen).isEmpty(); }));
    EXPECT_EQ(currentSnackBarText(page.screen), QStringLiteral("Could not send: HTTP 403"));
    EXPECT_EQ(page.description(), QStringLiteral("The ledger freezes"));
    EXPECT_EQ(page.received.first()["name"], "Arta Krasniqi");
    EXPECT_EQ(page.received.first()["office"], "Merivane · Defect / error");
}

TEST(ReportProblem, ASecondPressWhileSendingAndATooShortDescriptionSendNothing)
{
    ReportPage page(true, userNamed("Arta"));
    // Five characters are typed but one is left once the blanks are trimmed, so a length check on
    // the raw text would let this through. The four letters of "Slow" below are enough.
    page.describe(QStringLiteral(" x   "));
    QTest::mouseClick(page.sendButton(), Qt::LeftButton);
    drainEvents();
    EXPECT_TRUE(page.received.isEmpty());
    EXPECT_EQ(currentSnackBarText(page.screen), QString());

    // The late answer holds the request open, so the state in the middle of a send can be looked
    // at.
    page.service.setDelay([](const RecordedRequest&) { return 200; });
    page.describe(QStringLiteral("Slow"));
    QTest::mouseClick(page.sendButton(), Qt::LeftButton);
    EXPECT_TRUE(page.screen->isSending());
    EXPECT_FALSE(page.sendButton()->isEnabled());
    // A disabled button swallows clicks, so the method is called directly. This shows that send()
    // itself refuses to start twice, whatever the state of the button.
    page.screen->send();
    ASSERT_TRUE(runEventsUntil([&] { return !page.screen->isSending(); }, 100000));
    EXPECT_EQ(page.service.count("POST", QStringLiteral("/functions/v1/contact")), 1);
}

TEST(ReportProblem, TheDemoBackendSendsNothingAndAnswersAsAfterASend)
{
    ReportPage page(false, userNamed("Arta"));
    page.describe(QStringLiteral("Wrong total on the VAT page"));
    QTest::mouseClick(page.sendButton(), Qt::LeftButton);
    // Nothing is requested on the demo backend, so the message is the only thing to wait for. It
    // reads as after a real send, and the description is cleared likewise.
    ASSERT_TRUE(runEventsUntil([&] { return !currentSnackBarText(page.screen).isEmpty(); }));
    EXPECT_EQ(currentSnackBarText(page.screen), QStringLiteral("Sent. We answer within a working day."));
    EXPECT_TRUE(page.service.requests().isEmpty());
    EXPECT_EQ(page.description(), QString());
}
