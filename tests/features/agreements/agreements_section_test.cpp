// The agreements section and the agreement form driven offscreen over the demo backend: the
// state of each agreement, ticking instalments, the status switch, the delete question, and the
// form's first due date, plan and checks.
#include "features/deadlines/presentation/agreements_section.h"

#include "core/widgets/text_form_field.h"
#include "core/data/local_entity_repository.h"
#include "features/agreements/domain/tax_agreement_codec.h"
#include "features/agreements/presentation/agreement_dialog.h"
#include "features/deadlines/deadline_pages_fixture.h"
#include "core/widgets/form_fields.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Builds an agreement over a fixed total of 1200, so three months without a down payment are 400
// each and two are 600.
TaxAgreement agreement(const char* id, QDateTime signedOn, QDateTime firstDue, int months, double downPercent = 0)
{
    TaxAgreement a;
    a.id = QString::fromLatin1(id);
    a.companyId = QStringLiteral("co-7");
    a.taxKind = QStringLiteral("TVSH");
    a.signedOn = signedOn;
    a.firstDue = firstDue;
    a.total = 1200;
    a.downPercent = downPercent;
    a.months = months;
    a.instalments = TaxAgreement::schedule(firstDue, months, signedOn, downPercent, 1200);
    return a;
}

// The section over a repository whose writes can be made to fail.
class AgreementsSectionTest : public ::testing::Test {
protected:
    std::unique_ptr<DeadlinePage> window;
    std::shared_ptr<FailingRepository<TaxAgreement>> repository;
    // Assigned in open and not cleared by TearDown, so the helpers below may be used between those
    // two calls and not after.
    AgreementsSection* section = nullptr;

    // Puts the section on a page whose clock reads now and whose repository is the failing wrapper
    // around an in-memory one. Tests reach the same wrapper through the member, to make writes
    // fail or to count them.
    void open(const QDateTime& now, QList<TaxAgreement> agreements)
    {
        auto inner = std::make_shared<LocalEntityRepository<TaxAgreement>>(std::make_shared<TaxAgreementCodec>(), std::move(agreements));
        repository = std::make_shared<FailingRepository<TaxAgreement>>(inner);
        window = std::make_unique<DeadlinePage>(
            QStringLiteral("co-7"), now, QList<Company> {companyCo7()},
            std::vector<Override> {taxAgreementsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<TaxAgreement>>(repository))});
        section = window->page->show(new AgreementsSection);
        // The list arrives asynchronously, so this waits for either a card or the empty notice
        // before a test looks anything up.
        runEventsUntil([this] { return section->findChild<QWidget*>("agreementCard") || section->findChild<QWidget*>("noAgreement"); });
        drainEvents();
    }
    // The window goes first, so that no widget is still using the repository when it is disposed.
    // The null check lets this run twice, which happens when a test calls it itself and the
    // framework calls it again afterwards.
    void TearDown() override
    {
        window.reset();
        if (repository)
            repository->dispose();
        repository.reset();
    }
    QWidget* card(const char* id) const
    {
        // Hidden cards are skipped. Visibility is asked relative to the section, so the answer
        // does not depend on whether the window itself is shown.
        for (QWidget* c : section->findChildren<QWidget*>("agreementCard"))
            if (c->property("agreementId").toString() == QLatin1String(id) && c->isVisibleTo(section))
                return c;
        return nullptr;
    }
    // None while the section is rebuilding.
    QLabel* state(const char* id) const
    {
        QWidget* c = card(id);
        return c ? c->findChild<QLabel*>("agreementState") : nullptr;
    }
    QCheckBox* tick(const char* id, int n) const
    {
        QWidget* c = card(id);
        if (!c)
            return nullptr;
        // Rows are matched by their instalment number and not by position, since a plan with a
        // down payment starts at 0 and one without starts at 1.
        for (InstalmentRow* row : c->findChildren<InstalmentRow*>())
            if (row->property("n").toInt() == n)
                return row->check();
        return nullptr;
    }
    // The card has to be on screen, as its menu is reached without a null check. After a change
    // that rebuilds the section, wait for the card first.
    QAction* menuEntry(const char* id, const char* entry) const
    {
        for (QAction* action : card(id)->findChild<QPushButton*>("agreementMenu")->menu()->actions())
            if (action->objectName() == QLatin1String(entry))
                return action;
        return nullptr;
    }
    // Reads from the repository and not from the widgets, so a test can tell what was saved from
    // what is displayed.
    std::optional<TaxAgreement> stored(const char* id) const
    {
        return await(repository->getById(QStringLiteral("co-7"), QString::fromLatin1(id)));
    }
    void settle() { drainEvents(10); }
};

} // namespace

