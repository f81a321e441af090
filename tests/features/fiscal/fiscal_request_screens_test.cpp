/*
 * Drives the fiscal request dialogs, the company's status card and the staff review tab inside a
 * real page window, clicking buttons and reading labels by object name. One repository object is
 * shared by the widgets and the test: the test seeds it, the widgets write to it, and the test
 * reads the result back or makes a call fail or wait. The UI work is asynchronous, so steps are
 * joined by runEventsUntil rather than by fixed delays. A test calls open() first, since the
 * window, the router and the provider overrides are created there.
 */
#include "features/auth/data/auth_providers.h"
#include "features/fiscal/data/fiscal_requests_repository.h"
#include "features/fiscal/presentation/fiscal_request_dialogs.h"
#include "features/fiscal/presentation/fiscal_requests_admin_tab.h"
#include "features/fiscal/presentation/fiscal_status_card.h"
#include "features/ledger/page_fixture.h"
#include "routing/app_router.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The page's fixed clock. It makes dates on screen predictable: a request added without a creation
// time is shown as sent 14.12.2026.
const QDateTime requestsNow(QDate(2026, 12, 14), QTime(10, 0));

// The defaults describe a company with neither an address nor a fiscalisation number, which is
// where the status card starts at its first steps.
Company companyOf(const QString& email = {}, const QString& code = {})
{
    Company company;
    company.id = QStringLiteral("c1");
    company.name = QStringLiteral("Alfa Trade");
    company.email = email;
    company.fiscalizationCode = code;
    return company;
}

// With the default empty details the request has no till name and its posId() falls back to 1,
// which is why some expected texts begin with " · POS 1".
FiscalRequest requestOf(const QString& id, const QString& kind, const QString& status, Row details = Row::object())
{
    FiscalRequest request;
    request.id = id;
    request.companyId = QStringLiteral("c1");
    request.kind = kind;
    request.status = status;
    request.details = std::move(details);
    return request;
}

// A repository whose writes can be made to fail; reads and the rest are the demo store's.
class FlakyRequests : public LocalFiscalRequestsRepository {
public:
    // While not empty, submit and withdraw throw an AppException with this text before they reach
    // the store. Reading and reviewing ignore it, so a test can still count the stored requests
    // after a failure.
    QString failWith;
    // Counts submit calls, failed ones too, and also those made by the fixture's add(), so an
    // expected number includes the seeded requests.
    int submits = 0;
    // The arguments of the review calls in call order: id, approve, code, note.
    QList<std::tuple<QString, bool, QString, QString>> reviews;
    QCoro::Task<> submit(FiscalRequest request) override
    {
        ++submits;
        if (!failWith.isEmpty())
            throw AppException(failWith);
        co_await LocalFiscalRequestsRepository::submit(std::move(request));
    }
    QCoro::Task<> withdraw(FiscalRequest request) override
    {
        if (!failWith.isEmpty())
            throw AppException(failWith);
        co_await LocalFiscalRequestsRepository::withdraw(std::move(request));
    }
    // While held, a review waits until the test lets it go.
    std::optional<StreamController<bool>> hold;
    // The strings are taken by value because the coroutine may stay suspended at the hold after
    // the caller has moved on; the copies live in its frame.
    QCoro::Task<> review(QString id, bool approve, QString code, QString note) override
    {
        // Recorded before the wait, so a test can see that a held review has been sent while the
        // store is still unchanged.
        reviews.append({id, approve, code, note});
        if (hold) {
            Stream<bool> released = hold->stream();
            co_await firstValueOf(std::move(released));
        }
        co_await LocalFiscalRequestsRepository::review(id, approve, code, note);
    }
    QCoro::Task<QList<FiscalRequest>> all() override
    {
        if (failAll > 0) {
            --failAll;
            throw AppException(QStringLiteral("list unavailable"));
        }
        co_return co_await LocalFiscalRequestsRepository::all();
    }
    // How many of the next all() calls fail. With 1, the first fetch throws and the retry
    // succeeds. The fixture's stored() also calls all(), so using it in between would consume the
    // failure.
    int failAll = 0;
};

