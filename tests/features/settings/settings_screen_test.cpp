/*
 * Drives a real SettingsScreen, built in a shown window, and checks what it displays and which
 * calls reach the repositories behind it. Each test makes a ScreenUnderTest from an Options value.
 * The fixture fills a provider container with a fake auth repository, a fake URL launcher,
 * in-memory companies and a recording firm, then builds the screen on top. Clicks and typed keys
 * go through the widgets, and the results are read back from the call logs, the snack bar or the
 * container. Much of the work finishes in later event loop turns, so tests drain events or wait
 * with runEventsUntil before they check.
 */
#include "features/settings/presentation/settings_account_section.h"
#include "features/settings/presentation/settings_office_section.h"
#include "features/settings/presentation/settings_screen.h"

#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/platform/app_info.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/companies/presentation/company_ink_panel.h"
#include "features/companies/presentation/company_profile_panel.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/fake_auth_repository.h"
#include "support/fake_platform.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

using namespace merivane;
using namespace merivane::testing;

namespace {

AppUserPtr userOf(std::optional<QString> team, QString role = QStringLiteral("accountant"), std::optional<QString> companyId = {})
{
    AppUser user {QStringLiteral("u1"), QStringLiteral("Arta"), QStringLiteral("arta@example.com"), std::move(team)};
    user.role = std::move(role);
    user.companyId = std::move(companyId);
    return std::make_shared<const AppUser>(user);
}

AppUserPtr officeUser() { return userOf(QStringLiteral("team")); }
// Differs from officeUser only in the role and in having a company id, and that is enough to take
// the office and banks sections off the list.
AppUserPtr clientSideUser() { return userOf(QStringLiteral("team"), QStringLiteral("owner"), QStringLiteral("c1")); }

// The firm id has to equal the team of officeUser, "team", because the tests read the stored
// companies by that key. The id "own" is what the fixture compares with when it decides which
// company to record as the office's.
Company ownCompany()
{
    Company company;
    company.id = QStringLiteral("own");
    company.firmId = QStringLiteral("team");
    company.name = QStringLiteral("Zyra Arta");
    return company;
}

// The demo firm's record, recording each office-mode write.
class RecordingFirm : public LocalFirmSettingsRepository {
public:
    // One entry per call, firm id first and then the flag as a number: turning the mode off for
    // "team" logs "team 0", turning it on logs "team 1".
    QStringList writes;
    QCoro::Task<> setIsOffice(QString firmId, bool isOffice) override
    {
        // Logged before the base class is awaited, so a test can see the entry while the switch
        // still shows the old value. Wait for the switch separately before using it again.
        writes << QStringLiteral("%1 %2").arg(firmId).arg(isOffice);
        co_await LocalFirmSettingsRepository::setIsOffice(firmId, isOffice);
    }
};

// Knows just the two locations the tests need. The pages are empty labels, since what is checked
// is the location the router ends up at, not what it shows there.
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/settings");
    // The first entry spells out std::pair so that the loop can deduce the element type; the bare
    // braces after it are converted to that type.
    for (const auto& [path, name] : {std::pair {"/settings", "settings"}, {"/admin", "staffConsole"}})
        config.routes.push_back(RouteNode::page(QString::fromLatin1(path), QString::fromLatin1(name), [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

// Defaults describe an office user with a recorded company on a wide English screen, so a test
// names only what it changes. Designated initialisers must follow the order of declaration: moving
// a field here can stop calls such as {.companies = ..., .recordOwn = ...} from compiling.
struct Options {
    AppUserPtr user = officeUser();
    QList<Company> companies = {ownCompany()};
    // Has an effect only while companies holds the id "own". With other companies nothing is
    // recorded, whatever the value.
    bool recordOwn = true; // the firm's record names the company "own" as the office's
    QString language = QStringLiteral("en");
    int width = 1280;
    // The day before the minimum wage changes, which is why the rates card is expected to read
    // "425 € · from 1.7.2026: 500 €". A later day changes that text.
    QDateTime now = QDateTime(QDate(2026, 6, 30), QTime(10, 0));
    std::vector<Override> extra;
};

// Owns everything one screen needs, so two instances can live side by side in a test with separate
// users, logs and containers. The concrete fakes are kept as members because the container
// receives them under their interface types, which do not offer the logs.
struct ScreenUnderTest {
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    std::shared_ptr<FakeUrlLauncher> urls = std::make_shared<FakeUrlLauncher>();
    std::shared_ptr<RecordingFirm> firm = std::make_shared<RecordingFirm>();
    std::shared_ptr<GoRouter> router = recordingRouter();
    TemporaryPreferences prefs;
    std::unique_ptr<ProviderContainer> container;
    // Declared after the container so that it is destroyed before it: members go in reverse order,
    // and the screen, a child of this window, still has its providers while it is torn down.
    QWidget window;
    // Not owned here. Adding it to the window's layout makes the window its parent, and the window
    // deletes it.
    SettingsScreen* screen = nullptr;

    // Prepares the state first and the screen last: the user, the firm's record and the language
    // are in place before the first build, so the tests start from a settled screen instead of
    // watching it change.
    explicit ScreenUnderTest(Options options = {})
    {
        // A null user stands for nobody being signed in, which several cases use on purpose.
        auth->user = options.user;
        auth->users.add(options.user);
        std::vector<Override> overrides {sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                         authRepositoryProvider.overrideWithValue(std::shared_ptr<AuthRepository>(auth)),
                                         backendProvider.overrideWithValue(Backend::local),
                                         fixedClockAt(options.now),
                                         urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(urls)),
                                         companiesRepositoryProvider.overrideWithValue(
                                             std::shared_ptr<CompaniesRepository>(std::make_shared<LocalCompaniesRepository>(options.companies))),
                                         firmSettingsRepositoryProvider.overrideWithValue(std::shared_ptr<FirmSettingsRepository>(firm)),
                                         goRouterProvider.overrideWithValue(router),
                                         isStaffProvider.overrideWithValue(false)};
        // Appended after the defaults so that a test can replace one of them. The staff test
        // relies on this: its true for isStaffProvider has to win over the false in the list
        // above.
        overrides.insert(overrides.end(), options.extra.begin(), options.extra.end());
        container = std::make_unique<ProviderContainer>(overrides);
        // The office's own company is the one the firm's record names.
        for (const Company& company : options.companies)
            if (company.id == ownCompany().id && options.recordOwn)
                await(firm->setOfficeCompany(QStringLiteral("team"), company.id));
        // Set through the controller rather than by an override, so the language buttons can still
        // change it during a test.
        await(container->notifier(localeControllerProvider).set(options.language));
        // The screen is created without a container argument, so the window has to carry the
        // container before the screen is placed in it and built.
        setProviderContainer(&window, container.get());
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.resize(options.width, 900);
        screen = new SettingsScreen;
        layout->addWidget(screen);
        // Qt reports isVisible() as true only when every ancestor is shown too. Without this call
        // the visibility checks would fail for sections that are on display.
        window.show();
        screen->buildNow();
        drainEvents();
    }
    // Closes dialogs that a test left open, for instance after a failed ASSERT. They are top-level
    // widgets, so dialogNamed could otherwise find them in the next test. The body runs before the
    // members are destroyed, so whatever the rejection sets off is handled while the container
    // still exists. With two instances alive, the first to go closes the dialogs of both.
    ~ScreenUnderTest()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
        drainEvents();
    }
    // Searches by object name at any depth below the screen. The result is null when the name is
    // unknown or the widget has another type, so a renamed object shows up as a null pointer in
    // the test.
    template <class T>
    T* find(const char* name) const
    {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    QString snack() const { return currentSnackBarText(screen); }
    // Sends a mouse click to the centre of the widget, so a disabled widget does not react as it
    // would to a direct call of its slot. The ASSERT leaves only this helper; on a null widget the
    // test itself goes on with a recorded failure.
    void click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        drainEvents();
    }
};

// Hidden dialogs are skipped, because a dialog that has been answered may exist for a while before
// it is deleted. The office switch test depends on that when it checks that turning the mode on
// opens no dialog.
QDialog* dialogNamed(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->objectName() == QLatin1String(name))
            return dialog;
    return nullptr;
}

// Replaces the content with single key presses, so the field gets the same signals as from a user.
// With an empty text only the clearing happens. As in click, the ASSERT ends this helper and not
// the calling test.
void type(TextFormField* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    field->input()->clear();
    QTest::keyClicks(field->input(), text);
}

} // namespace

