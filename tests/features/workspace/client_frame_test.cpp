/*
 * Drives the client frame of the office app and the dialog that manages a business owner's login.
 * The frame tests build the whole shell on a real router, so a click is followed through to the
 * new location, the active entry and the menu that is then shown. They share a process-wide record
 * of folded sections, which is cleared around each test. The dialog tests run against a fake
 * hosted service whose answer can be changed between steps, and they compare what was sent with
 * what the user sees.
 */
#include "features/workspace/presentation/client_access_dialog.h"
#include "features/workspace/presentation/client_frame.h"

#include "core/config/app_config.h"
#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/platform/url_launcher.h"
#include "core/preferences/preferences_providers.h"
#include "core/supabase/supabase_client.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/firm/data/firm_lists.h"
#include "features/shell/presentation/app_shell.h"
#include "features/shell/presentation/shell_body.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "routing/router_view.h"
#include "support/fake_auth_repository.h"
#include "support/fake_platform.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The modules decide which web apps the frame offers, so they are the part that a test varies.
Company clientCompany(QString id, QString name, QList<CompanyModule> modules = {CompanyModule::accounting})
{
    Company c;
    c.id = std::move(id);
    c.firmId = QStringLiteral("firm-1");
    c.name = std::move(name);
    c.modules = std::move(modules);
    c.nui = QStringLiteral("811234567");
    return c;
}

// The team id equals the firm id of the companies above, which makes this user a member of the
// office that keeps them.
AppUserPtr accountant()
{
    AppUser user {QStringLiteral("u1"), QStringLiteral("Arta Krasniqi"), QStringLiteral("arta@example.com")};
    user.teamId = QStringLiteral("firm-1");
    user.role = QStringLiteral("accountant");
    return std::make_shared<const AppUser>(user);
}

// The application's shell at a client location of an office user, in English, with company k9
// selected and an address opener that records.
class ClientFrameTest : public ::testing::Test {
protected:
    // The folded sections live outside any widget and survive a test. They are cleared before and
    // after, so neither an earlier test nor this one leaves a section closed for the next.
    void SetUp() override { foldedClientSections().clear(); }
    void TearDown() override { foldedClientSections().clear(); }

    // Order matters here. The signed-in user and the selected company are set before the router is
    // first read, so its first decision about the location already sees them. The companies are
    // copied into the overrides at the start, so a test that changes them must do so before this
    // call.
    void start(const QString& location, int width = 1280)
    {
        container = std::make_unique<ProviderContainer>(std::vector<Override> {
            sharedPreferencesProvider.overrideWithValue(prefs.store()),
            authRepositoryProvider.overrideWithValue(auth),
            initialLocationProvider.overrideWithValue(location),
            isStaffProvider.overrideWithValue(false),
            firmIsOfficeProvider.overrideWithValue(true),
            companiesStreamProvider.overrideWithValue(companies),
            appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en"))),
            urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(launcher)),
        });
        auth->users.add(accountant());
        container->notifier(selectedCompanyIdProvider).select(QStringLiteral("k9"));
        router = container->read(goRouterProvider);
        drainEvents();
        // Asked for again after the queued events have run, so the view is built on a router that
        // has been sent to the wanted place.
        router->go(location);
        view = std::make_unique<RouterView>(*router);
        // Set before the view is shown, so that the widgets find the providers when they appear.
        setProviderContainer(view.get(), container.get());
        view->resize(width, 900);
        view->show();
        drainEvents(10);
    }
    // Returns only a widget that is not hidden inside the view. Several can carry one name and a
    // folded entry still exists as a child, so a plain findChild could return one the user cannot
    // see. Null therefore means "not shown", whether the widget is hidden or missing.
    template <class W = QWidget>
    W* find(const QString& name) const
    {
        const QList<W*> all = view->findChildren<W*>(name);
        for (W* w : all)
            if (w->isVisibleTo(view.get()))
                return w;
        return nullptr;
    }
    QPushButton* link(const QString& label) const { return find<QPushButton>(QStringLiteral("client-tab:") + label); }
    // Gives null both when the header has no "more" button and when its menu lacks the item, so a
    // test for an absent item holds in either case.
    QAction* moreItem(const QString& value) const
    {
        auto* more = find<QToolButton>(QStringLiteral("clientMore"));
        return more ? more->menu()->findChild<QAction*>(QStringLiteral("more:") + value) : nullptr;
    }
    QLineEdit* search() const { return find<QLineEdit>(QStringLiteral("clientMenuSearch")); }

    QList<Company> companies {clientCompany("k9", "Dardania Trade"), clientCompany("k2", "Prishtina Bau", {CompanyModule::rest})};
    TemporaryPreferences prefs;
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    std::shared_ptr<FakeUrlLauncher> launcher = std::make_shared<FakeUrlLauncher>();
    // Declared after everything it is given and before the router and the view. Destruction runs
    // backwards, so the view goes first and the container outlives both.
    std::unique_ptr<ProviderContainer> container;
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<RouterView> view;
};

} // namespace