// Holds the repository as a shared pointer that is also handed to the page's providers, so what a
// widget submits is what stored() returns.
class FiscalScreensTest : public ::testing::Test {
protected:
    std::shared_ptr<FlakyRequests> requests = std::make_shared<FlakyRequests>();
    std::unique_ptr<PageWindow> page;

    std::shared_ptr<GoRouter> router;

    // Must run before anything that touches page or router. A null user stands for nobody signed
    // in. The routes build blank widgets because the tests look at the router's location, not at
    // the target page.
    void open(AppUserPtr user = nullptr)
    {
        GoRouter::Config config;
        config.routes = {
            RouteNode::page(QStringLiteral("/"), QStringLiteral("home"), [](const RouterState&) { return new QWidget; }),
            RouteNode::page(QStringLiteral("/klientet/:companyId/fiskalizimi"), QStringLiteral("clientFiscal"),
                            [](const RouterState&) { return new QWidget; }),
        };
        router = std::make_shared<GoRouter>(config);
        page = std::make_unique<PageWindow>(QStringLiteral("c1"), requestsNow, 1200,
                                            std::vector<Override> {fiscalRequestsRepositoryProvider.overrideWithValue(requests),
                                                                   currentUserProvider.overrideWithValue(user),
                                                                   goRouterProvider.overrideWithValue(router)});
    }
    // Goes through the overridden submit, so it raises submits and is subject to failWith; seed
    // the data before setting a failure.
    void add(const FiscalRequest& request) { await(requests->submit(request)); }
    QList<FiscalRequest> stored() { return await(requests->all()); }
    // Waits until the requests stream has caught up with the store.
    void settle()
    {
        // The subscription has to stay alive during the wait; it ends with this function.
        auto keep = page->container.listen(fiscalRequestsProvider, [](const auto&) {});
        const qsizetype expected = stored().size();
        ASSERT_TRUE(runEventsUntil([&] { return page->container.read(fiscalRequestsProvider).valueOr({}).size() == expected; }));
    }
};