// Covers who sees which sections, and that the first listed one is opened without any selection.
// With nobody signed in the office layout is used, the same eight sections as for an office user.
TEST(SettingsScreen, SectionsAndTheFirstOneFollowTheUser)
{
    using S = SettingsSection;
    struct Case {
        const char* name;
        AppUserPtr user;
        QList<S> sections;
        S first;
    } cases[] = {
        {"client-side user", clientSideUser(), {S::company, S::stamp, S::email, S::preferences, S::account, S::device}, S::company},
        {"office user", officeUser(), {S::office, S::company, S::stamp, S::banks, S::email, S::preferences, S::account, S::device}, S::office},
        {"no user", nullptr, {S::office, S::company, S::stamp, S::banks, S::email, S::preferences, S::account, S::device}, S::office},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No selected company is supplied, so the list is seen to depend on the user alone.
        ScreenUnderTest page({.user = c.user, .extra = {selectedCompanyAt(std::nullopt)}});
        EXPECT_EQ(page.screen->listed(), c.sections);
        EXPECT_EQ(page.screen->current(), c.first);
        EXPECT_TRUE(page.screen->sectionWidget(c.first)->isVisible());
        // A section that is not listed has no button at all, so null is the expected answer here
        // and not a hidden widget.
        EXPECT_EQ(page.screen->sectionButton(S::banks) != nullptr, c.sections.contains(S::banks));
    }
}

