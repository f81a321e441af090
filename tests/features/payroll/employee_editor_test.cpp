// The employee editor and contract printing as a user meets them: the real form in its sheet,
// saving through the payroll controller into a repository that can fail.
#include "core/l10n/app_l10n_provider.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/payroll/hr_fixture.h"
#include "features/payroll/presentation/employee_editor.h"
#include "core/widgets/form_fields.h"
#include "features/payroll/presentation/payroll_texts.h"
#include "support/pdf_probe.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Opens the editor through editEmployee(), the call that also puts it in its dialog, and works the
// form by object name. The form pointer stays null when no dialog opens, so tests assert on it
// before typing.
struct Editor {
    HrPage hr;
    EmployeeEditor* form = nullptr;
    bool closed = false;

    explicit Editor(std::optional<Employee> employee = std::nullopt, std::optional<Company> company = hrCompany())
        : hr(std::move(company))
    {
        // The flag is set when the editEmployee() task finishes, whether the sheet was closed
        // after a save or never opened. The window is the context object, so the callback is tied
        // to its lifetime.
        QCoro::connect(editEmployee(&hr.page.window, std::move(employee)), &hr.page.window, [this] { closed = true; });
        drainEvents();
        if (QDialog* dialog = openDialog())
            form = dialog->findChild<EmployeeEditor*>();
    }
    TextFormField* field(const char* name) { return form->findChild<TextFormField*>(QString::fromLatin1(name)); }
    void type(const char* name, const QString& text)
    {
        // Key clicks add to the text already there, so the field is cleared first; an empty text
        // therefore leaves it blank.
        QLineEdit* input = field(name)->input();
        input->clear();
        QTest::keyClicks(input, text);
    }
    void choose(const char* combo, int index) { form->findChild<QComboBox*>(QString::fromLatin1(combo))->setCurrentIndex(index); }
    void press(const char* button)
    {
        form->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        // The closed flag is tested first, so the form is not touched once its sheet has finished.
        // A form refused by its checks is not saving, which ends the wait at once.
        runEventsUntil([this] { return closed || !form->isSaving(); });
        drainEvents();
    }
};

Employee stored(const char* id)
{
    Employee employee;
    employee.id = QString::fromLatin1(id);
    employee.companyId = QStringLiteral("k2");
    employee.name = QStringLiteral("Drita Gashi");
    employee.grossSalary = 700;
    // Both dates are emptied explicitly, so that the test for a missing start of work does not
    // depend on what a fresh Employee holds.
    employee.startDate.reset();
    employee.contractSignedOn.reset();
    employee.iban = QStringLiteral("XK05 1212 0123 4567 8906");
    return employee;
}

} // namespace

TEST(EmployeeEditor, NewEmployeeOpensWithTheCompanysDefaultsAndSavesThem)
{
    Editor e;
    ASSERT_TRUE(e.form);
    EXPECT_EQ(e.form->findChild<QLabel*>("editorTitle")->text(), "New employee");
    EXPECT_FALSE(e.form->findChild<QWidget*>("active")) << "a new employee is active without a switch";
    EXPECT_EQ(e.field("signedIn")->text(), "Prizren");
    EXPECT_EQ(e.form->findChild<DateOnlyField*>("startDate")->value(), QDate(2025, 10, 20));
    EXPECT_EQ(e.field("workHours")->text(), QStringLiteral("08:00–16:00"));

    e.type("name", "  Drita Gashi ");
    // A dot groups the thousands and a comma starts the decimals, so this is read as 2345.60.
    e.type("grossSalary", "2.345,60");
    e.choose("contractKind", 1);
    // The end date is picked while the fixed term is chosen, so a value really is there when the
    // kind changes back.
    e.form->findChild<DateOnlyField*>("endDate")->choose(QDate(2026, 12, 31));
    e.choose("contractKind", 0); // back to an indefinite term: the picked end is not stored
    e.type("breakMinutes", "");
    e.press("save");
    EXPECT_TRUE(e.closed);
    const QList<Employee> employees = e.hr.storedEmployees();
    ASSERT_EQ(employees.size(), 1);
    const Employee& saved = employees.first();
    EXPECT_EQ(saved.name, "Drita Gashi");
    EXPECT_DOUBLE_EQ(saved.grossSalary, 2345.6);
    EXPECT_EQ(saved.contractKind, ContractKind::indefinite);
    EXPECT_FALSE(saved.endDate);
    EXPECT_EQ(saved.breakMinutes, 30) << "a blank number takes its default";
    // The picked day is stored as a date and time at midnight.
    EXPECT_EQ(saved.startDate, QDateTime(QDate(2025, 10, 20), QTime(0, 0)));
    EXPECT_EQ(saved.contractSignedOn, saved.startDate) << "without its own date the contract is signed on the first day";
    EXPECT_TRUE(saved.isActive);
    EXPECT_EQ(saved.contractPlace, "Prizren");
    EXPECT_FALSE(saved.id.isEmpty());
}