// Returns null while no dialog is open or the open one lacks a child of that name. Tests can
// therefore poll it until the wanted dialog appears.
QWidget* dialogForm(const char* name)
{
    QDialog* dialog = openDialog();
    return dialog ? dialog->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

TEST_F(FiscalScreensTest, TillDialogProposesTheNextTillAndSendsItsDetails)
{
    auto owner = std::make_shared<AppUser>();
    owner->email = QStringLiteral("owner@alfa.com");
    open(owner);
    add(requestOf("p1", "pos", "pending"));
    add(requestOf("p2", "pos", "approved"));
    add(requestOf("p3", "pos", "rejected"));
    add(requestOf("u1", "unit", "pending"));
    auto keep = page->container.listen(fiscalRequestsProvider, [](const auto&) {});
    // The proposed till number is derived from the loaded requests, so the four must have arrived
    // before the dialog opens.
    ASSERT_TRUE(runEventsUntil([&] { return page->container.read(fiscalRequestsProvider).valueOr({}).size() == 4; }));
    page->window.show();

    QCoro::Task<> shown = showFiscalPosRequestDialog(&page->window, companyOf(QStringLiteral("info@alfa.com")));
    QWidget* form = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return (form = dialogForm("fiscalPosRequestDialog")); }));
    // Pending p1 and approved p2 count as tills, while rejected p3 and the unit request do not: 2
    // + 1 gives 3. The requests carry no pos_id, so the number cannot come from their details.
    EXPECT_EQ(form->findChild<TextFormField*>("tillName")->text(), "Arka 3");
    EXPECT_EQ(form->findChild<TextFormField*>("posId")->text(), "3");
    EXPECT_EQ(form->findChild<TextFormField*>("email")->text(), "owner@alfa.com") << "the user's address before the company's";

    // A name of blanks is refused; letters cannot be typed into the number.
    form->findChild<TextFormField*>("tillName")->setText("   ");
    // Sent as key events to the inner input, so it passes the same filtering as real typing, which
    // setting the text in code could bypass.
    QTest::keyClicks(form->findChild<TextFormField*>("posId")->input(), "x");
    EXPECT_EQ(form->findChild<TextFormField*>("posId")->text(), "3");
    form->findChild<QPushButton*>("send")->click();
    EXPECT_EQ(form->findChild<TextFormField*>("tillName")->errorText(), "Required");
    // The four calls are the add() calls above; the refused form has sent nothing.
    EXPECT_EQ(requests->submits, 4);

    form->findChild<TextFormField*>("tillName")->setText(" Arka e bar-it ");
    form->findChild<QRadioButton*>("phone")->click();
    form->findChild<QPushButton*>("send")->click();
    ASSERT_TRUE(runEventsUntil([&] { return stored().size() == 5; }));
    // Relies on the store listing the newest request last.
    const FiscalRequest sent = stored().last();
    EXPECT_EQ(sent.kind, "pos");
    EXPECT_EQ(sent.status, "pending");
    EXPECT_EQ(sent.note, "");
    // Compared as text, so the key order matters too, and pos_id has to be a number although it
    // was edited as text. The name has lost its outer blanks.
    EXPECT_EQ(sent.details.dump(),
              R"({"name":"Arka e bar-it","pos_id":3,"where":"phone","email":"owner@alfa.com","requested_by_email":"owner@alfa.com"})");
    // The message may follow the store's change by some events, hence a second wait.
    EXPECT_TRUE(runEventsUntil([&] { return currentSnackBarText(&page->window) == "Request sent"; }));
}

TEST_F(FiscalScreensTest, TillDialogWithoutAnyAddressAsksForOne)
{
    open();
    page->window.show();
    QCoro::Task<> shown = showFiscalPosRequestDialog(&page->window, companyOf());
    QWidget* form = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return (form = dialogForm("fiscalPosRequestDialog")); }));
    // No till requests are stored, so the count starts at 0 and the first proposal is 1.
    EXPECT_EQ(form->findChild<TextFormField*>("tillName")->text(), "Arka 1");
    EXPECT_EQ(form->findChild<TextFormField*>("email")->text(), "");
    form->findChild<QPushButton*>("send")->click();
    EXPECT_EQ(form->findChild<TextFormField*>("email")->errorText(), "Required");
    // A refused send leaves the dialog open, so it can still be cancelled here.
    form->findChild<QPushButton*>("cancel")->click();
    ASSERT_TRUE(runEventsUntil([&] { return shown.isReady(); }));
    // Gives a late message the chance to appear; without it the empty snack bar below would prove
    // little.
    drainEvents();
    EXPECT_EQ(requests->submits, 0);
    EXPECT_EQ(currentSnackBarText(&page->window), "") << "cancel shows nothing";
}

