/*
 * Builds closing boards from small hand-made lists of books, closings, declarations, employees and
 * payslips, and checks what is derived for a month. The helpers make one record each,
 * ClosingBoard::build joins them by company and month, and the tests read back steps, stage,
 * totals and order. Most single-client checks go through onlyEntry, while the board totals are
 * checked on boards of several clients. The last test leaves the board aside and checks stage
 * names, labels and colours. No state is shared between tests beyond constants.
 */
#include "core/l10n/app_l10n.h"
#include "features/firm/domain/closing_board.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// A month key has a zero-padded month. The test with "2025-6" shows what happens when it has not.
const QString june = QStringLiteral("2025-06");

// The VAT flag decides whether the VAT step counts for the client: 2 steps without it, 3 with it,
// as long as there is no active employee.
Company client(const char* id, const char* name, bool vatRegistered)
{
    Company company;
    company.id = QString::fromLatin1(id);
    company.name = QString::fromUtf8(name);
    company.isVatRegistered = vatRegistered;
    return company;
}

// The id is derived from company, kind and period, so it has to be set after those values are
// known. The kind defaults to purchases because either kind does the books step.
AtkBook book(const char* companyId, const QString& period, BookKind kind = BookKind::purchases)
{
    AtkBook b;
    b.companyId = QString::fromLatin1(companyId);
    b.kind = kind;
    b.period = period;
    b.id = AtkBook::idFor(b.companyId, kind, period);
    return b;
}

Declaration declaration(const char* companyId, DeclarationType type, DeclarationStatus status,
                        const QString& period = june)
{
    Declaration d;
    d.companyId = QString::fromLatin1(companyId);
    d.type = type;
    d.period = period;
    d.status = status;
    d.id = Declaration::idFor(d.companyId, type, period);
    return d;
}

// Only an active employee makes payroll a needed step, so the flag changes the number of steps and
// not just the number done.
Employee employee(const char* companyId, bool active = true)
{
    Employee e;
    e.companyId = QString::fromLatin1(companyId);
    e.isActive = active;
    return e;
}

// A payslip carries its month as two numbers and not as a key. The board must therefore read year
// and month out of a key such as "2025-06" before it can match payslips to it.
Payslip payslip(const char* companyId, int year, int month)
{
    Payslip p;
    p.companyId = QString::fromLatin1(companyId);
    p.year = year;
    p.month = month;
    return p;
}

// Leaves the stage and the step marks at their defaults, so a test sets just the marks it is
// about. A record left like this fixes no stage: the one marked only as submitted still gets the
// derived one.
PeriodClosing stored(const char* companyId, const QString& period = june)
{
    PeriodClosing closing;
    closing.companyId = QString::fromLatin1(companyId);
    closing.period = period;
    closing.id = PeriodClosing::idFor(closing.companyId, period);
    return closing;
}

// The default for each list lets a case name just the lists it needs. Designated initialisers must
// follow the order of declaration, so books come before closings, and employees before payslips.
struct Rows {
    QList<AtkBook> books = {};
    QList<PeriodClosing> closings = {};
    QList<Declaration> declarations = {};
    QList<Employee> employees = {};
    QList<Payslip> payslips = {};
};

// The size check does not stop the test, since a fatal assertion cannot be used in a function that
// returns a value. value(0) then gives a default entry for an empty list instead of reading out of
// range.
CompanyClosing onlyEntry(const Company& company, const Rows& rows, const QString& month = june)
{
    const ClosingBoard board =
        ClosingBoard::build(rows.books, rows.closings, {company}, rows.declarations, rows.employees, rows.payslips, month);
    EXPECT_EQ(board.companies.size(), 1);
    return board.companies.value(0);
}

} // namespace

