/*
 * Runs the application's router and view with replaced providers and checks what the shell draws
 * around a page as the location, width, user, clock and theme change. Each fixture test calls
 * start(), acts through clicks, keys, the router or a notifier, and in most cases drains the event
 * loop before looking, because the shell rebuilds its chrome later and not within the call.
 * Widgets are found by object name, so those names are part of what is tested. Expected texts are
 * Albanian unless a test passes a language itself.
 */
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/firm/data/firm_lists.h"
#include "features/shell/presentation/app_shell.h"
#include "features/shell/presentation/deadline_bell.h"
#include "features/shell/presentation/shell_body.h"
#include "routing/app_router.h"
#include "routing/router_view.h"
#include "support/fake_auth_repository.h"
#include "support/test_support.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;
using merivane::testing::fixedClockAt;
using merivane::testing::FakeAuthRepository;
using merivane::testing::TemporaryPreferences;

namespace {

// Leaves isVatRegistered at its default, which the bell tests count on: a client made here owes
// VAT returns until a test switches that off.
Company clientCompany(QString id, QString name)
{
    Company c;
    c.id = std::move(id);
    c.firmId = QStringLiteral("firm-1");
    c.name = std::move(name);
    return c;
}

// The teamId equals the firmId of the companies above, so the user belongs to the firm that keeps
// them. A companyId is given for an owner, who is tied to that one company.
AppUserPtr userWith(QString role = QStringLiteral("accountant"), std::optional<QString> companyId = std::nullopt)
{
    AppUser user {QStringLiteral("u1"), QStringLiteral("Arta Krasniqi"), QStringLiteral("arta@example.com")};
    user.teamId = QStringLiteral("firm-1");
    user.role = std::move(role);
    user.companyId = std::move(companyId);
    return std::make_shared<const AppUser>(user);
}

// The application's router and its view under a container of their own: a signed-in user, a fixed
// list of companies and an accounting office, at a chosen location and window width.
class AppShellTest : public ::testing::Test {
protected:
    // Can be called several times in one test. Each call makes a new container, sign-in, router
    // and view, but the preferences stay, which is how a restart is imitated. Widgets found before
    // a call are gone after it and must be looked up again. Changes to `companies` have to be made
    // before the call.
    void start(const QString& location, int width = 1200, AppUserPtr user = userWith(), std::vector<Override> extra = {})
    {
        // The old view goes first, while the container and the router it refers to still exist.
        view.reset();
        std::vector<Override> overrides {
            sharedPreferencesProvider.overrideWithValue(prefs.store()),
            authRepositoryProvider.overrideWithValue(auth),
            initialLocationProvider.overrideWithValue(location),
            isStaffProvider.overrideWithValue(false),
            firmIsOfficeProvider.overrideWithValue(true),
            companiesStreamProvider.overrideWithValue(companies),
        };
        for (Override& o : extra)
            overrides.push_back(std::move(o));
        auth = std::make_shared<FakeAuthRepository>();
        // Index 1 is the place of authRepositoryProvider in the list above, so the two must stay
        // in step. The extra overrides are added at the end and do not shift it.
        overrides[1] = authRepositoryProvider.overrideWithValue(auth);
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        auth->users.add(std::move(user));
        router = container->read(goRouterProvider);
        // Lets the sign-in reach the router before a location is asked for; a user who is not
        // signed in ends up at "/sign-in".
        drainEvents();
        router->go(location);
        view = std::make_unique<RouterView>(*router);
        setProviderContainer(view.get(), container.get());
        view->resize(width, 800);
        view->show();
        drainEvents(10);
    }
    // Valid only while a page inside the shell is open, since the cast is unchecked and the frame
    // is used without a test for null.
    ShellBody* body() const { return static_cast<AppShell*>(view->shellFrame())->body(); }
    // Gives null for a widget that is hidden as well as for one that does not exist, so a null
    // result means "not on show". Only the first child of that name and type is looked at.
    template <class W = QWidget>
    W* find(const QString& name) const
    {
        W* w = view->findChild<W*>(name);
        return w && w->isVisibleTo(view.get()) ? w : nullptr;
    }
    void resize(int width)
    {
        view->resize(width, 800);
        drainEvents(10);
    }

