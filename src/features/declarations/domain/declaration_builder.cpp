/*
 * Works out a draft declaration's boxes and amount from the records handed in, without storing
 * anything. build sets the period and id, boxesOf picks the function for the form, and totalOf
 * reads the amount from the last box. Each box function must therefore end with the amount to pay;
 * a box added after it would become the total.
 */
#include "features/declarations/domain/declaration_builder.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/vat_return.h"
#include "features/law/domain/kosovo_tax.h"
#include "features/law/domain/vat_rate.h"
#include "features/ledger/domain/financial_statements.h"

#include <QHash>

#include <algorithm>

namespace merivane::DeclarationBuilder {

namespace {

// The least a presumptive company pays for a quarter.
constexpr double minimumQuarterlyTax = 37.5;

// Both days belong to the quarter.
struct Quarter {
    QDate first;
    QDate last;
};

Quarter quarterOf(int year, int month)
{
    // Integer division finds the quarter's first month: for August, (8 - 1) / 3 is 2, and 2 * 3 +
    // 1 gives July, so the quarter runs from 1 July to 30 September.
    const int firstMonth = ((month - 1) / 3) * 3 + 1;
    const QDate first(year, firstMonth, 1);
    return {first, first.addMonths(3).addDays(-1)};
}

template <class T>
QList<T> ofCompany(const QList<T>& records, const QString& companyId)
{
    QList<T> mine;
    for (const T& record : records)
        if (record.companyId == companyId)
            mine.append(record);
    return mine;
}

// Amounts are summed from the month's payslips as they stand; nothing is recalculated from the
// employees, who only supply a headcount.
DeclarationBoxes wageBoxes(const DeclarationInputs& in)
{
    const QString& companyId = in.company.id;
    const QDate month(in.year, in.month, 1);
    const qsizetype active = std::count_if(in.employees.begin(), in.employees.end(), [&companyId, month](const Employee& e) {
        return e.companyId == companyId && isEmployedIn(e, month);
    });
    // A zero wage return still reports how many were employed, but ignores payslips even if the
    // month has some.
    if (in.zeroWages)
        return {{QStringLiteral("Numri i punëtorëve"), double(active)},
                {QStringLiteral("Pagat bruto"), 0.0},
                {QStringLiteral("Totali për pagesë"), 0.0}};

    int count = 0;
    double gross = 0;
    double pensionEmployee = 0;
    double pensionEmployer = 0;
    double incomeTax = 0;
    for (const Payslip& slip : in.payslips) {
        if (slip.companyId != companyId || slip.year != in.year || slip.month != in.month)
            continue;
        ++count;
        gross += slip.gross + slip.bonus;
        pensionEmployee += slip.pensionEmployee;
        pensionEmployer += slip.pensionEmployer;
        incomeTax += slip.incomeTax;
    }
    // Each part is rounded before the total is formed, so the total equals the sum of the boxes
    // shown. Three parts of 10.004 show as 10.00 each and total 30.00, where adding them unrounded
    // would give 30.01.
    const double employeeShare = cents(pensionEmployee);
    const double employerShare = cents(pensionEmployer);
    const double tax = cents(incomeTax);
    // The slips give the headcount when there are any; without them it falls back to those
    // employed in the month, beside zero amounts.
    return {{QStringLiteral("Numri i punëtorëve"), double(count > 0 ? count : active)},
            {QStringLiteral("Pagat bruto"), cents(gross)},
            {QStringLiteral("Kontributi i punëtorit (5 %)"), employeeShare},
            {QStringLiteral("Kontributi i punëdhënësit (5 %)"), employerShare},
            {QStringLiteral("Tatimi në paga"), tax},
            {QStringLiteral("Totali për pagesë"), cents(employeeShare + employerShare + tax)}};
}

// The month's rent as its records stand: a lease whose rent of the month is booked declares what the
// entry booked (the rent and the tax withheld on 2500), whether or not it is in force today; one not
// yet booked declares its contract while it is in force.
DeclarationBoxes rentBoxes(const DeclarationInputs& in)
{
    const QDateTime monthStart = QDate(in.year, in.month, 1).startOfDay();
    // Only rent entries are indexed, by id, so each lease below finds its own month's entry with
    // one lookup.
    QHash<QString, const JournalEntry*> booked;
    for (const JournalEntry& entry : in.balances.entries())
        if (entry.source == JournalSource::rent)
            booked.insert(entry.id, &entry);
    double rent = 0;
    double withheld = 0;
    for (const RentContract& lease : in.rents) {
        if (lease.companyId != in.company.id || !lease.covers(monthStart))
            continue;
        // An id that is not booked gives a null pointer, and the lease then goes on to the
        // contract check.
        if (const JournalEntry* entry = booked.value(JournalEntryIds::forRent(lease.id, in.year, in.month))) {
            double tax = 0;
            // Credits less debits, so a correcting line on the account counts: 45.00 credited and
            // 5.00 debited leave 40.00 withheld.
            for (const JournalLine& line : entry->lines)
                if (line.account == QLatin1String("2500"))
                    tax += line.credit - line.debit;
            // A booked rent without tax is left out entirely, its rent included, and does not fall
            // back to the contract.
            if (cents(tax) == 0)
                continue;
            rent += entry->totalDebit();
            withheld += tax;
            continue;
        }
        if (lease.isActive && lease.withholds) {
            rent += lease.monthlyRent;
            withheld += lease.withholding();
        }
    }
    return {{QStringLiteral("Qiraja bruto"), cents(rent)}, {QStringLiteral("Tatimi në burim (9 %)"), cents(withheld)}};
}

DeclarationBoxes vatBoxes(const DeclarationInputs& in)
{
    const VatReturn r = VatReturn::forMonth(ofCompany(in.invoices, in.company.id), QDate(in.year, in.month, 1));
    // The two VAT boxes on sales are worked out from the month's net totals. The last box can be
    // negative, which totalOf turns into nothing to pay.
    return {{QStringLiteral("Shitjet 18 %"), r.salesStandardNet},
            {QStringLiteral("TVSH 18 %"), cents(r.salesStandardNet * rateOf(VatRate::standard))},
            {QStringLiteral("Shitjet 8 %"), r.salesReducedNet},
            {QStringLiteral("TVSH 8 %"), cents(r.salesReducedNet * rateOf(VatRate::reduced))},
            {QStringLiteral("Shitjet e liruara"), r.salesExemptNet},
            {QStringLiteral("Blerjet 18 %"), r.purchasesStandardNet},
            {QStringLiteral("Blerjet 8 %"), r.purchasesReducedNet},
            {QStringLiteral("Blerjet e liruara"), r.purchasesExemptNet},
            {QStringLiteral("TVSH e zbritshme"), r.inputVat},
            {QStringLiteral("Ngarkesa e kundërt"), r.reverseChargeVat},
            {QStringLiteral("TVSH për pagesë / (kredi)"), r.payable()}};
}

DeclarationBoxes presumptiveIncomeBoxes(const DeclarationInputs& in)
{
    const Quarter quarter = quarterOf(in.year, in.month);
    double income = 0;
    // The sales that count for tax: a delivery note and a summary invoice are not income beside
    // the invoice made from the note and the till sales they gather.
    for (const Invoice& invoice : in.invoices) {
        if (invoice.companyId != in.company.id || invoice.kind != InvoiceKind::sale || !countsForTax(invoice))
            continue;
        // The day is taken in local time, so an invoice stamped in UTC close to midnight falls in
        // the quarter of its local date.
        const QDate day = invoice.date.toLocalTime().date();
        if (day >= quarter.first && day <= quarter.last)
            income += invoice.gross();
    }
    income = cents(income);
    // At a rate of 0.03, income of 1000 gives 30.00 and is raised to 37.50, while 2000 gives
    // 60.00. A quarter without any income also owes the minimum.
    const double tax = std::max(cents(income * in.presumptiveRate), minimumQuarterlyTax);
    return {{QStringLiteral("Të hyrat bruto të tremujorit"), income},
            {QStringLiteral("Norma (%)"), cents(in.presumptiveRate * 100)},
            {QStringLiteral("Tatimi për pagesë"), tax}};
}

DeclarationBoxes profitAdvanceBoxes(const DeclarationInputs& in)
{
    const Quarter quarter = quarterOf(in.year, in.month);
    const double profit = FinancialStatements::profitBeforeTax(in.balances, Period {quarter.first, quarter.last});
    // A loss stays visible as a negative profit, but its advance is zero.
    return {{QStringLiteral("Fitimi i tremujorit"), profit},
            {QStringLiteral("Paradhënia (10 %)"), profit > 0 ? cents(profit * 0.1) : 0.0}};
}

DeclarationBoxes annualBoxes(const DeclarationInputs& in)
{
    const CorporateTaxSummary summary = FinancialStatements::corporateTax(in.balances, in.year);
    // A company pays 10 % of its profit; a person's yearly income is taxed by the brackets.
    const bool personal = in.type == DeclarationType::pd;
    // Both annual forms share the same summary and differ only in the tax and its label. Advances
    // are then taken off: a tax of 500 after advances of 650 leaves -150 in the last box, and a
    // total of 0.
    const double tax = personal ? KosovoTax::annualIncomeTax(summary.taxableProfit) : summary.tax;
    return {{QStringLiteral("Të hyrat bruto"), summary.grossIncome},
            {QStringLiteral("Shpenzimet e zbritshme"), summary.deductibleExpenses},
            {QStringLiteral("Fitimi (humbja)"), summary.taxableProfit},
            {personal ? QStringLiteral("Tatimi 0/8/10 %") : QStringLiteral("Tatimi 10 %"), tax},
            {QStringLiteral("Paradhëniet e paguara"), summary.advancesPaid},
            {QStringLiteral("Për pagesë"), cents(tax - summary.advancesPaid)}};
}

DeclarationBoxes boxesOf(const DeclarationInputs& in)
{
    switch (in.type) {
    case DeclarationType::wm:
        return wageBoxes(in);
    case DeclarationType::wr:
        return rentBoxes(in);
    case DeclarationType::tv:
        return vatBoxes(in);
    case DeclarationType::il:
        return presumptiveIncomeBoxes(in);
    case DeclarationType::ql:
        return profitAdvanceBoxes(in);
    case DeclarationType::cd:
    case DeclarationType::pd:
        return annualBoxes(in);
    }
    return {};
}

// What is to be paid: the form's last box, and nothing for a credit or an overpayment.
double totalOf(DeclarationType type, const DeclarationBoxes& boxes)
{
    if (boxes.isEmpty())
        return 0;
    const double last = boxes.last().second;
    // These three forms return the last box unchanged; the others stop at zero, so a VAT box of
    // -120 becomes 0.
    if (type == DeclarationType::wm || type == DeclarationType::wr || type == DeclarationType::il)
        return last;
    return last > 0 ? last : 0.0;
}

} // namespace

// May 2025 gives "2025-05" for the monthly forms, "2025-T2" for the quarterly ones and "2025" for
// the annual ones. Every month of a quarter yields the same text, and so the same declaration id.
QString periodOf(DeclarationType type, int year, int month)
{
    switch (type) {
    case DeclarationType::wm:
    case DeclarationType::wr:
    case DeclarationType::tv:
        return QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    case DeclarationType::il:
    case DeclarationType::ql:
        return QStringLiteral("%1-T%2").arg(year).arg((month - 1) / 3 + 1);
    case DeclarationType::cd:
    case DeclarationType::pd:
        return QString::number(year);
    }
    return QString::number(year);
}

// One day in the month is enough. For April 2025, a start on 30 April or an end on 1 April counts,
// while a start on 1 May does not. A missing or invalid start date excludes nobody.
bool isEmployedIn(const Employee& employee, QDate month)
{
    const QDate first(month.year(), month.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    if (employee.startDate && employee.startDate->isValid() && employee.startDate->date() > last)
        return false;
    // The active flag wins over an end date, so someone still marked active counts even if that
    // date has passed.
    if (employee.isActive || !employee.endDate || !employee.endDate->isValid())
        return true;
    return employee.endDate->date() >= first;
}


Declaration build(const DeclarationInputs& in)
{
    Declaration declaration;
    declaration.type = in.type;
    declaration.period = periodOf(in.type, in.year, in.month);
    declaration.id = Declaration::idFor(in.company.id, in.type, declaration.period);
    declaration.companyId = in.company.id;
    declaration.companyName = in.company.name;
    // A zero declaration skips the records and has a single box. Its id is formed the same way, so
    // it takes the place of the full one for that company, form and period rather than standing
    // beside it.
    if (in.zero) {
        declaration.boxes = {{QStringLiteral("Deklaratë me zero"), 0.0}};
        declaration.total = 0;
    } else {
        declaration.boxes = boxesOf(in);
        declaration.total = totalOf(in.type, declaration.boxes);
    }
    declaration.status = DeclarationStatus::draft;
    declaration.createdAt = in.now;
    return declaration;
}

// The regime decides between two pairs: quarterly advance and corporate return for the real
// regime, presumptive quarter and personal return for any other. The wage and rent answers rest on
// what the caller passes in.
bool applies(DeclarationType type, const Company& company, bool hasEmployees, bool hasRent)
{
    switch (type) {
    case DeclarationType::tv:
        return company.isVatRegistered;
    case DeclarationType::wm:
        return hasEmployees;
    case DeclarationType::wr:
        return hasRent;
    case DeclarationType::ql:
    case DeclarationType::cd:
        return company.regime() == TaxRegime::real;
    case DeclarationType::il:
    case DeclarationType::pd:
        return company.regime() != TaxRegime::real;
    }
    return false;
}

} // namespace merivane::DeclarationBuilder