TEST_F(ClientFrameTest, WideFrameShowsTheMenuTheHeaderAndTheActiveEntry)
{
    start(QStringLiteral("/klientet/k9/cilesimet"));
    ASSERT_NE(find(QStringLiteral("clientMenu")), nullptr);
    ASSERT_NE(link("Settings"), nullptr);
    EXPECT_TRUE(link("Settings")->property("active").toBool());
    EXPECT_FALSE(link("Declarations")->property("active").toBool());
    EXPECT_EQ(find<QLabel>(QStringLiteral("clientHeaderName"))->text(), "Dardania Trade");
    EXPECT_EQ(find<ElidedLabel>(QStringLiteral("clientHeaderFacts"))->fullText(), QString::fromUtf8("SH.P.K. · NUI 811234567"));
    EXPECT_NE(find(QStringLiteral("clientNewDeclaration")), nullptr);
    EXPECT_NE(find(QStringLiteral("clientHeaderTraits")), nullptr);
    EXPECT_EQ(moreItem(QStringLiteral("declaration")), nullptr) << "the wide header has its own buttons";

    // A tap on an entry goes there; the company's id fills client routes.
    link("ATK books")->click();
    drainEvents(10);
    EXPECT_EQ(router->location(), "/klientet/k9/librat");
    // The entry is looked up again because going to another page may rebuild the menu, and the
    // earlier pointer could be stale.
    ASSERT_NE(link("ATK books"), nullptr);
    EXPECT_TRUE(link("ATK books")->property("active").toBool());
}

TEST_F(ClientFrameTest, TheEdiAndTheModulesWebAppsOpenThroughTheLauncher)
{
    // The venue's entry appears because the company has the rest module. The agent module is not
    // added, yet its item is still found in the "more" menu below.
    companies[0].modules = {CompanyModule::accounting, CompanyModule::rest};
    start(QStringLiteral("/klienti"));
    find<QPushButton>(QStringLiteral("clientOpenEdi"))->click();
    link("Open the venue")->click();
    moreItem(QStringLiteral("agents"))->trigger();
    // The launcher records addresses in the order of the clicks, so each index belongs to one of
    // the three actions above.
    ASSERT_EQ(launcher->opened.size(), 3);
    EXPECT_EQ(launcher->opened[0], AppConfig::ediPortalUrl());
    EXPECT_EQ(launcher->opened[1], QUrl(*appUrl(CompanyModule::rest)));
    EXPECT_EQ(launcher->opened[2], QUrl(*appUrl(CompanyModule::agent)));
    EXPECT_EQ(router->location(), "/klienti") << "leaving for the browser does not navigate";
}

TEST_F(ClientFrameTest, EnteringAsTheBusinessLeavesTheFrame)
{
    start(QStringLiteral("/klientet/k9"));
    ASSERT_NE(find(QStringLiteral("clientFrame")), nullptr);
    moreItem(QStringLiteral("enter"))->trigger();
    drainEvents(10);
    // Entering records the company being acted for and goes to the business's own start page. The
    // same address shows the client frame in other tests here, so it is the acting state and not
    // the address that removes it.
    EXPECT_EQ(container->read(actingAsCompanyProvider), std::optional<QString>(QStringLiteral("k9")));
    EXPECT_EQ(router->location(), "/klienti");
    EXPECT_EQ(find(QStringLiteral("clientFrame")), nullptr);
}

