/*
 * Checks how staff review company applications, and who may see the staff console. A Console shows
 * the applications tab over two in-memory repositories that record what they are asked and can be
 * told to refuse. Its review() presses a card's button, answers the question and waits for the
 * list to be read again, after which the tests compare the recorded calls with the messages shown
 * and queued. The last test shows the whole console instead, once for staff and once for another
 * user.
 */
#include "features/staff/presentation/applications_admin_tab.h"
#include "features/staff/presentation/staff_console_screen.h"

#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "features/access/data/accountant_invites_repository.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/ledger/page_fixture.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QDateTime consoleNow(QDate(2025, 7, 10), QTime(9, 30));

// Applications in memory; the review answers the company id the test chooses, or fails.
class ReviewedApplications : public LocalCompanyApplicationsRepository {
public:
    // The base class asks for a clock, so it gets one that stands still at consoleNow.
    ReviewedApplications()
        : LocalCompanyApplicationsRepository([] { return consoleNow; })
    {
    }
    QCoro::Task<QList<CompanyApplication>> all() override
    {
        // The count lets Console::review tell a fresh read of the list from the one made when the
        // tab opened.
        ++reads;
        const QList<CompanyApplication> copy = listed; // GCC 12 would move the member out of `co_return listed;`
        co_return copy;
    }
    QCoro::Task<std::optional<QString>> review(QString id, bool approve, QString note) override
    {
        // Recorded before the refusal is raised, so a refused review appears in the list too.
        reviews.append({id, approve, note});
        if (!refusal.isEmpty())
            fail(refusal);
        // A rejection never yields a company id, whatever companyId holds; an approval yields none
        // only when the test empties it.
        co_return approve ? companyId : std::nullopt;
    }
    // The comparison is needed to check a whole QList of reviews with one EXPECT_EQ.
    struct Review {
        QString id;
        bool approve;
        QString note;
        bool operator==(const Review&) const = default;
    };
    // A review does not change this list, so the same application is still there when the tab
    // reads it again.
    QList<CompanyApplication> listed;
    QList<Review> reviews;
    std::optional<QString> companyId = QStringLiteral("new-co");
    QString refusal;
    int reads = 0;
};

class RecordedInvites : public LocalAccountantInvitesRepository {
public:
    QCoro::Task<> invite(QString companyId, QString email) override
    {
        // The attempt is stored before it can fail, so a failed invitation still counts as one
        // sent.
        sent.append({companyId, email});
        if (!refusal.isEmpty())
            fail(refusal);
        co_return;
    }
    QList<std::pair<QString, QString>> sent;
    QString refusal;
};

// A complete application for one company with one unit. With the default empty text the
// accountant_email key is left out altogether, which is the case where staff are asked for an
// accountant.
CompanyApplication application(const char* accountant = "")
{
    CompanyApplication a;
    a.id = QStringLiteral("a1");
    a.applicantEmail = QStringLiteral("zyra@berisha.co");
    a.company = Row {{"name", "Bora Caffe"}, {"legal_form", "SH.P.K."}, {"nui", "811223344"}, {"city", "Prizren"}, {"is_vat_registered", true},
                     {"units", {{{"name", "Bora Caffe"}, {"activities", {"catering"}}}}}};
    if (*accountant)
        a.company["accountant_email"] = accountant;
    a.createdAt = QDateTime(QDate(2025, 7, 1), QTime(10, 0));
    return a;
}

// Closed dialogs can remain among the top-level widgets until they are deleted, so only a visible
// one counts. Null means that no such dialog is open.
QDialog* dialogNamed(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->objectName() == name)
            return dialog;
    return nullptr;
}

// The fakes are shared with the page through the overrides, so a test can change their answers
// after the tab has loaded and read their records at the end.
struct Console {
    std::shared_ptr<ReviewedApplications> applications = std::make_shared<ReviewedApplications>();
    std::shared_ptr<RecordedInvites> invites = std::make_shared<RecordedInvites>();
    std::unique_ptr<PageWindow> page;
    ApplicationsAdminTab* tab = nullptr;

