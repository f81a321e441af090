/*
 * Checks the trait pills of a client, the module picker and the card of company applications by
 * showing them in a test window. The pills and the picker get their data from the test directly,
 * and the picker only reports a wanted set through its callback. The card reads applications from
 * the repository in the container instead, so its tests store applications there and run the event
 * loop until the card has caught up. Texts are compared in English unless a test asks for another
 * language.
 */
#include "features/companies/presentation/applications_card.h"
#include "features/companies/presentation/client_trait_pills.h"
#include "features/companies/presentation/module_picker.h"

#include "core/l10n/app_l10n_provider.h"
#include "features/auth/data/auth_providers.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/office_fixture.h"
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/page_fixture.h"
#include "features/payroll/domain/employee.h"
#include "features/rent/domain/rent_contract.h"
#include "support/test_support.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

QStringList labelsOf(const QList<AppPill*>& pills)
{
    QStringList labels;
    for (const AppPill* pill : pills)
        labels.append(pill->label());
    return labels;
}

// Builds a profile from real records, not by setting its traits, so the rules in ClientProfile::of
// are part of what is tested. The records carry the company's own id "c1" and are active. For
// example, a count of 2 with a device and no lease gives one device, two employees and an empty
// lease list; the fourth list is empty in every case.
ClientProfile profileOf(const char* sector, bool vat, int activeEmployees, bool activeDevice, bool activeLease)
{
    Company company;
    company.id = "c1";
    company.sector = sector;
    company.isVatRegistered = vat;
    QList<FiscalDevice> devices;
    if (activeDevice) {
        FiscalDevice device;
        device.companyId = "c1";
        device.status = "active";
        devices.append(device);
    }
    QList<Employee> employees;
    for (int i = 0; i < activeEmployees; ++i) {
        Employee employee;
        employee.companyId = "c1";
        employee.isActive = true;
        employees.append(employee);
    }
    QList<RentContract> leases;
    if (activeLease) {
        RentContract lease;
        lease.companyId = "c1";
        lease.isActive = true;
        leases.append(lease);
    }
    return ClientProfile::of(company, devices, employees, {}, leases);
}

} // namespace

