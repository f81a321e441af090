/*
 * Drives the settings screen of one client and the dialog that invites an accountant, from clicks
 * and typed keys to what is stored. The screen runs in a page window over in-memory repositories
 * that count reads and writes and can hold an answer back, so a test can look at the screen while
 * a load or a save is under way. Actions finish on later turns of the event loop, which is why
 * checks wait for a condition or drain events first. The refusal test runs the hosted repository
 * against a fake server instead.
 */
#include "features/workspace/presentation/client_settings_screen.h"
#include "features/workspace/presentation/invite_accountant_dialog.h"

#include "core/preferences/preferences_providers.h"
#include "core/supabase/supabase_client.h"
#include "core/widgets/controls.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/access/data/accountant_invites_repository.h"
#include "features/companies/held_companies.h"
#include "features/companies/actions/companies_controller.h"
#include "features/companies/presentation/company_profile_panel.h"
#include "features/companies/presentation/module_picker.h"
#include "features/ledger/page_fixture.h"
#include "support/fake_supabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QDateTime settingsNow(QDate(2025, 7, 10), QTime(9, 30));

Company drini()
{
    Company c;
    c.id = QStringLiteral("c1");
    c.firmId = QStringLiteral("team");
    c.name = QStringLiteral("Drini");
    return c;
}

// Invitations kept in memory whose list answers only when the test lets it, and that counts the
// lists read.
class HeldInvites : public LocalAccountantInvitesRepository {
public:
    // The read is counted before the wait, so a list that is still held already shows in the
    // count. The hold is looked at once per call: setting it later does not stop a read that has
    // passed this point, and a held read goes on with the next value added to the gate.
    QCoro::Task<QList<AccountantInvite>> list(QString companyId) override
    {
        ++reads;
        if (holdLists)
            co_await firstValueOf(gate.stream());
        co_return co_await LocalAccountantInvitesRepository::list(companyId);
    }
    bool holdLists = false;
    int reads = 0;
    StreamController<bool> gate = StreamController<bool>::broadcast();
};

// The members are destroyed in reverse order, so the page goes before the preferences and
// repositories its overrides refer to. The repositories are also shared with the page's container,
// which lets a test change them while the screen is using them.
struct Settings {
    std::shared_ptr<HeldCompanies> companies;
    std::shared_ptr<HeldInvites> invites = std::make_shared<HeldInvites>();
    TemporaryPreferences prefs;
    std::unique_ptr<PageWindow> page;
    ClientSettingsScreen* screen = nullptr;

    explicit Settings(Company company = drini(), std::function<void(HeldInvites&)> prepare = {})
        : companies(std::make_shared<HeldCompanies>(QList<Company> {company}))
    {
        // Runs before the page exists, so invitations added or a hold set here already apply to
        // the screen's first read of the list.
        if (prepare)
            prepare(*invites);
        AppUser user {QStringLiteral("u1"), QStringLiteral("Arta"), QStringLiteral("arta@example.com"), QStringLiteral("team")};
        // The window starts with "other" selected, not the client of the screen. A test can then
        // tell whether the screen selected its client or left the selection alone.
        page = std::make_unique<PageWindow>(
            QStringLiteral("other"), settingsNow, 1200,
            std::vector<Override> {sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                   currentUserProvider.overrideWithValue(std::make_shared<const AppUser>(user)),
                                   companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(companies)),
                                   accountantInvitesRepositoryProvider.overrideWithValue(std::shared_ptr<AccountantInvitesRepository>(invites))});
        screen = page->show(new ClientSettingsScreen(company.id));
        // The screen needs the companies before it can show anything but its placeholder; draining
        // afterwards lets it rebuild with them.
        runEventsUntil([this] { return page->container.read(companiesStreamProvider).hasValue(); });
        drainEvents();
    }
    template <class T>
    T* find(const char* name) const
    {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
};