    QList<Company> companies {clientCompany("c1", "Dardania Trade"), clientCompany("c2", "Prishtina Bau")};
    TemporaryPreferences prefs;
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    // Members are destroyed from the last to the first: the view goes before the router and the
    // container it uses, and the container before the preferences whose store it was given. Keep
    // this order when adding members.
    std::unique_ptr<ProviderContainer> container;
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<RouterView> view;
};

} // namespace

// Tests both sides of the limit: 760 is the narrowest wide layout and 759 the widest compact one.
// The second width is reached by resizing the same view, so the switch itself is tested and not
// only a fresh start.
TEST_F(AppShellTest, SwitchesToTheCompactLayoutBelow760)
{
    start("/", 760);
    ASSERT_NE(view->shellFrame(), nullptr);
    EXPECT_NE(find("wideLayout"), nullptr);
    EXPECT_NE(find("rail"), nullptr);
    EXPECT_NE(find("clientSearchField"), nullptr);
    resize(759);
    EXPECT_NE(find("compactLayout"), nullptr);
    EXPECT_EQ(find("wideLayout"), nullptr);
    EXPECT_NE(find("bottomBar"), nullptr);
    EXPECT_EQ(find("deadlineBell"), nullptr);
    EXPECT_EQ(find("clientSearchField"), nullptr);
    // The page itself survives the change of layout.
    EXPECT_TRUE(view->currentPage()->isVisibleTo(view.get()));
}

TEST_F(AppShellTest, AClientsPageHasTheClientFrameAndTheCrumbInsteadOfTheRail)
{
    start("/klientet/c1");
    container->notifier(selectedCompanyIdProvider).select(QStringLiteral("c1"));
    drainEvents(10);
    EXPECT_EQ(find("rail"), nullptr);
    EXPECT_NE(find("clientFrame"), nullptr);
    ASSERT_NE(find<QPushButton>("crumbCompanies"), nullptr);
    EXPECT_EQ(find<QPushButton>("crumbCompanies")->text(), QString::fromUtf8("Kompanitë"));
    // An elided label may shorten what it shows to fit its width, so the full text is compared.
    EXPECT_EQ(find<ElidedLabel>("crumbCompany")->fullText(), "Dardania Trade");

    router->go(QStringLiteral("/companies"));
    drainEvents(10);
    ASSERT_NE(find("rail"), nullptr);
    EXPECT_EQ(find("clientFrame"), nullptr);
    // "/companies" has the rail but no entry of its own, so no tile may be left marked from an
    // earlier place.
    for (QToolButton* tile : find("rail")->findChildren<QToolButton*>()) {
        SCOPED_TRACE(tile->objectName().toStdString());
        EXPECT_FALSE(tile->property("active").toBool());
    }
}

// Entering a client's view selects that client and swaps the office's navigation for the owner's,
// without the client search. Leaving clears only the acting state: the client stays the subject,
// so the router goes to "/klientet/c2" and not to the office's start page.
TEST_F(AppShellTest, ExitingTheActingBannerReturnsToTheClientPageInTheOfficeView)
{
    start("/klienti");
    container->notifier(actingAsCompanyProvider).enter(QStringLiteral("c2"));
    drainEvents(10);
    ASSERT_NE(find("actingBanner"), nullptr);
    EXPECT_EQ(find<QLabel>("actingName")->text(), "Prishtina Bau");
    EXPECT_NE(find("ownerTitle"), nullptr);
    EXPECT_EQ(find("clientSearchField"), nullptr);
    EXPECT_NE(find("nav:sales"), nullptr); // the owner's navigation
    EXPECT_EQ(container->read(selectedCompanyIdProvider), "c2");

    find<QPushButton>("actingExit")->click();
    drainEvents(10);
    EXPECT_EQ(container->read(actingAsCompanyProvider), std::nullopt);
    EXPECT_EQ(router->location(), "/klientet/c2");
    EXPECT_EQ(find("actingBanner"), nullptr);
    EXPECT_NE(find("clientFrame"), nullptr);
}