TEST(EmployeeEditor, ChecksFieldsAndRoundsTheSalaryToCents)
{
    struct Case {
        const char* name;
        const char* field;
        const char* text;
        const char* message; // under the field, or none when the form saves
    };
    // Each case spoils one field of a form that is otherwise valid. The last one has no message:
    // 987,655 is accepted and stored as 987.66. Hours take whole numbers, so "37,5" is refused
    // although a salary may have decimals.
    for (const Case& c : {Case{"blank name", "name", " ", "Required"}, Case{"blank salary", "grossSalary", "", "Required"},
                          Case{"letters for a salary", "grossSalary", "abc", "Not a valid number"},
                          Case{"a fraction of hours", "weeklyHours", "37,5", "Not a valid number"},
                          Case{"letters for a break", "breakMinutes", "abc", "Not a valid number"},
                          Case{"letters for leave", "annualLeaveDays", "x", "Not a valid number"},
                          Case{"a third decimal", "grossSalary", "987,655", nullptr}}) {
        SCOPED_TRACE(c.name);
        // A new editor for each case brings its own repository, so the checks on stored employees
        // see nothing from earlier cases.
        Editor e;
        ASSERT_TRUE(e.form);
        // Name and salary are the two required fields. They are filled first so that the case's
        // own text, typed over one of them or elsewhere, is the single reason for a refusal.
        e.type("name", "Drita Gashi");
        e.type("grossSalary", "700");
        e.type(c.field, QString::fromUtf8(c.text));
        e.press("save");
        if (c.message) {
            EXPECT_FALSE(e.closed);
            EXPECT_EQ(e.field(c.field)->errorText(), QString::fromUtf8(c.message));
            EXPECT_TRUE(e.hr.storedEmployees().isEmpty());
        } else {
            ASSERT_EQ(e.hr.storedEmployees().size(), 1);
            EXPECT_DOUBLE_EQ(e.hr.storedEmployees().first().grossSalary, 987.66);
        }
    }
}

TEST(EmployeeEditor, EditingKeepsAMissingStartOfWorkEmpty)
{
    Editor e(stored("e1"));
    ASSERT_TRUE(e.form);
    EXPECT_EQ(e.form->findChild<QLabel*>("editorTitle")->text(), "Drita Gashi");
    EXPECT_TRUE(e.form->findChild<QWidget*>("active"));
    // The dash stands for an empty date. It must not be read back as a value, nor be replaced by
    // the default that a new employee gets.
    EXPECT_EQ(e.form->findChild<DateOnlyField*>("startDate")->field()->text(), QStringLiteral("—"));
    EXPECT_EQ(e.field("signedIn")->text(), "") << "an existing employee keeps an empty place of signing";
    // An unrelated field is changed, so the save is a real one while both dates are left
    // untouched. The IBAN keeps its spaces here, unlike one read from an imported file.
    e.type("iban", "XK05 0000 0000 0000 0000");
    e.press("save");
    ASSERT_EQ(e.hr.storedEmployees().size(), 1);
    const Employee saved = e.hr.storedEmployees().first();
    EXPECT_EQ(saved.iban, "XK05 0000 0000 0000 0000");
    EXPECT_FALSE(saved.startDate);
    EXPECT_FALSE(saved.contractSignedOn);
}