// The stage is derived from books, plus VAT for a registered client and payroll where there is an
// active employee. With none of these done it is processing, with some of them review, with all of
// them ready, and ready turns into submitted once the submitted step is done too. A stored stage
// overrides all of that. The submitted step counts in steps and doneSteps but never lifts a client
// out of processing by itself.
TEST(ClosingBoard, DerivesEachStepAndTheStageOfOneClient)
{
    // Hand marks can add a done step but not take one away: with a book of the month present, this
    // stored false must still give booksDone true.
    PeriodClosing booksMarkedFalse = stored("a");
    booksMarkedFalse.booksDone = false;
    PeriodClosing fixedProcessing = stored("a");
    fixedProcessing.stage = ClosingStage::processing;
    PeriodClosing submittedByHand = stored("a");
    submittedByHand.submittedDone = true;
    PeriodClosing vatByHand = stored("a");
    vatByHand.vatDone = true;
    // This record matches the client but not the month, and the next one the month but not the
    // client. Both mark the books as done, so matching on only one of the two keys would show up
    // as a done step.
    PeriodClosing otherMonth = stored("a", QStringLiteral("2025-05"));
    otherMonth.booksDone = true;
    PeriodClosing otherCompany = stored("b");
    otherCompany.booksDone = true;

    const Company plain = client("a", "Alfa", false);
    const Company vatPayer = client("a", "Alfa", true);
    using S = DeclarationStatus;
    using T = DeclarationType;
    // steps counts what the client needs and done what of that is finished. The four flags are
    // checked separately, because a flag can be true for a step that is not counted.
    struct Case {
        const char* name;
        Company company;
        Rows rows;
        int steps;
        int done;
        bool booksDone;
        bool vatDone;
        bool payrollDone;
        bool submittedDone;
        ClosingStage stage;
    };
    // Two cases worked through: a registered client without employees needs books, VAT and
    // submitted, so a draft TV return gives 1 of 3 and review, since the books are still open. An
    // unregistered client with the same return has vatDone true but stays at 0 of 2 and
    // processing, because VAT is not among the needed steps. A draft is enough for VAT or payroll,
    // while the submitted step needs at least one declaration of the month and all of them
    // submitted.
    const QList<Case> cases {
        {"a stored false does not undo a tax book of the month", plain, {.books = {book("a", june)}, .closings = {booksMarkedFalse}},
         2, 1, true, false, false, false, ClosingStage::ready},
        {"a sales book counts like a purchase book", plain, {.books = {book("a", june, BookKind::sales)}},
         2, 1, true, false, false, false, ClosingStage::ready},
        {"a book of another month or client counts not", plain,
         {.books = {book("a", QStringLiteral("2025-05")), book("b", june)}}, 2, 0, false, false, false, false,
         ClosingStage::processing},
        {"one submitted and one draft declaration: not submitted", plain,
         {.declarations = {declaration("a", T::il, S::submitted), declaration("a", T::wr, S::draft)}}, 2, 0, false, false,
         false, false, ClosingStage::processing},
        {"no declaration: not submitted", plain, {}, 2, 0, false, false, false, false, ClosingStage::processing},
        {"both submitted: submitted, yet no stage step done", plain,
         {.declarations = {declaration("a", T::il, S::submitted), declaration("a", T::wr, S::submitted)}}, 2, 1, false,
         false, false, true, ClosingStage::processing},
        {"declarations of another month do not count", plain,
         {.declarations = {declaration("a", T::wr, S::submitted, QStringLiteral("2025-05"))}}, 2, 0, false, false, false,
         false, ClosingStage::processing},
        {"VAT-registered without an active employee: 3 steps", vatPayer, {.employees = {employee("a", false)}}, 3, 0,
         false, false, false, false, ClosingStage::processing},
        {"a TV return of an unregistered client is done but not counted", plain,
         {.declarations = {declaration("a", T::tv, S::draft)}}, 2, 0, false, true, false, false, ClosingStage::processing},
        {"a payslip of the month without WM: payroll done", plain,
         {.employees = {employee("a")}, .payslips = {payslip("a", 2025, 6)}}, 3, 1, false, false, true, false,
         ClosingStage::review},
        {"a payslip of another month does not count", plain,
         {.employees = {employee("a")}, .payslips = {payslip("a", 2025, 5), payslip("a", 2024, 6)}}, 3, 0, false, false,
         false, false, ClosingStage::processing},
        {"a WM return: payroll done", plain,
         {.declarations = {declaration("a", T::wm, S::draft)}, .employees = {employee("a")}}, 3, 1, false, false, true,
         false, ClosingStage::review},
        {"books done and nothing else needed: ready", plain, {.books = {book("a", june)}}, 2, 1, true, false, false,
         false, ClosingStage::ready},
        {"ready becomes submitted once submitted", plain,
         {.books = {book("a", june)}, .declarations = {declaration("a", T::wr, S::submitted)}}, 2, 2, true, false, false,
         true, ClosingStage::submitted},
        {"only VAT done: review", vatPayer, {.declarations = {declaration("a", T::tv, S::draft)}}, 3, 1, false, true,
         false, false, ClosingStage::review},
        {"VAT marked by hand: review", vatPayer, {.closings = {vatByHand}}, 3, 1, false, true, false, false,
         ClosingStage::review},
        {"nothing done: processing even when submitted by hand", vatPayer, {.closings = {submittedByHand}}, 3, 1, false,
         false, false, true, ClosingStage::processing},
        {"a stored stage keeps a fully done client in its column", plain,
         {.books = {book("a", june)}, .closings = {fixedProcessing}, .declarations = {declaration("a", T::wr, S::submitted)}},
         2, 2, true, false, false, true, ClosingStage::processing},
        {"records of another month or client are not laid over", plain, {.closings = {otherMonth, otherCompany}}, 2, 0,
         false, false, false, false, ClosingStage::processing},
    };
    for (const Case& c : cases) {
        // Puts the name of the case into failure messages, since the expectations below share
        // their lines across the whole table.
        SCOPED_TRACE(c.name);
        const CompanyClosing entry = onlyEntry(c.company, c.rows);
        EXPECT_EQ(entry.steps(), c.steps);
        EXPECT_EQ(entry.doneSteps(), c.done);
        EXPECT_EQ(entry.booksDone, c.booksDone);
        EXPECT_EQ(entry.vatDone, c.vatDone);
        EXPECT_EQ(entry.payrollDone, c.payrollDone);
        EXPECT_EQ(entry.submittedDone, c.submittedDone);
        EXPECT_EQ(entry.stage, c.stage);
        // Completeness follows the steps and not the stage: the client held in processing by a
        // stored stage has 2 of 2 done and is still complete.
        EXPECT_EQ(entry.isComplete(), c.done == c.steps);
        EXPECT_EQ(entry.isStarted(), c.done > 0);
    }
}