TEST_F(AgreementsSectionTest, EachAgreementShowsWhereItStands)
{
    const QDateTime signedOn = midnightOf(2025, 5, 1);
    // Due 15 May, 15 June and 15 July. On 10 June just the first has passed, which gives the
    // single overdue instalment expected below.
    const TaxAgreement late = agreement("late", signedOn, midnightOf(2025, 5, 15), 3);
    TaxAgreement broken = agreement("broken", signedOn, midnightOf(2025, 5, 15), 3).markPaid(1, midnightOf(2025, 5, 14));
    broken.status = AgreementStatus::broken;
    const TaxAgreement nearly = agreement("nearly", signedOn, midnightOf(2025, 5, 15), 2).markPaid(1, midnightOf(2025, 5, 15));
    open(QDateTime(QDate(2025, 6, 10), QTime(10, 0)), {late, broken, nearly});

    EXPECT_TRUE(state("late")->text().endsWith(" · 1 instalment overdue")) << state("late")->text().toStdString();
    EXPECT_EQ(state("late")->property("textColor").toString(), "error");

    EXPECT_TRUE(state("broken")->text().endsWith(" · Voided by ATK"));
    EXPECT_EQ(state("broken")->property("textColor").toString(), "error");
    // A voided agreement still shows its ticks, but both the paid and the unpaid row are locked.
    EXPECT_TRUE(tick("broken", 1)->isChecked());
    EXPECT_FALSE(tick("broken", 1)->isEnabled());
    EXPECT_FALSE(tick("broken", 2)->isEnabled());
    // One menu entry serves both directions: its object name stays "broken" while its text names
    // the status it would switch to.
    EXPECT_EQ(menuEntry("broken", "broken")->text(), "Active");
    EXPECT_EQ(menuEntry("late", "broken")->text(), "Voided by ATK");

    // Amounts have a no-break space before the euro sign, so a plain space in the expected text
    // would not match. One of two instalments of 600 is paid, and the other is due on 15 June.
    EXPECT_EQ(state("nearly")->text(), QString::fromUtf8("600,00\u00a0€ of 1.200,00\u00a0€ paid · Next instalment: 15.06.2025 · 600,00\u00a0€"));
    EXPECT_EQ(state("nearly")->property("textColor").toString(), "muted");
    EXPECT_EQ(card("nearly")->findChild<QLabel*>("agreementTerms")->text(), QString::fromUtf8("01.05.2025 · 0 % + 2 × 600,00\u00a0€"));
}

TEST_F(AgreementsSectionTest, TickingTheLastInstalmentSettlesAndClearingItReopens)
{
    open(QDateTime(QDate(2025, 6, 10), QTime(10, 0)),
         {agreement("nearly", midnightOf(2025, 5, 1), midnightOf(2025, 5, 15), 2).markPaid(1, midnightOf(2025, 5, 15))});
    tick("nearly", 2)->click();
    // The section rebuilds after a write and the card can be missing for a while, so the label is
    // tested for null before its text is read.
    ASSERT_TRUE(runEventsUntil([&] { return state("nearly") && state("nearly")->text().endsWith("Settled"); }));
    EXPECT_EQ(state("nearly")->property("textColor").toString(), "tertiary");
    EXPECT_EQ(stored("nearly")->status, AgreementStatus::done);
    // The tick stores the day without the time: the clock says 10:00, the stored moment is
    // midnight. Index 1 is instalment 2 here because there is no down payment at the front.
    EXPECT_EQ(stored("nearly")->instalments[1].paidOn, midnightOf(2025, 6, 10));

    tick("nearly", 2)->click();
    ASSERT_TRUE(runEventsUntil([&] { return state("nearly") && state("nearly")->text().contains("Next instalment: 15.06.2025"); }));
    EXPECT_EQ(stored("nearly")->status, AgreementStatus::active);
}