// The labels are compared as a list, so their order counts. The second case shows that a lease
// adds "Rent" but does not keep "Nothing yet" away.
TEST(ClientTraitPills, ShowsEachTraitInTheProfilesOrderWithOnlyTheTillOnlyTooltip)
{
    PageWindow page(std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    struct Case {
        const char* name;
        ClientProfile profile;
        QStringList labels;
    };
    const QList<Case> cases {
        {"a VAT-registered pharmacy with staff and a till", profileOf("pharmacy", true, 2, true, false),
         {"Pharmacy", "SEF only", "VAT", "2 staff"}},
        {"a weapons dealer with a lease and nothing else", profileOf("weapons", false, 0, false, true),
         {"Weapons (licensed)", "No VAT", "Rent", "Nothing yet"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* pills = page.show(new ClientTraitPills(c.profile, false));
        EXPECT_EQ(labelsOf(pills->pills()), c.labels);
        // Pills other than "SEF only" are compared with an empty string, so a tooltip appearing on
        // one of them fails the test.
        for (const AppPill* pill : pills->pills())
            EXPECT_EQ(pill->toolTip(), pill->label() == "SEF only" ? "Sales come from the fiscal till; no hand-written invoices." : QString());
        // Removes this case's pills from the window before the next ones are shown. The inner
        // pills must not be used after this.
        delete pills;
    }
}

TEST(ClientTraitPills, TakesNoSpaceWithoutTraitsAndOnlyTheGapChangesWhenDense)
{
    PageWindow page(std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    auto* empty = page.show(new ClientTraitPills(ClientProfile {}, false));
    EXPECT_TRUE(empty->isHidden());
    EXPECT_EQ(empty->sizeHint(), QSize(0, 0));
    EXPECT_TRUE(empty->pills().isEmpty());

    const ClientProfile profile = profileOf("pharmacy", true, 3, true, true);
    auto* dense = page.show(new ClientTraitPills(profile, true));
    auto* roomy = page.show(new ClientTraitPills(profile, false));
    // Wide enough to keep the pills in one row: the gaps are measured between left and right
    // neighbours, which means nothing across a line break.
    dense->setFixedWidth(1000);
    roomy->setFixedWidth(1000);
    drainEvents();
    // Stops the test if the lists differ, because the loop uses one index for both.
    ASSERT_EQ(labelsOf(dense->pills()), labelsOf(roomy->pills()));
    for (int i = 1; i < dense->pills().size(); ++i) {
        const QRect before = dense->pills().at(i - 1)->geometry();
        // QRect::right() is the last pixel inside the pill, hence the extra 1. A pill at 0 with
        // width 50 has right() 49; if the next begins at 54, the gap is 54 - 49 - 1 = 4.
        EXPECT_EQ(dense->pills().at(i)->geometry().left() - before.right() - 1, 4);
        const QRect roomyBefore = roomy->pills().at(i - 1)->geometry();
        EXPECT_EQ(roomy->pills().at(i)->geometry().left() - roomyBefore.right() - 1, 6);
        EXPECT_EQ(dense->pills().at(i)->size(), roomy->pills().at(i)->size());
    }
}

// The picker does not change its own selection. A tap reports the set that would result, and the
// caller must pass it to setSelected() for the picker to show it; a tap that would leave the set
// empty reports nothing.
TEST(ModulePicker, TogglesWithoutEverReportingAnEmptySetAndShowsOnlyWhatItIsGiven)
{
    PageWindow page(std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    QList<QList<CompanyModule>> reports;
    auto* picker = page.show(new ModulePicker({CompanyModule::accounting}, [&](QList<CompanyModule> next) { reports.append(next); }));
    auto tap = [&](CompanyModule module) {
        QWidget* card = picker->cardFor(module);
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    };

    tap(CompanyModule::accounting);
    EXPECT_TRUE(reports.isEmpty()) << "the last module cannot be switched off";

    // With two modules selected, switching one off leaves a set that may be reported.
    picker->setSelected({CompanyModule::accounting, CompanyModule::rest});
    tap(CompanyModule::rest);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.last(), QList<CompanyModule>({CompanyModule::accounting}));
    EXPECT_EQ(picker->selected(), QList<CompanyModule>({CompanyModule::accounting, CompanyModule::rest}))
        << "the picker shows what it is given until the caller gives it another set";

    // Plays the caller's part by handing the reported set back. Without this the picker would
    // still hold accounting and rest, and the next report would contain rest as well.
    picker->setSelected(reports.last());
    tap(CompanyModule::agent);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.last(), QList<CompanyModule>({CompanyModule::accounting, CompanyModule::agent}));
}

TEST(ModulePicker, StandsInOneTwoOrThreeColumnsByItsWidth)
{
    PageWindow page(std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    auto* picker = page.show(new ModulePicker({CompanyModule::accounting}, [](QList<CompanyModule>) {}));
    // Taken out of the window's layout, which would otherwise set the size again and undo the
    // widths given below.
    page.window.layout()->removeWidget(picker);
    // The widths lie on both sides of each limit: two columns begin at 440 and three at 720.
    for (const auto& [width, columns] : {std::pair {439, 1}, {440, 2}, {719, 2}, {720, 3}}) {
        SCOPED_TRACE(width);
        picker->setGeometry(0, 0, width, picker->heightForWidth(width));
        drainEvents();
        // Cards in the same column share their x, so the number of different values is the number
        // of columns.
        QSet<int> lefts;
        for (const CompanyModule module : allCompanyModules())
            lefts.insert(picker->cardFor(module)->x());
        EXPECT_EQ(lefts.size(), columns);
        // The 8 pixel gaps are taken off first and the rest is divided in whole pixels: 720 with
        // three columns gives (720 - 16) / 3 = 234.
        const int cardWidth = (width - (columns - 1) * 8) / columns;
        EXPECT_EQ(picker->cardFor(CompanyModule::sef)->width(), cardWidth);
        // The clinic card stands in the last row. Its bottom edge must meet the height the picker
        // asks for, so no card is cut off and no space is left below.
        EXPECT_EQ(picker->cardFor(CompanyModule::clinic)->geometry().bottom() + 1, picker->heightForWidth(width));
    }
}

TEST(ModulePicker, TitlesAreTheSystemsOwnInEachLanguage)
{
    const auto sq = lookupAppL10n("sq");
    const auto en = lookupAppL10n("en");
    const auto sr = lookupAppL10n("sr");
    EXPECT_EQ(moduleTitle(*sq, CompanyModule::clinic), "Klinika");
    EXPECT_EQ(moduleTitle(*sr, CompanyModule::clinic), "Klinika");
    for (const auto& l10n : {sq, en, sr})
        EXPECT_EQ(moduleTitle(*l10n, CompanyModule::rent), "Rent-a-car");
    EXPECT_EQ(moduleTitle(*sq, CompanyModule::accounting), "Brassovelindi");
    EXPECT_EQ(moduleTitle(*en, CompanyModule::sef), "Fiscal till (SEF)");
}

namespace {

// Sets no date: the one on the card comes from the clock of CountingApplications, 10 March 2026,
// and not from the page's 14 March. The firm must be that of the signed-in user for the card to
// list it.
CompanyApplication officeApplication(const char* id, const char* status, Row company, const char* reviewNote = "")
{
    CompanyApplication a;
    a.id = id;
    a.firmId = "firm-1";
    a.status = status;
    a.company = std::move(company);
    a.reviewNote = u(reviewNote);
    return a;
}

// The repository is declared before the page because the page's initialiser uses it. It is shared
// with the container, so a test can add applications and read the withdrawals while the card is
// showing.
struct ApplicationsPage {
    std::shared_ptr<CountingApplications> applications = std::make_shared<CountingApplications>();
    PageWindow page {std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(9, 0)), 900,
                     {currentUserProvider.overrideWithValue(officeUser()),
                      companyApplicationsRepositoryProvider.overrideWithValue(
                          std::shared_ptr<CompanyApplicationsRepository>(applications))}};

    // Waits until the application is stored, so a card created afterwards finds it there. The two
    // optional arguments stay empty.
    void add(const CompanyApplication& a) { await(applications->submit(a, std::nullopt, std::nullopt)); }
};

} // namespace

TEST(ApplicationsCard, TakesNoSpaceWhenNothingWaitsForApproval)
{
    ApplicationsPage page;
    auto* card = page.page.show(new ApplicationsCard);
    EXPECT_TRUE(runEventsUntil([&] { return card->isHidden(); })) << "no applications";
    // Added while the card is already showing, so this covers an update of the list as well as its
    // first load.
    page.add(officeApplication("a1", "approved", {{"name", "Drini"}}));
    drainEvents();
    EXPECT_TRUE(card->isHidden()) << "only approved ones";
    EXPECT_TRUE(card->shown().isEmpty());
}

TEST(ApplicationsCard, ListsPendingAndRejectedOnesAndWithdrawsAPendingOneAtOnce)
{
    ApplicationsPage page;
    page.add(officeApplication("a1", "rejected", {{"name", "Vala"}, {"nui", "811234567"}, {"city", "Pejë"}, {"modules", {"accounting", "rent"}}},
                         "The certificate is unreadable."));
    // Has an empty number and no name, town or modules at all. The facts line must leave the empty
    // parts out together with their separators, which gives "Accounting · 10.03.2026".
    page.add(officeApplication("a2", "pending", {{"nui", ""}}));
    page.add(officeApplication("a3", "approved", {{"name", "Done"}}));
    auto* card = page.page.show(new ApplicationsCard);
    // Two of the three are listed, as the approved one is left out. The row widgets looked up
    // below exist only once the list has arrived.
    ASSERT_TRUE(runEventsUntil([&] { return card->shown().size() == 2; }));
    EXPECT_FALSE(card->isHidden());

    auto* rejected = card->findChild<QWidget*>("application_a1");
    ASSERT_TRUE(rejected);
    EXPECT_EQ(rejected->findChild<QLabel*>("name")->text(), "Vala");
    EXPECT_EQ(rejected->findChild<QLabel*>("facts")->text(), u("NUI 811234567 · Pejë · Accounting, Rent-a-car · 10.03.2026"));
    auto* note = rejected->findChild<QLabel*>("reviewNote");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), "The certificate is unreadable.");
    EXPECT_EQ(note->property("textColor").toString(), "error");
    EXPECT_EQ(rejected->findChild<AppPill*>("statusPill")->label(), "Rejected");
    // A rejected application has no withdraw button; only the pending row below offers one.
    EXPECT_FALSE(rejected->findChild<QToolButton*>("withdraw"));

    auto* pending = card->findChild<QWidget*>("application_a2");
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->findChild<QLabel*>("name")->text(), QString()) << "a missing name shows an empty title";
    EXPECT_EQ(pending->findChild<QLabel*>("facts")->text(), u("Accounting · 10.03.2026")) << "no modules read as accounting";
    EXPECT_EQ(pending->findChild<AppPill*>("statusPill")->label(), "Under review");
    auto* withdraw = pending->findChild<QToolButton*>("withdraw");
    ASSERT_TRUE(withdraw);
    EXPECT_EQ(withdraw->toolTip(), "Withdraw application");
    QTest::mouseClick(withdraw, Qt::LeftButton);
    // Read straight after the click without running events, so the request must go out at once
    // with no question in between. The row itself leaves only when the list delivers again, hence
    // the wait that follows.
    EXPECT_EQ(page.applications->withdrawn, QStringList {"a2"});
    ASSERT_TRUE(runEventsUntil([&] { return card->shown().size() == 1; }));
    EXPECT_EQ(card->shown().first().id, "a1");
}

// Only "approved" and "rejected" have pills of their own. Any other status, even an unknown one
// such as "anything", reads as under review.
TEST(ApplicationsCard, StatusPillFollowsOneRule)
{
    const auto en = lookupAppL10n("en");
    EXPECT_EQ(applicationStatusPillOf(*en, "approved"), (ApplicationStatusPill {"Approved", PillTone::success}));
    EXPECT_EQ(applicationStatusPillOf(*en, "rejected"), (ApplicationStatusPill {"Rejected", PillTone::danger}));
    EXPECT_EQ(applicationStatusPillOf(*en, "pending"), (ApplicationStatusPill {"Under review", PillTone::warning}));
    EXPECT_EQ(applicationStatusPillOf(*en, "anything"), (ApplicationStatusPill {"Under review", PillTone::warning}));
    EXPECT_EQ(applicationStatusPillOf(*lookupAppL10n("sq"), "rejected").label, u("E refuzuar"));
}