// Both records have the same company and period and so the same id. The position in the list
// decides, and the winning record is also kept whole in the entry.
TEST(ClosingBoard, TheLaterStoredRecordOfAClientWins)
{
    PeriodClosing first = stored("a");
    first.stage = ClosingStage::submitted;
    PeriodClosing later = stored("a");
    later.stage = ClosingStage::review;
    const CompanyClosing entry = onlyEntry(client("a", "Alfa", false), {.closings = {first, later}});
    EXPECT_EQ(entry.stage, ClosingStage::review);
    EXPECT_EQ(entry.stored, later);
}

// Books and declarations are matched by comparing the key as text, so "2025-6" finds them.
// Payslips need a parsed month, which this key does not give, so even the payslip of 2025 and 6
// leaves payroll open.
TEST(ClosingBoard, AKeyThatIsNoMonthStillBuildsABoard)
{
    const QString odd = QStringLiteral("2025-6");
    const Rows rows {.books = {book("a", odd)},
                     .declarations = {declaration("a", DeclarationType::tv, DeclarationStatus::draft, odd)},
                     .employees = {employee("a")},
                     .payslips = {payslip("a", 2025, 6)}};
    const CompanyClosing entry = onlyEntry(client("a", "Alfa", true), rows, odd);
    EXPECT_TRUE(entry.booksDone);
    EXPECT_TRUE(entry.vatDone);
    EXPECT_FALSE(entry.payrollDone) << "payslips never count without a month";
    EXPECT_EQ(entry.month, odd);
}