TEST_F(FiscalScreensTest, UnitDialogSendsTheTrimmedNoteAndTellsAFailure)
{
    open();
    page->window.show();
    QCoro::Task<> first = showFiscalUnitRequestDialog(&page->window, companyOf());
    QWidget* form = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return (form = dialogForm("fiscalUnitRequestDialog")); }));
    // The note is optional, unlike the till dialog's name and address, so an untouched form can be
    // sent.
    form->findChild<QPushButton*>("send")->click();
    ASSERT_TRUE(runEventsUntil([&] { return stored().size() == 1; }));
    EXPECT_EQ(stored().first().kind, "unit");
    EXPECT_EQ(stored().first().note, "");
    // With nobody signed in the key is still written, with an empty value.
    EXPECT_EQ(stored().first().details.dump(), R"({"requested_by_email":""})");
    // The first dialog must be finished before the second opens, because both forms have the same
    // name and the lookup could return the old one.
    ASSERT_TRUE(runEventsUntil([&] { return first.isReady(); }));

    // A submit that fails says why instead of staying silent.
    requests->failWith = QStringLiteral("permission denied for table fiscal_requests");
    QCoro::Task<> second = showFiscalUnitRequestDialog(&page->window, companyOf());
    ASSERT_TRUE(runEventsUntil([&] { return (form = dialogForm("fiscalUnitRequestDialog")); }));
    form->findChild<QPlainTextEdit*>("note")->setPlainText("  shpejt ju lutem ");
    form->findChild<QPushButton*>("send")->click();
    // The dialog's task completes on a failed submit as well; the error reaches the user through
    // the snack bar instead of the caller.
    ASSERT_TRUE(runEventsUntil([&] { return second.isReady(); }));
    EXPECT_EQ(currentSnackBarText(&page->window), "permission denied for table fiscal_requests");
    // The one left is from the first dialog, as the failing submit threw before storing.
    EXPECT_EQ(stored().size(), 1);
}

namespace {

// Reads a shown card by the object names of its children. It borrows the pointer from the page, so
// use one view before the next card is shown. The step and stage readers expect their widgets to
// exist; only has() accepts a missing one.
struct CardView {
    FiscalStatusCard* card;
    QString detail(int step) const { return card->findChild<QWidget*>(QStringLiteral("step%1").arg(step))->findChild<QLabel*>("detail")->text(); }
    bool done(int step) const { return card->findChild<FiscalStepRow*>(QStringLiteral("step%1").arg(step))->isDone(); }
    bool active(int step) const { return card->findChild<FiscalStepRow*>(QStringLiteral("step%1").arg(step))->isActive(); }
    QString stage() const { return card->findChild<AppPill*>("stage")->label(); }
    bool has(const char* button) const
    {
        auto* b = card->findChild<QPushButton*>(QString::fromLatin1(button));
        // Asks whether the button itself was hidden. isVisible() would also be false when a parent
        // is not on screen.
        return b && !b->isHidden();
    }
    // One text per request line in the card's child order, with a suffix where the line offers
    // withdrawing. Comparing the whole list also catches lines that should have gone.
    QStringList blocks() const
    {
        QStringList texts;
        for (QWidget* box : card->findChildren<QWidget*>(QRegularExpression("^request-")))
            texts << box->findChild<QLabel*>("text")->text() + (box->findChild<QPushButton*>("withdraw") ? " [Withdraw]" : "");
        return texts;
    }
};

// Unit 2 and POS 3 differ, so the card's text shows if the two were swapped.
FiscalDevice tillOf(const char* environment)
{
    FiscalDevice device;
    device.id = QStringLiteral("fd-c1");
    device.companyId = QStringLiteral("c1");
    device.environment = QString::fromLatin1(environment);
    device.branchId = 2;
    device.posId = 3;
    device.status = QStringLiteral("active");
    return device;
}

} // namespace

