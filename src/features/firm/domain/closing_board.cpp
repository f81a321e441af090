/*
 * Builds one month's closing board in two passes. factsOf reads each input list once into sets and
 * maps keyed by company id, then closingOf looks up each company there, so the cost grows with the
 * rows plus the companies rather than their product. A step counts as done when the office marked
 * it or when the month's records show it. The stage is worked out last from those steps, and the
 * board's totals are summed from the finished entries on each call.
 */
#include "features/firm/domain/closing_board.h"

#include "features/books/domain/periods.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace merivane {

namespace {

// What the month's declarations of one client say.
struct MonthDeclarations {
    bool any = false;
    // Starts true so that one declaration not yet submitted turns it false for good. It is
    // therefore also true with no declarations at all, which is why it is read together with any.
    bool allSubmitted = true;
    bool hasVatReturn = false;
    bool hasWageReturn = false;
};

// The member pointer lets one function read whichever mark is asked for. A missing record, an
// unset mark and a false mark all give false, so a mark can add a done step but never take away a
// derived one.
bool markedDone(const std::optional<PeriodClosing>& stored, std::optional<bool> PeriodClosing::*mark)
{
    return stored && ((*stored).*mark).value_or(false);
}

// The rows of every client gathered once, so that building a board of hundreds of clients reads
// each list a single time instead of once per client.
struct MonthFacts {
    QHash<QString, PeriodClosing> stored;
    QSet<QString> withBooks;
    QHash<QString, MonthDeclarations> declarations;
    QSet<QString> employers;
    QSet<QString> withPayslips;
};

MonthFacts factsOf(const QList<AtkBook>& books, const QList<PeriodClosing>& closings,
                   const QList<Declaration>& declarations, const QList<Employee>& employees,
                   const QList<Payslip>& payslips, const QString& monthKey)
{
    MonthFacts facts;
    for (const PeriodClosing& closing : closings)
        if (closing.period == monthKey)
            facts.stored.insert(closing.companyId, closing); // a later record of a company wins
    for (const AtkBook& book : books)
        if (book.period == monthKey)
            facts.withBooks.insert(book.companyId);
    for (const Declaration& declaration : declarations) {
        if (declaration.period != monthKey)
            continue;
        // The first declaration of a company creates its entry with the defaults above, and later
        // ones are folded into it.
        MonthDeclarations& month = facts.declarations[declaration.companyId];
        month.any = true;
        month.allSubmitted = month.allSubmitted && declaration.status == DeclarationStatus::submitted;
        month.hasVatReturn = month.hasVatReturn || declaration.type == DeclarationType::tv;
        month.hasWageReturn = month.hasWageReturn || declaration.type == DeclarationType::wm;
    }
    for (const Employee& employee : employees)
        if (employee.isActive)
            facts.employers.insert(employee.companyId);
    // Payslips hold year and month as numbers, so the key has to be parsed before they can be
    // compared. The other rows are matched on the key's text.
    if (const std::optional<QDate> month = Periods::parseMonth(monthKey)) {
        for (const Payslip& payslip : payslips)
            if (payslip.year == month->year() && payslip.month == month->month())
                facts.withPayslips.insert(payslip.companyId);
    }
    return facts;
}

// Reads the step flags of the entry, so they must be filled in before the call. A stage fixed by
// hand wins even when the steps say otherwise. For a VAT client without employees, nothing done
// gives processing, books alone give review, books and VAT give ready, and a submission on top
// gives submitted.
ClosingStage derivedStage(const CompanyClosing& entry)
{
    if (entry.stored && entry.stored->stage)
        return *entry.stored->stage;
    // The submission is not a stage step: a client moves to ready on its books, VAT and payroll.
    const bool vatStep = !entry.vatNeeded || entry.vatDone;
    const bool payrollStep = !entry.payrollNeeded || entry.payrollDone;
    const bool allDone = entry.booksDone && vatStep && payrollStep;
    // A step that is not needed passes in allDone but must not count here, or a client without VAT
    // would stand in review before any work was done. A submission alone does not count either, so
    // such a client stays in processing.
    const bool anyDone = entry.booksDone || (entry.vatNeeded && entry.vatDone) || (entry.payrollNeeded && entry.payrollDone);
    if (allDone)
        return entry.submittedDone ? ClosingStage::submitted : ClosingStage::ready;
    return anyDone ? ClosingStage::review : ClosingStage::processing;
}

CompanyClosing closingOf(const Company& company, const MonthFacts& facts, const QString& monthKey)
{
    CompanyClosing entry;
    entry.company = company;
    entry.month = monthKey;
    if (const auto it = facts.stored.constFind(company.id); it != facts.stored.cend())
        entry.stored = *it;
    // A company without declarations gets the default value, whose any is false, so nothing is
    // derived as done from it.
    const MonthDeclarations month = facts.declarations.value(company.id);
    entry.vatNeeded = company.isVatRegistered;
    entry.payrollNeeded = facts.employers.contains(company.id);
    entry.booksDone = markedDone(entry.stored, &PeriodClosing::booksDone) || facts.withBooks.contains(company.id);
    entry.vatDone = markedDone(entry.stored, &PeriodClosing::vatDone) || month.hasVatReturn;
    // Either a wage return or a single payslip of the month is enough.
    entry.payrollDone = markedDone(entry.stored, &PeriodClosing::payrollDone) || month.hasWageReturn
        || facts.withPayslips.contains(company.id);
    // Without the any check, a client with no declarations would pass as submitted.
    entry.submittedDone = markedDone(entry.stored, &PeriodClosing::submittedDone) || (month.any && month.allSubmitted);
    entry.stage = derivedStage(entry);
    return entry;
}

// Adds up what count returns for each entry, so the same loop serves yes-or-no tallies (1 or 0)
// and sums of steps.
template <class Count>
int countOf(const QList<CompanyClosing>& entries, Count count)
{
    int total = 0;
    for (const CompanyClosing& entry : entries)
        total += count(entry);
    return total;
}

} // namespace