// The widths stand on both sides of the limit: 759 gives chips, 760 already gives the list.
// Selecting a section has to work the same way in both layouts.
TEST(SettingsScreen, BelowSevenHundredSixtyPixelsTheSectionsAreChips)
{
    for (const auto& [width, compact] : {std::pair {759, true}, {760, false}, {1280, false}}) {
        SCOPED_TRACE(width);
        ScreenUnderTest page({.width = width});
        EXPECT_EQ(page.screen->isCompactLayout(), compact);
        // Asked relative to the screen, so the answer depends on the layout's own choice and not
        // on the state of the window around it.
        EXPECT_EQ(page.find<QWidget>("sectionChips")->isVisibleTo(page.screen), compact);
        EXPECT_EQ(page.find<QWidget>("sectionList")->isVisibleTo(page.screen), !compact);
        page.click(page.screen->sectionButton(SettingsSection::email));
        EXPECT_EQ(page.screen->current(), SettingsSection::email);
        EXPECT_TRUE(page.screen->sectionButton(SettingsSection::email)->isChecked());
        EXPECT_FALSE(page.screen->sectionButton(SettingsSection::office)->isChecked());
        EXPECT_TRUE(page.screen->sectionWidget(SettingsSection::email)->isVisible());
        if (compact) {
            // A chip shows "&" as itself, not as the mark of a shortcut key.
            EXPECT_EQ(QKeySequence::mnemonic(page.screen->sectionButton(SettingsSection::stamp)->text()), QKeySequence());
        }
        EXPECT_FALSE(page.screen->sectionWidget(SettingsSection::office)->isVisible());
    }
}

// Checks the three outcomes of looking for the office's company: a recorded one is shown, a
// missing one is made and recorded, and a single unrecorded one is left alone.
TEST(SettingsScreen, TheOfficesOwnCompanyIsShownAsRecordedOrMadeButNeverAdopted)
{
    {
        ScreenUnderTest page;
        page.screen->select(SettingsSection::company);
        QWidget* section = page.screen->sectionWidget(SettingsSection::company);
        // The look-up finishes in a later turn of the event loop, so the panel is awaited. The
        // loading placeholder has to be gone by then.
        ASSERT_TRUE(runEventsUntil([&] { return section->findChild<CompanyProfilePanel*>() != nullptr; }));
        EXPECT_EQ(section->findChild<QWidget*>("ownCompanyLoading"), nullptr);
        page.screen->select(SettingsSection::stamp);
        drainEvents();
        EXPECT_NE(page.screen->sectionWidget(SettingsSection::stamp)->findChild<CompanyInkPanel*>(), nullptr);
    }
    // An office without its own company gets one made under the firm's name (the demo firm is
    // "Zyra demo") and recorded as its own, beside the clients it has; the firm's only company is
    // a client until the user says otherwise, so nothing is made or recorded then.
    Company client = ownCompany();
    client.id = QStringLiteral("client-1");
    client.name = QStringLiteral("Klienti 1");
    // A copy of the client, so it keeps the firm id "team" and both count as clients of the same
    // firm.
    Company other = client;
    other.id = QStringLiteral("client-2");
    other.name = QStringLiteral("Klienti 2");
    struct Case {
        const char* name;
        QList<Company> companies;
        bool made;
    };
    // The flag says whether a company is expected to be made. It is false only for exactly one
    // company: none and two both lead to a new one.
    for (const Case& c : {Case {"no company", {}, true}, Case {"two clients", {client, other}, true},
                          Case {"one company nobody named", {client}, false}}) {
        SCOPED_TRACE(c.name);
        ScreenUnderTest page({.companies = c.companies, .recordOwn = false});
        page.screen->select(SettingsSection::company);
        QWidget* section = page.screen->sectionWidget(SettingsSection::company);
        // Waits for either outcome instead of the expected one, so a wrong result fails in the
        // checks below, where it can be seen which panel appeared.
        ASSERT_TRUE(runEventsUntil([&] {
            return section->findChild<QLabel*>("noOwnCompany") != nullptr || section->findChild<CompanyProfilePanel*>() != nullptr;
        }));
        // Both values are read from the repositories and not from the screen, to prove that the
        // company was really stored and recorded and not just displayed.
        const auto stored = await(firstValueOf(page.container->read(companiesRepositoryProvider)->watch(QStringLiteral("team"))));
        const std::optional<QString> recorded = await(firstValueOf(page.firm->watchOfficeCompany(QStringLiteral("team"))));
        if (!c.made) {
            EXPECT_NE(section->findChild<QLabel*>("noOwnCompany"), nullptr);
            EXPECT_EQ(section->findChild<CompanyProfilePanel*>(), nullptr);
            EXPECT_EQ(stored.size(), c.companies.size());
            EXPECT_EQ(recorded, std::nullopt);
            continue;
        }
        EXPECT_NE(section->findChild<CompanyProfilePanel*>(), nullptr);
        EXPECT_EQ(section->findChild<QLabel*>("noOwnCompany"), nullptr);
        // One more than before: none becomes one, two clients become three. The existing clients
        // are neither replaced nor removed.
        ASSERT_EQ(stored.size(), c.companies.size() + 1);
        ASSERT_TRUE(recorded.has_value());
        // Found through the recorded id, not by position or name, which ties the record and the
        // stored company together.
        const auto made = std::find_if(stored.begin(), stored.end(), [&](const Company& company) { return company.id == *recorded; });
        ASSERT_NE(made, stored.end());
        EXPECT_EQ(made->name, "Zyra demo");
        // The new company takes its e-mail from the signed-in user, while its name comes from the
        // firm.
        EXPECT_EQ(made->email, "arta@example.com");
    }
}

