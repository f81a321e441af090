#include "features/payroll/actions/payroll_controller.h"

#include "core/async/errors.h"
#include "core/async/stream.h"
#include "core/data/change_set_committer.h"
#include "core/data/unit_of_work.h"
#include "core/l10n/app_l10n_provider.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/data/stored_mapping.h"
#include "features/payroll/domain/payroll_posting.h"
#include "features/payroll/domain/payroll_codecs.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/payroll/domain/employee_import.h"
#include "features/payroll/domain/payroll_run.h"

namespace merivane {

const NotifierProvider<PayrollController> payrollControllerProvider("payrollControllerProvider");

namespace {

template <class T>
using Repository = std::shared_ptr<EntityRepository<T>>;

// Where the actions read and write, taken when an action is asked for.
struct Books {
    Repository<Employee> employees;
    Repository<Payslip> payslips;
    Repository<LeaveRequest> leaves;
    Repository<JournalEntry> journal;
    Repository<CompanyAccountMapping> mappings;
    std::shared_ptr<const AppL10n> l10n;
    std::shared_ptr<ChangeSetCommitter> changeSets;
};

Books booksOf(Ref& ref)
{
    return Books {ref.read(employeesRepositoryProvider), ref.read(payslipsRepositoryProvider), ref.read(leavesRepositoryProvider),
                  ref.read(journalRepositoryProvider), ref.read(accountMappingRepositoryProvider), currentAppL10n(ref),
                  ref.read(changeSetCommitterProvider)};
}

// The employees as read, each as stored: the same request over the same employees makes the same
// change set, and one over an employee changed since makes another.
QStringList rowsOf(const QList<Employee>& employees)
{
    const EmployeeCodec codec;
    QStringList parts;
    for (const Employee& employee : employees)
        parts << QString::fromStdString(codec.toRow(employee).dump());
    return parts;
}

// The month's employees, payslips and mapping are read for the selected company; posting them
// under another company's id would put one company's wages into another's journal.
void requireSelected(const std::optional<QString>& selected, const QString& companyId)
{
    if (!selected || companyId.isEmpty() || *selected != companyId)
        fail(QStringLiteral("The payroll of company %1 can only be run while it is the selected company.").arg(companyId));
}

void requireMonth(int month, int year)
{
    if (month < 1 || month > 12 || !QDate(year, month, 1).isValid())
        fail(QStringLiteral("%1/%2 is not a month.").arg(month).arg(year));
}

QString monthKey(const QString& companyId, int month, int year)
{
    return JournalEntryIds::forPayroll(year, month, companyId);
}

QString employeesKey(const QString& companyId)
{
    return QStringLiteral("employees:") + companyId;
}

// Stores the month's entry over the stored payslips it keeps and the fresh ones, with the fresh
// payslips, in one change set: all of it or none. Both are keyed by the month (the entry) and by
// employee and month (the payslips), so a payslip marked posted is never without its entry. The
// set's id is made from the request, the employees it pays as read and the entry: the same run
// sent again after its reply was lost is answered as stored.
QCoro::Task<> postMonth(Books books, QString action, QStringList request, QString companyId, QList<Payslip> fresh, int month, int year)
{
    auto readingStored = firstValueOf(books.payslips->watch(companyId));
    const QList<Payslip> stored = co_await std::move(readingStored);
    auto readingMapping = storedMappingOf(books.mappings, companyId);
    const AccountMapping mapping = co_await std::move(readingMapping);
    const JournalEntry entry = Posting::forPayroll(payslipsOfEntry(stored, fresh, month, year), companyId, mapping);
    // The entry as it comes out is part of the request: a month run again over other accounts or
    // other payslips of the month posts again.
    if (const auto codec = books.journal->codec())
        request << QString::fromStdString(codec->toRow(entry).dump());
    UnitOfWork work(changeSetIdOf(action, request));
    try {
        auto journal = work.stage(books.journal);
        auto payslips = work.stage(books.payslips);
        auto posting = journal->upsert(entry);
        co_await std::move(posting);
        auto storing = payslips->upsertMany(fresh);
        co_await std::move(storing);
        auto committing = work.commit(books.changeSets);
        co_await std::move(committing);
    } catch (...) {
        failUnstored(std::current_exception(), *books.l10n);
    }
}

QCoro::Task<> runMonth(Books books, std::shared_ptr<KeyedQueue> queue, QString companyId, int month, int year)
{
    auto entering = queue->enter(monthKey(companyId, month, year));
    const KeyedQueue::Turn turn = co_await entering;
    auto reading = firstValueOf(books.employees->watch(companyId));
    const QList<Employee> employees = co_await std::move(reading);
    QList<Employee> active;
    for (const Employee& employee : employees)
        if (employee.isActive)
            active.append(employee);
    if (active.isEmpty())
        co_return;
    const QStringList request = QStringList {companyId, QString::number(year), QString::number(month)} + rowsOf(active);
    auto posting = postMonth(books, QStringLiteral("payroll.run"), request, companyId, postedPayslipsOf(active, month, year), month, year);
    co_await std::move(posting);
}

QCoro::Task<> addToMonth(Books books, std::shared_ptr<KeyedQueue> queue, QString companyId, QList<Employee> employees, int month,
                         int year)
{
    auto entering = queue->enter(monthKey(companyId, month, year));
    const KeyedQueue::Turn turn = co_await entering;
    const QStringList request = QStringList {companyId, QString::number(year), QString::number(month)} + rowsOf(employees);
    auto posting = postMonth(books, QStringLiteral("payroll.add"), request, companyId, postedPayslipsOf(employees, month, year), month, year);
    co_await std::move(posting);
}

QCoro::Task<> importInto(Books books, std::shared_ptr<KeyedQueue> queue, QString companyId, QList<Employee> imported)
{
    auto entering = queue->enter(employeesKey(companyId));
    const KeyedQueue::Turn turn = co_await entering;
    // Read once, from the company the file was parsed for (not the selected company's list).
    auto reading = firstValueOf(books.employees->watch(companyId));
    const QList<Employee> stored = co_await std::move(reading);
    const QList<Employee> merged = EmployeeImport::merge(stored, imported);
    // Every row or none, in one change set. Its id is made from the list as imported and the
    // stored employees it was merged into: the same import sent again after its reply was lost is
    // answered as stored.
    const QStringList request = QStringList {companyId} + rowsOf(imported) + QStringList {QStringLiteral("stored")} + rowsOf(stored);
    UnitOfWork work(changeSetIdOf(QStringLiteral("payroll.import"), request));
    try {
        auto employees = work.stage(books.employees);
        auto storing = employees->upsertMany(merged);
        co_await std::move(storing);
        auto committing = work.commit(books.changeSets);
        co_await std::move(committing);
    } catch (...) {
        failUnstored(std::current_exception(), *books.l10n);
    }
}

void requireCompanyOf(const QList<Employee>& employees, const QString& companyId)
{
    for (const Employee& employee : employees)
        if (employee.companyId != companyId)
            fail(QStringLiteral("Employee %1 belongs to another company.").arg(employee.name));
}

} // namespace

QCoro::Task<bool> PayrollController::runPayroll(QString companyId, int month, int year)
{
    const Books books = booksOf(ref());
    const std::optional<QString> selected = ref().read(selectedCompanyIdProvider);
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, queue, selected, companyId, month, year]() -> QCoro::Task<> {
        requireSelected(selected, companyId);
        requireMonth(month, year);
        auto running = runMonth(books, queue, companyId, month, year);
        co_await std::move(running);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> PayrollController::addToPayroll(QString companyId, QList<Employee> employees, int month, int year)
{
    const Books books = booksOf(ref());
    const std::optional<QString> selected = ref().read(selectedCompanyIdProvider);
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, queue, selected, companyId, employees, month, year]() -> QCoro::Task<> {
        if (employees.isEmpty())
            co_return;
        requireSelected(selected, companyId);
        requireMonth(month, year);
        requireCompanyOf(employees, companyId);
        auto adding = addToMonth(books, queue, companyId, employees, month, year);
        co_await std::move(adding);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> PayrollController::saveEmployee(Employee employee)
{
    const Books books = booksOf(ref());
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, queue, employee]() -> QCoro::Task<> {
        auto entering = queue->enter(employeesKey(employee.companyId));
        const KeyedQueue::Turn turn = co_await entering;
        auto storing = books.employees->upsert(employee);
        co_await std::move(storing);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> PayrollController::saveLeave(LeaveRequest request)
{
    const Books books = booksOf(ref());
    const std::function<QCoro::Task<>()> action = [books, request]() -> QCoro::Task<> {
        auto storing = books.leaves->upsert(request);
        co_await std::move(storing);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> PayrollController::deleteLeave(QString id)
{
    const Books books = booksOf(ref());
    const std::optional<QString> selected = ref().read(selectedCompanyIdProvider);
    const std::function<QCoro::Task<>()> action = [books, selected, id]() -> QCoro::Task<> {
        if (!selected)
            co_return;
        auto deleting = books.leaves->deleteIn(*selected, id);
        co_await std::move(deleting);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> PayrollController::importEmployees(QString companyId, QList<Employee> employees)
{
    const Books books = booksOf(ref());
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, queue, companyId, employees]() -> QCoro::Task<> {
        if (companyId.isEmpty())
            fail(QStringLiteral("Employees are imported for a company."));
        requireCompanyOf(employees, companyId);
        if (employees.isEmpty())
            co_return;
        auto importing = importInto(books, queue, companyId, employees);
        co_await std::move(importing);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

} // namespace merivane