QDialog* inviteDialog()
{
    // The dialog is a window of its own, not a child to be found under the screen, so the
    // application's top-level widgets are searched. Requiring it to be visible leaves out a dialog
    // that is closed but not yet deleted.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->objectName() == "inviteAccountantDialog")
            return dialog;
    return nullptr;
}

} // namespace

TEST(ClientSettingsScreen, AnArchivedClientKeepsTheLoadingPlaceholder)
{
    Company archived = drini();
    archived.isArchived = true;
    Settings s(archived);
    EXPECT_TRUE(s.screen->isLoadingShown());
    EXPECT_NE(s.find<QWidget>("settingsLoading"), nullptr);
    EXPECT_EQ(s.screen->modulePicker(), nullptr);
    EXPECT_EQ(s.page->container.read(selectedCompanyIdProvider), QStringLiteral("other")) << "never selected";
}

TEST(ClientSettingsScreen, TheOnlySelectedModuleSavesNothingAndANewSetSavesTheCompanyWithIt)
{
    Settings s;
    EXPECT_EQ(s.page->container.read(selectedCompanyIdProvider), QStringLiteral("c1")) << "the page selects its client";
    // Accounting is the one module the client has, so this click would leave it with none; the
    // screen must ignore it and write nothing.
    QTest::mouseClick(s.screen->modulePicker()->cardFor(CompanyModule::accounting), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(s.companies->writes, 0);
    QTest::mouseClick(s.screen->modulePicker()->cardFor(CompanyModule::pos), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return s.companies->writes == 1; }));
    // The stored list holds both modules, so the second click added pos to accounting and did not
    // replace it.
    EXPECT_EQ(s.companies->storedCompany("c1").modules, (QList<CompanyModule> {CompanyModule::accounting, CompanyModule::pos}));
}

// A module change, then the stock switch as soon as it can be used again but before the list has
// delivered the module change: both must be stored, and nothing saves the company meanwhile.
TEST(ClientSettingsScreen, SavesOneAfterAnotherEachKeepingTheOthersChange)
{
    Settings s;
    // With the write held, the first save stays open long enough to see that the module cards, the
    // stock switch and the profile's save button are all blocked by it.
    s.companies->holdWrites = true;
    QTest::mouseClick(s.screen->modulePicker()->cardFor(CompanyModule::pos), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return !s.screen->stockToggle()->isEnabled(); }));
    EXPECT_FALSE(s.screen->modulePicker()->isEnabled());
    EXPECT_FALSE(s.screen->profilePanel()->saveButton()->isEnabled());
    s.companies->release();
    // The switch is usable again here, but the screen may still hold the company as it was before
    // the save. A second save built from that older copy would drop pos, which the last check
    // would catch.
    ASSERT_TRUE(runEventsUntil([&] { return s.screen->stockToggle()->isEnabled(); }));
    s.companies->holdWrites = false;
    QTest::mouseClick(s.screen->stockToggle(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return s.companies->writes == 2; }));
    const Company stored = s.companies->storedCompany("c1");
    EXPECT_TRUE(stored.allowNegativeStock);
    EXPECT_TRUE(stored.has(CompanyModule::pos));
}

TEST(ClientSettingsScreen, LeavingTheCompanySegmentDropsUnsavedEdits)
{
    Settings s;
    ASSERT_NE(s.screen->profilePanel(), nullptr);
    // The text is put into the form but never saved, so it lives in the panel alone. Changing
    // segment removes that panel, and coming back builds a new one from the stored company.
    s.screen->profilePanel()->field("name")->setText("Typed, not saved");
    QTest::mouseClick(s.find<QPushButton>("segmentInk"), Qt::LeftButton);
    EXPECT_NE(s.screen->inkPanel(), nullptr);
    EXPECT_EQ(s.screen->profilePanel(), nullptr);
    QTest::mouseClick(s.find<QPushButton>("segmentCompany"), Qt::LeftButton);
    drainEvents(); // the new form builds on the next turn
    ASSERT_NE(s.screen->profilePanel(), nullptr);
    EXPECT_EQ(s.screen->profilePanel()->field("name")->text(), "Drini");
    EXPECT_EQ(s.companies->writes, 0);
}