// Books and submission make the fixed 2. A VAT client without employees has 2 + 1 + 0 = 3 steps.
int CompanyClosing::steps() const
{
    return 2 + (vatNeeded ? 1 : 0) + (payrollNeeded ? 1 : 0);
}

int CompanyClosing::doneSteps() const
{
    // The needed flags are checked here as in steps(), which keeps the done count from exceeding
    // the total: a payslip of a client with no active employee adds nothing.
    return (booksDone ? 1 : 0) + (vatNeeded && vatDone ? 1 : 0) + (payrollNeeded && payrollDone ? 1 : 0)
        + (submittedDone ? 1 : 0);
}

ClosingBoard ClosingBoard::build(const QList<AtkBook>& books, const QList<PeriodClosing>& closings,
                                 const QList<Company>& companies, const QList<Declaration>& declarations,
                                 const QList<Employee>& employees, const QList<Payslip>& payslips,
                                 const QString& monthKey)
{
    const MonthFacts facts = factsOf(books, closings, declarations, employees, payslips, monthKey);
    ClosingBoard board;
    board.companies.reserve(companies.size());
    for (const Company& company : companies)
        board.companies.append(closingOf(company, facts, monthKey));
    // Stable, so companies with the same name keep the order of the input list.
    std::stable_sort(board.companies.begin(), board.companies.end(),
                     [](const CompanyClosing& a, const CompanyClosing& b) { return a.company.name < b.company.name; });
    return board;
}

int ClosingBoard::steps() const
{
    return countOf(companies, [](const CompanyClosing& e) { return e.steps(); });
}

int ClosingBoard::done() const
{
    return countOf(companies, [](const CompanyClosing& e) { return e.doneSteps(); });
}

double ClosingBoard::fraction() const
{
    const int all = steps();
    // The check avoids dividing by zero, and the casts avoid integer division: 3 of 4 steps gives
    // 0.75, not 0.
    return all == 0 ? 0.0 : double(done()) / double(all);
}

int ClosingBoard::booksDone() const
{
    return countOf(companies, [](const CompanyClosing& e) { return e.booksDone ? 1 : 0; });
}

int ClosingBoard::vatNeeded() const
{
    return countOf(companies, [](const CompanyClosing& e) { return e.vatNeeded ? 1 : 0; });
}

int ClosingBoard::vatDone() const
{
    // Counts only clients that need VAT, so the figure never passes vatNeeded().
    return countOf(companies, [](const CompanyClosing& e) { return e.vatNeeded && e.vatDone ? 1 : 0; });
}

int ClosingBoard::payrollNeeded() const
{
    return countOf(companies, [](const CompanyClosing& e) { return e.payrollNeeded ? 1 : 0; });
}

int ClosingBoard::payrollDone() const
{
    return countOf(companies, [](const CompanyClosing& e) { return e.payrollNeeded && e.payrollDone ? 1 : 0; });
}

int ClosingBoard::submittedDone() const
{
    return countOf(companies, [](const CompanyClosing& e) { return e.submittedDone ? 1 : 0; });
}

QList<CompanyClosing> ClosingBoard::inStage(ClosingStage stage) const
{
    QList<CompanyClosing> entries;
    for (const CompanyClosing& entry : companies)
        if (entry.stage == stage)
            entries.append(entry);
    return entries;
}

} // namespace merivane