// The company comes from the user's companyId: nothing is selected by the test, and c2 is not the
// first company in the list.
TEST_F(AppShellTest, AnOwnerWorksOnHisOwnCompany)
{
    container.reset();
    start("/klienti", 1200, userWith(QStringLiteral("owner"), QStringLiteral("c2")));
    drainEvents(10);
    EXPECT_EQ(container->read(selectedCompanyIdProvider), "c2");
    EXPECT_EQ(find<ElidedLabel>("ownerTitleName")->fullText(), "Prishtina Bau");
    EXPECT_TRUE(find<QToolButton>("nav:client")->property("active").toBool());
}

TEST_F(AppShellTest, TheCollapsedRailSurvivesARestartButNotInTheDrawer)
{
    start("/settings");
    EXPECT_TRUE(find<QToolButton>("nav:settings")->property("active").toBool());
    find<QToolButton>("railToggle")->click();
    drainEvents(10);
    EXPECT_NE(find("iconRail"), nullptr);

    // The second start has a new container and a new view, so the collapsed state can only come
    // from the stored preferences.
    start("/settings");
    ASSERT_NE(find("iconRail"), nullptr);
    EXPECT_TRUE(find<QToolButton>("nav:settings")->property("active").toBool());

    // At 700 the rail is reached through the drawer. There it is drawn in full with its headings,
    // although the collapsed setting is still stored.
    resize(700);
    body()->openDrawer();
    drainEvents();
    QWidget* drawer = body()->drawer();
    ASSERT_TRUE(drawer && drawer->isVisible());
    EXPECT_EQ(drawer->findChild<QWidget*>(QStringLiteral("iconRail")), nullptr);
    EXPECT_FALSE(drawer->findChildren<QLabel*>(QStringLiteral("railHeading")).isEmpty());

    // Choosing an entry in the drawer closes it, then goes there.
    drawer->findChild<QToolButton*>(QStringLiteral("nav:importHub"))->click();
    drainEvents(10);
    EXPECT_EQ(router->location(), "/importo");
    EXPECT_FALSE(body()->isDrawerOpen());
}

// "/zyra" is not among the bottom entries, so the menu button is marked in their place; the drawer
// it opens holds the full navigation.
TEST_F(AppShellTest, CompactOfficeBoardSelectsMenu)
{
    start("/zyra", 700);
    ASSERT_NE(find<QToolButton>("bottom:menu"), nullptr);
    EXPECT_TRUE(find<QToolButton>("bottom:menu")->isChecked());
    EXPECT_FALSE(find<QToolButton>("bottom:home")->isChecked());
    find<QToolButton>("bottom:menu")->click();
    drainEvents();
    EXPECT_TRUE(body()->isDrawerOpen());
}

TEST_F(AppShellTest, TheBellCountsTheClientsNearDeadlines)
{
    start("/");
    DeadlineBell* bell = find<DeadlineBell>("deadlineBell");
    ASSERT_NE(bell, nullptr);

    // Ten VAT-registered clients; the VAT return of February is due on Thursday 20 March 2025.
    companies.clear();
    for (int i = 0; i < 10; ++i)
        companies << clientCompany(QStringLiteral("v%1").arg(i), QStringLiteral("Klienti %1").arg(i));
    // On 17 March the 20th is three days ahead, inside the bell's five days. The clock is replaced
    // because the count depends on today's date.
    start("/", 1200, userWith(), {fixedClockAt(QDateTime(QDate(2025, 3, 17), QTime(9, 0)))});
    bell = find<DeadlineBell>("deadlineBell");
    ASSERT_NE(bell, nullptr);
    // Ten clients owe the same return on the same day, and the bell counts that as one deadline,
    // not ten.
    EXPECT_EQ(bell->count(), 1);
    EXPECT_TRUE(bell->badge()->isVisibleTo(bell));
    EXPECT_EQ(bell->badge()->text(), "1");
    EXPECT_EQ(bell->button()->toolTip(), "1 afat në 5 ditët e ardhshme");
    bell->button()->click();
    drainEvents();
    EXPECT_EQ(router->location(), "/deadlines");

    // Two days after the due date the return has dropped out of the count: the bell looks ahead
    // and does not carry past dates along. At zero the badge is hidden and the tooltip has a
    // wording of its own.
    start("/", 1200, userWith(), {fixedClockAt(QDateTime(QDate(2025, 3, 22), QTime(9, 0)))});
    bell = find<DeadlineBell>("deadlineBell");
    EXPECT_EQ(bell->count(), 0);
    EXPECT_FALSE(bell->badge()->isVisibleTo(bell));
    EXPECT_EQ(bell->button()->toolTip(), QString::fromUtf8("Asnjë afat në ditët e ardhshme"));
}