    explicit Console(QList<CompanyApplication> listed)
    {
        // The list must be filled before the page is shown, because the tab reads it on opening.
        applications->listed = std::move(listed);
        page = std::make_unique<PageWindow>(
            std::nullopt, consoleNow, 1100,
            std::vector<Override> {companyApplicationsRepositoryProvider.overrideWithValue(std::shared_ptr<CompanyApplicationsRepository>(applications)),
                                   accountantInvitesRepositoryProvider.overrideWithValue(std::shared_ptr<AccountantInvitesRepository>(invites))});
        tab = page->show(new ApplicationsAdminTab);
        runEventsUntil([this] { return tab->hasLoaded(); });
    }
    // Presses the button, answers the review question with the note and waits for the list again.
    void review(const char* button, const QString& note, bool confirm = true)
    {
        // Taken before the click, so the wait below cannot be satisfied by the first load: if
        // reads stands at 1 here, it ends only at 2 or more. This holds for a refused review as
        // well, where the list is also expected to be read again.
        const int reads = applications->reads;
        QTest::mouseClick(tab->findChild<QPushButton*>(button), Qt::LeftButton);
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(runEventsUntil([] { return dialogNamed("reviewDialog") != nullptr; }));
        QDialog* dialog = dialogNamed("reviewDialog");
        dialog->findChild<QPlainTextEdit*>("reviewNote")->setPlainText(note);
        QTest::mouseClick(dialog->findChild<QPushButton*>(confirm ? "confirm" : "cancel"), Qt::LeftButton);
        // After a cancel no new read is expected, so there is no count to wait for and the pending
        // events are simply run.
        if (confirm)
            ASSERT_TRUE(runEventsUntil([&] { return applications->reads > reads && tab->hasLoaded() && !tab->isBusy(); }));
        else
            drainEvents();
    }
};

} // namespace

TEST(ApplicationsAdminTab, ACardShowsTheApplicationsFacts)
{
    Console c({application("libra@zyra.co")});
    ASSERT_EQ(c.tab->applications().size(), 1);
    EXPECT_EQ(c.tab->findChild<QLabel*>("applicationTitle")->text(), "Bora Caffe · SH.P.K.");
    EXPECT_EQ(c.tab->findChild<QLabel*>("applicationFacts")->text(), "zyra@berisha.co · NUI 811223344 · Prizren · Registered for VAT · 01.07.2025");
    // These lines are looked for by their text among all labels of the tab, so their place on the
    // card is not checked.
    QStringList texts;
    for (QLabel* label : c.tab->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Accountant: libra@zyra.co"));
    EXPECT_TRUE(texts.contains("No certificate"));
    // Only the beginning is compared; what follows the unit's name is left open.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("Business units: Bora Caffe · "); }));
}

TEST(ApplicationsAdminTab, ApprovingInvitesTheNamedAccountantWithoutADialog)
{
    Console c({application("libra@zyra.co")});
    // The spaces around the note are there to be removed: the repository must receive "Welcome".
    c.review("approve", "  Welcome  ");
    EXPECT_EQ(c.applications->reviews, (QList<ReviewedApplications::Review> {{"a1", true, "Welcome"}}));
    EXPECT_EQ(c.invites->sent, (QList<std::pair<QString, QString>> {{"new-co", "libra@zyra.co"}}));
    // Approving and inviting each give a message. The first is on show while the second waits in
    // the queue, so they are read by different helpers.
    EXPECT_EQ(currentSnackBarText(c.tab), "Approved: the company was created.");
    EXPECT_EQ(queuedSnackBarTexts(c.tab), QStringList {"The company is open and the invitation went to libra@zyra.co"});
    EXPECT_EQ(dialogNamed("inviteAccountantDialog"), nullptr);
}

TEST(ApplicationsAdminTab, ApprovingWithoutAnAccountantAsksForOne)
{
    // The steps are written out here because Console::review waits until the tab is no longer
    // busy, and in this case a second dialog keeps it busy after the confirmation.
    Console c({application()});
    QTest::mouseClick(c.tab->findChild<QPushButton*>("approve"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return dialogNamed("reviewDialog") != nullptr; }));
    EXPECT_EQ(dialogNamed("reviewDialog")->findChild<QLabel*>("reviewTitle")->text(), "Approve the application for Bora Caffe?");
    QTest::mouseClick(dialogNamed("reviewDialog")->findChild<QPushButton*>("confirm"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return dialogNamed("inviteAccountantDialog") != nullptr; }));
    EXPECT_EQ(dialogNamed("inviteAccountantDialog")->findChild<QLabel*>("inviteTitle")->text(), "Who keeps the books of Bora Caffe?");
    EXPECT_TRUE(c.tab->isBusy()) << "the review runs until the dialog closes";
    QTest::mouseClick(dialogNamed("inviteAccountantDialog")->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return !c.tab->isBusy() && c.tab->hasLoaded(); }));
    // Closing the second dialog only skips the invitation; the approval has already gone through
    // by then.
    EXPECT_TRUE(c.invites->sent.isEmpty());
}