// Two states without a company panel: a finished look-up that shows an explanation, and one with
// nothing to show yet that keeps the loading placeholder.
TEST(SettingsScreen, WhileTheLookUpRunsAndWhenNoCompanyCanBeMade)
{
    // Companies go through applications on the hosted service: the look-up ends without one.
    ScreenUnderTest page({.companies = {}, .extra = {applyModeProvider.overrideWithValue(true)}});
    page.screen->select(SettingsSection::company);
    QWidget* section = page.screen->sectionWidget(SettingsSection::company);
    ASSERT_TRUE(runEventsUntil([&] { return section->findChild<QLabel*>("noOwnCompany") != nullptr; }));
    EXPECT_EQ(section->findChild<QLabel*>("noOwnCompany")->text(), "Your company shows here once its application is approved.");
    EXPECT_EQ(section->findChild<CompanyProfilePanel*>(), nullptr);

    // A client-side user without a selected company keeps the placeholder in both sections.
    ScreenUnderTest client({.user = clientSideUser(), .extra = {selectedCompanyAt(std::nullopt)}});
    drainEvents();
    EXPECT_NE(client.screen->sectionWidget(SettingsSection::company)->findChild<QWidget*>("ownCompanyLoading"), nullptr);
    EXPECT_NE(client.screen->sectionWidget(SettingsSection::stamp)->findChild<QWidget*>("ownCompanyLoading"), nullptr);
}

// Without a user the controls show the defaults, on and 3 days, but cannot be changed. With a user
// each change sends both values, days first and then the flag as 0 or 1.
TEST(SettingsScreen, RemindersShowTheUsersChoicesAndChangeOneAtATime)
{
    ScreenUnderTest nobody({.user = nullptr});
    nobody.screen->select(SettingsSection::preferences);
    EXPECT_TRUE(nobody.screen->reminderSwitch()->toggle()->value());
    EXPECT_EQ(nobody.screen->reminderDays()->currentText(), "3 days");
    EXPECT_FALSE(nobody.screen->reminderSwitch()->isEnabled());
    EXPECT_FALSE(nobody.screen->reminderDays()->isEnabled());

    ScreenUnderTest page;
    page.screen->select(SettingsSection::preferences);
    drainEvents();
    ASSERT_TRUE(page.screen->reminderSwitch()->isEnabled());
    // The click goes to the row itself and not to its toggle(), unlike in the office switch test,
    // where a click beside the toggle must do nothing.
    page.click(page.screen->reminderSwitch());
    ASSERT_TRUE(runEventsUntil([&] { return !page.auth->calls.isEmpty(); }));
    // Switching off keeps the number of days: 3 is sent along with the 0.
    EXPECT_EQ(page.auth->calls.last(), "updateReminders 3 0");
    QComboBox* days = page.screen->reminderDays();
    QStringList labels;
    for (int i = 0; i < days->count(); ++i)
        labels << days->itemText(i);
    EXPECT_EQ(labels, QStringList({"1 day", "2 days", "3 days", "5 days", "7 days"}));
    // The signal is emitted directly, which spares the test from opening the popup. Indexes start
    // at 0, so 3 is the fourth entry, "5 days", and the expected call carries 5 and not 3.
    Q_EMIT days->activated(3);
    ASSERT_TRUE(runEventsUntil([&] { return page.auth->calls.size() == 2; }));
    // The flag is 1 and not the 0 sent by the click before, so it is not carried over from that
    // call.
    EXPECT_EQ(page.auth->calls.last(), "updateReminders 5 1");
}

