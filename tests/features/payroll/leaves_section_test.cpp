// The leave section and its two forms as a user meets them: the real widgets over in-memory
// employees and requests, saving through the payroll controller, printing to a fake service.
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "features/payroll/hr_fixture.h"
#include "core/widgets/form_fields.h"
#include "features/payroll/presentation/leave_dialogs.h"
#include "features/payroll/presentation/leaves_section.h"
#include "support/pdf_probe.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Monday 20 October 2025.
const QDateTime now(QDate(2025, 10, 20), QTime(9, 0));

// Local midnight is the form in which the dialogs hand over and store dates, so the results can be
// compared with it directly.
QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

Employee employee(const char* id, const char* name, bool active = true)
{
    Employee e;
    e.id = QString::fromLatin1(id);
    e.companyId = QStringLiteral("k2");
    e.name = QString::fromUtf8(name);
    e.position = QStringLiteral("Shitëse");
    e.isActive = active;
    return e;
}

// The day count is worked out from the dates, so a stored request always agrees with its range.
// The request is dated a week before the leave starts.
LeaveRequest leave(const char* id, const char* employeeId, const char* name, LeaveKind kind, LeaveStatus status, QDateTime from,
                   QDateTime to)
{
    LeaveRequest r;
    r.id = QString::fromLatin1(id);
    r.companyId = QStringLiteral("k2");
    r.employeeId = QString::fromLatin1(employeeId);
    r.employeeName = QString::fromUtf8(name);
    r.kind = kind;
    r.status = status;
    r.from = from;
    r.to = to;
    r.days = LeaveRequest::workingDays(from, to);
    r.requestedOn = from.addDays(-7);
    return r;
}

// Drives one dialog at a time over the shared HR page. A test builds it with its data, opens a
// form through request or decision, changes the widgets, and then calls press, which returns once
// the save has ended one way or the other. The flag tells whether the coroutine of the last opened
// dialog has finished. Its callback holds a pointer to this object, so the object must stay in
// place until then.
struct Leaves {
    HrPage hr;
    bool closed = false;

    // Passing an empty company gives a page with no company, which is a different case from
    // leaving the argument out. The employees and requests are put in before the lists are
    // watched.
    explicit Leaves(QList<Employee> employees, QList<LeaveRequest> requests = {}, std::optional<Company> company = hrCompany())
        : hr(std::move(company), now)
    {
        for (const Employee& e : employees)
            hr.put(e);
        for (const LeaveRequest& r : requests)
            hr.put(r);
        hr.watchLists();
    }
    // Returns null when no dialog came up or when the dialog holds no form of this type, so tests
    // use it both to get a form and to prove that none opened.
    template <class Form>
    Form* open(QCoro::Task<> opening)
    {
        // Must be cleared before the task starts: a test may open a second dialog, and a value
        // left from the first would end the waits in press at once.
        closed = false;
        // The window is the context of the callback, so the callback is dropped if the window is
        // destroyed first.
        QCoro::connect(std::move(opening), &hr.page.window, [this] { closed = true; });
        drainEvents();
        QDialog* dialog = openDialog();
        return dialog ? dialog->findChild<Form*>() : nullptr;
    }
    LeaveRequestForm* request(std::optional<Employee> preset = std::nullopt)
    {
        return open<LeaveRequestForm>(showLeaveRequestDialog(&hr.page.window, std::move(preset)));
    }
    LeaveDecisionForm* decision(const LeaveRequest& r) { return open<LeaveDecisionForm>(showLeaveDecisionDialog(&hr.page.window, r)); }
    void press(QWidget* form, const char* button)
    {
        form->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        // Saving is asynchronous, so the click alone proves nothing. The wait ends on success,
        // when the dialog goes away, or on failure, when the error label appears.
        runEventsUntil([this] {
            QDialog* dialog = openDialog();
            return closed || !dialog || dialog->findChild<QLabel*>("saveError")->isVisible();
        });
        // The dialog can disappear before its coroutine has run to the end. Waiting for the flag
        // as well lets a test check it right after press; after a failed save the dialog is still
        // open and this step is skipped.
        if (!openDialog())
            runEventsUntil([this] { return closed; });
        drainEvents();
    }
};