TEST(ClientSettingsScreen, TheAccountantsLineShowsOnlyOnceTheListHasLoaded)
{
    // The hold is set before the screen is built, so its first read is still waiting when the
    // constructor returns. An empty list and a list not yet loaded must not look the same.
    Settings s(drini(), [](HeldInvites& invites) { invites.holdLists = true; });
    EXPECT_EQ(s.find<QLabel>("noInvites"), nullptr) << "not while loading";
    s.invites->gate.add(true);
    ASSERT_TRUE(runEventsUntil([&] { return s.find<QLabel>("noInvites") != nullptr; }));
    EXPECT_EQ(s.find<QLabel>("noInvites")->text(), "No one has been invited yet.");
}

TEST(ClientSettingsScreen, RemovingAccessRevokesReloadsAndSaysSo)
{
    // The address goes in with capitals and is expected back in lower case. The invitation of c2
    // checks that the list is limited to the screen's client.
    Settings s(drini(), [](HeldInvites& invites) {
        await(invites.invite(QStringLiteral("c1"), QStringLiteral("Ana@Zyra.co")));
        await(invites.invite(QStringLiteral("c2"), QStringLiteral("other@zyra.co")));
    });
    ASSERT_TRUE(runEventsUntil([&] { return s.screen->listedInvites() == QStringList {"ana@zyra.co"}; }));
    // Taken after the first load, so that a higher number later proves a new read and not just a
    // row taken off the screen.
    const int reads = s.invites->reads;
    QTest::mouseClick(s.find<QPushButton>("removeAccess"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return s.screen->listedInvites().isEmpty() && s.find<QLabel>("noInvites"); }));
    EXPECT_GT(s.invites->reads, reads) << "the list is read again";
    EXPECT_EQ(currentSnackBarText(s.screen), "Access removed");
}

TEST(InviteAccountantDialog, TheAddressIsCheckedAsTyped)
{
    struct Case {
        const char* email;
        bool valid;
    };
    // Valid means one @ with something before it, a dot in the domain with text on both sides, and
    // no space at all. Spaces at the ends make an address invalid instead of being cut off.
    for (const Case& c : {Case {"ana@zyra.co", true}, Case {" ana@zyra.co", false}, Case {"ana@zyra.co ", false}, Case {"", false},
                          Case {"@zyra.co", false}, Case {"ana@zyra", false}, Case {"ana@.co", false}, Case {"ana@zyra.", false},
                          Case {"a@b@zyra.co", false}, Case {"a na@zyra.co", false}}) {
        SCOPED_TRACE(c.email);
        EXPECT_EQ(isInvitableEmail(QString::fromLatin1(c.email)), c.valid);
    }
}