TEST(EmployeeEditor, AFailedSaveKeepsTheFormAndPrintsNothing)
{
    // Both buttons go through the same save, so each must keep the form on failure and work again
    // afterwards.
    for (const char* button : {"save", "savePrint"}) {
        SCOPED_TRACE(button);
        Editor e;
        ASSERT_TRUE(e.form);
        // Writes fail from the first one on; setting this to 0 further down lets them succeed
        // again.
        e.hr.employees->failFromWrite = 1;
        e.type("name", "Drita Gashi");
        e.type("grossSalary", "850");
        e.press(button);
        EXPECT_FALSE(e.closed);
        EXPECT_TRUE(openDialog());
        EXPECT_EQ(e.field("name")->text(), "Drita Gashi");
        EXPECT_EQ(e.field("grossSalary")->text(), "850");
        auto* error = e.form->findChild<QLabel*>("saveError");
        EXPECT_TRUE(error->isVisible());
        EXPECT_TRUE(error->text().startsWith("The employee was not saved: "));
        // Printing comes after a successful save, so a contract for an employee who was not stored
        // must never reach the printer.
        EXPECT_TRUE(e.hr.printer->printed.isEmpty());

        e.hr.employees->failFromWrite = 0;
        e.press(button);
        EXPECT_TRUE(e.closed) << "the same form saves once the store answers";
    }
}

TEST(EmployeeEditor, SaveAndPrintPrintsTheSavedContractAfterClosing)
{
    Editor e;
    ASSERT_TRUE(e.form);
    e.type("name", "Drita Gashi");
    e.type("grossSalary", "987,65");
    e.press("savePrint");
    // press() returns once the sheet has closed, and the contract is printed after that, so the
    // print job needs a wait of its own.
    runEventsUntil([&] { return !e.hr.printer->printed.isEmpty(); });
    EXPECT_FALSE(openDialog());
    ASSERT_EQ(e.hr.printer->printed.size(), 1);
    // The file is named after the employee, with the space turned into a hyphen.
    EXPECT_EQ(e.hr.printer->printed.first().name, "Kontrata-Drita-Gashi.pdf");
    MERIVANE_REQUIRE_PDF_TOOLS();
    const test::PdfProbe pdf(e.hr.printer->printed.first().bytes);
    // A4 is 210 by 297 mm; at 72 points to the inch that gives 595.28 by 841.89.
    EXPECT_EQ(pdf.pageSize(), "595.28 x 841.89 pts (A4)");
    // simplified() folds line breaks and runs of blanks into single spaces, so the check does not
    // depend on how the page lays out the sentence.
    EXPECT_TRUE(pdf.text(1, 1, false).simplified().contains("Paga bruto: 987,65 euro në muaj"));
}

TEST(EmployeeEditor, ContractOfACompanyWithoutRepresentativeWarnsAndStillPrints)
{
    Company company = hrCompany();
    company.representative.clear();
    HrPage hr(company);
    // The printer proposes Letter, so the A4 check below would fail if the contract followed the
    // printer's format.
    hr.printer->printFormat = PdfPageSetup::letter();
    Employee employee = stored("e1");
    // A slash would split the file name into a folder and a file, so it has to be gone from the
    // suggested name.
    employee.name = QStringLiteral("Ana/B");
    bool done = false;
    // The contract is printed here without an editor, so the end of the task is watched through a
    // flag local to the test.
    QCoro::connect(printContract(&hr.page.window, employee), &hr.page.window, [&] { done = true; });
    runEventsUntil([&] { return done; });
    EXPECT_EQ(currentSnackBarText(&hr.page.window), "Add the company's representative in its settings so the contract names who signs.");
    ASSERT_EQ(hr.printer->printed.size(), 1);
    EXPECT_FALSE(hr.printer->printed.first().name.contains('/'));
    MERIVANE_REQUIRE_PDF_TOOLS();
    EXPECT_EQ(test::PdfProbe(hr.printer->printed.first().bytes).pageSize(), "595.28 x 841.89 pts (A4)") << "A4 whatever the dialog proposes";
}