// First the text function by itself, then the label on the screen, where the address comes from
// the environment. An empty office name is replaced by a fixed name, and a missing user by a dash.
TEST(SettingsScreen, TheSenderLineNamesTheOfficeTheServiceAddressAndTheUser)
{
    struct Case {
        const char* name;
        QString office;
        AppUserPtr user;
        QString line;
    } cases[] = {
        {"office and user", "Zyra Arta", officeUser(), "Zyra Arta <noreply@x.app> · reply-to: arta@example.com"},
        {"empty office name", "", officeUser(), "Merivane <noreply@x.app> · reply-to: arta@example.com"},
        {"no user", "Zyra Arta", nullptr, "Zyra Arta <noreply@x.app> · reply-to: —"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(senderLine(c.office, QStringLiteral("noreply@x.app"), c.user), c.line);
    }

    // Has to be set before the screen is built, since the sender line is filled with it.
    qputenv("MERIVANE_SENDER_EMAIL", "faturat@example.org");
    ScreenUnderTest page({.extra = {firmNameProvider.overrideWithValue(QString())}});
    page.screen->select(SettingsSection::email);
    const QString line = page.find<QLabel>("senderLine")->text();
    // Removed right after the text has been copied, before the checks, so that the variable does
    // not reach other tests in the same process.
    qunsetenv("MERIVANE_SENDER_EMAIL");
    EXPECT_EQ(line, "Merivane <faturat@example.org> · reply-to: arta@example.com");
    page.screen->select(SettingsSection::preferences);
    EXPECT_EQ(page.find<QLabel>("backendLine")->text(), "Backend: Demo data (in memory)");
}

// The screen is already built when the language changes, so this covers texts being replaced in
// place: the title, section buttons, combo entries and a section that was built earlier but is not
// on display.
TEST(SettingsScreen, ChoosingALanguageChangesEveryTextAtOnce)
{
    ScreenUnderTest page;
    page.screen->select(SettingsSection::preferences);
    drainEvents();
    page.click(page.find<QPushButton>("language-sq"));
    drainEvents();
    EXPECT_EQ(page.container->read(localeControllerProvider), "sq");
    EXPECT_EQ(page.find<QLabel>("pageTitle")->text(), "Cilësimet");
    EXPECT_EQ(page.screen->sectionButton(SettingsSection::office)->text(), "Zyra");
    EXPECT_EQ(page.screen->sectionButton(SettingsSection::device)->text(), "Kjo pajisje");
    EXPECT_EQ(page.find<QLabel>("backendLine")->text(), "Serveri: Të dhëna demo");
    EXPECT_EQ(page.screen->reminderDays()->currentText(), "3 ditë");
    EXPECT_TRUE(page.find<QPushButton>("language-sq")->isChecked());
    EXPECT_FALSE(page.find<QPushButton>("language-en")->isChecked());
    EXPECT_EQ(page.screen->sectionWidget(SettingsSection::preferences)->findChild<QLabel*>("sectionTitle")->text(), "Pamja");
    // The theme buttons stand under their own label, below the languages.
    auto* themeLabel = page.find<QLabel>("themeLabel");
    EXPECT_EQ(themeLabel->text(), "Tema");
    // Gives the upper edge in window coordinates. Plain y() values are relative to each widget's
    // own parent and cannot be compared across different parents.
    const auto top = [](QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)).y(); };
    EXPECT_LT(top(page.find<QPushButton>("language-sq")), top(themeLabel));
    EXPECT_LT(top(themeLabel), top(page.find<QPushButton>("theme-light")));
    EXPECT_EQ(page.screen->officeSection()->fullName()->label(), "Emri i plotë") << "a section built before changes too";
    // A section shown later is built in the language chosen meanwhile.
    page.screen->select(SettingsSection::account);
    drainEvents();
    // The label is read only after the section has been selected, so it covers the case of first
    // display after the change.
    EXPECT_EQ(page.screen->accountSection()->newPassword()->label(), "Fjalëkalimi i ri");
    page.click(page.find<QPushButton>("theme-light"));
    EXPECT_EQ(page.container->read(themeModeControllerProvider), ThemeMode::light);
    EXPECT_TRUE(page.find<QPushButton>("theme-light")->isChecked());
}

