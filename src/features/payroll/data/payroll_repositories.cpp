/*
 * Wires employees, payslips and leave requests in the same three steps: a provider of starting
 * rows, a repository built from a codec and those rows, and a live stream of the selected
 * company's rows. The repositories read their starting rows inside lambdas, so nothing is looked
 * up until a container builds them. Employees and payslips share selectedCompanyRows, while leave
 * requests build their stream here because they are also sorted.
 */
#include "features/payroll/data/payroll_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/payroll/domain/leave_codec.h"
#include "features/payroll/domain/payroll_codecs.h"
#include "features/payroll/data/payroll_starting_rows.h"

#include <algorithm>

namespace merivane {

const Provider<QList<Employee>> employeesStartingRowsProvider =
    startingRowsProvider<Employee>(QStringLiteral("employeesStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<Employee>>> employeesRepositoryProvider =
    entityRepositoryProvider<Employee>(
        QStringLiteral("employeesRepositoryProvider"), [](Ref&) { return std::make_shared<EmployeeCodec>(); },
        [](Ref& ref) { return ref.read(employeesStartingRowsProvider); });

const Provider<QList<Payslip>> payslipsStartingRowsProvider =
    startingRowsProvider<Payslip>(QStringLiteral("payslipsStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<Payslip>>> payslipsRepositoryProvider =
    entityRepositoryProvider<Payslip>(
        QStringLiteral("payslipsRepositoryProvider"), [](Ref&) { return std::make_shared<PayslipCodec>(); },
        [](Ref& ref) { return ref.read(payslipsStartingRowsProvider); });

const StreamProvider<QList<Employee>> employeesStreamProvider =
    StreamProvider<QList<Employee>>("employeesStreamProvider", [](Ref& ref) {
        return selectedCompanyRows(ref, employeesRepositoryProvider);
    }).keepAlive();

const StreamProvider<QList<Payslip>> payslipsStreamProvider =
    StreamProvider<QList<Payslip>>("payslipsStreamProvider", [](Ref& ref) {
        return selectedCompanyRows(ref, payslipsRepositoryProvider);
    }).keepAlive();

const Provider<QList<LeaveRequest>> leavesStartingRowsProvider =
    startingRowsProvider<LeaveRequest>(QStringLiteral("leavesStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<LeaveRequest>>> leavesRepositoryProvider =
    entityRepositoryProvider<LeaveRequest>(
        QStringLiteral("leavesRepositoryProvider"), [](Ref&) { return std::make_shared<LeaveCodec>(); },
        [](Ref& ref) { return ref.read(leavesStartingRowsProvider); });

const StreamProvider<QList<LeaveRequest>> leavesStreamProvider =
    StreamProvider<QList<LeaveRequest>>("leavesStreamProvider", [](Ref& ref) {
        const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
        // Comes before the optional is dereferenced below; listeners get one empty list rather
        // than no value.
        if (!companyId)
            return Stream<QList<LeaveRequest>>::value({});
        return ref.watch(leavesRepositoryProvider)->watch(*companyId).map([](QList<LeaveRequest> leaves) {
            // Sorts the lambda's own copy, taken by value, on every update. Requests with the same
            // first day keep the order the repository gave them: 2 March, 10 March (A), 10 March
            // (B) becomes A, B, 2 March.
            std::stable_sort(leaves.begin(), leaves.end(),
                             [](const LeaveRequest& a, const LeaveRequest& b) { return a.from > b.from; });
            return leaves;
        });
    }).keepAlive();

} // namespace merivane