TEST_F(AppShellTest, TheBellReadsTheClientsEmployeesLeasesAndAgreements)
{
    // 12 June 2025: the June payroll and rent returns fall due on Monday the 16th (the 15th is a Sunday).
    companies = {clientCompany("c1", "Dardania Trade")};
    companies[0].isVatRegistered = false;
    const Override now = fixedClockAt(QDateTime(QDate(2025, 6, 12), QTime(9, 0)));
    // Left in March: the wage return of March was owed in April, none is owed in June.
    Employee inactive;
    inactive.companyId = QStringLiteral("c1");
    inactive.isActive = false;
    inactive.endDate = QDateTime(QDate(2025, 3, 31), QTime(0, 0));
    RentContract notWithholding;
    notWithholding.companyId = QStringLiteral("c1");
    notWithholding.withholds = false;
    // Starts the whole shell again for each case, with the same clock and the given lists in place
    // of the firm's, so no count carries over from the case before.
    auto countWith = [&](QList<Employee> employees, QList<RentContract> leases, QList<TaxAgreement> agreements) {
        start("/", 1200, userWith(),
              {now, firmEmployeesProvider.overrideWithValue(employees), firmRentsProvider.overrideWithValue(leases),
               firmTaxAgreementsProvider.overrideWithValue(agreements)});
        return find<DeadlineBell>("deadlineBell")->count();
    };
    // Both records belong to the client, yet neither makes a return due: the employee left too
    // early and the lease withholds nothing.
    EXPECT_EQ(countWith({inactive}, {notWithholding}, {}), 0);
    // Left in May: May's wages are declared by the 16th of June.
    Employee leftInMay = inactive;
    leftInMay.endDate = QDateTime(QDate(2025, 5, 20), QTime(0, 0));
    EXPECT_EQ(countWith({inactive, leftInMay}, {notWithholding}, {}), 1);

    // The end date in March is kept, so it is isActive alone that makes the wages due.
    Employee active = inactive;
    active.isActive = true;
    RentContract withholding = notWithholding;
    withholding.withholds = true;
    // The wage return and the rent return fall on the same day but are different kinds, so they
    // count as two.
    EXPECT_EQ(countWith({active}, {withholding}, {}), 2);

    // An unpaid instalment due tomorrow counts; a paid one and those of a broken agreement do not.
    TaxAgreement agreement;
    agreement.companyId = QStringLiteral("c1");
    agreement.months = 2;
    agreement.instalments = {Instalment {1, QDateTime(QDate(2025, 6, 13), QTime(0, 0)), 100, std::nullopt},
                             Instalment {2, QDateTime(QDate(2025, 6, 14), QTime(0, 0)), 100, QDateTime(QDate(2025, 6, 1), QTime(0, 0))}};
    TaxAgreement broken = agreement;
    // The copy has the same unpaid instalment of 13 June, so only its status keeps it out. Its tax
    // kind differs so that a count of 1 cannot come from two like deadlines being taken as one.
    broken.status = AgreementStatus::broken;
    broken.taxKind = QStringLiteral("TVSH");
    EXPECT_EQ(countWith({}, {}, {agreement, broken}), 1);
}