TEST_F(AgreementsSectionTest, TheStatusSwitchKeepsThePlanAndDeleteAsksFirst)
{
    const TaxAgreement a = agreement("a", midnightOf(2025, 5, 1), midnightOf(2025, 5, 15), 3).markPaid(1, midnightOf(2025, 5, 15));
    open(QDateTime(QDate(2025, 6, 10), QTime(10, 0)), {a});
    menuEntry("a", "broken")->trigger();
    ASSERT_TRUE(runEventsUntil([&] { return stored("a")->status == AgreementStatus::broken; }));
    // Switching the status must leave the plan alone, including the tick on instalment 1.
    EXPECT_EQ(stored("a")->instalments, a.instalments);

    // The store changes before the card is redrawn. Waiting for the new text makes sure the next
    // menu lookup finds a finished card.
    runEventsUntil([&] { return state("a") && state("a")->text().endsWith("Voided by ATK"); });
    menuEntry("a", "delete")->trigger();
    ASSERT_TRUE(runEventsUntil([] { return openDialog(); }));
    // Turning the question down must leave the agreement stored; accepting it further down removes
    // it from the store and then from the screen.
    openDialog()->reject();
    drainEvents();
    EXPECT_TRUE(stored("a"));
    menuEntry("a", "delete")->trigger();
    ASSERT_TRUE(runEventsUntil([] { return openDialog(); }));
    openDialog()->accept();
    ASSERT_TRUE(runEventsUntil([&] { return !stored("a"); }));
    EXPECT_TRUE(runEventsUntil([&] { return !card("a"); }));
}

TEST_F(AgreementsSectionTest, AFailedWritePutsTheTickBackAndSaysWhy)
{
    open(QDateTime(QDate(2025, 6, 10), QTime(10, 0)), {agreement("a", midnightOf(2025, 5, 1), midnightOf(2025, 5, 15), 3)});
    // From the first write on, writes fail. The setting stays in place, so both the tick and the
    // status switch in this test run into it.
    repository->failFromWrite = 1;
    tick("a", 1)->click();
    settle();
    // The checkbox flipped at the click, so after the failure it has to go back to what the
    // repository holds.
    EXPECT_FALSE(tick("a", 1)->isChecked());
    EXPECT_EQ(window->snack(), "The change was not saved: service unavailable");
    menuEntry("a", "broken")->trigger();
    settle();
    EXPECT_EQ(stored("a")->status, AgreementStatus::active);
    EXPECT_EQ(window->snack(), "The change was not saved: service unavailable");
}

namespace {

// Opens the dialog straight from the domain object, without going through a card's menu. Gives
// null if the form doesn't appear in time, so callers assert on the result.
AgreementForm* openForm(QWidget* context, std::optional<TaxAgreement> agreement)
{
    // The dialog's task runs until the dialog is closed. Awaiting it here would block the test, so
    // it is started with an empty continuation.
    QCoro::connect(showAgreementDialog(context, std::move(agreement)), context, [] {});
    AgreementForm* form = nullptr;
    // The condition also stores the form it finds, so the pointer is set as soon as the wait
    // succeeds.
    runEventsUntil([&] { return openDialog() && (form = openDialog()->findChild<AgreementForm*>()); });
    return form;
}

void type(AgreementForm* form, const char* field, const QString& text)
{
    typeInto(form->findChild<TextFormField*>(QString::fromLatin1(field))->input(), text);
}

// The click starts an asynchronous save. The event rounds give it time to reach either a field
// error, a message or the closing of the dialog.
void save(AgreementForm* form)
{
    form->findChild<QPushButton*>("save")->click();
    drainEvents(10);
}

} // namespace

TEST_F(AgreementsSectionTest, TheFirstDueDateFollowsTheAgreementDateUntilPicked)
{
    struct Case {
        QDate today;
        const char* firstDue;
    };
    for (const Case& c : {Case {QDate(2025, 1, 31), "03.03.2025"}, Case {QDate(2024, 1, 31), "02.03.2024"}}) {
        SCOPED_TRACE(c.firstDue);
        // Today's date is fixed when the page is built, so each case needs a page of its own. That
        // is why the loop opens one here and tears it down at the end.
        open(QDateTime(c.today, QTime(9, 0)), {});
        section->findChild<QPushButton*>("newAgreement")->click();
        AgreementForm* form = nullptr;
        ASSERT_TRUE(runEventsUntil([&] { return openDialog() && (form = openDialog()->findChild<AgreementForm*>()); }));
        EXPECT_EQ(form->firstDue()->field()->text(), QString::fromLatin1(c.firstDue));
        EXPECT_EQ(form->findChild<QLabel*>("dialogTitle")->text(), "New agreement");
        // The form starts with today as the agreement date. Until a first due date is picked,
        // changing the agreement date moves it along: 10 February gives 10 March.
        form->signedOn()->choose(QDate(c.today.year(), 2, 10));
        EXPECT_EQ(form->firstDue()->value(), QDate(c.today.year(), 3, 10));
        // From this pick on the link is cut, so the move to 20 February below does not turn 5
        // April into 20 March.
        form->firstDue()->choose(QDate(c.today.year(), 4, 5));
        form->signedOn()->choose(QDate(c.today.year(), 2, 20));
        EXPECT_EQ(form->firstDue()->value(), QDate(c.today.year(), 4, 5)) << "a date picked by hand stays";
        openDialog()->reject();
        drainEvents();
        TearDown();
    }
}