TEST(EmployeeEditor, NothingOpensWithoutACompany)
{
    // The first argument is the employee and the second the company. With neither, the task has to
    // finish by itself instead of leaving a caller waiting.
    Editor e(std::nullopt, std::nullopt);
    EXPECT_FALSE(e.form);
    EXPECT_TRUE(e.closed);
}

TEST(PayrollTexts, PrimaryNoteDescribesTheCurrentBrackets)
{
    struct Case {
        const char* language;
        const char* label;
        const char* note;
    };
    // The amounts and percent signs are joined by no-break spaces, so text typed with ordinary
    // spaces would not compare equal.
    for (const Case& c : {Case{"en", "Primary (brackets 0 / 8 / 10\u00a0%)", "Main job: 5\u00a0% pension, then 0\u00a0% up to 250\u00a0€, 8\u00a0% to 450\u00a0€, 10\u00a0% above (Law 08/L-142)."},
                          Case{"sq", "Primar (shkallët 0 / 8 / 10\u00a0%)",
                               "Puna kryesore: 5\u00a0% Trusti, pastaj 0\u00a0% deri 250\u00a0€, 8\u00a0% deri 450\u00a0€, 10\u00a0% mbi (Ligji 08/L-142)."},
                          Case{"sr", "Primarni (stope 0 / 8 / 10\u00a0%)", "Glavni posao: 5\u00a0% penzija, zatim 0\u00a0% do 250\u00a0€, 8\u00a0% do 450\u00a0€, 10\u00a0% iznad."}}) {
        SCOPED_TRACE(c.language);
        const auto l10n = lookupAppL10n(QString::fromLatin1(c.language));
        EXPECT_EQ(primaryEmployerLabel(*l10n), QString::fromUtf8(c.label));
        EXPECT_EQ(employerTaxNote(*l10n, true), QString::fromUtf8(c.note));
    }
    Editor e;
    ASSERT_TRUE(e.form);
    // The form must show the very text the function returns, so the wording is checked in one
    // place and its use in another.
    EXPECT_EQ(e.form->findChild<QLabel*>("taxNote")->text(), employerTaxNote(*lookupAppL10n("en"), true));
    // Index 1 is the second job; the note has to follow the choice at once, without saving.
    e.choose("employer", 1);
    EXPECT_EQ(e.form->findChild<QLabel*>("taxNote")->text(), "Second job: 5\u00a0% pension, then 10\u00a0% on everything, no tax-free band.");
}

TEST(EmployeeEditor, DateFieldsArePickedInACalendarWithinTheirSpan)
{
    Editor e;
    ASSERT_TRUE(e.form);
    auto* end = e.form->findChild<DateOnlyField*>("endDate");
    e.choose("contractKind", 1);
    EXPECT_EQ(end->field()->text(), QStringLiteral("—"));
    QTest::mouseClick(end->field()->input(), Qt::LeftButton);
    // The editor's own sheet may already be the active modal widget, so the wait asks for the
    // calendar dialog by name.
    runEventsUntil([] { return QApplication::activeModalWidget() && QApplication::activeModalWidget()->objectName() == "pickDateDialog"; });
    auto* calendar = QApplication::activeModalWidget()->findChild<QCalendarWidget*>("pickDate");
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->minimumDate(), QDate(1990, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2030, 1, 1));
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 10, 20)) << "an empty field opens on the start of work";
    calendar->setSelectedDate(QDate(2026, 6, 30));
    // Setting the date in code selects it without accepting it. QCalendarWidget emits activated()
    // on a double click or Enter, so the test emits it to stand for that.
    Q_EMIT calendar->activated(QDate(2026, 6, 30));
    runEventsUntil([&] { return end->value().has_value(); });
    EXPECT_EQ(end->field()->text(), "30.06.2026");
    auto* clear = end->findChild<QToolButton*>("clearDate");
    // isVisibleTo() asks whether the button would show inside its field, whatever the state of the
    // windows around it. It is offered while there is a date and goes away again once the date is
    // cleared.
    ASSERT_TRUE(clear && clear->isVisibleTo(end));
    clear->click();
    EXPECT_FALSE(end->value());
    EXPECT_FALSE(clear->isVisibleTo(end));
}