// The order of the calls matters: the user's name goes first, then the office name. A blank office
// name drops just its own call, but a blank full name stops the whole save, even with a valid
// office name typed.
TEST(OfficeSection, SavesTheNameThenTheOfficeNameWhenOneIsTyped)
{
    struct Case {
        const char* name;
        QString fullName;
        QString officeName;
        QStringList calls;
        QString snack;
    } cases[] = {
        {"both names", "Arta Krasniqi", "Zyra Arta", {"updateName Arta Krasniqi", "updateFirmName Zyra Arta"}, "Profile saved"},
        {"blank office name", "Arta Krasniqi", "   ", {"updateName Arta Krasniqi"}, "Profile saved"},
        {"blank full name", "  ", "Zyra Arta", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenUnderTest page;
        OfficeSection* office = page.screen->officeSection();
        EXPECT_EQ(office->fullName()->text(), "Arta") << "filled from the user";
        EXPECT_EQ(office->officeName()->text(), "Zyra demo") << "filled from the firm";
        type(office->fullName(), c.fullName);
        type(office->officeName(), c.officeName);
        page.click(office->saveButton());
        // A refused save shows no message, so there is nothing to wait for; the events drained in
        // click have to be enough.
        if (!c.snack.isEmpty()) {
            ASSERT_TRUE(runEventsUntil([&] { return page.snack() == c.snack; }));
        }
        EXPECT_EQ(page.auth->calls, c.calls);
        EXPECT_EQ(page.snack(), c.snack);
    }
}

// A click anywhere on the office row turned office mode off at once and took the office pages
// away. Only the switch toggles it, and turning it off asks first; turning it on does not.
TEST(OfficeSection, TheOfficeSwitchWritesTheFirmsFlagOnlyWithATeam)
{
    ScreenUnderTest page;
    AppToggleRow* mode = page.screen->officeSection()->officeMode();
    // The firm's flag arrives through a provider after the build, so the switch may not show it at
    // once.
    ASSERT_TRUE(runEventsUntil([&] { return mode->toggle()->value(); })) << "the demo firm is an office";
    EXPECT_TRUE(mode->isEnabled());
    // A point near the left edge at half height, well away from the switch. The helper click is
    // not used because it always aims at the centre.
    QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(12, mode->height() / 2));
    drainEvents();
    EXPECT_FALSE(dialogNamed("confirmOfficeOff")) << "a click beside the switch changes nothing";
    EXPECT_TRUE(page.firm->writes.isEmpty());

    page.click(mode->toggle());
    ASSERT_TRUE(runEventsUntil([] { return dialogNamed("confirmOfficeOff"); }));
    dialogNamed("confirmOfficeOff")->findChild<QPushButton*>("cancel")->click();
    drainEvents();
    EXPECT_TRUE(page.firm->writes.isEmpty()) << "kept on after Cancel";
    EXPECT_TRUE(mode->toggle()->value());

    page.click(mode->toggle());
    ASSERT_TRUE(runEventsUntil([] { return dialogNamed("confirmOfficeOff"); }));
    // Only this answer may write. The log was checked to be empty after the click beside the
    // switch and after Cancel, so the single entry "team 0" below can only come from here.
    dialogNamed("confirmOfficeOff")->findChild<QPushButton*>("proceed")->click();
    ASSERT_TRUE(runEventsUntil([&] { return !page.firm->writes.isEmpty(); }));
    EXPECT_EQ(page.firm->writes, QStringList({"team 0"}));
    // The write is logged before it takes effect. Clicking earlier could meet a switch that is
    // still on, and the next click would ask to turn the mode off again.
    ASSERT_TRUE(runEventsUntil([&] { return !page.screen->officeSection()->officeMode()->toggle()->value(); }));
    page.click(page.screen->officeSection()->officeMode()->toggle());
    ASSERT_TRUE(runEventsUntil([&] { return page.firm->writes.size() == 2; }));
    EXPECT_FALSE(dialogNamed("confirmOfficeOff")) << "turning it on hides nothing and asks nothing";
    EXPECT_EQ(page.firm->writes.last(), "team 1");

    // Without a team there is no firm to write to, so the row is disabled and a click on it must
    // leave the log empty.
    ScreenUnderTest noTeam({.user = userOf(std::nullopt)});
    EXPECT_FALSE(noTeam.screen->officeSection()->officeMode()->isEnabled());
    noTeam.click(noTeam.screen->officeSection()->officeMode());
    EXPECT_TRUE(noTeam.firm->writes.isEmpty());
}

// The default override says the user is not staff, so the first screen needs no options.
TEST(OfficeSection, TheStaffEntryShowsOnlyToStaffAndOpensTheConsole)
{
    ScreenUnderTest notStaff;
    EXPECT_FALSE(notStaff.screen->officeSection()->staffEntry()->isVisible());

    ScreenUnderTest staff({.extra = {isStaffProvider.overrideWithValue(true)}});
    QWidget* entry = staff.screen->officeSection()->staffEntry();
    // The entry is awaited before the click, because its visibility follows a provider and may
    // change after the first build.
    ASSERT_TRUE(runEventsUntil([&] { return entry->isVisible(); }));
    staff.click(entry);
    EXPECT_EQ(staff.router->location(), "/admin");
}