// Pika is registered and has an active employee, so 4 steps, of which the book and the TV return
// do 2. Qendra needs 2 and has both marked by hand. Rruga is registered, needs 3 and has none. The
// board sums these to 4 + 2 + 3 = 9 steps and 2 + 2 + 0 = 4 done.
TEST(ClosingBoard, AnOfficeOfThreeClientsInJune)
{
    PeriodClosing qendra = stored("q");
    qendra.booksDone = true;
    qendra.submittedDone = true;
    // The clients are passed as Rruga, Pika, Qendra, so the expected order below can only come
    // from sorting by name.
    const ClosingBoard board = ClosingBoard::build(
        {book("p", june)}, {qendra}, {client("r", "Rruga", true), client("p", "Pika", true), client("q", "Qendra", false)},
        {declaration("p", DeclarationType::tv, DeclarationStatus::draft)}, {employee("p")}, {}, june);

    // Fatal on purpose: the loop below indexes the companies directly and would read past the end
    // of a shorter list.
    ASSERT_EQ(board.companies.size(), 3);
    struct Expected {
        const char* name;
        int steps;
        int done;
        ClosingStage stage;
    };
    const QList<Expected> expected {{"Pika", 4, 2, ClosingStage::review},
                                    {"Qendra", 2, 2, ClosingStage::submitted},
                                    {"Rruga", 3, 0, ClosingStage::processing}};
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const CompanyClosing& entry = board.companies[i];
        EXPECT_EQ(entry.company.name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(entry.steps(), expected[i].steps);
        EXPECT_EQ(entry.doneSteps(), expected[i].done);
        EXPECT_EQ(entry.stage, expected[i].stage);
    }
    EXPECT_EQ(board.steps(), 9);
    EXPECT_EQ(board.done(), 4);
    EXPECT_DOUBLE_EQ(board.fraction(), 4.0 / 9.0);
    // One comes from Pika's tax book and one from Qendra's hand mark, so the total counts both
    // sources alike.
    EXPECT_EQ(board.booksDone(), 2);
    EXPECT_EQ(board.vatNeeded(), 2);
    EXPECT_EQ(board.vatDone(), 1);
    EXPECT_EQ(board.payrollNeeded(), 1);
    EXPECT_EQ(board.payrollDone(), 0);
    EXPECT_EQ(board.submittedDone(), 1);
    EXPECT_EQ(board.inStage(ClosingStage::review).size(), 1);
    EXPECT_EQ(board.inStage(ClosingStage::ready).size(), 0);
    EXPECT_EQ(board.inStage(ClosingStage::submitted).value(0).company.id, "q");
}

TEST(ClosingBoard, TheBoardTotalsCountVatOnlyWhereItIsNeeded)
{
    // An unregistered client with a TV return: its vatDone must not reach the board's count.
    const ClosingBoard board = ClosingBoard::build({}, {}, {client("a", "Alfa", false), client("b", "Beta", true)},
                                                   {declaration("a", DeclarationType::tv, DeclarationStatus::draft)}, {},
                                                   {}, june);
    // Only Beta is registered, and it has no return: one VAT step needed and none done. Counting
    // Alfa's return would give 1 of 1 and hide the open step.
    EXPECT_EQ(board.vatNeeded(), 1);
    EXPECT_EQ(board.vatDone(), 0);
    EXPECT_EQ(board.done(), 0);
}

TEST(ClosingBoard, AnEmptyOfficeAndTheOrderOfNames)
{
    const ClosingBoard empty = ClosingBoard::build({}, {}, {}, {}, {}, {}, june);
    EXPECT_TRUE(empty.companies.isEmpty());
    EXPECT_EQ(empty.steps(), 0);
    EXPECT_EQ(empty.done(), 0);
    // With no steps the fraction must be exactly 0, where a plain 0 / 0 would give a value that
    // equals nothing, not even itself.
    EXPECT_EQ(empty.fraction(), 0.0);

    const ClosingBoard named = ClosingBoard::build(
        {}, {}, {client("1", "beta", false), client("2", "Beta", false), client("3", "Alfa", false)}, {}, {}, {}, june);
    QStringList names;
    for (const CompanyClosing& entry : named.companies)
        names << entry.company.name;
    // Capital letters have lower code units than small ones, so "Beta" comes before "beta"
    // although it was passed after it. The extra parentheses keep the macro from splitting the
    // list at its commas.
    EXPECT_EQ(names, (QStringList {"Alfa", "Beta", "beta"})) << "code units, capitals first";
}

// Names are matched exactly, including case, and an unknown one gives no value, so a caller has to
// handle that. The loop checks that toName and closingStageFromName undo each other for all stages
// listed.
TEST(ClosingStage, NamesLabelsAndColours)
{
    const AppL10nEn en;
    const AppL10nSq sq;
    const AppL10nSr sr;
    EXPECT_EQ(closingStageFromName("ready"), ClosingStage::ready);
    EXPECT_EQ(closingStageFromName("archived"), std::nullopt) << "a stage has no default";
    EXPECT_EQ(closingStageFromName("Ready"), std::nullopt);
    for (ClosingStage stage : allClosingStages())
        EXPECT_EQ(closingStageFromName(toName(stage)), stage);
    EXPECT_EQ(stageLabel(en, ClosingStage::ready), "Ready to file");
    EXPECT_EQ(stageLabel(sq, ClosingStage::processing), QString::fromUtf8("Për procesim"));
    EXPECT_EQ(stageLabel(sr, ClosingStage::submitted), "Predato");
    EXPECT_EQ(stageColor(ClosingStage::review), 0x3B6FE0u);
    EXPECT_EQ(stageColor(ClosingStage::submitted), 0x8A8F98u);
}