QString summaryOf(LeaveRequestForm* form) { return form->findChild<QLabel*>("summary")->text(); }
// True needs both buttons enabled. A false result does not show that both are disabled, so the
// weekend case checks each button by itself.
bool saveEnabled(QWidget* form)
{
    return form->findChild<QPushButton*>("save")->isEnabled() && form->findChild<QPushButton*>("savePrint")->isEnabled();
}

} // namespace

TEST(LeaveRequestDialog, DatesFollowEachOtherAndWeekendsCannotBeSaved)
{
    Leaves l({employee("e1", "Drita Gashi")});
    LeaveRequestForm* form = l.request();
    ASSERT_TRUE(form);
    auto* from = form->findChild<DateOnlyField*>("from");
    auto* to = form->findChild<DateOnlyField*>("to");
    // With nothing chosen the leave starts on the current day of the fixture.
    EXPECT_EQ(from->value(), QDate(2025, 10, 20));
    from->choose(QDate(2025, 10, 25)); // a Saturday after the end: the end moves with it
    EXPECT_EQ(to->value(), QDate(2025, 10, 25));
    // The 25th and 26th are Saturday and Sunday, so the range is valid but holds no working day,
    // and neither button may save it.
    to->choose(QDate(2025, 10, 26));
    EXPECT_TRUE(summaryOf(form).startsWith("0 working days"));
    EXPECT_FALSE(form->findChild<QPushButton*>("save")->isEnabled());
    EXPECT_FALSE(form->findChild<QPushButton*>("savePrint")->isEnabled());
    to->choose(QDate(2025, 10, 22)); // before the start: becomes the start
    EXPECT_EQ(to->value(), QDate(2025, 10, 25));
    // From Saturday the 25th to Friday the 31st the weekdays are the 27th to the 31st, which makes
    // 5 and enables both buttons again.
    to->choose(QDate(2025, 10, 31));
    EXPECT_TRUE(summaryOf(form).startsWith("5 working days"));
    EXPECT_TRUE(saveEnabled(form));
}

TEST(LeaveRequestDialog, SummaryShowsTheAnnualLeaveLeftAndAllowsMore)
{
    Employee drita = employee("e1", "Drita Gashi");
    drita.annualLeaveDays = 20;
    // The approved leave covers three full weeks in July, 15 working days, which leaves 20 - 15 =
    // 5. The other employee sorts first by name, so the check on the combo box below proves that
    // the preset was used and not the first entry.
    Leaves l({employee("e0", "Besa Krasniqi"), drita},
             {leave("old", "e1", "Drita Gashi", LeaveKind::annual, LeaveStatus::approved, day(2025, 7, 7), day(2025, 7, 25))});
    LeaveRequestForm* form = l.request(drita);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->findChild<QComboBox*>("employee")->currentText(), "Drita Gashi");
    form->findChild<DateOnlyField*>("to")->choose(QDate(2025, 10, 29)); // 8 working days
    // The 8 days asked for exceed the 5 left. The balance is shown as it stands before this
    // request, and the save further down still goes through.
    EXPECT_EQ(summaryOf(form), "8 working days · 5 of 20 days of annual leave left this year");
    form->findChild<QComboBox*>("kind")->setCurrentIndex(1);
    EXPECT_EQ(summaryOf(form), "8 working days") << "sick leave is not counted against the annual leave";
    // Back to annual leave, since the index is what decides the kind that gets saved.
    form->findChild<QComboBox*>("kind")->setCurrentIndex(0);
    // The spaces around the typed text are deliberate: the stored note must come back trimmed.
    QTest::keyClicks(form->findChild<QPlainTextEdit*>("reason"), "  Pushim familjar ");
    l.press(form, "save");
    EXPECT_TRUE(l.closed);
    QList<LeaveRequest> stored = l.hr.storedLeaves();
    ASSERT_EQ(stored.size(), 2);
    // The order of the stored list is not relied on; the new request is whichever one is not the
    // old one.
    const LeaveRequest saved = stored.first().id == "old" ? stored.last() : stored.first();
    EXPECT_EQ(saved.employeeId, "e1");
    EXPECT_EQ(saved.employeeName, "Drita Gashi");
    EXPECT_EQ(saved.days, 8);
    EXPECT_EQ(saved.status, LeaveStatus::requested);
    EXPECT_EQ(saved.note, "Pushim familjar");
    // The moment of the request comes from the fixture's fixed clock, so an exact comparison is
    // possible.
    EXPECT_EQ(saved.requestedOn, now);
    EXPECT_FALSE(saved.decidedOn);
    // Plain saving must not print; that belongs to the other button.
    EXPECT_TRUE(l.hr.printer->printed.isEmpty());
}