TEST(ApplicationsAdminTab, WhatFollowsAReviewDependsOnItsAnswer)
{
    // message is the text on show after the review, queued the texts waiting behind it, and
    // invitations the number of attempts, failed ones included.
    struct Case {
        const char* name;
        const char* button;
        std::optional<QString> companyId;
        QString reviewRefusal;
        QString inviteRefusal;
        QString message;
        QStringList queued;
        int invitations;
    };
    // An accountant is named in each case, so whether an invitation goes out depends on the answer
    // alone. Without a company id there is nothing to invite to, and a refused review stops before
    // that step. When only the invitation fails, the approval stands: its message comes first and
    // the failure follows in the queue.
    const Case cases[] {
        {"no company id", "approve", std::nullopt, {}, {}, "Approved: the company was created.", {}, 0},
        {"rejected", "reject", QStringLiteral("new-co"), {}, {}, "Rejected.", {}, 0},
        {"a refused review", "approve", QStringLiteral("new-co"), "Only staff may review.", {}, "Only staff may review.", {}, 0},
        {"a failed invitation", "approve", QStringLiteral("new-co"), {}, "The mail could not be sent.", "Approved: the company was created.",
         {"The mail could not be sent."}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new Console for each case keeps records and queued messages from running into the next
        // one. The answers can be set after it has loaded, since they are read only when a review
        // or an invitation is made.
        Console c({application("libra@zyra.co")});
        c.applications->companyId = k.companyId;
        c.applications->refusal = k.reviewRefusal;
        c.invites->refusal = k.inviteRefusal;
        c.review(k.button, QString());
        EXPECT_EQ(currentSnackBarText(c.tab), k.message);
        EXPECT_EQ(queuedSnackBarTexts(c.tab), k.queued);
        EXPECT_EQ(c.invites->sent.size(), k.invitations);
        EXPECT_EQ(dialogNamed("inviteAccountantDialog"), nullptr);
        EXPECT_FALSE(c.tab->isBusy());
        // Looked up after the review because the list has been read again. The application is
        // still listed, so its button must be there and usable once more.
        auto* approve = c.tab->findChild<QPushButton*>("approve");
        ASSERT_NE(approve, nullptr) << c.tab->applications().size() << " loaded " << c.tab->hasLoaded() << " cards " << c.tab->findChildren<QPushButton*>().size();
        EXPECT_TRUE(approve->isEnabled());
    }
}

TEST(ApplicationsAdminTab, CancellingTheQuestionChangesNothing)
{
    Console c({application()});
    // The note is typed and then dropped with the dialog, so no review may be recorded.
    c.review("reject", "no", false);
    EXPECT_TRUE(c.applications->reviews.isEmpty());
    EXPECT_FALSE(c.tab->isBusy());
    EXPECT_TRUE(c.tab->findChild<QPushButton*>("reject")->isEnabled());
}

TEST(StaffConsoleScreen, StaffSeeTheTabsAndOthersGoHome)
{
    // Both rounds start at /admin, so a location of "/" can only come from the screen sending the
    // user away.
    for (const bool staff : {true, false}) {
        SCOPED_TRACE(staff);
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/admin");
        config.routes.push_back(RouteNode::page("/", "home", [](const RouterState&) { return new QLabel; }));
        config.routes.push_back(RouteNode::page("/admin", "staffConsole", [](const RouterState&) { return new QLabel; }));
        auto router = std::make_shared<GoRouter>(config);
        auto applications = std::make_shared<ReviewedApplications>();
        PageWindow page(std::nullopt, consoleNow, 1100,
                        {isStaffProvider.overrideWithValue(staff), goRouterProvider.overrideWithValue(router),
                         companyApplicationsRepositoryProvider.overrideWithValue(std::shared_ptr<CompanyApplicationsRepository>(applications))});
        auto* console = page.show(new StaffConsoleScreen);
        drainEvents();
        EXPECT_EQ(console->showsTabs(), staff);
        EXPECT_EQ(router->location(), staff ? "/admin" : "/");
        if (staff) {
            EXPECT_EQ(console->tabBar()->tabText(0), "Applications");
            EXPECT_EQ(console->tabBar()->tabText(1), "Fiscalisation");
            // Once a strip about 205 px wide with scroll arrows: the bar runs the page's width.
            EXPECT_GE(console->tabBar()->width(), console->width() - 32);
            // The second tab is the last one. Its right edge has to lie within the bar, or the tab
            // would be cut off.
            const QRect last = console->tabBar()->tabRect(1);
            EXPECT_LE(last.right(), console->tabBar()->width()) << "both tabs whole";
        }
    }
}
