#pragma once
// Preparing one form for many clients at once: the office-wide lists indexed by client once per
// run, which clients need the form, the IL rate each client gets, and the submitted declarations a
// run would replace.
#include "features/declarations/domain/declaration_builder.h"
#include "features/ledger/domain/journal_entry.h"

#include <QHash>

namespace merivane {

// What the user chose for the run.
struct RunChoice {
    DeclarationType type = DeclarationType::wm;
    int month = 1;
    int year = 0;
    bool zero = false;
    bool zeroWages = false;
    double ilRate = 0.09; // for a client whose regime does not decide it
};

// The office's records, each list split by client once, so preparing a client never walks the
// records of all the others.
class ClientRecords {
public:
    ClientRecords() = default;
    ClientRecords(const QList<Invoice>& invoices, const QList<Payslip>& payslips, const QList<Employee>& employees,
                  const QList<RentContract>& rents, const QList<JournalEntry>& journal);

    QList<Invoice> invoicesOf(const QString& companyId) const { return invoices_.value(companyId); }
    QList<Payslip> payslipsOf(const QString& companyId) const { return payslips_.value(companyId); }
    QList<Employee> employeesOf(const QString& companyId) const { return employees_.value(companyId); }
    QList<RentContract> rentsOf(const QString& companyId) const { return rents_.value(companyId); }
    QList<JournalEntry> journalOf(const QString& companyId) const { return journal_.value(companyId); }

private:
    QHash<QString, QList<Invoice>> invoices_;
    QHash<QString, QList<Payslip>> payslips_;
    QHash<QString, QList<Employee>> employees_;
    QHash<QString, QList<RentContract>> rents_;
    QHash<QString, QList<JournalEntry>> journal_;
};

// Whether the client files the form: for WM with an employee employed in the month, for WR with a
// lease that withheld in it (in force, or posted through the month before it was switched off), by
// its registration and regime for the others.
bool needsForm(const RunChoice& choice, const Company& company, const QList<Employee>& employees, const QList<RentContract>& rents);

// The IL rate of a client: 3 % on presumptive trade, 9 % on presumptive services, else the chosen one.
double ilRateFor(const Company& company, double chosen);

// The client's declaration of the run, from its own records.
Declaration prepareFor(const Company& company, const ClientRecords& records, const RunChoice& choice, const QDateTime& now);

// The submitted declarations of the chosen clients that the run would replace (same client, form
// and period), in the order of `clients`.
QList<Declaration> submittedToReplace(const QList<Company>& clients, const QList<Declaration>& stored, const RunChoice& choice);

} // namespace merivane