// The menu is never opened. Its actions are triggered directly, and it is looked up with findChild
// because find() would pass over a closed popup.
TEST_F(AppShellTest, TheAccountMenuLeadsToSettingsAndSignsOut)
{
    start("/");
    auto* account = find<QToolButton>("accountMenu");
    ASSERT_NE(account, nullptr);
    // The button shows the initials of the user's name, and the tooltip the address.
    EXPECT_EQ(account->text(), "AK");
    EXPECT_EQ(account->toolTip(), "arta@example.com");
    QMenu* menu = view->findChild<QMenu*>(QStringLiteral("accountMenuPopup"));
    menu->findChild<QAction*>(QStringLiteral("settings"))->trigger();
    drainEvents(10);
    EXPECT_EQ(router->location(), "/settings");

    // Looked up again and not reused from above, because going to the settings page rebuilds the
    // chrome and the menu with it.
    view->findChild<QMenu*>(QStringLiteral("accountMenuPopup"))->findChild<QAction*>(QStringLiteral("signOut"))->trigger();
    drainEvents(20);
    EXPECT_EQ(container->read(currentUserProvider), nullptr);
    EXPECT_EQ(router->location(), "/sign-in");
}

TEST_F(AppShellTest, CtrlKSearchesTheClientsInTheWideLayoutOnly)
{
    start("/", 700);
    // Qt gives window shortcuts to the active window only. Without this, a missing dialog in the
    // compact layout would prove nothing.
    view->activateWindow();
    QTest::keyClick(view.get(), Qt::Key_K, Qt::ControlModifier);
    drainEvents();
    EXPECT_EQ(view->findChild<QDialog*>(QStringLiteral("clientSearchDialog")), nullptr);

    resize(1200);
    QTest::keyClick(view.get(), Qt::Key_K, Qt::ControlModifier);
    drainEvents();
    auto* dialog = view->findChild<QDialog*>(QStringLiteral("clientSearchDialog"));
    ASSERT_NE(dialog, nullptr);
    // The query ignores case, so "BAU" finds "Prishtina Bau", and Return takes the first match.
    // The choice has three effects, checked below: the client is selected, stored in the
    // preferences and opened.
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("clientSearchQuery")), QStringLiteral("BAU"));
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("clientSearchQuery")), Qt::Key_Return);
    drainEvents(20);
    EXPECT_EQ(container->read(selectedCompanyIdProvider), "c2");
    EXPECT_EQ(prefs.store()->text(PreferenceKeys::companyId), std::optional<QString>("c2"));
    EXPECT_EQ(router->location(), "/klientet/c2");
}

// The theme belongs to the whole application and not to the fixture, so the one in force is
// remembered and put back at the end for the tests that follow. The other brightness is taken from
// the current one, so the test brings a real change whichever it starts with.
TEST_F(AppShellTest, TheChromeTakesANewThemesColours)
{
    const Brightness before = appliedBrightness();
    const Brightness other = before == Brightness::dark ? Brightness::light : Brightness::dark;
    start("/");
    QWidget* rail = find("rail");
    ASSERT_NE(rail, nullptr);
    applyAppTheme(other);
    drainEvents(10);
    EXPECT_EQ(body()->state().brightness, other);
    // The rail is looked up again, since a change of theme may have replaced the widget found
    // before.
    ASSERT_NE(find("rail"), nullptr);
    EXPECT_EQ(find("rail")->palette().color(QPalette::Window), AppTheme::of(other).colors().surfaceContainerLowest);
    applyAppTheme(before);
}

TEST_F(AppShellTest, ChoosingAnEntryKeepsTheRailScrolledWhereItWas)
{
    start("/klienti", 1200, userWith(QStringLiteral("owner"), QStringLiteral("c1")));
    // Short enough for the rail to scroll, tall enough for every page it leads to.
    view->resize(1200, 600);
    drainEvents(10);
    auto* scroll = find<QScrollArea>("railScroll");
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const int bottom = scroll->verticalScrollBar()->value();
    // Proves that the rail really scrolls at this height. Otherwise the last line would compare 0
    // with 0 and pass without testing anything.
    ASSERT_GT(bottom, 0);
    find<QToolButton>("nav:settings")->click();
    drainEvents(10);
    EXPECT_EQ(router->location(), "/settings");
    // The scroll area is looked up anew because the change of place rebuilds the rail; its
    // position has to be carried over to the new one.
    EXPECT_EQ(find<QScrollArea>("railScroll")->verticalScrollBar()->value(), bottom);
}