// The company keeps the id "own" and is therefore recorded as the office's. Its regime and VAT
// status should replace the general rates on the card.
TEST(OfficeSection, TheRatesCardFollowsTheOwnCompany)
{
    Company presumptive = ownCompany();
    presumptive.taxRegime = TaxRegime::presumptiveTrade;
    presumptive.isVatRegistered = false;
    ScreenUnderTest page({.companies = {presumptive}});
    auto* rates = page.find<QWidget>("taxRates");
    ASSERT_TRUE(runEventsUntil([&] {
        // The card is looked up anew on every pass, since it may be replaced when the company
        // arrives. The lambda captures rates by reference, so the code after the wait uses the
        // latest card and not the first.
        rates = page.find<QWidget>("taxRates");
        for (QLabel* label : rates->findChildren<QLabel*>())
            if (label->text() == "Zyra Arta")
                return true;
        return false;
    })) << "titled with the own company";
    QStringList texts;
    for (QLabel* label : rates->findChildren<QLabel*>())
        texts << label->text();
    // Streams the joined texts, so a failure shows what the card really contained.
    EXPECT_TRUE(texts.contains("Tatimi i paragjykuar")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("3 % of turnover (presumptive)"));
    EXPECT_TRUE(texts.contains("0 % · not in VAT"));
    EXPECT_TRUE(texts.contains("425 € · from 1.7.2026: 500 €"));
}