TEST_F(ClientFrameTest, SearchOpensFoldedSectionsAndTheFoldIsSharedWithTheDrawer)
{
    start(QStringLiteral("/klienti"));
    // The section's English label is also the key under which its fold is stored.
    find<QPushButton>(QStringLiteral("client-section-header:Payments & bank"))->click();
    EXPECT_TRUE(foldedClientSections().contains(QStringLiteral("Payments & bank")));

    QTest::keyClicks(search(), QStringLiteral("bank"));
    drainEvents();
    ASSERT_NE(link("Bank & cash"), nullptr) << "a match shows under its section even when that is folded";
    EXPECT_EQ(link("Ledger"), nullptr);
    // Toggling while searching changes the stored state only.
    find<QPushButton>(QStringLiteral("client-section-header:Payments & bank"))->click();
    // The section was folded before the search, so this click unfolds it in the record. The entry
    // stays in view either way, because a match is shown regardless of the fold.
    EXPECT_FALSE(foldedClientSections().contains(QStringLiteral("Payments & bank")));
    EXPECT_NE(link("Bank & cash"), nullptr);
    // Folds it again, so that clearing the search has a fold to bring back.
    find<QPushButton>(QStringLiteral("client-section-header:Payments & bank"))->click();

    search()->clear();
    drainEvents();
    EXPECT_EQ(link("Bank & cash"), nullptr) << "clearing the search restores the fold";
    EXPECT_NE(link("Ledger"), nullptr);

    // The compact frame: its bar names the active entry and opens the drawer, whose menu folds alike.
    view->resize(700, 900);
    // The compact layout is put in place through events after the resize, so its bar is waited for
    // and not read at once.
    ASSERT_TRUE(runEventsUntil([this] { return find(QStringLiteral("clientMenuBar")) != nullptr; }));
    EXPECT_EQ(find<ElidedLabel>(QStringLiteral("clientMenuBarTitle"))->fullText(), QString::fromUtf8("General · Overview"));
    find<QPushButton>(QStringLiteral("clientMenuBar"))->click();
    ASSERT_TRUE(runEventsUntil([this] { return find(QStringLiteral("clientMenuDrawer")) != nullptr; }));
    auto* drawer = find(QStringLiteral("clientMenuDrawer"));
    drainEvents();
    EXPECT_NE(drawer->findChild<QPushButton*>(QStringLiteral("client-section-header:Payments & bank")), nullptr);
    // Searched directly in the drawer, since find() would return null for a hidden entry. This way
    // the test shows that the entry exists there and is folded, from the same record the wide menu
    // used.
    EXPECT_FALSE(drawer->findChild<QPushButton*>(QStringLiteral("client-tab:Bank & cash"))->isVisibleTo(drawer));
    EXPECT_EQ(drawer->findChild<QToolButton*>(QStringLiteral("railToggle")), nullptr);
    // A tap in the drawer closes it first, then goes.
    drawer->findChild<QPushButton*>(QStringLiteral("client-tab:Ledger"))->click();
    drainEvents(10);
    EXPECT_EQ(router->location(), "/ledger");
    EXPECT_EQ(find(QStringLiteral("clientMenuDrawer")), nullptr);
    // The title is read from the bar again after the move, so it shows that the bar follows the
    // route and not just the click.
    EXPECT_EQ(find<ElidedLabel>(QStringLiteral("clientMenuBarTitle"))->fullText(), QString::fromUtf8("Accounting · Ledger"));
}

TEST_F(ClientFrameTest, TheCollapsedRailShowsTheIconMenu)
{
    start(QStringLiteral("/items"));
    find<QToolButton>(QStringLiteral("railToggle"))->click();
    drainEvents(10);
    // Collapsing replaces the full menu with another widget. The entries keep their object names,
    // which is why link() works in both.
    EXPECT_EQ(find(QStringLiteral("clientMenu")), nullptr);
    ASSERT_NE(find(QStringLiteral("clientIconMenu")), nullptr);
    ASSERT_NE(link("Items & stock"), nullptr);
    EXPECT_TRUE(link("Items & stock")->property("active").toBool());
    // An icon alone does not name its page, so the label moves into the tool tip.
    EXPECT_EQ(link("Items & stock")->toolTip(), "Items & stock");
    EXPECT_EQ(find(QStringLiteral("clientTabBadge")), nullptr) << "the icon menu shows no badges";
}

