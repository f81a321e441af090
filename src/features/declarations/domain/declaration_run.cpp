/*
 * Works out which clients need a form in an office-wide run and prepares their declarations.
 * ClientRecords splits the office's lists by client once; needsForm tests a client, and prepareFor
 * gathers that client's share of the records and hands it to DeclarationBuilder.
 * submittedToReplace looks up what is already submitted under the ids the run would write, so it
 * has to be asked before the results are stored.
 */
#include "features/declarations/domain/declaration_run.h"

#include "features/law/domain/kosovo_tax.h"

#include <algorithm>

namespace merivane {

namespace {

template <class T>
QHash<QString, QList<T>> byCompany(const QList<T>& records)
{
    // Records keep their order within each client. A client without records gets no key, which
    // value() in the getters turns into an empty list.
    QHash<QString, QList<T>> split;
    for (const T& record : records)
        split[record.companyId].append(record);
    return split;
}

// The company withheld tax on rent in the month: a lease that withholds covers it and is in force,
// or was posted through it before it was switched off.
bool withholdsRentIn(const QString& companyId, const QList<RentContract>& leases, const QDateTime& month)
{
    return std::any_of(leases.cbegin(), leases.cend(), [&companyId, &month](const RentContract& lease) {
        if (lease.companyId != companyId || !lease.withholds || !lease.covers(month))
            return false;
        // A lease switched off but posted through 31 March 2025 still counts for March, as that
        // day is not before 1 March; one posted through 28 February does not.
        return lease.isActive || (lease.postedThrough && lease.postedThrough->date() >= month.date());
    });
}

bool paysWagesIn(const QString& companyId, const QList<Employee>& employees, QDate month)
{
    return std::any_of(employees.cbegin(), employees.cend(), [&companyId, month](const Employee& e) {
        return e.companyId == companyId && DeclarationBuilder::isEmployedIn(e, month);
    });
}

} // namespace

ClientRecords::ClientRecords(const QList<Invoice>& invoices, const QList<Payslip>& payslips, const QList<Employee>& employees,
                             const QList<RentContract>& rents, const QList<JournalEntry>& journal)
    : invoices_(byCompany(invoices))
    , payslips_(byCompany(payslips))
    , employees_(byCompany(employees))
    , rents_(byCompany(rents))
    , journal_(byCompany(journal))
{
}

bool needsForm(const RunChoice& choice, const Company& company, const QList<Employee>& employees, const QList<RentContract>& rents)
{
    // The quarterly and annual forms do not ask for the month's wages or rent.
    const QDate month(choice.year > 0 ? choice.year : 2000, std::clamp(choice.month, 1, 12), 1);
    // The first day stands for the whole month. A choice with year 0 and month 0 is tested as 1
    // January 2000, because a QDate of year 0 or month 0 is invalid.
    return DeclarationBuilder::applies(choice.type, company, paysWagesIn(company.id, employees, month),
                                       withholdsRentIn(company.id, rents, month.startOfDay()));
}

double ilRateFor(const Company& company, double chosen)
{
    // The regime outranks the choice: a services client in a run chosen at 3 % still gets 9 %.
    switch (company.regime()) {
    case TaxRegime::presumptiveTrade: return KosovoTax::presumptiveTradeRate;
    case TaxRegime::presumptiveServices: return KosovoTax::presumptiveServicesRate;
    default: return chosen;
    }
}

Declaration prepareFor(const Company& company, const ClientRecords& records, const RunChoice& choice, const QDateTime& now)
{
    DeclarationInputs in;
    // The builder filters the lists by company but takes the balances as they are, so the journal
    // must already be this client's alone.
    in.balances = Balances(records.journalOf(company.id));
    in.company = company;
    in.employees = records.employeesOf(company.id);
    in.invoices = records.invoicesOf(company.id);
    in.payslips = records.payslipsOf(company.id);
    in.rents = records.rentsOf(company.id);
    in.month = choice.month;
    in.year = choice.year;
    in.type = choice.type;
    in.zero = choice.zero;
    in.zeroWages = choice.zeroWages;
    in.presumptiveRate = ilRateFor(company, choice.ilRate);
    in.now = now;
    return DeclarationBuilder::build(in);
}

QList<Declaration> submittedToReplace(const QList<Company>& clients, const QList<Declaration>& stored, const RunChoice& choice)
{
    const QString period = DeclarationBuilder::periodOf(choice.type, choice.year, choice.month);
    QHash<QString, Declaration> byId;
    for (const Declaration& d : stored)
        if (d.status == DeclarationStatus::submitted)
            byId.insert(d.id, d);
    QList<Declaration> replaced;
    for (const Company& client : clients) {
        // Looked up by id, so the period text decides: a quarterly form run for March 2025 has the
        // period 2025-T1 and also finds a return submitted for January.
        const auto found = byId.constFind(Declaration::idFor(client.id, choice.type, period));
        if (found != byId.constEnd())
            replaced.append(*found);
    }
    return replaced;
}

} // namespace merivane
