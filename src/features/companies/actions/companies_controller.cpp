#include "features/companies/actions/companies_controller.h"

#include "core/data/change_set_committer.h"
#include "core/data/unit_of_work.h"
#include "core/data/versioned_update.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/guarded_action.h"
#include "core/state/loaded_value.h"
#include "core/utils/formats.h"
#include "features/auth/data/auth_providers.h"
#include "features/bank_accounts/data/bank_accounts_repository.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/domain/company_codec.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/data/newest_companies.h"

#include <QHash>
#include <QSet>
#include <QUuid>

namespace merivane {

namespace {

// The namespace of the ids of a company's starting accounts (name-based, so the same company
// always gets the same two ids).
const QUuid startingAccountsNamespace(QStringLiteral("{5d0c8f86-0d1e-4c57-9a43-6c2b8f0e7a11}"));

QString accountIdFor(const Company& company, const char* kind)
{
    return QUuid::createUuidV5(startingAccountsNamespace, company.id + u'/' + QLatin1String(kind))
        .toString(QUuid::WithoutBraces);
}

QString firmOf(const AppUser& user)
{
    return user.teamId.value_or(user.id);
}

// At least 8 digits once everything but the digits is removed.
bool isValidNumber(const QString& text)
{
    int digits = 0;
    for (QChar ch : text) {
        if (ch >= u'0' && ch <= u'9')
            ++digits;
    }
    return digits >= 8;
}

// Trimmed, lower case, every run of white space one blank.
QString nameKey(const QString& name)
{
    return name.simplified().toLower();
}

// A company on file completed with what an imported row adds; numbers that are already valid stay.
Company completedWith(Company company, const Company& row)
{
    const bool ownVatValid = isValidNumber(company.vatNumber);
    if (!isValidNumber(company.nui) && !row.nui.isEmpty())
        company.nui = row.nui;
    if (!isValidNumber(company.fiscalNumber) && !row.fiscalNumber.isEmpty())
        company.fiscalNumber = row.fiscalNumber;
    if (!ownVatValid) {
        company.vatNumber = row.vatNumber;
        company.isVatRegistered = row.isVatRegistered;
    }
    if (company.tradeName.isEmpty())
        company.tradeName = row.tradeName;
    if (company.city.isEmpty())
        company.city = row.city;
    return company;
}

bool changesNothing(const Company& completed, const Company& onFile)
{
    return completed.nui == onFile.nui && completed.fiscalNumber == onFile.fiscalNumber
        && completed.vatNumber == onFile.vatNumber && completed.tradeName == onFile.tradeName
        && completed.city == onFile.city;
}

// A new company of an import: the id follows from the firm and the name rows match by, so the
// same list imported again after its reply was lost finds the company instead of adding another.
QString importedCompanyId(const QString& firmId, const Company& row)
{
    return QUuid::createUuidV5(startingAccountsNamespace, firmId + QStringLiteral("/import/") + nameKey(row.name))
        .toString(QUuid::WithoutBraces);
}

// A new company of the import: the row's own data and the fixed values of a new company.
Company newCompanyFrom(const Company& row, const QString& firmId)
{
    Company company;
    company.id = importedCompanyId(firmId, row);
    company.firmId = firmId;
    company.name = row.name.trimmed();
    company.nui = row.nui;
    company.fiscalNumber = row.fiscalNumber;
    company.vatNumber = row.vatNumber;
    company.isVatRegistered = row.isVatRegistered;
    company.address = row.address;
    company.city = row.city;
    company.email = row.email;
    company.phone = row.phone;
    company.bankName = row.bankName;
    company.iban = row.iban;
    company.legalForm = row.legalForm;
    company.sector = row.sector;
    company.tradeName = row.tradeName;
    company.representative = row.representative;
    return company;
}

// A company of a form: its texts trimmed, the rest of a new company fixed.
Company newCompanyFromForm(const Company& form, const QString& firmId)
{
    Company company;
    company.id = form.id.isEmpty() ? newId() : form.id;
    company.firmId = firmId;
    takeFormFields(company, form);
    company.logoBase64 = form.logoBase64;
    return company;
}

QCoro::Task<> writeStartingAccounts(std::shared_ptr<EntityRepository<BankAccount>> accounts, Company company)
{
    const BankAccount bank = startingBankAccount(company);
    co_await accounts->upsert(bank);
    const BankAccount cash = startingCashAccount(company);
    co_await accounts->upsert(cash);
}

// Matched companies of an import that lack a bank or a cash account get their starting one.
QCoro::Task<> completeMissingAccounts(std::shared_ptr<EntityRepository<BankAccount>> accounts, QList<Company> companies)
{
    constexpr int perQuery = 50; // keeps the id list of one request short
    for (qsizetype start = 0; start < companies.size(); start += perQuery) {
        const QList<Company> chunk = companies.mid(start, perQuery);
        QList<QString> ids;
        for (const Company& company : chunk)
            ids.append(company.id);
        auto stored = accounts->watchMany(ids);
        auto reading = firstValueOf(std::move(stored));
        const QList<BankAccount> existing = co_await std::move(reading);
        QSet<QString> withBank;
        QSet<QString> withCash;
        for (const BankAccount& account : existing)
            (account.isCash ? withCash : withBank).insert(account.companyId);
        for (const Company& company : chunk) {
            if (!withBank.contains(company.id)) {
                const BankAccount bank = startingBankAccount(company);
                co_await accounts->upsert(bank);
            }
            if (!withCash.contains(company.id)) {
                const BankAccount cash = startingCashAccount(company);
                co_await accounts->upsert(cash);
            }
        }
    }
}

// The company as its row: the part of a change set's id that tells one request from another.
QString rowTextOf(const Company& company)
{
    return QString::fromStdString(CompanyCodec().toRow(company).dump());
}

} // namespace

BankAccount startingBankAccount(const Company& company)
{
    BankAccount account;
    account.id = accountIdFor(company, "bank");
    account.companyId = company.id;
    account.name = company.bankName.isEmpty() ? QStringLiteral("Banka") : company.bankName;
    account.bankName = company.bankName;
    account.iban = company.iban;
    account.isCash = false;
    account.ledgerAccount = QStringLiteral("1100");
    return account;
}

BankAccount startingCashAccount(const Company& company)
{
    BankAccount account;
    account.id = accountIdFor(company, "cash");
    account.companyId = company.id;
    account.name = QStringLiteral("Arka");
    account.isCash = true;
    account.ledgerAccount = QStringLiteral("1000");
    return account;
}

const NotifierProvider<CompaniesController> companiesControllerProvider("companiesControllerProvider");

AsyncValue<Void> CompaniesController::build()
{
    return AsyncValue<Void>::data(Void {});
}

QCoro::Task<std::optional<QString>> CompaniesController::add(Company form)
{
    const AppUserPtr user = ref().read(currentUserProvider);
    if (!user)
        co_return std::nullopt;
    const Company company = newCompanyFromForm(form, firmOf(*user));
    auto companies = ref().read(companiesRepositoryProvider);
    auto accounts = ref().read(bankAccountsRepositoryProvider);
    auto changeSets = ref().read(changeSetCommitterProvider);
    const std::shared_ptr<const AppL10n> l10n = currentAppL10n(ref());
    Ref ref = this->ref();
    std::function<QCoro::Task<>()> work = [companies, accounts, changeSets, l10n, ref, company]() mutable -> QCoro::Task<> {
        // The company with its two accounts in one change set. Its id is made from the company as
        // asked for: the same form sent again after its reply was lost is answered as stored.
        UnitOfWork unit(changeSetIdOf(QStringLiteral("company.add"), {rowTextOf(company)}));
        try {
            auto stagedCompanies = unit.stage(stagingCompaniesOf(companies));
            auto storing = stagedCompanies->upsert(company);
            co_await std::move(storing);
            auto opening = writeStartingAccounts(unit.stage(accounts), company);
            co_await std::move(opening);
            auto committing = unit.commit(changeSets);
            co_await std::move(committing);
        } catch (...) {
            failUnstored(std::current_exception(), *l10n);
        }
        co_await ref.notifier(selectedCompanyIdProvider).select(company.id);
    };
    auto guarded = guardedAction(*this, std::move(work));
    const bool done = co_await std::move(guarded);
    co_return done ? std::optional<QString>(company.id) : std::nullopt;
}

QCoro::Task<bool> CompaniesController::apply(Company company, QString kind, QString accountantEmail,
                                             std::optional<QByteArray> certificate,
                                             std::optional<QString> certificateName, QString note)
{
    const AppUserPtr user = ref().read(currentUserProvider);
    if (!user)
        co_return false;
    CompanyApplication application;
    application.id = newId();
    application.firmId = firmOf(*user);
    application.applicantId = user->id;
    application.applicantEmail = user->email;
    application.kind = kind;
    application.status = QStringLiteral("pending");
    application.company = CompanyApplication::draftOf(company);
    const QString accountant = accountantEmail.trimmed().toLower();
    if (!accountant.isEmpty())
        application.company["accountant_email"] = jsonOf(accountant);
    application.note = note;
    auto applications = ref().read(companyApplicationsRepositoryProvider);
    std::function<QCoro::Task<>()> work = [applications, application, certificate, certificateName]() -> QCoro::Task<> {
        co_await applications->submit(application, certificate, certificateName);
    };
    auto guarded = guardedAction(*this, std::move(work));
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> CompaniesController::saveCompany(Company company)
{
    ProviderContainer* container = &ref().container();
    auto newest = ref().read(newestCompaniesProvider);
    auto companies = ref().read(companiesRepositoryProvider);
    std::function<QCoro::Task<>()> work = [container, newest, companies, company]() -> QCoro::Task<> {
        // The list as loaded: a save started before anything showed the list must not take it
        // for empty.
        auto loading = loadedValueOf(*container, companiesStreamProvider);
        const QList<Company> listed = co_await std::move(loading);
        const std::optional<Company> base = newest->newest(company.id, listed);
        if (!base || base->version.value != company.version.value) {
            // Not copied from the newest record: its changes cannot be told from what it missed.
            throw StaleRecordError(CompanyCodec().table(), !base);
        }
        auto updating = companies->update(*base, company);
        const Company stored = co_await std::move(updating);
        newest->wrote(stored);
    };
    auto guarded = guardedAction(*this, std::move(work));
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> CompaniesController::updateCompany(Company base, Company edited)
{
    auto companies = ref().read(companiesRepositoryProvider);
    auto newest = ref().read(newestCompaniesProvider);
    std::function<QCoro::Task<>()> work = [companies, newest, base, edited]() -> QCoro::Task<> {
        auto updating = companies->update(base, edited);
        const Company stored = co_await std::move(updating);
        newest->wrote(stored);
    };
    auto guarded = guardedAction(*this, std::move(work));
    co_return co_await std::move(guarded);
}

std::optional<Company> CompaniesController::newestCompany(const QString& id)
{
    return ref().read(newestCompaniesProvider)->newest(id, ref().read(companiesStreamProvider).valueOr({}));
}

QCoro::Task<bool> CompaniesController::setArchived(Company company, bool archived)
{
    Company changed = company;
    changed.isArchived = archived;
    auto updating = updateCompany(std::move(company), std::move(changed));
    co_return co_await std::move(updating);
}

QCoro::Task<bool> CompaniesController::deleteCompany(QString id)
{
    auto companies = ref().read(companiesRepositoryProvider);
    Ref ref = this->ref();
    std::function<QCoro::Task<>()> work = [companies, ref, id]() mutable -> QCoro::Task<> {
        co_await companies->delete_(id);
        if (ref.read(selectedCompanyIdProvider) != id)
            co_return;
        auto loading = loadedValueOf(ref.container(), companiesStreamProvider);
        QList<Company> remaining = co_await std::move(loading);
        remaining.removeIf([&id](const Company& company) { return company.id == id; });
        if (!remaining.isEmpty())
            co_await ref.notifier(selectedCompanyIdProvider).select(remaining.first().id);
    };
    auto guarded = guardedAction(*this, std::move(work));
    co_return co_await std::move(guarded);
}

QCoro::Task<std::optional<CompanyImportResult>> CompaniesController::importCompanies(QList<Company> rows)
{
    const AppUserPtr user = ref().read(currentUserProvider);
    if (!user)
        co_return std::nullopt;
    const QString firmId = firmOf(*user);
    auto byNui = std::make_shared<QHash<QString, Company>>();
    auto byName = std::make_shared<QHash<QString, Company>>();
    auto result = std::make_shared<CompanyImportResult>();
    auto companies = ref().read(companiesRepositoryProvider);
    auto accounts = ref().read(bankAccountsRepositoryProvider);
    auto changeSets = ref().read(changeSetCommitterProvider);
    const std::shared_ptr<const AppL10n> l10n = currentAppL10n(ref());
    ProviderContainer* container = &ref().container();
    std::function<QCoro::Task<>()> work = [=]() -> QCoro::Task<> {
        // The companies as loaded: rows are matched against them, and a list still loading would
        // add every row again as a new company.
        auto loading = loadedValueOf(*container, companiesStreamProvider);
        const QList<Company> known = co_await std::move(loading);
        byNui->clear();
        byName->clear();
        *result = {};
        // Every row or none, in one change set. Its id is made from the rows and the companies
        // they were matched against: the same list sent again after its reply was lost is
        // answered as stored.
        QStringList request {firmId};
        for (const Company& row : rows)
            request << rowTextOf(row);
        request << QStringLiteral("known");
        for (const Company& company : known)
            request << company.id + u'@' + QString::number(company.version.value);
        UnitOfWork unit(changeSetIdOf(QStringLiteral("company.import"), request));
        const auto stagedCompanies = unit.stage(stagingCompaniesOf(companies));
        const auto stagedAccounts = unit.stage(accounts);
        for (const Company& company : known) {
            if (!company.nui.isEmpty())
                byNui->insert(company.nui, company);
            byName->insert(nameKey(company.name), company);
        }
        try {
            QList<Company> matchedCompanies;
            for (const Company& row : rows) {
                std::optional<Company> match;
                if (!row.nui.isEmpty() && byNui->contains(row.nui))
                    match = byNui->value(row.nui);
                else if (byName->contains(nameKey(row.name)))
                    match = byName->value(nameKey(row.name));
                if (match) {
                    const Company completed = completedWith(*match, row);
                    if (changesNothing(completed, *match)) {
                        ++result->skipped;
                    } else {
                        // Only the fields the row completes are written, on the version that was read.
                        auto updating = stagedCompanies->update(*match, completed);
                        const Company stored = co_await std::move(updating);
                        ++result->updated;
                        // Later rows must match the completed company, not the one read before the
                        // import: matching the stale one would write its old values back over this row's.
                        byName->insert(nameKey(match->name), stored);
                        if (!match->nui.isEmpty())
                            byNui->insert(match->nui, stored);
                        if (!stored.nui.isEmpty())
                            byNui->insert(stored.nui, stored);
                    }
                    if (match->firmId == firmId)
                        matchedCompanies.append(completed);
                    continue;
                }
                const Company created = newCompanyFrom(row, firmId);
                co_await stagedCompanies->upsert(created);
                co_await writeStartingAccounts(stagedAccounts, created);
                if (!created.nui.isEmpty())
                    byNui->insert(created.nui, created);
                byName->insert(nameKey(created.name), created);
                ++result->created;
            }
            auto completing = completeMissingAccounts(stagedAccounts, matchedCompanies);
            co_await std::move(completing);
            auto committing = unit.commit(changeSets);
            co_await std::move(committing);
        } catch (...) {
            failUnstored(std::current_exception(), *l10n);
        }
    };
    auto guarded = guardedAction(*this, std::move(work));
    const bool done = co_await std::move(guarded);
    co_return done ? std::optional<CompanyImportResult>(*result) : std::nullopt;
}

} // namespace merivane