TEST_F(ClientFrameTest, WithoutASelectedCompanyTheFrameLeadsToTheCompanies)
{
    start(QStringLiteral("/klienti"));
    // An id is still selected, but no company in the list has it. The frame has to treat that like
    // no selection.
    container->notifier(selectedCompanyIdProvider).select(QStringLiteral("gone"));
    drainEvents(10);
    ASSERT_NE(find(QStringLiteral("clientFrameEmpty")), nullptr);
    find<QPushButton>(QStringLiteral("clientFrameCompanies"))->click();
    drainEvents(10);
    EXPECT_EQ(router->location(), "/companies");
}

namespace {

// The access dialog for company c1 against the fake hosted service, in English.
class ClientAccessDialogTest : public ::testing::Test {
protected:
    // The function handler stores each body and returns the reply member as it stands at that
    // moment, so a test switches the service from success to refusal by assigning to it. The host
    // carries the provider container for the dialogs opened as its children.
    void SetUp() override
    {
        service.defineTable(QStringLiteral("profiles"));
        service.setFunction(QStringLiteral("client-access"), [this](const RecordedRequest& request) {
            bodies << request.json();
            return reply;
        });
        host.resize(800, 600);
        setProviderContainer(&host, &container);
        // From here on every Qt log line of the process is collected, which lets a test prove that
        // a password was not logged. The old handler is kept and put back in TearDown, or later
        // tests would go on writing here.
        previousHandler = qInstallMessageHandler(&ClientAccessDialogTest::keepLog);
        log().clear();
    }
    void TearDown() override { qInstallMessageHandler(previousHandler); }

    // Static because a Qt message handler is a plain function without access to the fixture. The
    // list outlives each test, so SetUp empties it.
    static QStringList& log()
    {
        static QStringList lines;
        return lines;
    }
    static void keepLog(QtMsgType, const QMessageLogContext&, const QString& message) { log() << message; }

    // Has to be called before the dialog opens, since the dialog reads the owner's row when it
    // loads.
    void ownerLogin(const char* email)
    {
        service.putRow(QStringLiteral("profiles"), Row {{"id", "u9"}, {"company_id", "c1"}, {"role", "owner"}, {"email", email}});
    }
    // The dialog deletes itself when it closes. The QPointer in the fixture then turns null, so a
    // test that waits for closing has to ask it and not the returned raw pointer.
    ClientAccessDialog* open()
    {
        auto* dialog = new ClientAccessDialog(company, &host);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        opened = dialog;
        return dialog;
    }
    // The access has been read and shown (or its failure).
    bool loaded()
    {
        // A recorded request does not mean that its answer has been handled. An enabled save
        // button or a visible error is the sign that it has.
        return runEventsUntil([this] {
            return opened && service.count("GET", "/rest/v1/profiles") > 0
                && (opened->saveButton()->isEnabled() || opened->errorLabel()->isVisible());
        });
    }