// The current password is asked for, and checked by a sign-in with the present address, only if
// the e-mail or the password would change. A wrong one ends the save after the sign-in, with no
// update.
TEST(AccountSection, SavingAsksForTheCurrentPasswordOnlyWhenSomethingChanges)
{
    using Update = std::pair<std::optional<QString>, std::optional<QString>>;
    struct Case {
        const char* name;
        QString email;
        QString newPassword;
        QString current;
        // The logged text of an update names only the e-mail, so it ends in a blank when that
        // stays unchanged. A new password can be seen only in updates, which is why both lists are
        // compared.
        QStringList calls;
        QList<Update> updates;
        QString snack;
    } cases[] = {
        {"nothing to change", "arta@example.com", "", "", {"updateCredentials "}, {{std::nullopt, std::nullopt}}, "Account updated"},
        {"own e-mail with blanks", "  arta@example.com ", "", "", {"updateCredentials "}, {{std::nullopt, std::nullopt}}, "Account updated"},
        {"new password, right current one", "arta@example.com", " new pass ", "secret-1",
         {"signIn arta@example.com", "updateCredentials "}, {{std::nullopt, QString(" new pass ")}}, "Account updated"},
        {"new e-mail trimmed, right current one", " new@b.co ", "", "secret-1",
         {"signIn arta@example.com", "updateCredentials new@b.co"}, {{QString("new@b.co"), std::nullopt}}, "Account updated"},
        {"new password, wrong current one", "arta@example.com", "new-pass-1", "guess", {"signIn arta@example.com"}, {},
         "The current password is wrong. Nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenUnderTest page;
        page.auth->password = QStringLiteral("secret-1");
        AccountSection* account = page.screen->accountSection();
        // Has to come before the visibility check, because a field in a section that is not on
        // display is never visible.
        page.screen->select(SettingsSection::account);
        EXPECT_EQ(account->signInEmail()->text(), "arta@example.com");
        type(account->signInEmail(), c.email);
        type(account->newPassword(), c.newPassword);
        // A case that supplies a current password is one in which the field must appear. With the
        // other cases it stays hidden and nothing can be typed into it.
        const bool asks = !c.current.isEmpty();
        EXPECT_EQ(account->currentPassword()->isVisible(), asks);
        if (asks)
            type(account->currentPassword(), c.current);
        page.click(account->saveButton());
        ASSERT_TRUE(runEventsUntil([&] { return page.snack() == c.snack; })) << page.snack().toStdString();
        EXPECT_EQ(page.auth->calls, c.calls);
        EXPECT_EQ(page.auth->credentialUpdates, c.updates);
        // Holds after a successful save as well as after a wrong password.
        EXPECT_TRUE(account->currentPassword()->text().isEmpty()) << "never kept";
    }
}

// Both refusals happen in the form, before any call. The limit lies between the two samples:
// "seven77" has seven characters and is refused, "eight888" has eight and passes.
TEST(AccountSection, TheFormRefusesAShortPasswordAndAMissingCurrentOne)
{
    ScreenUnderTest page;
    AccountSection* account = page.screen->accountSection();
    page.screen->select(SettingsSection::account);
    type(account->newPassword(), "seven77");
    // Typed after the new password, since the field is shown only once something is about to
    // change.
    type(account->currentPassword(), "secret-1");
    page.click(account->saveButton());
    EXPECT_FALSE(account->newPassword()->errorText().isEmpty());
    EXPECT_TRUE(account->currentPassword()->text().isEmpty()) << "emptied on a refused attempt too";
    type(account->newPassword(), "eight888");
    // The first attempt emptied the current password, so this second one meets an empty field and
    // fails there, although the new password is now long enough.
    page.click(account->saveButton());
    EXPECT_FALSE(account->currentPassword()->errorText().isEmpty()) << "required while the password changes";
    EXPECT_TRUE(page.auth->calls.isEmpty());
}

// The typed password is checked by a sign-in, and deleteOwnAccount may follow only if that
// succeeds. Cancelling makes no call even when the right password was typed, and an empty password
// is still sent to the check.
TEST(AccountSection, DeletingTheAccountChecksThePasswordFirst)
{
    struct Case {
        const char* name;
        bool confirm;
        QString typed;
        QStringList calls;
        QString snack;
    } cases[] = {
        {"cancelled", false, "secret-1", {}, ""},
        {"wrong password", true, "guess", {"signIn arta@example.com"}, "The password is wrong. Nothing was deleted."},
        {"empty password", true, "", {"signIn arta@example.com"}, "The password is wrong. Nothing was deleted."},
        {"right password", true, "secret-1", {"signIn arta@example.com", "deleteOwnAccount"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenUnderTest page;
        page.auth->password = QStringLiteral("secret-1");
        page.screen->select(SettingsSection::account);
        page.click(page.screen->accountSection()->deleteButton());
        // Looked up among the top-level windows by its object name, as the dialog is a window of
        // its own.
        QDialog* dialog = dialogNamed("deleteAccountDialog");
        ASSERT_NE(dialog, nullptr);
        type(dialog->findChild<TextFormField*>("deletePassword"), c.typed);
        page.click(dialog->findChild<QPushButton*>(c.confirm ? "proceed" : "cancel"));
        // The result is not asserted, because the checks below tell more about what went wrong.
        // For the cancelled case the condition is true at once: no calls and no message are
        // expected.
        runEventsUntil([&] { return page.auth->calls.size() >= c.calls.size() && (c.snack.isEmpty() || page.snack() == c.snack); }, 50);
        EXPECT_EQ(page.auth->calls, c.calls);
        EXPECT_EQ(page.snack(), c.snack);
    }
}

TEST(AccountSection, LinksOpenThePagesOfTheLanguageAndTheVersionLineShows)
{
    // Serbian shares the Albanian pages, so "sr" and "sq" expect the same paths. Only "en" has its
    // own.
    for (const auto& [language, privacy, terms] : {std::tuple {"en", "/privacy/", "/terms/"}, {"sq", "/privatesia/", "/kushtet/"},
                                                   {"sr", "/privatesia/", "/kushtet/"}}) {
        SCOPED_TRACE(language);
        ScreenUnderTest page({.language = QString::fromLatin1(language)});
        page.screen->select(SettingsSection::account);
        page.click(page.find<QWidget>("privacyLink"));
        page.click(page.find<QWidget>("termsLink"));
        // An ASSERT, because the entries are read by index just below. The order is that of the
        // clicks: privacy first, then terms.
        ASSERT_EQ(page.urls->opened.size(), 2);
        EXPECT_TRUE(page.urls->opened[0].toString().endsWith(QLatin1String(privacy))) << page.urls->opened[0].toString().toStdString();
        EXPECT_TRUE(page.urls->opened[1].toString().endsWith(QLatin1String(terms)));
    }
    ScreenUnderTest page;
    page.screen->select(SettingsSection::account);
    drainEvents();
    // The expected text is put together from the same source the application uses, so a new
    // version number does not require a change here.
    const AppInfo info = AppInfo::current();
    EXPECT_EQ(page.find<QLabel>("versionLine")->text(), QStringLiteral("Version %1 (%2)").arg(info.version, info.buildNumber));
}

// The fake holds the action back until release(), which keeps the screen in the waiting state long
// enough to look at it.
TEST(AccountSection, TheThreeButtonsWaitWhileAnActionRuns)
{
    ScreenUnderTest page;
    page.auth->holdActions = true;
    AccountSection* account = page.screen->accountSection();
    page.screen->select(SettingsSection::account);
    page.click(account->signOutButton());
    ASSERT_TRUE(runEventsUntil([&] { return !account->saveButton()->isEnabled(); }));
    EXPECT_FALSE(account->signOutButton()->isEnabled());
    EXPECT_FALSE(account->deleteButton()->isEnabled());
    // The office section's button waits too, although the action was started in the account
    // section and the office section is not on display.
    EXPECT_FALSE(page.screen->officeSection()->saveButton()->isEnabled());
    page.auth->release();
    ASSERT_TRUE(runEventsUntil([&] { return page.auth->calls == QStringList({"signOut"}); }));
}