TEST_F(FiscalScreensTest, StatusCardFollowsTheCompanyThroughItsSteps)
{
    open();
    QStringList tillStaffOpened;
    // Handed to the card in place of the real opening of the till staff, so a click only records
    // the company's id.
    const TillStaffOpener openTillStaff = [&tillStaffOpened](QWidget*, const Company& company) { tillStaffOpened << company.id; };
    // Settles first so that the new card starts from loaded requests, then drains events so that
    // it has reacted to them before it is read.
    const auto show = [&](Company company, std::optional<FiscalDevice> device, bool hasCoupons) {
        settle();
        auto* card = page->show(new FiscalStatusCard(std::move(company), std::move(device), hasCoupons, openTillStaff));
        drainEvents();
        return CardView {card};
    };

    // Nothing is sent yet: the first two steps are open together, and a till cannot be requested
    // before the unit is done.
    CardView fresh = show(companyOf(), std::nullopt, false);
    EXPECT_TRUE(fresh.active(1) && fresh.active(2));
    EXPECT_EQ(fresh.detail(1), "Missing: send it to fiskalizimi@merivane.app");
    EXPECT_EQ(fresh.stage(), "Under review");
    EXPECT_TRUE(fresh.has("applyUnit"));
    EXPECT_FALSE(fresh.has("applyPos"));

    // The number on the company is enough to finish both steps, with no unit request in the store.
    CardView coded = show(companyOf({}, QStringLiteral("FK-2026-7")), std::nullopt, false);
    EXPECT_TRUE(coded.done(1) && coded.done(2));
    EXPECT_EQ(coded.detail(2), "Fiscalisation number: FK-2026-7");
    EXPECT_TRUE(coded.active(3));
    EXPECT_TRUE(coded.has("applyPos"));

    FiscalRequest refused = requestOf("u-old", "unit", "rejected");
    // Dated before the clock's day, so the request added later is the newer one and the refusal no
    // longer shows beside it.
    refused.createdAt = QDateTime(QDate(2026, 11, 2), QTime(9, 0));
    add(refused);
    CardView rejected = show(companyOf(), std::nullopt, false);
    EXPECT_EQ(rejected.blocks(), QStringList {"Request not accepted: "});
    EXPECT_TRUE(rejected.has("applyUnit")) << "asking again after a refusal";

    add(requestOf("u-new", "unit", "pending"));
    CardView waiting = show(companyOf(), std::nullopt, false);
    EXPECT_EQ(waiting.blocks(), QStringList {"Request is with Merivane · sent 14.12.2026 [Withdraw]"}) << "the clock's day";
    EXPECT_FALSE(waiting.has("applyUnit"));

    // Approved without a code: step 2 must count as done from the request alone, since the company
    // shown next still has no number. The review leaves the count at 2; the three requests added
    // next raise it to 5, which is what settle() waits for.
    await(requests->review(QStringLiteral("u-new"), true, {}, {}));
    // Has neither a name nor a pos_id, so its line starts with the separator and falls back to POS
    // 1.
    add(requestOf("p-bare", "pos", "pending", Row {{"where", "desktop"}}));
    add(requestOf("p-approved", "pos", "approved", Row {{"name", "Arka 1"}, {"pos_id", 1}}));
    add(requestOf("p-rejected", "pos", "rejected", Row {{"name", "Arka 2"}}));
    CardView tills = show(companyOf(), std::nullopt, false);
    EXPECT_TRUE(tills.done(2));
    EXPECT_EQ(tills.blocks(), (QStringList {" · POS 1 · pending with Merivane [Withdraw]", "Arka 1 · POS 1 · registered",
                                            "Request not accepted: "}));
    EXPECT_FALSE(tills.has("applyPos")) << "a till request waits";

    // A production device alone is not live. The same device with the coupon flag set, further
    // down, moves the stage to Live and finishes step 4.
    CardView inTest = show(companyOf(), tillOf("prod"), false);
    EXPECT_EQ(inTest.stage(), "In test") << "production without a coupon";
    EXPECT_EQ(inTest.detail(3), "Unit 2 · POS 3 · Production");
    EXPECT_TRUE(inTest.active(4));
    EXPECT_TRUE(inTest.has("employees") && inTest.has("tillStaff"));
    inTest.card->findChild<QPushButton*>(QStringLiteral("tillStaff"))->click();
    EXPECT_EQ(tillStaffOpened, QStringList {companyOf().id}) << "the till's staff open for the card's company";
    EXPECT_EQ(inTest.blocks(), (QStringList {" · POS 1 · pending with Merivane [Withdraw]", "Request not accepted: "}))
        << "an approved request's line leaves once the till exists";

    CardView live = show(companyOf(), tillOf("prod"), true);
    EXPECT_EQ(live.stage(), "Live");
    EXPECT_TRUE(live.done(4));
    EXPECT_FALSE(live.card->findChild<QWidget*>("stageNote"));
}