TEST(LeaveRequestDialog, OpensOnlyWithACompanyAndAnActiveEmployee)
{
    {
        Leaves l({employee("e1", "Drita Gashi", false)});
        // The employee exists but is inactive, so there is nobody to choose and no dialog appears.
        EXPECT_FALSE(l.request());
    }
    {
        // Here the employee would do, but the page has no company.
        Leaves l({employee("e1", "Drita Gashi")}, {}, std::nullopt);
        EXPECT_FALSE(l.request());
    }
    Leaves l({employee("e2", "ana"), employee("e1", "Zef"), employee("e3", "Besa", false)});
    LeaveRequestForm* form = l.request();
    ASSERT_TRUE(form);
    auto* names = form->findChild<QComboBox*>("employee");
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(0), "Zef") << "capitals come before small letters";
    // Without a preset the first name in the list is selected, and the form reports the employee
    // behind that name and not the first one stored.
    EXPECT_EQ(form->employee().id, "e1");
}

TEST(LeaveRequestDialog, AFailedSaveKeepsTheFormAndPrintsNothing)
{
    Leaves l({employee("e1", "Drita Gashi")});
    LeaveRequestForm* form = l.request();
    ASSERT_TRUE(form);
    // Makes the next write fail. Setting it back to 0 further down lets the same form be saved
    // again without being filled in anew.
    l.hr.leaves->failFromWrite = 1;
    form->findChild<DateOnlyField*>("to")->choose(QDate(2025, 10, 24));
    form->findChild<QPlainTextEdit*>("reason")->setPlainText(QStringLiteral("Dasmë"));
    l.press(form, "savePrint");
    EXPECT_FALSE(l.closed);
    EXPECT_TRUE(form->findChild<QLabel*>("saveError")->text().startsWith("The leave request was not saved: "));
    // After the failure the reason and the end date must still be there, so that the user can
    // simply try again.
    EXPECT_EQ(form->findChild<QPlainTextEdit*>("reason")->toPlainText(), QStringLiteral("Dasmë"));
    EXPECT_EQ(form->to(), day(2025, 10, 24));
    EXPECT_TRUE(l.hr.printer->printed.isEmpty());

    l.hr.leaves->failFromWrite = 0;
    l.press(form, "savePrint");
    EXPECT_TRUE(l.closed);
    // The dialog may close before the printing is done, so the printed file gets a wait of its
    // own.
    runEventsUntil([&] { return !l.hr.printer->printed.isEmpty(); });
    ASSERT_EQ(l.hr.printer->printed.size(), 1);
    EXPECT_EQ(l.hr.printer->printed.first().name, "Pushimi-Drita-Gashi.pdf");
}

TEST(LeaveDecisionDialog, StartsFromTheRequestsStatus)
{
    // The second request is a copy of the first with a decision added, and only the first is
    // stored. What the form shows for the rejected one must therefore come from the request passed
    // to the dialog and not from the store.
    LeaveRequest pending = leave("l1", "e1", "Drita Gashi", LeaveKind::annual, LeaveStatus::requested, day(2025, 11, 3), day(2025, 11, 7));
    LeaveRequest rejected = pending;
    rejected.status = LeaveStatus::rejected;
    rejected.decisionNote = QStringLiteral("Sezona e lartë");
    Leaves l({employee("e1", "Drita Gashi")}, {pending});
    LeaveDecisionForm* form = l.decision(pending);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->findChild<QRadioButton*>("decision_approved")->isChecked());
    // Asks whether the field would show if the form did, so the answer does not depend on the
    // state of the window.
    EXPECT_FALSE(form->findChild<QWidget*>("otherFrom")->isVisibleTo(form)) << "other dates only for the second option";
    // The first dialog has to be gone before the next one opens, because the helper looks for the
    // form in whichever dialog is open.
    openDialog()->reject();
    drainEvents();
    form = l.decision(rejected);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->findChild<QRadioButton*>("decision_rejected")->isChecked());
    EXPECT_EQ(form->findChild<QPlainTextEdit*>("remark")->toPlainText(), "Sezona e lartë");
}