    // The order of these members is also their lifetime. The client is built from the service's
    // settings, the container holds the client, and the host with its child dialogs is destroyed
    // before all three.
    FakeSupabase service;
    std::shared_ptr<SupabaseClient> client = std::make_shared<SupabaseClient>(service.settings());
    ProviderContainer container {{backendProvider.overrideWithValue(Backend::supabase), supabaseClientProvider.overrideWithValue(client),
                                  appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en")))}};
    QWidget host;
    Company company = [] {
        Company c;
        c.id = QStringLiteral("c1");
        c.name = QStringLiteral("Dardania Trade");
        c.email = QStringLiteral("zyra@dardania.com");
        return c;
    }();
    FakeReply reply = FakeReply::json(200, Row {{"ok", true}});
    QList<Row> bodies;
    QPointer<ClientAccessDialog> opened;
    QtMessageHandler previousHandler = nullptr;
};

// Twelve characters from an alphabet without the look-alikes I, O, i, l, o, 0 and 1, so a password
// can be read out or copied by hand. The anchors make a longer or shorter text fail.
bool isGenerated(const QString& password)
{
    static const QRegularExpression pattern(QStringLiteral("^[ABCDEFGHJKLMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz23456789]{12}$"));
    return pattern.match(password).hasMatch();
}

} // namespace

TEST_F(ClientAccessDialogTest, WithoutALoginTheCompanysEmailStartsAndSaveSendsAGeneratedPassword)
{
    ClientAccessDialog* dialog = open();
    ASSERT_TRUE(loaded());
    // There is no row for an owner, so the field is filled from the company's own address.
    EXPECT_EQ(dialog->emailField()->text(), "zyra@dardania.com");
    EXPECT_EQ(dialog->statusLabel()->text(), "The owner has no login yet.");
    EXPECT_FALSE(dialog->removeButton()->isVisibleTo(dialog));

    // Saving with the password field left empty while no login exists is what makes the dialog
    // generate one.
    dialog->saveButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return !bodies.isEmpty(); }));
    const QString sent = QString::fromStdString(bodies.first().value("password", std::string()));
    EXPECT_TRUE(isGenerated(sent)) << sent.toStdString();
    EXPECT_EQ(bodies.first().value("email", std::string()), "zyra@dardania.com");

    // The generated password has been seen by nobody: the dialog stays open on its done state,
    // showing the e-mail and the password to hand over, until "Done".
    ASSERT_TRUE(runEventsUntil([dialog] { return dialog->donePanel()->isVisibleTo(dialog); }));
    drainEvents();
    ASSERT_FALSE(opened.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->doneEmail()->text(), "zyra@dardania.com");
    EXPECT_EQ(dialog->donePassword()->text(), sent);
    // The whole form is hidden in the done state, so a second save or a removal cannot be started
    // from it.
    for (QWidget* form : std::initializer_list<QWidget*> {dialog->emailField(), dialog->passwordField(), dialog->saveButton(),
                                                          dialog->removeButton()})
        EXPECT_FALSE(form->isVisibleTo(dialog)) << form->objectName().toStdString();
    dialog->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sent);
    dialog->doneButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return opened.isNull() || !opened->isVisible(); }));
    // Checked last, so that the log covers saving, showing, copying and closing.
    for (const QString& line : log())
        EXPECT_FALSE(line.contains(sent)) << "a log line holds the password: " << line.toStdString();
}

// A password the user typed needs no showing: the save closes the dialog.
TEST_F(ClientAccessDialogTest, ATypedPasswordClosesTheDialogOnSave)
{
    ClientAccessDialog* dialog = open();
    ASSERT_TRUE(loaded());
    // Typed by key, as a user would. This is what separates it from a generated password, which
    // would keep the dialog open on its done state.
    QTest::keyClicks(dialog->passwordField()->input(), QStringLiteral("Tjeter-Fjale-42"));
    dialog->saveButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return opened.isNull() || !opened->isVisible(); }));
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_EQ(bodies.first().value("password", std::string()), "Tjeter-Fjale-42");
}