TEST_F(FiscalScreensTest, WithdrawingFromTheCardRemovesThePendingRequestOrSaysWhyNot)
{
    open();
    add(requestOf("u1", "unit", "pending"));
    settle();
    auto* card = page->show(new FiscalStatusCard(companyOf(), std::nullopt, false));
    QPushButton* withdraw = nullptr;
    // The button exists only after the card has received the pending request from the stream.
    ASSERT_TRUE(runEventsUntil([&] { return (withdraw = card->findChild<QPushButton*>("withdraw")); }));

    requests->failWith = QStringLiteral("network down");
    withdraw->click();
    ASSERT_TRUE(runEventsUntil([&] { return currentSnackBarText(&page->window) == "network down"; }));
    EXPECT_EQ(stored().size(), 1);

    requests->failWith.clear();
    // Looked up again instead of reusing the pointer, as the card may have rebuilt its lines since
    // the failure.
    card->findChild<QPushButton*>("withdraw")->click();
    ASSERT_TRUE(runEventsUntil([&] { return stored().isEmpty(); }));
    // The store changes first and the card follows through the stream; with no request left it
    // offers applying again.
    EXPECT_TRUE(runEventsUntil([&] { return !card->findChild<QPushButton*>("withdraw") && card->findChild<QPushButton*>("applyUnit"); }));
}