TEST_F(AgreementsSectionTest, TheFormChecksItsFiguresAndSavesOnlyASoundPlan)
{
    open(QDateTime(QDate(2025, 1, 31), QTime(9, 0)), {});
    AgreementForm* form = openForm(section, std::nullopt);
    ASSERT_TRUE(form);
    save(form);
    EXPECT_EQ(form->total()->errorText(), "Required");
    type(form, "total", "abc");
    save(form);
    EXPECT_EQ(form->total()->errorText(), "Not a valid number");
    type(form, "total", "6000");
    // Neither the share nor the count has been typed, so this also pins what a new form starts
    // with: 20 % down and 12 instalments. 1200 of 6000 goes down, and 4800 / 12 is 400.
    EXPECT_EQ(form->preview()->text(), QString::fromUtf8("Down payment 1.200,00\u00a0€ · 12 × 400,00\u00a0€"));
    for (const char* down : {"150", "-10"}) {
        type(form, "downPercent", QString::fromLatin1(down));
        save(form);
        EXPECT_EQ(form->downPercent()->errorText(), "Not a valid number") << down;
    }
    // A blank share is valid and means no down payment. The empty count is what holds this save
    // back.
    type(form, "downPercent", "");
    type(form, "count", "");
    save(form);
    EXPECT_EQ(repository->writes, 0) << "nothing is stored while a figure is wrong or the count is empty";
    EXPECT_TRUE(openDialog());

    type(form, "count", "12");
    save(form);
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    // Reads the company's whole list and not one agreement, because the id given to the new
    // agreement is not known here.
    const QList<TaxAgreement> saved = await(firstValueOf(repository->watch(QStringLiteral("co-7"))));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].instalments.size(), 12) << "a blank down payment is a plan without one";
    // Without a down payment there is no entry 0, so the list starts at instalment 1. Its date is
    // the proposed one: 31 January runs over to 3 March.
    EXPECT_EQ(saved[0].instalments[0].n, 1);
    EXPECT_EQ(saved[0].instalments[0].due, midnightOf(2025, 3, 3));
    EXPECT_EQ(saved[0].companyId, "co-7");
}

TEST_F(AgreementsSectionTest, AnEditKeepsTheTicksByNumberAndAFailedSaveKeepsTheForm)
{
    // 20 % of 1200 is 240 down, which leaves 960, or 80 a month over twelve months. The down
    // payment and the first three instalments are ticked.
    TaxAgreement a = agreement("a", midnightOf(2025, 1, 10), midnightOf(2025, 2, 15), 12, 20);
    for (int n : {0, 1, 2, 3})
        a = a.markPaid(n, midnightOf(2025, 1, 10).addMonths(n));
    open(QDateTime(QDate(2025, 6, 10), QTime(9, 0)), {a});
    AgreementForm* form = openForm(section, a);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->total()->text(), "1.200,00");
    EXPECT_EQ(form->downPercent()->text(), "20");
    type(form, "count", "10");

    repository->failFromWrite = 1;
    save(form);
    ASSERT_TRUE(openDialog());
    // The message is looked for in the dialog and not on the page, since the dialog stays open
    // with the typed count still in it.
    EXPECT_EQ(currentSnackBarText(openDialog()), "The agreement was not saved: service unavailable");
    EXPECT_EQ(form->count()->text(), "10");

    // Letting writes through again shows that the same form can be saved a second time without
    // retyping.
    repository->failFromWrite = 0;
    save(form);
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    const TaxAgreement edited = *stored("a");
    ASSERT_EQ(edited.instalments.size(), 11);
    // The new plan has eleven entries. Ticks carry over by number, yet the amounts are worked out
    // afresh, so the paid instalments 1 to 3 also become 960 / 10 = 96.
    for (const Instalment& i : edited.instalments) {
        SCOPED_TRACE(i.n);
        EXPECT_EQ(i.isPaid(), i.n <= 3);
        EXPECT_DOUBLE_EQ(i.amount, i.n == 0 ? 240 : 96);
    }
}