// A change of place rebuilds the shell's chrome. The new chrome was shown a turn of the event loop
// after the old one was hidden, so a frame painted in between showed the window empty, for a
// quarter of a second when the first new invoice of a session was opened.
TEST_F(AppShellTest, TheNewChromeTakesTheOldOnesPlaceInTheSameTurn)
{
    start("/companies");
    // There is no drain after this call on purpose: turning the event loop would hide the gap this
    // test looks for.
    router->go(QStringLiteral("/settings"));
    // The shell's own build, with no other turn of the event loop before it is painted.
    body()->buildNow();
    QWidget* shown = nullptr;
    // Goes through every widget of that name instead of using find(), because the old chrome can
    // still exist, hidden, beside the new one and could be the first one found.
    for (QWidget* chrome : view->findChildren<QWidget*>("wideLayout"))
        if (chrome->isVisibleTo(view.get()))
            shown = chrome;
    ASSERT_NE(shown, nullptr) << "a chrome is shown";
    EXPECT_EQ(shown->geometry(), body()->rect()) << "and laid out over the whole shell";
    EXPECT_TRUE(view->currentPage()->isVisibleTo(view.get()));
}

// The assistant's button once floated over the page's bottom right corner and hid amounts, fields
// and actions there at some sizes: it has a strip of its own, so no part of any page lies under it.
TEST_F(AppShellTest, TheAssistantButtonLiesOverNothingOfThePage)
{
    start("/");
    // 700 gives the compact layout and the other widths the wide one, so the button's place is
    // checked in both.
    for (const QSize size : {QSize(700, 600), QSize(1000, 700), QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        view->resize(size);
        drainEvents(10);
        QWidget* fab = find("assistantFab");
        ASSERT_NE(fab, nullptr);
        QWidget* page = find("shell-page");
        ASSERT_NE(page, nullptr);
        // Both rectangles are mapped to the view's coordinates, since the two widgets need not
        // share a parent. Rectangles that only touch at an edge do not intersect, so the strip may
        // lie directly beside the page.
        const QRect button(fab->mapTo(view.get(), QPoint(0, 0)), fab->size());
        const QRect pageRect(page->mapTo(view.get(), QPoint(0, 0)), page->size());
        EXPECT_FALSE(button.intersects(pageRect));
        EXPECT_TRUE(view->rect().contains(button)) << "the button stays inside the window";
    }
}

// Serbian has three forms, chosen by the last digits: 2 and 22 take "roka", 5 takes "rokova".
// Numbers ending in 12 to 14 take "rokova" in spite of their last digit, hence the cases 12 and
// 114.
TEST(DeadlineBellText, SaysTheCountInEachLanguage)
{
    const AppL10nSq sq;
    const AppL10nEn en;
    const AppL10nSr sr;
    EXPECT_EQ(nearDeadlinesText(en, 0), "No deadline in the next days");
    EXPECT_EQ(nearDeadlinesText(sq, 3), QString::fromUtf8("3 afate në 5 ditët e ardhshme"));
    struct Case {
        int count;
        const char* text;
    };
    for (const Case& c : {Case {1, "1 rok u narednih 5 dana"}, Case {2, "2 roka u narednih 5 dana"},
                          Case {5, "5 rokova u narednih 5 dana"}, Case {12, "12 rokova u narednih 5 dana"},
                          Case {22, "22 roka u narednih 5 dana"}, Case {114, "114 rokova u narednih 5 dana"}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(nearDeadlinesText(sr, c.count), QString::fromUtf8(c.text));
    }
}