TEST(LeaveDecisionDialog, OtherDatesAreStoredAndShownOnTheCard)
{
    const LeaveRequest pending = leave("l1", "e1", "Drita Gashi", LeaveKind::annual, LeaveStatus::requested, day(2025, 11, 3), day(2025, 11, 7));
    Leaves l({employee("e1", "Drita Gashi")}, {pending});
    // The section is shown before the decision is made, so the test also covers a visible card
    // taking over a change.
    auto* section = l.hr.page.show(new LeavesSection);
    LeaveDecisionForm* form = l.decision(pending);
    ASSERT_TRUE(form);
    form->findChild<QRadioButton*>("decision_modified")->click();
    EXPECT_TRUE(form->findChild<QWidget*>("otherFrom")->isVisibleTo(form));
    // The new dates lie in the week after the requested ones. Monday the 10th to Wednesday the
    // 12th gives the 3 working days expected in the form, in the store and on the card.
    form->findChild<DateOnlyField*>("otherFrom")->choose(QDate(2025, 11, 10));
    form->findChild<DateOnlyField*>("otherTo")->choose(QDate(2025, 11, 12));
    EXPECT_EQ(form->findChild<QLabel*>("otherDays")->text(), "3 working days");
    form->findChild<QPlainTextEdit*>("remark")->setPlainText(QStringLiteral(" Java tjetër "));
    l.press(form, "save");
    EXPECT_TRUE(l.closed);
    const QList<LeaveRequest> stored = l.hr.storedLeaves();
    // Still one request: the decision replaces the stored one, with its own dates overwritten, and
    // adds no second entry.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().status, LeaveStatus::modified);
    EXPECT_EQ(stored.first().from, day(2025, 11, 10));
    EXPECT_EQ(stored.first().to, day(2025, 11, 12));
    EXPECT_EQ(stored.first().days, 3);
    EXPECT_EQ(stored.first().decisionNote, "Java tjetër");
    EXPECT_EQ(stored.first().decidedOn, now);
    // The card follows the store through the event loop, so its text may lag behind the closed
    // dialog. The pill is looked up again on each check, which stays correct if the cards are
    // rebuilt in between.
    runEventsUntil([&] { return section->findChild<AppPill*>("leaveStatus")->label() == "Approved with changes"; });
    EXPECT_EQ(section->findChild<AppPill*>("leaveStatus")->label(), "Approved with changes");
    EXPECT_EQ(section->findChild<QLabel*>("leaveLine")->text(), QStringLiteral("Annual leave · 10.11.2025 – 12.11.2025 · 3 working days"));
}