TEST(InviteAccountantDialog, AfterApprovalItAsksWhoKeepsTheBooksAndLaterAnswersFalse)
{
    Settings s;
    // Stays empty until the dialog answers, which keeps "no answer yet" apart from the answer
    // false.
    std::optional<bool> result;
    QCoro::connect(showInviteAccountantDialog(s.screen, "c1", "Drini", true), s.screen, [&](bool sent) { result = sent; });
    ASSERT_TRUE(runEventsUntil([] { return inviteDialog() != nullptr; }));
    QDialog* dialog = inviteDialog();
    EXPECT_EQ(dialog->findChild<QLabel*>("inviteTitle")->text(), "Who keeps the books of Drini?");
    auto* later = dialog->findChild<QPushButton*>("cancel");
    EXPECT_EQ(later->text(), "Later");
    QTest::mouseClick(later, Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
}

TEST(InviteAccountantDialog, AWrongAddressSendsNothingAndASentInvitationIsListed)
{
    Settings s;
    std::optional<bool> result;
    QTest::mouseClick(s.find<QPushButton>("inviteAccountant"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([] { return inviteDialog() != nullptr; }));
    // The lookup goes by object name and returns a plain QDialog; the name is what this cast
    // relies on.
    auto* dialog = static_cast<InviteAccountantDialog*>(inviteDialog());
    EXPECT_EQ(dialog->findChild<QLabel*>("inviteTitle")->text(), "Invite an accountant");
    // Sending the empty field shows the error first. The address with a leading space must then
    // leave that error in place and add nothing to the list.
    QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->emailField()->errorText(), "Enter a valid email");
    QTest::keyClicks(dialog->emailField()->input(), " ana@zyra.co");
    QTest::keyClick(dialog->emailField()->input(), Qt::Key_Return);
    EXPECT_EQ(dialog->emailField()->errorText(), "Enter a valid email") << "the rule does not trim";
    drainEvents();
    EXPECT_TRUE(s.screen->listedInvites().isEmpty());

    // The same address without the space goes through: it is listed, the dialog closes and the
    // snack bar names it.
    dialog->emailField()->input()->clear();
    QTest::keyClicks(dialog->emailField()->input(), "ana@zyra.co");
    QTest::keyClick(dialog->emailField()->input(), Qt::Key_Return);
    ASSERT_TRUE(runEventsUntil([&] { return s.screen->listedInvites() == QStringList {"ana@zyra.co"}; }));
    EXPECT_EQ(inviteDialog(), nullptr);
    EXPECT_EQ(currentSnackBarText(s.screen->window()), "Invitation sent to ana@zyra.co");
}

TEST(InviteAccountantDialog, ARefusalShowsItsTextAndTheDialogCanSendAgain)
{
    FakeSupabase fake;
    int calls = 0;
    // The first call is refused with status 400 and a text, later ones are accepted. The counter
    // thus tells the refused request from the repeated one, and its end value of 2 shows that each
    // click sent one request.
    fake.setFunction(QStringLiteral("accountant-invite"), [&calls](const RecordedRequest& request) {
        ++calls;
        EXPECT_EQ(request.json()["email"], "ana@zyra.co");
        return calls == 1 ? FakeReply::json(400, Row {{"error", "This accountant is invited already."}}) : FakeReply::json(200, Row {{"ok", true}});
    });
    auto repository = std::make_shared<SupabaseAccountantInvitesRepository>(std::make_shared<SupabaseClient>(fake.settings()));
    PageWindow page(QStringLiteral("c1"), settingsNow, 900,
                    {accountantInvitesRepositoryProvider.overrideWithValue(std::shared_ptr<AccountantInvitesRepository>(repository))});
    QWidget* host = &page.window;
    page.window.show();
    std::optional<bool> result;
    // The callback must not run on the refusal: the result is set when the dialog finishes, and
    // here the dialog has to stay open for a second try.
    QCoro::connect(showInviteAccountantDialog(host, "c1", "Drini"), host, [&](bool sent) { result = sent; });
    ASSERT_TRUE(runEventsUntil([] { return inviteDialog() != nullptr; }));
    auto* dialog = static_cast<InviteAccountantDialog*>(inviteDialog());
    dialog->emailField()->input()->setText("ana@zyra.co");
    QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return dialog->errorLabel()->isVisible(); }, 100000));
    EXPECT_EQ(dialog->errorLabel()->text(), "This accountant is invited already.");
    EXPECT_EQ(inviteDialog(), dialog) << "the dialog stays open";
    // A button left disabled after the failed request would make the second click below do
    // nothing.
    EXPECT_TRUE(dialog->sendButton()->isEnabled());
    QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return result.has_value(); }, 100000));
    EXPECT_TRUE(*result);
    EXPECT_EQ(calls, 2);
}