TEST_F(ClientAccessDialogTest, WithALoginAnEmptyPasswordKeepsTheOwnersAndTypingIsNeverOverwritten)
{
    ownerLogin("pronari@dardania.com");
    ClientAccessDialog* dialog = open();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(dialog->emailField()->text(), "pronari@dardania.com");
    EXPECT_EQ(dialog->statusLabel()->text(), "Access active: pronari@dardania.com");
    EXPECT_TRUE(dialog->removeButton()->isVisibleTo(dialog));
    // The note is found by its text and must also be visible, since a hidden label would still be
    // among the children.
    bool noteShown = false;
    for (QLabel* label : dialog->passwordField()->findChildren<QLabel*>())
        noteShown = noteShown || (label->text() == "leave blank to keep it" && label->isVisibleTo(dialog));
    EXPECT_TRUE(noteShown);

    dialog->emailField()->input()->clear();
    QTest::keyClicks(dialog->emailField()->input(), QStringLiteral("ri@dardania.com"));
    // A reload of the access (someone else changed it) leaves what was typed alone.
    container.invalidate(clientAccessProvider(QStringLiteral("c1")));
    // The second read proves that the reload took place. Without that count the check could pass
    // on the state from before it.
    ASSERT_TRUE(runEventsUntil([this] { return service.count("GET", "/rest/v1/profiles") == 2 && opened->saveButton()->isEnabled(); }));
    EXPECT_EQ(dialog->emailField()->text(), "ri@dardania.com");

    // Used for the next call only because the handler reads it then. The refusal has to be shown
    // in the service's own words and leave the dialog open and usable.
    reply = FakeReply::json(400, Row {{"error", "This email already has a login"}});
    dialog->saveButton()->click();
    ASSERT_TRUE(runEventsUntil([dialog] { return dialog->errorLabel()->isVisible(); }));
    EXPECT_EQ(dialog->errorLabel()->text(), "This email already has a login");
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
    ASSERT_EQ(bodies.size(), 1);
    // The default "absent" tells a missing key from an empty one. The key has to be sent, with an
    // empty value.
    EXPECT_EQ(bodies.first().value("password", std::string("absent")), "") << "an empty password keeps the owner's own";
    EXPECT_EQ(bodies.first().value("email", std::string()), "ri@dardania.com");

    reply = FakeReply::json(200, Row {{"ok", true}});
    dialog->removeButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return opened.isNull() || !opened->isVisible(); }));
    ASSERT_EQ(bodies.size(), 2);
    // The removal names the action and the company and carries neither an address nor a password.
    EXPECT_EQ(bodies.last(), (Row {{"action", "remove"}, {"company_id", "c1"}}));
}

TEST_F(ClientAccessDialogTest, GenerateMakesANewPasswordEachTime)
{
    ClientAccessDialog* dialog = open();
    auto* generate = dialog->findChild<QPushButton*>(QStringLiteral("generatePassword"));
    generate->click();
    const QString first = dialog->passwordField()->text();
    generate->click();
    const QString second = dialog->passwordField()->text();
    EXPECT_TRUE(isGenerated(first));
    EXPECT_TRUE(isGenerated(second));
    // Two equal results would mean that the button repeats itself. With twelve random characters a
    // chance match is not a practical concern.
    EXPECT_NE(first, second);
    EXPECT_EQ(dialog->passwordField()->input()->echoMode(), QLineEdit::Normal) << "a generated password shows";
    // The check returns an error text or nothing, so an empty result means that a generated
    // password meets the rules for passwords.
    EXPECT_FALSE(Validators(lookupAppL10n(QStringLiteral("en"))).password(first).has_value());
}

// A failed read of the access must not read as "no login": saving then would replace the owner's
// login with a generated password.
TEST_F(ClientAccessDialogTest, AFailedLoadLeavesSaveAndRemoveDisabled)
{
    // A login does exist here, so a dialog that took the failure for "no login" would be plainly
    // wrong.
    ownerLogin("pronari@dardania.com");
    service.failNext("GET", QStringLiteral("/rest/v1/profiles"), FakeReply::json(500, Row {{"message", "Service unavailable"}}));
    ClientAccessDialog* dialog = open();
    // Checked before any event runs, so the request cannot have been answered yet.
    EXPECT_FALSE(dialog->saveButton()->isEnabled()) << "nothing is saved before the access is known";
    ASSERT_TRUE(runEventsUntil([dialog] { return dialog->errorLabel()->isVisible(); }));
    EXPECT_TRUE(dialog->errorLabel()->text().contains(QStringLiteral("Service unavailable"))) << dialog->errorLabel()->text().toStdString();
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
    EXPECT_FALSE(dialog->removeButton()->isEnabled());
    // Not even the company's own address is filled in, since that is the form's state for an owner
    // known to have no login.
    EXPECT_EQ(dialog->emailField()->text(), QString());
    // A click on a disabled button does nothing. The check after it confirms that no request left
    // the dialog.
    dialog->saveButton()->click();
    drainEvents();
    EXPECT_TRUE(bodies.isEmpty());

    // Opening it again asks again.
    dialog->close();
    drainEvents();
    ClientAccessDialog* again = open();
    // Waits for the button itself and not for loaded(), which counts reads over the whole test and
    // would also accept an error. Only a successful second read enables saving.
    ASSERT_TRUE(runEventsUntil([again] { return again->saveButton()->isEnabled(); }));
    EXPECT_EQ(again->emailField()->text(), "pronari@dardania.com");
}