TEST_F(FiscalScreensTest, StaffReviewSendsTheRightCodeAndNoteAndReloads)
{
    open();
    FiscalRequest unit = requestOf("u1", "unit", "pending");
    // The blanks around the code are deliberate: the recorded review must hold "FK-11" without
    // them.
    unit.fiscalizationCode = QStringLiteral(" FK-11 ");
    unit.companyName = QStringLiteral("Alfa");
    add(unit);
    add(requestOf("p1", "pos", "pending"));
    // A status that is neither pending nor approved. The tab labels it "Rejected." and offers no
    // approval.
    add(requestOf("x1", "pos", "cancelled", Row {{"pos_id", 4}}));
    auto* tab = page->show(new FiscalRequestsAdminTab);
    ASSERT_TRUE(runEventsUntil([&] { return tab->findChild<QWidget*>("request-x1"); }));

    QWidget* other = tab->findChild<QWidget*>("request-x1");
    EXPECT_EQ(other->findChild<AppPill*>("status")->label(), "Rejected.");
    EXPECT_FALSE(other->findChild<QPushButton*>("approve"));
    // The empty details read as POS 1 on a computer, and the till counts as unregistered because
    // the request has no device flag.
    EXPECT_EQ(tab->findChild<QWidget*>("request-p1")->findChild<QLabel*>("detail")->text(),
              " · POS 1 · On a computer (Mac/Windows) · Till not registered yet");

    // Approving the unit untouched sends its own code, trimmed.
    tab->findChild<QWidget*>("request-u1")->findChild<QPushButton*>("approve")->click();
    QWidget* form = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return (form = dialogForm("reviewDialog")); }));
    EXPECT_FALSE(form->findChild<TextFormField*>("fiscalizationCode")->isHidden());
    form->findChild<QPushButton*>("confirm")->click();
    ASSERT_TRUE(runEventsUntil([&] { return requests->reviews.size() == 1; }));
    EXPECT_EQ(requests->reviews[0], std::make_tuple(QString("u1"), true, QString("FK-11"), QString("")));
    // The reload may replace the card, so it is searched for in each round and may be absent for a
    // moment.
    ASSERT_TRUE(runEventsUntil([&] {
        auto* card = tab->findChild<QWidget*>("request-u1");
        return card && card->findChild<AppPill*>("status")->label() == "Accepted";
    })) << "the list is read again";
    EXPECT_EQ(currentSnackBarText(&page->window), "Request approved");

    // A till approval shows only the note.
    tab->findChild<QWidget*>("request-p1")->findChild<QPushButton*>("approve")->click();
    ASSERT_TRUE(runEventsUntil([&] { return (form = dialogForm("reviewDialog")); }));
    EXPECT_TRUE(form->findChild<TextFormField*>("fiscalizationCode")->isHidden());
    form->findChild<QPlainTextEdit*>("note")->setPlainText(" U regjistrua ");
    // Set before the confirm click, so the review stops after recording its arguments and the tab
    // stays busy long enough to be inspected.
    requests->hold.emplace();
    form->findChild<QPushButton*>("confirm")->click();
    ASSERT_TRUE(runEventsUntil([&] { return requests->reviews.size() == 2 && tab->isBusy(); }));
    EXPECT_EQ(requests->reviews[1], std::make_tuple(QString("p1"), true, QString(""), QString("U regjistrua")));
    drainEvents();
    for (QPushButton* button : tab->findChildren<QPushButton*>(QRegularExpression("^(approve|reject)$")))
        EXPECT_FALSE(button->isEnabled()) << "every card waits while a review is sent";
    // Any first value releases the waiting review.
    requests->hold->add(true);
    ASSERT_TRUE(runEventsUntil([&] { return !tab->isBusy() && tab->findChild<QWidget*>("request-p1"); }));
    // Cleared only after the held review has finished with it; left in place, the next review
    // would wait as well.
    requests->hold.reset();

    // Rejecting with an empty note sends it empty, with the request's code as it stands.
    add(requestOf("p2", "pos", "pending"));
    // The new request went straight into the store, so the tab is told to fetch its list again.
    tab->reload();
    ASSERT_TRUE(runEventsUntil([&] { return tab->findChild<QWidget*>("request-p2"); }));
    tab->findChild<QWidget*>("request-p2")->findChild<QPushButton*>("reject")->click();
    ASSERT_TRUE(runEventsUntil([&] { return (form = dialogForm("reviewDialog")); }));
    form->findChild<QPushButton*>("confirm")->click();
    ASSERT_TRUE(runEventsUntil([&] { return requests->reviews.size() == 3; }));
    EXPECT_EQ(requests->reviews[2], std::make_tuple(QString("p2"), false, QString(""), QString("")));
    ASSERT_TRUE(runEventsUntil([&] { return currentSnackBarText(&page->window) == "Request rejected"; }));

    // The till request leads to its company's fiscal page; the selected company stays.
    FiscalRequest theirs = requestOf("p9", "pos", "pending");
    // Differs from the selected c1, so the check below can tell the request's company from the
    // selected one in the route.
    theirs.companyId = QStringLiteral("c2");
    add(theirs);
    tab->reload();
    ASSERT_TRUE(runEventsUntil([&] { return tab->findChild<QWidget*>("request-p9"); }));
    tab->findChild<QWidget*>("request-p9")->findChild<QPushButton*>("registerTill")->click();
    EXPECT_EQ(router->location(), "/klientet/c2/fiskalizimi");
    EXPECT_EQ(page->container.read(selectedCompanyIdProvider), std::optional<QString>("c1"));
}

TEST_F(FiscalScreensTest, StaffTabShowsAFailedFetchWithAWorkingRetry)
{
    open();
    add(requestOf("u1", "unit", "pending"));
    // Set after seeding and before the tab is built, so it hits the tab's first fetch.
    requests->failAll = 1;
    auto* tab = page->show(new FiscalRequestsAdminTab);
    ASSERT_TRUE(runEventsUntil([&] { return tab->findChild<QPushButton*>("retry"); }));
    EXPECT_FALSE(tab->findChild<QWidget*>("empty")) << "a failure is not an empty list";
    tab->findChild<QPushButton*>("retry")->click();
    EXPECT_TRUE(runEventsUntil([&] { return tab->findChild<QWidget*>("request-u1"); }));
}
