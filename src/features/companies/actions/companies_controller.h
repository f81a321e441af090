#pragma once
// CompaniesController: every change of the company list a screen asks for: adding a company with
// its bank and cash accounts, applying for one, saving, archiving, deleting, and importing a
// client list.
#include "core/state/async_value.h"
#include "core/state/providers.h"
#include "features/bank_accounts/domain/bank_account.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace merivane {

// What an import of a client list did.
struct CompanyImportResult {
    int created = 0; // new companies
    int matched = 0; // companies completed from the business register: none, the import looks nothing up
    int skipped = 0; // on file already, nothing new
    int updated = 0; // on file already, completed with the row's numbers, trade name or city

    bool operator==(const CompanyImportResult&) const = default;
};

// The bank and cash accounts every new company starts with. Their ids follow from the company id,
// so writing them again replaces them instead of adding more.
BankAccount startingBankAccount(const Company& company);
BankAccount startingCashAccount(const Company& company);

// The state says whether the last action is running, succeeded or failed (with its error); the
// actions return what the caller needs next and never throw.
class CompaniesController : public Notifier<AsyncValue<Void>> {
public:
    AsyncValue<Void> build() override;

    // Creates the company of a form for the user's firm with its two accounts, stored together or
    // not at all, and selects it. A draft that already carries an id keeps it: saving the same
    // draft again after a lost reply finds that company instead of making a second one. None
    // without a user or on failure.
    QCoro::Task<std::optional<QString>> add(Company form);
    // Requests the company through an application of the kind ("own" or "client"), with the
    // certificate file when given. False without a user or when it was not stored.
    QCoro::Task<bool> apply(Company company, QString kind, QString accountantEmail = {},
                            std::optional<QByteArray> certificate = std::nullopt,
                            std::optional<QString> certificateName = std::nullopt, QString note = {});
    // Stores the fields in which `company` differs from the record it was copied from: the newest
    // known record of its id (newestCompany), which must be of company's version. A copy of an
    // older version, or a stored company that moved on meanwhile, is refused as stale and nothing
    // is written; the other fields stay as stored.
    QCoro::Task<bool> saveCompany(Company company);
    // Stores the fields in which `edited` differs from `base` (the company as read) while the stored
    // company is of base's version; refused as stale otherwise.
    QCoro::Task<bool> updateCompany(Company base, Company edited);
    // The company as this program last wrote it while the live list has not caught up, else as
    // listed: the record a screen copies before saving a change of some fields.
    std::optional<Company> newestCompany(const QString& id);
    // Archives or restores the company as read, as updateCompany does.
    QCoro::Task<bool> setArchived(Company company, bool archived);
    // Deleting the selected company selects the first other company of the list.
    QCoro::Task<bool> deleteCompany(QString id);
    // Matches each row with a company on file (by NUI, else by name), completes the match or
    // creates a new company with its accounts: every row or none, in one change set. A new
    // company's id follows from the firm and its name, so the same list sent again finds it. None
    // without a user or on failure.
    QCoro::Task<std::optional<CompanyImportResult>> importCompanies(QList<Company> rows);
};

// Released when no view watches it, so a new view starts idle.
extern const NotifierProvider<CompaniesController> companiesControllerProvider;

} // namespace merivane