TEST(LeaveDecisionDialog, DeleteAsksFirstAndAFailureKeepsTheDialog)
{
    const LeaveRequest pending = leave("l1", "e1", "Drita Gashi", LeaveKind::annual, LeaveStatus::requested, day(2025, 11, 3), day(2025, 11, 7));
    Leaves l({employee("e1", "Drita Gashi")}, {pending});
    LeaveDecisionForm* form = l.decision(pending);
    ASSERT_TRUE(form);
    // Waits for the question to become the active modal window, then presses one of its buttons.
    // An ASSERT inside the lambda leaves only the lambda and not the test, so the steps after a
    // call still run if it fails.
    const auto answer = [](const char* button) {
        runEventsUntil([] { return QApplication::activeModalWidget() && QApplication::activeModalWidget()->objectName() == "confirmDelete"; });
        auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(question);
        question->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
    form->findChild<QToolButton*>("delete")->click();
    answer("cancel");
    drainEvents();
    // Cancelling must leave both the request and the decision dialog in place.
    EXPECT_EQ(l.hr.storedLeaves().size(), 1);
    EXPECT_FALSE(l.closed);

    l.hr.leaves->failFromWrite = 1;
    form->findChild<QToolButton*>("delete")->click();
    answer("confirm");
    runEventsUntil([&] { return form->findChild<QLabel*>("saveError")->isVisible(); });
    EXPECT_FALSE(l.closed) << "the request is still there, so the dialog stays";
    EXPECT_TRUE(form->findChild<QLabel*>("saveError")->text().startsWith("The leave request was not deleted: "));

    // With writes working again the same dialog can still delete. The question is asked again,
    // because the earlier confirmation does not carry over to a new attempt.
    l.hr.leaves->failFromWrite = 0;
    form->findChild<QToolButton*>("delete")->click();
    answer("confirm");
    runEventsUntil([&] { return l.closed; });
    EXPECT_TRUE(l.hr.storedLeaves().isEmpty());
}

TEST(LeavesSection, CountersCardsAndTheEmptyCard)
{
    {
        Leaves l({employee("e1", "Drita Gashi")});
        auto* section = l.hr.page.show(new LeavesSection);
        // Employees without requests: the counters and the empty card appear together, and a
        // request can be added.
        EXPECT_TRUE(section->findChild<QLabel*>("noLeaves"));
        for (const char* name : {"usedDays", "leftDays", "onLeaveToday", "sickToday"})
            EXPECT_TRUE(section->findChild<QLabel*>(name)) << name;
        EXPECT_TRUE(section->findChild<QPushButton*>("addLeave")->isEnabled());
    }
    {
        Leaves l({});
        auto* section = l.hr.page.show(new LeavesSection);
        EXPECT_TRUE(section->findChild<QLabel*>("noLeaves"));
        EXPECT_FALSE(section->findChild<QLabel*>("usedDays")) << "no counters without employees";
        EXPECT_FALSE(section->findChild<QPushButton*>("addLeave")->isEnabled());
    }
    // Today is Monday the 20th. The medical leave from Friday to Tuesday covers it and is
    // approved; the annual one falls on this very day but is still open.
    Leaves l({employee("e1", "Drita Gashi"), employee("e2", "Besa Krasniqi")},
             {leave("sick", "e1", "Drita Gashi", LeaveKind::medical, LeaveStatus::approved, day(2025, 10, 17), day(2025, 10, 21)),
              leave("asked", "e2", "Besa Krasniqi", LeaveKind::annual, LeaveStatus::requested, day(2025, 10, 20), day(2025, 10, 20))});
    auto* section = l.hr.page.show(new LeavesSection);
    // The open request does not count as being on leave, so one person is away, and that person is
    // also the one who is sick.
    EXPECT_EQ(section->findChild<QLabel*>("onLeaveToday")->text(), "1");
    QLabel* sick = section->findChild<QLabel*>("sickToday");
    EXPECT_EQ(sick->text(), "1");
    EXPECT_EQ(sick->property("textColor").toString(), "error");
    // Two entitlements of 20 days. Neither the medical leave nor the open annual request takes
    // anything off.
    EXPECT_EQ(section->findChild<QLabel*>("leftDays")->text(), "40");
    EXPECT_EQ(section->findChildren<AppCard*>().size(), 4 + 2) << "four counters and a card per request";
}

TEST(LeavesSection, PrintsARequestEvenWhenItsEmployeeIsGone)
{
    // The second request names an employee id that is not among the employees, so the name on its
    // printout can only come from the request itself.
    Leaves l({employee("e1", "Drita Gashi")},
             {leave("a", "e1", "Drita Gashi", LeaveKind::annual, LeaveStatus::approved, day(2025, 11, 3), day(2025, 11, 7)),
              leave("b", "gone", "Arta Berisha", LeaveKind::unpaid, LeaveStatus::requested, day(2025, 12, 1), day(2025, 12, 1))});
    auto* section = l.hr.page.show(new LeavesSection);
    const QList<QToolButton*> prints = section->findChildren<QToolButton*>("printLeave");
    ASSERT_EQ(prints.size(), 2);
    for (QToolButton* print : prints)
        print->click();
    // Both prints are started one after the other without waiting, so the test waits for the two
    // results together.
    runEventsUntil([&] { return l.hr.printer->printed.size() == 2; });
    ASSERT_EQ(l.hr.printer->printed.size(), 2);
    QStringList names {l.hr.printer->printed[0].name, l.hr.printer->printed[1].name};
    // The prints may finish in either order; sorting the names keeps the comparison independent of
    // that.
    names.sort();
    EXPECT_EQ(names, (QStringList {"Pushimi-Arta-Berisha.pdf", "Pushimi-Drita-Gashi.pdf"}));
    // The counts and names are checked above this point because the checks below need tools for
    // reading a PDF.
    MERIVANE_REQUIRE_PDF_TOOLS();
    for (const auto& printed : l.hr.printer->printed) {
        const test::PdfProbe pdf(printed.bytes);
        EXPECT_EQ(pdf.pages(), 2);
        if (printed.name.contains("Arta")) {
            // Collapsing the white space keeps line breaks and column gaps in the extracted text
            // from splitting the label and the name.
            EXPECT_TRUE(pdf.text(1, 1, false).simplified().contains("Emri dhe mbiemri i të punësuarit: Arta Berisha"));
        }
    }
}
